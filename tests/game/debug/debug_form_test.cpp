/*
 * Works the debug window through key presses and checks what its rows do to the game and to the
 * viewers that they open. The fixture opens one DebugForm, and Choose focuses a row by its label
 * and presses select. Tests that go through many rows close all windows and open a new form each
 * time, so no row inherits another's focus or viewer. The last test leaves the menu aside and
 * measures what PrintForm paints into an off-screen frame.
 */
#include "game/debug/debug_form.h"

#include <gmock/gmock.h>

#include "framework/app/canvas.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/people/customer.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/debug/print_form.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "support/drawing.h"
#include "support/game/game_test.h"

namespace game {
namespace {

class DebugMenu : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    driver.Open(menu);
  }

  // Looks rows up by label, so tests do not depend on their position in the list.
  void Focus(std::string_view label) { menu->menu_.focus_ = menu->FindRow(label); }
  void Choose(std::string_view label) {
    Focus(label);
    driver.Press(Keys::KEYID_SELECT);
  }
  void Press(std::initializer_list<int> keys) {
    for (const int key : keys) driver.Press(key);
  }

  const Shared<DebugForm> menu = MakeShared<DebugForm>();
};

// The driver fails the test on any error that drawing or updating swallows.
TEST_F(DebugMenu, EveryRowWorksWithEveryKey) {
  // The loop below uses the same number, so a row added to the menu fails here first and cannot go
  // untested unnoticed.
  ASSERT_EQ(menu->CountRows(), 43);

  for (int row = 0; row < 43; row++) {
    SCOPED_TRACE(row);
    driver.CloseWindows();
    const auto form = MakeShared<DebugForm>();
    driver.Open(form, 2);
    form->menu_.focus_ = row;
    driver.Press(Keys::KEYID_SELECT);
    // A row that acts at once opens no viewer, and the remaining keys are meant for viewers only.
    if (!form->IsInViewer()) continue;

    Press({Keys::KEYID_LEFT, Keys::KEYID_UP, Keys::KEYID_RIGHT, Keys::KEYID_SOFT1});
    // This key must leave just the viewer: the form itself has to stay open and on top.
    driver.Press(Keys::KEYID_SOFT2);
    EXPECT_FALSE(form->IsInViewer());
    EXPECT_EQ(driver.Top(), form);
  }
}

TEST_F(DebugMenu, TheListWrapsAndValuesKeepTheirBounds) {
  const int64_t money = Resort().GetMoney();
  // Left lowers the money on the first row; Up then wraps to the last one, which scrolls the list
  // to 32, eleven short of its 43 rows.
  Press({Keys::KEYID_LEFT, Keys::KEYID_UP});
  EXPECT_EQ(Resort().GetMoney(), money - 500000);
  EXPECT_EQ(menu->menu_.scrollValue_, 32);

  Focus("可以搭建缆车数");
  // Presses more often than the value can go down, so it has to stop at its lower bound of 1.
  for (int i = 0; i < 5; i++) driver.Press(Keys::KEYID_LEFT);
  EXPECT_EQ(Resort().state_[Player::STATE_LIFT_NUM], 1);
}

TEST_F(DebugMenu, TheAllKeyInvertsEveryFoundFlag) {
  const auto found = [] {
    Array<bool> flags;
    for (const auto& sponsor : SelectRows(App().sponsorList_)) flags.push_back(sponsor->IsFound());
    return flags;
  };
  Array<bool> expected = found();
  expected.flip();
  // Right toggles the first sponsor before the other key inverts them all, so this one is flipped
  // twice and ends as it began. Had the key set all flags to one value, the comparison would fail.
  expected[0] = !expected[0];

  Choose("赞助商");
  Press({Keys::KEYID_RIGHT, Keys::KEYID_SOFT1});
  EXPECT_EQ(found(), expected);
}

TEST_F(DebugMenu, ViewersSurviveEmptyListsGapsAndShorterNodeLists) {
  Choose("步行节点");
  for (int model = 0; model < 6; model++) {
    // Switches between the two directions so that a position reached in one model's node list is
    // carried into the next, which may be shorter.
    Press({Keys::KEYID_DOWN, Keys::KEYID_LEFT, Keys::KEYID_DOWN, Keys::KEYID_RIGHT});
  }
  driver.Press(Keys::KEYID_SOFT2);

  // A viewer takes its rows when it opens; the map needs them back before it draws again.
  const auto sponsors = std::exchange(App().sponsorList_, {});
  // Leaves an empty slot at the front of the table while keeping the row for putting back; the
  // viewer made below starts on that gap.
  const auto firstModel = std::exchange(App().chipModelList_[0], nullptr);
  const ViewerPtr emptyList = ViewSponsors();
  const ViewerPtr gap = ViewModelBounds();
  App().sponsorList_ = sponsors;
  App().chipModelList_[0] = firstModel;

  const auto cross = support::PaintFrame(240, 240, [&](Graphics& g) { gap->Draw(g); });
  // An empty Rect means no ink: with no model to show, the top left quarter of the frame must stay
  // blank.
  EXPECT_EQ(support::FindInk(cross.Crop(0, 0, 120, 120)), Rect());

  // This viewer was never opened through the driver, so the key is fed in by hand. DecideKeyState
  // has to follow KeyClick before Update can see the key.
  Canvas::GetInstance().KeyClick(Keys::KEY_RIGHT);
  Canvas::GetInstance().DecideKeyState();
  EXPECT_NO_THROW(emptyList->Update(*menu));
}

TEST_F(DebugMenu, AChosenEventIsRunByTheMap) {
  const EventData& last = *SelectRows(App().eventList_).back();
  Choose("事件");
  // Left from the first event wraps round to the last one, which is the row picked out above.
  driver.Press(Keys::KEYID_LEFT);

  // The key is clicked without driver.Press so that the steps can stop as soon as the event is
  // queued, before the map takes it and closes in on the menu.
  Canvas::GetInstance().KeyClick(Keys::KEY_SELECT);
  driver.StepUntil(
      "the event", [] { return Resort().delayEventStock_.Size() > 0; }, 3);
  EXPECT_EQ(Resort().delayEventStock_[0]->eventID_, last.id_);
  driver.Step(2);
  EXPECT_NE(driver.Top(), menu);
}

// A kind out of play is left alone by the rows that choose guests; finding them all marks it
// unfound, so that it never arrives.
TEST_F(DebugMenu, ChoosingGuestsChangesOnlyTheKindsInPlay) {
  const auto kinds = SelectRows(App().customerList_);
  ASSERT_GE(kinds.size(), 2u);
  Customer& retired = *kinds[0];
  // Copies the old value before the next line changes it, and puts it back however the test ends,
  // since the row belongs to the shared table.
  const ScopeExit restore([&, was = retired.noUse_] { retired.noUse_ = was; });
  // Here 0 is the value that takes a kind out of play.
  retired.noUse_ = 0;
  // Makes the retired kind match the row for old guests, so a cheat that ignored its retirement
  // would be caught.
  retired.age_ = Customer::AGE_AGED;

  const auto isBather = [](const Customer& kind) { return kind.spImgNude_ != -1; };
  const auto isAged = [](const Customer& kind) { return kind.age_ == Customer::AGE_AGED; };
  const auto anyone = [](const Customer&) { return true; };
  const struct {
    const char* row;
    bool (*wanted)(const Customer&);
    int8_t retiredAfter;
  } cases[] = {
      {"特殊裸キャラのみ来客", isBather, 0},
      {"老人のみ来客", isAged, 0},
      {"发现所有客人", anyone, 1},
  };

  for (const auto& cheat : cases) {
    SCOPED_TRACE(cheat.row);
    // Each case starts from the same value: 0 afterwards means left alone, 1 means marked unfound.
    retired.find_ = 0;
    driver.CloseWindows();
    const auto form = MakeShared<DebugForm>();
    driver.Open(form, 2);
    form->menu_.focus_ = form->FindRow(cheat.row);
    driver.Press(Keys::KEYID_SELECT);

    EXPECT_EQ(retired.find_, cheat.retiredAfter);
    for (const Ptr<Customer> kind : kinds) {
      if (!kind->IsInUse()) continue;
      // Checks both ways: wanted kinds must be found and all others in play unfound, including
      // those that the previous case had found.
      EXPECT_EQ(kind->IsFound(), cheat.wanted(*kind)) << kind->name_;
    }
  }
}

TEST_F(DebugMenu, TheOverlayHasACompactAndATallLayout) {
  PrintForm overlay;
  overlay.Init();
  // Each call paints a frame as well as measuring it, so calling it moves the overlay on. The loop
  // below uses up paints 1 to 39, and the 40th is the first to show labels.
  const auto ink = [&] {
    return support::FindInk(support::PaintFrame(260, 280, [&](Graphics& g) { overlay.Draw(g); }));
  };

  // Labels are black, and give way to coloured digits.
  for (int paint = 1; paint < 40; paint++) EXPECT_EQ(ink(), Rect());
  EXPECT_NEAR(ink().Center().y, 52, 2);

  // A taller screen moves the labels from around y = 52 to a strip 20 pixels high that starts at y
  // = 240.
  overlay.screenHeight_ = 280;
  EXPECT_EQ(ink(), (Rect{0, 240, 240, 20}));
  overlay.mode_ = PrintForm::MODE_OFF;
  EXPECT_EQ(ink(), Rect());
}

}  // namespace
}  // namespace game
