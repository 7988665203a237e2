// What the map layer shows of the player's own doing: grids, frames, the cursor and its marks.

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/screens/map/drawing/blink.h"
#include "game/screens/map/input/figure_picking.h"
#include "game/screens/map/input/view_edges.h"
#include "game/screens/map/palette/build_command.h"
#include "game/screens/startup/my_config.h"
#include "game/state/player.h"

namespace game {
namespace {

constexpr int PULSE_FRAMES = 20;
constexpr int FINGER_RISE = 30;
constexpr int FLAG_RISE = 16;

// Frames of the cable's line; the next frame of each runs along the rows.
constexpr int CABLE_OPEN = 0;
constexpr int CABLE_REFUSED = 2;
// How far from the view's edge the centre of a cell must lie for the whole cell to show, and that
// with room for the pointer to a tower's spot beside it.
constexpr Point CELL_REACH{Map::CHIP_W / 2, Map::CHIP_W / 4};
constexpr Point POINTER_REACH{Map::CHIP_W / 2 + 12, Map::CHIP_W / 4 + 12};

// Frames of the cursor.
constexpr int CURSOR_FREE = 0;
constexpr int CURSOR_REFUSING = 1;

// One frame's drawing of the cursor and all that goes with it.
class CursorPainter {
 public:
  CursorPainter(Graphics& g, GameForm& screen, Map& map, Ptr<MapChip> cursor, Point offset)
      : g_(g), screen_(screen), map_(map), cursor_(cursor), offset_(offset) {}

  void DrawGrids() {
    if (const Ptr<ChipModel> model = screen_.GetBuildModel()) {
      targets_ = map_.GetEntranceBuildPos(*model, screen_.buildRotate_);
    } else if (IsLayingLift() && !screen_.editLift_->node_.empty()) {
      targets_ = screen_.GetLiftSetPos(true);
      MarkBlockedLiftCells();
    } else if (IsIn(GameForm::STATE_BUILD_ROAD) || IsIn(GameForm::STATE_DESTRUCT)) {
      targets_ = screen_.GetBuildRoadList();
    }
    for (const MapChip* chip : targets_) MarkCell(*chip);
    if (IsLayingLift()) DrawLiftSites();

    for (MapChip* block : screen_.developArea_) DrawFrame(block, true);
    if (IsIn(GameForm::STATE_DEVELOP_RESERVE)) DrawChain();
  }

  void DrawCellFrame() {
    if (!cursor_ || screen_.focus_) return;

    if (screen_.IsBuildState() && !IsIn(GameForm::STATE_AREA_DESTRUCT)) {
      DrawPlacementFrame();
    } else if (IsIn(GameForm::STATE_MAIN) && screen_.cursorHideWait_ > 0 &&
               (screen_.drugPos_ || screen_.drugEndPos_)) {
      DrawFrame(cursor_, true);
    }
  }

  void DrawFocusFinger() {
    if (!screen_.focus_) return;
    const Point at = GetFootPoint(*screen_.focus_) + offset_;
    App().resCom_->DrawSeb(g_, at.x, at.y - FINGER_RISE, RESCOM_SEB_FINGER_D);
  }

  void DrawPointer() {
    const bool wanted = screen_.cursorHideWait_ > 0 || (screen_.drugPos_ && screen_.drugEndPos_);
    const bool following = screen_.focus_ && screen_.cameraMode_ == GameForm::CAMERA_MODE_PURSUIT;
    if (!wanted || following || MyConfig::DEPTH_TEST) return;

    const Point at = screen_.GetDrugPos() + offset_;
    App().resCom_->DrawSeb(g_, at.x, at.y, RESCOM_SEB_CURSOR,
                           CanAct() ? CURSOR_FREE : CURSOR_REFUSING);
  }

  void DrawNoWayBalloons() {
    for (const MapChip* chip : Resort().buildNoWay_) {
      const Point at = chip->GetCellCenter() + offset_;
      BalloonData::DrawFukidashi(g_, BalloonData::ID_MITIGANAI, at.x, at.y - 23 + GetBob(screen_),
                                 true);
    }
  }

  void DrawLiftLinks() {
    if (IsLayingLift() && (screen_.editLift_->node_.empty() || screen_.liftEnd_)) {
      GameForm::DrawLiftLink(g_, offset_.x, offset_.y, cursor_, map_, !screen_.liftEnd_);
    }

    const Ptr<MapChip> selected =
        screen_.buildCommand_ ? screen_.buildCommand_->GetChip() : nullptr;
    if (const Ptr<LiftNode> node = selected ? selected->GetLiftNode() : nullptr) {
      GameForm::DrawLiftLink(g_, offset_.x, offset_.y, node->parent_, map_, !node->IsTypeEnd());
    }
  }

  void DrawLiftPointers() {
    if (IsLayingLift()) DrawTowerPointer();
  }

  void DrawScriptFocus() {
    const auto* focus = std::get_if<script::Focus>(screen_.GetFirstScript().get());
    if (!focus) return;

    DrawFrame(cursor_, true);
    const Point at = focus->point + offset_;
    App().resGame_->DrawSeb(g_, at.x, at.y, RESGAME_SEB_AREA_PARENT_CURSOR, focus->frame);
  }

  // The first block of a crew's list is the one that it is working on.
  void DrawCrewFlags() {
    for (const auto& crew : Resort().workers_) {
      for (int i = 1; i < crew->reserve_.Length(); i++) DrawFlag(crew->reserve_[i]);
    }
  }

 private:
  bool IsIn(GameForm::State state) const { return screen_.state_ == state; }
  bool IsLayingLift() const { return IsIn(GameForm::STATE_BUILD_LIFT); }

  Point GetBlockCenter(Point corner) const {
    return map_.GetCellCenter(corner.x + 1, corner.y + 1) + offset_;
  }

  void MarkCell(const MapChip& chip) {
    App().resGame_->DrawSeb(g_, offset_.x + chip.x_, offset_.y + chip.y_, RESGAME_SEB_AREA_CURSOR,
                            0);
  }

  void DrawOnCell(const MapChip& chip, int sebID, int frame = 0) {
    App().resGame_->DrawSeb(g_, offset_.x + chip.x_, offset_.y + chip.y_, sebID, frame);
  }

  // The cells that the rule weighs for the piece in hand, and over them those that keep it out.
  // The marks go untinted over whatever stands there, so that they read by day and at night.
  void DrawLiftSites() {
    const Array<LiftSite> sites = screen_.GetLiftSites();
    for (const LiftSite& site : sites) {
      for (const MapChip* chip : map_.GetChips(site.footprint)) {
        DrawOnCell(*chip, RESGAME_SEB_LIFT_SITE);
      }
    }
    for (const LiftSite& site : sites) DrawCable(site);
    for (const LiftSite& site : sites) {
      for (const Point cell : site.refusing) {
        if (const Ptr<MapChip> chip = map_.GetMapChip(cell.x, cell.y)) {
          DrawOnCell(*chip, RESGAME_SEB_LIFT_BLOCKER);
        }
      }
      // A neighbour that would be shut in is marked whole: it is what the station must clear.
      for (const MapChip* neighbor : site.shutIn) {
        for (const MapChip* chip : map_.GetChips(neighbor->building_->GetAryArea())) {
          DrawOnCell(*chip, RESGAME_SEB_LIFT_BLOCKER);
        }
      }
    }
  }

  // A base station's first tower's spot is joined to the station's back by the line its cable
  // would take, red while the spot keeps the station out.
  void DrawCable(const LiftSite& site) {
    if (site.cable.empty()) return;
    const bool alongRows = site.cable.front().x == site.footprint.x;
    const int frame = (site.Fits() ? CABLE_OPEN : CABLE_REFUSED) + (alongRows ? 1 : 0);
    for (const Point cell : site.cable) {
      if (const Ptr<MapChip> chip = map_.GetMapChip(cell.x, cell.y)) {
        DrawOnCell(*chip, RESGAME_SEB_LIFT_CABLE, frame);
      }
    }
  }

  // A refusing tower's spot that does not lie wholly in view is pointed at from the view's edge,
  // on the cable's line, so that the station's refusal never goes unexplained.
  void DrawTowerPointer() {
    for (const LiftSite& site : screen_.GetLiftSites()) {
      if (site.cable.empty() || site.Fits()) continue;
      const Ptr<MapChip> chip = map_.GetMapChip(site.footprint.x, site.footprint.y);
      if (!chip) continue;

      const Point center = chip->GetCellCenter() + offset_;
      if (IsWithin(center, CELL_REACH)) continue;

      // Back along the cable toward the station, two across for one down, to where the pointer
      // clears the cell's visible part.
      const Rect inner = GetViewWithin(POINTER_REACH);
      const bool alongRows = site.cable.front().x == site.footprint.x;
      const int across = alongRows ? -2 : 2;
      const int dueX =
          alongRows ? (center.x - inner.Right() + 1) / 2 : (inner.x - center.x + 1) / 2;
      const int steps = std::max({0, dueX, inner.y - center.y});
      const Point at = center + Point{across * steps, steps};
      App().resGame_->DrawSeb(g_, at.x, at.y, RESGAME_SEB_LIFT_POINTER, alongRows ? 1 : 0);
    }
  }

  // The view in the layer's units, which shrink as the map is zoomed in, less `reach` all round.
  Rect GetViewWithin(Point reach) const {
    const int bottomBand = BOTTOM_BAND_HEIGHT * GameForm::SCALE_NORMAL / screen_.scale_;
    return {GameForm::VIEW_X + reach.x, GameForm::VIEW_Y + reach.y,
            screen_.GetGameWidth() - 2 * reach.x,
            screen_.GetGameHeight() - bottomBand - 2 * reach.y};
  }

  bool IsWithin(Point at, Point reach) const {
    const Rect inner = GetViewWithin(reach);
    return at.x >= inner.x && at.x <= inner.Right() && at.y >= inner.y && at.y <= inner.Bottom();
  }

  void MarkBlockedLiftCells() {
    const BlendModeScope red(g_, Graphics::BLEND_LIGHT, Graphics::RED);
    for (MapChip* chip : screen_.GetLiftSetPos(false)) {
      if (!targets_.Contains(chip)) MarkCell(*chip);
    }
  }

  void DrawFrame(Ptr<MapChip> chip, bool check) {
    screen_.DrawChipFrame(g_, chip, offset_.x, offset_.y, check);
  }

  void DrawFlag(Point blockCorner) {
    const Point at = GetBlockCenter(blockCorner);
    App().resCom_->DrawSeb(g_, at.x, at.y - FLAG_RISE, RESCOM_SEB_RESERVE);
  }

  void DrawChain() {
    for (MapChip* block : screen_.GetDevelopReserveArea(nullptr)) {
      const Point at = GetBlockCenter({block->ax_, block->ay_});
      DrawFrame(block, false);
      App().resGame_->DrawSeb(g_, at.x, at.y, RESGAME_SEB_AREA_PARENT_CURSOR);
    }
    for (const MapChip* block : screen_.developReserve_) DrawFlag({block->ax_, block->ay_});
  }

  void DrawPlacementFrame() {
    AppData& app = App();
    const bool removing = IsIn(GameForm::STATE_DESTRUCT);
    screen_.DrawChipFrame(
        g_, screen_.GetBuildFrameInfo().value_or(Rect{cursor_->ax_, cursor_->ay_, 1, 1}), offset_.x,
        offset_.y, removing ? GameForm::FrameColor::Red : GameForm::FrameColor::Green, true);

    const Point at = Point{cursor_->x_, cursor_->y_} + offset_;
    if (removing) {
      app.resGame_->DrawSeb(g_, at.x, at.y, RESGAME_SEB_DESTRUCT, 1);
    } else if (IsIn(GameForm::STATE_REPLACE)) {
      app.resCom_->DrawSeb(g_, at.x + 18, at.y - 20, RESCOM_SEB_CHANGE_CURSOR);
    } else if (const Ptr<ChipModel> model = screen_.GetBuildModel();
               model && model->IsBuiltFromStock()) {
      AppData::DrawNumImage(g_, *app.resCom_, RESCOM_SEB_NUM_4_0, model->GetNum(),
                            at.x + Map::CHIP_W + 11, at.y - 14,
                            {.header = ":", .padding = 2, .anchor = ANCHOR_RIGHT});
    }
  }

  bool CanAct() const {
    const Ptr<ChipModel> model = screen_.GetBuildModel();
    if (!model && !IsIn(GameForm::STATE_DESTRUCT) && !IsLayingLift()) return true;
    if (!cursor_) return false;

    if (IsIn(GameForm::STATE_DESTRUCT)) return screen_.HasFloorCorner() || cursor_->IsDestruct();
    if (IsLayingLift() && screen_.editLift_->node_.empty()) {
      return !screen_.GetLiftSetPos(true).empty();
    }
    if (IsLayingLift() || model->type_ == ChipModel::TYPE_ENTRANCE) {
      return targets_.Contains(cursor_);
    }
    return FitsFacility(*model);
  }

  bool FitsFacility(const ChipModel& model) const {
    const int dir = screen_.buildRotate_;
    if (!map_.BuildArea(model, cursor_->ax_, cursor_->ay_, dir).empty()) {
      return screen_.IsBuildOverwrite();
    }
    return map_.CheckBuild(model, cursor_->ax_, cursor_->ay_, dir) && Resort().buildNoWay_.empty();
  }

  Graphics& g_;
  GameForm& screen_;
  Map& map_;
  Ptr<MapChip> cursor_;
  Point offset_;
  ChipList targets_;  // the cells of the grid
};

}  // namespace

void GameForm::DrawCursorLayer(Graphics& g, Map& map, Ptr<MapChip> curChip, int ofsX, int ofsY) {
  if (IsBuildState()) {
    buildTouchFrame_ = (buildTouchFrame_ + 1) % PULSE_FRAMES;
    cursorHideWait_ = 1;
  }
  const bool pointing = state_ != STATE_CAPTURE && App().IsTopForm(this);

  CursorPainter painter(g, *this, map, curChip, {ofsX, ofsY});
  DrawBuildPreview(g, curChip, ofsX, ofsY);
  painter.DrawGrids();
  if (pointing) painter.DrawCellFrame();
  painter.DrawFocusFinger();
  if (pointing) painter.DrawPointer();

  painter.DrawNoWayBalloons();
  DrawBuildEffect(g, map, curChip, ofsX, ofsY);
  painter.DrawLiftLinks();
  painter.DrawLiftPointers();
  painter.DrawScriptFocus();
  painter.DrawCrewFlags();
}

}  // namespace game
