// The projects on offer, and the page on which one is started.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/goods/harvest.h"
#include "game/data/progress/invention.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/goods/goods_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/research/research_kinds.h"
#include "game/menus/research/research_menus.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

enum Step { INVENTION_PRO_LIST, INVENTION_PRO_DETAIL };
enum StatusTag { TAG_RUNNING, TAG_NOT_STARTED };

constexpr const char* TITLE = "要研究什么呢？";

// Dereferences the selected row, so the list must not be empty. ProInvention and DrawInvention
// both test for that before they get here.
Invention& Selected(const SubForm& menu) {
  return *menu.scrollList_->GetSelectItem<Invention>();
}

bool HasFreeSlot() {
  return Resort().GetPossibleResearchNum() > 0;
}

// What can be started comes first, and what is running last.
void InitInvention(SubForm& menu) {
  ItemList projects;
  for (const Shared<Invention>& project : App().inventionList_) {
    if (project->IsListup()) projects.push_back(project.get());
  }
  // The keys are pairs compared in order, with false before true: startable is (false, false), not
  // startable (false, true), running (true, false). The second part is held at false for running
  // projects, so that they are not split among themselves. Equal keys keep the order of the table.
  std::ranges::stable_sort(projects, {}, [](const ListItem& item) {
    const Invention& project = *item.As<Invention>();
    return std::pair(project.IsExe(), !project.IsExe() && !project.CheckExe());
  });

  ScrollList& list = menu.SetScrollList(sheet::MakeRowList(projects));
  // A project that is not in the list gives a negative index, which is raised to 0, so the menu
  // then opens on the first row.
  list.select_ = std::max(projects.IndexOf(menu.invention_), 0);
  list.ResetCamera();
}

// The detail page moves select_ directly, so the list is made to catch up with the selection
// before it is shown again.
void ReturnToList(SubForm& menu) {
  menu.scrollList_->ForceUpdateSlipScroll();
  menu.scrollList_->Update();
  menu.processStep_ = INVENTION_PRO_LIST;
}

// Without a free slot the player is sent back to the list. A project that is running or cannot be
// started leaves the page as it is, with nothing changed.
void TryToStart(SubForm& menu, Invention& project) {
  if (!HasFreeSlot()) return ReturnToList(menu);
  if (project.IsExe() || !project.CheckExe()) return;

  // The project is already running when the talks of its start are shown. Rows are sorted in
  // InitInvention alone, so it keeps its place in the list while this menu stays open.
  project.StartExe();
  project.ClearNewMark();
  menu.Push(CreateStartInvention(project));
  ReturnToList(menu);
}

bool ProDetail(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  list.select_ = StepLeftRight(list.select_, list.list_.Length());
  Invention& project = Selected(menu);
  // The project is read after the left and right step, so this is the event of the one now shown.
  // Projects without an event fail HasIndex. When ExeEvent returns true, the page reads no further
  // keys in this update.
  if (App().eventList_.HasIndex(project.openEvent_) && SubForm::ExeEvent(project.openEvent_))
    return false;

  if (SelectPressed()) {
    TryToStart(menu, project);
  } else if (BackPressed()) {
    ReturnToList(menu);
  }
  return true;
}

bool ProInvention(SubForm& menu) {
  if (menu.scrollList_->list_.empty()) {
    // The menu is popped before the dialog is pushed, so the dialog takes its place instead of
    // standing on top of an empty list.
    menu.Pop();
    return menu.Push(SubForm::MakeDialog("没有研究"));
  }
  // Until this event has been run, nothing below is reached and the menu takes no input.
  if (!App().CheckEvent(EV_FIRST_OPEN_RESEARCH)) return SubForm::ExeEvent(EV_FIRST_OPEN_RESEARCH);
  // Called on each update of both pages, since it also sets the soft key labels. It has to follow
  // the test for an empty list, because the selected project's materials are passed on to head the
  // processing menu.
  if (ProcessingPressed(menu)) return menu.Push(CreateHarvestProcess(Selected(menu).material_));
  if (menu.processStep_ == INVENTION_PRO_DETAIL) return ProDetail(menu);

  menu.scrollList_->Update();
  if (!SelectPressed()) return BackPressed() ? menu.Pop() : true;

  menu.processStep_ = INVENTION_PRO_DETAIL;
  return false;
}

// Marks are cleared on closing, so that they stay visible for as long as the menu is open.
void FinishInvention(SubForm& /*menu*/) {
  ClearSeenMarks(App().inventionList_);
}

void DrawSlotBar(Graphics& g) {
  // The first number is the slots still free, the second the player's research state, not the
  // number of projects running.
  DrawUnderBarText(g, LT("同时研究数 <0>/<1>", Resort().GetPossibleResearchNum(),
                         Resort().state_[Player::STATE_RESEARCH]));
}

void DrawHeading(SubForm& menu, Graphics& g, const Invention& project) {
  project.DrawThumbnail(g, 19, 28);
  App().resWindow_->DrawSeb(g, 3, 21, RESWINDOW_SEB_STATUS_TAG,
                            project.IsExe() ? TAG_RUNNING : TAG_NOT_STARTED);
  DrawCaption(g, project.IsExe() ? "进行中" : "未着手", 35, 28,
              {52, ANCHOR_MIDPOINT, COLOR_FONT_WHITE, 11});

  FillArea(g, OpaqueColor(90, 139, 205), {88, 25, 123, 19});
  FillArea(g, OpaqueColor(245, 250, 252), {89, 26, 121, 16});
  DrawCaption(g, project.name_, 149, 34, {117, ANCHOR_MIDPOINT});
  if (project.HasNewMark()) menu.DrawNewMark(g, 88, 19, true);
}

void DrawClient(Graphics& g, const Invention& project) {
  DrawCaption(g, "委托人", 169, 54, {76, ANCHOR_CENTER, OpaqueColor(235, 96, 0), 10});
  project.DrawClient(g, project.clientType_ == Invention::CLIENT_TYPE_CLERK ? 120 : 118, 88, false,
                     true);
  DrawCaption(g, project.GetClientName(), 169, 70, {76, ANCHOR_CENTER, COLOR_FONT_BLACK, 10});
}

void DrawCosts(Graphics& g, const Invention& project) {
  constexpr RecipeLayout LAYOUT{
      .nameX = 32, .countX = 128, .y = 114, .step = 13, .iconRise = 4, .fontSize = 8};
  DrawPageBoard(g, 109);
  // Each material is {harvest id, amount}. Lines are 13 apart from 114, and the cost takes the
  // line after the last: with two materials it stands at 114 + 26 = 140.
  for (int line = 0; line < project.material_.Length(); line++) {
    const Harvest& harvest = *App().harvestList_[project.material_[line][0]];
    const int needed = project.material_[line][1];
    DrawRecipeLine(g, LAYOUT, line, harvest, harvest.GetNum(), needed, harvest.GetNum() < needed);
  }
  if (project.cost_ <= 0) return;

  const int y = LAYOUT.y + LAYOUT.step * project.material_.Length();
  DrawCaption(g, "费用 : ", 44, y, {.color = COLOR_FONT_WHITE, .size = LAYOUT.fontSize});
  // The digits of a loss are red.
  Lib::DrawCommaNum(g, project.CheckMoney() ? project.cost_ : -project.cost_, 118, y, ANCHOR_LEFT,
                    Lib::NO, Lib::YES, Lib::NO);
}

void DrawRepeatNote(Graphics& g) {
  // The font is set before the text is measured, because the width depends on it. The mark is then
  // placed 16 to the left of where the centred note begins.
  FontScope font(g, 10);
  const std::string note = LT("可以进行好几次");
  const int markX = (PAGE_SIZE.width - g.StringWidth(note)) / 2 - 16;
  App().resCom_->DrawSeb(g, markX, 159, RESCOM_SEB_REPEAT_MARK);
  DrawCenteredCaption(g, note, 157);
}

// The order decides which reason is named when several apply: money before rank, and rank before
// materials. Lack of materials is not tested but is what remains once CheckExe has failed and the
// other two checks have passed.
const char* StartCaption(const Invention& project) {
  if (project.IsExe()) return "进行中";
  if (project.CheckExe()) return "生成";
  if (!project.CheckMoney()) return "费用不足";
  return project.CheckRank() ? "材料不足" : "排名不足";
}

void DrawDetail(SubForm& menu, Graphics& g) {
  Invention& project = Selected(menu);
  // Opening the detail page is what marks a project as listed, and it happens in drawing, not in
  // the update.
  project.SetListed();
  DrawPageWindow(menu, g, TITLE, menu.scrollList_->select_, menu.scrollList_->list_.Length());
  AppData::DrawBox(g, 10, 23, 203, 131);
  DrawHeading(menu, g, project);
  DrawClient(g, project);
  App().resWindow_->DrawSeb(g, 11, 92, RESWINDOW_SEB_NAME_STRIP);
  DrawCenteredCaption(g, project.explain_, 95, 10);
  DrawCosts(g, project);
  if (project.IsRepeatable()) DrawRepeatNote(g);
  // The slot bar takes the place of the start button, in keeping with TryToStart, which starts
  // nothing without a free slot.
  if (!HasFreeSlot()) return DrawSlotBar(g);

  DrawPageButton(menu, g, StartCaption(project), !project.IsExe() && project.CheckExe());
}

void DrawInvention(SubForm& menu, Graphics& g) {
  if (menu.scrollList_->list_.empty()) return;
  if (menu.processStep_ == INVENTION_PRO_DETAIL) return DrawDetail(menu, g);

  DrawPageWindow(menu, g, TITLE);
  DrawHeadlinedList(g, *menu.scrollList_, "◆研究新设施或道具◆",
                    std::bind_front(&SubForm::DrawListBox, &menu, std::ref(g)));
  DrawSlotBar(g);
}

}  // namespace

SubForm::Process ResearchListWindow() {
  return {InitInvention, ProInvention, DrawInvention, FinishInvention};
}

Shared<SubForm> CreateInvention(Invention& invention) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_INVENTION);
  // InitInvention looks this project up to select its row. The menu keeps its address, so the
  // project must outlive the menu.
  menu->invention_ = &invention;
  return menu;
}

}  // namespace game
