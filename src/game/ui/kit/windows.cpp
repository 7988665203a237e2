/*
 * Frames the windows of a screen and lays out the space inside them. The DrawWindow variants fall
 * into two families: one returns the edges of the content area and the inner box, the other shifts
 * the window by an offset and returns nothing. Both add the window's own windowAddX_ and
 * windowAddY_ offset and switch to a page counter and arrows when there is more than one page. The
 * arrows register their touches while being drawn, so they work only as long as the screen calls
 * DrawWindow in its frames.
 */
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ui/game_view.h"
#include "game/ui/my_form_base.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int CONTENT_TOP = 18;
// Any page count of 1 or less means a plain title without arrows.
constexpr int NO_PAGES = -1;

// Translated first: with the counter attached it would no longer be found.
std::string WithPageCounter(const std::string& title, int page, int pageMax) {
  // Pages count from 0 inside the code and from 1 on screen: page 0 of 3 reads "1/3".
  return fmt::format("{} {}/{}", LT(title), page + 1, pageMax);
}

MyFormBase::Edges EdgesOf(int left, int top, int right, int bottom) {
  // The order follows the fields of Edges, not the parameters. Both ends belong to the area, hence
  // the + 1: left 0 and right 200 make a width of 201.
  return {top, right, bottom, left, right - left + 1, bottom - top + 1};
}

}  // namespace

MyFormBase::WindowLayout MyFormBase::DrawWindow(Graphics& g, int width, int height,
                                                const std::string& title, int sideSpace,
                                                int topSpace, int bottomSpace, int flag) {
  return DrawWindow(g, width, height, title, sideSpace, topSpace, bottomSpace, flag, 0, NO_PAGES);
}

MyFormBase::WindowLayout MyFormBase::DrawWindow(Graphics& g, int width, int height,
                                                const std::string& title, int sideSpace,
                                                int topSpace, int bottomSpace, int flag, int page,
                                                int pageMax) {
  const bool paged = pageMax > 1;
  App().DrawWindow(g, width + 2, height, windowAddX_, windowAddY_,
                   paged ? WithPageCounter(title, page, pageMax) : title, true);
  if (paged) AddPageArrows(g, width, 11);

  // The title's height is taken off the bottom edge: a height of 100 gives top 18 and bottom 18 +
  // 100 - 16 = 102, which is 85 rows.
  const Edges window = EdgesOf(0, CONTENT_TOP, width, CONTENT_TOP + height - TITLE_HEIGHT);
  const Edges box = EdgesOf(window.left + sideSpace, window.top + topSpace,
                            window.right - sideSpace, window.bottom - bottomSpace);
  if (Check(flag, WNDFLAG_BOX)) {
    AppData::DrawBoxOrignal(g, box.left, box.top, box.right, box.bottom);
  }
  return {window, box};
}

void MyFormBase::DrawWindow(Graphics& g, int width, int height, int addX, int addY,
                            const std::string& title, int page, int pageMax) {
  DrawWindow(g, width, height, addX, addY, title, page, pageMax, {});
}

void MyFormBase::DrawWindow(Graphics& g, int width, int height, int addX, int addY,
                            const std::string& title, int page, int pageMax, WindowStyle style) {
  // The exchange has to stand first: behind pageMax > 1 it would be skipped for paged windows, and
  // the flag would leak into the next window.
  const bool paged = std::exchange(DrawWindowLRTouch, false) || pageMax > 1;
  App().DrawWindow(g, width, height, addX + windowAddX_, addY + windowAddY_,
                   paged ? WithPageCounter(title, page, pageMax) : title, style.origin);
  // A screen covered by another form is not Active, so its arrows are neither drawn nor touchable.
  if (paged && style.front && Active()) AddPageArrows(g, width, 10);
}

void MyFormBase::AddPageArrows(Graphics& g, int width, int y) {
  const Shared<Seb>& arrow = App().resCom_->seb[RESCOM_SEB_ARROW];
  // Changes between 0 and 1 every 20 drawn frames; both arrows then step inwards together.
  const int bob = draw_ / 20 % 2;
  GameView::AddTouch(g, GameView::ID_DLGPAGE, 18 + bob, y, arrow, GameView::ARROW_LEFT,
                     GameView::KEYID_LEFT);
  GameView::AddTouch(g, GameView::ID_DLGPAGE, width - 19 - bob, y, arrow, GameView::ARROW_RIGHT,
                     GameView::KEYID_RIGHT);
}

void MyFormBase::DrawMiniBox(Graphics& g, int x, int y, int width) {
  Lib::DrawWide(g, *App().resWindow_, RESWINDOW_SEB_MINI_BOX, x, y, width);
}

void MyFormBase::FillFullAlpha(Graphics& g, int alpha) {
  OriginScope wholeView(g, 0, 0);
  // The size comes from the shared view_, so some screen must have run Init before.
  Lib::FillAlpha(g, Graphics::BLACK, 0, 0, view_->GetGameWidth(), view_->GetGameHeight(), alpha);
}

}  // namespace game
