/*
 * Talks to the friend service and brings the local lists and play history up to date. The calls
 * named Cgi each send one request, and the ones that change shared lists do so through OnUiThread,
 * as they run on another thread. RefreshFriendList ties the steps together: it fetches the lists,
 * compares them with the history, saves, and only then announces news.
 */
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/service/orvo_base.h"
#include "game/online/friends/friend_data.h"

namespace game {
namespace {

// The pairs are appended unchanged right after ".php", so they must bring their own separators.
std::string Request(const char* script, const std::string& pairs = "") {
  return JString::New(OrvoBase::Connect(fmt::format("friend/{}.php{}", script, pairs)));
}

std::string IdPair(const std::string& friendId) {
  return OrvoBase::MakeQuery("friendid", friendId);
}

std::optional<Friend> OneOrNone(const std::string& reply) {
  // An empty reply means that nobody was found, and must not reach the parser.
  if (reply.empty()) return std::nullopt;
  return Friend::Parse(reply);
}

}  // namespace

void FriendData::RequireRegistration() const {
  if (!CheckRegistFriend()) throw Exception();
}

// Does not require registration, being the call that brings it about. Without a minute the "m"
// pair is left out altogether.
void FriendData::CgiRegistFriend(const std::string& name, std::optional<int> minute) const {
  Request("regist_friend",
          OrvoBase::MakeQuery("name", name) + (minute ? OrvoBase::MakeQuery("m", *minute) : ""));
}

std::optional<Friend> FriendData::CgiSearchFriend(const std::string& friendId) const {
  RequireRegistration();
  return OneOrNone(Request("friend_search", IdPair(StringUtil::Trim(friendId))));
}

void FriendData::CgiApplyFriend(const std::string& friendId) const {
  RequireRegistration();
  Request("friend_apply", IdPair(friendId) + OrvoBase::MakeQuery("max", FRIEND_MAX));
}

void FriendData::CgiApproveFriend(const std::string& friendId) const {
  RequireRegistration();
  Request("friend_approve", IdPair(friendId) + OrvoBase::MakeQuery("max", FRIEND_MAX));
}

void FriendData::CgiRefuseFriend(const std::string& friendId) const {
  RequireRegistration();
  Request("friend_refuse", IdPair(friendId));
}

std::optional<Friend> FriendData::CgiRandomFriend() const {
  // Unlike the other calls, being unregistered is no error here; there is simply no offer.
  return CheckRegistFriend() ? OneOrNone(Request("friend_random")) : std::nullopt;
}

bool FriendData::UpdateRandomFriend() {
  std::optional<Friend> offered;
  try {
    offered = CgiRandomFriend();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
  // Also reached after a failure, so an old offer is withdrawn rather than kept.
  OnUiThread([&] { randomFriend_ = offered; });
  return offered.has_value();
}

void FriendData::CgiGetFriendList() {
  // Cleared before the request, so a failed one leaves empty lists instead of outdated ones.
  OnUiThread([&] { friendList_ = applyList_ = {}; });

  Array<Friend> friends, applicants;
  for (const std::string& record : StringUtil::Split(Request("friend_get"), ",")) {
    // Records in any state other than these two are dropped. The results are gathered locally and
    // then put in place in one step, so the UI never sees half a list.
    const Friend person = Friend::Parse(record);
    if (person.state_ == Friend::STATE_FRIEND) friends.push_back(person);
    if (person.state_ == Friend::STATE_APPLY) applicants.push_back(person);
  }

  OnUiThread([&] {
    friendList_ = friends;
    applyList_ = applicants;
  });
}

void FriendData::RefreshFriendList() {
  if (!CheckRegistFriend()) return;

  // Stays false if the request throws, and turns true only once the history has been saved.
  friendDataUpdated_ = false;
  CgiGetFriendList();
  const bool metStranger = OnUiThread([&] { return UpdateHistory(); });
  OrvoBase::GetInstance().Save();
  friendDataUpdated_ = metStranger;
}

// Credits the minutes that friends have played since the last refresh. True when somebody on the
// lists is not in the history yet.
bool FriendData::UpdateHistory() {
  const auto find = [&](const Friend& person) {
    return std::ranges::find(friendHistory_, person.friendId_, &FriendPlayTimeData::friendId_);
  };
  // Every known friend is first marked as gone. The loop over friendList_ then restores those
  // still present, so whoever is missing from it keeps the mark.
  for (FriendPlayTimeData& entry : friendHistory_) {
    if (entry.state_ == Friend::STATE_FRIEND) entry.state_ = Friend::STATE_GONE;
  }

  bool metStranger = false;
  int gain = 0;
  for (const Friend& person : friendList_) {
    if (find(person) == friendHistory_.end()) {
      friendHistory_.push_back({person.friendId_});
      newFriendList_.push_back(person);
      metStranger = true;
    }
    // Looked up again, because adding an entry may have moved the others.
    FriendPlayTimeData& entry = *find(person);
    // A rise from 100 to 130 credits 30. A drop credits 0, but the lower count is still stored and
    // later gains are measured from it.
    gain += std::max(person.minute_ - entry.minute_, 0);
    entry.minute_ = person.minute_;
    entry.state_ = person.state_;
  }
  for (const Friend& person : applyList_) {
    const auto entry = find(person);
    // Applicants are not added to the history, so one who is missing from it makes the result true
    // on every refresh until accepted.
    metStranger = metStranger || entry == friendHistory_.end();
    if (entry != friendHistory_.end()) entry->state_ = person.state_;
  }

  friSave_.ints[FRISAVEI_MINUTE_DIFF] += gain;
  friSave_.ints[FRISAVEI_MINUTE_TOTAL] += gain;
  // Raised only when there is an applicant and still room for another friend.
  requestFlag_ = !applyList_.empty() && friendList_.Length() < FRIEND_MAX;
  return metStranger;
}

}  // namespace game
