/*
 * Draws and measures text that may hold colour tags, and adds shadows, outlines, backgrounds and
 * font sizes. Tagged text is drawn character by character so that a tag can change the colour in
 * between, while its width is measured with the tags erased. The shadow and outline functions draw
 * the same string several times from back to front, so the order of their passes decides what
 * stays visible. Several functions leave their last colour or font set on the Graphics.
 */
#include "engine/core/utf.h"
#include "framework/base/maths/numbers.h"
#include "framework/graphics/graphics.h"
#include "framework/media/text_layout.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr float OUTLINE_STEP = 0.7f;

// A closing tag returns to defaultColor and not to the colour before the opening tag, so nested
// colours are not remembered. \"<co=FF8000>\" sets 0xFF8000, fewer than six characters after the
// equals sign throw, and other tags have no effect.
void ApplyColorTag(Graphics& g, std::string_view tag, int defaultColor) {
  constexpr std::string_view OPENING = "<co=";
  constexpr size_t DIGITS = 6;

  if (tag.starts_with("</co>")) g.SetColor(defaultColor);
  if (!tag.starts_with(OPENING)) return;
  if (tag.size() < OPENING.size() + DIGITS) throw FormatException(std::string(tag));
  Lib::SetColor(g, JInteger::ParseInt(tag.substr(OPENING.size(), DIGITS), 16));
}

}  // namespace

int Lib::TagStringWidth(const Graphics& g, std::string_view value, std::string_view args) {
  return TagStringWidth(g.GetFont(), value, args);
}

int Lib::TagStringWidth(const Font& font, std::string_view value, std::string_view args) {
  return font.StringWidth(GetEraseTagStr(value, args));
}

// Only an anchor that is exactly one horizontal bit moves the text.
int Lib::DrawTagString(Graphics& g, std::string_view s, int x, int y, int color, int anchor) {
  if (anchor == ANCHOR_CENTER || anchor == ANCHOR_RIGHT) {
    x -= AnchorShiftX(anchor, TagStringWidth(g, s));
  }

  while (!s.empty()) {
    const std::string_view rest = s;
    if (s[0] == '<') {
      // Takes the tag with its '>'. When none follows, find gives npos and the minimum makes the
      // tag run to the end of the text, so nothing more is drawn.
      s.remove_prefix(std::min(s.find('>'), s.size() - 1) + 1);
      ApplyColorTag(g, rest.substr(0, rest.size() - s.size()), color);
      continue;
    }

    // Moves s past one whole character, which may be several bytes. What s lost from `rest` is
    // that character.
    engine::TakeCharacter(s);
    const std::string_view character = rest.substr(0, rest.size() - s.size());
    g.DrawPlainString(character, x, y);
    // The small addition keeps a width such as 7.995 from being cut to 7.
    x += ToInt(g.GetFont().MeasurePlain(character) + 0.01f);
  }
  return color;
}

void Lib::DrawShadowString(Graphics& g, std::string_view text, int x, int y, int anchor,
                           int mainColor, int shadowColor) {
  SetColor(g, shadowColor);
  g.DrawString(text, x, y + 1, anchor);
  SetColor(g, mainColor);
  g.DrawString(text, x, y, anchor);
}

void Lib::DrawStringShadow(Graphics& g, std::string_view str, int x, int y, int color, int anchor) {
  {
    // The inner block ends before the last DrawString, so the text itself is drawn in the caller's
    // colour and with pictographs as they were. The three shadow passes leave the pictographs out.
    const ScopeExit restore([&g, text = g.GetColor(), shown = TextLayout::IsPictographVisible()] {
      g.SetColor(text);
      TextLayout::SetPictographVisible(shown);
    });
    TextLayout::SetPictographVisible(false);
    g.SetColor(color);
    for (const Point offset : {Point{1, 1}, Point{1, 0}, Point{0, 1}}) {
      g.DrawString(str, x + offset.x, y + offset.y, anchor);
    }
  }
  g.DrawString(str, x, y, anchor);
}

// Colours run from the outermost ring to the text itself. With three colours the first is drawn 25
// times at up to 1.4 units from the centre, the second 9 times and the last once in the middle. An
// empty array draws nothing.
void Lib::DrawStringBold(Graphics& g, std::string_view text, float x, float y, int anchor,
                         const Array<int>& color) {
  for (int layer = 0; layer < color.Length(); layer++) {
    const int reach = color.Length() - 1 - layer;
    SetColor(g, color[layer]);
    for (int row = -reach; row <= reach; row++) {
      for (int column = -reach; column <= reach; column++) {
        g.DrawString(text, x + column * OUTLINE_STEP, y + row * OUTLINE_STEP, anchor);
      }
    }
  }
}

void Lib::DrawString2(Graphics& g, std::string_view text, int x, int y, int anchor, int lineSpace) {
  TextLayout::Draw(g, text, x, y, TextLayout::UNBOUNDED, TextLayout::UNBOUNDED, g.GetColor(),
                   lineSpace, anchor);
}

Point Lib::FillString(Graphics& g, std::string_view s, int fontColor, int backColor, int x, int y,
                      int anchor) {
  const int width = g.StringWidth(s);
  const int height = g.GetFont().GetHeight();
  // The anchor is resolved here, so the background and the text share one corner and DrawString
  // needs no anchor.
  const Point corner = GetAnchorPos(x, y, width, height, anchor);

  g.SetColor(backColor);
  FillRect(g, corner.x - 1, corner.y - 1, width + 1, height + 1);
  g.SetColor(fontColor);
  g.DrawString(s, corner.x, corner.y);
  return corner;
}

void Lib::SetFontSize(Graphics& g, int size) {
  Font font = g.GetFont();
  SetFontSize(g, font, size);
}

void Lib::SetFontSize(Graphics& g, Font& font, int size) {
  // A negative size leaves both the font and g as they are. Otherwise the caller's font object
  // changes too, which the overload above avoids by passing a copy.
  if (size < 0) return;
  font.SetSize(size, true);
  g.SetFont(font);
}

}  // namespace game
