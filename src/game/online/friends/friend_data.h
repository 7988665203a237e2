#pragma once

#include "framework/io/property.h"
#include "game/online/friends/friend.h"
#include "game/prelude.h"

namespace game {

// The player's friends and what is saved of them.
class FriendData {
 public:
  enum SaveInt {
    FRISAVEI_FLAG,
    FRISAVEI_MINUTE_MY,        // the player's own minutes of play
    FRISAVEI_MINUTE_PREVIOUS,  // the total when the save was loaded
    FRISAVEI_MINUTE_DIFF,      // friends' minutes since the play bonus was last taken
    FRISAVEI_MINUTE_TOTAL,
    FRISAVEI_SAVE_VERSION,
    FRISAVEI_NEW_FRIEND_COUNT,  // bonus offers made so far
    FRISAVEI_END,
  };
  enum SaveString { FRISAVES_FRIEND_NAME, FRISAVES_END };
  enum SaveBlock { FRISAVEB_FRIEND_HISTORY, FRISAVEB_NEW_FRIEND, FRISAVEB_END };
  static constexpr int FRISAVE_FLAG_ABOUT_FRIEND = 1;

  virtual ~FriendData() = default;

  virtual void PlayBonus(int value) = 0;

  // Saves (friend_save.cpp). A game's own block is empty.
  void Load(ByteView data);
  Bytes Write();
  void InitializeData();
  void NewGame(bool /*take*/) { InitializeData(); }
  void LoadGame(ByteView /*data*/) { InitializeData(); }
  Bytes WriteGame() const { return {}; }

  bool CheckRegistFriend() const { return !GetFriendName().empty(); }
  const std::string& GetFriendName() const { return friSave_.strs[FRISAVES_FRIEND_NAME]; }
  void SetFriendName(const std::string& name) { friSave_.strs[FRISAVES_FRIEND_NAME] = name; }

  Property friSave_ = DefaultSave();
  Array<Friend> newFriendList_;              // not yet rewarded
  Array<FriendPlayTimeData> friendHistory_;  // everyone who ever was a friend
  // Offered since the game was started or loaded.
  bool alreadyCheckPlayTimeBonus_ = false;
  bool alreadyCheckNewFriendBonus_ = false;

 private:
  static Property DefaultSave();
};

// In this game friends bring no bonus.
class MyFriend : public FriendData {
 public:
  static MyFriend& GetInstance();

  void PlayBonus(int /*value*/) override {}
};

}  // namespace game
