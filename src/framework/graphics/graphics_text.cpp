/*
 * Draws plain lines, laid-out text with tags, and outlined text made of shifted copies beneath the
 * real one. DrawString translates and then picks the plain or the layout path. Plain text ends in
 * DrawPlainString, which on the GUI hands a label to the font, or queues it while glRender_ is
 * set, and on an offscreen image records a task for ReplayDeferred. Position, size, colour and
 * font style are taken at the call, so later changes of state do not touch waiting text.
 */
#include "framework/base/config.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/render/deferred_tasks.h"
#include "framework/locale/language.h"
#include "framework/media/text/text_style.h"
#include "framework/media/text/translation_cache.h"
#include "framework/media/text_layout.h"

namespace orvo {
namespace {

constexpr FixedArray OUTLINE_DIRECTIONS{Point{-1, -1}, Point{0, -1}, Point{1, -1}, Point{-1, 0},
                                        Point{1, 0},   Point{-1, 1}, Point{0, 1},  Point{1, 1}};

bool NeedsLayout(std::string_view text) {
  // A single '<' is enough to choose the layout path, even when it opens no tag.
  return Graphics::PeekAutoTextLayout() && text.find('<') != std::string_view::npos;
}

// Calls `draw` at every offset of the outline, in the outline's colour.
template <typename Draw>
void DrawOutline(Graphics& g, int color, Draw draw) {
  const ScopeExit restoreColor([&g, textColor = g.GetColor()] { g.SetColor(textColor); });
  g.SetColor(color);

  const int rings = Graphics::outlineQuality_ + 1;
  for (int ring = 1; ring <= rings; ring++) {
    // The rings divide the width evenly: a quality of 1 and a width of 2 give distances 1 and 2,
    // so 16 copies are drawn.
    const float distance = ring * Graphics::outlineWidth_ / rings;
    for (const Point direction : OUTLINE_DIRECTIONS) {
      draw(direction.x * distance, direction.y * distance);
    }
  }
}

ColorF ApplyRenderMode(ColorF color, const Graphics::RenderMode& mode) {
  const float ratio = std::min(mode.srcRatio, 255) / 255.0f;
  // Labels do not pass through Emit and its render passes, so the mode is applied to their colour
  // here. With OP_ADD, a srcRatio of 51 gives 0.2 and leaves a fifth of the alpha.
  if (mode.op == Graphics::OP_ADD) color.a *= ratio;
  if (mode.op == Graphics::OP_REPL)
    color = {color.r * ratio, color.g * ratio, color.b * ratio, color.a};
  return color;
}

// Glyphs keep their shape, so under a transform that stretches a line's height they are centred.
float GetCenteringShift(int height, PointF scale) {
  // A height of 20 under a scale of (1, 2) gives (20 - 1 * 20 / 2) / 2 = 5. On the screen that is
  // 10 above a glyph 20 high in a line of 40.
  return scale.y > 0 ? (height - std::min(scale.x, scale.y) * height / scale.y) / 2 : 0;
}

}  // namespace

void Graphics::DrawString(std::string_view str, float x, float y, int anchor) {
  DrawString(TextFormat(), str, x, y, anchor);
}

void Graphics::DrawString(const TextFormat& lf, std::string_view str, float x, float y,
                          int anchor) {
  const std::string& text = TranslateForDisplay(str);
  if (NeedsLayout(text)) {
    DrawString2(str, x, y, anchor);
    return;
  }

  const TextStyleScope style(font_, lf, x, y, anchor);
  DrawPlainString(text, x, y, anchor);
}

void Graphics::DrawString(int64_t value, float x, float y, int anchor) {
  // The digits live in this local buffer, which must outlast the call that gets the view.
  const fmt::format_int digits(value);
  DrawString(std::string_view(digits.data(), digits.size()), x, y, anchor);
}

void Graphics::DrawPlainString(std::string_view text, float x, float y, int anchor) {
  const RenderMatrixScope position(*this, x, y);
  if (isGUI_) {
    DrawLabel(text, x, y, anchor);
  } else if (render_) {
    DeferLabel(text, x, y, anchor);
  }
}

void Graphics::DrawString2(std::string_view str, float x, float y, int anchor) {
  DrawString2(TextFormat(), str, x, y, anchor);
}

void Graphics::DrawString2(const TextFormat& lf, std::string_view str, float x, float y,
                           int anchor) {
  TextLayout::Draw(lf, *this, str, x, y, color_, anchor);
}

void Graphics::DrawText(std::string_view str, float x, float y, float width, int anchor) {
  DrawText(TextFormat(), str, x, y, width, anchor);
}

void Graphics::DrawText(const TextFormat& lf, std::string_view str, float x, float y, float width,
                        int anchor) {
  // Text without a vertical anchor is centred in its box, while the box itself is placed by the
  // anchor the caller gave.
  int boxAnchor = (anchor & ANCHOR_VERTICAL_BITS) ? anchor : anchor | ANCHOR_MIDDLE;
  const TextStyleScope style(font_, lf, x, y, boxAnchor);

  const int height = font_.GetHeight();
  TextLayout::Draw(*this, str, x, y - AnchorShiftY(anchor, height), width, height, color_,
                   lineSpacing_, boxAnchor);
}

void Graphics::DrawStringBold(std::string_view str, float x, float y, int color, int anchor) {
  DrawStringBold(TextFormat(), str, x, y, color, anchor);
}

void Graphics::DrawStringBold(const TextFormat& lf, std::string_view str, float x, float y,
                              int color, int anchor) {
  const std::string& text = TranslateForDisplay(str);
  if (NeedsLayout(text)) {
    DrawStringBold2(lf, str, x, y, color, anchor);
    return;
  }

  const TextStyleScope style(font_, lf, x, y, anchor);
  // The outline is drawn first so that the real text covers its middle.
  DrawOutline(*this, color,
              [&](float dx, float dy) { DrawPlainString(text, x + dx, y + dy, anchor); });
  DrawPlainString(text, x, y, anchor);
}

void Graphics::DrawStringBold2(std::string_view str, float x, float y, int color, int anchor) {
  DrawStringBold2(TextFormat(), str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const TextFormat& lf, std::string_view str, float x, float y,
                               int color, int anchor) {
  // Translated first, and only once: without its tags the text would be another.
  const std::string outline =
      TextLayout::RemoveColorTag(TranslateForDisplay(str)) + Language::NO_TRANSLATION_MARK;

  const TextStyleScope style(font_, lf, x, y, anchor);
  // The copies carry no colour tags, which would override the outline's colour. lf is not passed
  // on, since the style scope has already applied it to font_.
  DrawOutline(*this, color,
              [&](float dx, float dy) { DrawString2(outline, x + dx, y + dy, anchor); });
  DrawString2(str, x, y, anchor);
}

// How much the transform scales a half-width character, which is twice as high as it is wide.
PointF Graphics::GetTextScale() const {
  const Matrix::Values& values = screenMatrix_.GetValues();
  return {values[0] + 2 * values[3], values[4] + values[1] / 2};
}

void Graphics::DrawLabel(std::string_view text, float x, float y, int anchor) {
  const int height = font_.GetHeight();
  if (anchor & (ANCHOR_CENTER | ANCHOR_RIGHT)) x -= AnchorShiftX(anchor, font_.MeasurePlain(text));
  if (anchor & (ANCHOR_MIDDLE | ANCHOR_BOTTOM)) {
    y -= AnchorShiftY<float>(anchor, height);
  } else if (fontScaleOffsetEnable_) {
    // A font scaled down is centred in the room of its full size: height 16 at a font scale of 80
    // gives 1600 / 80 = 20, so the margin is (20 - 16) / 2 = 2.
    const int scaledMargin = (Div(height * 100, font_.GetFontScale()) - height) / 2;
    y += font_.GetOffset() + scaledMargin;
  }

  const PointF scale = GetTextScale();
  const PointF position = GetTransPoint(x, y + GetCenteringShift(height, scale));
  const engine::text::FontFace::Label label{
      .text = text,
      .x = position.x,
      .y = position.y,
      .pixelSize = ToInt(std::min(scale.x, scale.y) * height + 0.001f),
      .style = font_.GetFontStyle(),
      .color = ApplyRenderMode(ArgbToColor(color_), renderMode_),
      .clip = GetClipBox()};

  if (glRender_) {
    // Slots are reused from frame to frame, and glTextCount_ tells how many are in use, so the
    // list only grows when a frame needs more.
    if (glTextCount_ == glTextList_.size()) glTextList_.emplace_back();
    GLText& queued = glTextList_[glTextCount_++];
    queued.text = text;
    queued.label = label;
  } else if (engine::text::FontFace* face = font_.GetFont()) {
    face->Draw(label);
  }
  if (Config::COUNT_ENABLE) Config::drawStringCount_++;
}

void Graphics::DrawQueuedTexts() {
  engine::text::FontFace* face = Font::GetDefaultGUIFont();
  // The count is reset even when there is no font, so undrawn texts do not pile up.
  const size_t count = std::exchange(glTextCount_, 0);
  if (!face) return;

  for (GLText& queued : std::span(glTextList_).first(count)) {
    // The label still refers to the caller's text, which may be gone by now. It is pointed at the
    // stored copy only here, because growing the list can move the copies.
    queued.label.text = queued.text;
    face->Draw(queued.label);
  }
}

void Graphics::DeferLabel(std::string_view text, float x, float y, int anchor) {
  const PointF scale = GetTextScale();
  Font font = font_;
  // The size is recorded in pixels of the offscreen image, and ReplayDeferred multiplies it by its
  // zoom.
  font.SetUsedSize(ToInt(std::min(scale.x, scale.y) * font_.GetHeight() + 0.001f));

  const PointF position = GetTransPoint(x, y + GetCenteringShift(font_.GetHeight(), scale));
  DeferredTasks& tasks = render_->GetTasks();
  // The texts share one string, and a task keeps its offset and length, so the task must be added
  // before the characters: with 5 stored, "abc" gets offset 5 and length 3. The anchor is stored
  // unapplied and takes effect in DrawLabel at replay.
  tasks.texts.push_back({tasks.characters.size(), text.size(), position, anchor, color_, font});
  tasks.characters += text;
}

}  // namespace orvo
