#include "desktop/device/desktop_device.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "framework/app/dialog.h"
#include "framework/platform/device/string_list.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace desktop {
namespace {

using namespace orvo;
using testing::ElementsAre;

void Press(std::initializer_list<SDL_Keycode> keys) {
  for (const SDL_Keycode key : keys) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}};
    SDL_PushEvent(&event);
  }
}

void PressWithControl(SDL_Keycode key) {
  SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = KMOD_LCTRL}}};
  SDL_PushEvent(&event);
}

void Type(std::string_view text) {
  SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
  text.copy(event.text.text, sizeof event.text.text - 1);
  SDL_PushEvent(&event);
}

class Desktop : public testing::Test {
 protected:
  Desktop() { support::TestWindow(); }

  DesktopDevice& Device() { return Deref(device); }

  support::TempFolder folder;
  std::optional<DesktopDevice> device{DeviceOptions{folder.Path() + "/game"}};
};

TEST_F(Desktop, OnlyOneGameHasTheFolderAndTheNextFindsItsSaves) {
  Device().PutPreference("0001", Bytes{1, 2});
  EXPECT_THAT([&] { DesktopDevice({folder.Path() + "/game"}); },
              testing::ThrowsMessage<FolderInUseException>(testing::HasSubstr("already running")));

  device.emplace(DeviceOptions{folder.Path() + "/game"});
  EXPECT_EQ(Device().GetPreference("0001"), (Bytes{1, 2}));
}

TEST_F(Desktop, OnlyAChineseLocaleSelectsTheLocalLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"zh_TW.UTF-8", "ja"}, {"ja_JP.UTF-8", "en"}, {"de_DE@euro", "de"}, {"C", "en"}};
  for (const auto& [name, language] : cases) {
    setenv("LC_ALL", name, true);
    EXPECT_EQ(Device().GetDefaultLocale().language, language) << name;
  }
}

TEST_F(Desktop, ADialogAnswersKeysAndEscapeNeverConfirms) {
  const auto ask = [&](int kind, int preselected = 0) {
    return Device().ShowDialog(kind, "标题", "消息", std::nullopt, preselected);
  };
  Press({SDLK_RIGHT, SDLK_RETURN});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO_CANCEL), Dialog::BUTTON_NO);
  Press({SDLK_ESCAPE});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO), Dialog::BUTTON_NO);
  Press({SDLK_ESCAPE});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO_CANCEL), Dialog::BUTTON_CANCEL);

  Press({SDLK_RETURN});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO), Dialog::BUTTON_YES);
  Press({SDLK_RETURN});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO, Dialog::BUTTON_NO), Dialog::BUTTON_NO);
  Press({SDLK_LEFT, SDLK_RETURN});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO, Dialog::BUTTON_NO), Dialog::BUTTON_YES);
}

TEST_F(Desktop, TheTextPanelEditsWholeCharactersUpToItsLimit) {
  Press({SDLK_BACKSPACE, SDLK_LEFT});
  Type("山,ab");
  Press({SDLK_RETURN});
  const PackedStrings result =
      Device().ShowInputPanel({.text = "白雪场", .positive = "OK", .maxLength = 5});
  EXPECT_THAT(native::StringUtil::GetStrArray(result), ElementsAre("OK", "白山,a雪"));
}

TEST_F(Desktop, ControlASelectsTheWholeTextForTheNextEdit) {
  const auto selectThen = [&](std::optional<SDL_Keycode> key, std::string_view typed) {
    PressWithControl(SDLK_a);
    if (key) Press({*key});
    Type(typed);
    Press({SDLK_RETURN});
    const PackedStrings result =
        Device().ShowInputPanel({.text = "白雪场", .positive = "OK", .maxLength = 5});
    return native::StringUtil::GetStrArray(result).at(1);
  };

  EXPECT_EQ(selectThen(std::nullopt, "Powder"), "Powde");
  EXPECT_EQ(selectThen(SDLK_BACKSPACE, "雪"), "雪");
  EXPECT_EQ(selectThen(SDLK_HOME, "新"), "新白雪场");
  EXPECT_EQ(selectThen(SDLK_END, "山"), "白雪场山");
}

TEST_F(Desktop, TheLanguagePanelAsksForThePacksAddress) {
  Device().StartLanguagePanel(
      {.languages = {"中文", "English"}, .index = 1, .customPackLocation = "http://"});
  Press({SDLK_DOWN, SDLK_RETURN});
  engine::MainLoop::RunModalFrame();
  ASSERT_FALSE(Device().IsLanguagePanelFinish());

  Type("a");
  Press({SDLK_RETURN});
  engine::MainLoop::RunModalFrame();
  ASSERT_TRUE(Device().IsLanguagePanelFinish());
  EXPECT_THAT(native::StringUtil::GetStrArray(Device().GetLanguagePanelResult()),
              ElementsAre("-1", "http://a"));
}

}  // namespace
}  // namespace desktop
