/*
 * Draws numbers from sprite glyphs, draws gauges cut to a percentage, and keeps a debug stopwatch.
 * A number is measured first, its width and anchor then fix the left edge, and the sign, digits
 * and commas are placed from there, so measuring and placing must agree on the same gaps. Gauges
 * draw their frame, shrink a copy of the bar's sprite record and draw that on top. The stopwatch
 * shares one list of checkpoints: starting it resets the list, each check closes the open entry,
 * and showing it adds a last check before listing the times.
 */
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int NO_SIGN = -1;
constexpr int TIMER_COLON = 10;
// The digits fill their cells, so a comma gets a gap of its own and overlaps only the rim of the
// digit before it.
constexpr int COMMA_GAP = 3;
constexpr Point COMMA_OFFSET{-COMMA_GAP - 1, 6};  // from the digit that it stands before

constexpr int GAUGE_FRAME_LAYER = 0;
constexpr int GAUGE_BAR_LAYER = 1;

// A timing checkpoint. The last one is still open and holds its start.
struct Checkpoint {
  // Once the checkpoint is closed, this is the time since the one before it.
  int64_t millis;
  std::string tag;
};
Array<Checkpoint> checkpoints;

const ResourceManager& Common() {
  return *Lib::apdat_->resCom_;
}

bool HasCommas(int digitSet) {
  // Width, digit positions and comma drawing all have to follow this same answer, or the digits
  // would drift from the measured box.
  return digitSet == RESCOM_SEB_NUM_RED || digitSet == RESCOM_SEB_NUM_YELLOW_2 ||
         digitSet == RESCOM_SEB_NUM_BLUE || digitSet == RESCOM_SEB_NUM_GREEN;
}

// How much lower than its digits a set's sign is drawn.
int GetSignDrop(int digitSet, int64_t value) {
  // In these sets only a plus is lowered, by one pixel; a minus stays level with the digits.
  if (HasCommas(digitSet)) return value >= 0 ? 1 : 0;
  const bool narrow = digitSet == RESCOM_SEB_NUM_SMALL || digitSet == RESCOM_SEB_NUM_MINI ||
                      digitSet == RESCOM_SEB_NUM_MINI_RED;
  return narrow ? 0 : 2;
}

// Gives each digit of the value, without its sign, and the digit's place from the left.
template <class Visit>
void ForEachDigit(int64_t value, Visit visit) {
  // Negating as unsigned keeps the lowest int64_t value from overflowing.
  const fmt::format_int digits(value < 0 ? 0 - uint64_t(value) : uint64_t(value));
  for (size_t place = 0; place < digits.size(); place++) visit(digits.data()[place] - '0', place);
}

int CountCommas(int64_t value) {
  // A comma follows every third digit from the right, and none stands before the first: 999 has 0,
  // 1000 has 1 and 1234567 has 2.
  return (Lib::GetNumFigures(value) - 1) / 3;
}

// How far from the number's first digit a digit starts, counting the gaps of the commas before it.
int DigitLeft(int64_t value, int place, int digitWidth, bool commas) {
  const int figures = Lib::GetNumFigures(value);
  // All commas minus those still to come. In 1234567, the digit at place 1 has 2 - 5 / 3 = 1 comma
  // before it, so with 8 pixel digits it starts at 8 + 3 = 11.
  const int commasBefore = commas ? (figures - 1) / 3 - (figures - 1 - place) / 3 : 0;
  return place * digitWidth + commasBefore * COMMA_GAP;
}

int DigitsWidth(int64_t value, int digitWidth, bool commas) {
  return Lib::GetNumFigures(value) * digitWidth + (commas ? CountCommas(value) * COMMA_GAP : 0);
}

void DrawCommas(Graphics& g, int digitSet, int64_t value, float x, float y, int digitWidth) {
  // Walks from the right over the digits that follow a comma: places 4 and 1 for 1234567. Stopping
  // at 0 keeps a comma from leading 123456.
  for (int place = Lib::GetNumFigures(value) - 3; place > 0; place -= 3) {
    const int left = DigitLeft(value, place, digitWidth, true);
    Common().DrawSeb(g, x + left + COMMA_OFFSET.x, y + COMMA_OFFSET.y, digitSet, GLYPH_COMMA);
  }
}

void DrawGaugeLayer(Graphics& g, const ResourceManager& res, const SpriteRecord& layer, float x,
                    float y) {
  // The record's size also says how much of the texture is shown, so a smaller w or h crops the
  // layer.
  g.DrawImage(res.img[layer.texId], x + layer.transX, y + layer.transY, layer.u, layer.v, layer.w,
              layer.h);
}

// Draws the gauge's frame and gives the record of its full bar.
SpriteRecord DrawGaugeFrame(Graphics& g, const ResourceManager& res, int seb, float x, float y) {
  DrawGaugeLayer(g, res, *res.seb[seb]->GetSprite(0, GAUGE_FRAME_LAYER), x, y);
  // Handed out as a copy, so that callers can crop it without changing the loaded sprite.
  return *res.seb[seb]->GetSprite(0, GAUGE_BAR_LAYER);
}

// Shortens a length to a percentage of itself, and gives what was taken off.
int CutToRatio(int& length, int ratio) {
  // The new length is worked out before the exchange stores it. A length of 60 at 25 percent
  // becomes 15, and 45 is returned.
  const int full = std::exchange(length, length * std::clamp(ratio, 0, 100) / 100);
  return full - length;
}

}  // namespace

Lib::Extent Lib::DrawCommaNum(Graphics& g, int64_t value, float x, float y, int anchor,
                              Answer plusSign, Answer unit, Answer minusSign, Answer sign) {
  // A chosen set holds for one call only: reading it puts -1 back, and the next number picks its
  // colour by value and sign again.
  int set = std::exchange(DrawCommaNumSeb_, -1);
  if (set == -1 && value < 0) set = RESCOM_SEB_NUM_RED;
  if (set == -1) set = plusSign == YES ? RESCOM_SEB_NUM_BLUE : RESCOM_SEB_NUM_YELLOW_2;
  const Seb& glyphs = *Common().seb[set];
  const SpriteRecord cell = *glyphs.GetSprite(1, 0);

  // A plusSign of YES shows the sign of negative values too, whatever minusSign says, and a zero
  // then gets a plus. A sign of NO hides both.
  const bool isSigned = sign == YES && ((value < 0 && minusSign == YES) || plusSign == YES);
  const int signWidth = isSigned ? cell.w : 0;
  const int digitsWidth = DigitsWidth(value, cell.w, true);
  const int width =
      signWidth + digitsWidth + (unit == YES ? glyphs.GetSprite(GLYPH_MONEY, 0)->w : 0);
  // The sign and the unit count towards the width, so the anchor applies to the whole text and not
  // just to the digits.
  const int left = ToInt(x) - AnchorShiftX(anchor, width);
  const int digitsLeft = left + signWidth;
  y -= AnchorShiftY(anchor, cell.h);

  if (isSigned) glyphs.DrawFrame(g, left, y + 1, value < 0 ? GLYPH_MINUS : GLYPH_PLUS);
  ForEachDigit(value, [&](int digit, int place) {
    glyphs.DrawFrame(g, digitsLeft + DigitLeft(value, place, cell.w, true), y, digit);
  });
  if (unit == YES) glyphs.DrawFrame(g, digitsLeft + digitsWidth + 1, y, GLYPH_MONEY);
  // Commas come after the digits because they overlap the digit before them, which would otherwise
  // cover their edge.
  DrawCommas(g, set, value, digitsLeft, y, cell.w);
  return {left, left + width};
}

Lib::Extent Lib::DrawMoney(Graphics& g, int64_t value, float x, float y, int anchor,
                           Answer plusSign) {
  return DrawCommaNum(g, value, x, y, anchor, plusSign, YES);
}

Rect Lib::DrawNumAnime(Graphics& g, int64_t value, int x, int y, int anchor, int seb, int signFrame,
                       std::span<const int> table, int frame, int interval) {
  const ResourceManager& res = Common();
  const SpriteRecord cell = *res.seb[seb]->GetSprite(0, 0);
  // The extra pixel parts the sign from the first digit.
  const int signWidth = signFrame == NO_SIGN ? 0 : res.seb[seb]->GetSprite(signFrame, 0)->w + 1;
  const bool commas = HasCommas(seb);
  const int width = signWidth + DigitsWidth(value, cell.w, commas);
  const Point corner = GetAnchorPos(x, y, width, cell.h, anchor);

  const auto drawGlyph = [&](int glyph, int offsetX, int drop) {
    // A frame before the start or past the end of the table leaves the glyph at rest, so the wave
    // can begin and end glyph by glyph.
    const int lift = CheckLength(table, frame) ? table[frame] : 0;
    res.DrawSeb(g, corner.x + offsetX, corner.y + lift + drop, seb, glyph);
    // Each glyph runs interval frames behind the one to its left. With frame 10 and interval 2,
    // they read entries 10, 8 and 6; a sign takes the first turn.
    frame -= interval;
  };
  if (signFrame != NO_SIGN) drawGlyph(signFrame, 0, GetSignDrop(seb, value));
  ForEachDigit(value, [&](int digit, int place) {
    drawGlyph(digit, signWidth + DigitLeft(value, place, cell.w, commas), 0);
  });

  // Commas are placed without the lift and stay still while the digits move.
  if (commas) DrawCommas(g, seb, value, corner.x + signWidth, corner.y, cell.w);
  return {corner.x, corner.y, width, cell.h};
}

void Lib::DrawSignNum(Graphics& g, int64_t value, int x, int y, int anchor, int seb,
                      int signFrame) {
  DrawNumAnime(g, value, x, y, anchor, seb, signFrame);
}

void Lib::DrawEnoughNum(Graphics& g, int64_t value, bool notEnough, int x, int y, int anchor) {
  apdat_->DrawNumImage(g, notEnough ? RESCOM_SEB_NUM_RED : RESCOM_SEB_NUM_YELLOW_2, value, x, y, 0,
                       anchor);
}

void Lib::DrawMiniNum(Graphics& g, int value, int x, int y, int anchor, bool sign) {
  const int set = value < 0 ? RESCOM_SEB_NUM_MINI_RED : RESCOM_SEB_NUM_MINI;
  const SpriteRecord cell = *Common().seb[set]->GetSprite(0, 0);
  // A negative value shows its sign even when none was asked for. The sign takes a full digit
  // cell, so places can simply be counted in cells.
  const int signs = sign || value < 0 ? 1 : 0;
  const Point corner = GetAnchorPos(x, y, cell.w * (signs + GetNumFigures(value)), cell.h, anchor);

  const auto drawGlyph = [&](int glyph, int place) {
    Common().DrawSeb(g, corner.x + place * cell.w, corner.y, set, glyph);
  };
  if (signs > 0) drawGlyph(value < 0 ? SMALL_GLYPH_MINUS : SMALL_GLYPH_PLUS, 0);
  ForEachDigit(value, [&](int digit, int place) { drawGlyph(digit, signs + place); });
}

// `x` is the right edge of the hours.
void Lib::DrawTime2(Graphics& g, int x, int y, int64_t second) {
  constexpr int FIELD_WIDTH = 15;
  const TimeSplit time = GetTimeSplit(second);

  apdat_->DrawNumImage(g, RESCOM_SEB_NUM_TIMER, time.hours, x, y, 0, ANCHOR_RIGHT);
  for (const int field : {time.minutes, time.seconds}) {
    // The colon starts where the last field ended, and the next field ends 15 pixels further on.
    // With x 100, the hours end at 100, the minutes at 115 and the seconds at 130.
    Common().DrawSeb(g, x, y, RESCOM_SEB_NUM_TIMER, TIMER_COLON);
    x += FIELD_WIDTH;
    apdat_->DrawNumImage(g, RESCOM_SEB_NUM_TIMER, fmt::format("{:02}", field), x, y, 0,
                         ANCHOR_RIGHT);
  }
}

void Lib::DrawMater(Graphics& g, const ResourceManager& res, int sebID, float x, float y, int ratio,
                    std::optional<int> tint) {
  SpriteRecord bar = DrawGaugeFrame(g, res, sebID, x, y);
  CutToRatio(bar.w, ratio);

  // Opened after the frame is drawn, so only the bar is tinted. The scope lasts until the function
  // returns and must outlive the draw below.
  std::optional<BlendModeScope> light;
  if (tint) light.emplace(g, Graphics::BLEND_LIGHT, *tint | Graphics::BLACK);
  DrawGaugeLayer(g, res, bar, x, y);
}

void Lib::DrawMater(Graphics& g, int sebID, float x, float y, int ratio, std::optional<int> tint) {
  DrawMater(g, Common(), sebID, x, y, ratio, tint);
}

void Lib::DrawMaterReverse(Graphics& g, const ResourceManager& res, int sebID, int x, int y,
                           int ratio) {
  SpriteRecord bar = DrawGaugeFrame(g, res, sebID, x, y);
  // Moving the bar by what was cut keeps its right end in place: 60 wide at 25 percent, it is 15
  // wide and starts 45 further right.
  bar.transX += CutToRatio(bar.w, ratio);
  DrawGaugeLayer(g, res, bar, x, y);
}

void Lib::DrawMaterReverse(Graphics& g, int sebID, int x, int y, int ratio) {
  DrawMaterReverse(g, Common(), sebID, x, y, ratio);
}

void Lib::DrawMaterV(Graphics& g, const ResourceManager& res, int sebID, int x, int y, int ratio) {
  SpriteRecord bar = DrawGaugeFrame(g, res, sebID, x, y);
  // The bottom edge stays in place, so the bar grows upwards.
  bar.transY += CutToRatio(bar.h, ratio);
  DrawGaugeLayer(g, res, bar, x, y);
}

void Lib::StartCalTime() {
  // Replaces earlier checkpoints, so each start begins a fresh list.
  if (Config::DEBUG) checkpoints = {{JSystem::CurrentTimeMillis(), ""}};
}

void Lib::CheckCalTime(const std::string& tag) {
  if (!Config::DEBUG) return;

  const int64_t now = JSystem::CurrentTimeMillis();
  // Turns the open entry's start into a duration. Started at 1000 and checked at 1040 with "load",
  // the list holds 40 for "load" and a new open entry at 1040. Without a start, the first check
  // only opens an entry.
  if (!checkpoints.empty()) checkpoints.back() = {now - checkpoints.back().millis, tag};
  checkpoints.push_back({now, ""});
}

void Lib::ShowCalTime(Graphics& g, int x, int y) {
  constexpr int LINE_HEIGHT = 12;
  if (!Config::DEBUG) return;

  // Closes the stretch since the last check as a row without a name.
  CheckCalTime("");
  // The last entry is left out because it holds a clock time and not a duration. The check above
  // has just added it, so the list is not empty here.
  for (int i = 0; i < checkpoints.Length() - 1; i++, y += LINE_HEIGHT) {
    const auto& [millis, tag] = checkpoints[i];
    g.SetColor(Graphics::RED);
    g.DrawString(tag, x, y);
    apdat_->DrawNumImage(g, RESCOM_SEB_NUM_MINI_RED, millis, x + g.StringWidth(tag) + 4, y + 2);
  }
}

}  // namespace game
