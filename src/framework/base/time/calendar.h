#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// An instant, in milliseconds since 1970-01-01 UTC.
class JDate {
 public:
  JDate();  // now
  explicit JDate(int64_t time) { SetTime(time); }

  int64_t GetTime() const { return time_; }
  // Fails outside the years 1 to 9999.
  void SetTime(int64_t time);

  bool operator==(const JDate&) const = default;

 private:
  int64_t time_ = 0;
};

// A zone reduced to its standard offset: daylight saving is never applied.
class JTimeZone {
 public:
  explicit JTimeZone(std::string id);
  static JTimeZone GetDefault();

  const std::string& GetID() const { return id_; }
  int GetRawOffset() const { return rawOffset_; }

 private:
  std::string id_;
  int rawOffset_;  // milliseconds ahead of UTC
};

// A date seen through a zone.
class JCalendar {
 public:
  static constexpr int YEAR = 1;
  static constexpr int MONTH = 2;  // January is 0
  static constexpr int DAY_OF_MONTH = 5;
  static constexpr int DAY_OF_YEAR = 6;
  static constexpr int DAY_OF_WEEK = 7;  // Sunday is 1
  static constexpr int AM_PM = 9;
  static constexpr int HOUR = 10;
  static constexpr int HOUR_OF_DAY = 11;
  static constexpr int MINUTE = 12;
  static constexpr int SECOND = 13;
  static constexpr int MILLISECOND = 14;

  explicit JCalendar(JTimeZone zone = JTimeZone::GetDefault()) : timezone_(std::move(zone)) {}
  static JCalendar GetInstance() { return JCalendar(); }
  static JCalendar GetInstance(JTimeZone zone) { return JCalendar(std::move(zone)); }

  int Get(int field) const;
  // Moves the date by the difference, so a value out of range carries into the next field.
  void Set(int field, int value);

  int64_t GetTimeInMillis() const { return date_.GetTime(); }
  void SetTimeInMillis(int64_t millis) { date_.SetTime(millis); }
  void SetTime(JDate date) { date_ = date; }
  void SetTimeZone(JTimeZone zone) { timezone_ = std::move(zone); }

  // Year, month, day, `separator`, hour, minute, second, in digits: 20261226-114500.
  std::string Stamp(std::string_view separator) const;

  bool operator==(const JCalendar& other) const { return date_ == other.date_; }

 private:
  int64_t LocalMillis() const { return date_.GetTime() + timezone_.GetRawOffset(); }

  JDate date_;
  JTimeZone timezone_;
};

}  // namespace orvo
