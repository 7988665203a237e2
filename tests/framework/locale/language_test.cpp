/*
 * Checks how a language is chosen, how a pack is laid over the English tables and built-in rows,
 * and how a new pack is made from a template. The fixture supplies small archives and templates;
 * StartWith then plays a program start for a given locale, and LT shows what a source text has
 * become. A pack's numbered texts find their place through the template, which names a table and a
 * cell for each number. Language, font scale and settings are shared state, so several tests start
 * twice to tell what was stored from what was only in memory.
 */
#include <gmock/gmock.h>

#include "engine/system/assets.h"
#include "engine/system/debug_log.h"
#include "engine/system/preferences.h"

#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/text/jlocale.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/locale/language_config.h"
#include "framework/locale/language_state.h"
#include "framework/locale/translate.h"
#include "framework/media/font.h"
#include "framework/platform/service/orvo_base.h"
#include "support/online/fake_service.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

using support::FakeService;
using testing::ElementsAre, testing::HasSubstr;

// A line with an empty first field adds another text to the number above it, so 2 holds both
// "Télé" and "siège". The language is written in the wrong case on purpose; it must come out as
// fr-FR.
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
    // Packs must carry application number 113 to be accepted. The two Chinese ones hold no texts
    // at all, so everything shown under them comes from the fallback.
    AddArchive(
        "language.dat",
        {{"config.inf", "[global settings]\nflag=switch\n[language settings]\ncode=en\npriority=3"},
         {"fr.csv", FRENCH_PACK},
         {"zh-cn.csv", "@language,zh-CN\n@appli,113"},
         {"zh-tw.csv", "@language,zh-TW\n@appli,113"}});
    AddAsset("language_pack_format.txt", "text,10,9\nlifts,10,9");
    // Each line gives a number, a table, a cell as row and column counted from 0, and the English
    // text. So "text,0-1" is "Snow" in the only row of text.txt, and lib.language stands for the
    // built-in rows.
    AddAsset("language_pack_template_en.txt",
             "1,text,0-1,Snow\n2,lifts,0-1,<po=1,2>Chairlift</po>\n3,lib.language,0-0,Yes");
    AddAsset("language_pack_template_ja.txt", "1,text,0-1,雪\n3,lib.language,0-0,是");
  }
  // Packs change the font scale, which outlives the fixture and would leak into later tests.
  ~Languages() override { Font::SetScale(100); }

  // Acts as a fresh start of the program: the cached default locale has to go before Init, or the
  // earlier one would be used again. Stored settings stay, so a remembered pack is found again.
  void StartWith(DeviceLocale locale) {
    device.locale = std::move(locale);
    JLocale::ForgetDefault();
    Language::Reset();
    Language::Init();
  }
};

TEST_F(Languages, AKeyMatchesEverySpellingOfItsMarkUp) {
  // Colours match in either notation, a missing closing tag does not matter, and "¥t" in a key
  // stands for a tab. Of two rows with the same key the first wins, and a row without a
  // translation leaves its text as it is.
  Language::SetTextTable({{"<co=255,0,0>红</co>", "red"},
                          {"<si=8>小", "small"},
                          {"甲<br>乙", "lines"},
                          {"甲¥t乙", "A¥tB"},
                          {"甲", "first"},
                          {"甲", "second"},
                          {"无译文"}});
  // Cells between tabs are looked up one by one with their outer spaces removed, so " 甲 \t丙" gives
  // "first" and an unchanged "丙". A trailing \b prevents the lookup and is itself dropped.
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
  // Text arguments are translated before they are put in, and a placeholder without an argument
  // stays visible.
  EXPECT_EQ(LT("<0>/<1>/<2>", "甲", 5), "first/5/<2>");
  EXPECT_EQ(LT("[<0>]", ""), "[]");
  EXPECT_EQ(LT("[<0>|<1>]", "", ""), "[|]");

  // A colour of two digits cannot be read, and the table it stood in is not installed.
  EXPECT_THROW(Language::SetTextTable({{"乙", "second"}, {"<co=ff>红", "red"}}), Exception);
  // "甲" was "first" before the failed call, so the earlier table is no longer in use either.
  EXPECT_EQ(LT("甲"), "甲");
  EXPECT_EQ(LT("乙"), "乙");
}

TEST_F(Languages, EnglishFallsBackOnTheBuiltInRows) {
  StartWith({"de", "DE"});
  EXPECT_EQ(LT("雪"), "Snow");
  EXPECT_EQ(LT("申请"), "Friend Request");
  EXPECT_EQ(LT("日元"), "¥");
  // The key matches across its line break, which comes out as a <br> tag, and the argument is
  // translated as well.
  EXPECT_EQ(LT("确定要删除\n<0>吗？", "雪"), "Delete<br>Snow?");
  EXPECT_EQ(LT("旋转"), "Rotate");
  EXPECT_FALSE(Language::IsJapaneseStyleTextLayout());
}

TEST_F(Languages, TheLocaleChoosesThePack) {
  // The region decides only between the two Chinese packs here; fr_CA takes the one French pack,
  // and German, which has none, gets English. Names with an asterisk are built-in languages, not
  // files.
  const std::pair<DeviceLocale, const char*> cases[] = {
      {{"ja", "JP"}, "*Japanese"}, {{"en", "GB"}, "*English"},  {{"fr", "CA"}, "fr.csv"},
      {{"zh", "SG"}, "zh-cn.csv"}, {{"zh", "HK"}, "zh-tw.csv"}, {{"de", "DE"}, "*English"}};
  for (const auto& [locale, file] : cases) {
    // All these starts share one sandbox, so a choice stored for one locale must not hold for the
    // next.
    StartWith(locale);
    EXPECT_EQ(Language::GetLanguagePackFile(), file) << locale.language;
  }
}

// Remembering the choice only spares the next start some work.
TEST_F(Languages, ASettingsFileThatCannotBeWrittenStillGivesTheLocalesLanguage) {
  const std::string path = folder.Path() + "/settings.sqlite";
  engine::Preferences::Open(path);
  // This start creates the settings file; SQLite's mode=ro does not create one, so the second Open
  // needs it to exist.
  StartWith({"ja", "JP"});
  engine::Preferences::Open("file:" + path + "?mode=ro");

  StartWith({"en", "US"});
  EXPECT_EQ(Language::GetLanguagePackFile(), "*English");
  EXPECT_EQ(LT("雪"), "Snow");
  // Proves that the settings really refuse writes, without which the checks above would show
  // nothing.
  EXPECT_THROW(engine::Preferences::SetString("_language_pack", "fr.csv"), Exception);
}

TEST_F(Languages, APackTranslatesTablesTextsAndBuiltInRowsAndIsRemembered) {
  StartWith({"ja", "JP"});
  ASSERT_TRUE(Language::SetLanguagePack("fr.csv", std::nullopt, true));
  // Drops what is in memory. The locale is Japanese, so French can now come only from the
  // remembered choice.
  StartWith({"ja", "JP"});

  EXPECT_EQ(LT("雪"), "Neige");
  EXPECT_EQ(LT("是"), "Oui");
  // Template number 2 is row 0, column 1 of this table. Its two French texts replace the one cell,
  // each wrapped in the template's <po=1,2> tag, so the row grows from three columns to four.
  EXPECT_EQ(AsText(Deref(Deref(JarInflater::OpenAsset("xls.dat")).GetData("lifts.txt"))),
            "0\t<po=1,2>Télé</po>\t<po=1,2>siège</po>\t100");
  // The language tag is put into its usual case, and the folder with the region comes before the
  // one without.
  EXPECT_THAT(Language::GetLanguagePackFolders(), ElementsAre("fr-FR", "fr"));
  EXPECT_EQ(Font::GetScale(), 80);
}

TEST_F(Languages, WhatAPackLeavesOutStaysEnglish) {
  StartWith({"zh", "CN"});
  ASSERT_EQ(Language::GetLanguagePackFile(), "zh-cn.csv");
  EXPECT_EQ(LT("雪") + LT("是"), "SnowYes");
}

TEST_F(Languages, APacksFontScaleIsReadOrMeasuredAndNeverZero) {
  // The English text is 60 letters wide. With "auto" a translation of 120 such letters is twice as
  // wide, which gives a scale of 100 * 60 / 120 = 50; an empty translation gives 100 instead of a
  // division by zero.
  const std::string english(60, 'n');
  AddAsset("language_pack_template_en.txt", "1,text,0-1," + english);
  StartWith({"en", "US"});

  // Zero or an unreadable scale falls back to 100. Thai without a scale gets 85, but a scale that
  // the pack states, even 1, goes before that.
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
  // The packs fail for another application's number, a text number that the template lacks, and a
  // line without a comma.
  for (const char* pack : {"@appli,7", "@appli,113\n#9999,x", "@appli,113\nno comma"}) {
    EXPECT_FALSE(Language::SetLanguagePack("https://packs.example/a", ToBytes(pack), true)) << pack;
    EXPECT_TRUE(Language::Japanese());
  }
  EXPECT_THAT(device.calls[0], HasSubstr("The language packs for different applications."));

  // This one fails late, when the tables are read again.
  ASSERT_TRUE(Language::SetLanguagePack("fr.csv", std::nullopt, true));
  // Row 0 of the text table has no column 7. The pack's own numbers are all in the template, so
  // the error appears only once the table is read.
  AddAsset("language_pack_template_en.txt", "1,text,0-7,Snow\n3,lib.language,0-0,Yes");
  EXPECT_FALSE(Language::SetLanguagePack("x", ToBytes("@appli,113\n#1,Schnee\n#3,Ja"), true));
  // Both the French texts and the French pack's scale of 80 must be back, not just the name of the
  // pack.
  EXPECT_EQ(LT("雪") + LT("是"), "NeigeOui");
  EXPECT_EQ(Font::GetScale(), 80);
}

TEST_F(Languages, ADamagedTemplateIsNamedAndTheGameGoesOnWithoutThePack) {
  StartWith({"ja", "JP"});
  const std::string file = engine::Assets::Root() + "/Data/language_pack_template_en.txt";
  AddAsset("language_pack_template_en.txt", "1,text,0-1,Snow\nno comma");
  try {
    ReadTemplateList(Language::ENGLISH);
    // Reached only if nothing was thrown; without it the test would pass silently.
    ADD_FAILURE() << "read";
  } catch (const DamagedDataException& damage) {
    EXPECT_EQ(damage.Message(), file + ": damaged: a line lacks a comma");
  }

  AddAsset("language_pack_template_en.txt", "one,text,0-1,Snow");
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  // Declared after the vector that the log writes to, so it is destroyed first and no line can
  // reach a dead vector.
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });
  EXPECT_FALSE(Language::SetLanguagePack("fr.csv", std::nullopt, true));
  EXPECT_TRUE(Language::Japanese());
  const std::string named = "vantorra: " + file +
                            ": damaged: \"one\" is not a number; the game goes on without the "
                            "language pack";
  // Other lines may be logged as well, but the damage must be told exactly once.
  EXPECT_EQ(std::ranges::count(told, named), 1) << testing::PrintToString(told);
}

TEST_F(Languages, ACustomPackIsKeptAndAsksAboutSharingOnce) {
  StartWith({"en", "US"});
  // The same pack is installed twice, yet only one dialog may appear.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Language::SetLanguagePack("https://packs.example/fr", ToBytes(FRENCH_PACK), true));
  }
  EXPECT_THAT(device.calls, ElementsAre(HasSubstr("Data downloaded.")));

  // No archive holds this pack, so French after a new start shows that its data was stored, not
  // just its name.
  StartWith({"en", "US"});
  EXPECT_EQ(LT("雪"), "Neige");
}

TEST_F(Languages, ATemplateIsAPackOfTheSourceTexts) {
  StartWith({"en", "US"});
  const LangPackTemplate made = Language::MakeLangPackTemplate(false, 101);
  // The <po> tag around "Chairlift" in the template is left out of the pack. The version 101 is
  // written as 1.01.
  EXPECT_THAT(made.data, HasSubstr("\"#00002\",\"Chairlift\"\n\"#00003\",\"Yes\""));
  EXPECT_EQ(Language::GetLanguagePackInfo(AsBytes(made.data)).Version, "1.01");
  EXPECT_TRUE(Language::SetLanguagePack("own", ToBytes(made.data), false));
  EXPECT_EQ(made.file, "output.csv");

  // A debug build writes the loaded pack out again.
  StartWith({"fr", "FR"});
  // DEBUG is global, so it is reset even if a check ends the test early.
  const ScopeExit restore([] { Config::DEBUG = false; });
  Config::DEBUG = true;
  const LangPackTemplate again = Language::MakeLangPackTemplate(false, 101);
  EXPECT_THAT(again.data, HasSubstr("\"@language\",\"fr-FR\""));
  EXPECT_THAT(again.data, testing::EndsWith("\"#00001\",\"Neige\"\n\"#00002\",\"Télé\"\n"
                                            ",\"siège\"\n\"#00003\",\"Oui\""));
  EXPECT_EQ(again.file, "outputfr_FR.csv");
}

// A client of the service that keeps nothing.
class Client final : public OrvoBase {
 public:
  Client() {
    instance_ = this;
    Init(101, "", Settings::Current().publicHost, {}, NETWORK_OPTIONAL);
  }
  void Save() override {}
  void SaveAll() override {}
};

TEST_F(Languages, TheServicesLibraryTranslatesTheFrameworksOwnTextsOnceEach) {
  AddAsset(
      "language_pack_template_en.txt",
      "1,text,0-1,Say \"cheese\"\n2,lib.language,0-0,Yes\n,,,\"Sure\"\n3,lib.language,1-0,Yes\n"
      "4,lib.language,2-0,Close \n5,lib.language,3-0,<po=c>Yes</po>\n6,text,1-1,<po=c></po>");
  StartWith({"fr", "FR"});
  FakeService service;
  Client client;

  // The first block repeats the source texts and the second holds translations. Number 2 becomes
  // "Oui", 4 loses its stray carriage return but keeps its last space, and 5 has no translation
  // and stays "Yes". Number 3, a repeat of 2, is in neither block and also stays, and 6, empty
  // inside its tag, is not written.
  service.OnSigned("langpack.php", FakeService::OkBlocks({"\r\n 2,\"Yes\"\n4,Close \r\n5,Yes\n",
                                                          "2,\"Oui\"\n4,Fer\rmer \n"}));
  const std::string made = Language::MakeLangPackTemplate(false, 101).data;
  EXPECT_EQ(made.substr(made.find("\"#")),
            "\"#00001\",\"Say \"\"cheese\"\"\"\n"
            "\"#00002\",\"Oui\"\n,\"\"\"Sure\"\"\"\n"
            "\"#00003\",\"Yes\"\n"
            "\"#00004\",\"Fermer \"\n"
            "\"#00005\",\"Yes\"");

  // Three blocks, a line without a comma, and a number that the template lacks each make the whole
  // call fail.
  for (const auto& blocks : {Array<std::string>{"1,a", "1,b", ""}, {"1 a"}, {"1000,a"}}) {
    service.OnSigned("langpack.php", FakeService::OkBlocks(blocks));
    EXPECT_THROW(Language::MakeLangPackTemplate(false, 101), Exception) << blocks[0];
  }
  // A failure reported by the service is no error here: the template is still made, with the
  // English texts.
  service.OnSigned("langpack.php", FakeService::Failure(500, "down"));
  EXPECT_THAT(Language::MakeLangPackTemplate(false, 101).data, HasSubstr("\"#00002\",\"Yes\""));
}

TEST_F(Languages, TheConfigurationReadsOnlyTheSectionsOfThisBuild) {
  LanguageConfig config;
  // The create flag stands in a section for "en" and must show up in no result, while the sections
  // for "ja" and for no language are both read.
  config.Load(
      AsBytes("; note\n[global settings en]\nflag=create\n[language settings ja]\n"
              "code=!fr\nflag=switch\ncode=pt\npriority=3\n[language settings]\ncode=de"));
  EXPECT_EQ(config.GetLanguageSettings("fr").flag_,
            LanguageSettings::Disable | LanguageSettings::Switch);
  // There is no entry for pt-BR, so the one for pt answers, and its priority of 3 comes back as
  // 301.
  EXPECT_EQ(config.GetLanguageSettings("pt-BR").priority_, 301);
  EXPECT_EQ(config.GetLanguageSettings("de").flag_, LanguageSettings::Disable);

  // The error quotes the offending line after its number, counted from 1.
  EXPECT_THAT([&] { config.Load(AsBytes("[language settings]\ncode=a\npriority=high")); },
              testing::ThrowsMessage<Exception>(HasSubstr("3:priority=high")));
}

}  // namespace
}  // namespace orvo
