/*
 * Tells the game's date and hour from the save, and the real date from the system clock.
 * GetTimeZone and IsNightTime both rest on one check of a span of hours that may pass midnight.
 * The getters for year, month and hour read the save without testing it, so a save must be loaded
 * first. Real time runs from GetTimeMillis through the default time zone into a DateTime.
 */
#include "framework/base/time/calendar.h"
#include "framework/base/time/clock_time.h"
#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int NIGHT_END_NEAR_HOUR = 4;
constexpr int NIGHT_END_HOUR = 7;
constexpr int NIGHT_START_HOUR = 23;

}  // namespace

int AppData::GetYear() {
  return App().save_->ints[SAVEI_YEAR];
}

int AppData::GetMonth() {
  return App().save_->ints[SAVEI_MONTH];
}

int AppData::GetHour() {
  return App().save_->ints[SAVEI_SEC] / TIME_HOUR;
}

// Winter takes half of the year, and the other seasons two months each from May.
int AppData::GetSeason(int month) {
  // Integer halves pick the season: 5 and 6 give 0, 7 and 8 give 1, 9 and 10 give 2.
  return month >= 5 && month <= 10 ? (month - 5) / 2 : SEASON_WINTER;
}

// Spring counts too, so this is false only in summer and autumn.
bool AppData::IsWinter() {
  // Windows can open over the title screen, which is always in winter.
  return !App().save_ || GetSeason() == SEASON_WINTER || GetSeason() == SEASON_SPRING;
}

int AppData::GetTimeZone(int hour) {
  if (CheckTimeZone(hour, 5, 8)) return TIMEZONE_MORNING;
  if (CheckTimeZone(hour, 8, 16)) return TIMEZONE_DAYTIME;
  return CheckTimeZone(hour, 16, 19) ? TIMEZONE_EVENING : TIMEZONE_NIGHT;
}

bool AppData::IsNightTime() {
  return CheckTimeZone(GetHour(), NIGHT_START_HOUR, NIGHT_END_HOUR);
}

bool AppData::IsNightTimeStart() {
  return GetHour() == NIGHT_START_HOUR;
}

bool AppData::IsNightEndTime() {
  return GetHour() == NIGHT_END_HOUR;
}

bool AppData::IsNightEndNear() {
  return GetHour() >= NIGHT_END_NEAR_HOUR && !IsNightTimeStart();
}

bool AppData::CheckTimeZone(int time, int start, int end) {
  // An end before the start means that the span passes midnight: 23 to 7 takes in hour 2 but not
  // 7, as the end itself is left out.
  return end < start ? time >= start || time < end : time >= start && time < end;
}

FixedArray<int, 3> AppData::GetSeasonShadowColor() {
  if (IsSkiSeason()) return {82, 176, 208};
  return {0, 0, 0};
}

// By calendar quarters, which begin in December, and not by the game's seasons.
int AppData::GetSeasonTime(int month, int time) {
  return time + month % 3 * SECONDS_PER_MONTH;
}

int AppData::DateToTime(int year, int month, int day, int time) {
  return DateToDays(year, month, day) * SECONDS_PER_MONTH + time;
}

// A calendar of four weeks to the month.
int AppData::DateToDays(int year, int month, int week) {
  // Year 1, month 2, week 3 gives ((12 + 2) * 4 + 3) * 7 = 413.
  return ((year * 12 + month) * 4 + week) * 7;
}

JTimeZone AppData::GetSystemTimeZone() {
  JTimeZone zone = JTimeZone::GetDefault();
  // A reference, so the first call writes the zone into the system save. Later calls keep that
  // record but still return the current default.
  if (std::string& recorded = sysSave_->strs[SYSSAVES_TIME_ZONE]; recorded.empty()) {
    recorded = zone.GetID();
    Lib::Log("---- time zone=" + recorded + " -----");
  }
  return zone;
}

JCalendar AppData::GetCalendar(int64_t milliseconds) {
  JCalendar calendar(GetSystemTimeZone());
  calendar.SetTimeInMillis(milliseconds);
  return calendar;
}

int64_t AppData::GetTimeMillis(bool offset) const {
  return ClockTime::GetTime() + (offset && save_ ? save_->lngs[SAVEL_OFFSETTIME] : 0);
}

AppData::DateTime AppData::GetCalendar2() {
  return GetCalendar2(GetTimeMillis());
}

AppData::DateTime AppData::GetCalendar2(int64_t milliseconds) {
  const JCalendar calendar = GetCalendar(std::max<int64_t>(milliseconds, 0));
  // The calendar counts months from 0 and weekdays from 1 for Sunday, so after the shifts January
  // is 1 and Sunday is 0.
  return {
      .year = calendar.Get(JCalendar::YEAR),
      .month = calendar.Get(JCalendar::MONTH) + 1,
      .day = calendar.Get(JCalendar::DAY_OF_MONTH),
      .weekday = calendar.Get(JCalendar::DAY_OF_WEEK) - 1,
      .hour = calendar.Get(JCalendar::HOUR_OF_DAY),
      .minute = calendar.Get(JCalendar::MINUTE),
      .second = calendar.Get(JCalendar::SECOND),
      .millisecond = calendar.Get(JCalendar::MILLISECOND),
  };
}

}  // namespace game
