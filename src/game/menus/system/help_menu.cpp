// The list of help topics with their pages, and the window for a single topic.
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/data/story/story_texts.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/system/system_kinds.h"
#include "game/screens/startup/my_config.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// Values of processStep_ in the help menu. STEP_TOPICS is 0, the field's default, so the menu
// opens on the list.
enum Step { STEP_TOPICS, STEP_PAGES };

constexpr int WINDOW_SIZE = 180;
constexpr int CENTER_X = WINDOW_SIZE / 2;
constexpr Size TOPIC_ROW{152, 20};
// Seven rows of 20 take 140 pixels, which fits the box of 147.
constexpr int TOPICS_SHOWN = 7;

// Sets topic, page and layout together, since DrawTopic reads all three and they must agree. The
// page must be a valid index into the topic's texts.
void ShowPage(SubForm& menu, const Help& topic, int page) {
  menu.help_ = &topic;
  menu.page_ = page;
  menu.textLay_ = SubForm::CreateTextLayout(146, 124, 1000, COLOR_FONT_BLACK, 6, topic.text_[page]);
  menu.textLay_->Flush();
}

void DrawAbout(Graphics& g, const Rect& box) {
  const ResourceManager& windows = *App().resWindow_;
  // Advanced while drawing, so the animation moves only when this page is on screen.
  windows.seb[RESWINDOW_SEB_ABOUT]->Frame();
  {
    // Keeps the sprite 5 pixels inside the box on both sides. The block ends the clip before the
    // captions are drawn.
    const ClipScope clip(g, box.x + 5, box.y, box.width - 10, box.height);
    windows.DrawSeb(g, 13, 63, RESWINDOW_SEB_ABOUT);
  }

  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("关于这个游戏", CENTER_X, 43, ANCHOR_CENTER);
  g.DrawString(MyConfig::APPLICATION_NAME, CENTER_X, 134, ANCHOR_CENTER);
}

// The last topic is the page about the game itself.
void DrawTopic(SubForm& menu, Graphics& g) {
  const Help& topic = *menu.help_;
  menu.DrawWindow(g, WINDOW_SIZE, WINDOW_SIZE, 0, SubForm::WINDOW_OFFSET_Y, topic.headLine_,
                  menu.page_, topic.text_.Length());
  const Rect box = AppData::DrawBox(g, 8, 27, 166, 147);

  // Compares addresses, not contents: a copy of the last topic would be drawn as ordinary text.
  if (&topic == App().helpList_.back().get()) {
    DrawAbout(g, box);
  } else {
    menu.textLay_->Draw(g, 20, 41);
  }
}

void InitHelp2(SubForm& menu) {
  const Array<Ptr<Help>> topics(App().helpList_.begin(), App().helpList_.end());
  menu.SetScrollList(MakeShared<ScrollList>(ToItemList(topics), TOPICS_SHOWN, TOPIC_ROW.height));
}

// Paging runs on through all the topics, in either direction.
void TurnPage(SubForm& menu, int direction) {
  if (menu.help_->text_.HasIndex(menu.page_ + direction)) {
    ShowPage(menu, *menu.help_, menu.page_ + direction);
    return;
  }

  ScrollList& topics = *menu.scrollList_;
  const int count = topics.list_.Length();
  // Adding count keeps the sum from going negative. With 10 topics, going back from 0 gives (0 - 1
  // + 10) % 10 = 9, and going on from 9 gives 20 % 10 = 0. Moving the selection as well means that
  // leaving the pages returns to the topic last read.
  topics.select_ = (topics.select_ + direction + count) % count;
  topics.ResetCamera();

  const Help& topic = *topics.GetSelectItem<Help>();
  // Going backwards enters the previous topic at its last page, so the pages read as one
  // continuous sequence.
  ShowPage(menu, topic, direction > 0 ? 0 : topic.text_.Length() - 1);
}

bool ProHelp2(SubForm& menu) {
  // Returns before the list is updated, so the arrow keys turn pages without moving the selection
  // behind them.
  if (menu.processStep_ == STEP_PAGES) {
    if (KeyRepeats(Keys::KEY_LEFT)) {
      TurnPage(menu, -1);
    } else if (KeyRepeats(Keys::KEY_RIGHT) || SelectPressed()) {
      TurnPage(menu, 1);
    } else if (BackPressed()) {
      menu.processStep_ = STEP_TOPICS;
    }
    return true;
  }

  menu.scrollList_->Update();
  if (SelectPressed()) {
    // The page is prepared before the step changes, because drawing in STEP_PAGES needs help_ and
    // textLay_ to be set.
    ShowPage(menu, *menu.scrollList_->GetSelectItem<Help>(), 0);
    menu.processStep_ = STEP_PAGES;
  } else if (BackPressed()) {
    menu.Pop();
  }
  return true;
}

Size DrawHelpListBox(Graphics& g, int x, int y, const ListItem& item, bool selected, int, int,
                     int) {
  if (selected) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(x + 2, y + 3, TOPIC_ROW.width, 17);
    DrawRowFinger(g, x, y + 12);
  }
  // Set again because a selected row has just changed the colour for its background.
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, item.As<Help>()->headLine_, CENTER_X, y + 5, TOPIC_ROW.width - 8, ANCHOR_CENTER);
  DrawRowSeparator(g, x + 2, y, TOPIC_ROW);
  return TOPIC_ROW;
}

void DrawHelp2(SubForm& menu, Graphics& g) {
  if (menu.processStep_ == STEP_PAGES) {
    SubForm::DrawWindowLRTouch = true;
    DrawTopic(menu, g);
    return;
  }

  menu.DrawWindow(g, WINDOW_SIZE, WINDOW_SIZE, 0, SubForm::WINDOW_OFFSET_Y, "玩法");
  const auto [x, y, w, h] = AppData::DrawBox(g, 8, 27, 160, 147);
  menu.scrollList_->DrawScrollBar(g, x + w + 2, y, h, true, true);
  menu.scrollList_->DrawList(g, x + 2, y + 2, x - 18, y + 2, w + 16, h - 4, DrawHelpListBox, false,
                             false, true);
}

// Needs help_, which CreateManualPage sets before the window is opened.
void InitManualPage(SubForm& menu) {
  ShowPage(menu, *menu.help_, 0);
}

bool ProManualPage(SubForm& menu) {
  const int page = StepLeftRight(menu.page_, menu.help_->text_.Length());
  // Each ShowPage builds a new layout, so it runs only when the page has changed. Paging here
  // stays within the one topic.
  if (page != menu.page_) ShowPage(menu, *menu.help_, page);

  // Returns at once, so the notes page cannot be pushed in the same update that closes this
  // window.
  if (BackPressed(Keys::KEY_SELECT)) return menu.Pop();
  if (AppData::IsPushSoftLabel(SOFT_KIYAKU)) menu.Push(SubForm::CreateNotesPage());
  return true;
}

void DrawManualPage(SubForm& menu, Graphics& g) {
  AddTapAnywhere();
  DrawTopic(menu, g);
}

}  // namespace

// Only init, update and draw are given; finish_ stays null and SubForm::Finish skips it.
SubForm::Process HelpMenu() {
  return {InitHelp2, ProHelp2, DrawHelp2};
}

SubForm::Process ManualPage() {
  return {InitManualPage, ProManualPage, DrawManualPage};
}

// The topic must outlive the window and be the entry in helpList_ itself, or DrawTopic would not
// recognise the page about the game.
Shared<SubForm> SubForm::CreateManualPage(const Help& help) {
  auto menu = MakeShared<SubForm>(TYPE_MANUAL_PAGE);
  menu->help_ = &help;
  return menu;
}

Shared<SubForm> SubForm::CreateNotesPage() {
  return CreateWeb(Lib::GetNotesUrl());
}

}  // namespace game
