/*
 * Holds a layout's settings and text and finds the font size at which the text fits its box.
 * SetText stores the text, restarts the reveal and calls LayoutToFit, which repeats Layout with
 * ever smaller fonts and then counts the reveal steps. The runs take up the settings during that
 * work, so changing one later does not alter them until the text is laid out again. Registered
 * pictographs live in one list shared by all layouts.
 */
#include "framework/media/text_layout.h"

#include <map>

#include "framework/graphics/graphics.h"
#include "framework/locale/language.h"
#include "framework/media/text/text_style.h"

namespace orvo {
namespace {

std::map<std::string, Pictograph> pictographList;

// The length of the colour tag that the text begins with, or 0.
size_t MatchColorTag(std::string_view text) {
  constexpr std::string_view OPENING = "<co=";
  constexpr std::string_view CLOSING = "</co>";
  if (text.starts_with(CLOSING)) return CLOSING.size();
  if (!text.starts_with(OPENING)) return 0;

  size_t end = OPENING.size();
  while (end < text.size() && (std::isalnum(uint8_t(text[end])) || text[end] == ',')) end++;
  // An empty value as in "<co=>" and a tag without its closing bracket both give 0 and stay as
  // plain text.
  return end > OPENING.size() && text.substr(end).starts_with('>') ? end + 1 : 0;
}

}  // namespace

TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable)
    : autoScale_(autoScale), localizeFontEnable_(localizeFontEnable) {
  Init();
}

void TextLayout::Init() {
  font_ = Font();
  adjustFontSize_ = false;
  color_ = Graphics::BLACK;
  anchor_ = ANCHOR_DEFAULT;
  lineSpace_ = Graphics::GetLineSpace();
  width_ = height_ = UNBOUNDED;
  multiLine_ = true;
  scaleRatio_ = GetTextDisplayScale();
  speed_ = 1000;
  Dispose();
}

void TextLayout::Dispose() {
  text_.clear();
  textBlocks_.clear();
  textWidth_ = 0;
  pos_ = length_ = 0;
  beginTime_ = 0;
}

void TextLayout::SetSize(float w, float h) {
  width_ = w;
  height_ = h;
}

void TextLayout::SetFontSize(int size) {
  adjustFontSize_ = false;
  font_.SetSize(size, true);
}

void TextLayout::SetText(std::string_view text) {
  text_ = std::string(text);
  pos_ = 0;
  beginTime_ = 0;

  // Running text keeps the size it would have without the language's font scale.
  if (multiLine_ && !std::exchange(adjustFontSize_, true)) {
    // A height of 16 at a scale of 80 gives 16 * 100 / 80 = 20 and then 25. The flag lets this
    // happen once for each size set; otherwise every new text would rescale the font again.
    const int scale = Font::GetScale();
    font_.SetSize(Div(Div(font_.GetHeight() * 100, scale) * 100, scale), false);
  }
  LayoutToFit();
}

// The shrunk size lives on only in the runs, so the next text starts from the same size.
void TextLayout::LayoutToFit() {
  const ScopeExit restoreFont([this, font = font_] { font_ = font; });
  Layout();

  if (autoScale_ && height_ > 0) {
    while (font_.GetHeight() > 1 && IsTooLarge()) {
      font_.SetUsedSize(font_.GetHeight() - 1);
      Layout();
    }
    // IsTooLarge lets a text exceed the box by one, and the font may reach its floor of 1, so the
    // box grows to hold what is left over.
    if (multiLine_) height_ = std::max<float>(height_, GetHeight());
  }

  length_ = 0;
  for (const TextBlock& block : textBlocks_) length_ += block.length_;
}

bool TextLayout::IsTooLarge() const {
  return multiLine_ ? height_ + 1 < GetHeight() : width_ > 0 && width_ < textWidth_;
}

bool TextLayout::IsOverArea() const {
  if (width_ == UNBOUNDED) return false;

  return std::ranges::any_of(textBlocks_, [this](const TextBlock& block) {
    const bool below = height_ != UNBOUNDED && block.y_ + block.font_.GetHeight() > height_;
    return below || block.x_ + block.width_ > width_;
  });
}

int TextLayout::GetHeight() const {
  float bottom = 0;
  for (const TextBlock& block : textBlocks_) {
    // Pictographs have no text and do not add to the height.
    if (!block.text_.empty()) bottom = std::max(bottom, block.y_ + block.font_.GetHeight());
  }
  return ToInt(bottom + 0.9f);
}

int TextLayout::GetRenderingFontSize() const {
  return textBlocks_.empty() ? -1 : textBlocks_[0].font_.GetHeight();
}

std::string TextLayout::RemoveColorTag(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // Bytes can be copied singly because a tag starts with "<", which never occurs inside a
    // multi-byte UTF-8 character. Other tags stay in the text.
    const size_t tagLength = MatchColorTag(text);
    if (tagLength == 0) plain += text[0];
    text.remove_prefix(std::max<size_t>(tagLength, 1));
  }
  return plain;
}

void TextLayout::RegistPictograph(const std::string& key, const Pictograph& pictograph) {
  pictographList[key] = pictograph;
  // Cached layouts hold copies of the pictographs they were built with.
  ClearCache();
}

Ptr<const Pictograph> TextLayout::GetPictograph(const std::string& key) {
  const auto found = pictographList.find(key);
  return found == pictographList.end() ? nullptr : &found->second;
}

}  // namespace orvo
