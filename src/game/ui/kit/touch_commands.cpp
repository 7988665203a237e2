/*
 * Builds touch commands, each an id with a value and perhaps options, and registers them for areas
 * of the screen. The TouchCommands builders only assemble data. MyFormBase::AddTouch() hands the
 * result to GameView and is the place where dragging can hold a command back. The integer switches
 * of the builders mostly mean on at 0, so check the builder before passing 1.
 */
#include "game/core/app_data.h"
#include "game/ui/game_view.h"
#include "game/ui/my_form_base.h"
#include "game/ui/touch_command.h"

namespace game {
namespace {

constexpr TouchMargin WIDE_MARGIN{20, 20, 10, 10};
constexpr TouchMargin NO_MARGIN{};

// The builders' switches are on at 0.
int FlagIf(int featureSwitch, int flag) {
  return featureSwitch == 0 ? flag : 0;
}

TouchOption OptionOf(int flags, std::optional<TouchMargin> margin) {
  TouchOption option = TouchOption::Create(flags);
  option.margin = margin;
  return option;
}

// With a marker other than 0 the command has no option at all, not an option without flags.
TouchCommand MarkableCommand(int id, int value, int marker) {
  if (marker != 0) return {id, value, std::nullopt};
  return {id, value, TouchOption::Create(TouchOption::FLAG_MARKER)};
}

}  // namespace

TouchCommand TouchCommands::Click(int keyID, int margin, int mark) {
  return {TouchIds::ID_KEYCLICK, keyID,
          OptionOf(FlagIf(mark, TouchOption::FLAG_TOUCH_F_RECT),
                   margin == 0 ? WIDE_MARGIN : NO_MARGIN)};
}

TouchCommand TouchCommands::KeyPress(int value, int flag) {
  return {TouchIds::ID_KEYPRESS, value, TouchOption::Create(flag)};
}

TouchCommand TouchCommands::Drug(int value, int mark, int margin) {
  return {TouchIds::ID_DLGSEL, value,
          OptionOf(FlagIf(mark, TouchOption::FLAG_TOUCH_F_RECT),
                   margin == 1 ? NO_MARGIN : WIDE_MARGIN)};
}

TouchCommand TouchCommands::DrugExt(int value, int extValue) {
  TouchCommand command = Drug(value, 1, 0);
  // Drug() always fills in the option, which is what makes this access valid. An extValue of 0
  // means no extension.
  if (extValue != 0) Deref(command.option).ExtendValues(extValue);
  return command;
}

TouchCommand TouchCommands::Drug_sel(int value, int mark, int frect) {
  const int flags =
      FlagIf(mark, TouchOption::FLAG_MARKER) | FlagIf(frect, TouchOption::FLAG_TOUCH_F_RECT);
  return {TouchIds::ID_DRUG_SEL, value, OptionOf(flags, WIDE_MARGIN)};
}

TouchCommand TouchCommands::Slist(int value, int marker) {
  return MarkableCommand(TouchIds::ID_SLIST, value, marker);
}

TouchCommand TouchCommands::Enter(int value, int mark, int margin) {
  TouchOption option = TouchOption::Create(FlagIf(mark, TouchOption::FLAG_TOUCH_F_RECT));
  // For other values of margin the option stays as Create() made it, without a margin set here.
  if (margin == 0) option.Margin(5, 5, 5, 5);
  return {TouchIds::ID_ENTER, value, option};
}

TouchCommand TouchCommands::Camera(int value, int marker) {
  const int flags = TouchOption::FLAG_THROUGH | FlagIf(marker, TouchOption::FLAG_MARKER);
  return {TouchIds::ID_DRUG_CLICK, value, TouchOption::Create(flags)};
}

TouchCommand TouchCommands::Touch_up(int value, int marker) {
  return MarkableCommand(TouchIds::ID_UP, value, marker);
}

TouchCommand TouchCommands::sugoroku(int value) {
  return MarkableCommand(TouchIds::ID_SUGOROKU, value, 0);
}

Rect MyFormBase::AddTouch(Graphics& g, int x, int y, int w, int h, const TouchCommand& command) {
  // Looks at this form and its direct parent, no further up. A drag holds back ID_DRUG_CLICK
  // alone; commands with other ids are still registered.
  const bool dragging = touchCommandCnacel_ || (parent_ && parent_->touchCommandCnacel_);
  if (command && !(dragging && command.id == GameView::ID_DRUG_CLICK)) {
    GameView::AddTouch(g, command.id, x, y, w, h, command.value, command.option);
  }
  // Returned whether or not a touch was registered, so it is no sign of success.
  return {x, y, w, h};
}

Rect MyFormBase::AddTouch(Graphics& g, Rect area, const TouchCommand& command) {
  return AddTouch(g, area.x, area.y, area.width, area.height, command);
}

void MyFormBase::AddFillTouch(Graphics& g, int x, int y, int w, int h) {
  AddTouch(g, x, y, w, h, Click(0, 0, 0));
}

void MyFormBase::AddTouchFullBack() {
  const std::string back = AppData::softLabels_[SOFT_MODORU];
  // The back key is found by comparing label texts. If both keys carry that label the left one
  // wins, and if neither does nothing is registered.
  if (GetLeftSoftLabel() == back) {
    GameView::AddTouch(GameView::ID_KEYCLICK, GameView::KEYID_SOFT1);
  } else if (GetRightSoftLabel() == back) {
    GameView::AddTouch(GameView::ID_KEYCLICK, GameView::KEYID_SOFT2);
  }
}

}  // namespace game
