#include <gmock/gmock.h>

#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/text/jlocale.h"
#include "framework/io/jar_inflater.h"
#include "framework/locale/language_config.h"
#include "framework/locale/translate.h"
#include "framework/media/font.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

using testing::ElementsAre, testing::HasSubstr;

constexpr const char* FRENCH_PACK = R"("@title","Français"
"@language","FR-fr"
"@scale","80%"
"@appli","113 - Do not change"
"#00001","Neige"
"#00002","Télé"
,"siège"
"#00003","Oui")";

class Languages : public testing::Test, protected support::Sandbox {
 protected:
  Languages() {
    AddArchive("xls.dat", {{"English.lproj/text.txt", "雪\tSnow"},
                           {"English.lproj/lifts.txt", "0\tChairlift\t100"}});
    AddArchive(
        "language.dat",
        {{"config.inf", "[global settings]\nflag=switch\n[language settings]\ncode=en\npriority=3"},
         {"fr.csv", FRENCH_PACK},
         {"zh-cn.csv", "@language,zh-CN\n@appli,113"},
         {"zh-tw.csv", "@language,zh-TW\n@appli,113"}});
    AddAsset("language_pack_format.txt", "text,10,9\nlifts,10,9");
    AddAsset("language_pack_template_en.txt",
             "1,text,0-1,Snow\n2,lifts,0-1,<po=1,2>Chairlift</po>\n3,lib.language,0-0,Yes");
    AddAsset("language_pack_template_ja.txt", "1,text,0-1,雪\n3,lib.language,0-0,是");
  }
  ~Languages() override { Font::SetScale(100); }

  void StartWith(DeviceLocale locale) {
    device.locale = std::move(locale);
    JLocale::ForgetDefault();
    Language::Reset();
    Language::Init();
  }
};

TEST_F(Languages, AKeyMatchesEverySpellingOfItsMarkUp) {
  Language::SetTextTable({{"<co=255,0,0>红</co>", "red"},
                          {"<si=8>小", "small"},
                          {"甲<br>乙", "lines"},
                          {"甲¥t乙", "A¥tB"},
                          {"甲", "first"},
                          {"甲", "second"},
                          {"无译文"}});
  const std::pair<const char*, const char*> cases[] = {{"<co=FF0000>红</co>", "red"},
                                                       {"<co=255,0,0>红</co>", "red"},
                                                       {"<si=8>小</si>", "small"},
                                                       {"甲\r\n乙", "lines"},
                                                       {"甲\t乙", "A\tB"},
                                                       {" 甲 \t丙", "first\t丙"},
                                                       {"<po=1,2>甲", "<po=1,2>first"},
                                                       {"甲\b", "甲"},
                                                       {"无译文", "无译文"},
                                                       {"\\<co=00FF00>", "¥<co=00ff00>"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(LT(text), shown);
  EXPECT_EQ(LT("<0>/<1>/<2>", "甲", 5), "first/5/<2>");
  EXPECT_EQ(LT("[<0>]", ""), "[]");
  EXPECT_EQ(LT("[<0>|<1>]", "", ""), "[|]");

  // A colour of two digits cannot be read, and the table it stood in is not installed.
  EXPECT_THROW(Language::SetTextTable({{"乙", "second"}, {"<co=ff>红", "red"}}), Exception);
  EXPECT_EQ(LT("甲"), "甲");
  EXPECT_EQ(LT("乙"), "乙");
}

TEST_F(Languages, EnglishFallsBackOnTheBuiltInRows) {
  StartWith({"de", "DE"});
  EXPECT_EQ(LT("雪"), "Snow");
  EXPECT_EQ(LT("申请"), "Friend Request");
  EXPECT_EQ(LT("日元"), "¥");
  EXPECT_EQ(LT("确定要删除\n<0>吗？", "雪"), "Delete<br>Snow?");
  EXPECT_EQ(LT("旋转"), "Rotate");
  EXPECT_FALSE(Language::IsJapaneseStyleTextLayout());
}

TEST_F(Languages, TheLocaleChoosesThePack) {
  const std::pair<DeviceLocale, const char*> cases[] = {
      {{"ja", "JP"}, "*Japanese"}, {{"en", "GB"}, "*English"},  {{"fr", "CA"}, "fr.csv"},
      {{"zh", "SG"}, "zh-cn.csv"}, {{"zh", "HK"}, "zh-tw.csv"}, {{"de", "DE"}, "*English"}};
  for (const auto& [locale, file] : cases) {
    StartWith(locale);
    EXPECT_EQ(Language::GetLanguagePackFile(), file) << locale.language;
  }
}

TEST_F(Languages, APackTranslatesTablesTextsAndBuiltInRowsAndIsRemembered) {
  StartWith({"ja", "JP"});
  ASSERT_TRUE(Language::SetLanguagePack("fr.csv", std::nullopt, true));
  StartWith({"ja", "JP"});

  EXPECT_EQ(LT("雪"), "Neige");
  EXPECT_EQ(LT("是"), "Oui");
  EXPECT_EQ(AsText(Deref(Deref(JarInflater::OpenAsset("xls.dat")).GetData("lifts.txt"))),
            "0\t<po=1,2>Télé</po>\t<po=1,2>siège</po>\t100");
  EXPECT_THAT(Language::GetLanguagePackFolders(), ElementsAre("fr-FR", "fr"));
  EXPECT_EQ(Font::GetScale(), 80);
}

TEST_F(Languages, WhatAPackLeavesOutStaysEnglish) {
  StartWith({"zh", "CN"});
  ASSERT_EQ(Language::GetLanguagePackFile(), "zh-cn.csv");
  EXPECT_EQ(LT("雪") + LT("是"), "SnowYes");
}

TEST_F(Languages, APacksFontScaleIsReadOrMeasuredAndNeverZero) {
  const std::string english(60, 'n');
  AddAsset("language_pack_template_en.txt", "1,text,0-1," + english);
  StartWith({"en", "US"});

  const std::pair<std::string, int> cases[] = {
      {"@scale,150", 150},          {"@scale,0", 100},
      {"@scale,big", 100},          {"@scale,AUTO\n#1," + english + english, 50},
      {"@scale,auto\n#1,", 100},    {"@language,th-TH", 85},
      {"@language,th\n@scale,1", 1}};
  for (const auto& [lines, scale] : cases) {
    ASSERT_TRUE(Language::SetLanguagePack("own", ToBytes("@appli,113\n" + lines), false)) << lines;
    EXPECT_EQ(Font::GetScale(), scale) << lines;
  }
}

TEST_F(Languages, AFailedPackChangesNothing) {
  StartWith({"ja", "JP"});
  for (const char* pack : {"@appli,7", "@appli,113\n#9999,x", "@appli,113\nno comma"}) {
    EXPECT_FALSE(Language::SetLanguagePack("https://packs.example/a", ToBytes(pack), true)) << pack;
    EXPECT_TRUE(Language::Japanese());
  }
  EXPECT_THAT(device.calls[0], HasSubstr("The language packs for different applications."));

  // This one fails late, when the tables are read again.
  ASSERT_TRUE(Language::SetLanguagePack("fr.csv", std::nullopt, true));
  AddAsset("language_pack_template_en.txt", "1,text,0-7,Snow\n3,lib.language,0-0,Yes");
  EXPECT_FALSE(Language::SetLanguagePack("x", ToBytes("@appli,113\n#1,Schnee\n#3,Ja"), true));
  EXPECT_EQ(LT("雪") + LT("是"), "NeigeOui");
  EXPECT_EQ(Font::GetScale(), 80);
}

TEST_F(Languages, ACustomPackIsKeptAndAsksAboutSharingOnce) {
  StartWith({"en", "US"});
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Language::SetLanguagePack("https://packs.example/fr", ToBytes(FRENCH_PACK), true));
  }
  EXPECT_THAT(device.calls, ElementsAre(HasSubstr("Data downloaded.")));

  StartWith({"en", "US"});
  EXPECT_EQ(LT("雪"), "Neige");
}

TEST_F(Languages, ATemplateIsAPackOfTheSourceTexts) {
  StartWith({"en", "US"});
  const LangPackTemplate made = Language::MakeLangPackTemplate(false, 101);
  EXPECT_THAT(made.data, HasSubstr("\"#00002\",\"Chairlift\"\n\"#00003\",\"Yes\""));
  EXPECT_EQ(Language::GetLanguagePackInfo(AsBytes(made.data)).Version, "1.01");
  EXPECT_TRUE(Language::SetLanguagePack("own", ToBytes(made.data), false));
}

TEST_F(Languages, TheConfigurationReadsOnlyTheSectionsOfThisBuild) {
  LanguageConfig config;
  config.Load(
      AsBytes("; note\n[global settings en]\nflag=create\n[language settings ja]\n"
              "code=!fr\nflag=switch\ncode=pt\npriority=3\n[language settings]\ncode=de"));
  EXPECT_EQ(config.GetLanguageSettings("fr").flag_,
            LanguageSettings::Disable | LanguageSettings::Switch);
  EXPECT_EQ(config.GetLanguageSettings("pt-BR").priority_, 301);
  EXPECT_EQ(config.GetLanguageSettings("de").flag_, LanguageSettings::Disable);

  EXPECT_THAT([&] { config.Load(AsBytes("[language settings]\ncode=a\npriority=high")); },
              testing::ThrowsMessage<Exception>(HasSubstr("3:priority=high")));
}

}  // namespace
}  // namespace orvo
