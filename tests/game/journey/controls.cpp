/*
 * Plays the game through its own input, with one set of controls that taps and drags and another
 * that presses keys. The base class holds the routes they share: talks are read first, then the
 * cursor or view is moved in rounds towards a cell, which is confirmed once no distance is left.
 * The derived classes supply the single gestures and, for the mouse, a looser idea of when a cell
 * is close enough. The game's state is read afresh on each round, because a step can open or close
 * a window. Waiting is bounded, and a wait that runs out ends in an error.
 */
#include "game/journey/controls.h"

#include "game/map/map.h"
#include "game/menus/build_menu/build_menu.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/ui/game_view.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

using support::GameError;

constexpr int PATIENCE = 60;

// Repeats `action` until `done`.
void Until(const std::string& what, const std::function<bool()>& done,
           const std::function<void()>& action) {
  // The condition is tested before each action, so nothing is done if it already holds. The action
  // runs at most 60 times, and the 61st failed test throws.
  for (int attempt = 0; !done(); ++attempt) {
    if (attempt == PATIENCE) throw GameError("could not " + what);
    action();
  }
}

Point MiddleOfView() {
  return {GameView::GetInstance().GetGameWidth() / 2, GameView::GetInstance().GetGameHeight() / 2};
}

class MouseControls : public Controls {
 public:
  using Controls::Controls;

  void SoftKey(int keyId) override { driver_.TapSoftKey(keyId); }
  void Acknowledge() override { driver_.Tap(MiddleOfView()); }

  // The key is ignored because a component can be tapped directly. Its value is the kind and the
  // index joined by OR, and the wait allows for a row that has yet to appear.
  void Choose(int kind, int index, int /*keyToMoveOn*/) override {
    driver_.StepUntil(
        "the row", [&] { return Find(kind | index) != nullptr; }, PATIENCE);
    driver_.Tap(Find(kind | index)->id, kind | index);
  }

  void Command(BuildCommand::Type type) override {
    driver_.Step(10);  // the buttons slide in
    driver_.Tap(GameView::ID_KEYCLICK, KeyOf(type));
  }

  void SetFastSpeed() override { driver_.Tap(GameView::ID_KEYDOWN, GameView::VALUE_GAMESPEED | 1); }

 private:
  // Serves both as the distance from the middle that still counts as plain view and as the longest
  // drag on one axis.
  static constexpr int REACH = 50;

  static Shared<TouchComponent> Find(int value) {
    for (const auto& component : GameView::GetInstance().GetComponents()) {
      if (component->value == value) return component;
    }
    return nullptr;
  }

  Point OnScreen(const MapChip& cell) const {
    const GameForm& map = driver_.Map();
    return cell.GetCellCenter() - Point{map.camX_, map.camY_ - GameForm::VIEW_Y};
  }

  // What is being placed has to be dragged there. Anything else only has to be in plain view.
  Point DistanceTo(const MapChip& cell) const override {
    if (driver_.Map().IsBuildState()) return Controls::DistanceTo(cell);

    const Point gap = OnScreen(cell) - MiddleOfView();
    // The larger offset decides: a gap of (60, 10) is returned whole, while (50, -50) counts as
    // close enough.
    return std::max(std::abs(gap.x), std::abs(gap.y)) > REACH ? gap : Point{};
  }

  void Confirm(const MapChip& cell) override { driver_.Tap(OnScreen(cell)); }

  // By dragging the map, well away from what is being placed.
  void MoveCursor(Point distance) override {
    constexpr Point GRIP{60, 90};
    // The map follows the pointer, so the drag runs against the wanted distance. For 130 to the
    // right it is cut to 50, and the pointer goes from x 60 to 10. The limit keeps x within 10 to
    // 110 and y within 40 to 140; Select makes up the rest in later rounds.
    driver_.Drag(GRIP, GRIP - Point{std::clamp(distance.x, -REACH, REACH),
                                    std::clamp(distance.y, -REACH, REACH)});
  }

  void ChooseBuildCell(int tab, int index) override {
    const int cell = GameView::VALUE_SCROLL_SELECT | index;
    Choose(GameView::VALUE_TAB, tab, 0);
    // An entry out of view has no component to find, so the list is dragged up 40 at a time until
    // there is one.
    Until(
        "scroll to the entry", [&] { return Find(cell) != nullptr; },
        [&] {
          driver_.Drag(MiddleOfView(), MiddleOfView() - Point{0, 40});
        });
    driver_.Step(10);
    driver_.Tap(GameView::ID_DRUG_CLICK, cell);
    driver_.Tap(GameView::ID_DRUG_CLICK, cell);
  }
};

class KeyControls : public Controls {
 public:
  using Controls::Controls;

  void SoftKey(int keyId) override { driver_.Press(keyId); }
  void Acknowledge() override { driver_.Press(Keys::KEYID_SELECT); }

  void Choose(int kind, int index, int keyToMoveOn) override {
    MoveTo(kind, index, keyToMoveOn);
    Acknowledge();
  }

  void Command(BuildCommand::Type type) override { driver_.Press(KeyOf(type)); }

  void SetFastSpeed() override {
    driver_.Press(Keys::KEYID_DOWN);
    driver_.Press(Keys::KEYID_RIGHT);
  }

 private:
  // Presses one key only, so the wanted value has to come up in that direction.
  void MoveTo(int kind, int index, int key) {
    Until(
        "reach the row", [&] { return GameView::Get(kind) == index; }, [&] { driver_.Press(key); });
  }

  // The cell is not needed: Select gets here only once the cursor is on it.
  void Confirm(const MapChip& /*cell*/) override { Acknowledge(); }

  void MoveCursor(Point distance) override {
    const auto hold = [&](int pixels, int less, int more) {
      // Up to 2 pixels off is left alone. Beyond that the hold grows with the distance: 3 pixels
      // give 1, and 30 give 1 + 30 / 12 = 3.
      if (std::abs(pixels) > 2) driver_.Hold(pixels < 0 ? less : more, 1 + std::abs(pixels) / 12);
    };
    hold(distance.x, Keys::KEYID_LEFT, Keys::KEYID_RIGHT);
    // The first hold lets the game run, and a window may have opened meanwhile that would take the
    // vertical keys.
    if (driver_.IsOnMap()) hold(distance.y, Keys::KEYID_UP, Keys::KEYID_DOWN);
  }

  void ChooseBuildCell(int tab, int index) override {
    MoveTo(GameView::VALUE_TAB, tab, Keys::KEYID_RIGHT);
    // The entries form a grid, and the value counts its rows. With four columns, index 6 would be
    // row 1 and two presses to the right.
    MoveTo(GameView::VALUE_SCROLL_SELECT, index / BuildTab::Columns(), Keys::KEYID_DOWN);
    for (int column = 0; column < index % BuildTab::Columns(); ++column) {
      driver_.Press(Keys::KEYID_RIGHT);
    }
    Acknowledge();
  }
};

}  // namespace

void Controls::ReadOn() {
  const auto wantsAChoice = [this] {
    return driver_.IsMenu(SubForm::TYPE_MAIN_MENU) || driver_.IsMenu(SubForm::TYPE_BUILD_2) ||
           (driver_.IsOnMap() && driver_.Map().script_.empty());
  };
  Until("get past " + driver_.Describe(), wantsAChoice, [&] {
    driver_.Skip(5);
    driver_.Step();
    // Asked again after the step, so that a menu which has just come up is not confirmed by
    // accident. On the map a running script is only waited for.
    if (!wantsAChoice() && !driver_.IsOnMap()) Acknowledge();
  });
}

void Controls::Select(const MapChip& cell) {
  ReadOn();
  Until(
      "reach the cell", [&] { return DistanceTo(cell) == Point{}; },
      [&] {
        MoveCursor(DistanceTo(cell));
        driver_.Skip(5);  // the map glides on
        driver_.Step();
        ReadOn();
      });
  Confirm(cell);
  ReadOn();
}

Point Controls::DistanceTo(const MapChip& cell) const {
  const GameForm& map = driver_.Map();
  // Compared by address, so the cell must be the map's own and not a copy. The cursor may be
  // anywhere within it.
  return map.GetCursorChip() == &cell ? Point{} : cell.GetCellCenter() - map.GetCursor();
}

void Controls::ChooseFromBuildMenu(const ListItem& entry) {
  ReadOn();
  SoftKey(Keys::KEYID_SOFT2);
  driver_.Step(12);
  ReadOn();
  Choose(GameView::VALUE_SELECT, 0);
  ReadOn();

  for (const BuildTab& tab : Array<BuildTab>(SubForm::Top()->State<BuildMenuState>().tabs)) {
    if (tab.content_.Contains(entry)) ChooseBuildCell(tab.tab_, tab.content_.IndexOf(entry));
  }
  // An accepted entry closes the menu. If it is still on top, the entry was turned down or stood
  // in none of the tabs.
  if (driver_.IsMenu(SubForm::TYPE_BUILD_2)) throw GameError("the build menu refused the entry");
  ReadOn();
}

// The same code serves as the value of a tap and as a key to press. The command bar must be open.
int Controls::KeyOf(BuildCommand::Type type) const {
  for (const BuildCommand::Command& command : driver_.Map().buildCommand_->command_) {
    if (command.type_ == type) return command.touch_;
  }
  throw GameError("the command bar lacks the command");
}

std::unique_ptr<Controls> MakeMouseControls(support::GameDriver& driver) {
  return std::make_unique<MouseControls>(driver);
}

std::unique_ptr<Controls> MakeKeyControls(support::GameDriver& driver) {
  return std::make_unique<KeyControls>(driver);
}

}  // namespace game
