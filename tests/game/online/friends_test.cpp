/*
 * Plays the friend screens against a fake service: a test sets the replies, types and presses
 * keys, then checks the fields that were sent and the form that follows. SetUp starts from a
 * player named Aki without friends and lets four scripts succeed, so a test only sets the replies
 * it cares about. The list given to ServeList is what the next fetch returns, so it has to be set
 * before the action that fetches.
 */
#include "game/online/friends/friend_form.h"
#include "game/state/player.h"
#include "online_test.h"

namespace game {
namespace {

using support::FakeService, support::Keys;
using testing::ElementsAre, testing::HasSubstr, testing::Not, testing::StartsWith;

class Friends : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    // The friend data is one instance for all tests. The static copy is written once, before the
    // first test changes anything, and loaded again for each later one.
    static const Bytes NO_FRIENDS = friends.Write();
    friends.Load(NO_FRIENDS);
    friends.SetFriendName("Aki");
    for (const char* script :
         {"regist_friend.php", "friend_apply.php", "friend_approve.php", "friend_refuse.php"}) {
      service.OnSigned(script, FakeService::Ok());
    }
  }

  bool IsShowing(FriendForm::Type type) const {
    return driver.Describe() == FriendForm(type).ToString();
  }

  // The text is queued first, because select opens the input that takes it.
  void Type(const std::string& text) {
    driver.Device().typedTexts.push_back(text);
    driver.Press(Keys::KEYID_SELECT);
    driver.Step(3);
  }

  void ServeList(std::string_view records) {
    service.OnSigned("friend_get.php", FakeService::Ok(records));
  }

  FriendData& friends = MyFriend::GetInstance();
};

TEST_F(Friends, RegisteringKeepsTheNameAndLeadsToAListThatCanBeLeft) {
  friends.SetFriendName("");
  driver.Open(friends.GetCurrentForm());
  // The & would split a form field if it were sent as it is, so the name has to arrive whole.
  Type("雪&山");
  driver.Press(Keys::KEYID_UP);
  Ask();

  EXPECT_EQ(LastSent("regist_friend.php", "name"), "雪&山");
  EXPECT_THAT(friends.GetFriendName(), StartsWith("雪&山"));
  ASSERT_TRUE(IsShowing(FriendForm::TYPE_FRIEND_LIST)) << driver.Describe();
  driver.PressBack();
  EXPECT_TRUE(driver.IsOnTitle());
}

TEST_F(Friends, ARefusedRenameKeepsTheOldName) {
  service.OnSigned("regist_friend.php", FakeService::Failure(4, "no"));
  driver.Open(MakeShared<FriendForm>(FriendForm::TYPE_RENAME));
  Type("Haru");
  driver.Press(Keys::KEYID_DOWN);
  Ask();

  EXPECT_TRUE(IsShowing(FriendForm::TYPE_ERROR_MSG)) << driver.Describe();
  // The name typed is kept only once the service accepts it.
  EXPECT_EQ(friends.GetFriendName(), "Aki");
}

TEST_F(Friends, ASearchLeadsToAnApplication) {
  // The reply names another id than the one typed, and the application must go to the id in the
  // reply. The comma typed below is dropped before the search.
  service.OnSigned("friend_search.php", FakeService::Ok("123456789|Yuki"));
  driver.Open(MakeShared<FriendForm>(FriendForm::TYPE_SEARCH));
  Type("1234,5678");
  driver.Press(Keys::KEYID_DOWN);
  Ask();
  EXPECT_EQ(LastSent("friend_search.php", "friendid"), "12345678");
  ASSERT_TRUE(IsShowing(FriendForm::TYPE_APPLY)) << driver.Describe();

  Ask();
  EXPECT_EQ(LastSent("friend_apply.php", "friendid"), "123456789");
  EXPECT_TRUE(IsShowing(FriendForm::TYPE_APPLY_CONFIRM)) << driver.Describe();
}

TEST_F(Friends, ApplicantsAreApprovedOrRefusedOneAfterAnother) {
  // A record holds id, name and state, with 1 for an applicant and 3 for a friend, and may end
  // with minutes. Commas part the records.
  ServeList("1|Yuki|1,2|Kuma|1");
  friends.RefreshFriendList();
  driver.Open(MakeShared<FriendForm>(FriendForm::TYPE_APPROVE, friends.applyList_[0]));

  ServeList("1|Yuki|3|50,2|Kuma|1");
  Ask();
  EXPECT_EQ(LastSent("friend_approve.php", "friendid"), "1");
  driver.Step(30);
  Ask();
  ASSERT_TRUE(IsShowing(FriendForm::TYPE_APPROVE)) << driver.Describe();

  ServeList("1|Yuki|3|80");
  driver.Press(Keys::KEYID_RIGHT);
  Ask();
  Ask();
  EXPECT_EQ(LastSent("friend_refuse.php", "friendid"), "2");
  EXPECT_TRUE(driver.IsOnTitle()) << driver.Describe();
  // Yuki was listed as a friend twice but counts as one new friend, and the total follows the
  // latest list: 80, not 50 + 80.
  EXPECT_EQ(friends.newFriendList_.Length(), 1);
  EXPECT_EQ(friends.friSave_.ints[FriendData::FRISAVEI_MINUTE_TOTAL], 80);
}

TEST_F(Friends, ANameCannotCutAnErrorMessageApart) {
  service.OnSigned("friend_apply.php", FakeService::Failure(5, "<0> has|enough friends"));
  // %26 and %7C stand for & and |. They are decoded after the record is split, so the bar in the
  // name does not end the field.
  driver.Open(MakeShared<FriendForm>(FriendForm::TYPE_APPLY, Friend::Parse("1|A%26B%7CC")));
  Ask();

  EXPECT_THAT(TakeDialog(), AllOf(StartsWith("A&B|C"), HasSubstr("enough friends")));
  EXPECT_TRUE(IsShowing(FriendForm::TYPE_APPLY)) << driver.Describe();
}

TEST_F(Friends, AGarbledOrMissingReplyIsReportedAndTheSearchCanBeLeft) {
  driver.Open(MakeShared<FriendForm>(FriendForm::TYPE_SEARCH));
  Type("12345");
  driver.Press(Keys::KEYID_DOWN);

  // The third field should be a number, so this reply counts as garbled.
  service.OnSigned("friend_search.php", FakeService::Ok("12345|Yuki|friendly"));
  Ask();
  ASSERT_TRUE(IsShowing(FriendForm::TYPE_ERROR_MSG)) << driver.Describe();
  driver.Press(Keys::KEYID_SELECT);

  service.server.Stall("friend_search.php");
  Ask();
  // TakeDialog answers with a text that starts with "no dialog" when none was open.
  EXPECT_THAT(TakeDialog(), Not(StartsWith("no dialog")));
  driver.PressBack();
  EXPECT_TRUE(driver.IsOnTitle()) << driver.Describe();
}

TEST_F(Friends, TheBonusForANewFriendIsHandedOverOnce) {
  driver.StartNewGame();
  friends.SetFriendName("Aki");
  ServeList("1|Yuki|3");
  friends.RefreshFriendList();
  driver.Step(2);
  ASSERT_TRUE(IsShowing(FriendForm::TYPE_NEW_FRIEND_BONUS1)) << driver.Describe();
  driver.Step(30);
  driver.Press(Keys::KEYID_SELECT);
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_TALK)) << driver.Describe();
  EXPECT_EQ(SubForm::Top()->talkList_[0]->talkType_, Talk::TYPE_OPERATOR);

  driver.SkipUntil("the map", [&] {
    driver.Press(Keys::KEYID_SELECT);
    return driver.IsOnMap();
  });

  // The same list once more: Yuki is known by now, so nobody is new and the count stays at 1.
  friends.RefreshFriendList();
  EXPECT_THAT(friends.newFriendList_, ElementsAre());
  EXPECT_EQ(friends.friSave_.ints[FriendData::FRISAVEI_NEW_FRIEND_COUNT], 1);
}

}  // namespace
}  // namespace game
