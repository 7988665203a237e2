#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/gpu/bitmap.h"
#include "framework/app/keys.h"
#include "framework/base/log.h"
#include "game/prelude.h"
#include "support/game/game_device.h"
#include "support/temp_folder.h"

namespace orvo {
class FormBase;
class SurfaceBase;
}  // namespace orvo

namespace game {
class GameForm;
class Main;
class SubForm;
}  // namespace game

namespace support {

using orvo::Array, orvo::Exception, orvo::Keys, orvo::Point, orvo::Shared;

struct GameOptions {
  orvo::Size size{426, 240};  // small, because the renderer may be a software one
  std::string language = "zh";
  bool debug = false;
  std::optional<std::string> dataFolder;  // in place of a temporary one
  // As a player's game runs: on the real clock, drawing every frame. Get then stops as soon as the
  // title is up, since all that this is for is timing the start.
  bool realClock = false;
  // The device's from the start, before the game boots; see ScriptedDevice.
  std::function<void()> beforeWrite;
};

// An error that the game caught and logged, or something that it failed to do in time.
ENGINE_EXCEPTION(GameError, Exception);

// Plays the real game, with its real content and renderer, on the virtual clock and in a temporary
// data folder. Input goes in where the window's does. The game is made of singletons, so a process
// has one driver and boots once; Reset gives each test a clean title screen.
//
// Every call that runs frames throws GameError when the game has swallowed an error meanwhile.
class GameDriver : private orvo::LogListener {
 public:
  static constexpr int PATIENCE = 2000;  // frames

  // Boots to the title's menu on first use. Only that call's options count.
  static GameDriver& Get(const GameOptions& options = {});
  ~GameDriver() override;

  // ---- Getting somewhere (game_journeys.cpp)

  // The title's menu, with no saves and with the settings of a first start.
  void Reset();
  // Leaves whatever is open without saving.
  void GoToTitle();
  enum class Mode { Normal, Hard };
  // Whether the game takes over what the last ending left for the next one.
  enum class Legacy { None, CarryOver };
  // From the title's screens to the map in the first slot, with the opening talks closed. The
  // title offers hard mode only after an ending, but the game runs it from the first.
  void StartNewGame(int64_t seed = 1, Mode mode = Mode::Normal, Legacy legacy = Legacy::None);
  void ContinueGame(int slot = 0, bool automatic = false);
  // Pushes a screen and gives it `frames` drawn frames to appear.
  void Open(const Shared<orvo::FormBase>& form, int frames = 12);
  // Reads or backs out of every window until the map or the title is on top again.
  void CloseWindows();
  // Is asked first about each of those windows; true when it has pressed something itself.
  void SetWindowHandler(std::function<bool()> handler) { windowHandler_ = std::move(handler); }
  // Lets the resort run unseen for so many updates of the map, closing windows as they come.
  void Play(int mapFrames);
  // The main menu, on its System page.
  void OpenSystemTab();
  // System > Quit Game, answered Yes.
  void QuitFromSystemMenu();
  // Esc on the map, with the quit question answered Yes.
  void QuitWithEscape();

  // ---- Frames

  void Step(int frames = 1);
  // Without drawing, which is far faster. Nothing can be tapped until a frame has been drawn.
  void Skip(int frames = 1);
  void StepUntil(const std::string& what, const std::function<bool()>& done, int limit = PATIENCE);
  void SkipUntil(const std::string& what, const std::function<bool()>& done, int limit = PATIENCE);

  // ---- Input. Each call runs the frames that the game needs to take it in.

  // By key id: Keys::KEYID_SELECT.
  void Press(int keyId);
  void PressUnseen(int keyId);
  void Hold(int keyId, int frames);
  void PressBack();
  // Points are in game units of the view.
  void Tap(Point point);
  // The middle of a component that the last drawn frame registered on the view.
  void Tap(int id, int value);
  // On the pad: Keys::KEYID_SOFT1 or KEYID_SOFT2.
  void TapSoftKey(int keyId);
  void Drag(Point from, Point to, int frames = 6);
  // A notch a frame, positive away from the player: zooms the map in, scrolls a list up.
  void Wheel(Point point, int notches);
  void Resize(orvo::Size size);
  // As a quick hand: so many clicks at a point, or presses of a key, one every `framesApart`
  // frames, or all at once with 0. The last comes in after that, and the driver waits until the
  // game has taken it as Tap and Press do.
  void TapRapidly(Point point, int taps, int framesApart);
  void PressRapidly(int keyId, int presses, int framesApart);
  // As a hand too fast for the game: so many clicks at a point arrive at once, a key is pressed
  // and held, and then comes Esc; the key goes up at the end. Throws when Esc waits behind the
  // clicks for more than a moment, or a click lands after it.
  void Burst(Point point, int clicks, int heldKeyId);

  // ---- Looking

  Shared<orvo::FormBase> Top() const;
  // The top screen's name for messages, such as "TitleForm:0".
  std::string Describe() const;
  // Whether a menu of that SubForm::TYPE_ is on top.
  bool IsMenu(int type) const;
  bool IsOnMap() const;
  bool IsOnTitle() const;
  game::GameForm& Map() const;
  bool HasQuit() const;
  // The last drawn frame.
  engine::gpu::Bitmap Picture() const;
  void Screenshot(const std::string& pngPath) const;

  ScriptedDevice& Device() { return device_; }
  const std::string& DataFolder() const { return dataFolder_; }
  // In English: the Chinese texts that had no translation.
  const std::set<std::string>& Untranslated() const { return untranslated_; }

  // For tests of error paths: runs `action` and returns the errors instead of throwing.
  Array<std::string> CollectErrors(const std::function<void()>& action);

 private:
  // A menu ignores the keys for two updates after it has changed.
  static constexpr int SETTLE_FRAMES = 3;

  explicit GameDriver(const GameOptions& options);

  void OnRecvLog(const std::string& log) override;
  void CheckFrame();
  void RunUntil(const std::string& what, const std::function<bool()>& done, int limit,
                void (GameDriver::*run)(int));
  void MoveMouse(const orvo::SurfaceBase& surface, Point point);
  void Click(const orvo::SurfaceBase& surface, Point point);
  void FinishIntro();
  void OpenSaveSlots(int slot);
  void WaitForMap();
  void NudgeWindow(int attempt);

  TempFolder folder_;
  std::string dataFolder_;
  ScriptedDevice device_;
  std::unique_ptr<game::Main> app_;
  orvo::Bytes firstSystemSave_;
  Array<std::string> errors_;
  bool collecting_ = false;
  std::function<bool()> windowHandler_;
  std::set<std::string> untranslated_;
};

}  // namespace support
