// A project's life outside its menu: the talks when it is found, started and ended, and its reward.

#include "framework/base/maths/geometry.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/balloon_data.h"
#include "game/data/progress/invention.h"
#include "game/data/story/hisyo.h"
#include "game/data/story/story_texts.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/ids/interface/window.h"
#include "game/ids/sound_ids.h"
#include "game/map/lifts/lift_model.h"
#include "game/menus/goods/goods_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/research/research_kinds.h"
#include "game/menus/research/research_menus.h"
#include "game/state/get.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// As value3_ it means that there is no message to show, and AnnounceFind then uses the popup.
constexpr int NO_MESSAGE = -1;

// The window keeps the address of the project, so changes made through it reach the project
// itself, which must outlive the window.
Shared<SubForm> MakeProjectWindow(int type, Invention& project) {
  auto menu = MakeShared<SubForm>(type);
  menu->invention_ = &project;
  return menu;
}

// ---- Talks. value1_ says which; a find is announced by a popup with value2_, else by message
// value3_.

Shared<SubForm> MakeTalks(Invention& project, SubForm::InventionTalk talk) {
  // value2_ and value3_ are left alone here. They matter for a find only, so whoever makes that
  // kind of talk sets them.
  Shared<SubForm> menu = MakeProjectWindow(SubForm::TYPE_FIND_INVENTION, project);
  menu->value1_ = talk;
  return menu;
}

void PushTalks(SubForm& menu, const Invention& project, const Array<int>& talks) {
  for (const int talk : talks)
    menu.Push(SubForm::MakeTalkForm(talk, Talk::TALK_DEFAULT, -1, project.GetItemName()));
}

void AnnounceFind(SubForm& menu, Invention& project) {
  project.SetFound();
  PushTalks(menu, project, project.findTalk_);
  // Either a value2_ other than 0 or a missing message leads to the popup. The message is indexed
  // by value3_, so NO_MESSAGE must not get as far as the else branch.
  if (menu.value2_ != 0 || menu.value3_ == NO_MESSAGE) {
    App().AddPopup(LT("<co=20,20,255>发明</co> 发现<0>", project.name_));
  } else {
    menu.Push(SubForm::MakeEvent(*App().evMessageList_[menu.value3_], project.name_));
  }
}

// The window has nothing to draw: a single update pushes the talks and the announcement, and then
// it pops itself. An unknown value1_ just closes it.
bool ProFindInvention(SubForm& menu) {
  Invention& project = *menu.invention_;
  switch (menu.value1_) {
    case SubForm::INVENTION_TALK_FIND: AnnounceFind(menu, project); break;
    case SubForm::INVENTION_TALK_START: PushTalks(menu, project, project.startTalk_); break;
    case SubForm::INVENTION_TALK_END: PushTalks(menu, project, project.endTalk_); break;
    default: break;
  }
  return menu.Pop();
}

bool ProMultiFindInvention(SubForm& menu) {
  Invention& first = *App().inventionList_[menu.list1_[0]];
  Invention& second = *App().inventionList_[menu.list1_[1]];
  // The first update pushes the talks of both projects and keeps the window. Marking them found
  // and showing the joint message are left to the next update, which then closes it. list1_ must
  // hold two indices.
  if (menu.processStep_++ == 0) {
    PushTalks(menu, first, first.findTalk_);
    PushTalks(menu, second, second.findTalk_);
    return true;
  }

  first.SetFound();
  second.SetFound();
  menu.Push(SubForm::MakeEvent(*App().evMessageList_[MESSAGE_INVENTION],
                               LT(first.name_) + "<br>" + LT(second.name_)));
  return menu.Pop();
}

// ---- The end

enum EndStep { STEP_SLIDE_IN, STEP_WAIT, STEP_REWARD, STEP_TALKS };

constexpr int SLIDE_FRAMES = 10;

// The project counts as finished as soon as this window is set up, before its reward and talks.
// Setting up a second window for the same run would count it twice.
void InitInventionEnd(SubForm& menu) {
  menu.invention_->exeNum_++;
  menu.invention_->exeTime_ = Invention::NOT_RUNNING;
}

bool ProInventionEnd(SubForm& menu) {
  Invention& project = *menu.invention_;
  switch (menu.processStep_) {
    case STEP_SLIDE_IN:
      if (menu.frame_ == 0) App().PlaySe(SE_NEWS);
      // frame_ goes from 0 to 11 before the step changes and then stays there, so the sound tied
      // to frame 0 plays once.
      if (++menu.frame_ > SLIDE_FRAMES) menu.processStep_ = STEP_WAIT;
      return true;
    case STEP_WAIT:
      if (!BackPressed(Keys::KEY_SELECT)) return true;
      // The step is moved on before the push, so that the next update of this window continues
      // with the talks and does not ask for the reward again.
      menu.processStep_ = STEP_REWARD;
      // A project that extends the hotel gets the hotel window in place of the reward window, so
      // this path does not run InitInventionComplete, and its get_ entries are not granted here.
      return menu.Push(project.ExtendsHotel() ? MakeShared<SubForm>(SubForm::TYPE_HOTEL_EXTENSION)
                                              : CreateInventionComplete(project));
    case STEP_REWARD:
      menu.processStep_ = STEP_TALKS;
      return menu.Push(MakeTalks(project, SubForm::INVENTION_TALK_END));
    default: Harvest::AddProcessMaterialEvent(menu); return menu.Pop();
  }
}

void DrawInventionEnd(SubForm& menu, Graphics& g) {
  // From the reward on the window stays in place to drive the remaining steps but is no longer
  // drawn. The comparison relies on the order of EndStep.
  if (menu.processStep_ > STEP_WAIT) return;
  if (menu.processStep_ == STEP_WAIT) AddTapAnywhere();

  const Invention& project = *menu.invention_;
  // The offset runs from the full width of the view down to 0 over the slide, which brings the
  // window in from the side.
  const int slide =
      Graph::Easing(GameView::GetInstance().GetGameWidth(), 0, SLIDE_FRAMES, menu.frame_, 100);
  menu.DrawWindow(g, 214, 112, slide, SubForm::WINDOW_OFFSET_Y / 2, "研究");
  AppData::DrawBox(g, 8, 24, 198, 82);
  Lib::DrawWide(g, *App().resWindow_, RESWINDOW_SEB_CLIENT_BAR, 14, 29, 72);
  project.DrawClient(g, 50, 94, false, false);
  BalloonData::DrawFukidashi(g, BalloonData::ID_KANRYOU, 49, 60);

  DrawCaption(g, project.name_, 143, 37, {112, ANCHOR_CENTER, COLOR_FONT_BLUE});
  DrawCaption(g, "研究", 128, 62, {.room = 74});
  DrawCaption(g, "完成", 110, 79, {.room = 92});
}

// ---- The reward

struct Granted {
  // Null means that the reward has nothing to say, and the text of the window is then left as it
  // was.
  const char* announcement = nullptr;
  std::string name = {};
  int amount = 1;
};

Granted AddToStock(BaseDataExt& row, int amount, const char* announcement) {
  row.Add(amount);
  return {announcement, row.GetName(), amount};
}

// For rows that are owned by being found, lifts and skis, so there is no stock to add to and the
// amount stays at its default of 1.
template <class Row>
Granted Unlock(Row& row) {
  row.SetFound();
  return {Get::single, row.name_};
}

// A reward is {kind, row, amount}. Chips may leave out the amount, which then counts as 1, while
// materials and items must have it. The saw, the drill and the extra worker need the kind alone,
// and their announcements carry no name. An unknown kind grants nothing and returns no
// announcement.
Granted Grant(const Array<int>& reward) {
  AppData& app = App();
  switch (reward[0]) {
    case Invention::GET_CHIP:
      return AddToStock(*app.chipModelList_[reward[1]], reward.HasIndex(2) ? reward[2] : 1,
                        Get::single);
    case Invention::GET_HARVEST:
      return AddToStock(*app.harvestList_[reward[1]], reward[2], Get::multiple);
    case Invention::GET_ITEM:
      return AddToStock(*app.rallyItemList_[reward[1]], reward[2], Get::multiple);
    case Invention::GET_LIFT: return Unlock(*app.liftModelList_[reward[1]]);
    case Invention::GET_SKI: return Unlock(*app.skiList_[reward[1]]);
    case Invention::GET_CHAIN_SAW:
      Resort().EventFlagOn(FLAG_CHAIN_SAW);
      return {"加快砍树速度<br>提升开拓速度"};
    case Invention::GET_ROCK_DRILL:
      Resort().EventFlagOn(FLAG_ROCK_DRILL);
      return {"加快搬岩石速度<br>提升开拓速度"};
    case Invention::GET_DEVELOPER_ADD:
      Resort().state_[Player::STATE_WORKER_NUM]++;
      return {"增加开拓员<br>增加一次可开拓的场所"};
    default: return {};
  }
}

// The first reward is named, in the words of the last.
void InitInventionComplete(SubForm& menu) {
  // The rewards are granted here, so the window must be set up just once for a finished project.
  // The text is rebuilt for each reward that has an announcement: for 5 of a material followed by
  // a ski, it ends up as the wording for a single thing, filled with the material's name and the
  // amount 5.
  std::optional<Granted> first;
  for (const Array<int>& reward : menu.invention_->get_) {
    const Granted granted = Grant(reward);
    if (!first) first = granted;
    if (granted.announcement)
      menu.eventText_ = LT(granted.announcement, first->name, first->amount);
  }
}

bool ProInventionComplete(SubForm& menu) {
  return IsAnnouncementRead(menu) ? menu.Pop() : true;
}

void DrawInventionComplete(SubForm& menu, Graphics& g) {
  const Invention& project = *menu.invention_;
  DrawPageWindow(menu, g, "研究结果");
  AppData::DrawBox(g, 10, 36, 203, 131);
  project.DrawThumbnail(g, 66, 37);
  Hisyo::DrawJump(g, 185, 97);
  App().resWindow_->DrawSeb(g, 11, 100, RESWINDOW_SEB_NAME_STRIP);
  DrawCenteredCaption(g, project.name_, 102);

  DrawBoard(g, 12, 117, 1, 199);
  // frame_ is advanced by IsAnnouncementRead, so the unrolling and the moment from which a press
  // closes the window run on one count.
  DrawUnrollingText(g, menu.eventText_, 117, menu.frame_);
  AddTapAnywhere();
}

}  // namespace

SubForm::Process ResearchTalksWindow() {
  // Just an update function is given, since this window pushes others and shows nothing of its
  // own.
  return {.update_ = ProFindInvention};
}

SubForm::Process TwoProjectsFoundWindow() {
  return {.update_ = ProMultiFindInvention};
}

SubForm::Process ResearchEndWindow() {
  return {InitInventionEnd, ProInventionEnd, DrawInventionEnd};
}

SubForm::Process ResearchRewardWindow() {
  return {InitInventionComplete, ProInventionComplete, DrawInventionComplete};
}

Shared<SubForm> CreateStartInvention(Invention& invention) {
  return MakeTalks(invention, SubForm::INVENTION_TALK_START);
}

// Making the window grants nothing yet. The rewards are given in InitInventionComplete, when the
// window is set up.
Shared<SubForm> CreateInventionComplete(Invention& invention) {
  return MakeProjectWindow(SubForm::TYPE_INVENTION_COMPLETE, invention);
}

}  // namespace game
