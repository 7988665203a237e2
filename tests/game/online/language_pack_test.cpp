#include "framework/base/string_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "online_test.h"

namespace game {
namespace {

using LanguagePack = OnlineTest;

TEST_F(LanguagePack, TheGamesOwnTemplateLoadsOnceItIsFilledIn) {
  const std::optional<std::string> before = Language::GetLanguagePackFile();
  ScopeExit restore([&] { Language::SetLanguagePack(before, std::nullopt, false); });
  const std::string english = Language::MakeLangPackTemplate(false, APPLI_VERSION).data;
  const std::string french = StringUtil::ReplaceEach(english, "Under construction.", "En travaux.");

  ASSERT_TRUE(Language::SetLanguagePack("fr.csv", ToBytes(french), false));
  EXPECT_EQ(LT("施工中"), "En travaux.");
}

}  // namespace
}  // namespace game
