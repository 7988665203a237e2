/*
 * Runs the whole game inside a test: starts it once, feeds it keys and mouse events, advances it
 * frame by frame and waits for conditions. Input is queued and taken up by the frames that follow,
 * so the methods that press or click also run enough frames for the effect to show. Step draws its
 * frames, while Skip runs them unseen. After each frame CheckFrame turns errors the game has
 * logged into an exception, unless CollectErrors is gathering them. The driver is a single static
 * object, so its game carries over from one test to the next.
 */
#include "support/game/game_driver.h"

#include "engine/gpu/frame.h"
#include "engine/system/clock.h"
#include "engine/window/input.h"
#include "engine/window/main_loop.h"
#include "engine/window/screen.h"
#include "framework/app/canvas.h"
#include "framework/base/text/string_util.h"
#include "framework/io/property.h"
#include "framework/locale/language.h"
#include "game/core/app_data.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/my_config.h"
#include "game/screens/startup/title_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"
#include "support/test_window.h"

namespace support {
namespace {

using namespace game;
using engine::Input;
using engine::KeyCode;
using engine::MainLoop;
using engine::MouseButton;

constexpr int64_t START_OF_TIME = 1'704'101'400'000;  // 2024-01-01 09:30 UTC

// A mouse event is sampled in one frame and dispatched in the next.
constexpr int MOUSE_LATENCY = 2;
// How long what follows a burst of clicks may wait behind them.
constexpr int BURST_PATIENCE_SECONDS = 2;

FormManager& Forms() {
  return FormManager::GetInstance();
}

// Searches the game's own key mapping backwards. If several keys share an id, the one with the
// lowest code is used.
KeyCode DeviceKeyFor(int keyId) {
  for (int code = 0; code <= static_cast<int>(KeyCode::Home); ++code) {
    if (Canvas::GetKeyID(static_cast<KeyCode>(code)) == keyId) return static_cast<KeyCode>(code);
  }
  throw ArgumentException(fmt::format("no key of the keyboard has the id {}", keyId));
}

// The middle of the part that lies on the surface, in the surface's units, so that a component
// reaching over the edge can still be hit. A width of 480 pixels at ratio 200 is 240 units; a
// component at x 220, 40 wide, is cut off at 240 and gives 230.
Point MiddleOf(const TouchComponent& component, const SurfaceBase& surface) {
  const auto units = [&](int pixels) { return ToInt(pixels * 100 / surface.GetScaleRatio()); };
  const auto middle = [](int start, int length, int limit) {
    return (std::max(start, 0) + std::min(start + length, limit)) / 2;
  };
  return {middle(component.x, component.width, units(surface.GetWidth())),
          middle(component.y, component.height, units(surface.GetHeight()))};
}

}  // namespace

// Only the options of the first call build the game; later calls still apply the size and
// `realClock`. The window is set up first because the game starts in it.
GameDriver& GameDriver::Get(const GameOptions& options) {
  TestWindow({.width = options.size.width, .height = options.size.height});
  static GameDriver driver(options);
  if (options.realClock) {
    // Until a frame has shown it.
    int64_t presented = 0;
    // `painted` holds only if the time of the last present has changed since the check before, so
    // being on the title is not enough: a new picture must have come out too.
    driver.StepUntil("the title", [&] {
      const int64_t now = MainLoop::LastPresentMicros();
      const bool painted = std::exchange(presented, now) != now;
      return driver.IsOnTitle() && painted;
    });
    return driver;
  }
  // The stored system save doubles as the mark that the intro is done. It is set last, so a start
  // that throws on the way is tried again by the next call.
  if (driver.firstSystemSave_.empty()) {
    driver.SkipUntil("the title", [] { return driver.IsOnTitle(); });
    driver.FinishIntro();
    driver.firstSystemSave_ = App().sysSave_->ToByteArray();
  }
  return driver;
}

GameDriver::GameDriver(const GameOptions& options)
    : dataFolder_(options.dataFolder.value_or(folder_.Path())),
      device_({.dataFolder = dataFolder_, .language = options.language}) {
  // Clock, entropy, listeners and hooks are all in place before Main is created, so its start
  // already runs under them.
  options.realClock ? engine::Clock::UseReal() : engine::Clock::UseVirtual(START_OF_TIME);
  engine::Entropy::Fix(0);
  Log::SetListener(this);
  Language::SetMissListener([this](const std::string& text) { untranslated_.insert(text); });
  MyConfig::DEBUG = options.debug;
  device_.beforeWrite = options.beforeWrite;

  app_ = std::make_unique<Main>();
  MainLoop::Start(*app_);
}

// The listeners point to this object and must be gone before it is.
GameDriver::~GameDriver() {
  engine::Clock::StopWorkers();
  Language::SetMissListener(nullptr);
  Log::SetListener(nullptr);
}

// Only notes the error; CheckFrame raises it once the frame is over, not in the middle of the
// game's own code.
void GameDriver::OnRecvLog(const std::string& log) {
  errors_.push_back(log);
}

// The replacement screen is pushed before the throw, so the game can go on even though this test
// fails.
void GameDriver::CheckFrame() {
  if (errors_.empty()) return;

  // An error closes every screen, which would end the game for all later tests too.
  const auto usable = [](const Shared<FormBase>& form) { return form->CheckUsable(); };
  if (std::ranges::none_of(Forms().FormsFromTop(), usable)) {
    Forms().Push(MakeShared<FormBase>(FORMID_PRINT));
  }
  // Empties the list as it throws, so the same errors are not raised again after the next frame.
  if (!collecting_) throw GameError(StringUtil::Join(std::exchange(errors_, {}), "\n"));
}

// Collecting ends even if the action throws.
Array<std::string> GameDriver::CollectErrors(const std::function<void()>& action) {
  collecting_ = true;
  ScopeExit stop([this] { collecting_ = false; });
  action();
  return std::exchange(errors_, {});
}

void GameDriver::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    MainLoop::RunFrame();
    CheckFrame();
  }
}

void GameDriver::Skip(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    MainLoop::RunUnseenFrame();
    // It is the draw pass that allows the next update.
    if (Top() && Top()->IsAlive()) Top()->formProcMode_ = FormBase::MODE_READY;
    CheckFrame();
  }
}

// The condition is tested before the first frame, so one that already holds costs none. With a
// limit of 2 it is tested three times around two frames, and then the wait fails with the current
// screen and the last dialog in the message.
void GameDriver::RunUntil(const std::string& what, const std::function<bool()>& done, int limit,
                          void (GameDriver::*run)(int)) {
  for (int frame = 0; !done(); ++frame) {
    if (frame == limit) {
      const std::string said = device_.dialogs.empty() ? "" : "; it said " + device_.dialogs.back();
      throw GameError(fmt::format("waited in vain for {} on {}{}", what, Describe(), said));
    }
    (this->*run)(1);
  }
}

void GameDriver::StepUntil(const std::string& what, const std::function<bool()>& done, int limit) {
  RunUntil(what, done, limit, &GameDriver::Step);
}

void GameDriver::SkipUntil(const std::string& what, const std::function<bool()>& done, int limit) {
  RunUntil(what, done, limit, &GameDriver::Skip);
}

void GameDriver::Press(int keyId) {
  Hold(keyId, 1);
}

void GameDriver::Hold(int keyId, int frames) {
  Input::QueueKey(DeviceKeyFor(keyId), true);
  {
    // Queues the release even if a frame throws, or the key would stay down for whatever runs
    // next. The inner block ends before the settling frames, so they run with the key up.
    ScopeExit release([&] { Input::QueueKey(DeviceKeyFor(keyId), false); });
    Step(frames);
  }
  Step(SETTLE_FRAMES);
}

// Press and release are queued together, with one frame added to the settling for them.
void GameDriver::PressUnseen(int keyId) {
  Input::QueueKey(DeviceKeyFor(keyId), true);
  Input::QueueKey(DeviceKeyFor(keyId), false);
  Skip(1 + SETTLE_FRAMES);
}

void GameDriver::PressBack() {
  Input::QueueKey(KeyCode::Escape, true);
  Input::QueueKey(KeyCode::Escape, false);
  Step(1 + SETTLE_FRAMES);
}

// Aims at the middle of a unit and flips y, which the input counts from the bottom. On a surface
// at (10, 20) with ratio 200 and a screen 600 high, (5, 5) becomes x 10 + 5.5 * 2 = 21 and y 600 -
// 20 - 11 = 569.
void GameDriver::MoveMouse(const SurfaceBase& surface, Point point) {
  const float scale = surface.GetScaleRatio() / 100;
  Input::QueueMouseMove({surface.GetX() + (point.x + 0.5f) * scale,
                         engine::Screen::Height() - surface.GetY() - (point.y + 0.5f) * scale});
}

void GameDriver::Click(const SurfaceBase& surface, Point point) {
  MoveMouse(surface, point);
  Input::QueueMouseButton(MouseButton::Left, true);
  Input::QueueMouseButton(MouseButton::Left, false);
  Step(1 + MOUSE_LATENCY + SETTLE_FRAMES);
}

void GameDriver::Tap(Point point) {
  Click(GameView::GetInstance(), point);
}

// Finds the component by id and value and taps its visible middle; one that is not there is an
// error, not a tap that misses.
void GameDriver::Tap(int id, int value) {
  const GameView& view = GameView::GetInstance();
  const Shared<TouchComponent> component = view.GetComponent(id, value);
  if (!component) {
    throw GameError(fmt::format("no component {} with value {:#x} on {}", id, value, Describe()));
  }
  Tap(MiddleOf(*component, view));
}

// Soft keys carry a key mask as their value, so the id is turned into one before comparing.
void GameDriver::TapSoftKey(int keyId) {
  const GamePad& pad = GamePad::GetInstance();
  for (const Shared<TouchComponent>& key : pad.GetComponents()) {
    if (key->value == Keys::KeyMask(keyId)) return Click(pad, MiddleOf(*key, pad));
  }
  throw GameError(fmt::format("no soft key {} on {}", keyId, Describe()));
}

// The button goes down at `from` and stays there for one frame before the moves begin. Steps are
// whole units but the last lands exactly on `to`: from x 10 to 20 in 4 frames goes 12, 15, 17, 20.
void GameDriver::Drag(Point from, Point to, int frames) {
  const GameView& view = GameView::GetInstance();
  MoveMouse(view, from);
  Input::QueueMouseButton(MouseButton::Left, true);
  {
    // Lets go even if a frame throws, and before the settling frames.
    ScopeExit release([] { Input::QueueMouseButton(MouseButton::Left, false); });
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
      MoveMouse(view, {from.x + (to.x - from.x) * frame / frames,
                       from.y + (to.y - from.y) * frame / frames});
      Step();
    }
  }
  Step(MOUSE_LATENCY + SETTLE_FRAMES);
}

// Each notch gets a frame of its own. The sign sets the direction, and zero only moves the mouse.
void GameDriver::Wheel(Point point, int notches) {
  MoveMouse(GameView::GetInstance(), point);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    Input::QueueWheel(notches > 0 ? 1 : -1);
    Step();
  }
  Step(MOUSE_LATENCY);
}

void GameDriver::Resize(Size size) {
  TestWindow().Resize(size.width, size.height);
  Step(SETTLE_FRAMES);
}

// With `framesApart` at 0 no frame runs between the taps, so they all wait in the queue together.
void GameDriver::TapRapidly(Point point, int taps, int framesApart) {
  MoveMouse(GameView::GetInstance(), point);
  for (int tap = 0; tap < taps; ++tap) {
    Input::QueueMouseButton(MouseButton::Left, true);
    Input::QueueMouseButton(MouseButton::Left, false);
    Step(framesApart);
  }
  Step(1 + MOUSE_LATENCY + SETTLE_FRAMES);
}

void GameDriver::PressRapidly(int keyId, int presses, int framesApart) {
  for (int press = 0; press < presses; ++press) {
    Input::QueueKey(DeviceKeyFor(keyId), true);
    Input::QueueKey(DeviceKeyFor(keyId), false);
    Step(framesApart);
  }
  Step(1 + SETTLE_FRAMES);
}

// Queues all the clicks, then a held key, then Esc, without running a frame in between, and checks
// that Esc is not kept waiting behind the clicks.
void GameDriver::Burst(Point point, int clicks, int heldKeyId) {
  MoveMouse(GameView::GetInstance(), point);
  for (int click = 0; click < clicks; ++click) {
    Input::QueueMouseButton(MouseButton::Left, true);
    Input::QueueMouseButton(MouseButton::Left, false);
  }
  const KeyCode held = DeviceKeyFor(heldKeyId);
  Input::QueueKey(held, true);
  // The key stays down through all the checks below and is released on every way out.
  ScopeExit release([&] { Input::QueueKey(held, false); });
  Input::QueueKey(KeyCode::Escape, true);
  Input::QueueKey(KeyCode::Escape, false);

  // The player stops and presses Esc: that must count at once, and a question that it asks must
  // be up, not the clicks going on under it.
  const int patience = BURST_PATIENCE_SECONDS * engine::Screen::TargetFrameRate();
  int frames = 0;
  // Counts the frames until the game sees Esc go down. At a target rate of 60 the limit is 2 * 60
  // = 120.
  for (; !Input::GetKey(KeyCode::Escape); ++frames) {
    if (frames == patience) {
      // Taken before the queue is emptied, since those frames may change the screen. A click is
      // two changes, so 50 clicks allow 100 frames plus PATIENCE.
      const std::string where = Describe();
      // Unseen, so that what comes next starts from a game that has taken them all.
      for (int frame = 0; Input::HasQueuedChanges() && frame < 2 * clicks + PATIENCE; ++frame) {
        Skip();
      }
      throw GameError(
          fmt::format("Esc after a burst of {} clicks was still waiting {} frames later "
                      "on {}, behind the clicks",
                      clicks, frames, where));
    }
    Step();
  }
  // A press seen in these frames comes from a click still queued behind Esc, which would act on
  // whatever Esc has opened.
  for (int frame = 0; frame < SETTLE_FRAMES; ++frame) {
    Step();
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
      throw GameError(fmt::format("a click of the burst landed on {} after Esc", Describe()));
    }
  }
}

Shared<FormBase> GameDriver::Top() const {
  return Forms().GetTopForm();
}

std::string GameDriver::Describe() const {
  return Top() ? Top()->ToString() : "no screen";
}

bool GameDriver::IsMenu(int type) const {
  const Shared<SubForm> menu = SubForm::Top();
  return menu && menu->type_ == type;
}

// A map screen on top that is no longer alive does not count.
bool GameDriver::IsOnMap() const {
  return Top() && Top()->GetId() == FORMID_GAME && Top()->IsAlive();
}

bool GameDriver::IsOnTitle() const {
  return Top() && Top()->GetId() == FORMID_TITLE && Top()->IsAlive();
}

// Needs a game screen to exist, as the pointer is followed without a check.
GameForm& GameDriver::Map() const {
  return *App().frmGame_;
}

bool GameDriver::HasQuit() const {
  return MainLoop::IsQuitRequested();
}

engine::gpu::Bitmap GameDriver::Picture() const {
  return engine::gpu::ReadScreen();
}

// A picture that cannot be written fails the test instead of going unnoticed.
void GameDriver::Screenshot(const std::string& pngPath) const {
  if (!engine::gpu::SaveScreenshot(pngPath)) throw IOException("cannot write " + pngPath);
}

}  // namespace support
