// Only the first entry of each queue shows; the others wait for it.
#include "framework/base/maths/geometry.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/data/sprite_layers.h"
#include "game/data/story/hisyo.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/sound_ids.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Runs and draws two queues of notices: message bars that rise from the bottom edge, and panels at
// the right edge that list harvests gained. For each queue an update moves the front entry through
// its phases by counting steps, and a draw turns phase and counter into a position without
// changing them. An entry that finishes its last phase is removed, and the next then starts from
// its own zero counter.
constexpr int SLIDE_STEPS = 13;
constexpr int HOLD_STEPS = 31;

constexpr int PANEL_WIDTH = 120;
constexpr int HEADER_HEIGHT = 20;
constexpr int HEADER_STEPS = 20;
constexpr int ROW_HEIGHT = 18;
constexpr int GET_MARK_REACH = 29;
constexpr int ROW_STEPS = 10;
constexpr int LIST_HOLD_STEPS = 40;
// A name starts at 16 and may reach 16 + 68 = 84, four pixels short of the times sign at 88.
constexpr int GET_ROW_NAME_WIDTH = 68;

// How much of the bar is still below the edge of the view.
int SunkenPart(const MessagePopup& popup, int height) {
  switch (popup.phase) {
    // A slide is drawn with counters 0 to 12, since the update ends the phase on reaching 13. The
    // easing therefore has to finish at SLIDE_STEPS - 1.
    case MessagePopup::RISING: return Graph::Easing(height, 0, SLIDE_STEPS - 1, popup.counter, 100);
    case MessagePopup::FALLING:
      return Graph::Easing(0, height, SLIDE_STEPS - 1, popup.counter, 100);
    default: return 0;
  }
}

void DrawGetPanel(Graphics& g, int left, int top, int height) {
  {
    const AlphaScope translucent(g, 220);
    g.SetColor(240, 240, 240);
    g.FillRect(left, top, PANEL_WIDTH, height);
  }
  g.SetColor(127, 191, 255);
  g.DrawRect(left + 1, top + 1, PANEL_WIDTH - 3, height - 3);

  App().resGame_->DrawSeb(g, left + 10, top + 18, RESGAME_SEB_WORKER_HEAD);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("资源获得", left + 68, top + 4, ANCHOR_CENTER);
}

void DrawGetRow(Graphics& g, const Array<int>& row, int x, int y) {
  AppData& app = App();
  const Harvest& harvest = *app.harvestList_[row[0]];
  harvest.DrawIcon(g, x, y - 4, 1, false);
  g.SetColor(COLOR_FONT_BLACK);
  // The name is fitted short of the times sign, with a gap before it.
  g.DrawText(harvest.name_, x + 16, y - 2, GET_ROW_NAME_WIDTH, ANCHOR_DEFAULT);
  app.resCom_->DrawSeb(g, x + 88, y, RESCOM_SEB_NUM_YELLOW_2, GLYPH_TIMES);
  app.DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, row[1], x + 114, y - 1, 0, ANCHOR_RIGHT);
}

void DrawGetList(Graphics& g, const GetPopup& popup, int left, int top) {
  const int rowCount = popup.rows.Length();
  // The frame grows at 3 steps a row while rows enter 10 steps apart: three rows take it from 20
  // to 20 + 18 * 3 = 74 in 9 steps. GetGetPopupArea repeats this sum, so the two must change
  // together.
  const int height = Graph::Easing(HEADER_HEIGHT, HEADER_HEIGHT + ROW_HEIGHT * rowCount,
                                   3 * rowCount, popup.counter, 80);
  DrawGetPanel(g, left, top, height);

  for (int i = 0; i < rowCount; i++) {
    const int age = popup.counter - ROW_STEPS * i;
    if (age < 0) return;

    const int y = top + 24 + ROW_HEIGHT * i;
    // Drawn before the clip is set, because the mark lies left of the panel. The clip ends with
    // each pass, so the next row's mark is not cut either.
    if (age > ROW_STEPS) App().resCom_->DrawSeb(g, left - GET_MARK_REACH, y - 2, RESCOM_SEB_GET);
    const ClipScope clip(g, left + 1, top + 1, PANEL_WIDTH - 1, height - 1);
    DrawGetRow(g, popup.rows[i], left + 2 + Graph::Easing(PANEL_WIDTH, 0, ROW_STEPS, age, 80), y);
  }
}

}  // namespace

void AppData::AddPopup(const std::string& text, Ptr<const Harvest> icon) {
  // The text alone decides what is a repeat: a message already showing or waiting is dropped, even
  // if its icon differs.
  if (std::ranges::find(popupBuff_, text, &MessagePopup::text) != popupBuff_.end()) return;

  const auto layout = MakeShared<TextLayout>();
  layout->SetColor(COLOR_FONT_BLACK);
  layout->SetText(text);
  popupBuff_.push_back({text, layout, icon});
}

void AppData::ShowPopupNow(const std::string& text, Ptr<const Harvest> icon) {
  if (popupBuff_.empty() || popupBuff_.FirstElement().text != text) {
    // Clearing comes first, since AddPopup would drop the text if it were still waiting further
    // back.
    RemoveAllPopup();
    return AddPopup(text, icon);
  }

  popupBuff_.erase(popupBuff_.begin() + 1, popupBuff_.end());
  MessagePopup& popup = popupBuff_.FirstElement();
  if (popup.phase == MessagePopup::RISING) return;
  // A falling bar jumps straight back to full height. Its text has already ended, so the next line
  // zeroes the counter and the hold of 31 steps starts over.
  if (popup.phase == MessagePopup::FALLING) popup.phase = MessagePopup::SHOWING;
  if (popup.layout->IsEnd()) popup.counter = 0;
}

void AppData::UpdataPopup() {
  if (popupBuff_.empty()) return;

  MessagePopup& popup = popupBuff_.FirstElement();
  const auto countUpTo = [&popup](int steps, MessagePopup::Phase next) {
    if (++popup.counter < steps) return;
    popup.counter = 0;
    popup.phase = next;
  };

  switch (popup.phase) {
    case MessagePopup::RISING:
      // The counter is 0 only on the first update of a rise, as countUpTo raises it in the same
      // step, so the sound plays once.
      if (popup.counter == 0) PlaySe(SE_POPUP);
      countUpTo(SLIDE_STEPS, MessagePopup::SHOWING);
      break;
    case MessagePopup::SHOWING:
      popup.layout->Frame();
      // The counter stays at 0 until the text has run out, so a long message is held as long as a
      // short one.
      if (popup.layout->IsEnd()) countUpTo(HOLD_STEPS, MessagePopup::FALLING);
      break;
    case MessagePopup::FALLING:
      // The reference popup dies with the removed entry, so nothing may use it after this.
      if (++popup.counter >= SLIDE_STEPS) popupBuff_.RemoveElementAt(0);
      break;
  }
}

int AppData::DrawPopup(Graphics& g, int ofx, int ofy) {
  const GameView& view = GameView::GetInstance();
  return DrawPopup(g, ofx + view.GetSideSoftWidth(), ofy, view.GetBottomWidth());
}

int AppData::DrawPopup(Graphics& g, int ofx, int ofy, int width) {
  if (popupBuff_.empty()) return 0;

  const MessagePopup& popup = popupBuff_.FirstElement();
  const int height = FirstSprite(*resGame_, RESGAME_SEB_POPUP).h;
  const int top = SunkenPart(popup, height);

  const OriginScope origin(g, ofx, ofy);
  Lib::DrawWide(g, *resGame_, RESGAME_SEB_POPUP, 0, top, width);
  Hisyo::DrawHead(g, 14, top + 24);
  if (popup.icon) popup.icon->DrawIcon(g, 32, top + 6, 1, false);
  popup.layout->Draw(g, popup.icon ? 53 : 41, top + 9);
  // The visible height, negated: 0 while wholly sunken, as with an empty queue, and -height when
  // fully up.
  return top - height;
}

void AppData::AddDevelopEndPopup(const Array<Array<int>>& get) {
  GetPopup popup;
  // Rows without a gain are left out. If none remain, the panel is still queued.
  std::ranges::copy_if(get, std::back_inserter(popup.rows),
                       [](const Array<int>& row) { return row[1] > 0; });
  getPopup_.push_back(std::move(popup));
}

void AppData::UpdateGetPopup() {
  if (getPopup_.empty()) return;

  GetPopup& popup = getPopup_.FirstElement();
  popup.counter++;
  if (popup.phase == GetPopup::LISTING) {
    // The last row has slid in after 10 steps per row, and the full list then holds for 40. Three
    // rows are removed when the counter reaches 71.
    if (popup.counter > LIST_HOLD_STEPS + ROW_STEPS * popup.rows.Length())
      getPopup_.RemoveElementAt(0);
  } else if (popup.counter == HEADER_STEPS) {
    popup.counter = 0;
    popup.phase = popup.phase == GetPopup::SLIDING_IN ? GetPopup::WAITING : GetPopup::LISTING;
  }
}

bool AppData::DrawGetPopup(Graphics& g, int width, int viewY) {
  if (getPopup_.empty()) return false;

  const GetPopup& popup = getPopup_.FirstElement();
  const int left = width - PANEL_WIDTH;
  switch (popup.phase) {
    case GetPopup::SLIDING_IN:
      DrawGetPanel(g, Graph::Easing(width, left, HEADER_STEPS, popup.counter, 80), viewY,
                   HEADER_HEIGHT);
      break;
    case GetPopup::WAITING: DrawGetPanel(g, left, viewY, HEADER_HEIGHT); break;
    case GetPopup::LISTING: DrawGetList(g, popup, left, viewY); break;
  }
  return true;
}

Rect AppData::GetGetPopupArea(int width, int viewY) const {
  if (getPopup_.empty()) return {};

  const GetPopup& popup = getPopup_.FirstElement();
  const int left = width - PANEL_WIDTH;
  switch (popup.phase) {
    case GetPopup::SLIDING_IN: {
      const int x = Graph::Easing(width, left, HEADER_STEPS, popup.counter, 80);
      // While the panel slides in, only the part inside the view counts, hence width - x.
      return {x, viewY, width - x, HEADER_HEIGHT};
    }
    case GetPopup::WAITING: return {left, viewY, PANEL_WIDTH, HEADER_HEIGHT};
    case GetPopup::LISTING: break;
  }
  // Each row's mark stands out beyond the panel's left edge.
  const int rowCount = popup.rows.Length();
  const int height = Graph::Easing(HEADER_HEIGHT, HEADER_HEIGHT + ROW_HEIGHT * rowCount,
                                   3 * rowCount, popup.counter, 80);
  return {left - GET_MARK_REACH, viewY, PANEL_WIDTH + GET_MARK_REACH, height};
}

void AppData::AddPopupScriptBuffer(Array<int> script, int popId, std::string popMsg) {
  popupScriptBuffer_.push_back({std::move(script), popId, std::move(popMsg)});
}

}  // namespace game
