// Rewards slide in one after another and are stamped; the player has them all on confirming.
#include "framework/base/maths/geometry.h"
#include "framework/media/resource_manager.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/story/event_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/sound_ids.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/rewards/reward_kinds.h"
#include "game/state/get.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// The window stays in the first step until every row is stamped; the confirming press counts only
// in the second.
enum Step { STEP_ARRIVING, STEP_COMPLETE };
enum Mode { MODE_RANK_UP, MODE_SPONSOR };

constexpr int ARRIVAL_INTERVAL = 10;
constexpr int SLIDE_FRAMES = 20;
constexpr int ROWS_SHOWN = 4;
constexpr int ROW_PITCH = 32;

// The window's state and the scroll list share the same entries, so a phase changed in Advance
// shows in the row as it is drawn. Phases only move forward.
struct Entry : MenuRow {
  enum Phase { WAITING, SLIDING, STAMPING, DONE };

  Reward reward;
  Phase phase = WAITING;
  int frame = 0;  // counts down while waiting
};

using Entries = Array<Shared<Entry>>;

// A new wall design needs no telling: it simply turns up among the choices.
bool IsQuietReward(const Reward& reward) {
  // The type has to be tested first: reward[1] is an index into wallDoorList_ for this type alone,
  // and otherwise an index into another list or an amount.
  return reward[0] == Get::TYPE_WALL_DOOR &&
         App().wallDoorList_[reward[1]]->type_ != WallDoor::TYPE_DOOR;
}

// Turns raw event lines into rows. Lines that EventToGet does not recognise are dropped. Quiet
// rewards are added here and get no entry, so ProLinkGet does not add them a second time.
void InitLinkGet(SubForm& window) {
  Entries& entries = window.State<Entries>();
  for (const Array<int>& line : window.linkGet_) {
    const Reward reward = SubForm::EventToGet(line);
    if (reward.empty()) continue;
    if (IsQuietReward(reward)) {
      Get::Add(reward);
      continue;
    }

    const auto entry = MakeShared<Entry>();
    entry->reward = reward;
    // The wait depends on the rows kept so far, so dropped lines leave no gap. Three rows wait 0,
    // 10 and 20, and start to slide on the first, tenth and twentieth call of Advance.
    entry->frame = ARRIVAL_INTERVAL * entries.Length();
    entries.push_back(entry);
  }
  window.SetScrollList(MakeShared<ScrollList>(ItemList(), ROWS_SHOWN, ROW_PITCH));
}

// Moves one entry on by a frame. The first test is not joined to the second by an else, so an
// entry whose wait runs out also takes its first slide frame in the same call.
void Advance(const Shared<Entry>& entry, ScrollList& list) {
  const auto enter = [&entry](Entry::Phase phase) {
    entry->phase = phase;
    entry->frame = 0;
  };

  if (entry->phase == Entry::WAITING && --entry->frame <= 0) {
    enter(Entry::SLIDING);
    // A row joins the visible list only when it starts to slide, so the drawing code does not meet
    // waiting entries.
    list.list_.push_back(entry);
    list.select_ = list.list_.Length() - 1;
    list.ResetCamera();
  }

  if (entry->phase == Entry::SLIDING) {
    // Frames 1 to 20 are positions of the slide; the twenty-first step enters STAMPING with the
    // frame back at 0.
    if (++entry->frame > SLIDE_FRAMES) enter(Entry::STAMPING);
  } else if (entry->phase == Entry::STAMPING) {
    // Each entry passes frame 0 of this phase once, so its stamp sounds once.
    if (entry->frame == 0) App().PlaySe(SE_STAMP);
    if (++entry->frame >= App().GetEffectMaxFrame(RESEFFECT_SEB_GET_EFFECT)) enter(Entry::DONE);
  }
}

// A press brings them all in at once.
void BringIn(SubForm& window, const Entries& entries) {
  // Read once, before the loop: a single press keeps it running until every entry is done. It ends
  // because each pass moves every unfinished entry forward, and the rows still join the list in
  // their usual order.
  const bool hurry = SelectPressed();
  do {
    // Tested before advancing, so completion is noticed one pass after the last stamp. With no
    // entries it holds at once.
    if (std::ranges::all_of(entries,
                            [](const auto& entry) { return entry->phase == Entry::DONE; })) {
      window.processStep_ = STEP_COMPLETE;
      return;
    }
    for (const auto& entry : entries) Advance(entry, *window.scrollList_);
  } while (hurry);
}

bool ProLinkGet(SubForm& window) {
  const Entries& entries = window.State<Entries>();
  if (window.processStep_ == STEP_ARRIVING) {
    BringIn(window, entries);
    // Leaving here keeps the press that hurried the rows in from also confirming them in the same
    // update.
    return true;
  }

  window.scrollList_->Update();
  if (!SelectPressed()) return true;

  // The rows' rewards are handed over only here, just before the window closes.
  for (const auto& entry : entries) Get::Add(entry->reward);
  return window.Pop();
}

Size DrawLinkGetList(const SubForm& window, Graphics& g, int x, int y, const ListItem& item,
                     bool selected, int, int, int) {
  const Entry& entry = *item.As<Entry>();
  // The newest row is selected while rows arrive, but the highlight waits for the end so that it
  // does not jump from row to row.
  if (selected && window.processStep_ == STEP_COMPLETE) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(x, y, LIST_ROW.width, LIST_ROW.height);
    DrawRowCursor(g, x, y);
  }
  DrawRowSeparator(g, x, y);

  // Shifts the whole row, icon and caption included, from one row width to the left up to its
  // resting place at frame 20.
  if (entry.phase == Entry::SLIDING)
    x += Graph::Easing(-LIST_ROW.width, 0, SLIDE_FRAMES, entry.frame, 80);
  const std::string caption = Get::DrawIcon(g, x + 5, y + 1, entry.reward, true);
  const int middle = y + LIST_ROW.height / 2;
  const FontScope font(g, 11);
  g.SetColor(29, 32, 136);
  DrawFitted(g, caption, x + 38, middle, 128, ANCHOR_LEFT | ANCHOR_MIDDLE);

  const int stampX = x + LIST_ROW.width - 30;
  // The stamp stays once it has landed, while the effect below plays only during STAMPING.
  if (entry.phase != Entry::SLIDING) App().resCom_->DrawSeb(g, stampX, middle - 5, RESCOM_SEB_GET);
  if (entry.phase == Entry::STAMPING)
    App().DrawEffect(g, stampX + 12, middle, RESEFFECT_SEB_GET_EFFECT, entry.frame);
  return LIST_ROW;
}

void DrawLinkGet(SubForm& window, Graphics& g) {
  constexpr Size WINDOW{224, 173};

  window.DrawWindow(g, WINDOW.width, WINDOW.height, 0, SubForm::WINDOW_OFFSET_Y,
                    window.mode_ == MODE_SPONSOR ? "赞助商报酬" : "升级报酬");
  {
    const FontScope font(g, 11);
    g.SetColor(0, 84, 255);
    const int middle = WINDOW.width / 2;
    g.DrawString("◆得到了大量报酬◆", middle, 23, ANCHOR_CENTER);
  }

  const bool isComplete = window.processStep_ == STEP_COMPLETE;
  const auto [x, y, w, h] =
      AppData::DrawBox(g, 8, 37, LIST_ROW.width + 4, ROWS_SHOWN * ROW_PITCH + 3);
  ScrollList& list = *window.scrollList_;
  list.DrawScrollBar(g, x + w + 2, y, h, true, false);
  // std::cref matters: bind_front would otherwise store a copy of the whole form.
  list.DrawList(g, x + 2, y + 2, x + 2, y + 2, w - 4, h - 4,
                std::bind_front(DrawLinkGetList, std::cref(window)), true, false, isComplete);

  if (isComplete) {
    window.DrawDecideButton(g, "OK", WINDOW.width / 2, WINDOW.height + 2, true, true, true);
  } else {
    AddTapAnywhere();
  }
}

}  // namespace

SubForm::Process RewardList() {
  return {InitLinkGet, ProLinkGet, DrawLinkGet};
}

Shared<SubForm> SubForm::CreateLinkget(Array<Array<int>> lines) {
  auto window = MakeShared<SubForm>(TYPE_LINK_GET);
  window->linkGet_ = std::move(lines);
  return window;
}

Shared<SubForm> SubForm::CreateSponsorReward(Array<Array<int>> lines) {
  // Differs from the rank-up window only in mode_, which selects the title in DrawLinkGet.
  Shared<SubForm> window = CreateLinkget(std::move(lines));
  window->mode_ = MODE_SPONSOR;
  return window;
}

// Converts an event line, whose first number is its type, into the reward form used by Get. The
// line must not be empty. An unknown type gives an empty reward, which InitLinkGet skips.
Array<int> SubForm::EventToGet(const Array<int>& line) {
  switch (line[0]) {
    case EventData::EVENT_TYPE_GET: return EventData::GetScriptToGet(line, 0);
    case EventData::EVENT_TYPE_FIND_INVENTION: return Get::Invention(line[1]);
    case EventData::EVENT_TYPE_SKI: return Get::Equip(line[1]);
    case EventData::EVENT_TYPE_WALL_DOOR: return Get::WallDoor(line[1]);
    case EventData::EVENT_TYPE_FIND_LIFT: return Get::Lift(line[1]);
    case EventData::EVENT_TYPE_FIND_AD: return Get::Ad(line[1]);
    default: return {};
  }
}

}  // namespace game
