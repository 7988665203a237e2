/*
 * Keeps the drawing state of a context: font, colour, render and blend modes, render queue and
 * image clip. Both constructors create mesh manager 0 and then call Init, which picks the target's
 * size and ends in ResetRender. Most state has a stack of its own, where a Push saves the current
 * value before changing it and the matching Pop brings it back.
 */
#include "framework/graphics/graphics.h"

#include <limits>

#include "engine/gpu/frame.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/render/state_stack.h"
#include "framework/media/text_layout.h"

namespace orvo {
namespace {

// One stack serves all contexts of a thread, so ResetRender on any of them empties it.
thread_local std::vector<bool> autoTextLayoutStack;

}  // namespace

// Adding with a dstRatio of 0 drops the destination, so SetRenderMode(OP_ADD, 255), which derives
// 255 - 255 = 0, counts as a plain overwrite too.
bool Graphics::RenderMode::IsReplace() const {
  return srcRatio >= 255 && (op == OP_REPL || (op == OP_ADD && dstRatio == 0));
}

Graphics::Graphics() : isGUI_(true) {
  meshManList_.push_back(std::make_unique<MeshManager>(*this, false, true));
  Init();
}

Graphics::Graphics(Offscreen& offscreen, bool dynamic) : isGUI_(false) {
  meshManList_.push_back(std::make_unique<MeshManager>(*this, true, dynamic));
  if (dynamic) offscreen_ = &offscreen;
  Init(offscreen.GetImage());
}

// GetCurrent would otherwise hand out a pointer to a destroyed context.
Graphics::~Graphics() {
  if (current_ == this) current_ = nullptr;
}

void Graphics::Init(const Shared<Image>& img) {
  const engine::gpu::PictureSize screen = engine::gpu::ScreenSize();
  render_ = img;
  size_ = img ? Size{img->GetWidth(), img->GetHeight()} : Size{screen.width, screen.height};
  ResetRender();
}

// Saved values are dropped, not restored, so no guard may stay open across a reset: its Pop would
// find no matching entry.
void Graphics::ResetRender() {
  originStack_.clear();
  fontStack_.clear();
  renderModeStack_.clear();
  blendModeStack_.clear();
  renderQueueStack_.clear();
  clipStack_.clear();
  clipEnableStack_.clear();
  localMatrixStack_.clear();
  backupWorldMatrix_.clear();
  autoTextLayoutStack.clear();

  // These text settings are static, so the reset reaches beyond this context.
  Font::UnlockLocalizeSetting();
  Font::ClearLocalizeSettings();
  TextLayout::SetPictographVisible(true);
  font_ = Font();
  fontScaleOffsetEnable_ = true;

  color_ = BLACK;
  flipmode_ = FLIP_NONE;
  renderMode_ = {};
  blendMode_ = {};
  renderQueue_ = 0;
  meshId_ = 0;

  scale_ = 100;
  localCoordinateMatrix_.Reset();
  localCoordinateCount_ = 0;
  ClearImageClip();
  ClearRenderRect();
  clipEnable_ = isGUI_;
}

ColorF Graphics::ArgbToColor(int argb) {
  const auto channel = [&](int shift) { return (argb >> shift & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

int Graphics::ColorToArgb(const ColorF& color) {
  // The 0.001 lifts a product that float rounding left just under a whole number. Channels outside
  // 0 to 1 are clamped by GetColorOfRGB.
  const auto toByte = [](float channel) { return ToInt(channel * 255 + 0.001f); };
  return GetColorOfRGB(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
}

void Graphics::SetFont(const Font& font) {
  font_ = font;
  font_.UpdateFontScale();
}

void Graphics::PushFont(const Font& font) {
  PushFont();
  SetFont(font);
}

void Graphics::PushFont(int fontSize) {
  // Resizes a copy, so that the font saved on the stack is still the old one.
  Font font = font_;
  font.SetSize(fontSize, true);
  PushFont(font);
}

void Graphics::PopFont() {
  PopInto(fontStack_, font_);
}

void Graphics::SetRenderMode(int op, int srcRatio) {
  // Adding at a srcRatio of 100 keeps 155 of the destination; the other operators pass 255.
  SetRenderMode(op, srcRatio, op == OP_ADD ? 255 - srcRatio : 255);
}

// A split of 128 and 128 is stored as 128 and 127, which sums to 255 like the two-argument form.
void Graphics::SetRenderMode(int op, int srcRatio, int dstRatio) {
  // Callers that split 256 mean a plain mix.
  if (op == OP_ADD && srcRatio + dstRatio == 256) dstRatio--;
  renderMode_ = {op, srcRatio, dstRatio};
}

void Graphics::PushRenderMode(int op, int srcRatio, int dstRatio) {
  PushRenderMode();
  SetRenderMode(op, srcRatio, dstRatio);
}

void Graphics::PopRenderMode() {
  PopInto(renderModeStack_, renderMode_);
}

void Graphics::SetBlendMode(int mode, int color) {
  if (mode < BLEND_NONE || mode > BLEND_GRAYSCALE) throw ArgumentException("unknown blend mode");
  blendMode_ = {mode, color};
}

void Graphics::PushBlendMode(int mode, int color) {
  // Saved only after SetBlendMode accepts the mode: if that throws, neither the mode nor the stack
  // has changed.
  const BlendMode previous = blendMode_;
  SetBlendMode(mode, color);
  blendModeStack_.push_back(previous);
}

void Graphics::PushBlendMode(int mode, int r, int g, int b, int a) {
  PushBlendMode(mode, GetColorOfRGB(r, g, b, a));
}

void Graphics::PopBlendMode() {
  PopInto(blendModeStack_, blendMode_);
}

void Graphics::PushRenderQueue(int queue) {
  PushRenderQueue();
  renderQueue_ = queue;
}

void Graphics::PopRenderQueue() {
  PopInto(renderQueueStack_, renderQueue_);
}

void Graphics::SetImageClip(float x, float y, float width, float height) {
  imageClip_ = {x, y, width, height};
}

std::optional<RectF> Graphics::GetImageClip() const {
  if (std::isnan(imageClip_.x)) return std::nullopt;
  return imageClip_;
}

// NaN marks the absent clip because zero and negative numbers are usable coordinates. It never
// equals itself, hence the isnan test in GetImageClip.
void Graphics::ClearImageClip() {
  constexpr float NONE = std::numeric_limits<float>::quiet_NaN();
  SetImageClip(NONE, NONE, NONE, NONE);
}

void Graphics::PushAutoTextLayout(bool enable) {
  autoTextLayoutStack.push_back(enable);
}

// Returns the setting being removed, not the one in force afterwards, which PeekAutoTextLayout
// gives.
bool Graphics::PopAutoTextLayout() {
  bool top = autoTextLayout_;
  PopInto(autoTextLayoutStack, top);
  return top;
}

bool Graphics::PeekAutoTextLayout() {
  return autoTextLayoutStack.empty() ? autoTextLayout_ : autoTextLayoutStack.back();
}

}  // namespace orvo
