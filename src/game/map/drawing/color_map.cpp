// The light of the time of day, and the pools that lamps throw at night.

#include <algorithm>

#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"

namespace game {
namespace {

using Rgb = FixedArray<int, 3>;

constexpr int FULL = 255;
// Indexed by the time zone, so the order must follow the TIMEZONE_ constants.
constexpr FixedArray<Rgb, 4> TIMEZONECOLORS{Rgb{79, 194, 249}, Rgb{FULL, FULL, FULL},
                                            Rgb{255, 160, 80}, Rgb{39, 97, 124}};
constexpr int DAY_SKY = OpaqueColor(79, 194, 249);

// From this strength on a lamp takes a cell out of the dark.
constexpr int LIT_STRENGTH = 96;
constexpr float FALLOFF_BULGE = -40;

// The pool is an ellipse twice as wide as high, as a circle on the ground is.
void AddLamp(Map& map, Array<Array<Rgb>>& light, const Building& lamp) {
  const ChipModel& model = *lamp.GetModel();
  const int reach = model.lightPow_;
  const Rgb color = model.GetLightColor();
  const Point center = lamp.parent_->GetCellCenter();
  if (reach <= 0) return;

  // The points 2 * reach above and below the lamp give opposite corners of the block of cells to
  // test; the + 1 takes in the last row and column.
  const Point first = map.GetCellLocation(center.x, center.y - 2 * reach);
  const Point last = map.GetCellLocation(center.x, center.y + 2 * reach);
  for (MapChip* chip :
       map.GetChips({first.x, first.y, last.x - first.x + 1, last.y - first.y + 1})) {
    const Point offset = chip->GetCellCenter() - center;
    // Halving the sideways offset makes the ellipse: with a reach of 60, cells 120 to the side and
    // 60 below both lie at distance 60, the rim.
    const float across = static_cast<float>(offset.x) * 0.5f;
    const auto down = static_cast<float>(offset.y);
    const float distance = std::sqrt(across * across + down * down);
    const int strength =
        ToInt(Graph::Easing(float{FULL}, 0.0f, static_cast<float>(reach), distance, FALLOFF_BULGE));

    for (int channel = 0; channel < color.Length(); channel++) {
      // Lamps add up without a limit here, and ToUnit cuts the sum off at FULL. Strength 96 with a
      // channel of 128 adds 96 * 128 / 255 = 48.
      light[chip->ay_][chip->ax_][channel] += strength * color[channel] / FULL;
    }
    if (strength >= LIT_STRENGTH) chip->lightArea_ = 0;
  }
}

float ToUnit(int channel) {
  return static_cast<float>(std::clamp(channel, 0, FULL)) / FULL;
}

}  // namespace

void Map::SetColorMap(int timezone) {
  const bool night = timezone == TIMEZONE_NIGHT;
  Array<Array<Rgb>> light(GetHeightNum(), Array<Rgb>(GetWidthNum(), TIMEZONECOLORS[timezone]));
  // The flags must be reset before the lamps are added, as AddLamp clears lightArea_ on the cells
  // it lights.
  for (MapChip& chip : mapchips_) chip.lightArea_ = night ? 1 : 0;

  for (const MapChip& chip : mapchips_) {
    const Ptr<Building> building = chip.GetAnchoredBuilding();
    if (night && building && building->IsFinished() && building->GetModel()->IsLighting()) {
      AddLamp(*this, light, *building);
    }
  }

  lightMap_ = JTool::MakeArray<LightColor>(GetHeightNum(), GetWidthNum());
  for (const MapChip& chip : mapchips_) {
    const Rgb& sum = light[chip.ay_][chip.ax_];
    lightMap_[chip.ay_][chip.ax_] = {ToUnit(sum[0]), ToUnit(sum[1]), ToUnit(sum[2])};
  }
}

float Map::GetLampShare(const MapChip& chip) const {
  const Rgb& dark = TIMEZONECOLORS[TIMEZONE_NIGHT];
  const LightColor& light = lightMap_[chip.ay_][chip.ax_];
  // The channel that rises most above the night colour decides. Blue at 172 against 124 is 48
  // more, and 48 / 96 gives a share of 0.5.
  const float added =
      std::max({light.r - ToUnit(dark[0]), light.g - ToUnit(dark[1]), light.b - ToUnit(dark[2])});
  return std::clamp(added * FULL / LIT_STRENGTH, 0.0f, 1.0f);
}

int Map::GetTimeZoneColor(bool alpha) const {
  const int timezone = AppData::GetTimeZone();
  if (timezone == TIMEZONE_DAYTIME) return alpha ? OpaqueColor(FULL, FULL, FULL) : DAY_SKY;

  // Outside daytime alpha makes no difference: both cases get half the zone's colour, so {39, 97,
  // 124} becomes 19, 48, 62.
  const Rgb& color = TIMEZONECOLORS[timezone];
  return OpaqueColor(color[0] / 2, color[1] / 2, color[2] / 2);
}

}  // namespace game
