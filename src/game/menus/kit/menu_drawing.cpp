/*
 * Draws the frames, boards, marks, fitted text and row decorations that menus share. The free
 * functions take position, style and frame count as arguments and fetch sprites through App();
 * several leave their last colour set on the Graphics, so callers should set their own afterwards.
 * Row cursors and raised marks are handed to GameView's delayed paint buffer instead of being
 * drawn at once. The SubForm methods at the end also use the menu's own state: loopCounter_
 * alternates marks, and a scrolling text advances with each draw.
 */
#include "game/menus/kit/menu_drawing.h"

#include "framework/base/maths/geometry.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/menus/sub_form.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Listed from the outside in: two one-pixel outlines, then the fill.
struct FrameColors {
  int outer;
  int inner;
  int body;
};

struct MoveColors {
  FrameColors window;
  FrameColors title;
};

// Indexed by MoveWindowStyle::color, which must therefore be 0 or 1.
constexpr FixedArray<MoveColors, 2> MOVE_COLOR{{
    {{OpaqueColor(57, 68, 170), OpaqueColor(145, 211, 255), OpaqueColor(141, 151, 237)},
     {OpaqueColor(39, 46, 119), OpaqueColor(99, 161, 255), OpaqueColor(85, 92, 188)}},
    {{OpaqueColor(0, 96, 0), OpaqueColor(159, 191, 127), OpaqueColor(135, 175, 95)},
     {OpaqueColor(0, 96, 0), OpaqueColor(159, 191, 127), OpaqueColor(20, 150, 20)}},
}};

constexpr int BLINK_FRAMES = 12;

// The sizes allow for DrawRect reaching one pixel past the width it is given. In a box 10 wide,
// the outer line sits on 0 and 9, the inner one on 1 and 8, and the fill covers 2 to 7.
void DrawDoubleFrame(Graphics& g, const Rect& box, const FrameColors& colors) {
  g.SetColor(colors.outer);
  g.DrawRect(box.x, box.y, box.width - 1, box.height - 1);
  g.SetColor(colors.inner);
  g.DrawRect(box.x + 1, box.y + 1, box.width - 3, box.height - 3);
  g.SetColor(colors.body);
  g.FillRect(box.x + 2, box.y + 2, box.width - 4, box.height - 4);
}

}  // namespace

// Measures the first sprite of the sequence, so later frames of another size make no difference.
Size WindowSpriteSize(int seb) {
  const SpriteRecord sprite = FirstSprite(*App().resWindow_, seb);
  return {sprite.w, sprite.h};
}

// Scales the font by room over width: text 150 wide in a room of 100 goes from size 12 to 8, and
// if it hangs from the top it moves down by 2. The size stops at 6, so a very long text can still
// stick out.
void DrawFitted(Graphics& g, const std::string& text, float x, float y, int room, int anchor) {
  constexpr int SMALLEST_FONT = 6;

  const int fullSize = g.GetFont().GetHeight();
  const int width = Lib::TagStringWidth(g, LT(text));
  const int size = width <= room ? fullSize : std::max(fullSize * room / width, SMALLEST_FONT);

  // The smaller line stays centred on the larger one's place.
  const bool hangsFromTop = (anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) == 0;
  const FontScope font(g, size);
  g.DrawString2(text, x, y + (hangsFromTop ? (fullSize - size) / 2.0f : 0), anchor);
}

// Opens sideways from the middle of the view as style.frame rises to maxFrame. Returns the top
// left corner at the current width, so the corner moves until the window is fully open.
Point DrawMoveWindow(Graphics& g, const std::string& title, int ofY, int width, int height,
                     const MoveWindowStyle& style) {
  const GameView& view = GameView::GetInstance();
  const int centerX = view.GetGameWidth() / 2;
  const int top = ofY + view.GetGameHeight() / 2 - height / 2;
  const auto opened = [&](int full, int y, int h) {
    // The frame is capped, so the window stays at full width however long the count runs on.
    const int w = Graph::Easing(0, full, style.maxFrame, std::min(style.frame, style.maxFrame), 80);
    return Rect{centerX - w / 2, y, w, h};
  };

  const Rect window = opened(width, top, height);
  // Nothing is drawn at zero width, but the caller still gets a corner.
  if (window.width <= 0) return {window.x, top};

  {
    // The optional lets translucency be switched on by a condition and still end with this block,
    // before the title bar is drawn.
    std::optional<AlphaScope> translucent;
    if (style.alpha && App().CheckQuality()) translucent.emplace(g, 128);
    DrawDoubleFrame(g, window, MOVE_COLOR[style.color].window);
  }

  const Rect titleBar = opened(g.StringWidth(title) + 42, top - 8, 23);
  if (titleBar.width > 0) DrawDoubleFrame(g, titleBar, MOVE_COLOR[style.color].title);
  // The title waits for the full width, since it would spill over a bar that is still opening.
  if (style.frame >= style.maxFrame) {
    g.SetColor(Graphics::WHITE);
    g.DrawString(title, centerX, top - 2, ANCHOR_CENTER);
  }
  return {window.x, top};
}

void DrawWindowSubFrame(Graphics& g, const Rect& box) {
  DrawDoubleFrame(
      g, box, {OpaqueColor(191, 172, 147), OpaqueColor(241, 232, 216), OpaqueColor(246, 247, 243)});
}

// The flag picks both the sprite frame and a text colour to go with it. The text is centred in the
// plate and shrinks when wider than 35.
void DrawMark(Graphics& g, float x, float y, const std::string& text, bool red) {
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_INV_SUBHEAD, red ? 0 : 1);

  const FontScope font(g, 10);
  g.SetColor(red ? COLOR_FONT_WHITE : COLOR_FONT_BLACK);
  DrawFitted(g, text, x + 19, y + 7, 35, ANCHOR_MIDPOINT);
}

// The returned height comes from the sprite, so callers can place things on the board without
// knowing its size.
Rect DrawBoard(Graphics& g, int x, int y, int type, int w) {
  const ResourceManager& windows = *App().resWindow_;
  Lib::DrawWide(g, windows, RESWINDOW_SEB_BOARD, x, y, w, -1, 0, type);
  return {x, y, w, FirstSprite(windows, RESWINDOW_SEB_BOARD).h};
}

void DrawTipsTitle(Graphics& g, const std::string& name, float x, float y) {
  const FontScope font(g, 9);
  g.SetColor(255, 251, 152);
  g.DrawStringBold(name, x, y, OpaqueColor(105, 100, 0), ANCHOR_CENTER);
}

// One text is centred and shrunk to fit; two texts go to opposite ends at their full size, so the
// caller has to keep them short enough.
void DrawUnderBarText(Graphics& g, const std::string& text,
                      const std::optional<std::string>& text2) {
  const GameView& view = GameView::GetInstance();
  const int width = view.GetBottomWidth();
  // From here on, positions are relative to the bar's top left corner.
  const OriginScope origin(g, view.GetSideSoftWidth(), view.GetGameHeight() - 26);
  Lib::DrawWide(g, *App().resGame_, RESGAME_SEB_BOTTOM_BAR, 0, 0, width);

  g.SetColor(COLOR_FONT_BLACK);
  if (text2) {
    g.DrawString2(text, 12, 13, ANCHOR_LEFT | ANCHOR_MIDDLE);
    g.DrawString2(*text2, width - 12, 13, ANCHOR_RIGHT | ANCHOR_MIDDLE);
  } else {
    const int middle = width / 2;
    DrawFitted(g, text, middle, 13, width - 16, ANCHOR_MIDPOINT);
  }
}

void DrawBottomText(Graphics& g, const std::string& text, int width, int height) {
  constexpr int LINE_WIDTH = 187;

  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  const int middle = width / 2;
  DrawFitted(g, text, middle, height - 18, width - 12, ANCHOR_CENTER);

  // Centres the two lines: a width of 203 leaves 8 on each side.
  const int left = (width - LINE_WIDTH) / 2;
  g.SetColor(Graphics::WHITE);
  g.FillRect(left, height - 5, LINE_WIDTH, 1);
  g.SetColor(33, 168, 222);
  g.FillRect(left, height - 4, LINE_WIDTH, 1);
}

// Reaches two pixels beyond the given box on each side and fills its inside too, so it has to be
// drawn before the contents.
void DrawSelectBox(Graphics& g, float x, float y, int w, int h) {
  g.SetColor(237, 99, 0);
  g.DrawRect(x - 2, y - 2, w + 3, h + 3);
  g.SetColor(254, 216, 40);
  g.FillRect(x - 1, y - 1, w + 2, h + 2);
}

// The line lies below the row, not in it: a row 18 high at y 40 gets its line at 59.
void DrawRowSeparator(Graphics& g, int x, int y, Size row) {
  g.SetColor(COLOR_SEPARATOR);
  g.FillRect(x, y + row.height + 1, row.width, 1);
}

void DrawRowCursor(Graphics& g, int x, int y, Size row) {
  constexpr int HAND_WIDTH = 20;

  // The clip is wider than the row so that the hand has room past the right edge.
  const ClipScope clip(g, x, y, row.width + HAND_WIDTH, row.height);
  const int middle = y + row.height / 2;
  GameView::GetInstance().AddDelayPaintBuffer(g, x + row.width, middle, RESCOM_SEB_FINGER_L, -1,
                                              Seb::ALL_LAYERS);
}

void DrawRowFinger(Graphics& g, int x, int y) {
  // It reaches out of the window, and where the window fills the view's width, past the view's
  // left edge as well; there it moves in until it shows whole.
  const Rect reach = App().resCom_->seb[RESCOM_SEB_FINGER_R]->GetBoundingRect();
  // The view's left edge in current coordinates. With the origin at 10 this is -10; if the sprite
  // starts at -14 from its anchor, the anchor can't go below 4, which puts the sprite's left side
  // exactly on the edge.
  const int viewLeft = -g.GetOriginX();
  App().resCom_->DrawSeb(g, std::max(x - 6, viewLeft - reach.x), y, RESCOM_SEB_FINGER_R);
}

// A marked row gets the sprite twice: once in place, and once more through the delayed buffer.
void DrawRowCreateMark(Graphics& g, int x, int y, bool marked) {
  App().resWindow_->DrawSeb(g, x - 1, y - 1, RESWINDOW_SEB_CREATE_MARK);
  if (marked) RaiseRowCreateMark(g, x, y);
}

void RaiseRowCreateMark(Graphics& g, int x, int y) {
  GameView::GetInstance().AddDelayPaintBuffer(g, App().resWindow_, x - 1, y - 1,
                                              RESWINDOW_SEB_CREATE_MARK, 0, Seb::ALL_LAYERS);
}

void DrawConnect(Graphics& g, const std::string& text, int frame) {
  const GameView& view = GameView::GetInstance();
  // The darkening covers the whole view, so it must come before the origin moves to the centred
  // area.
  Lib::FillAlpha(g, Graphics::BLACK, 0, 0, view.GetGameWidth(), view.GetGameHeight());
  Lib::SetCenterOrigin(g);

  g.SetColor(63, 159, 255);
  g.FillRect(0, 86, 240, 68);
  g.SetColor(95, 175, 255);
  g.FillRect(0, 88, 240, 63);
  g.SetColor(0, 64, 64);
  g.DrawString(text, 120, 92, ANCHOR_CENTER);

  std::string dots;
  // Shows 0 to 3 dots, one more every 4 frames, and starts over after 16. Frame 9 gives 2 dots.
  for (int count = frame / 4 % 4; count > 0; count--) dots += "・";
  g.SetColor(0, 64, 128);
  g.DrawString(dots, 105, 140);
}

void DrawReceivedNews(Graphics& g, int x, int y, int frame, bool blink) {
  g.SetColor(COLOR_FONT_BLACK);
  Lib::DrawString2(g, "收到了<br><co=20,20,255>最新消息</co>", x + 90, y + 22, ANCHOR_MIDPOINT, 2);
  // On for 12 frames and off for 12, starting with on at frame 0.
  if (blink && frame / BLINK_FRAMES % 2 == 0)
    App().resCom_->DrawSeb(g, x + 170, y + 30, RESCOM_SEB_PUSH_BLINK);
}

void SubForm::DrawNewMark(Graphics& g, float x, float y, bool shining) {
  // A whole grid of shining marks would be too much.
  MyFormBase::DrawNewMark(g, x, y, shining && type_ != TYPE_BUILD_2);
}

// With both kinds of mark, counts 0 to 11 show the OK mark and 12 to 23 the new mark. If just one
// kind applies, it stays on without blinking.
void SubForm::DrawCreateAndNewMark(Graphics& g, int px, int py, bool create, bool newMark,
                                   bool ok) {
  const bool isNewMarksTurn = loopCounter_ / BLINK_FRAMES % 2 == 1;
  if ((create || ok) && !(newMark && isNewMarksTurn)) {
    App().resCom_->DrawSeb(g, px + 1, py, RESCOM_SEB_OK);
  } else if (newMark) {
    DrawNewMark(g, px + 1, py, true);
  }
}

// Each draw of a focused text that is too wide moves it by one step. The position is kept once per
// menu, so two such texts in the same frame would keep resetting each other.
void SubForm::DrawScrollString(Graphics& g, const std::string& text, int x, int y, int w,
                               bool focus) {
  constexpr int SPEED = 2;

  const int textWidth = g.StringWidth(text);
  const bool scrolls = focus && textWidth > w;
  if (scrolls) {
    // A different text starts again from the right edge.
    if (std::exchange(scrollStrText_, text) != text) scrollStrCount_ = w;
    scrollStrCount_ -= SPEED;
    // Wraps once the text has left on the left side. With w 100 and a text 150 wide, the offset
    // runs from 98 down to -150 and then jumps back to 100.
    if (scrollStrCount_ < -textWidth) scrollStrCount_ = w;
  }

  const ClipScope clip(g, x, y - 2, w, 16);
  g.DrawString(text, x + (scrolls ? scrollStrCount_ : 0), y);
}

}  // namespace game
