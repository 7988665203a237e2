// The ground, drawn once after each change and reused for every frame.

#include <cmath>

#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/interface/game.h"
#include "game/ids/row_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/screens/map/game_form.h"

namespace game {
namespace {

constexpr int PLAIN_DIR = 1;
constexpr int CLOSED_CELL_BRIGHTNESS = 96;
// In the dark the ground is so dim that the usual darkening would leave a closed cell hardly apart
// from open ground, so it darkens that much further there.
constexpr int CLOSED_CELL_BRIGHTNESS_IN_THE_DARK = 32;

// Layers of the picture of the map's sides.
constexpr int LOWER_LEFT_FACE = 0;
constexpr int LOWER_RIGHT_FACE = 1;

// A quad's corners run clockwise from the top left; each takes the light of the cell on its side.
constexpr int CORNER_COUNT = 4;
constexpr Point CORNER_NEIGHBORS[CORNER_COUNT] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
constexpr int QUAD_TRIANGLES[] = {0, 1, 2, 0, 2, 3};

int GetCornerColor(const LightMap& lightMap, Point cell, int corner) {
  const LightColor& own = lightMap[cell.y][cell.x];
  const Point next = cell + CORNER_NEIGHBORS[corner];
  const bool blend = own.r > 0 && lightMap.HasIndex(next.y) && lightMap[next.y].HasIndex(next.x);
  return (blend ? lightMap[next.y][next.x] : own).ToArgb();
}

void DrawLitQuad(Graphics& g, const LightMap& lightMap, Point cell, Point at,
                 const SpriteRecord& sprite, const Shared<Image>& image) {
  const auto left = static_cast<float>(at.x + sprite.transX);
  const auto top = static_cast<float>(at.y + sprite.transY);
  const float right = left + static_cast<float>(sprite.w);
  const float bottom = top + static_cast<float>(sprite.h);
  const float vertices[] = {left, top, 0, right, top, 0, right, bottom, 0, left, bottom, 0};

  auto u0 = static_cast<float>(sprite.u);
  auto u1 = static_cast<float>(sprite.u + sprite.w);
  if (sprite.reversU != 0) std::swap(u0, u1);
  const auto v0 = static_cast<float>(sprite.v);
  const auto v1 = static_cast<float>(sprite.v + sprite.h);
  const float texCoords[] = {u0, v0, u1, v0, u1, v1, u0, v1};

  int colors[CORNER_COUNT];
  for (int corner = 0; corner < CORNER_COUNT; corner++) {
    colors[corner] = GetCornerColor(lightMap, cell, corner);
  }
  g.DrawPolygons(image, vertices, texCoords, colors, QUAD_TRIANGLES);
}

void DrawGroundModel(Graphics& g, const MapChip& chip, Point at, int modelID, int frame) {
  if (const Shared<Seb> seb = App().chipModelList_[modelID]->GetSeb(PLAIN_DIR)) {
    chip.DrawMapChip(g, at.x, at.y, *seb, frame, Seb::ALL_LAYERS);
  }
}

// Open slope comes in several looks, spread over the cells so that a wide run shows relief rather
// than one picture over and over. The looks meet without a seam in any order.
int GetSlopeLook(const MapChip& chip) {
  const Shared<Seb> seb = App().chipModelList_[FACILITY_SLOPE]->GetSeb(PLAIN_DIR);
  const int looks = seb ? seb->GetMaxFrame() : 1;
  if (looks <= 1) return 0;

  uint32_t bits =
      static_cast<uint32_t>(chip.ax_) * 374761393U + static_cast<uint32_t>(chip.ay_) * 668265263U;
  bits = (bits ^ bits >> 13) * 1274126177U;
  return static_cast<int>((bits ^ bits >> 16) % static_cast<uint32_t>(looks));
}

// Crags and the like overlap their neighbours, so they wait until all flat ground is drawn.
void DrawRaisedGround(Graphics& g, const MapChip& chip, int ofX, int ofY) {
  if (chip.GetGroundModel()->type_ != ChipModel::TYPE_EX_GROUND) return;
  DrawGroundModel(g, chip, {ofX + chip.x_, ofY + chip.y_}, chip.groundID_, chip.groundFrame_);
}

// Towards a lamp the extra darkening gives way as the light grows, so that a pool's rim shows no
// step between closed cells counted in the dark and those counted as lit.
int GetClosedBrightness(const Map& map, const MapChip& chip) {
  if (AppData::GetTimeZone() != TIMEZONE_NIGHT) return CLOSED_CELL_BRIGHTNESS;
  constexpr int RISE = CLOSED_CELL_BRIGHTNESS - CLOSED_CELL_BRIGHTNESS_IN_THE_DARK;
  return CLOSED_CELL_BRIGHTNESS_IN_THE_DARK +
         static_cast<int>(std::lround(RISE * map.GetLampShare(chip)));
}

template <class Draw>
void DrawPass(Graphics& g, Map& map, Draw draw) {
  for (MapChip& chip : map.mapchips_) {
    const bool inView = OrvoMath::CheckHitRect(chip.x_, chip.y_, Map::CHIP_W, Map::CHIP_H,
                                               map.viewX_, map.viewY_, map.viewW_, map.viewH_);
    if (chip.groundID_ < 0 || !inView) continue;

    std::optional<RenderModeScope> darkened;
    if (map.IsNoBuildArea(chip)) {
      darkened.emplace(g, Graphics::OP_REPL, GetClosedBrightness(map, chip), 0);
    }
    draw(chip);
  }
}

void DrawSideFaces(Graphics& g, const Map& map) {
  const BlendModeScope tint(g, Graphics::BLEND_LIGHT, map.GetTimeZoneColor(true));
  const auto drawAlong = [&](const Rect& edge, int face) {
    for (const MapChip* chip : map.GetChips(edge)) {
      App().resGame_->DrawSeb(g, chip->x_, chip->y_, RESGAME_SEB_CHIP_BASE, 0, face);
    }
  };

  drawAlong({map.GetWidthNum() - 1, 0, 1, map.GetHeightNum()}, LOWER_RIGHT_FACE);
  drawAlong({0, map.GetHeightNum() - 1, map.GetWidthNum(), 1}, LOWER_LEFT_FACE);
}

std::optional<SpriteLayer> FindFloorLayer(const Seb& seb, int frame) {
  std::optional<SpriteLayer> floor;
  ForEachLayer(seb, frame, [&](const SpriteLayer& layer) {
    if (!floor && layer.IsPicture() && layer.IsFollowedBy(MARKER_FLOOR)) floor = layer;
  });
  return floor;
}

bool HidesFloor(const LiftNode& node) {
  return App().frmGame_->IsLiftUnderEdit(*node.liftSet_) ||
         (node.IsTypeEnd() && node.liftSet_->GetModel()->IsGondola());
}

// An entrance's layers name pictures of the door design in use.
Shared<Image> GetEntranceImage(Ptr<Building> building, int picture) {
  if (!building || building->GetModel()->type_ != ChipModel::TYPE_ENTRANCE) return nullptr;

  const int image = ChipModel::GetEntranceImgID(picture, *building);
  return image < 0 ? nullptr : App().resEntrance_->img[image];
}

}  // namespace

void Map::DrawOffScreen(Graphics& g, int /*viewX*/, int /*viewY*/, int /*viewW*/, int /*viewH*/,
                        int ofX, int ofY) {
  const int64_t start = JSystem::CurrentTimeMillis();
  g.SetColor(GetTimeZoneColor(false));
  g.FillRect(viewX_, viewY_, viewW_, viewH_);

  DrawPass(g, *this, [&](MapChip& chip) { chip.DrawOffScreen(g, ofX, ofY); });
  DrawPass(g, *this, [&](MapChip& chip) { DrawRaisedGround(g, chip, ofX, ofY); });
  DrawPass(g, *this, [&](MapChip& chip) { chip.DrawUnder(g, ofX, ofY); });
  DrawSideFaces(g, *this);

  Log::Info(fmt::format("Map.DrawOffScreen : {}", JSystem::CurrentTimeMillis() - start));
}

void MapChip::DrawOffScreen(Graphics& g, int ofsX, int ofsY) {
  if (groundID_ < 0) return;
  const Point at{ofsX + x_, ofsY + y_};

  if (groundID_ == FACILITY_GROUND || liftGround_) {
    DrawGroundModel(g, *this, at, FACILITY_GROUND, 0);
  } else if (IsSlopeEdge()) {
    DrawGroundModel(g, *this, at, FACILITY_SLOPE_PARTS, groundFrame_);
  } else if (IsSlope()) {
    DrawGroundModel(g, *this, at, FACILITY_SLOPE, GetSlopeLook(*this));
  } else if (IsFloor()) {
    // Indoors the time of day makes no difference.
    const ChipModel& floor = *GetGroundModel();
    floor.GetResource()->DrawSeb(g, at.x, at.y, floor.seb_, groundFrame_);
  } else if (groundID_ == FACILITY_ROAD || GetGroundModel()->type_ == ChipModel::TYPE_GROUND) {
    DrawGroundModel(g, *this, at, groundID_, groundFrame_);
  }
}

void MapChip::DrawUnder(Graphics& g, int ofsX, int ofsY) {
  if (!IsBuildParent()) return;
  if (const Ptr<LiftNode> node = GetLiftNode(); node && HidesFloor(*node)) return;

  const Seb& seb = *building_->GetSeb();
  const int frame = building_->GetFrame();
  if (const std::optional<SpriteLayer> floor = FindFloorLayer(seb, frame)) {
    DrawMapChip(g, ofsX + x_ + GetMirrorShift(seb), ofsY + y_, seb, frame, floor->index,
                GetEntranceImage(GetBuilding(), floor->sprite.texId));
  }
}

void MapChip::DrawMapChip(Graphics& g, int x, int y, const Seb& seb, int frame, int layer,
                          const Shared<Image>& img) const {
  DrawMapChip(g, map_->lightMap_, ax_, ay_, x, y, seb, frame, layer, img);
}

void MapChip::DrawMapChip(Graphics& g, const LightMap& lightMap, int ax, int ay, int x, int y,
                          const Seb& seb, int frame, int layer, const Shared<Image>& img) {
  if (layer == Seb::ALL_LAYERS) {
    for (int each = 0; each < seb.GetLayersNum(); each++) {
      DrawMapChip(g, lightMap, ax, ay, x, y, seb, frame, each);
    }
    return;
  }

  const OptionalSprite sprite = seb.GetSprite(frame, layer);
  if (!sprite || sprite->texId < 0) return;
  DrawLitQuad(g, lightMap, {ax, ay}, {x, y}, *sprite,
              img ? img : seb.GetManager()->img[sprite->texId]);
}

}  // namespace game
