/*
 * Moves the friend data in and out of its saved form. The lists live unpacked in memory and are
 * packed into friSave_ only when Write is called.
 */
#include "game/online/counted_list.h"
#include "game/online/friends/friend_data.h"

namespace game {

Property FriendData::DefaultSave() {
  Property save;
  save.ints.resize(FRISAVEI_END);
  save.strs.resize(FRISAVES_END);
  save.bins.resize(FRISAVEB_END, Bytes());
  return save;
}

void FriendData::Load(ByteView data) {
  // Defaults come first, so the slots indexed below have been created before the saved data is
  // read.
  friSave_ = DefaultSave();
  friSave_.Load(data);
  friSave_.ints[FRISAVEI_MINUTE_PREVIOUS] = friSave_.ints[FRISAVEI_MINUTE_TOTAL];

  const std::optional<Bytes>& history = friSave_.bins[FRISAVEB_FRIEND_HISTORY];
  // Without a history, neither list is touched.
  if (!history || history->empty()) return;
  friendHistory_ = UnpackCountedList<FriendPlayTimeData>(history);
  newFriendList_ = UnpackCountedList<Friend>(friSave_.bins[FRISAVEB_NEW_FRIEND]);
}

Bytes FriendData::Write() {
  friSave_.bins[FRISAVEB_FRIEND_HISTORY] = PackCountedList(friendHistory_);
  friSave_.bins[FRISAVEB_NEW_FRIEND] = PackCountedList(newFriendList_);
  return friSave_.ToByteArray();
}

void FriendData::InitializeData() {
  alreadyCheckPlayTimeBonus_ = false;
  alreadyCheckNewFriendBonus_ = false;
}

MyFriend& MyFriend::GetInstance() {
  // Never deleted, so references such as friendData_ stay valid up to the end of the program.
  static MyFriend& instance = *new MyFriend;
  return instance;
}

}  // namespace game
