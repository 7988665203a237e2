/*
 * Plays the game with random inputs and gathers what goes wrong into a Report. Monkey starts a new
 * game or continues a saved one, then loops: it leaves the title if need be, has Hands make one
 * weighted random input through the driver, and turns a GameError into a report entry before going
 * back to the saved game. Hands keeps the latest inputs, so that each error can tell what led up
 * to it.
 */
#include "playtest/monkey.h"

#include <random>

#include "game/core/app_data.h"
#include "game/ui/game_view.h"

namespace playtest {
namespace {

using namespace game;

constexpr int INPUTS_BETWEEN_EXITS = 150;
constexpr int LONGEST_PAUSE = 300;  // frames
constexpr int REMEMBERED_INPUTS = 6;
// Clicks that a fast hand lands before the game has taken the first.
constexpr int BURST_CLICKS = 400;

// As often as they are listed.
constexpr FixedArray KEYS{Keys::KEYID_SELECT, Keys::KEYID_SELECT, Keys::KEYID_SELECT,
                          Keys::KEYID_UP,     Keys::KEYID_DOWN,   Keys::KEYID_DOWN,
                          Keys::KEYID_LEFT,   Keys::KEYID_RIGHT,  Keys::KEYID_SOFT1,
                          Keys::KEYID_SOFT2};
constexpr FixedArray WINDOW_SIZES{Size{426, 240}, Size{240, 400}, Size{320, 240}, Size{250, 250}};

class Hands {
 public:
  Hands(support::GameDriver& driver, int64_t seed) : driver_(driver), random_(seed) {}

  void DoSomething() {
    struct Habit {
      int weight;
      void (Hands::*act)();
    };
    // The weights add up to 100, the range of the draw in DoSomething, so one habit is always
    // chosen. Change one and another must make up for it.
    static constexpr Habit HABITS[] = {
        {44, &Hands::PressKey}, {33, &Hands::TapComponent}, {9, &Hands::TapAnywhere},
        {5, &Hands::Drag},      {3, &Hands::Wait},          {3, &Hands::GoBack},
        {1, &Hands::Zoom},      {1, &Hands::Resize},        {1, &Hands::Burst},
    };

    // Each weight is taken off until the draw falls below zero. A draw of 80 goes to 36, then 3,
    // then -6, which picks TapAnywhere.
    int draw = Below(100);
    for (const Habit& habit : HABITS) {
      draw -= habit.weight;
      if (draw < 0) return (this->*habit.act)();
    }
  }

  std::string LastInputs() const { return fmt::format("{}", fmt::join(lastInputs_, "; ")); }

 private:
  // From 0 to limit - 1; a limit of zero or less gives 0 instead of a division by zero.
  int Below(int limit) { return static_cast<int>(random_() % std::max(limit, 1)); }

  Point Anywhere() {
    const GameView& view = GameView::GetInstance();
    return {Below(view.GetGameWidth()), Below(view.GetGameHeight())};
  }

  // Called before the input is made, so that an input that throws is already in the list, with the
  // screen it was made on. The seventh entry pushes out the oldest.
  void Note(const std::string& input) {
    lastInputs_.push_back(input + " on " + driver_.Describe());
    if (lastInputs_.Length() > REMEMBERED_INPUTS) lastInputs_.erase(lastInputs_.begin());
  }

  void PressKey() {
    const int key = KEYS[Below(KEYS.Length())];
    Note(fmt::format("key {}", key));
    driver_.Press(key);
  }

  void TapComponent() {
    const auto& components = GameView::GetInstance().GetComponents();
    if (components.empty()) return TapAnywhere();

    // Holds its own share of the component, as the tap may change the list it came from.
    const Shared<TouchComponent> target = components[Below(components.Length())];
    Note(fmt::format("tap {}/{:#x}", target->id, target->value));
    driver_.Tap(target->id, target->value);
  }

  void TapAnywhere() {
    const Point point = Anywhere();
    Note(fmt::format("tap at {},{}", point.x, point.y));
    driver_.Tap(point);
  }

  void Drag() {
    const Point from = Anywhere();
    Note("drag");
    driver_.Drag(from, Anywhere(), 3);
  }

  void Wait() {
    Note("wait");
    driver_.Skip(Below(LONGEST_PAUSE));
    driver_.Step();
  }

  void GoBack() {
    Note("back");
    driver_.PressBack();
  }

  void Zoom() {
    const Point point = Anywhere();
    Note("zoom");
    driver_.Wheel(point, Below(2) == 0 ? 2 : -2);
  }

  void Burst() {
    const Point point = Anywhere();
    const int key = KEYS[Below(KEYS.Length())];
    Note(fmt::format("burst at {},{} holding key {}", point.x, point.y, key));
    driver_.Burst(point, BURST_CLICKS, key);
  }

  void Resize() {
    Note("resize");
    driver_.Resize(WINDOW_SIZES[Below(WINDOW_SIZES.Length())]);
  }

  support::GameDriver& driver_;
  // Every choice draws from this one generator, so an added or reordered draw changes all later
  // inputs of a seed.
  std::mt19937_64 random_;
  Array<std::string> lastInputs_;
};

// Title screens are short of things to do, and one of them quits.
void ReturnToGame(support::GameDriver& driver) {
  if (driver.IsOnTitle()) driver.ContinueGame();
}

}  // namespace

Report Monkey(support::GameDriver& driver, const MonkeyOptions& options) {
  // Either leaves the game saved, so that there is one to go back to after an error.
  if (options.continueSaved) {
    driver.ContinueGame();
  } else {
    Report start = Run(driver, options.before);
    if (start.Failed()) return start;
  }

  Report report;
  Hands hands(driver, options.before.seed);
  support::ScriptedDevice& device = driver.Device();
  // The monkey meets the game's questions as a player does, and sees whether they show.
  device.ShowPrompts(true);
  // Runs on every way out of Monkey, an exception included.
  ScopeExit scripted([&] { device.ShowPrompts(false); });
  const auto noteUnseenPrompts = [&](int input) {
    // The exchange empties the device's list, so a prompt is reported only once.
    for (const std::string& prompt : std::exchange(device.unseenPrompts, {})) {
      report.Error(
          fmt::format("input {}: the window went on showing the game while it waited on "
                      "\"{}\"\n  after {}",
                      input, prompt, hands.LastInputs()));
    }
  };

  int inputs = 0;
  while (inputs < options.inputs && !driver.HasQuit()) {
    try {
      ReturnToGame(driver);
      // Counted before acting, so that an error names the input that caused it.
      ++inputs;
      hands.DoSomething();
      if (inputs % INPUTS_BETWEEN_EXITS == 0) driver.CloseWindows();
    } catch (const support::GameError& error) {
      report.Error(
          fmt::format("input {}: {}\n  after {}", inputs, MessageOf(error), hands.LastInputs()));
      driver.GoToTitle();
      driver.ContinueGame();
    }
    // Outside the try, so prompts are also checked after an input that failed.
    noteUnseenPrompts(inputs);
  }

  report.Add("inputs", inputs);
  // Quitting is one of the things that a player may do; it ends the run early.
  if (driver.HasQuit()) report.Add("quit_after", hands.LastInputs());
  return report;
}

}  // namespace playtest
