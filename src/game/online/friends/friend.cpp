#include "game/online/friends/friend.h"

#include "framework/io/stream_util.h"

namespace game {

void Friend::Serialize(OutputStream& os) const {
  StreamUtil::WriteOptionalString(os, friendId_);
  StreamUtil::WriteInt(os, state_);
  StreamUtil::WriteInt(os, minute_);
  StreamUtil::WriteInt(os, updated_);
  StreamUtil::WriteString(os, name_);
}

void Friend::Deserialize(InputStream& is) {
  friendId_ = StreamUtil::ReadOptionalString(is);
  state_ = StreamUtil::ReadInt(is);
  minute_ = StreamUtil::ReadInt(is);
  updated_ = StreamUtil::ReadInt(is);
  name_ = StreamUtil::ReadString(is);
}

void FriendPlayTimeData::Serialize(OutputStream& os) const {
  StreamUtil::WriteOptionalString(os, friendId_);
  StreamUtil::WriteInt(os, minute_);
  StreamUtil::WriteInt(os, state_);
}

void FriendPlayTimeData::Deserialize(InputStream& is) {
  friendId_ = StreamUtil::ReadOptionalString(is);
  minute_ = StreamUtil::ReadInt(is);
  state_ = StreamUtil::ReadInt(is);
}

}  // namespace game
