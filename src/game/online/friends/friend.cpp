/*
 * Turns the service's text records into Friend values, and stores friends and play-time entries as
 * binary fields. The fields are written one after another without names, so each Deserialize has
 * to mirror the order of its Serialize. The counted-list templates call these pairs once per
 * record.
 */
#include "game/online/friends/friend.h"

#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/base/text/url_coding.h"
#include "framework/io/stream_util.h"
#include "framework/locale/language.h"

namespace game {

Friend Friend::Parse(std::string_view record) {
  enum Field { ID, NAME, STATE, MINUTE, UPDATED };
  const Array<std::string> fields = StringUtil::Split(record, "|");

  Friend person{.friendId_ = fields[ID]};
  // Decoding after the split keeps an encoded separator inside the name: "7|A%7CB|3" gives id 7,
  // name A|B and state 3.
  if (fields.HasIndex(NAME)) person.name_ = URLDecoder::Decode(fields[NAME]);
  if (fields.HasIndex(STATE)) person.state_ = JInteger::ParseInt(fields[STATE]);
  if (fields.HasIndex(MINUTE)) person.minute_ = JInteger::ParseInt(fields[MINUTE]);
  if (fields.HasIndex(UPDATED)) person.updated_ = JInteger::ParseInt(fields[UPDATED]);

  // A name that already ends with the mark is not given a second one.
  if (!person.name_.ends_with(Language::NO_TRANSLATION_MARK))
    person.name_ += Language::NO_TRANSLATION_MARK;
  return person;
}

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
  // Minutes come before state here, the reverse of Friend's order.
  StreamUtil::WriteInt(os, minute_);
  StreamUtil::WriteInt(os, state_);
}

void FriendPlayTimeData::Deserialize(InputStream& is) {
  friendId_ = StreamUtil::ReadOptionalString(is);
  minute_ = StreamUtil::ReadInt(is);
  state_ = StreamUtil::ReadInt(is);
}

}  // namespace game
