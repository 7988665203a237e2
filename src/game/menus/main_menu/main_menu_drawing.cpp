/*
 * Draws the main menu from the state that the update code keeps. DrawMainMenu moves the origin to
 * centre the column, draws the tabs, and then adds either the open sub-menu or the hint and the
 * score. Drawing also registers the touch areas, so what is drawn decides what can be tapped; each
 * area carries a key or an index for the update to act on. The state's age drives the unfolding,
 * first of the column and later of each sub-menu.
 */
#include "framework/base/maths/geometry.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/hisyo.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/hisyo.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/main_menu/main_menu.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using State = MainMenuState;

constexpr int TAB_GAP = 2;
constexpr int TAB_ICON_WIDTH = 27;
constexpr int UNFOLD_FRAMES = 3;
constexpr int PANEL_RIGHT = 238;

// The part of size that shows at the present age, growing from 0 over UNFOLD_FRAMES. Used for both
// the width and the height of a clip, it makes a plate open from its top left corner.
int Unfolded(const State& state, int size) {
  return Graph::Easing(0, size, UNFOLD_FRAMES, state.age, 100);
}

void DrawPointer(const SubForm& menu, Graphics& g, const Rect& row) {
  if (menu.Active()) App().resCom_->DrawSeb(g, row.Right(), row.Center().y, RESCOM_SEB_FINGER_L);
}

void DrawStatusTag(Graphics& g, int x, int y, int frame, const std::string& text) {
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_STATUS_TAG, frame);
  g.SetColor(Graphics::WHITE);
  DrawFitted(g, text, x + 32, y + 7, 60, ANCHOR_MIDPOINT);
}

void DrawSponsorPanel(Graphics& g, const Rect& tab) {
  const Player& resort = Resort();
  if (!resort.IsContractSponsor()) return;

  const int slots = resort.state_[Player::STATE_CONTRACT];
  const int plate = slots <= 2 ? RESWINDOW_SEB_SPONSOR_PLATE : RESWINDOW_SEB_SPONSOR_PLATE_TALL;
  Lib::DrawWide(g, *App().resWindow_, plate, tab.Right() + 2, tab.y, PANEL_RIGHT - tab.Right());

  g.SetColor(100, 34, 34);
  for (int slot = 0; slot < slots; slot++) {
    const int y = tab.y + 16 * slot + (slots == 1 ? 24 : 16);
    // There may be fewer contracts than slots, and a slot without one still gets its line.
    if (!resort.contractSponsor_.HasIndex(slot)) {
      g.DrawString("未签约", tab.Right() + 6, y);
      continue;
    }
    const Sponsor& sponsor = *resort.contractSponsor_[slot];
    // The name starts at tab.Right() + 6 and may run to 196, whatever the tab's width. The period
    // ends at 236, which leaves it 40 pixels.
    DrawFitted(g, sponsor.shortNameA_, tab.Right() + 6, y, PANEL_RIGHT - tab.Right() - 48);
    g.DrawString(sponsor.GetRemainingPeriod(false), PANEL_RIGHT - 2, y, ANCHOR_RIGHT);
  }
  DrawStatusTag(g, tab.Right() + 5, tab.y - 2, 2, "签约中");
}

void DrawResearchPanel(Graphics& g, const Rect& tab) {
  constexpr int MOST_ICONS = 4;
  constexpr int BAR_WIDTH = 28;

  // Raised, so that the bars end above the sponsors' tag on the next tab.
  constexpr int LIFT = 5;

  const Array<Ptr<Invention>>& running = Resort().createInvention_;
  if (running.empty()) return;

  const int top = tab.y - LIFT;
  // Icons stop at four, but the tag below counts every project: with six running, four icons stand
  // under a count of 6.
  for (int i = 0; i < std::min(running.Length(), MOST_ICONS); i++) {
    const int x = tab.Right() + 5 + 30 * i;
    running[i]->DrawIcon(g, x, top);
    g.SetColor(Graphics::BLACK);
    g.FillRect(x, top + 26, BAR_WIDTH, 2);
    g.SetColor(27, 234, 16);
    // The division drops the fraction: a ratio of 50 fills 14 of the 28 pixels, while a ratio of 3
    // comes to 0 and leaves the bar black.
    if (const int done = running[i]->GetExeRatio() * BAR_WIDTH / 100; done > 0)
      g.FillRect(x, top + 26, done, 2);
  }
  DrawStatusTag(g, tab.Right() + 5, top - 14, 0, LT("生成中 <0>个", running.Length()));
}

// The flags in marks date from the opening of the menu, but the build warning, IsManageOk and
// SearchNewMark are asked at each draw, so those can change while the menu is open.
void DrawTabMarks(SubForm& menu, Graphics& g, State::TabId id, int y) {
  const NewMarks& marks = menu.State<State>().marks;
  const auto draw = [&](bool isNew, bool canDo) {
    menu.DrawCreateAndNewMark(g, 0, y - 1, canDo, isNew, false);
  };

  switch (id) {
    case State::MAIN_MENU_BUILD:
      if (Resort().IsBuildWarning())
        App().resWindow_->DrawSeb(g, 92, y + 10, RESWINDOW_SEB_WARNING);
      return draw(marks.buildNew_, false);
    case State::MAIN_MENU_INVENTION: return draw(marks.IsResearchNew(), marks.IsResearceCreate());
    case State::MAIN_MENU_MANAGE: return draw(marks.IsManageNew(), NewMarks::IsManageOk());
    case State::MAIN_MENU_INFO: return;
    case State::MAIN_MENU_SYSTEM: return draw(Hisyo::SearchNewMark(), false);
  }
}

void DrawTab(SubForm& menu, Graphics& g, int index, const Rect& area) {
  const State& state = menu.State<State>();
  const State::Tab& tab = state.tabs[index];
  const bool selected = index == menu.select_;
  const bool hasInput = menu.processStep_ == State::STEP_TABS;

  // Held in an optional so that the clip can be set on a condition and still last to the end of
  // the function. Its width takes in 20 pixels beyond the tab, where DrawPointer puts the finger.
  std::optional<ClipScope> unfolding;
  if (hasInput && state.age < UNFOLD_FRAMES)
    unfolding.emplace(g, 0, area.y, Unfolded(state, area.width + 20), Unfolded(state, area.height));

  const ResourceManager& windows = *App().resWindow_;
  windows.DrawSeb(g, 0, area.y, RESWINDOW_SEB_MENU_TAB, selected ? 1 : 0);
  windows.DrawSeb(g, 0, area.y, RESWINDOW_SEB_MENU_ICON, tab.id);
  DrawTabMarks(menu, g, tab.id, area.y);
  // The middle of the space to the right of the icon: on a tab 93 wide, (93 + 27) / 2 = 60,
  // halfway between 27 and 93.
  const int captionX = (area.width + TAB_ICON_WIDTH) / 2;
  SubForm::DrawMenuFont(g, tab.caption, captionX, area.Center().y, selected);

  // Under an open sub-menu its own tab closes it, and any other tab opens in its place.
  if (!hasInput) {
    Lib::FillAlpha(g, Graphics::BLACK, area.x, area.y, area.width, area.height, 96);
    // The open tab sends the left key, which ProSubMenu takes as back. Another tab changes
    // select_, which ProSubMenu then finds different from openTab.
    menu.AddTouch(g, area,
                  index == state.openTab ? SubForm::Click(Keys::KEYID_LEFT, 1, 1)
                                         : SubForm::Enter(GameView::VALUE_SELECT | index, 1, 1));
    return;
  }

  // The clip ends at age 3 and the panels start at age 4, so they never show beside a tab that is
  // still unfolding.
  if (state.age > UNFOLD_FRAMES) {
    const FontScope font(g, 10);
    if (tab.id == State::MAIN_MENU_MANAGE) DrawSponsorPanel(g, area);
    if (tab.id == State::MAIN_MENU_INVENTION) DrawResearchPanel(g, area);
  }
  if (selected) DrawPointer(menu, g, area);
  menu.AddTouch(g, area, SubForm::Drug(GameView::VALUE_SELECT | index, 1, 1));
}

// It hangs from its tab, but never beyond the bottom of the view.
void DrawSubMenu(SubForm& menu, Graphics& g, const Rect& tab) {
  const State& state = menu.State<State>();
  const Size plate = WindowSpriteSize(RESWINDOW_SEB_SUB_MENU_TAB);
  // DrawMainMenu has moved the origin down, so the view's bottom is converted to the same
  // coordinates as the tabs: a height of 320 with the origin at 50 gives 270.
  const int bottom = SubForm::view_->GetGameHeight() - g.GetOriginY();
  // Five rows of 24 need 120 pixels, so with the bottom at 270 a tab at 200 has its sub-menu start
  // at 150, while a tab at 100 keeps it at 100.
  const int top = std::min(tab.y, bottom - state.rows.Length() * plate.height);

  for (int i = 0; i < state.rows.Length(); i++) {
    const State::Row& row = state.rows[i];
    const Rect area{tab.Right() + TAB_GAP, top + i * plate.height, plate.width, plate.height};
    const bool focused = i == menu.focus_;
    {
      const ClipScope unfolding(g, area.x, area.y, Unfolded(state, area.width),
                                Unfolded(state, area.height));
      App().resWindow_->DrawSeb(g, area.x, area.y, RESWINDOW_SEB_SUB_MENU_TAB, focused ? 1 : 0);
      SubForm::DrawMenuFont(g, row.caption, area.Center().x, area.Center().y, focused);
      menu.DrawCreateAndNewMark(g, area.x, area.y, state.marks.IsOk(row.target),
                                state.marks.IsNew(row.target), false);
    }
    // Drawn after the clip's block has ended, because the finger stands at the row's right edge
    // and would be cut off.
    if (focused) DrawPointer(menu, g, area);
    menu.AddTouch(g, area, SubForm::Drug(GameView::VALUE_FOCUS | i, 1, 1));
  }
}

void DrawHintButton(SubForm& menu, Graphics& g, int x, int y) {
  const State& state = menu.State<State>();
  const AppData& app = App();

  SubForm::Button button(menu);
  // The area and the picture are both chosen by tip, and must stay so for the touch area to match
  // what is seen.
  button.SetArea([&](int) {
    return (state.tip ? app.resHisyo_->seb[RESHISYO_SEB_TIPS]
                      : app.resWindow_->seb[RESWINDOW_SEB_RALLY_BUTTON])
        ->GetBoundingRect();
  });
  button.SetRender([&](Graphics& target, float left, float top, int) {
    state.tip ? Hisyo::DrawTipsSecretary(target, left, top)
              : app.resWindow_->DrawSeb(target, left, top, RESWINDOW_SEB_RALLY_BUTTON);
    DrawTipsTitle(target, state.tip ? "秘书Tips" : "大赛", left + 15, top + 23);
    if (state.hasNewTournament) menu.DrawNewMark(target, left + 6, top - 4, true);
  });
  button.Draw(g, x, y, SubForm::Click(HINT_KEY, 1, 1));
}

// The balloon's frames: the usual one, and a narrower one for a view too narrow to show it whole.
enum HintBalloon : int { BALLOON_WIDE, BALLOON_NARROW };

void DrawHint(SubForm& menu, Graphics& g) {
  constexpr int TAIL_WIDTH = 6;  // at the balloon's right end, pointing at the button
  constexpr int TEXT_INSET_LEFT = 9;
  constexpr int TEXT_INSET_RIGHT = 7;
  constexpr int TEXT_HEIGHT = 30;

  const GameView& view = *SubForm::view_;
  const int right = view.GetGameWidth() - view.GetSideSoftWidth();
  const int bottom = view.GetGameHeight();
  DrawHintButton(menu, g, right - 45, bottom - 51);

  const Seb& balloons = *App().resWindow_->seb[RESWINDOW_SEB_TIPS_BALLOON];
  const Point balloonAt{right - 49, bottom - 39};
  // The rectangle is relative to the point where the balloon is drawn, so its x is negative for a
  // balloon reaching left. At 150 with an x of -160 the left edge would be at -10, and the narrow
  // frame is taken.
  const bool fits = balloonAt.x + balloons.GetBoundingRect(BALLOON_WIDE).x >= 0;
  const int frame = fits ? BALLOON_WIDE : BALLOON_NARROW;
  App().resWindow_->DrawSeb(g, balloonAt.x, balloonAt.y, RESWINDOW_SEB_TIPS_BALLOON, frame);

  const Rect balloon = balloons.GetBoundingRect(frame);
  const int textLeft = balloonAt.x + balloon.x + TEXT_INSET_LEFT;
  // The tail and the insets take 22 pixels, so a balloon 120 wide leaves 98 for the text.
  const int textWidth = balloon.width - TAIL_WIDTH - TEXT_INSET_LEFT - TEXT_INSET_RIGHT;
  const Ptr<Achieve> tip = menu.State<State>().tip;
  const int textTop = bottom - 35 - TEXT_HEIGHT / 2;
  const FontScope font(g, 10);
  TextLayout::Draw(g, tip ? tip->tips_ : "大赛举办中。<br>请一定要参加", textLeft, textTop,
                   textWidth, TEXT_HEIGHT, COLOR_FONT_BLACK, 2, ANCHOR_MIDPOINT);
}

}  // namespace

void DrawMainMenu(SubForm& menu, Graphics& g) {
  const State& state = menu.State<State>();
  const Size plate = WindowSpriteSize(RESWINDOW_SEB_MENU_TAB);
  const int pitch = plate.height + TAB_GAP;
  const auto areaOf = [&](int index) { return Rect{0, index * pitch, plate.width, plate.height}; };

  menu.AddTouchFullBack();
  // Centres the column in the height left after VIEW_Y. With a height of 320, five tabs at a pitch
  // of 40 and a VIEW_Y of 20, it starts at (320 - 200 - 20) / 2 = 50.
  g.SetOrigin(
      0, (SubForm::view_->GetGameHeight() - state.tabs.Length() * pitch - MapFormBase::VIEW_Y) / 2);
  for (int i = 0; i < state.tabs.Length(); i++) DrawTab(menu, g, i, areaOf(i));

  if (menu.processStep_ == State::STEP_SUB_MENU) {
    DrawSubMenu(menu, g, areaOf(menu.select_));
    // The system buttons are placed by the whole view, so the column's offset must be gone before
    // they are drawn.
    g.SetOrigin(0, 0);
    if (state.tabs[menu.select_].id == State::MAIN_MENU_SYSTEM) DrawSystemButtons(menu, g);
    // The hint is left out under an open sub-menu, in step with ProTabs being the one place that
    // reads its key.
    return;
  }

  g.SetOrigin(0, 0);
  if (state.hint != State::Hint::None) DrawHint(menu, g);
  App().frmGame_->DrawPisteScore(g);
}

}  // namespace game
