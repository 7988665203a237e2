/*
 * Computes calendar fields from a count of milliseconds and moves that count by fields. JCalendar
 * adds the zone's raw offset to its date and splits the sum as if it were UTC. Set reads the
 * current field through Get, adds the difference in local time and takes the offset off again. The
 * result returns through JDate::SetTime, which enforces the range of years.
 */
#include "framework/base/time/calendar.h"

#include <chrono>

#include "framework/base/jsystem.h"
#include "framework/platform/device/java_plugin.h"

namespace orvo {
namespace {

using namespace std::chrono;
using Instant = sys_time<milliseconds>;

constexpr int64_t FIRST_YEAR = 1;
constexpr int64_t LAST_YEAR = 9999;
constexpr Instant EARLIEST = sys_days(year(FIRST_YEAR) / 1 / 1);
// The first instant that is no longer allowed, so the last millisecond of year 9999 still is.
constexpr Instant BEYOND_LATEST = sys_days(year(LAST_YEAR + 1) / 1 / 1);

[[noreturn]] void FailOutOfRange() {
  throw ArgumentOutOfRangeException("the date is out of range");
}

// Keeps the day of the month where the target month has it.
Instant AddMonths(Instant time, int64_t count) {
  // More than 119988 months leaves the range from any valid date. Testing first also keeps the
  // count within what the chrono year can hold.
  if (std::abs(count) > LAST_YEAR * 12) FailOutOfRange();

  // Rounds down, not toward zero, so that times before 1970 fall on their own day and the time of
  // day is not negative.
  const sys_days midnight = floor<days>(time);
  year_month_day date = year_month_day(midnight) + months(count);
  // January 31 plus one month gives February 31, which becomes the last day of February.
  if (!date.ok()) date = date.year() / date.month() / last;
  return sys_days(date) + (time - midnight);
}

Instant Add(Instant time, int field, int64_t count) {
  switch (field) {
    case JCalendar::YEAR: return AddMonths(time, count * 12);
    case JCalendar::MONTH: return AddMonths(time, count);
    case JCalendar::AM_PM: return time + hours(count * 12);
    case JCalendar::HOUR:
    case JCalendar::HOUR_OF_DAY: return time + hours(count);
    case JCalendar::MINUTE: return time + minutes(count);
    case JCalendar::SECOND: return time + seconds(count);
    case JCalendar::MILLISECOND: return time + milliseconds(count);
    // Serves the day of the month, of the year and of the week alike. Set has already called Get,
    // which rejects unknown fields.
    default: return time + days(count);
  }
}

}  // namespace

JDate::JDate() : time_(JSystem::CurrentTimeMillis()) {}

void JDate::SetTime(int64_t time) {
  const Instant instant{milliseconds(time)};
  // Checked before the assignment, so a failed call leaves the old time in place.
  if (instant < EARLIEST || instant >= BEYOND_LATEST) FailOutOfRange();
  time_ = time;
}

JTimeZone::JTimeZone(std::string id)
    : id_(std::move(id)), rawOffset_(JavaPlugin::GetUtcOffset(id_)) {
  const milliseconds offset(rawOffset_);
  // Only whole minutes up to 14 hours either way are accepted as an offset.
  if (offset % minutes(1) != milliseconds(0) || abs(offset) > hours(14)) {
    throw ArgumentException("not the offset of a time zone");
  }
}

JTimeZone JTimeZone::GetDefault() {
  return JTimeZone(JavaPlugin::GetDefaultTimeZone());
}

int JCalendar::Get(int field) const {
  const Instant local{milliseconds(LocalMillis())};
  const sys_days midnight = floor<days>(local);
  const year_month_day date(midnight);
  const hh_mm_ss clock(local - midnight);

  switch (field) {
    case YEAR: return static_cast<int>(date.year());
    case MONTH: return static_cast<unsigned>(date.month()) - 1;
    case DAY_OF_MONTH: return static_cast<unsigned>(date.day());
    case DAY_OF_YEAR: return (midnight - sys_days(date.year() / 1 / 1)).count() + 1;
    // The chrono encoding starts with Sunday as 0.
    case DAY_OF_WEEK: return weekday(midnight).c_encoding() + 1;
    case AM_PM: return clock.hours().count() / 12;
    // Runs from 0 to 11, so noon and midnight both give 0.
    case HOUR: return clock.hours().count() % 12;
    case HOUR_OF_DAY: return clock.hours().count();
    case MINUTE: return clock.minutes().count();
    case SECOND: return clock.seconds().count();
    case MILLISECOND: return clock.subseconds().count();
    default: throw NotSupportedException();
  }
}

void JCalendar::Set(int field, int value) {
  // Widened first, so that an extreme value cannot overflow. Setting MONTH to 12 in December,
  // which is 11, gives a difference of 1 and lands in January of the next year.
  const int64_t difference = int64_t{value} - Get(field);
  const Instant local = Add(Instant(milliseconds(LocalMillis())), field, difference);
  date_.SetTime(local.time_since_epoch().count() - timezone_.GetRawOffset());
}

std::string JCalendar::Stamp(std::string_view separator) const {
  return fmt::format("{:04}{:02}{:02}{}{:02}{:02}{:02}", Get(YEAR), Get(MONTH) + 1,
                     Get(DAY_OF_MONTH), separator, Get(HOUR_OF_DAY), Get(MINUTE), Get(SECOND));
}

}  // namespace orvo
