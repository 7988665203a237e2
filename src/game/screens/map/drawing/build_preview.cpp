// Shows what a placement would do: the sample, its frame, its reach and the lifts it would link.

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/land/develop_area.h"
#include "game/ids/flag_ids.h"
#include "game/ids/interface/game.h"
#include "game/ids/row_ids.h"
#include "game/ids/scenery/lift.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"

namespace game {
namespace {

// About half of the full opacity of 255.
constexpr int SEE_THROUGH = 128;

// Leans of a tower's head.
constexpr int LEAN_NONE = 0;
constexpr int LEAN_LEFT = 2;
constexpr int LEAN_RIGHT = 4;

// The frame's picture has one band for each colour.
constexpr int FRAME_BANDS = 3;
// Length of one pulse of the corner glow.
constexpr int PULSE_FRAMES = 20;

// Both reaches are in cells beyond the edge of the building.
constexpr int COMBO_REACH = 2;
constexpr int HEATING_REACH = 4;
constexpr int REACH_OPACITY = 96;
constexpr int HEATING_COLOR = OpaqueColor(255, 122, 0);

constexpr int LINK_DOTS = 10;
constexpr int LINK_ARCH = 60;

void DrawLiftSprite(Graphics& g, Point at, int sebID, int frame) {
  const ResourceManager& sprites = *App().resLift_;
  sprites.DrawSeb(g, at.x + GetMirrorShift(*sprites.seb[sebID]), at.y, sebID, frame);
}

void DrawTower(Graphics& g, Point at, int lean) {
  DrawLiftSprite(g, at, RESLIFT_SEB_SHAFT, 0);
  LiftNode::DrawShaftHead(g, at.x, at.y, lean);
}

void DrawStation(Graphics& g, const GameForm& screen, Point at, int sebID) {
  const LiftModel& model = *screen.liftModel_;
  // A gondola shows only its cover; other lifts get the station's picture, whose frame moves on
  // every four counts of the loop.
  if (!model.IsGondola()) DrawLiftSprite(g, at, sebID, screen.loopCounter_ / 4);

  const int cover = model.GetCoverSeb(screen.liftEnd_, screen.liftReverse_);
  // A negative number means that there is no cover for this end and direction.
  if (cover >= 0) DrawLiftSprite(g, at, cover, 0);
}

// The plain end pictures are for a station facing the same way as its line, the second pair for
// one that is turned against it.
int GetEndStationSeb(bool lineReversed, bool stationReversed) {
  if (lineReversed == stationReversed) return stationReversed ? RESLIFT_SEB_END_U : RESLIFT_SEB_END;
  return stationReversed ? RESLIFT_SEB_END_2_U : RESLIFT_SEB_END_2;
}

void DrawLiftPreview(Graphics& g, const GameForm& screen, Point at, Point offset) {
  const LiftSet& line = *screen.editLift_;
  const bool reverse = screen.liftReverse_;

  // Without nodes this is the first station of the line. It is drawn solid, before the scope
  // opens, and the towers to come are see-through, leaning by the direction.
  if (line.node_.empty()) {
    DrawStation(g, screen, at, reverse ? RESLIFT_SEB_START_U : RESLIFT_SEB_START);
    const AlphaScope ghost(g, SEE_THROUGH);
    for (const MapChip* tower : screen.GetLiftSetPos(true)) {
      DrawTower(g, Point{tower->x_, tower->y_} + offset, reverse ? LEAN_RIGHT : LEAN_LEFT);
    }
  } else if (screen.liftEnd_) {
    // With nodes in place the cursor carries either the closing station or one more upright tower.
    DrawStation(g, screen, at, GetEndStationSeb(line.Reverse(), reverse));
  } else {
    DrawTower(g, at, LEAN_NONE);
  }
}

// Only lockers and bedrooms have a queue; 0 for other models leaves out the count.
int GetWaitingGuests(const ChipModel& model) {
  if (model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_LOCKER})) return Resort().GetLockerWaitNum();
  if (model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_BEDROOM})) return Resort().GetRoomWaitNum();
  return 0;
}

void DrawFacilityPreview(Graphics& g, const GameForm& screen, const ChipModel& model,
                         const MapChip& cursor, Point offset) {
  const Point at = model.GetPisteBuildPos(cursor.ax_, cursor.ay_) + offset;
  {
    // The scope is optional because it must outlive the test that opens it. The enclosing block
    // ends it before the waiting count, which is thus drawn at full strength.
    std::optional<AlphaScope> ghost;
    if (!cursor.map_->BuildArea(model, cursor.ax_, cursor.ay_, screen.buildRotate_).empty()) {
      ghost.emplace(g, SEE_THROUGH);
    }
    model.DrawSample(g, at.x, at.y,
                     {.dir = screen.buildRotate_,
                      .lightColor = screen.buildLightColor_,
                      .entrance = screen.buildEntrance_,
                      .exDir = screen.buildExRotate_});
  }

  // Moving a building shows no queue, since that is another state.
  const int waiting = screen.state_ == GameForm::STATE_BUILD ? GetWaitingGuests(model) : 0;
  if (waiting > 0) Player::DrawWaitInfo(g, waiting, at.x + 5, at.y - 16);
}

// A copy of the corner that grows outwards as it fades.
void DrawCornerGlow(Graphics& g, const Shared<Image>& image, const Rect& source, Point at,
                    int corner, int frame) {
  // A drift of -1 keeps the grown copy centred on that axis, -2 pushes it left or up, and 1 right
  // or down. The first four belong to the corners in the order of DrawChipFrame; further layers
  // share the last one.
  constexpr FixedArray DRIFTS{Point{-1, -2}, Point{1, -1}, Point{-1, 1}, Point{-2, -1},
                              Point{1, 1}};
  const Point drift = DRIFTS[std::min(corner, DRIFTS.Length() - 1)];
  // The copy starts at 1.1 times the size and is at 1.7 on frame 10, when a source 10 wide has
  // become 17 and growth.x is 3.
  const float scale = static_cast<float>(frame) * 0.06f + 1.1f;
  const int width = ToInt(scale * static_cast<float>(source.width));
  const int height = ToInt(scale * static_cast<float>(source.height));

  const AlphaScope fade(g, Graph::Easing(SEE_THROUGH, 0, PULSE_FRAMES, frame, 0));
  const Point growth{(width - source.width) / 2, (height - source.height) / 2};
  g.DrawScaledImage(image, at.x + drift.x * growth.x, at.y + drift.y * growth.y, width, height,
                    source.x, source.y, source.width, source.height);
}

// inner is left out, so that rings drawn one after another do not overlap.
void DrawRing(Graphics& g, const Map& map, const Rect& outer, const Rect& inner, Point offset) {
  for (const MapChip* chip : map.GetChips(outer)) {
    if (grid::Contains(inner, chip->ax_, chip->ay_)) continue;
    App().resGame_->DrawSeb(g, offset.x + chip->x_, offset.y + chip->y_, RESGAME_SEB_EFFECT_AREA);
  }
}

void DrawReach(Graphics& g, const Map& map, const ChipModel& model, const Rect& area,
               Point offset) {
  if (!model.GiveBuildComboChip()) return;

  const Rect comboArea = grid::Grow(area, COMBO_REACH);
  // The heating's ring begins where the combo's ends, covering the third and fourth cells from the
  // building. It is drawn before the faint scope opens and is tinted instead.
  if (model.buildHotelType_ == ChipModel::HOTEL_BUILD_TYPE_HEATING) {
    const BlendModeScope warm(g, Graphics::BLEND_COLOR, HEATING_COLOR);
    DrawRing(g, map, grid::Grow(area, HEATING_REACH), comboArea, offset);
  }

  const AlphaScope faint(g, REACH_OPACITY);
  DrawRing(g, map, comboArea, area, offset);
}

// The peak is a control point which the curve does not touch: between two cells at the same height
// the arch rises about 30, half of LINK_ARCH.
void DrawDottedArch(Graphics& g, Point from, Point to) {
  const Point peak{from.x + (to.x - from.x) / 2, from.y + (to.y - from.y) / 2 - LINK_ARCH};
  for (int i = 0; i < LINK_DOTS; i++) {
    // The step is 409 in whole numbers, so the tenth dot is at 3681 of 4096 and the arch stops
    // just short of its target.
    const Point dot = Graph::Bezier(from, peak, to, 4096 / LINK_DOTS * i);
    g.SetColor(Graphics::WHITE);
    g.FillRect(dot.x - 2, dot.y - 2, 4, 4);
    g.SetColor(20, 20, 255);
    g.FillRect(dot.x - 1, dot.y - 1, 2, 2);
  }
}

}  // namespace

void GameForm::DrawBuildPreview(Graphics& g, Ptr<MapChip> curChip, int ofsX, int ofsY) {
  if (!curChip) return;

  // A press shifts the sample up or down with its cell. The lift's towers below get the plain
  // offset and stay where they will stand.
  const Point offset{ofsX, ofsY + (buildPush_ ? BUILD_PUSH[*buildPush_] : 0)};
  const Point at = Point{curChip->x_, curChip->y_} + offset;
  if (state_ == STATE_BUILD_ROAD) {
    App().chipModelList_[buildNo_]->DrawSample(g, at.x, at.y, {.dir = buildRotate_});
  } else if (state_ == STATE_BUILD_LIFT) {
    DrawLiftPreview(g, *this, at, {ofsX, ofsY});
  } else if (const Ptr<ChipModel> model = GetBuildModel()) {
    DrawFacilityPreview(g, *this, *model, *curChip, offset);
  }
}

void GameForm::DrawChipFrame(Graphics& g, Ptr<MapChip> chip, int ofsX, int ofsY, bool check) {
  if (!chip) return;

  if (const Ptr<DevelopArea> area = chip->GetDevelopArea()) {
    const Player& resort = Resort();
    // Until development has been opened, such a cell gets no frame at all.
    if (!resort.CheckEventFlag(FLAG_OPEN_DEVELOP)) return;

    // Workers, map and money must all agree. The frame turns red only if the caller asks for the
    // check; otherwise it is green even for an area that is not ready.
    const bool ready = resort.WorkerCheck(*chip) && GetMap().CheckDevelop(*chip) &&
                       resort.GetMoney() >= area->GetCost();
    DrawChipFrame(g,
                  {chip->GetDevelopAx(), chip->GetDevelopAy(), grid::BLOCK_SIZE, grid::BLOCK_SIZE},
                  ofsX, ofsY, check && !ready ? FrameColor::Red : FrameColor::Green, false);
    return;
  }

  const Ptr<BuildBase> object = chip->building_;
  const Ptr<LiftNode> node = chip->GetLiftNode();
  // Green marks something that can be acted on. A lift node on the cell decides alone, even if
  // there is a building too.
  const bool hasCommands = node ? node->IsDestruct() : object && !object->GetModel()->IsFixed();
  DrawChipFrame(g, object ? object->GetAryArea() : Rect{chip->ax_, chip->ay_, 1, 1}, ofsX, ofsY,
                hasCommands ? FrameColor::Green : FrameColor::Normal, false);
}

void GameForm::DrawChipFrame(Graphics& g, const Rect& cells, int ofsX, int ofsY, FrameColor color,
                             bool pulse) {
  const int lastColumn = cells.Right() - 1;
  const int lastRow = cells.Bottom() - 1;
  // Clockwise on the grid, as the layers of the sprite are numbered. Cells 2 by 3 from 4, 5 give
  // 4, 5 then 5, 5 then 5, 7 then 4, 7; a single cell gives the same corner four times.
  const Array<Point> corners{
      {cells.x, cells.y}, {lastColumn, cells.y}, {lastColumn, lastRow}, {cells.x, lastRow}};

  const ResourceManager& sprites = *App().resGame_;
  const Seb& seb = *sprites.seb[RESGAME_SEB_CHIP_FRAME];
  ForEachLayer(seb, Mod(loopCounter_ / 8, seb.GetMaxFrame()), [&](const SpriteLayer& layer) {
    const SpriteRecord& sprite = layer.sprite;
    const Shared<Image>& image = sprites.img[sprite.texId];
    // The colour's value picks the band: with a picture 96 high each band is 32, so value 2 reads
    // 64 further down.
    const Rect source{sprite.u,
                      sprite.v + image->GetHeight() / FRAME_BANDS * static_cast<int>(color),
                      sprite.w, sprite.h};
    // A layer beyond the four corners is placed by the first one.
    const Point cell = corners[corners.HasIndex(layer.index) ? layer.index : 0];
    const Point at =
        GetMap().GetIsometric(cell.x, cell.y) + Point{ofsX + sprite.transX, ofsY + sprite.transY};

    g.DrawImage(image, at.x, at.y, source.x, source.y, source.width, source.height);
    if (pulse) {
      // The 14 sets the phase: the pulse is at frame 14 when the touch count is 0 and starts
      // afresh at 6.
      DrawCornerGlow(g, image, source, at, layer.index, (buildTouchFrame_ + 14) % PULSE_FRAMES);
    }
  });
}

void GameForm::DrawBuildEffect(Graphics& g, Map& map, Ptr<MapChip> curChip, int ofsX, int ofsY) {
  // Another form on top hides the reach.
  if (!curChip || !App().IsTopForm(this)) return;

  const Ptr<MapChip> selected = buildCommand_ ? buildCommand_->GetChip() : nullptr;
  // A model being placed comes first, with its footprint turned as it would be built. Otherwise
  // the reach is that of the building whose commands are open.
  if (const Ptr<ChipModel> model = GetBuildModel()) {
    DrawReach(g, map, *model, Map::GetFootprint(*model, curChip->ax_, curChip->ay_, buildRotate_),
              {ofsX, ofsY});
  } else if (state_ == STATE_MAIN && selected && selected->building_) {
    DrawReach(g, map, *selected->building_->GetModel(), selected->building_->GetAryArea(),
              {ofsX, ofsY});
  }
}

Array<Ptr<LiftSet>> GameForm::GetLiftLinkArea(const Map& map, Ptr<MapChip> chip, bool start) {
  if (!chip) return {};

  // The size of the start station serves for both ends of a line.
  const ChipModel& station = *App().chipModelList_[FACILITY_LIFT_START];
  return map.GetLiftsNear(grid::Footprint(chip->ax_, chip->ay_, station.width_, station.height_),
                          start);
}

void GameForm::DrawLiftLink(Graphics& g, int ofsX, int ofsY, Ptr<MapChip> curChip, const Map& map,
                            bool start) {
  const Point offset{ofsX, ofsY};
  // A missing cell gives an empty list, so curChip is used only where it exists.
  for (const LiftSet* lift : GetLiftLinkArea(map, curChip, start)) {
    // A new line's start is linked with the places where guests leave other lifts, and its end
    // with those where they board.
    const LiftNode& station = start ? *lift->GetGetOffNode() : *lift->GetGetOnNode();
    DrawDottedArch(g, curChip->GetCellCenter() + offset, station.parent_->GetCellCenter() + offset);
  }
}

}  // namespace game
