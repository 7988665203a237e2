/*
 * Formats times and adapts the number of logic steps per frame to the measured frame rate.
 * CheckFpsBoost must run once per drawn frame: it counts the frames in one-second windows and,
 * when a window closes, picks a step pattern from the average. GetFpsSkipNum then hands out that
 * pattern entry by entry. The meter and the pattern are shared by the whole program.
 */
#include "framework/base/jsystem.h"
#include "framework/base/time/calendar.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int WINDOW_MILLIS = 1000;
constexpr int TARGET_FPS = 20;
constexpr int SKIPPING_FPS = 15;  // below this the game counts as skipping frames

// Counts the drawn frames of the last five seconds.
struct FrameRateMeter {
  int64_t nextTime = 0;  // when the current window closes
  int frames = 0;        // in the current window
  FixedArray<int, 5> windows;
  int nextWindow = 0;
  bool skipping = false;

  // None before any window has had a frame.
  std::optional<int> GetAverage() const {
    // Windows without frames are left out, so the average is not dragged down before all five are
    // filled. The added 1 offsets small losses: 20, 19 and 20 frames give 60 / 3 = 20.
    const int counted = std::ranges::count_if(windows, [](int count) { return count > 0; });
    if (counted == 0) return std::nullopt;
    return (1 + Lib::Sum(windows)) / counted;
  }
} meter;

// Logic steps for each frame, round and round.
Array<int> stepPattern{1};
int patternPosition = 0;

void ChooseStepPattern(int fps) {
  if (fps <= 12) {
    stepPattern = {fps <= 5 ? 4 : fps <= 8 ? 3 : 2};
    return;
  }

  patternPosition = 0;
  if (fps >= 18) {
    stepPattern = {1};
    return;
  }
  // From 13 to 17 frames some frames take two steps. At 14 there are (20 - 14) / 2 = 3 twos and 11
  // ones, so 17 steps in 14 frames, shuffled so that the twos are not bunched at the start.
  stepPattern.assign(fps, 1);
  std::fill_n(stepPattern.begin(), (TARGET_FPS - fps) / 2, 2);
  Lib::Shuffle(stepPattern);
}

std::string TwoDigits(int value) {
  return fmt::format("{:02}", value);
}

}  // namespace

Lib::TimeSplit Lib::GetTimeSplit(int64_t time) {
  time = std::max<int64_t>(time, 0);
  return {int(time / 3600), int(time % 3600 / 60), int(time % 60)};
}

// Leading units that are zero are left out, and hours are not padded: 3661 seconds show 1, 01 and
// 01, and 65 seconds show 01 and 05.
std::string Lib::GetTimeStr(int64_t time) {
  const auto [hours, minutes, seconds] = GetTimeSplit(time);
  if (hours > 0) return LT("<0>小时<1>分<2>秒", hours, TwoDigits(minutes), TwoDigits(seconds));
  if (minutes > 0) return LT("<0>分<1>秒", TwoDigits(minutes), TwoDigits(seconds));
  return LT("<0>秒", TwoDigits(seconds));
}

std::string Lib::GetRealTimeStr(int64_t time) {
  const JCalendar date = apdat_->GetCalendar(time * 1000);
  const auto padded = [&](int field) { return TwoDigits(date.Get(field)); };
  return LT("<0>年<1>月<2>日<3>时<4>分<5>秒", date.Get(JCalendar::YEAR),
            date.Get(JCalendar::MONTH) + 1, padded(JCalendar::DAY_OF_MONTH),
            padded(JCalendar::HOUR_OF_DAY), padded(JCalendar::MINUTE), padded(JCalendar::SECOND));
}

void Lib::setCalendar(JCalendar& cal, int year, int month, int day, int hour, int min, int sec) {
  cal.Set(JCalendar::YEAR, year);
  cal.Set(JCalendar::MONTH, month);
  cal.Set(JCalendar::DAY_OF_MONTH, day);
  cal.Set(JCalendar::HOUR_OF_DAY, hour);
  cal.Set(JCalendar::MINUTE, min);
  cal.Set(JCalendar::SECOND, sec);
}

// The last pattern stays in force until a new measurement has been made.
void Lib::InitFpsBoost() {
  // With nextTime at 0 the next CheckFpsBoost closes a window at once. That window holds 0 frames
  // and so does not count in the average.
  meter = {};
}

void Lib::ResetFrameSkip() {
  InitFpsBoost();
  ChooseStepPattern(TARGET_FPS);
}

bool Lib::CheckFpsBoost() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (now <= meter.nextTime) {
    meter.frames++;
    return meter.skipping;
  }

  meter.nextTime = now + WINDOW_MILLIS;
  // The frame that closes a window is counted as the first of the next one, hence the 1.
  meter.windows[meter.nextWindow] = std::exchange(meter.frames, 1);
  meter.nextWindow = (meter.nextWindow + 1) % meter.windows.Length();

  const std::optional<int> fps = meter.GetAverage();
  // Without an average the game does not count as skipping, and the pattern stays as it is.
  meter.skipping = fps && *fps < SKIPPING_FPS;
  if (fps) ChooseStepPattern(*fps);
  return meter.skipping;
}

int Lib::GetFpsSkipNum() {
  // Taking the remainder before the access keeps the position valid after a shorter pattern has
  // been chosen.
  patternPosition = (patternPosition + 1) % stepPattern.Length();
  return stepPattern[patternPosition];
}

}  // namespace game
