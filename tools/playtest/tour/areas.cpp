#include "playtest/tour/tour.h"

namespace playtest {

void TourStartup(Tour& tour);

orvo::Array<Area> Areas() {
  return {
      {"startup", TourStartup},
  };
}

}  // namespace playtest
