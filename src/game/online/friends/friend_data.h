#pragma once

#include "framework/io/property.h"
#include "game/online/friends/friend.h"
#include "game/prelude.h"

namespace game {

class FriendForm;

// The player's friends and what is saved of them. Its data belongs to the UI thread; the requests
// run on a worker and hand their results over.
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

  struct Mail {
    std::string subject;
    std::string text;
  };

  virtual ~FriendData() = default;

  // Bonuses, invitations and screens (friend_data.cpp)
  virtual void PlayBonus(int value) = 0;
  int GetPlayBonus() const;
  // Once a frame of play: counts the minutes, and offers the bonus for new friends.
  void UpdatePlayTime();
  // Invites somebody to the game; asks them to approve an application.
  virtual Mail IntroductionMail() const = 0;
  virtual Mail ApplicationMail() const = 0;
  static void ActionSendMail(const Mail& mail);
  Shared<FriendForm> GetCurrentForm(const std::optional<Friend>& person = std::nullopt) const;
  static std::string GetFriendID();
  static bool IsEffectiveRegistName(const std::string& name, std::optional<int> maxLength = {});

  // Requests (friend_requests.cpp). They block, and throw when they fail.
  void CgiRegistFriend(const std::string& name, std::optional<int> minute) const;
  std::optional<Friend> CgiSearchFriend(const std::string& friendId) const;
  void CgiApplyFriend(const std::string& friendId) const;
  void CgiApproveFriend(const std::string& friendId) const;
  void CgiRefuseFriend(const std::string& friendId) const;
  std::optional<Friend> CgiRandomFriend() const;
  // Both lists are empty after a failure.
  void CgiGetFriendList();
  // The same, then brings the history up to date and saves.
  void RefreshFriendList();
  bool IsFriendDataUpdated() const { return friendDataUpdated_; }
  // Never fails.
  bool UpdateRandomFriend();
  bool ExistRandomFriend() const { return randomFriend_.has_value(); }
  const std::optional<Friend>& GetRandomFriend() const { return randomFriend_; }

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

  int FRIEND_MAX = 10;
  int PLAY_BONUS_INTERVAL_MINUTE = 40;  // friends' minutes for one unit of the play bonus
  int PLAY_BONUS_MAX = 20;
  int PLAY_NEW_FRIEND_BONUS = 7;

  Array<Friend> friendList_;
  Array<Friend> applyList_;
  bool requestFlag_ = false;  // somebody has applied, and there is room for them

  Property friSave_ = DefaultSave();
  Array<Friend> newFriendList_;              // not yet rewarded
  Array<FriendPlayTimeData> friendHistory_;  // everyone who ever was a friend
  // Offered since the game was started or loaded.
  bool alreadyCheckPlayTimeBonus_ = false;
  bool alreadyCheckNewFriendBonus_ = false;

 private:
  static Property DefaultSave();
  void RequireRegistration() const;
  bool UpdateHistory();

  std::optional<Friend> randomFriend_;
  std::atomic<bool> friendDataUpdated_ = false;  // the last refresh met somebody new
  std::optional<int64_t> playTimeBegin_;         // of the second that is being counted
  int playTimeSec_ = 0;
};

// In this game friends bring no bonus.
class MyFriend : public FriendData {
 public:
  static MyFriend& GetInstance();

  MyFriend();

  void PlayBonus(int /*value*/) override {}
  Mail IntroductionMail() const override;
  Mail ApplicationMail() const override;
};

}  // namespace game
