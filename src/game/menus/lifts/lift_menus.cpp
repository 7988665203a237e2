// The window of a lift line, where its speed and its model are changed, and that of a model.

#include "game/menus/lifts/lift_menus.h"

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/window.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/lifts/lift_kinds.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Kept in processStep_. ProLiftInfo and DrawLiftInfo both branch on it, so the keys always act on
// the page that is on show.
enum Step { STEP_INFO, STEP_CHANGE };

// A line's node_ counts its two stations along with its cars, so 6 nodes are shown as 4 cars.
constexpr int STATIONS = 2;

void DrawThumbnail(Graphics& g, const LiftModel& model, int x, int y) {
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_THUMBNAIL_BACK);
  model.Draw(g, x + 2, y + 2);
}

// All but the picture and the figures; returns the box that they go into.
Rect DrawLiftPage(SubForm& menu, Graphics& g, const LiftModel& model, int upkeep) {
  // Has to come first, as the box and texts below are placed from the window's corner.
  DrawPageWindow(menu, g, "设施情报");
  const Rect box = AppData::DrawBox(g, 10, 36, 203, 119);
  DrawNameAndUpkeep(g, box, model.name_, upkeep, 60);
  DrawExplanationBoard(g, 108, model.explain_);
  DrawCenteredCaption(g, "速度越快维护费越高", 157);
  return box;
}

// ---- A line. list_ holds the models that it can change to, and value1_ the one on show.

void InitLiftInfo(SubForm& menu) {
  const Array<Shared<LiftSet>>& lines = Resort().map_->liftSet_;
  // Looks up the map's own Shared for the line by its raw pointer. The result is used without a
  // check for the end, so chip_ must belong to a line that is in the map's liftSet_.
  menu.liftSet_ =
      *std::ranges::find(lines, menu.chip_->GetLiftNode()->liftSet_.get(), &Shared<LiftSet>::get);
  for (const Shared<LiftModel>& model : App().liftModelList_) {
    // Leaves out the model in use, so list_ can end up empty; the change page must not be opened
    // then.
    if (model->IsFound() && model->id_ != menu.liftSet_->modelID_)
      menu.list_.push_back(model.get());
  }
}

const LiftModel& Candidate(const SubForm& menu) {
  // Needs a filled list_ and value1_ within it, which ProLiftInfo sees to before it opens the
  // change page.
  return *menu.list_[menu.value1_].As<LiftModel>();
}

int64_t GetChangeLiftCost(const SubForm& menu) {
  // Every node is paid for, stations included: a build cost of 300 and 6 nodes make 1800. The cast
  // comes before the multiplication so that the product is worked out in 64 bits.
  return int64_t{Candidate(menu).buildCost_} * menu.liftSet_->node_.Length();
}

// The new line stands where the old one did, at the lowest speed and without its riders.
void ReplaceLine(const LiftSet& old, const LiftModel& model) {
  Map& map = *Resort().map_;
  const auto line = MakeShared<LiftSet>(&map);
  line->modelID_ = model.id_;
  // The nodes are copied while the old line is still in place, because the next step removes it.
  for (const Shared<LiftNode>& node : old.node_) line->node_.push_back(node->GetCopy(*line));

  // Clears the old line away before PlaceNodes puts the copies on the map.
  App().frmGame_->DestructChip(old.GetParent(), false, false);
  line->PlaceNodes(map);
  line->UpdateLiftRoot();
  line->AdjustShaftHead();
  map.liftSet_.push_back(line);
  // Comes last, when the new line is placed and listed in liftSet_.
  Resort().UpdataMapInfo(MapTool::None, true);
}

bool OfferChange(SubForm& menu) {
  // DrawChangePage makes the same comparison for its button, but select still gets here when the
  // button is inactive, and this dialog then explains why.
  if (Resort().GetMoney() < GetChangeLiftCost(menu))
    return menu.Push(Player::CreateLowMoneyDialog());

  return menu.Push(
      LT("要把<0>变更为<br><1><br>吗？", menu.liftSet_->GetModel()->name_, Candidate(menu).name_),
      SubForm::BUTTONSTR_HAI_IIE);
}

bool ProChangePage(SubForm& menu) {
  // The answer to OfferChange's question arrives in a later update. It is handled before the left
  // and right keys, so value1_ still names the model that was asked about.
  if (menu.TakeAnswer() == SubForm::ANSWER_YES) {
    Resort().AddMoney(Player::MONEY_TYPE_BUILD, -GetChangeLiftCost(menu));
    ReplaceLine(*menu.liftSet_, Candidate(menu));
    // The window closes because liftSet_ and list_ still describe the replaced line.
    return menu.Pop();
  }

  menu.value1_ = StepLeftRight(menu.value1_, menu.list_.Length());
  if (SelectPressed()) return OfferChange(menu);
  if (BackPressed()) menu.processStep_ = STEP_INFO;
  return true;
}

bool ProLiftInfo(SubForm& menu) {
  if (menu.processStep_ == STEP_CHANGE) return ProChangePage(menu);

  LiftSet& line = *menu.liftSet_;
  // Changes the line itself at once, without a question. The level goes round, so one step on from
  // the highest gives the lowest.
  line.speedLevel_ = StepLeftRight(line.speedLevel_, LiftSet::SPEED_LIST.Length());
  // With no other model to change to, select is not even asked for and only back has an effect.
  if (menu.list_.empty() || !SelectPressed()) return BackPressed() ? menu.Pop() : true;

  // Starts from the first candidate, as the number left from an earlier visit may be another one.
  menu.value1_ = 0;
  menu.processStep_ = STEP_CHANGE;
  return true;
}

void DrawChangePage(SubForm& menu, Graphics& g) {
  const LiftModel& model = Candidate(menu);
  DrawPageWindow(menu, g, "变更缆车");
  AppData::DrawBox(g, 10, 36, 203, 131);
  DrawThumbnail(g, model, 66, 47);
  // A single candidate needs no arrows or counter. The counter starts from one, so value1_ 0 of 3
  // reads 1/3.
  if (menu.list_.Length() > 1) {
    menu.DrawLRArrow(g, 51, 78, 120);
    DrawPictureLabel(g, fmt::format("{}/{}", menu.value1_ + 1, menu.list_.Length()), 152, 94,
                     ANCHOR_RIGHT);
  }
  DrawExplanationBoard(g, 120, LT(model.name_) + "<br>" + LT(model.explain_));

  const int64_t price = GetChangeLiftCost(menu);
  DrawPageButton(menu, g, Lib::CommaMoney(price), price <= Resort().GetMoney());
}

void DrawLiftInfo(SubForm& menu, Graphics& g) {
  if (menu.processStep_ == STEP_CHANGE) return DrawChangePage(menu, g);

  const LiftSet& line = *menu.liftSet_;
  // The upkeep is that of this line as it runs now, whereas DrawLiftDetail shows the model's own
  // figure.
  const Rect box = DrawLiftPage(menu, g, *line.GetModel(), line.GetRunningCost());
  DrawThumbnail(g, *line.GetModel(), box.x + 4, box.y + 4);

  const Caption label{.room = 90, .color = COLOR_FONT_BLUE};
  DrawCaption(g, "缆车数", box.Right() - 96, box.y + 8, label);
  DrawCaption(g, LT("<0>个", line.node_.Length() - STATIONS), box.Right() - 4, box.y + 22,
              {.anchor = ANCHOR_RIGHT});
  DrawCaption(g, "速度", box.Right() - 96, box.y + 38, label);
  DrawCaption(g, LiftSet::SPEED_LIST[line.speedLevel_], box.Right() - 51, box.y + 54,
              {60, ANCHOR_CENTER});
  menu.DrawLRArrow(g, box.Right() - 91, box.y + 60, 78);
  // Shown under the same condition that lets select open the change page.
  if (!menu.list_.empty()) DrawPageButton(menu, g, "变更");
}

// ---- A model. value1_ is its id and value2_ the number of its lines.

void InitLiftDetail(SubForm& menu) {
  // Counts the lines on the map whose modelID_ is value1_, once, when the window is set up.
  menu.value2_ = static_cast<int>(
      std::ranges::count(Resort().map_->liftSet_, menu.value1_, &LiftSet::modelID_));
}

bool ProLiftDetail(SubForm& menu) {
  if (BackPressed()) menu.Pop();
  return true;
}

void DrawLiftDetail(SubForm& menu, Graphics& g) {
  // value1_ is an index here and a model id in InitLiftDetail, so each model must stand in
  // liftModelList_ at the position of its id.
  const LiftModel& model = *App().liftModelList_[menu.value1_];
  const Rect box = DrawLiftPage(menu, g, model, model.buildRunningCost_);
  // Centres a width of 90: 10 + (203 - 90) / 2 = 66, the same x as on the change page.
  DrawThumbnail(g, model, box.x + (box.width - 90) / 2, box.y + 4);
  DrawBuildNumBar(g, false, menu.value2_);
}

}  // namespace

SubForm::Process LiftInfoWindow() {
  return {InitLiftInfo, ProLiftInfo, DrawLiftInfo};
}

SubForm::Process LiftDetailWindow() {
  return {InitLiftDetail, ProLiftDetail, DrawLiftDetail};
}

Shared<SubForm> CreateLiftDetail(int modelID) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_LIFT_DETAIL);
  // Must be set before InitLiftDetail runs, which counts lines by it.
  menu->value1_ = modelID;
  return menu;
}

}  // namespace game
