#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// How one language is offered.
struct LanguageSettings {
  enum Flag {
    Switch = 1,   // the player may change the language
    Create = 2,   // templates for translators may be made
    Disable = 4,  // it is not offered
    Empty = 255,  // nothing was said
  };
  static constexpr int NO_PRIORITY = -1;

  bool Check(Flag flag) const { return (flag_ & flag) != 0; }

  std::string code_;            // in lower case
  int priority_ = NO_PRIORITY;  // larger goes first
  int flag_ = Empty;
};

// The file "config.inf" of the language archive. A section can name the build that it is for:
// "ja", "en" or "mu".
class LanguageConfig {
 public:
  using Settings = LanguageSettings;

  // Fails with the number and text of the first line that it cannot read.
  void Load(ByteView source);
  // With the defaults of this build filled in.
  Settings GetLanguageSettings(std::string_view code) const;

  // An empty value is -1, or Empty. None for a value that is not understood.
  static std::optional<int> TryReadInt(std::string_view value);
  static std::optional<int> TryReadFlag(std::string_view value);

  int version_ = 0;
  int flag_ = Settings::Empty;  // for languages without a flag of their own
  Array<Settings> settings_;
  bool enable_ = false;  // the game has a language archive

 private:
  enum class Section { Ignored, Config, Global, Language };

  bool ReadKey(Section section, const std::string& key, const std::string& value);
  bool ReadLanguageKey(const std::string& key, const std::string& value);
  Settings DefaultsFor(std::string_view baseCode) const;
};

// "zh" of "zh-TW".
constexpr std::string_view BaseCode(std::string_view code) {
  return code.substr(0, code.find('-'));
}

}  // namespace orvo
