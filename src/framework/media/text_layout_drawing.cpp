/*
 * Reveals a laid-out text over time, draws its runs and serves the static drawing calls from a
 * cache. Frame turns the elapsed time into pos_, and Draw spends the whole steps of pos_ on the
 * runs in order, handing each to DrawBlock, which passes pictographs on to DrawPictograph. The
 * static overloads end in one that applies the text format, fetches a flushed layout from Cache
 * and draws it; StringWidthF uses the same cache only to measure.
 */
#include "framework/base/jsystem.h"
#include "framework/base/text/string_ex.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/language.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text/text_style.h"
#include "framework/media/text_layout.h"

namespace orvo {
namespace {

constexpr int TICK_MILLIS = 50;
constexpr int STEP = 1000;  // of the reveal position

// Latin descenders reach this far below the line.
constexpr float DESCENDER_ROOM = 2;
constexpr float FAR_AWAY = 100000;
constexpr float MEASURING_WIDTH = 1000;

// Glyphs cannot be stretched, so a transform that widens them is evened out.
std::optional<Matrix> FindUnstretch(const Graphics& g, const Font& font) {
  if (!g.CheckLocalMatrix()) return std::nullopt;

  const RectangleF cell = g.GetTransRect(0, 0, font.GetWidth(), font.GetHeight());
  // A transform that doubles the width alone gives 1 / 2 = 0.5, and scaling x by that cancels the
  // stretch. The limit of 0.999 ignores rounding noise; transforms that make text taller give more
  // than 1 and are left alone.
  const float ratio = (cell.Height() / font.GetHeight()) / (cell.Width() / font.GetWidth());
  return ratio < 0.999f ? std::optional(Matrix::Scale(ratio, 1)) : std::nullopt;
}

void DrawScaledSprite(Graphics& g, const Pictograph& pictograph, const SpriteRecord& sprite,
                      PointF at, float scale) {
  const bool blended = Seb::PushBlend(g, sprite);
  const ScopeExit popBlend([&] {
    if (blended) g.PopRenderMode();
  });
  std::optional<MatrixScope> transform;
  if (!pictograph.transform.IsIdentity()) transform.emplace(g, pictograph.transform);

  g.DrawScaledImage(pictograph.seb->GetManager()->img[sprite.texId], at.x + scale * sprite.transX,
                    at.y + scale * sprite.transY, ToInt(scale * sprite.w + 0.01f),
                    ToInt(scale * sprite.h + 0.01f), sprite.u, sprite.v, sprite.w, sprite.h);
}

}  // namespace

// The layouts of the static calls. The oldest addition makes room for the next.
class TextLayout::Cache {
 public:
  struct Settings {
    float width;
    float height;
    int color;
    int lineSpace;
    int anchor;
    int fontSize;
    float scaleRatio;

    bool operator==(const Settings&) const = default;
  };

  static Cache& GetInstance() {
    static Cache cache;
    return cache;
  }

  Shared<TextLayout> Get(std::string_view text, const Settings& settings) {
    // Notices a change of language, which empties this cache.
    Font::GetDefaultGUIFont();
    for (const Slot& slot : slots_) {
      if (slot.layout && slot.settings == settings && slot.layout->text_ == text)
        return slot.layout;
    }

    Shared<TextLayout> layout = Build(text, settings);
    // The slot shares the layout with the caller, so one that is being drawn outlives its
    // replacement or a Clear.
    slots_[next_] = {settings, layout};
    next_ = (next_ + 1) % slots_.Length();
    return layout;
  }

  void Clear() { *this = {}; }

 private:
  struct Slot {
    Settings settings;
    Shared<TextLayout> layout;
  };

  static Shared<TextLayout> Build(std::string_view text, const Settings& settings) {
    auto layout = MakeShared<TextLayout>(true, true);
    // SetText lays out at once, so each setting comes before it, and Flush comes after because
    // SetText starts the reveal from 0.
    layout->SetGraphicsScale(settings.scaleRatio);
    layout->SetSize(settings.width, settings.height);
    layout->SetColor(settings.color);
    layout->SetLineSpace(settings.lineSpace);
    layout->SetAnchor(settings.anchor);
    layout->multiLine_ = settings.lineSpace > 0;
    layout->SetFontSize(settings.fontSize);
    layout->SetText(text);
    layout->Flush();
    return layout;
  }

  FixedArray<Slot, DEFAULT_CACHE_SIZE> slots_;
  int next_ = 0;
};

void TextLayout::Frame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // The first frame already shows one tick.
  if (beginTime_ == 0) beginTime_ = now - TICK_MILLIS;
  // At speed 1000 a difference of 150 ms gives 1000 * 150 / 50 = 3000, which is three steps.
  // Working from the clock keeps the pace the same when frames are dropped.
  pos_ = std::clamp<int64_t>(speed_ * (now - beginTime_) / TICK_MILLIS, 0, length_ * STEP);

  for (TextBlock& block : textBlocks_) {
    if (block.blink_ > 0) block.blinkCnt_ = (block.blinkCnt_ + 1) % (2 * int64_t{block.blink_});
  }
}

// Other languages need more letters to say the same.
void TextLayout::SetSpeed(int speed) {
  speed_ = Language::Japanese() ? speed : speed * 3 / 2;
}

// The start is dated back far enough, rounding up, for the next Frame to keep everything shown.
void TextLayout::Flush() {
  pos_ = length_ * STEP;
  // Two steps at speed 1500 need 100000 / 1500, rounded up to 67 ms, and Frame then gets 1500 * 67
  // / 50 = 2010, clamped to 2000. With 66 ms it would get 1980 and hide the last character.
  beginTime_ = JSystem::CurrentTimeMillis() - Div(int64_t{pos_} * TICK_MILLIS + speed_ - 1, speed_);
}

void TextLayout::Draw(Graphics& g, float dx, float dy, int scrollV) {
  std::optional<MatrixScope> unstretch;
  if (const std::optional<Matrix> matrix = FindUnstretch(g, font_)) unstretch.emplace(g, *matrix);
  const LocalCoordinateScope local(g, dx, dy);

  // Runs are measured at one display scale, so a new scale needs new widths and line breaks. pos_
  // stays, and the reveal goes on where it was.
  if (std::exchange(scaleRatio_, g.GetScale()) != g.GetScale()) LayoutToFit();

  std::optional<ClipRectScope> clip;
  if (overArea_ && height_ == UNBOUNDED) {
    clip.emplace(g, dx, dy - FAR_AWAY, width_, 2 * FAR_AWAY);
  } else if (overArea_) {
    const bool descenders = height_ > 0 && !Language::Japanese();
    clip.emplace(g, dx, dy, width_, height_ + (descenders ? DESCENDER_ROOM : 0));
  }

  int steps = pos_ / STEP;
  for (const TextBlock& block : textBlocks_) {
    if (steps <= 0) break;
    // With pos_ at 3500 there are 3 steps: a run of 2 is drawn whole and the next one gets 1. The
    // scroll moves the text but not the box, whose top is passed separately.
    DrawBlock(g, block, {dx, dy - scrollV}, dy, steps);
    steps -= block.length_;
  }
  if (draw_ < INT32_MAX) draw_++;
}

bool TextLayout::IsOutsideBox(float top, float bottom) const {
  return height_ != UNBOUNDED && (bottom < 0 || top > height_);
}

void TextLayout::DrawBlock(Graphics& g, const TextBlock& block, PointF origin, float boxY,
                           int steps) const {
  const PointF at{origin.x + block.x_, origin.y + block.y_};
  const float top = at.y - boxY;
  if (block.isPictograph_) {
    // Pictographs return before the blink test and so do not blink.
    if (block.pictograph_ && pictographVisible_) DrawPictograph(g, block, at, top);
    return;
  }

  const bool blinkedOut = block.blink_ > 0 && block.blinkCnt_ >= block.blink_;
  if (blinkedOut || IsOutsideBox(top, top + block.font_.GetHeight())) return;

  const FontScope font(g, block.font_);
  g.SetColor(block.color_);
  if (steps >= block.length_) {
    g.DrawPlainString(block.text_, at.x, at.y);
  } else {
    g.DrawPlainString(StringEx::SubstringJ(block.text_, 0, steps), at.x, at.y);
  }
}

void TextLayout::DrawPictograph(Graphics& g, const TextBlock& block, PointF at, float top) const {
  const Pictograph& pictograph = Deref(block.pictograph_);
  const Seb& seb = *pictograph.seb;
  // With a wait of 4, draws 0 to 3 show frame 0 and draws 4 to 7 show frame 1. A wait below 1
  // counts as 1, which avoids dividing by zero.
  const int frame = pictograph.frame == Pictograph::ANIMATE
                        ? Mod(draw_ / std::max(pictograph.wait, 1), seb.GetMaxFrame())
                        : pictograph.frame;

  const float scale = block.font_.GetHeight() / 12.0f;
  const Rect bounds = seb.GetBoundingRect(frame);
  top += pictograph.y;
  if (IsOutsideBox(top + scale * bounds.y, top + scale * bounds.Bottom())) return;

  for (const OptionalSprite sprite : seb.GetSprites(frame)) {
    // Reading a missing sprite throws, and a negative texId is no index into the image table.
    if (!sprite || sprite->texId < 0) continue;
    DrawScaledSprite(g, pictograph, *sprite, {at.x + pictograph.x, at.y + pictograph.y}, scale);
  }
}

void TextLayout::Draw(Graphics& g, std::string_view text, float x, float y, int color, int anchor) {
  Draw(TextFormat(), g, text, x, y, color, anchor);
}

void TextLayout::Draw(const TextFormat& lf, Graphics& g, std::string_view text, float x, float y,
                      int color, int anchor) {
  Draw(lf, g, text, x, y, UNBOUNDED, UNBOUNDED, color, Graphics::GetLineSpace(), anchor);
}

void TextLayout::Draw(Graphics& g, std::string_view text, float x, float y, float w, float h,
                      int color, int lineSpace, int anchor) {
  Draw(TextFormat(), g, text, x, y, w, h, color, lineSpace, anchor);
}

void TextLayout::Draw(const TextFormat& lf, Graphics& g, std::string_view text, float x, float y,
                      float w, float h, int color, int lineSpace, int anchor) {
  if (anchor == 0) anchor = ANCHOR_DEFAULT;
  Font font = g.GetFont();
  // Changes the copied font and possibly x, y and anchor, so it has to come before the cache key
  // is made up from the font and anchor.
  const TextStyleScope style(font, lf, x, y, anchor);
  if (lf.Applies()) {
    x = ToInt(x + 0.01f);
    y = ToInt(y + 0.01f);
  }

  // The flag belongs to the caller's g, so it is put back even if the layout throws.
  const ScopeExit restore([&g, was = g.fontScaleOffsetEnable_] { g.fontScaleOffsetEnable_ = was; });
  if (anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) g.fontScaleOffsetEnable_ = false;
  Cache::GetInstance()
      .Get(text, {w, h, color, lineSpace, anchor, font.GetSize(), g.GetScale()})
      ->Draw(g, x, y);
}

float TextLayout::StringWidthF(const TextFormat& lf, const Font& font, std::string_view text) {
  Font styled = font;
  const TextStyleScope style(styled, lf);
  // A line space of 0 makes a single line, so nothing is broken at the measuring width. A wider
  // text is shrunk to fit it, and the width returned is that of the shrunk text.
  return Cache::GetInstance()
      .Get(text, {MEASURING_WIDTH, float(styled.GetHeight()), Graphics::BLACK, 0, ANCHOR_DEFAULT,
                  styled.GetSize(), GetTextDisplayScale()})
      ->textWidth_;
}

void TextLayout::ClearCache() {
  Cache::GetInstance().Clear();
}

}  // namespace orvo
