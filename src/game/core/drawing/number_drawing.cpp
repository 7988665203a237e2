/*
 * Draws numbers and short texts as rows of sprite frames, one for each character that is not a
 * blank. A value is first turned into text, and a GlyphRow then measures the whole row from the
 * first sprite and shifts it by the anchor, before any glyph is drawn. The character's distance
 * from '0' is its frame, so a text can also reach frames beyond the ten digits. DrawNumAnime adds
 * a lift to each glyph, looked up by how long ago its turn began.
 */
#include "game/core/app_data.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"

namespace game {
namespace {

// A row of glyphs of one digit sprite, placed by an anchor.
struct GlyphRow {
  // Padding separates glyphs but does not follow the last one: three glyphs 8 wide with padding 2
  // have step 10 and width 28.
  GlyphRow(const SpriteRecord& digit, int count, int step, int padding, PointF at, int anchor)
      : step(step),
        width(count * step - padding),
        left(at.x - AnchorShiftX(anchor, width)),
        top(at.y - AnchorShiftY(anchor, digit.h)) {}

  float X(int place) const { return left + place * step; }

  // Members are initialized in the order declared here, so width has to stay ahead of left, whose
  // anchor shift reads it.
  int step;
  int width;
  float left;
  float top;
};

// Blanks must be skipped before this call, as ' ' would give -16.
int FrameOf(char glyph) {
  return glyph - '0';
}

// A blank keeps its place. The narrowing makes neighbours overlap.
int DrawGlyphs(Graphics& g, const ResourceManager& res, int seb, std::string_view text, PointF at,
               int padding, int anchor, int narrowing) {
  const SpriteRecord digit = FirstSprite(res, seb);
  const GlyphRow row(digit, Count(text), digit.w + padding - narrowing, padding, at, anchor);
  for (int place = 0; place < Count(text); place++) {
    if (text[place] != ' ') res.seb[seb]->DrawFrame(g, row.X(place), row.top, FrameOf(text[place]));
  }
  return row.width;
}

// The minus is cut from the text instead of negating the value, which would overflow for the
// lowest int64_t.
std::string DigitsOf(int64_t value) {
  return std::to_string(value).substr(value < 0 ? 1 : 0);
}

}  // namespace

void AppData::DrawNumImage(Graphics& g, ResourceManager& res, int seb, int64_t value, float x,
                           float y, const NumberStyle& style) {
  // A sprite without a minus sign shows none, though the sign still counts towards the width.
  const bool showsSign = value < 0 && res.seb[seb]->GetMaxFrame() > GLYPH_SIGN;
  const int missingSign = value < 0 && !showsSign ? 1 : 0;

  std::string text(style.header);
  // FrameOf turns this character back into GLYPH_SIGN.
  if (showsSign) text += static_cast<char>('0' + GLYPH_SIGN);
  text.append(DigitsOf(value)).append(style.footer);

  const SpriteRecord digit = FirstSprite(res, seb);
  // The scale changes only the spacing; the plain branch below passes no scale on to the sprite.
  const int step = style.padding + ToInt(digit.w * style.scale);
  const GlyphRow row(digit, Count(text) + missingSign, step, style.padding, {x, y}, style.anchor);
  for (int place = 0; place < Count(text); place++) {
    if (text[place] == ' ') continue;

    if (style.drawSeb) {
      style.drawSeb(g, row.X(place), row.top, seb, FrameOf(text[place]), Seb::ALL_LAYERS);
    } else {
      res.DrawSeb(g, row.X(place), row.top, seb, FrameOf(text[place]));
    }
  }
}

void AppData::DrawNumImage(Graphics& g, int seb, int64_t value, float x, float y, int padding,
                           int anchor) {
  DrawNumImage(g, *resCom_, seb, value, x, y, {.padding = padding, .anchor = anchor});
}

int AppData::DrawNumImage(Graphics& g, ResourceManager& res, int seb, std::string_view text,
                          float x, float y, int padding, int anchor) {
  return DrawGlyphs(g, res, seb, text, {x, y}, padding, anchor, 0);
}

int AppData::DrawNumImage(Graphics& g, int seb, std::string_view text, float x, float y,
                          int padding, int anchor) {
  return DrawNumImage(g, *resCom_, seb, text, x, y, padding, anchor);
}

int AppData::DrawNumImage2(Graphics& g, int seb, std::string_view text, float x, float y,
                           int padding, int anchor) {
  return DrawGlyphs(g, *resCom_, seb, text, {x, y}, padding, anchor, 1);
}

void AppData::DrawNumAnime(Graphics& g, std::string_view text, int seb, int x, int y, int padding,
                           int anchor, std::span<const int> table, int frame, bool reverse,
                           int interval) {
  const SpriteRecord digit = FirstSprite(*resCom_, seb);
  const int count = Count(text);
  const GlyphRow row(digit, count, digit.w + padding, padding, PointF(x, y), anchor);

  // Here a blank takes its turn but no room.
  int place = reverse ? count - 1 : 0;
  for (int turn = 0; turn < count; turn++) {
    // Turns start interval frames apart: at frame 5 with interval 2, the first three glyphs have
    // ages 5, 3 and 1. Ages outside the table mean no lift. In reverse, glyphs whose turn has not
    // come are left out, while forwards they already stand at rest.
    const int age = frame - turn * interval;
    if (reverse && age < 0) return;

    const char glyph = text[reverse ? count - 1 - turn : turn];
    if (glyph == ' ') continue;

    const int lift = age >= 0 && age < Count(table) ? table[age] : 0;
    resCom_->seb[seb]->DrawFrame(g, row.X(place), row.top - lift, FrameOf(glyph));
    place += reverse ? -1 : 1;
  }
}

std::string AppData::CommaSeparate(int64_t value) {
  std::string text = DigitsOf(value);
  // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4, then at
  // 1. Stopping at 0 avoids a leading comma, and the sign is added last so that it is not counted
  // as a digit.
  for (int comma = Count(text) - 3; comma > 0; comma -= 3) text.insert(comma, ",");
  return value < 0 ? "-" + text : text;
}

}  // namespace game
