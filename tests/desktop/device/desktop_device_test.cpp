/*
 * Runs the desktop device against a real window and real files in temporary folders. Input is
 * simulated by queueing SDL events before the call that waits for them, since a dialog or text
 * panel runs its own frames until it is answered. Further tests damage the saves or settings file
 * and look at what is reported and left on disk, and the last ones read the window's pixels back
 * to tell whether a prompt is visible over the game. The window is shared, so a test that resizes
 * it puts its size back.
 */
#include "desktop/device/desktop_device.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "desktop/device/painter.h"
#include "desktop/device/prompt.h"
#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/gpu/frame.h"
#include "engine/gpu/renderer.h"
#include "engine/system/preferences.h"
#include "engine/window/input.h"
#include "engine/window/window.h"
#include "framework/app/dialog.h"
#include "framework/base/text/string_util.h"
#include "framework/platform/device/string_list.h"
#include "support/another_user.h"
#include "support/game/prompt_check.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace desktop {
namespace {

using namespace orvo;
using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

// Queues key presses without releases, in the order given. SDL copies an event into its queue, so
// the local one may go.
void Press(std::initializer_list<SDL_Keycode> keys) {
  for (const SDL_Keycode key : keys) {
    SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}};
    SDL_PushEvent(&event);
  }
}

// The modifier travels in the event itself, so no Control key has to be pressed first.
void PressWithControl(SDL_Keycode key) {
  SDL_Event event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key, .mod = KMOD_LCTRL}}};
  SDL_PushEvent(&event);
}

// The copy writes no terminator and stops one byte short of the buffer; the end of the text is
// marked by the zeros that the initialiser leaves. Longer text is cut by bytes.
void Type(std::string_view text) {
  SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
  text.copy(event.text.text, sizeof event.text.text - 1);
  SDL_PushEvent(&event);
}

class Desktop : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so the device is already open here.
  Desktop() { support::TestWindow(); }

  DesktopDevice& Device() { return Deref(device); }

  // Declared before the device so that it is destroyed after it, when the device has let go of its
  // files.
  support::TempFolder folder;
  // Optional, so that a test can close the device and open another on the same folder.
  std::optional<DesktopDevice> device{DeviceOptions{folder.Path() + "/game"}};
};

TEST_F(Desktop, OnlyOneGameHasTheFolderAndTheNextFindsItsSaves) {
  Device().PutPreference("0001", Bytes{1, 2});
  // The fixture's own device still holds the folder at this point.
  EXPECT_THAT([&] { DesktopDevice({folder.Path() + "/game"}); },
              testing::ThrowsMessage<FolderInUseException>(testing::HasSubstr("already running")));

  // The emplace destroys the old device before it makes the new one, which is what frees the
  // folder.
  device.emplace(DeviceOptions{folder.Path() + "/game"});
  EXPECT_EQ(Device().GetPreference("0001"), (Bytes{1, 2}));
}

// A click on the window while a question is open is the question's, and a key that answers it
// never reaches the game; the game still hears their releases, of which none changes anything.
TEST_F(Desktop, WhatAnswersAQuestionNeverReachesTheGameUnderIt) {
  const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
  // The click and the Return key are queued in full, press and release, before the question opens,
  // so the dialog meets them all while it waits.
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    push({.button = {.type = type,
                     .button = SDL_BUTTON_LEFT,
                     .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN),
                     .x = 5,
                     .y = 5}});
  }
  Press({SDLK_RETURN});
  push({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = {.sym = SDLK_RETURN}}});
  Device().ShowDialog(Dialog::TYPE_YES_NO, "确认", "结束游戏", std::nullopt, 0);

  // Several frames are run so that an input held back for a later frame would show up too.
  for (int frame = 0; frame < 3; ++frame) {
    engine::Input::NextFrame(0.05f);
    EXPECT_FALSE(engine::Input::GetMouseButton(engine::MouseButton::Left));
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Return));
  }
  EXPECT_FALSE(engine::Input::HasQueuedChanges());
}

TEST_F(Desktop, OnlyAChineseLocaleSelectsTheLocalLanguage) {
  // Going by these cases, the local language has the code "ja", which a Chinese locale selects and
  // a Japanese one does not. The part after the language is dropped, and a locale without a
  // language falls back to "en".
  const std::pair<const char*, const char*> cases[] = {
      {"zh_TW.UTF-8", "ja"}, {"ja_JP.UTF-8", "en"}, {"de_DE@euro", "de"}, {"C", "en"}};
  for (const auto& [name, language] : cases) {
    // The device is already open, so the locale must be looked up at each call and not remembered
    // from the start.
    setenv("LC_ALL", name, true);
    EXPECT_EQ(Device().GetDefaultLocale().language, language) << name;
  }
}

TEST_F(Desktop, ADialogAnswersKeysAndEscapeNeverConfirms) {
  const auto ask = [&](int kind, int preselected = 0) {
    return Device().ShowDialog(kind, "标题", "消息", std::nullopt, preselected);
  };
  // The selection starts on the first button, so one step to the right reaches No.
  Press({SDLK_RIGHT, SDLK_RETURN});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO_CANCEL), Dialog::BUTTON_NO);
  Press({SDLK_ESCAPE});
  // Without a Cancel button, Escape counts as No.
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO), Dialog::BUTTON_NO);
  Press({SDLK_ESCAPE});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO_CANCEL), Dialog::BUTTON_CANCEL);

  Press({SDLK_RETURN});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO), Dialog::BUTTON_YES);
  Press({SDLK_RETURN});
  // A bare Return takes the preselected button, and from No the left key leads back to Yes.
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO, Dialog::BUTTON_NO), Dialog::BUTTON_NO);
  Press({SDLK_LEFT, SDLK_RETURN});
  EXPECT_EQ(ask(Dialog::TYPE_YES_NO, Dialog::BUTTON_NO), Dialog::BUTTON_YES);
}

TEST_F(Desktop, TheTextPanelEditsWholeCharactersUpToItsLimit) {
  // The caret starts at the end: Backspace removes the third character and Left steps before the
  // second. Typing then gives 白山,a雪, which makes five characters, so the b is dropped. The limit
  // counts characters and not bytes, and the comma must survive the packing of the result.
  Press({SDLK_BACKSPACE, SDLK_LEFT});
  Type("山,ab");
  Press({SDLK_RETURN});
  const PackedStrings result =
      Device().ShowInputPanel({.text = "白雪场", .positive = "OK", .maxLength = 5});
  EXPECT_THAT(native::StringUtil::GetStrArray(result), ElementsAre("OK", "白山,a雪"));
}

TEST_F(Desktop, ControlASelectsTheWholeTextForTheNextEdit) {
  // Selects all, presses the optional key, types and confirms. Item 0 of the result is the button
  // and item 1 the text.
  const auto selectThen = [&](std::optional<SDL_Keycode> key, std::string_view typed) {
    PressWithControl(SDLK_a);
    if (key) Press({*key});
    Type(typed);
    Press({SDLK_RETURN});
    const PackedStrings result =
        Device().ShowInputPanel({.text = "白雪场", .positive = "OK", .maxLength = 5});
    return native::StringUtil::GetStrArray(result).at(1);
  };

  // The typed text replaces the selection, so all five places are free and just the sixth letter
  // is lost.
  EXPECT_EQ(selectThen(std::nullopt, "Powder"), "Powde");
  EXPECT_EQ(selectThen(SDLK_BACKSPACE, "雪"), "雪");
  // Home and End drop the selection but keep the text, so the new character is added at that end.
  EXPECT_EQ(selectThen(SDLK_HOME, "新"), "新白雪场");
  EXPECT_EQ(selectThen(SDLK_END, "山"), "白雪场山");
}

TEST_F(Desktop, TheLanguagePanelAsksForThePacksAddress) {
  Device().StartLanguagePanel(
      {.languages = {"中文", "English"}, .index = 1, .customPackLocation = "http://"});
  // The panel starts on the second language, so Down moves past the last one to the entry for a
  // pack of the player's own.
  Press({SDLK_DOWN, SDLK_RETURN});
  // This panel does not block its caller, so the test runs the frames that handle the queued keys.
  engine::MainLoop::RunModalFrame();
  // Return on that entry opens the field for the address instead of finishing the panel.
  ASSERT_FALSE(Device().IsLanguagePanelFinish());

  Type("a");
  Press({SDLK_RETURN});
  engine::MainLoop::RunModalFrame();
  ASSERT_TRUE(Device().IsLanguagePanelFinish());
  // The index -1 stands for the player's own pack, and the typed letter has been added to the
  // preset text.
  EXPECT_THAT(native::StringUtil::GetStrArray(Device().GetLanguagePanelResult()),
              ElementsAre("-1", "http://a"));
}

// Every file and folder below `folder`, with the bytes of each file: a folder has none, and a file
// that cannot be read has its size and time.
std::map<std::string, std::string> Contents(const std::string& folder) {
  namespace fs = std::filesystem;
  // Sorted by path relative to the folder, so two snapshots can be compared directly.
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // The entry is made before anything is read, so a folder is listed too, with an empty text.
    std::string& content = contents[entry.path().lexically_relative(folder)];
    if (entry.is_directory()) continue;
    try {
      content = AsText(Deref(engine::files::Read(entry.path())));
    } catch (const engine::UnauthorizedAccessException&) {
      content = fmt::format("{} bytes from {}", entry.file_size(),
                            entry.last_write_time().time_since_epoch().count());
    }
  }
  return contents;
}

// What `action` writes on standard error.
std::string StandardErrorOf(const std::function<void()>& action) {
  testing::internal::CaptureStderr();
  try {
    action();
  } catch (...) {
    // The capture has to be ended before the exception goes on, because GoogleTest allows one
    // capture of the stream at a time.
    testing::internal::GetCapturedStderr();
    throw;
  }
  return testing::internal::GetCapturedStderr();
}

// A store such as a game leaves: its slots fill many pages.
void WriteStore(const std::string& path) {
  // Five values of 120000 bytes make a file of over 600000, so cutting it in half loses pages and
  // not just spare room. The store closes on return, before the file is damaged.
  engine::PreferenceStore store(path);
  for (const char* key : {"0000", "0001", "0002", "0003", "0004"}) {
    store.Put(key, Bytes(120000, static_cast<uint8_t>(key[3])));
  }
}

// An unknown word leaves the file alone. The checks in here return from this function only, not
// from the test that calls it.
void Damage(const std::string& path, std::string_view how) {
  if (how == "garbage") {
    engine::files::Write(path, AsBytes("These are not the saves of a game, and never were."));
  } else if (how == "header") {
    Bytes bytes = Deref(engine::files::Read(path));
    // An SQLite file opens with a 16-byte signature; overwriting just that leaves the pages behind
    // it intact.
    std::fill_n(bytes.begin(), 16, 'x');
    engine::files::Write(path, bytes);
  } else if (how == "truncated") {
    // Here the signature stays valid and the missing pages are the damage.
    ASSERT_EQ(truncate(path.c_str(), engine::files::Length(path) / 2), 0);
  } else if (how == "folder") {
    std::filesystem::remove(path);
    // The folder gets something inside, so that it cannot be removed as an empty one.
    engine::files::CreateFolder(path + "/inside");
  } else if (how == "unreadable") {
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
  }
}

// How a file is damaged, and the word for it.
class Unusable : public testing::TestWithParam<std::pair<const char*, const char*>> {
 protected:
  // The superuser reads every file, so an unreadable one is tried as another user.
  void Try(const std::function<void()>& body) {
    // Wrapping the literal compares the text; two plain pointers would be compared by address.
    if (how == std::string("unreadable")) {
      support::AsUserWithoutRights({folder.Path()}, body);
    } else {
      body();
    }
  }

  // GoogleTest sets the parameter before it constructs the fixture, so the members can be
  // initialised from it.
  const char* how = GetParam().first;
  const std::string problem = GetParam().second;
  support::TempFolder folder;
  const std::string saves = folder.Path() + "/saves.sqlite";
  const std::string settings = folder.Path() + "/settings.sqlite";
};

TEST_P(Unusable, SavesFileIsNamedWithWhatIsWrongAndLeftAsItWas) {
  // The files are also written inside Try, so that they belong to the user who then fails to read
  // them.
  Try([&] {
    WriteStore(saves);
    WriteStore(settings);
    Damage(saves, how);
    // Taken after the damage, so that anything changed by the failed start shows as a difference,
    // in the settings file as well.
    const auto before = Contents(folder.Path());

    EXPECT_THAT([&] { DesktopDevice({folder.Path()}); },
                testing::ThrowsMessage<Exception>(
                    AllOf(StartsWith(saves + ": " + problem), Not(HasSubstr("\n")))));
    EXPECT_EQ(Contents(folder.Path()), before) << "nothing is written, and no file is added";
  });
}

TEST_P(Unusable, SettingsFileIsPutAsideAndTheGameStartsWithTheDefaults) {
  Try([&] {
    // The word becomes part of a file name, so "not a file" is looked for as "not-a-file".
    const std::string word = StringUtil::ReplaceEach(problem, " ", "-");
    // The second run meets the file that the first one put aside and must not overwrite it.
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      {
        // This device lives in a scope of its own: it has to release the folder and finish its
        // files before the damage is done.
        DesktopDevice game({folder.Path()});
        game.PutPreference("0001", Bytes{1, 2});
        engine::Preferences::SetString("_language_pack", "*English");
      }
      Damage(settings, how);
      // SQLite looks for a rollback journal under the name of its file with this ending.
      engine::files::Write(settings + "-journal", AsBytes("its journal"));
      const std::string damaged = Contents(folder.Path()).at("settings.sqlite");
      const std::string savesBefore = Contents(folder.Path()).at("saves.sqlite");

      std::optional<DesktopDevice> game;
      // The device is created inside the capture but declared outside it, so it stays open for the
      // questions that follow.
      EXPECT_THAT(StandardErrorOf([&] { game.emplace(DeviceOptions{folder.Path()}); }),
                  AllOf(HasSubstr(settings + ": " + problem), HasSubstr("default settings")));
      // The language set above is gone, which shows that the settings began anew, while the saves
      // below still answer.
      EXPECT_EQ(engine::Preferences::GetString("_language_pack"), std::nullopt);
      EXPECT_EQ(Deref(game).GetPreference("0001"), (Bytes{1, 2}));
      // Closed before the comparison, so that anything it writes on closing is included.
      game.reset();
      EXPECT_EQ(Contents(folder.Path()).at("saves.sqlite"), savesBefore);

      // One more each time, and none in place of another. A journal goes with its file, unless
      // SQLite has already found it to be no journal of that file.
      const auto contents = Contents(folder.Path());
      std::map<std::string, std::string> aside;
      for (const auto& [name, content] : contents) {
        // The ending keeps out the journals, and also what lies inside a folder that was put
        // aside.
        if (name.starts_with("settings." + word) && name.ends_with(".sqlite")) {
          aside[name] = content;
        }
      }
      // One file after the first run and two after the second, this run's damaged content among
      // them.
      EXPECT_THAT(aside, SizeIs(run));
      EXPECT_THAT(aside, Contains(Pair(_, damaged)));
      EXPECT_FALSE(contents.contains("settings.sqlite-journal"));
      if (problem != "damaged") {
        // Names are sorted, so the last one is taken as the file put aside in this run.
        EXPECT_EQ(contents.at(std::prev(aside.end())->first + "-journal"), "its journal");
      }
    }
  });
}

// Pairs each kind of damage with the word expected in the message. The damage also names the test,
// so it has to be made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Desktop, Unusable,
                         testing::Values(std::pair{"garbage", "damaged"},
                                         std::pair{"header", "damaged"},
                                         std::pair{"truncated", "damaged"},
                                         std::pair{"folder", "not a file"},
                                         std::pair{"unreadable", "unreadable"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(DesktopFolder, WithoutAHomeThereIsNoDefaultFolder) {
  // Copied into a string, because the pointer from getenv may not outlast a change of the
  // variable.
  const std::optional<std::string> home =
      getenv("HOME") ? std::optional<std::string>(getenv("HOME")) : std::nullopt;
  // Runs however the test ends, so later tests find HOME as it was.
  const engine::ScopeExit restore([&] {
    home ? setenv("HOME", home->c_str(), 1) : unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
  });
  // This variable takes precedence over HOME, so it must be out of the way while HOME is tried.
  unsetenv("XDG_DATA_HOME");

  setenv("HOME", "/home/skier", 1);
  EXPECT_EQ(DesktopDevice::DefaultDataFolder(), "/home/skier/.local/share/vantorra");
  // An empty and a relative HOME are both refused, since neither gives a folder that is
  // independent of the working directory.
  for (const char* value : {"", "skier"}) {
    setenv("HOME", value, 1);
    EXPECT_THAT([] { DesktopDevice::DefaultDataFolder(); },
                testing::ThrowsMessage<Exception>(HasSubstr("HOME")))
        << value;
  }
  unsetenv("HOME");
  EXPECT_THAT([] { DesktopDevice::DefaultDataFolder(); },
              testing::ThrowsMessage<Exception>(HasSubstr("HOME is not set")));

  // HOME is still unset here, so this variable has to be enough by itself.
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(DesktopDevice::DefaultDataFolder(), "/data/vantorra");
}

// Compares the window's pixels with the game's own picture, so the answer concerns what was added
// on top. Both are read back as they stand, so call it after presenting.
bool WindowShowsPrompt() {
  const engine::Window& window = *engine::Window::Current();
  return support::ShowsPrompt(engine::gpu::ReadWindow(window.Width(), window.Height()),
                              engine::gpu::ReadScreen());
}

// The quit question, an error and the name panel each reach the window over the game's picture
// in the first frame that waits on them, and a key then answers them.
TEST_F(Desktop, EveryKindOfPromptShowsInTheWindowOverTheGame) {
  std::optional<bool> shown;
  // The watcher runs while a prompt waits inside its own loop. It judges the picture and then
  // queues the key without which the prompt would never return.
  engine::MainLoop::WatchPresents([&] {
    // Later frames are ignored, so a single Return is queued per prompt and none is left to answer
    // the next one.
    if (shown) return;
    shown = WindowShowsPrompt();
    Press({SDLK_RETURN});
  });
  // The watcher refers to a local variable. Being declared after it, this guard runs first and
  // removes the watcher in time.
  ScopeExit unwatch([] { engine::MainLoop::WatchPresents(nullptr); });

  const std::function<void()> prompts[] = {
      [&] { Device().ShowDialog(Dialog::TYPE_YES_NO, "确认", "结束游戏", std::nullopt, 0); },
      [&] { Device().ShowDialog(Dialog::TYPE_ERROR, "错误", "无法保存", std::nullopt, 0); },
      [&] { Device().ShowInputPanel({.title = "度假村的名字", .text = "白雪场"}); },
  };
  for (const auto& prompt : prompts) {
    engine::gpu::BeginFrame(engine::Window::Current()->Width(),
                            engine::Window::Current()->Height());
    engine::gpu::ClearColor({0.2f, 0.75f, 0.2f, 1});
    // Arms the watcher again, so that an earlier prompt's result cannot pass for this one's.
    shown.reset();
    prompt();
    // Still unset if no frame was presented, and the next line would then have nothing to read.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(*shown);
  }
}

enum class Picture {
  Night,        // a cleared snowfield at night, zoomed in: (19,48,62) all over
  Snow,         // the same by day
  Paper,        // of the prompt's paper colour
  ShadeColour,  // of the shade's own colour, which the shade leaves as it is
  Busy,         // many colours in small squares
};

// Indexed by the value of Picture, so the order must match the enum.
constexpr const char* PICTURE_NAMES[] = {"night", "snow", "paper", "shade colour", "busy"};

// What is laid over the game. Prompt is the real thing; the others lack the shade, the box or a
// part of one, and their names below follow the same order.
enum class Over { Prompt, ShadeAlone, BoxAlone, BoxAside, PartShade, EmptyBox };
constexpr const char* OVER_NAMES[] = {"a prompt",
                                      "the shade alone",
                                      "a box alone",
                                      "the shade and a box aside",
                                      "a whole box and the shade over the top three quarters",
                                      "the shade and an empty box"};

void DrawGame(Picture picture, Size frame) {
  const Painter painter(frame);
  const auto fill = [&](uint32_t color) { painter.Fill({0, 0, frame.width, frame.height}, color); };
  switch (picture) {
    case Picture::Night: return fill(0xFF13303E);
    case Picture::Snow: return fill(0xFFE8F0FA);
    case Picture::Paper: return fill(Prompt::PAPER);
    // The shade colour is made opaque here, so that laying the translucent shade over it gives the
    // same colour again.
    case Picture::ShadeColour: return fill(0xFF000000 | Prompt::SHADE);
    case Picture::Busy: break;
  }

  constexpr int SQUARE = 7;
  constexpr uint32_t COLORS[] = {0xFF13303E, 0xFFE8F0FA, 0xFF3C8C3C, 0xFFB04A2A,
                                 0xFF141C38, 0xFFFFD562, 0xFF7FB8E8};
  for (int y = 0; y < frame.height; y += SQUARE) {
    for (int x = 0; x < frame.width; x += SQUARE) {
      // The colour index moves by 3 per column and by 1 per row, so squares that share a side
      // differ: row 0 runs 0, 3, 6, 2, and the square below the first is 1.
      painter.Fill({x, y, SQUARE, SQUARE}, COLORS[(x / SQUARE * 3 + y / SQUARE) % 7]);
    }
  }
}

// A box as wide as a prompt's, centred, with its title bar and a button where the prompt puts
// them, or with neither.
void DrawBox(const Painter& painter, bool whole) {
  constexpr uint32_t INK = 0xFF25305A;
  const Size window = painter.Window();
  const int margin = painter.Scaled(Prompt::MARGIN), rowHeight = painter.Scaled(Prompt::ROW_HEIGHT);
  // In a narrow window the box shrinks so that half a margin stays free on either side.
  const int width = std::min(painter.Scaled(Prompt::BOX_WIDTH), window.width - margin);
  // It covers the middle half of the height: in a window 400 high, from 100 to 300.
  const Rect box{(window.width - width) / 2, window.height / 4, width, window.height / 2};
  painter.Box(box, Prompt::PAPER, INK);
  if (!whole) return;
  painter.Box({box.x, box.y, width, rowHeight}, Prompt::TITLE_BAR, INK);
  painter.Box({box.x + margin, box.Bottom() - margin - rowHeight, width / 3, rowHeight},
              Prompt::BUTTON, INK);
}

void DrawOver(Over over, Size window) {
  const Painter painter(window);
  // Gives BoxAside its size alone; in a window of 852 by 480 that is 639 by 160.
  const Rect middle{window.width / 8, window.height / 3, window.width * 3 / 4, window.height / 3};
  switch (over) {
    case Over::Prompt: {
      Prompt prompt{.title = "确认", .message = "结束游戏", .buttons = {{"是", 1}, {"否", 0}}};
      return prompt.Draw(painter);
    }
    case Over::ShadeAlone: return painter.Fill({0, 0, window.width, window.height}, Prompt::SHADE);
    case Over::BoxAlone: return DrawBox(painter, true);
    case Over::BoxAside:
      // The shade goes first, so that the box on top keeps its full colours.
      painter.Fill({0, 0, window.width, window.height}, Prompt::SHADE);
      return painter.Box({2, 2, middle.width, middle.height}, Prompt::PAPER, 0xFF25305A);
    case Over::PartShade:
      // The shade ends where the box ends, at three quarters of the height, so the strip below the
      // box stays unshaded and must give the case away.
      painter.Fill({0, 0, window.width, window.height * 3 / 4}, Prompt::SHADE);
      return DrawBox(painter, true);
    case Over::EmptyBox:
      painter.Fill({0, 0, window.width, window.height}, Prompt::SHADE);
      return DrawBox(painter, false);
  }
}

// The monkey's and the game tests' check that a prompt reached the window: it sees the box and
// the shade over any picture of the game, and misses either. The frame of the game may be
// smaller than the window, which stretches it.
TEST_F(Desktop, APromptIsSeenOverAnyPictureOfTheGameAndNotWithoutItsBoxOrShade) {
  struct Case {
    Picture picture;
    Over over;
    Size window;
    bool shown;
    // The size of the game's own picture where it differs from the window's. A frame of 426 by 240
    // in a window of 640 by 400 is stretched by about 1.5 across and 1.67 down.
    std::optional<Size> frame;
  };
  const Case cases[] = {
      {Picture::Night, Over::Prompt, {240, 400}, true},
      {Picture::Snow, Over::Prompt, {426, 240}, true},
      {Picture::Paper, Over::Prompt, {426, 240}, true},
      {Picture::Busy, Over::Prompt, {852, 480}, true},
      {Picture::Busy, Over::Prompt, {640, 400}, true, Size{426, 240}},
      {Picture::Busy, Over::Prompt, {1800, 1000}, true},  // larger than the window's first size
      {Picture::Night, Over::ShadeAlone, {240, 400}, false},
      {Picture::Snow, Over::ShadeAlone, {426, 240}, false},
      {Picture::Busy, Over::ShadeAlone, {852, 480}, false},
      {Picture::Night, Over::BoxAlone, {240, 400}, false},
      {Picture::Snow, Over::BoxAlone, {426, 240}, false},
      {Picture::Paper, Over::BoxAlone, {426, 240}, false},
      {Picture::Busy, Over::BoxAlone, {852, 480}, false},
      {Picture::Busy, Over::BoxAlone, {640, 400}, false, Size{426, 240}},
      {Picture::Busy, Over::BoxAside, {852, 480}, false},
      // The shade changes nothing here, for the player neither, so the box alone tells.
      {Picture::ShadeColour, Over::Prompt, {426, 240}, true},
      {Picture::ShadeColour, Over::BoxAlone, {426, 240}, true},
      // Windows far longer one way than the other: the box is sized by the shorter side.
      {Picture::Night, Over::Prompt, {240, 2000}, true},
      {Picture::Snow, Over::Prompt, {240, 2400}, true},
      {Picture::Night, Over::Prompt, {240, 4000}, true},
      {Picture::Snow, Over::Prompt, {2560, 400}, true},
      {Picture::Night, Over::Prompt, {3840, 600}, true},
      {Picture::Snow, Over::Prompt, {4096, 240}, true},
      {Picture::Night, Over::Prompt, {8192, 240}, true},
      {Picture::Night, Over::PartShade, {240, 400}, false},
      {Picture::Snow, Over::PartShade, {426, 240}, false},
      {Picture::Busy, Over::PartShade, {852, 480}, false},
      {Picture::Night, Over::EmptyBox, {240, 400}, false},
      {Picture::Snow, Over::EmptyBox, {426, 240}, false},
      {Picture::Busy, Over::EmptyBox, {852, 480}, false},
  };

  engine::Window& window = *engine::Window::Current();
  const Size before{window.Width(), window.Height()};
  // Later tests use the same window, so its size is restored even when an assertion ends the test
  // early.
  ScopeExit restore([&] {
    window.Resize(before.width, before.height);
    SDL_PumpEvents();
    window.RefreshSize();
  });
  for (const Case& c : cases) {
    window.Resize(c.window.width, c.window.height);
    // SDL has to take in the change before the window's stored size is read anew.
    SDL_PumpEvents();
    window.RefreshSize();
    // Everything below is placed by the size asked for, so a window that did not take it would
    // make the result meaningless.
    ASSERT_EQ((Size{window.Width(), window.Height()}), c.window);

    const Size frame = c.frame.value_or(c.window);
    engine::gpu::BeginFrame(frame.width, frame.height);
    DrawGame(c.picture, frame);
    // The game is drawn at its frame's size, but what lies over it is drawn in window pixels after
    // the stretching, so DrawOver gets the window's size.
    engine::gpu::PresentUnder(c.window.width, c.window.height, [&] { DrawOver(c.over, c.window); });
    EXPECT_EQ(WindowShowsPrompt(), c.shown)
        << OVER_NAMES[static_cast<int>(c.over)] << " over "
        << PICTURE_NAMES[static_cast<int>(c.picture)] << " in " << c.window.width << "x"
        << c.window.height << (c.frame ? ", stretched" : "");
  }
}

}  // namespace
}  // namespace desktop
