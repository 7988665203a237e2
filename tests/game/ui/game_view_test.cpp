/*
 * Drives the touch controls of the view with taps and drags and checks what reaches the form on
 * top. A test hands a paint function to Show, which opens a Probe; the controls registered while
 * that Probe is drawn are the ones later gestures can hit. A hit comes back as a typed value in
 * values or as a press of select counted in selects. So each test first shows a form, then moves
 * the finger, then reads the probe or the view's component list.
 */
#include "game/ui/game_view.h"

#include <gmock/gmock.h>

#include <map>

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "game/core/game_constants.h"
#include "game/ui/game_pad.h"
#include "game/ui/my_form_base.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using View = GameView;

// Draws what a test tells it to, keeps every typed value and counts the presses of select.
class Probe : public MyFormBase {
 public:
  explicit Probe(std::function<void(Probe&, Graphics&)> paint)
      : MyFormBase(FORMID_PRINT), paint_(std::move(paint)) {}

  bool Init() override { return !MyFormBase::Init(); }
  // Select is counted as a key pulse during an update, so a tap shows up in selects after the form
  // has been updated, not at the moment of touching.
  bool Update() override {
    if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) ++selects;
    return true;
  }
  void Draw(Graphics& g) override {
    MyFormBase::Draw(g);
    paint_(*this, g);
  }
  // Reading a type that was never set creates it as 0, so lists start unscrolled with row 0
  // selected without any setup.
  int GetTouchValue(int type, int) override { return values[type]; }
  void SetTouchValue(int type, int value) override { values[type] = value; }

  std::map<int, int> values;
  int selects = 0;

 private:
  std::function<void(Probe&, Graphics&)> paint_;
};

class GameViewTest : public support::TitleTest {
 protected:
  // The local shared pointer ends with this function, so the returned reference is good as long as
  // the opened form is still held by the driver's side.
  Probe& Show(std::function<void(Probe&, Graphics&)> paint) {
    const auto probe = MakeShared<Probe>(std::move(paint));
    driver.Open(probe, 2);
    return *probe;
  }

  // Four rows of twenty, 20 units each from y 60, with their scroll bar at x 200.
  Probe& ShowList() {
    return Show([](Probe& form, Graphics& g) {
      // The bar is told of 20 rows with 4 visible, so the last scroll position is 20 - 4 = 16. It
      // also gets the selection's type, because scrolling moves the selection along.
      View::AddTouch(g, View::ID_VSCROLLBAR, 200, 60, 4, 80, View::VALUE_SCROLL,
                     TouchOption::Create(Array<int>{20, 4, View::VALUE_SELECT}));
      for (int row = 0; row < 4; ++row) {
        // The row under a fixed spot changes with the scroll value: at scroll 16 the four rows
        // carry the indexes 16 to 19. The index is packed into the same int as the value type.
        const int index = form.values[View::VALUE_SCROLL] + row;
        form.AddTouch(g, 100, 60 + 20 * row, 80, 14, Probe::Slist(View::VALUE_SELECT | index));
      }
    });
  }

  static Rect AreaOf(int id, int value) {
    const Shared<TouchComponent> component = View::GetInstance().GetComponent(id, value);
    return {component->x, component->y, component->width, component->height};
  }
};

TEST_F(GameViewTest, ARowSetsItsValuesAndPressesSelect) {
  Probe& probe = Show([](Probe& form, Graphics& g) {
    // The control is placed at 0, 0 but the origin moves it to x 100 to 140. A tap at 80 still
    // hits and one at 79 does not, so the margin on the left is 20 units.
    g.SetOrigin(100, 100);
    // One tap stores two values at once; the -1 shows that a negative value survives being packed
    // into the option.
    form.AddTouch(g, 0, 0, 40, 20,
                  Probe::DrugExt(Probe::Tv(View::VALUE_SELECT, 3), Probe::Tv(View::VALUE_TAB, -1)));
  });

  driver.Tap({79, 110});
  EXPECT_EQ(probe.selects, 0);
  driver.Tap({80, 110});  // the edge of the margin
  EXPECT_EQ(probe.selects, 1);
  EXPECT_EQ(probe.values[View::VALUE_SELECT], 3);
  EXPECT_EQ(probe.values[View::VALUE_TAB], -1);
}

// Where margins would overlap, the border lies in the middle of the gap. The first pair leaves 20
// units between x 140 and 160, so the areas meet at 150, while their free sides reach 31 units
// out, to 69 and 231. The second pair leaves 4 units between y 160 and 164 and meets at 162.
TEST_F(GameViewTest, NeighboursSplitTheirOverlappingMargins) {
  Show([](Probe&, Graphics& g) {
    View::AddTouch(g, View::ID_DLGCMD, 100, 50, 40, 20, 1);
    View::AddTouch(g, View::ID_DLGCMD, 160, 50, 40, 20, 2);
    View::AddTouch(g, View::ID_DLGSEL, 100, 150, 40, 10, 1);
    View::AddTouch(g, View::ID_DLGSEL, 100, 164, 40, 10, 2);
  });
  EXPECT_EQ(AreaOf(View::ID_DLGCMD, 1), (Rect{69, 32, 81, 56}));
  EXPECT_EQ(AreaOf(View::ID_DLGCMD, 2), (Rect{150, 32, 81, 56}));
  EXPECT_EQ(AreaOf(View::ID_DLGSEL, 1).Bottom(), 162);
  EXPECT_EQ(AreaOf(View::ID_DLGSEL, 2).y, 162);
}

// The first tap marks the row, the tap at 300, 20 removes the mark, the third marks it again
// without pressing select, and the fourth finally presses it. Without the tap elsewhere, the third
// would already have counted.
TEST_F(GameViewTest, AMarkedRowNeedsASecondTapAndATapElsewhereUnmarksIt) {
  Probe& probe = Show([](Probe& form, Graphics& g) {
    form.AddTouch(g, 100, 100, 80, 20, Probe::Slist(View::VALUE_SELECT | 1, 0));
  });

  driver.Tap({120, 110});
  EXPECT_TRUE(View::GetInstance().IsDrawMarker());
  driver.Tap({300, 20});
  EXPECT_FALSE(View::GetInstance().IsDrawMarker());
  driver.Tap({120, 110});
  EXPECT_EQ(probe.selects, 0);
  driver.Tap({120, 110});
  EXPECT_EQ(probe.selects, 1);
}

TEST_F(GameViewTest, DraggingTheThumbScrollsNoFurtherThanTheEnd) {
  Probe& probe = ShowList();
  // The bar is 80 units high for 20 rows, which makes 4 units a row, so a drag of 20 units scrolls
  // by 5. Row 0 is then out of sight and the selection moves to 5, the first visible row.
  driver.Drag({202, 65}, {202, 85}, 10);
  EXPECT_EQ(probe.values[View::VALUE_SCROLL], 5);
  EXPECT_EQ(probe.values[View::VALUE_SELECT], 5);

  // Another 105 units would be worth 26 rows, but the scroll value stops at 16. Dragging the bar
  // must not press select either.
  driver.Drag({202, 85}, {202, 190}, 20);
  EXPECT_EQ(probe.values[View::VALUE_SCROLL], 16);
  EXPECT_EQ(probe.selects, 0);
}

TEST_F(GameViewTest, AFingerBelowTheListKeepsItScrolling) {
  Probe& probe = ShowList();
  // The list ends at y 140 and the finger rests at 190, so no row lies under it. The list still
  // runs to its end: scroll 16 with the fourth row selected is 16 + 3 = 19.
  driver.Drag({120, 125}, {120, 190}, 60);
  EXPECT_EQ(probe.values[View::VALUE_SELECT], 19);
  EXPECT_EQ(probe.values[View::VALUE_SCROLL], 16);
}

TEST_F(GameViewTest, SlidersAndTrackBarsFollowTheFinger) {
  Probe& probe = Show([](Probe&, Graphics& g) {
    View::AddTouch(g, View::ID_SLIDER, 100, 40, 120, 20, View::VALUE_1,
                   TouchOption::Create(Array<int>{5, 10}));
    View::AddTouch(g, View::ID_TRACKBAR, 100, 120, 102, 20, View::VALUE_2,
                   TouchOption::Drag(100, 120, 102, 20, 6, 0));
  });

  driver.Tap({171, 50});
  EXPECT_EQ(probe.values[View::VALUE_1], 3);
  // The finger ends 58 units right of the bar's edge at 202 and 30 below its bottom at 140. The
  // bar keeps following the drag it began, and its value stops at 5.
  driver.Drag({100, 130}, {260, 170}, 40);
  EXPECT_EQ(probe.values[View::VALUE_2], 5);
}

TEST_F(GameViewTest, OnlyTheTopScreenCanBeTouched) {
  // The lower form registers a control, but the empty form opened over it leaves the list of
  // components empty.
  Show([](Probe& form, Graphics& g) { form.AddFillTouch(g, 0, 0, 100, 100); });
  Show([](Probe&, Graphics&) {});
  EXPECT_EQ(View::GetInstance().GetComponentLength(), 0);
}

TEST_F(GameViewTest, RecordedCommandsReplayUntilTheyAreCleared) {
  Probe& probe = Show([](Probe& form, Graphics& g) { form.DrawCommands(g); });
  // Commands are recorded once and drawn again by DrawCommands at each draw. They are added after
  // the form was opened, so the view knows their controls only once further steps have drawn them.
  probe.AddDrawCommandString("text", 0, 0, 0, Graphics::RED, 9, Rect{0, 0, 10, 10});
  probe.AddDrawCommandSubCommandBox("title", {"one", "two"}, 0, View::VALUE_MODE);
  driver.Step(2);

  // Each choice carries the box's value type combined with its own index, so tapping "two" stores
  // 1.
  driver.Tap(View::ID_DLGSEL, View::VALUE_MODE | 1);
  EXPECT_EQ(probe.values[View::VALUE_MODE], 1);
  // Clearing drops the recorded commands, but the component list changes with the next draw, hence
  // the step before it is checked.
  probe.ClerDrawCommand();
  driver.Step();
  EXPECT_EQ(View::GetInstance().GetComponentLength(), 0);
}

// The view is 426 by 240. Room to be touched round a control may reach past the view, and so may
// what takes a touch anywhere; the control itself may not.
TEST_F(GameViewTest, ControlsThatReachPastTheViewAreReported) {
  using Add = std::function<void(Graphics&)>;
  // The returned function runs later, during a draw, so it captures by value. A captured reference
  // to the option would outlive the temporary options that the cases pass in.
  const auto button = [](int x, int y, int w, int h, const View::Option& option = {}) -> Add {
    return [=](Graphics& g) { View::AddTouch(g, View::ID_KEYCLICK, x, y, w, h, 1, option); };
  };
  struct Case {
    const char* what;
    Add add;
    bool reported;
  };
  // The limits are tested to the unit: 0 + 426 still fits, while 410 + 17 = 427 is one too many. A
  // margin of 40 round a button at x 10 reaches to -30 and is allowed, and an area of no width is
  // not reported wherever it lies.
  const Case cases[] = {
      {"inside, touching the edges", button(0, 0, 426, 20), false},
      {"with margins past the edge",
       button(0, 10, 50, 20, TouchOption::Create().Margin(40, 0, 40, 0)), false},
      {"past the right edge", button(410, 10, 17, 20), true},
      {"above the view", button(10, -5, 50, 20), true},
      {"wholly below the view", button(10, 250, 50, 20), true},
      {"moved out by the origin",
       [&](Graphics& g) {
         // The button's own numbers would fit; the origin puts it at x 420 to 440. The check has
         // to use the moved position.
         OriginScope moved(g, 420, 0);
         button(0, 0, 20, 20)(g);
       },
       true},
      {"the whole view", [](Graphics&) { View::AddTouch(View::ID_KEYCLICK, 1); }, false},
      {"a catch-all larger than the view", button(-1000, -1000, 2000, 2000), false},
      {"a drag that goes on past the screen's edge",
       button(-30, -1000, 125, 2000,
              TouchOption::Drag(1, 1, TouchOption::FLAG_CANCEL_SCREEN_LIMIT)),
       false},
      {"an empty area past the edge", button(500, 10, 0, 20), false},
  };
  // Reported and unreported cases follow each other, so a stray control kept from an earlier form
  // would make a later case fail.
  for (const Case& test : cases) {
    Show([&](Probe&, Graphics& g) { test.add(g); });
    driver.Step();
    const auto& strays = View::GetInstance().GetStrayControls();
    EXPECT_EQ(!strays.empty(), test.reported) << test.what;
  }
}

TEST_F(GameViewTest, ThePadLiesBelowTheViewOnlyWhereThereIsRoom) {
  const View& view = View::GetInstance();
  struct Case {
    Size window;
    int mode;
    Size view;
  };
  // At 400 units of height the pad gets 400 - 352 = 48. At 270 it shrinks to 30, which leaves the
  // view 240. At 269 it would have 29, so it overlaps the view instead and the view takes the
  // whole height. The 640 by 480 window gives a view of half its size.
  for (const auto& [window, mode, expected] : {
           Case{{240, 400}, GamePad::MODE_PLAIN, {240, 352}},
           Case{{240, 270}, GamePad::MODE_PLAIN, {240, 240}},
           Case{{240, 269}, GamePad::MODE_OVERLAP, {240, 269}},
           Case{{640, 480}, GamePad::MODE_OVERLAP, {320, 240}},
           Case{{426, 240}, GamePad::MODE_OVERLAP, {426, 240}},
       }) {
    driver.Resize(window);
    EXPECT_EQ(GamePad::GetInstance().GetMode(), mode) << window.height;
    EXPECT_EQ((Size{view.GetGameWidth(), view.GetGameHeight()}), expected) << window.height;

    // Leaving the title proves that the soft key can be hit where this mode puts it. Going back
    // afterwards lets the next window size start from the title again; otherwise the check would
    // pass without a hit.
    driver.TapSoftKey(Keys::KEYID_SOFT2);
    EXPECT_FALSE(driver.IsOnTitle()) << window.height;
    driver.PressBack();
  }
}

}  // namespace
}  // namespace game
