/*
 * Saves and restores a started story event field by field, without tags, so Load must read in
 * exactly the order and types that Save writes; active_ alone takes a byte, and the text comes
 * last.
 */
#include "game/state/delay_event.h"

#include "framework/io/stream_util.h"

namespace game {

void DelayEvent::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, eventID_);
  StreamUtil::WriteInt(os, exeLine_);
  StreamUtil::WriteByte(os, active_);
  StreamUtil::WriteInt(os, delayFrame_);
  StreamUtil::WriteInt(os, charType_);
  StreamUtil::WriteInt(os, charIndex_);
  StreamUtil::WriteString(os, repParam_);
}

void DelayEvent::Load(InputStream& is) {
  eventID_ = StreamUtil::ReadInt(is);
  exeLine_ = StreamUtil::ReadInt(is);
  active_ = StreamUtil::ReadByte(is);
  delayFrame_ = StreamUtil::ReadInt(is);
  charType_ = StreamUtil::ReadInt(is);
  charIndex_ = StreamUtil::ReadInt(is);
  repParam_ = StreamUtil::ReadString(is);
}

}  // namespace game
