#pragma once

#include "game/map/map_fwd.h"

namespace game {

// A story event that has started and not yet run to its end.
class DelayEvent {
 public:
  static constexpr int NO_SPEAKER = -99;

  explicit DelayEvent(int eventID = 0, int charType = NO_SPEAKER, int charIndex = 0,
                      std::string repParam = {})
      : eventID_(eventID),
        charType_(charType),
        charIndex_(charIndex),
        repParam_(std::move(repParam)) {}

  bool IsFinished() const { return active_ == 1; }

  void Save(OutputStream& os) const;
  void Load(InputStream& is);

  int eventID_;
  int exeLine_ = 0;     // the next line of its script
  int8_t active_ = 0;   // 1 once the script has ended
  int delayFrame_ = 0;  // logic steps to wait before the next line
  int charType_;        // who speaks its talk lines
  int charIndex_;
  std::string repParam_;  // fills their placeholders
};

}  // namespace game
