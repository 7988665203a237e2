#pragma once

#include "framework/base/prelude.h"

namespace orvo {

class JLocale {
 public:
  JLocale(std::string language, std::string country)
      : language_(std::move(language)), country_(std::move(country)) {}

  // The device's, unless the preference "LANGUAGE_EMULATION" names another. Asked once per run.
  static JLocale GetDefault();
  static void ForgetDefault();

  const std::string& GetLanguage() const { return language_; }
  const std::string& GetCountry() const { return country_; }
  // "zh-CN", or "zh" without a country.
  std::string ToString() const;

  bool operator==(const JLocale&) const = default;

  static const JLocale CANADA, CANADA_FRENCH, CHINA, CHINESE, ENGLISH, FRANCE, FRENCH, GERMAN,
      GERMANY, ITALIAN, ITALY, JAPAN, JAPANESE, KOREA, KOREAN, PRC, ROOT, SIMPLIFIED_CHINESE,
      TAIWAN, TRADITIONAL_CHINESE, UK, US;

 private:
  std::string language_;
  std::string country_;
};

}  // namespace orvo
