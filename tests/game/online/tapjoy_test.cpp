/*
 * Follows the ticket balance between the offerwall object and the stored preference: read at the
 * first start, written back at each change, and held at zero or above.
 */
#include "game/online/tapjoy.h"
#include "engine/system/preferences.h"
#include "online_test.h"

namespace game {
namespace {

using Offerwall = OnlineTest;

TEST_F(Offerwall, TheBalanceIsReadOnceAndStoredAtEveryChangeButNeverBelowNothing) {
  engine::Preferences::SetInt("_Tapjoy", 3);
  Tapjoy offerwall({.key = "", .offerwallName = "GetFreeTicket"});
  EXPECT_EQ(Tapjoy::GetInstance(), &offerwall);

  offerwall.Init();
  // Changed behind the object's back: a second start that read it again would give 9.
  engine::Preferences::SetInt("_Tapjoy", 9);
  offerwall.Init();
  EXPECT_EQ(offerwall.GetBalance(), 3);

  // 3 - 5 stops at 0, so the 4 added next gives 4 and not 2.
  offerwall.SubBalance(5);
  EXPECT_EQ(offerwall.GetBalance(), 0);
  EXPECT_EQ(engine::Preferences::GetInt("_Tapjoy", -1), 0);
  offerwall.AddBalance(4);
  EXPECT_EQ(engine::Preferences::GetInt("_Tapjoy", -1), 4);

  // No offerwall is connected.
  EXPECT_FALSE(offerwall.ShowOffers());
  EXPECT_EQ(offerwall.GetOfferState(), Tapjoy::OfferState::Failed);
}

}  // namespace
}  // namespace game
