/*
 * Fills in a few rows of the English template, loads it as a French pack and looks the texts up by
 * their Chinese originals.
 */
#include "framework/base/text/string_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "online_test.h"

namespace game {
namespace {

using LanguagePack = OnlineTest;

TEST_F(LanguagePack, TheGamesOwnTemplateLoadsOnceItIsFilledIn) {
  const std::optional<std::string> before = Language::GetLanguagePackFile();
  // The pack is shared by the whole program, so the former one returns even when a check ends the
  // test early.
  ScopeExit restore([&] { Language::SetLanguagePack(before, std::nullopt, false); });
  const std::string english = Language::MakeLangPackTemplate(false, APPLI_VERSION).data;
  std::string french = english;
  for (const auto& [from, to] : {std::pair{"Under construction.", "En travaux."},
                                 {"Please shorten the text.", "Trop long."},
                                 {"Delete<br><0>?", "Effacer <0> ?"},
                                 {"\"Pumpkin\"", "\"Citrouille\""}}) {
    french = StringUtil::ReplaceEach(french, from, to);
  }

  ASSERT_TRUE(Language::SetLanguagePack("fr.csv", ToBytes(french), false));
  EXPECT_EQ(LT("施工中"), "En travaux.");

  // The framework's own rows.
  EXPECT_EQ(LT("请缩短内容"), "Trop long.");
  // The <br> of the template is the line break here, and <0> takes the argument.
  EXPECT_EQ(LT("确定要删除\n<0>吗？", "A"), "Effacer A ?");
  EXPECT_EQ(Language::TranslateSoftLabel("南瓜"), "Citrouille");
}

}  // namespace
}  // namespace game
