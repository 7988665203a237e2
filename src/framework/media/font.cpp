/*
 * Works out the height of a font, chooses the typeface for the current language and measures text
 * with it. SetSize derives usedSize_ from the size, the preset and the font scale, and measuring
 * and shrinking start from that value. StringWidthF translates the text, then leaves mark-up to
 * TextLayout and the rest to MeasurePlain. The typeface and the localize settings are globals that
 * every font shares.
 */
#include "framework/media/font.h"

#include "engine/text/font_face.h"
#include "framework/base/config.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/ui_thread.h"
#include "framework/locale/language.h"
#include "framework/media/text/text_style.h"
#include "framework/media/text/translation_cache.h"
#include "framework/media/text_layout.h"

namespace orvo {
namespace {

using engine::text::FontFace;
using engine::text::FontStyle;

constexpr FixedArray HEIGHT{12, 24, 30};
constexpr FixedArray STYLE{FontStyle::Normal, FontStyle::Bold, FontStyle::Italic};

// Mark-up from outside can ask for any size.
constexpr int MAX_SIZE = 4096;
constexpr int SMALLEST_SHRUNK_SIZE = 6;
constexpr float LOCALIZE_SCALE = 0.83f;

struct DefaultFont {
  FontFace* face = nullptr;
  std::optional<std::string> language;  // that the face was chosen for
  int revision = -1;                    // of the translations, when the language was last read
} defaultFont;

bool localizeSettingLock = false;
std::vector<bool> localizeSettingStack;

// For zh-TW: "Fonts/default-zh-tw", then "Fonts/default-zh", then "Fonts/default".
FontFace* LoadFontFor(const std::string& languageCode) {
  const Array<std::string> parts = StringUtil::Split(StringEx::ToLowerCase(languageCode), "-");

  Array<std::string> suffixes;
  if (parts.Length() >= 2) suffixes.push_back("-" + parts[0] + "-" + parts[1]);
  if (parts.Length() >= 1) suffixes.push_back("-" + parts[0]);
  if (Language::Japanese()) suffixes.push_back("-ja");
  suffixes.push_back("");

  for (const std::string& suffix : suffixes) {
    // The code may come from a downloaded pack, and must not lead out of the folder.
    if (Contains(suffix, "/")) continue;
    if (FontFace* face = FontFace::Load("Fonts/default" + suffix)) return face;
  }
  return nullptr;
}

FontFace* ChooseDefaultFont() {
  // The new revision is stored at once, so until the next change of translations the face is
  // returned without further checks, even when it is null.
  if (std::exchange(defaultFont.revision, Language::Revision()) == Language::Revision()) {
    return defaultFont.face;
  }

  // Layouts made with the old translations or face are stale now, even if the language is the
  // same.
  TextLayout::ClearCache();
  const std::string language = Language::GetLanguageCode();
  if (defaultFont.language != language) {
    defaultFont.language = language;
    // If nothing loads, the previous face stays in use. The language is already noted, so loading
    // is not tried again until it changes.
    if (FontFace* face = LoadFontFor(language)) defaultFont.face = face;
  }
  return defaultFont.face;
}

int ToWholeWidth(float width) {
  // A width that rounding left just short, such as 11.995, still counts as 12.
  return ToInt(width + 0.01f);
}

}  // namespace

float GetTextDisplayScale() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  // In percent; without an application one logical unit is one pixel.
  return app ? app->GetScaleRatio(false) : 100;
}

void Font::Init() {
  SetSize(SIZE_SMALL, true);
  SetStyle(STYLE_PLAIN);
}

void Font::Set(const Font& font) {
  SetSize(font.size_, font.usePreset_);
  SetStyle(font.style_);
}

void Font::SetSize(int size, bool usePreset) {
  if (size < 0) return;

  size_ = std::min(size, MAX_SIZE);
  usePreset_ = usePreset;
  // Preset 1 at a scale of 90 gives 24 * 90 / 100 = 21, rounded down. size_ keeps the requested
  // value, so that a new scale can be applied to it later.
  usedSize_ = (usePreset && size < HEIGHT.Length() ? HEIGHT[size] : size_) * fontScale_ / 100;
}

void Font::SetStyle(int style) {
  if (style >= 0 && style < STYLE.Length()) style_ = style;
}

void Font::SetUsedSize(int height) {
  size_ = usedSize_ = std::clamp(height, 0, MAX_SIZE);
  usePreset_ = false;
}

FontStyle Font::GetFontStyle() const {
  return STYLE[style_];
}

FontFace* Font::GetDefaultGUIFont() {
  return OnUiThread(ChooseDefaultFont);
}

void Font::UpdateFontScale() {
  // fontScale_ has to be replaced before SetSize runs, which computes with it.
  if (std::exchange(fontScale_, requestFontScale_) != requestFontScale_) SetSize(size_, true);
}

int Font::StringWidth(const TextFormat& lf, std::string_view text) const {
  return ToWholeWidth(StringWidthF(lf, text));
}

float Font::StringWidthF(const TextFormat& lf, std::string_view text) const {
  const std::string& translated = TranslateForDisplay(text);
  // The translated text is tested, since a translation may contain mark-up that the original
  // lacks.
  if (Graphics::PeekAutoTextLayout() && Contains(translated, "<")) return StringWidthF2(lf, text);

  // The scope gets a copy, so this font keeps its own size and style.
  Font font = *this;
  const TextStyleScope style(font, lf);
  return font.MeasurePlain(translated);
}

int Font::StringWidth2(const TextFormat& lf, std::string_view text) const {
  return ToWholeWidth(StringWidthF2(lf, text));
}

float Font::StringWidthF2(const TextFormat& lf, std::string_view text) const {
  return TextLayout::StringWidthF(lf, *this, text);
}

// Measured at the size it will have on the display, where a space counts as wide as a full stop.
float Font::MeasurePlain(std::string_view text) const {
  FontFace* face = GetFont();
  const float ratio = GetTextDisplayScale();
  // The negated test also catches a ratio that is not a number, and protects the division at the
  // end.
  if (!face || !(ratio > 0)) return 0;

  // A height of 12 at a ratio of 200 is measured at 24 pixels, and a result of 50 pixels is then
  // returned as 25 units.
  const int pixelSize = ToInt(ratio * usedSize_ / 100 + 0.001f);
  const auto measure = [&](std::string_view part) {
    return face->Measure(part, pixelSize, GetFontStyle());
  };
  int pixels = measure(text);
  if (const int spaces = std::ranges::count(text, ' ')) {
    // If a space takes 3 pixels and a full stop 5, "a b" grows by 2.
    pixels += spaces * (measure(".") - measure(" "));
  }
  return pixels * 100.0f / ratio;
}

void Font::Draw(Graphics& g, std::string_view text, float x, float y) const {
  const FontScope font(g, *this);
  g.DrawString(text, x, y);
}

bool Font::IsNeedLocalizeScale() const {
  // The setting pushed last replaces the configured one, in both directions; the lock overrules
  // either.
  const bool switchedOn =
      localizeSettingStack.empty() ? Config::LOCALIZE_FONT_SCALE : localizeSettingStack.back();
  return switchedOn && !localizeSettingLock && usedSize_ >= SMALLEST_SHRUNK_SIZE &&
         !Language::Japanese();
}

int Font::GetLocalizeScale() const {
  // A height of 12 gives 9.96, and with the added 0.1 it becomes 10.
  return ToInt(usedSize_ * LOCALIZE_SCALE + 0.1f);
}

void Font::PushLocalizeSetting(bool scale) {
  localizeSettingStack.push_back(scale);
}

void Font::PopLocalizeSetting() {
  // ClearLocalizeSettings may have emptied the stack while a LocalizeSettingScope was open, whose
  // end then pops nothing.
  if (!localizeSettingStack.empty()) localizeSettingStack.pop_back();
}

void Font::ClearLocalizeSettings() {
  localizeSettingStack.clear();
}

void Font::LockLocalizeSetting() {
  // A flag and not a count: one unlock ends the lock, however often it was set.
  localizeSettingLock = true;
}

void Font::UnlockLocalizeSetting() {
  localizeSettingLock = false;
}

}  // namespace orvo
