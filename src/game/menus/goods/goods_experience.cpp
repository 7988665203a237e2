// Counts experience up for the goods of a menu, ten to a page, and shows each level gained.

#include "framework/base/maths/geometry.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/food.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ids/sound_ids.h"
#include "game/menus/goods/goods_kinds.h"
#include "game/menus/goods/goods_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// A page runs from sliding in through counting to PAGE_DONE, with a detour through the level-up
// window when goods have risen. Further pages start again at SLIDE_IN, and CLOSE is used after a
// last page that had risen goods.
enum Step {
  STEP_OPEN,
  STEP_SLIDE_IN,
  STEP_COUNT,
  STEP_OPEN_LEVEL_UP = 5,
  STEP_LEVEL_UP,
  STEP_PAGE_DONE,
  STEP_CLOSE
};

constexpr int PAGE_LENGTH = 10;
constexpr int COLUMN_LENGTH = 5;
constexpr int OPEN_FRAMES = 6;
constexpr int SLIDE_FRAMES = 8;
constexpr int COUNT_FRAMES = 20;
constexpr int RISE_FRAMES = 20;
constexpr int BLINK_FRAMES = 8;
constexpr int EDGING = 80;
constexpr Size WINDOW{190, 187};
constexpr int LEVEL_UP_HEIGHT = 89;
constexpr int ARROW_ONWARD = 3;

struct Entry {
  // The offset that remains of the way in: the full start value while slideFrame is 0 or less, and
  // 0 at SLIDE_FRAMES.
  int SlideFrom(int start) const {
    return Graph::Easing(start, 0, SLIDE_FRAMES, std::max(slideFrame, 0), EDGING);
  }

  Ptr<Food> food;
  Point position;
  int slideFrame;  // negative while it waits for its turn
  // The parameters as they stood before the experience was added; DrawIncrease measures the gain
  // against them.
  FixedArray<int, Food::PARAM_LIST.Length()> before{};
  int levelsGained = 0;
};

struct Lesson {
  int amount = 0;
  Array<Array<Entry>> pages;
  Array<Entry> risen;  // of the page on show; focus_ indexes it
  bool prompt = false;
};

Array<Entry>& ShownPage(SubForm& menu) {
  return menu.State<Lesson>().pages[menu.page_];
}

// Step changes go through here, because the functions of a step count on frame_ beginning at 0 and
// on the prompt being hidden. PAGE_DONE alone shows it at once.
void BeginStep(SubForm& menu, Step step) {
  menu.frame_ = 0;
  menu.processStep_ = step;
  menu.State<Lesson>().prompt = step == STEP_PAGE_DONE;
}

void InitFoodAddExp(SubForm& menu) {
  const Array<int>& goods = menu.chipModel_->foodList_;
  Lesson& lesson = menu.State<Lesson>();
  lesson.amount = menu.value1_;
  lesson.pages.resize(Lib::GetPageMax(goods.Length(), PAGE_LENGTH));
  for (int index = 0; index < goods.Length(); index++) {
    // Goods fill the left column of five, then the right. Index 17 goes to page 1, place 7: second
    // column, third row, position (86, 64), with slideFrame -15, so it starts later than the
    // places before it.
    const int place = index % PAGE_LENGTH;
    Entry entry{App().foodList_[goods[index]],
                {place / COLUMN_LENGTH * 86, place % COLUMN_LENGTH * 32},
                -2 * place - 1};
    for (int param = 0; param < entry.before.Length(); param++)
      entry.before[param] = entry.food->GetParam(param);
    lesson.pages[index / PAGE_LENGTH].push_back(entry);
  }
}

// Without a press the entries move on until SLIDE_FRAMES and the page waits. A press puts them in
// place at once and is what starts the counting.
void SlideIn(SubForm& menu, bool advance) {
  if (advance) BeginStep(menu, STEP_COUNT);
  for (Entry& entry : ShownPage(menu)) {
    entry.slideFrame = advance ? SLIDE_FRAMES : std::min(entry.slideFrame + 1, SLIDE_FRAMES);
  }
}

void CountOneFrame(SubForm& menu) {
  const auto counted = [&](int frame) {
    return Graph::Easing(0, menu.State<Lesson>().amount, COUNT_FRAMES, frame, 0);
  };
  // The share is the growth of a running total between two frames, so nothing is lost to rounding:
  // over frames 1 to 20 the shares add up to counted(20) - counted(0), the whole amount.
  const int share = menu.frame_ > 0 ? counted(menu.frame_) - counted(menu.frame_ - 1) : 0;
  menu.frame_++;
  if (share <= 0) return;

  // The goods receive the experience here for good, a little at a time, and the levels reached are
  // summed for the level-up windows.
  for (Entry& entry : ShownPage(menu)) entry.levelsGained += entry.food->lvo_.AddExp(share);
}

void Count(SubForm& menu, bool advance) {
  if (menu.frame_ <= COUNT_FRAMES) {
    // A press makes up the frames before COUNT_FRAMES in one go: from frame_ 5 that is 15 calls,
    // which leave the share of frame 20 for a later call.
    for (int frames = advance ? COUNT_FRAMES - menu.frame_ : 1; frames > 0; frames--)
      CountOneFrame(menu);
    return;
  }

  Lesson& lesson = menu.State<Lesson>();
  lesson.prompt = true;
  if (!advance) return;

  // The copy is made after the counting, so levelsGained is final in it. Goods without a new level
  // are removed, and focus_ then walks through the rest.
  lesson.risen = ShownPage(menu);
  std::erase_if(lesson.risen, [](const Entry& entry) { return entry.levelsGained <= 0; });
  menu.focus_ = 0;
  BeginStep(menu, lesson.risen.empty() ? STEP_PAGE_DONE : STEP_OPEN_LEVEL_UP);
}

void ShowLevelUp(SubForm& menu, bool advance) {
  Lesson& lesson = menu.State<Lesson>();
  lesson.prompt = ++menu.frame_ > RISE_FRAMES;
  if (!advance) return;

  if (!lesson.prompt) {
    // The first press completes the rising figures, and the next call passes RISE_FRAMES and turns
    // the prompt on; a press from then on leads further.
    menu.frame_ = RISE_FRAMES;
  } else {
    // focus_ moves before the test, so after the last of the risen goods it equals their number;
    // the step is then PAGE_DONE, in which it is not used as an index.
    BeginStep(menu, ++menu.focus_ < lesson.risen.Length() ? STEP_LEVEL_UP : STEP_PAGE_DONE);
  }
}

void LeavePage(SubForm& menu) {
  const Lesson& lesson = menu.State<Lesson>();
  if (menu.page_ + 1 < lesson.pages.Length()) {
    menu.page_++;
    BeginStep(menu, STEP_SLIDE_IN);
  } else if (lesson.risen.empty()) {
    menu.Pop();
  } else {
    // After level-ups on the last page the menu ends by way of CLOSE: DrawFoodAddExp leaves the
    // windows out and ProFoodAddExp pops the menu on its next call.
    BeginStep(menu, STEP_CLOSE);
  }
}

bool ProFoodAddExp(SubForm& menu) {
  const bool advance = BackPressed(Keys::KEY_SELECT);
  // This counts the frame as well as testing it, so it must be called just once a frame. The
  // increment happens even with a press.
  const auto hasOpened = [&] { return ++menu.frame_ > OPEN_FRAMES || advance; };
  switch (menu.processStep_) {
    case STEP_OPEN:
      if (hasOpened()) BeginStep(menu, STEP_SLIDE_IN);
      break;
    case STEP_SLIDE_IN: SlideIn(menu, advance); break;
    case STEP_COUNT: Count(menu, advance); break;
    case STEP_OPEN_LEVEL_UP:
      if (!hasOpened()) break;
      App().PlaySe(SE_LEVEL_UP);
      BeginStep(menu, STEP_LEVEL_UP);
      break;
    case STEP_LEVEL_UP: ShowLevelUp(menu, advance); break;
    case STEP_PAGE_DONE:
      if (advance) LeavePage(menu);
      break;
    default: menu.Pop(); break;
  }
  return true;
}

bool IsBlinkOn(const SubForm& menu) {
  return menu.loopCounter_ / BLINK_FRAMES % 2 == 0;
}

void DrawGauge(Graphics& g, const Food& food, int x, int y) {
  Lib::DrawMater(g, *App().resWindow_, RESWINDOW_SEB_GOODS_GAUGE, x + 41, y + 40,
                 food.lvo_.GetNextExpRatio());
}

void DrawIconBox(Graphics& g, const Entry& entry) {
  constexpr int SIDE = 30;
  const auto [x, y] = entry.position + Point{10, 20};
  ClipScope box(g, x, y, SIDE, SIDE);
  const int slid = x + entry.SlideFrom(-60);
  FillArea(g, OpaqueColor(153, 172, 237), {slid, y, SIDE, SIDE});
  entry.food->DrawIcon(g, slid + 7, y + 12);
}

void DrawReachedLevel(Graphics& g, const Entry& entry) {
  const auto [x, y] = entry.position;
  App().resCom_->DrawSeb(g, x + 42, y + 30, RESCOM_SEB_LV);
  App().DrawNumImage(g, entry.levelsGained > 0 ? RESCOM_SEB_NUM_YELLOW_2 : RESCOM_SEB_NUM_BLUE,
                     entry.food->Lv(), x + 58, y + 29, 0, ANCHOR_LEFT);
  DrawGauge(g, *entry.food, x, y);
}

// First the amount to come, then what the next level still takes.
void DrawProgress(SubForm& menu, Graphics& g, const Entry& entry) {
  const ResourceManager& common = *App().resCom_;
  const int x = entry.position.x + entry.SlideFrom(-50);
  const int y = entry.position.y;
  ClipScope slot(g, entry.position.x + 41, y + 28, 50, 20);
  if (entry.food->lvo_.IsLvMax()) {
    common.DrawSeb(g, x + 53, y + 30, RESCOM_SEB_MAX);
  } else if (menu.processStep_ == STEP_SLIDE_IN) {
    const int amount = menu.State<Lesson>().amount;
    common.DrawSeb(g, x - 8 * Lib::GetNumWidth(amount) + 81, y + 31, RESCOM_SEB_NUM_BLUE,
                   GLYPH_PLUS);
    DrawFigure(g, RESCOM_SEB_NUM_BLUE, amount, x + 91, y + 30);
  } else {
    DrawFigure(g, RESCOM_SEB_NUM_BLUE, entry.food->lvo_.GetNextExp(), x + 91, y + 30);
  }
  DrawGauge(g, *entry.food, x, y);
}

void DrawPage(SubForm& menu, Graphics& g) {
  const int step = menu.processStep_;
  for (const Entry& entry : ShownPage(menu)) {
    DrawIconBox(g, entry);
    if (step == STEP_PAGE_DONE) {
      DrawReachedLevel(g, entry);
    } else {
      DrawProgress(menu, g, entry);
    }
    if (step == STEP_COUNT && entry.levelsGained > 0 && IsBlinkOn(menu)) {
      App().resCom_->DrawSeb(g, entry.position.x + 66, entry.position.y + 20, RESCOM_SEB_UP_FLASH,
                             0);
    }
  }
  // The level-up window has its own prompt, so the page's arrow is held back while that one is
  // open.
  if (step != STEP_LEVEL_UP && menu.State<Lesson>().prompt && IsBlinkOn(menu)) {
    App().resCom_->DrawSeb(g, 178, 178, RESCOM_SEB_SMALL_ARROW, ARROW_ONWARD);
  }
}

void DrawIncrease(Graphics& g, const Entry& entry, int param, int frame) {
  const int y = 17 * param;
  DrawCaption(g, Food::PARAM_LIST[param], 63, y + 34, {.room = 39, .color = COLOR_FONT_WHITE});
  const int increase = entry.food->GetParam(param) - entry.before[param];
  if (increase < 1) return;

  ClipScope slot(g, 103, y + 30, 41, 20);
  // Lower lines start further down, at 20, 40, 60 and so on, outside the clip 20 high, so the
  // figures come up one after another.
  const int rise = Graph::Easing(20 * (param + 1), 0, RISE_FRAMES, frame, EDGING);
  Lib::DrawCommaNum(g, increase, 105, y + 35 + rise, ANCHOR_LEFT, Lib::YES, Lib::NO);
}

void DrawLevelUp(SubForm& menu, Graphics& g) {
  const Lesson& lesson = menu.State<Lesson>();
  const Entry& entry = lesson.risen[menu.focus_];
  // In LEVEL_UP the frame counter drives the rising figures, so the window is given its full
  // opening instead.
  const bool open = menu.processStep_ == STEP_LEVEL_UP;
  const Point corner = DrawMoveWindow(g, entry.food->name_, 0, WINDOW.width, LEVEL_UP_HEIGHT,
                                      {open ? OPEN_FRAMES : menu.frame_, OPEN_FRAMES});
  if (!open) return;

  OriginScope origin(g, corner.x, corner.y);
  const int level = entry.food->Lv();
  // The old level is worked out backwards: level 5 after 2 gained gives 3 → 5.
  DrawCaption(g, LT("LV <0> → <1>", level - entry.levelsGained, level), WINDOW.width / 2, 19,
              {.anchor = ANCHOR_CENTER, .color = COLOR_FONT_WHITE});
  for (int param = 0; param < entry.before.Length(); param++)
    DrawIncrease(g, entry, param, menu.frame_);
  if (lesson.prompt && IsBlinkOn(menu)) App().resCom_->DrawSeb(g, 179, 80, RESCOM_SEB_PUSH_BLINK);
}

std::string Title(SubForm& menu) {
  const Lesson& lesson = menu.State<Lesson>();
  const std::string title = LT("获得经验值<0>！", AppData::CommaSeparate(lesson.amount));
  return lesson.pages.Length() > 1
             ? fmt::format("{} {}/{}", title, menu.page_ + 1, lesson.pages.Length())
             : title;
}

void DrawFoodAddExp(SubForm& menu, Graphics& g) {
  const int step = menu.processStep_;
  AddTapAnywhere();
  if (step == STEP_CLOSE) return;

  const Point corner = DrawMoveWindow(g, Title(menu), 0, WINDOW.width, WINDOW.height,
                                      {step == STEP_OPEN ? menu.frame_ : OPEN_FRAMES, OPEN_FRAMES});
  if (step != STEP_OPEN) {
    OriginScope origin(g, corner.x, corner.y);
    DrawPage(menu, g);
  }
  if (step == STEP_OPEN_LEVEL_UP || step == STEP_LEVEL_UP) DrawLevelUp(menu, g);
}

}  // namespace

SubForm::Process GoodsExperienceWindow() {
  return {InitFoodAddExp, ProFoodAddExp, DrawFoodAddExp};
}

Shared<SubForm> CreateFoodAddExp(ChipModel& model, int exp) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_FOOD_ADD_EXP);
  menu->chipModel_ = &model;
  menu->value1_ = exp;
  return menu;
}

}  // namespace game
