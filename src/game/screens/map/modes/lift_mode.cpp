// Laying out a lift line node by node. It lives in the screen alone until its top station is
// placed; only then is it paid for and put on the map.

#include "framework/app/canvas.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/interface/effect.h"
#include "game/ids/row_ids.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"

namespace game {
namespace {

using LiftPhase = BuildCommand::LiftPhase;

constexpr int SPAN = 3;  // cells from one node to the next
constexpr int CAMERA_FRAMES = 10;

const ChipModel& GetPart(int modelID) {
  return *App().chipModelList_[modelID];
}

// In line with the station's wheel, a little beyond its back.
Point GetFirstTowerCell(const MapChip& station, bool reverse) {
  const Size size = GetPart(FACILITY_LIFT_START).GetSize(reverse);
  // Reversed lines reach along y instead of x. A station 3 cells wide at (20, 20) gives (15, 19);
  // reversed, with a height of 3, it gives (19, 15).
  return Point{station.ax_, station.ay_} -
         (reverse ? Point{1, size.height + 2} : Point{size.width + 2, 1});
}

// Gives the spots for the next node: none or one for an empty line, one for an end station or the
// first tower, seven for later towers. Callers send the camera to the front of the list, so the
// order matters.
Array<Point> GetCandidateCells(const Map& map, Ptr<MapChip> cursor, const LiftSet& lift,
                               bool reverse, bool end) {
  if (lift.node_.empty()) {
    const bool fits =
        cursor && map.CheckBuildLift(GetPart(FACILITY_LIFT_START), cursor->ax_, cursor->ay_);
    return fits ? Array<Point>{GetFirstTowerCell(*cursor, reverse)} : Array<Point>();
  }

  const MapChip& last = *lift.GetGetOffNode()->parent_;
  const Point from{last.ax_, last.ay_};
  if (end) return {from - (reverse ? Point{0, SPAN} : Point{SPAN, 0})};
  // The direction comes from the line and not from the argument, because the player may have
  // flipped the screen's flag for an end station and then taken nodes back to the first.
  if (lift.node_.Length() == 1) return {GetFirstTowerCell(last, lift.Reverse())};

  // The uphill rim of a square.
  Array<Point> cells;
  // From (10, 10) this gives row 7 with x from 7 to 10, then x = 7 in rows 8, 9 and 10: seven
  // cells, the diagonal (7, 7) first.
  for (int dy = -SPAN; dy <= 0; dy++) {
    for (int dx = -SPAN; dx <= 0; dx++) {
      if (dx == -SPAN || dy == -SPAN) cells.push_back(from + Point{dx, dy});
    }
  }
  return cells;
}

LiftPhase GetPhase(const GameForm& screen) {
  if (screen.liftEnd_) return LiftPhase::EndStation;

  const int nodes = screen.editLift_->node_.Length();
  if (nodes == 0) return LiftPhase::StartStation;
  return nodes == 1 ? LiftPhase::FirstTower : LiftPhase::Towers;
}

void AppendNode(GameForm& screen, MapChip& chip) {
  LiftSet& line = *screen.editLift_;
  const auto node = MakeShared<LiftNode>(chip, line);

  // This needs the list as it was before the push below, where an empty one marks the bottom
  // station. Towers keep the direction they were made with.
  if (line.node_.empty() || screen.liftEnd_) node->standDir_ = screen.liftReverse_ ? 2 : 1;
  if (screen.liftEnd_) {
    node->type_ = node->IsReverse() == line.Reverse() ? LiftNode::TYPE_END : LiftNode::TYPE_END_2;
  } else if (!line.node_.empty()) {
    node->type_ = LiftNode::TYPE_SHAFT;
  }

  line.node_.push_back(node);
  line.AdjustShaftHead();
  line.UpdateLiftRoot();
}

void Sparkle(const LiftSet& line) {
  for (const auto& node : line.node_) {
    const Point center = node->parent_->GetCellCenter();
    App().AddEffect(center.x, center.y, RESEFFECT_SEB_PARAM_UP);
  }
}

void Commit(GameForm& screen, Map& map, MapChip& top) {
  const int price = screen.GetLiftBuildCost();
  if (Resort().GetMoney() < price) return;

  Resort().AddMoney(Player::MONEY_TYPE_BUILD, -price);
  // The price is already fixed here: once appended, the top station would count as a new node in
  // GetLiftBuildCost.
  AppendNode(screen, top);
  map.SaveOldScore();

  const Shared<LiftSet> line = screen.editLift_;
  const Shared<LiftSet> old = screen.liftEdit_;
  // Read while the old line still stands, or before the new one is listed, so that the new line is
  // not measured against itself.
  const int moodToBeat = old ? old->GetMood() : map.GetLiftMood();
  if (old) {
    screen.DestructChip(old->GetParent(), false, false);
  } else {
    line->DrawId(map);
  }

  line->PlaceNodes(map);
  map.liftSet_.push_back(line);
  if (line->GetMood() > moodToBeat) Sparkle(*line);

  screen.ChangeState(GameForm::STATE_MAIN);
  Resort().UpdataMapInfo(MapTool::None, true);
  map.CreateScoreEffect();
}

void PlaceNode(GameForm& screen, Map& map, MapChip& chip) {
  const ChipList candidates = screen.GetLiftSetPos(true);
  const bool isStart = screen.editLift_->node_.empty();
  // For the first node the candidates hold the first tower's cell, not the station's, so the test
  // is whether there is one at all. Later nodes must be on a candidate cell.
  if (isStart ? candidates.empty() : !candidates.Contains(&chip)) return;

  if (screen.liftEnd_) {
    Commit(screen, map, chip);
    return;
  }

  AppendNode(screen, chip);
  screen.RefreshLiftMarks();
  // Asked again after the append, so these are the spots of the node after this one. If none can
  // be built on, the camera stays.
  if (const ChipList next = screen.GetLiftSetPos(true); !next.empty()) {
    screen.PushMoveCamera(*next.front(), CAMERA_FRAMES);
  }
}

void BeginLine(GameForm& screen, LiftModel& model) {
  screen.ChangeState(GameForm::STATE_BUILD_LIFT);
  screen.editLift_ = MakeShared<LiftSet>();
  screen.editLift_->modelID_ = model.id_;
  screen.liftModel_ = &model;
  screen.liftReverse_ = false;
  screen.liftEnd_ = false;
  screen.liftOldLength_ = -1;
}

}  // namespace

void GameForm::BuildLiftMode(LiftModel& model) {
  BeginLine(*this, model);
  RefreshLiftMarks();
}

void GameForm::EditLiftMode(const LiftNode& node) {
  const Shared<LiftSet> old =
      *std::ranges::find(GetMap().liftSet_, node.liftSet_.get(), &Shared<LiftSet>::get);
  BeginLine(*this, *old->GetModel());

  liftEdit_ = old;
  editLift_->id_ = old->id_;
  // Copies are edited while the old line stays on the map until Commit. The top station is dropped
  // so that a new one must be placed, and the count is taken after that: an old line of 6 nodes
  // starts here with 5, and two more towers cost two nodes.
  for (const auto& each : old->node_) editLift_->node_.push_back(each->GetCopy(*editLift_));
  editLift_->node_.pop_back();
  liftOldLength_ = editLift_->node_.Length();

  PushMoveCamera(*old->GetGetOffNode()->parent_, CAMERA_FRAMES);
  RefreshLiftMarks();
}

void GameForm::ProBuildLift(Map& map, Ptr<MapChip> chip) {
  // Must come before GetPhase, which would otherwise ask for an end station on a line too short
  // for one. Run then makes a new bar whenever the phase has changed.
  if (editLift_->node_.Length() < 2) liftEnd_ = false;
  BuildCommand::Run(*this, GetPhase(*this));

  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    if (chip) PlaceNode(*this, map, *chip);
  } else if (AppData::IsPushSoftLabel(SOFT_TOJIRU)) {
    ChangeState(STATE_MAIN);
  }
}

ChipList GameForm::GetLiftSetPos(const Map& map, Ptr<MapChip> curChip, Ptr<const LiftSet> lift,
                                 bool reverse, bool end, bool remove) {
  if (!lift) return {};

  const ChipModel& part = GetPart(end ? FACILITY_LIFT_END : FACILITY_LIFT_TOWER);
  ChipList chips;
  for (const Point cell : GetCandidateCells(map, curChip, *lift, reverse, end)) {
    const Ptr<MapChip> chip = map.GetMapChip(cell.x, cell.y);
    // Cells off the map are dropped either way; remove also drops those where the part cannot be
    // built.
    if (chip && (!remove || map.CheckBuildLift(part, cell.x, cell.y))) chips.push_back(chip);
  }
  return chips;
}

Array<LiftSite> GameForm::GetLiftSites() const {
  const Ptr<MapChip> cursor = GetCursorChip();
  if (state_ != STATE_BUILD_LIFT || !editLift_) return {};

  const Map& map = GetMap();
  const auto siteOf = [&](int part, Point cell) {
    return map.GetLiftSite(GetPart(part), cell.x, cell.y);
  };
  if (editLift_->node_.empty()) {
    if (!cursor) return {};
    // The station is refused where its first tower cannot stand, so that spot is weighed with it,
    // joined to the station's back by the cells that the cable would cross.
    const LiftSite station = siteOf(FACILITY_LIFT_START, {cursor->ax_, cursor->ay_});
    const Point tower = GetFirstTowerCell(*cursor, liftReverse_);
    LiftSite towerSite = siteOf(FACILITY_LIFT_TOWER, tower);
    // The cell next to the footprint on the tower's side. With a footprint from x = 18 and a tower
    // at x = 15, the loop below adds 17 and 16 and stops short of the tower.
    const Point back = liftReverse_ ? Point{tower.x, station.footprint.y - 1}
                                    : Point{station.footprint.x - 1, tower.y};
    const Point outwards = liftReverse_ ? Point{0, -1} : Point{-1, 0};
    for (Point cell = back; liftReverse_ ? cell.y > tower.y : cell.x > tower.x;
         cell = cell + outwards) {
      towerSite.cable.push_back(cell);
    }
    return {station, towerSite};
  }

  const int part = liftEnd_ ? FACILITY_LIFT_END : FACILITY_LIFT_TOWER;
  const Array<Point> cells = GetCandidateCells(map, cursor, *editLift_, liftReverse_, liftEnd_);
  if (cells.Length() == 1) return {siteOf(part, cells[0])};

  // Of a tower's several spots, the one pointed at.
  if (!cursor || !cells.Contains(Point{cursor->ax_, cursor->ay_})) return {};
  return {siteOf(part, {cursor->ax_, cursor->ay_})};
}

ChipList GameForm::GetLiftSetPos(bool remove) const {
  return GetLiftSetPos(GetMap(), GetCursorChip(), editLift_, liftReverse_, liftEnd_, remove);
}

// The top station is not yet among the nodes, and so is free.
int GameForm::GetLiftBuildCost() const {
  // Five old nodes and seven now make two to pay for. A line taken back to three gives -2, which
  // becomes 0: nothing is refunded.
  const int newNodes = editLift_->node_.Length() - std::max(liftOldLength_, 0);
  return std::max(newNodes, 0) * liftModel_->buildCost_;
}

void GameForm::RefreshLiftMarks() {
  Resort().UpdataMapInfo(BuildLiftInfo{editLift_, liftReverse_, liftEnd_}, false);
}

// Compared by address, since the working copy carries the same id as the old line.
bool GameForm::IsLiftUnderEdit(const LiftSet& lift) const {
  return state_ == STATE_BUILD_LIFT && liftEdit_.get() == &lift;
}

}  // namespace game
