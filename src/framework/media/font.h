#pragma once

#include <string>
#include <string_view>

#include "framework/media/text_format.h"

namespace engine::text {
class FontFace;
enum class FontStyle;
}  // namespace engine::text

namespace orvo {

class Graphics;

// A size and a style of the current language's typeface. A small value: copy it freely.
// Widths are logical units, and texts are translated before they are measured.
class Font {
 public:
  // Sizes below 3 stand for 12, 24 and 30 units when presets are on.
  static constexpr int SIZE_SMALL = 0;
  static constexpr int SIZE_MEDIUM = 1;
  static constexpr int SIZE_LARGE = 2;

  static constexpr int STYLE_PLAIN = 0;
  static constexpr int STYLE_BOLD = 1;
  static constexpr int STYLE_ITALIC = 2;

  static constexpr int FACE_SYSTEM = 0;
  static constexpr int FACE_MONOSPACE = 1;
  static constexpr int FACE_PROPORTIONAL = 2;

  Font() { Init(); }
  void Init();
  // Takes the other's size and style under this font's own scale.
  void Set(const Font& font);

  // A negative size and an unknown style change nothing.
  void SetSize(int size, bool usePreset = true);
  void SetStyle(int style);
  // Sets the height itself, whatever the font scale.
  void SetUsedSize(int height);
  int GetSize() const { return size_; }
  int GetStyle() const { return style_; }
  int GetFace() const { return FACE_PROPORTIONAL; }
  // The size after presets and the font scale, which is also the line height.
  int GetHeight() const { return usedSize_; }
  float GetWidth() const { return usedSize_ * 0.5f; }
  engine::text::FontStyle GetFontStyle() const;
  engine::text::FontFace* GetFont() const { return GetDefaultGUIFont(); }
  // The typeface of the current language; null when none could be loaded.
  static engine::text::FontFace* GetDefaultGUIFont();

  int StringWidth(std::string_view text) const { return StringWidth({}, text); }
  int StringWidth(const TextFormat& lf, std::string_view text) const;
  float StringWidthF(std::string_view text) const { return StringWidthF({}, text); }
  float StringWidthF(const TextFormat& lf, std::string_view text) const;
  // With mark-up.
  int StringWidth2(const TextFormat& lf, std::string_view text) const;
  float StringWidthF2(const TextFormat& lf, std::string_view text) const;
  // The text exactly as it stands: no translation, mark-up or shrinking.
  float MeasurePlain(std::string_view text) const;

  void Draw(Graphics& g, std::string_view text, float x, float y) const;

  // The language pack's scale in percent and its vertical offset.
  static void SetScale(int scale) { requestFontScale_ = scale; }
  static int GetScale() { return requestFontScale_; }
  static void SetOffset(float offset) { requestFontOffset_ = offset; }
  void UpdateFontScale();
  int GetFontScale() const { return fontScale_; }
  float GetOffset() const { return requestFontOffset_ * fontScale_ / 100; }

  // Languages other than the built-in one may be set to draw smaller. Code that has shrunk its
  // font locks the setting, so that what it calls does not shrink it again.
  bool IsNeedLocalizeScale() const;
  int GetLocalizeScale() const;
  static void PushLocalizeSetting(bool scale);
  static void PopLocalizeSetting();
  static void ClearLocalizeSettings();
  static void LockLocalizeSetting();
  static void UnlockLocalizeSetting();

  bool operator==(const Font&) const = default;

 private:
  static inline int requestFontScale_ = 100;
  static inline float requestFontOffset_ = 0;

  int size_ = SIZE_SMALL;
  int usedSize_ = 0;
  int style_ = STYLE_PLAIN;
  int fontScale_ = requestFontScale_;
  bool usePreset_ = true;
};

class [[nodiscard]] LocalizeSettingScope {
 public:
  explicit LocalizeSettingScope(bool scale) { Font::PushLocalizeSetting(scale); }
  ~LocalizeSettingScope() { Font::PopLocalizeSetting(); }
  LocalizeSettingScope(const LocalizeSettingScope&) = delete;
  LocalizeSettingScope& operator=(const LocalizeSettingScope&) = delete;
};

}  // namespace orvo
