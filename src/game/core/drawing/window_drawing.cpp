/*
 * Draws windows, command rows and boxes onto the Graphics it is given. Windows are centred in the
 * game view by one shared helper, then built up as outline, title bar and tiled body, and a window
 * call can leave the origin at the window's corner for the content that follows. Colour is shared
 * state: the row highlight reads the colour the caller set and leaves behind the one for the text,
 * and the rounded outline and fill use whatever is current.
 */
#include "framework/app/canvas.h"
#include "framework/graphics/image.h"
#include "game/core/app_data.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int TITLE_MARGIN = 60;

Point CenteredInView(int width, int height, int addX, int addY) {
  const GameView& view = GameView::GetInstance();
  return {addX + (view.GetGameWidth() - width) / 2, addY + (view.GetGameHeight() - height) / 2};
}

// A greyed-out command stays grey when it is highlighted.
void Highlight(Graphics& g, const Rect& area, int textColor) {
  // Must come before SetColor, because the caller's colour is the only sign that the command is
  // greyed out.
  const bool isGrey = g.GetColor() == COLOR_FONT_GRAY;
  g.SetColor(COLOR_COMMAND_BG);
  g.FillRect(area.x, area.y, area.width, area.height);
  g.SetColor(isGrey ? COLOR_FONT_GRAY : textColor);
}

void DrawTitle(Graphics& g, const std::string& title, int centerX, int top, int room) {
  std::optional<FontScope> smaller;
  if (g.StringWidth(title) > room) smaller.emplace(g, 11);

  const int y = top + (smaller ? 5 : 4);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(title, centerX, y + 1, ANCHOR_CENTER);
  g.SetColor(246, 255, 242);
  g.DrawString(title, centerX, y, ANCHOR_CENTER);
}

void TileBody(Graphics& g, const ResourceManager& windows, const Rect& area) {
  const Shared<Image>& tile = windows.img[FirstSprite(windows, RESWINDOW_SEB_WNDBACK).texId];
  const int step = tile->GetWidth();
  // A step of 0 would never advance, hence the test. The last tile is narrowed to what remains:
  // tiles 32 wide over 100 go at 0, 32 and 64, then one 4 wide at 96.
  for (int x = 0; step > 0 && x < area.width; x += step) {
    g.DrawImage(tile, area.x + x, area.y, 0, 0, std::min(step, area.width - x), area.height);
  }
}

// Gives the square of each corner's circle and the angle at which its quarter begins.
void ForEachCorner(const Rect& area, int r,
                   const std::function<void(int x, int y, int angle)>& draw) {
  const int right = area.Right() - 2 * r;
  const int bottom = area.Bottom() - 2 * r;
  draw(area.x, area.y, 90);
  draw(area.x, bottom, 180);
  draw(right, area.y, 0);
  draw(right, bottom, 270);
}

}  // namespace

Rect AppData::DrawCommand(Graphics& g, const std::string& text, int x, int y,
                          const CommandStyle& style, const FormBase* form, int frame) {
  const int width = Lib::TagStringWidth(g, text);
  const int height = g.GetFont().GetHeight();
  const Point corner = Graphics::GetAnchorPosition(x, y, width, height, style.anchor);
  const Rect area{corner.x - style.margin, corner.y - 1, width + 2 * style.margin, height + 2};

  if (style.active && IsTopForm(form)) Highlight(g, area, style.selectTextColor);
  g.DrawString2(text, corner.x, corner.y);
  if (style.cursor && IsTopForm(form))
    resCom_->DrawSeb(g, area.Right() + 7, corner.y + 6, RESCOM_SEB_FINGER_L, frame);
  return area;
}

// Here the width is fixed, and x marks the row's left edge whatever the anchor, which only places
// the text within the row. No form is checked, so the caller decides about the highlight.
Rect AppData::DrawCommand(Graphics& g, const std::string& text, int x, int y, int w, int anchor,
                          bool active) {
  const int height = g.GetFont().GetHeight();
  const Rect area{x, y - 1, w, height + 2};

  if (active) Highlight(g, area, COLOR_COMMAND_TEXT);
  g.DrawString(text, x + AnchorShiftX(anchor, w), y + AnchorShiftY(anchor, height), anchor);
  return area;
}

// A soft key counts only while it carries this label. When the label differs, && stops before the
// pulse is read, so that press is left for other code.
bool AppData::IsPushSoftLabel(int softlabel, int key) {
  Canvas& canvas = Canvas::GetInstance();
  const char* const label = softLabels_[softlabel];

  // Every test is made, so that each uses up its own press.
  const bool left = canvas.GetSoftLabelL() == label && canvas.CheckKeyPulse(Canvas::KEY_SOFT1);
  const bool right = canvas.GetSoftLabelR() == label && canvas.CheckKeyPulse(Canvas::KEY_SOFT2);
  const bool other = canvas.CheckKeyPulse(key);
  return left || right || other;
}

Point AppData::GetWindowOrigin(int width, int height, int top) {
  return CenteredInView(width, height, 0, top);
}

void AppData::DrawWindow(Graphics& g, int width, int height, int addX, int addY,
                         const std::string& title, bool origin) {
  if (width <= 0 || height <= 0) return;

  const auto [x, y] = CenteredInView(width, height, addX + WND_ADD_X, addY + WND_ADD_Y);
  g.SetColor(37, 40, 68);
  g.DrawRect(x, y, width - 1, height - 1);

  const int barHeight = FirstSprite(*resWindow_, RESWINDOW_SEB_WNDTITLE).h;
  Lib::DrawWide(g, *resWindow_, RESWINDOW_SEB_WNDTITLE, x + 1, y, width - 2);
  DrawTitle(g, title, x + width / 2, y, width - TITLE_MARGIN);
  // Starts under the bar and stops one row short to keep the bottom outline: with a height of 100
  // and a bar of 18, the body is 81 high and ends at row 98.
  TileBody(g, *resWindow_, {x + 1, y + barHeight, width - 2, height - barHeight - 1});

  // Comes last, since the calls above work in view coordinates. An empty size returns before this
  // and leaves the origin alone.
  if (origin) g.SetOrigin(x, y);
}

void AppData::DrawWindowPlain(Graphics& g, int width, int height, int addX, int addY) {
  const auto [x, y] = CenteredInView(width, height, addX, addY);
  g.SetColor(166, 137, 50);
  g.DrawRect(x, y, width - 1, height - 1);
  TileBody(g, *resWindow_, {x + 1, y + 1, width - 2, height - 2});
  g.SetOrigin(x, y);
}

Rect AppData::DrawBox(Graphics& g, int x, int y, int w, int h) {
  // Two outlines that leave the corner pixels out.
  g.SetColor(91, 138, 204);
  g.DrawRect(x + 1, y, w - 3, h - 1);
  g.DrawRect(x, y + 1, w - 1, h - 3);
  g.SetColor(245, 250, 252);
  // Filling comes after the outlines because each of them has two sides that run inside the box,
  // and this paints over them.
  g.FillRect(x + 1, y + 1, w - 2, h - 2);
  return {x, y, w, h};
}

Rect AppData::DrawBoxOrignal(Graphics& g, int left, int top, int right, int bottom) {
  return DrawBox(g, left, top, right - left, bottom - top);
}

void AppData::DrawArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  for (const int side : {x, x + w}) g.DrawLine(side, y + r, side, y + h - r);
  for (const int side : {y, y + h}) g.DrawLine(x + r, side, x + w - r, side);
  ForEachCorner({x, y, w, h}, r, [&](int left, int top, int angle) {
    g.DrawArc(left, top, 2 * r, 2 * r, angle, 90, 1);
  });
}

void AppData::FillArcRect(Graphics& g, int x, int y, int w, int h, int r) {
  // The full-width band leaves r rows above and below for the strips and corners: height 40 and r
  // 6 give a band of 28 and two strips of 6. r may be at most half of either side.
  g.FillRect(x, y + r, w, h - 2 * r);
  for (const int top : {y, y + h - r}) g.FillRect(x + r, top, w - 2 * r, r);
  ForEachCorner({x, y, w, h}, r, [&](int left, int top, int angle) {
    g.FillArc(left, top, 2 * r, 2 * r, angle, 90);
  });
}

void AppData::DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, int fill,
                              int outline) {
  Lib::SetColor(g, fill);
  FillArcRect(g, x + 1, y + 1, w - 2, h - 2, r);
  Lib::SetColor(g, outline);
  // DrawArcRect reaches x + w itself, so one less keeps the outline within the box. It follows the
  // fill so that it stays on top.
  DrawArcRect(g, x, y, w - 1, h - 1, r);
}

void AppData::Draw3DBox(Graphics& g, int x, int y, int width, int height,
                        const FixedArray<int, 4>& colors) {
  const auto [outline, face, light, dark] = colors.items;
  // The bevel lies one pixel inside the outline: width 20 has the outline at 0 and 19, the bevel
  // at 1 and 18, and a face 16 wide from 2.
  const int right = x + width - 2;
  const int bottom = y + height - 2;

  Lib::SetColor(g, outline);
  g.DrawRect(x, y, width - 1, height - 1);
  Lib::SetColor(g, light);
  g.DrawLine(x + 1, y + 1, right, y + 1);
  g.DrawLine(x + 1, y + 2, x + 1, bottom - 1);
  Lib::SetColor(g, dark);
  g.DrawLine(x + 1, bottom, right, bottom);
  g.DrawLine(right, y + 2, right, bottom - 1);
  Lib::SetColor(g, face);
  g.FillRect(x + 2, y + 2, width - 4, height - 4);
}

}  // namespace game
