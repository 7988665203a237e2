#pragma once

#include <string>

#include "game/prelude.h"

namespace game {

// Another player, as the service reports them.
struct Friend {
  enum State {
    STATE_GONE = -1,       // only in the history: no longer on the friend list
    STATE_APPLY = 1,       // has applied to this player
    STATE_APPLY_WAIT = 2,  // this player has applied and waits
    STATE_FRIEND = 3,
  };

  // "id|name|state|minutes|updated", of which the later fields may be missing.
  static Friend Parse(std::string_view record);
  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& is);

  std::optional<std::string> friendId_;
  std::string name_;  // ends with the mark that keeps it from being translated
  int state_ = STATE_APPLY;
  int minute_ = 0;  // played
  int updated_ = 0;
};

// A friend as of the last refresh.
struct FriendPlayTimeData {
  void Serialize(OutputStream& os) const;
  void Deserialize(InputStream& is);

  std::optional<std::string> friendId_;
  int minute_ = 0;
  int state_ = Friend::STATE_GONE;
};

}  // namespace game
