/*
 * Opens the screens for friends, rankings, matching and waiting, filled with invented players. The
 * friend and ranking forms are handed their contents directly, while the match list and the plain
 * request go through a real wait, which AwaitReplies sees to its end. TourOnline is the way in and
 * leaves the stops that start from the title screen until last.
 */
#include "framework/base/jthread.h"
#include "game/online/friends/friend_form.h"
#include "game/online/install/install_form.h"
#include "game/online/screens/connect_form.h"
#include "game/online/screens/http_form.h"
#include "game/online/screens/keyboard_form.h"
#include "game/online/screens/language_form.h"
#include "game/online/screens/lineup_form.h"
#include "game/online/screens/match_form.h"
#include "game/online/screens/rank_form.h"
#include "playtest/tour/tour.h"
#include "support/game/game_online.h"

namespace playtest {
namespace {

using namespace game;

// Enough frames for a friend screen to show all it has before the picture.
constexpr int FRAMES_TO_REVEAL = 60;

void TourFriends(Tour& tour) {
  // Each name becomes part of a stop's name, so no two may be the same.
  constexpr std::pair<const char*, FriendForm::Type> SCREENS[] = {
      {"name", FriendForm::TYPE_INPUT_NAME},
      {"rename", FriendForm::TYPE_RENAME},
      {"list", FriendForm::TYPE_FRIEND_LIST},
      {"search", FriendForm::TYPE_SEARCH},
      {"apply", FriendForm::TYPE_APPLY},
      {"applied", FriendForm::TYPE_APPLY_CONFIRM},
      {"approve", FriendForm::TYPE_APPROVE},
      {"approved", FriendForm::TYPE_APPROVE2},
      {"refuse", FriendForm::TYPE_REFUSE},
      {"delete", FriendForm::TYPE_REFUSE2},
      {"about", FriendForm::TYPE_ABOUT_FRIEND},
      {"play_bonus", FriendForm::TYPE_PLAY_BONUS1},
      {"play_bonus_taken", FriendForm::TYPE_PLAY_BONUS2},
      {"bonus", FriendForm::TYPE_NEW_FRIEND_BONUS1},
      {"bonus_taken", FriendForm::TYPE_NEW_FRIEND_BONUS2},
  };
  for (const auto& [name, type] : SCREENS) {
    tour.Stop(std::string("friend_") + name, [&] {
      // The text holds an id and a name with a bar between them. All these screens get the same
      // friend, so they differ only in their type.
      const auto form = MakeShared<FriendForm>(type, Friend::Parse("123456789|Yuki"));
      tour.driver.Open(form, FRAMES_TO_REVEAL);
    });
  }
  tour.Show("friend_error", [] { return FriendForm::MakeErrorDialog("", "", 3); });
}

void TourRankings(Tour& tour) {
  constexpr std::pair<const char*, RankForm::State> PAGES[] = {
      {"top", RankForm::STATE_TOP},
      {"periods", RankForm::STATE_RANK_MENU},
      {"own", RankForm::STATE_MY_RANK},
      {"list", RankForm::STATE_RANK},
  };
  for (const auto& [name, state] : PAGES) {
    tour.TitleStop(std::string("rank_") + name, [&] {
      const auto form = MakeShared<RankForm>();
      tour.driver.Open(form);
      // Written after Open, so that nothing set while opening can replace it. The two steps at the
      // end let the form show the new state and rows.
      form->state_ = state;
      form->myRank_ = {"12/340", "208/9100"};
      form->rankData_ = {{"1", 98200, "Powder Peak"}, {"2", 7150, "Yuki"}, {"3", 880, "Kuma"}};
      form->rankPageNext_ = 1;
      tour.driver.Step(2);
    });
  }
}

void TourMatching(Tour& tour) {
  tour.Stop("match", [&] {
    const auto form = MakeShared<MatchForm>();
    tour.driver.Open(form);
    // The form asks for its list on opening. The reply has to be in before the picture, which
    // shows the refusal.
    support::AwaitReplies(tour.driver);
    tour.Picture("refused");
    tour.driver.StepUntil("the list", [&] {
      // SELECT is pressed before the test, so at least one press closes the message in front. The
      // wait is over when the match form itself is on top again.
      tour.driver.Press(Keys::KEYID_SELECT);
      return tour.driver.Top() == form;
    });
    // One entry is short and has no country, the other has a long name and large numbers, so both
    // ends of the layout are seen. The fields must be named in the order they are declared.
    form->userList_ = {
        {.visitor_ = 1200, .innName_ = "Powder Peak", .money_ = 9800, .name_ = "Yuki"},
        {.visitor_ = 1234567,
         .innName_ = "Snowdrift Lodge and Spa",
         .money_ = 123456789,
         .country_ = "JP",
         .name_ = "Kumagorou Yamada"}};
    tour.driver.Step(12);
  });
}

}  // namespace

void TourOnline(Tour& tour) {
  TourFriends(tour);
  TourMatching(tour);
  tour.Stop("request", [&] {
    // The request only sleeps, which keeps the form waiting long enough to be pictured.
    tour.driver.Open(MakeShared<HttpForm>([](auto&...) { JThread::Sleep(3000); }, nullptr));
    tour.Picture("waiting");
    // Lets the sleeping request end here, so it does not run on into the next stop.
    support::AwaitReplies(tour.driver);
  });
  tour.Show("keyboard", [] { return KeyboardForm::MakeKeyboardForm(0, "昵称", "Yuki", 12); });
  tour.Show("language", [] { return MakeShared<LanguageForm>(); });

  TourRankings(tour);
  tour.TitleStop("lineup", [&] { tour.driver.Open(MakeShared<LineupForm>()); });
  tour.TitleStop("connecting", [&] { tour.driver.Open(MakeShared<ConnectForm>()); });
  tour.TitleStop("install_wait",
                 [&] { tour.driver.Open(MakeShared<InstallForm>(InstallForm::TYPE_BOOT_WAIT)); });
}

}  // namespace playtest
