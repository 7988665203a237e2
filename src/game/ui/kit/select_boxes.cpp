/*
 * Draws window panels, one-line choice boxes and the sub-command menu built from a panel and rows.
 * The panel overloads of DrawSelectBox() work out a position, draw and then move the graphics
 * origin to the panel's corner, so that its content can use local coordinates. Some state is meant
 * for one box and is reset on use: SelectBoxX, SelectBoxY and SelectBoxOrigin for panels,
 * drawSelectShowFinger and drawSelectFingerLeft for choice boxes. Set it just before the call it
 * is meant for.
 */
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ui/game_view.h"
#include "game/ui/my_form_base.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int LINE_BOX_WIDTH = 87;
constexpr int LINE_BOX_HEIGHT = 19;
constexpr int SUB_COMMAND_WIDTH = 132;

struct BoxColors {
  int outer;
  int inner;
  int highlight;
  int fillTop;
  int fillBottom;
};

constexpr BoxColors INACTIVE_COLORS{OpaqueColor(57, 61, 79), OpaqueColor(143, 145, 153),
                                    OpaqueColor(206, 208, 219), OpaqueColor(178, 180, 192),
                                    OpaqueColor(204, 211, 220)};
// Same frame as an inactive box; the plain white fill alone sets it apart.
constexpr BoxColors ACTIVE_COLORS{INACTIVE_COLORS.outer, INACTIVE_COLORS.inner,
                                  INACTIVE_COLORS.highlight, Graphics::WHITE, Graphics::WHITE};
constexpr BoxColors CURSOR_COLORS{OpaqueColor(103, 59, 17), OpaqueColor(255, 174, 0),
                                  OpaqueColor(255, 253, 85), OpaqueColor(255, 210, 31),
                                  OpaqueColor(255, 237, 94)};

void DrawLineBox(Graphics& g, int x, int y, int w, int h, const BoxColors& colors) {
  g.SetColor(colors.outer);
  g.DrawRect(x, y, w - 1, h - 1);
  g.SetColor(colors.inner);
  g.DrawRect(x + 1, y + 1, w - 3, h - 3);
  g.SetColor(colors.highlight);
  // The order gives a raised edge. The highlight covers the top and left of the inner frame but
  // stops one pixel short on the right and bottom, and the fill then covers its own right and
  // bottom sides. With w = 87 the inner colour stays visible at x + 85, while the fill runs from x
  // + 2 to x + 84.
  g.DrawRect(x + 1, y + 1, w - 4, h - 4);

  if (colors.fillTop == colors.fillBottom) {
    g.SetColor(colors.fillTop);
    g.FillRect(x + 2, y + 2, w - 4, h - 4);
  } else {
    Lib::FillGradationRectV(g, x + 2, y + 2, w - 4, h - 4, colors.fillTop, colors.fillBottom, 1);
  }
}

void DrawPanel(Graphics& g, int x, int y, int width, int height) {
  const ResourceManager& parts = *App().resWindow_;
  // Takes x and y as positions on the whole view, whatever origin the caller has set; the old
  // origin returns at the end.
  OriginScope wholeView(g, 0, 0);

  Lib::DrawWide(g, parts, RESWINDOW_SEB_WNDTITLE, x + 1, y, width - 2);
  const int header = parts.seb[RESWINDOW_SEB_WNDTITLE]->GetSprite(0, 0)->h;
  const Shared<Image>& body =
      parts.img[parts.seb[RESWINDOW_SEB_SELECT_BACK]->GetSprite(0, 0)->texId];
  // The background is stretched to fill what the title bar leaves: with a height of 100 and a
  // header of 20, it starts at y + 20 and is 80 high.
  g.DrawScaledImage(body, x, y + header, width, height - header, 0, 0, body->GetWidth(),
                    body->GetHeight());
  g.SetColor(37, 40, 68);
  g.DrawRect(x, y, width - 1, height - 1);
}

}  // namespace

void MyFormBase::DrawSelectBox(Graphics& g, int width, int height) {
  DrawSelectBox(g, width, height, WINDOW_OFFSET_Y);
}

void MyFormBase::DrawSelectBox(Graphics& g, int width, int height, int offY) {
  // Centres the panel and then applies the one-time shift. A width of 132 in a game width of 240
  // starts at 54 plus SelectBoxX.
  const int x = SelectBoxX + (view_->GetGameWidth() - width) / 2;
  const int y = offY + SelectBoxY + (view_->GetGameHeight() - height) / 2;
  DrawSelectBox(g, x, y, width, height, 0, SelectBoxOrigin);
}

void MyFormBase::DrawSelectBox(Graphics& g, int x, int y, int width, int height, int /*offY*/,
                               bool origin) {
  // Back to the defaults for the next panel. origin was passed by value, so this call still uses
  // the caller's choice.
  SelectBoxX = 0;
  SelectBoxY = 0;
  SelectBoxOrigin = true;

  DrawPanel(g, x, y, width, height);
  // Stays in force after returning, so a caller that needs the old origin has to restore it, as
  // DrawSubCommandBox() does.
  if (origin) g.SetOrigin(x, y);
}

Point MyFormBase::DrawSelectBox(Graphics& g, const std::string& text, int x, int y, int anchor,
                                bool active, bool cursor, const TouchCommand& touch) {
  return DrawSelectBox(g, text, x, y, Lib::TagStringWidth(g, text) + 24, anchor, active, cursor,
                       touch);
}

Point MyFormBase::DrawSelectBox(Graphics& g, const std::string& text, int x, int y, int w,
                                int anchor, bool active, bool cursor, const TouchCommand& touch) {
  return DrawSelectBox(g, text, x, y, w, LINE_BOX_HEIGHT, anchor, active, cursor, touch);
}

Point MyFormBase::DrawSelectBox(Graphics& g, int x, int y, int w, int h, bool active, bool cursor,
                                const TouchCommand& touch) {
  return DrawSelectBox(g, "", x, y, w, h, ANCHOR_LEFT, active, cursor, touch);
}

Point MyFormBase::DrawSelectBox(Graphics& g, const std::string& text, int x, int y, int w, int h,
                                int anchor, bool active, bool cursor, const TouchCommand& touch) {
  // Must come before the anchor shift, which depends on the final width.
  if (w < 1) w = LINE_BOX_WIDTH;
  x -= AnchorShiftX(anchor, w);
  y -= AnchorShiftY(anchor, h);
  const Point finger{x + w, y + h / 2};
  // Taken and reset even if this box shows no finger, so a hidden finger affects one box only.
  const bool showFinger = std::exchange(drawSelectShowFinger, true);

  DrawLineBox(g, x, y, w, h, !active ? INACTIVE_COLORS : cursor ? CURSOR_COLORS : ACTIVE_COLORS);
  g.SetColor(COLOR_FONT_BLACK);
  const int middle = x + w / 2;
  if (!text.empty()) g.DrawString2(text, middle, finger.y + 1, ANCHOR_CENTER | ANCHOR_MIDDLE);
  // An inactive box ends here and gets neither finger nor touch area.
  if (!active) return finger;

  if (cursor && showFinger && Active()) {
    // Unlike the show flag, this one is used up only when a finger is drawn; until then it waits
    // through other boxes.
    if (std::exchange(drawSelectFingerLeft, false)) {
      App().resCom_->DrawSeb(g, x - 6, finger.y, RESCOM_SEB_FINGER_R);
    } else {
      App().resCom_->DrawSeb(g, finger.x, finger.y, RESCOM_SEB_FINGER_L);
    }
  }
  // Boxes without the cursor get a touch area 3 pixels smaller on each side: 87 by 19 becomes 81
  // by 13.
  const int inset = cursor ? 0 : 3;
  AddTouch(g, x + inset, y + inset, w - 2 * inset, h - 2 * inset, touch);
  return finger;
}

Rect MyFormBase::DrawSubCommandBox(Graphics& g, const std::string& title,
                                   const Array<std::string>& commands, int focus, int valueID) {
  return DrawSubCommandBox(g, title, commands, focus, valueID, {});
}

Rect MyFormBase::DrawSubCommandBox(Graphics& g, const std::string& title,
                                   const Array<std::string>& commands, int focus, int valueID,
                                   const SubCommandStyle& style) {
  // Sets the origin it already has, just to get it back on return after DrawSelectBox() has moved
  // it.
  OriginScope restore(g, g.GetOriginX(), g.GetOriginY());
  const int height = commands.Length() * SELECT_BOX_STEP + 40;
  FillFullAlpha(g);
  DrawSelectBox(g, SUB_COMMAND_WIDTH, height);

  g.SetColor(COLOR_FONT_WHITE);
  constexpr int MIDDLE = SUB_COMMAND_WIDTH / 2;
  g.DrawString2(title, MIDDLE, 5, ANCHOR_CENTER);
  for (int row = 0; row < commands.Length(); ++row) {
    DrawSubCommandRow(g, commands[row], row, row == focus, valueID, style);
  }
  // Built before restore is destroyed, so it still holds the panel's corner rather than the
  // caller's origin.
  return {g.GetOriginX(), g.GetOriginY(), SUB_COMMAND_WIDTH, height};
}

void MyFormBase::DrawSubCommandRow(Graphics& g, const std::string& caption, int row, bool focused,
                                   int valueID, const SubCommandStyle& style) {
  const ResourceManager& parts = *App().resWindow_;
  const int center = SUB_COMMAND_WIDTH / 2;
  const int y = row * (SELECT_BOX_STEP + 2);
  // The style arrays may be shorter than the command list; rows beyond their end get no arrows and
  // no check box.
  const bool arrows = style.ext.HasIndex(row) && style.ext[row] != 0;

  parts.DrawSeb(g, center, y + 29, RESWINDOW_SEB_COMMAND_PLATE, focused ? 1 : 0);
  // The row is joined to valueID by OR, so valueID needs its low bits free: 0x100 with row 2 gives
  // 0x102, but 1 gives the same value for rows 0 and 1. The finger is left out for arrow rows
  // because 17 + 97 + 3 and 14 + 103 both put it and the right arrow at 117.
  FillCommandArea(g, focused, 17, y + 34, 97, 16, !arrows,
                  style.twoStep ? Drug_sel(valueID | row, 0) : Drug(valueID | row, 1, 0));
  DrawCommandString(g, focused, caption, center, y + 36, ANCHOR_CENTER, COLOR_FONT_BLACK);

  // A check box takes precedence over arrows; frame 1 stands for a value of 0.
  if (style.checkBox.HasIndex(row)) {
    parts.DrawSeb(g, 15, y + 34, RESWINDOW_SEB_CHECK_BOX, style.checkBox[row] == 0 ? 1 : 0);
  } else if (arrows) {
    DrawLRArrow(g, 14, y + 42, 103);
  }
}

void MyFormBase::FillCommandArea(Graphics& g, bool focus, int x, int y, int w, int h, bool finger,
                                 const TouchCommand& touch) {
  // Registers just the part inside the clip, so a row scrolled out of view cannot be touched. The
  // finger is still placed by the full area.
  if (const std::optional<Rect> visible = Lib::ClipArea(g, x, y, w, h)) {
    AddTouch(g, *visible, touch);
  }
  const int middle = y + h / 2;
  if (focus && finger) App().resCom_->DrawSeb(g, x + w + 3, middle, RESCOM_SEB_FINGER_L);
}

void MyFormBase::FillCommandArea(Graphics& g, bool focus, int x, int y, int w, int h,
                                 const TouchCommand& touch) {
  FillCommandArea(g, focus, x, y, w, h, true, touch);
}

void MyFormBase::DrawCommandString(Graphics& g, bool focus, const std::string& text, int x, int y,
                                   int anchor, int color) {
  // A focused text has fixed colours and ignores color.
  if (focus) {
    g.SetColor(200, 119, 41);
    g.DrawStringBold2(text, x, y, COLOR_FONT_WHITE, anchor);
  } else {
    g.SetColor(color);
    g.DrawString2(text, x, y, anchor);
  }
}

void MyFormBase::DrawCommandString(Graphics& g, bool focus, const std::string& text, int x, int y,
                                   int anchor) {
  DrawCommandString(g, focus, text, x, y, anchor, COLOR_FONT_WHITE);
}

}  // namespace game
