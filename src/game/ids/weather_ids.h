#pragma once

#include <array>

namespace game {

// The kinds of weather, which are also the frames of the weather icon.
enum Weather {
  WEATHER_SUN = 0,
  WEATHER_CLOUD = 1,
  WEATHER_RAIN = 2,
  WEATHER_SNOW = 3,
  WEATHER_STORM = 4,
  WEATHER_SNOW_STORM = 5,
};

// What the sky may bring in an hour of the snow months, every entry as likely as the others; the
// rest of the year is sunny. Rain and storm have pictures but never come, and the content compiler
// refuses an advert that waits for a weather that neither list holds.
inline constexpr std::array DAY_WEATHERS{WEATHER_SUN, WEATHER_CLOUD, WEATHER_SNOW};
inline constexpr std::array NIGHT_WEATHERS{WEATHER_CLOUD, WEATHER_SNOW, WEATHER_SNOW, WEATHER_SNOW,
                                           WEATHER_SNOW_STORM};

}  // namespace game
