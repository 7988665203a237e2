// From a touch on a component to a key press or a typed value for the top screen.

#include <climits>

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "game/menus/sub_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

using enum TouchEvent::Type;
using View = GameView;

// Surface units per second: within an effect's life of 400 ms the arrow drifts 4 units.
constexpr float ARROW_DRIFT = 10;
constexpr int NO_SELECTION = -1;

// What a scroll bar's arguments say about its list.
struct ListShape {
  // The arguments stand in a fixed order: total rows, visible rows and, if the list has a
  // selection, its value kind. The first two must be present.
  explicit ListShape(const TouchComponent& bar) {
    const Array<int>& args = Deref(bar.option).args;
    total = args[0];
    visible = args[1];
    if (args.HasIndex(2)) selection = args[2];
  }

  int total;
  int visible;
  int selection = NO_SELECTION;  // the kind of value that holds the selected row
};

int KeyValueOf(const TouchComponent& component) {
  return component.value == 0 ? View::KEYID_SELECT : component.value;
}

void ClickKey(int keyId) {
  Canvas::GetInstance().KeyClick(View::KeyMask(keyId));
}

void SetOrClick(const TouchComponent& component) {
  if (View::IsTyped(component.value)) return View::Set(component.value, &component);
  ClickKey(KeyValueOf(component));
}

// A key stays down after this. For the press ids ReleaseKey lifts it, and both use KeyValueOf, so
// that the mask lifted is the mask pressed.
void SetOrPress(const TouchComponent& component) {
  if (View::IsTyped(component.value)) return View::Set(component.value, &component);
  Canvas::GetInstance().KeyDown(View::KeyMask(KeyValueOf(component)), true);
}

bool IsScrollBar(int id) {
  return id == View::ID_VSCROLLBAR || id == View::ID_VSCROLLBAR2 || id == View::ID_VSCROLLBAR3;
}

bool EndsPress(const TouchEvent& event) {
  return event.type == TYPE_LOST || event.type == TYPE_CANCEL;
}

void ReleaseKey(const TouchComponent& component) {
  // A typed value was stored and pressed no key, so there is none to lift.
  if (View::IsTyped(component.value)) return;
  Canvas::GetInstance().KeyUp(View::KeyMask(KeyValueOf(component)));
}

void OnTouchEnter(const TouchEvent& event) {
  if (event.type != TYPE_UP && event.type != TYPE_ENTER) return;
  View::Set(event.component->value, event.component);
}

void OnTouchDlgSel(const TouchEvent& event) {
  // The value is stored before the click is sent, so the key finds this row selected.
  OnTouchEnter(event);
  if (event.type == TYPE_UP) ClickKey(View::KEYID_SELECT);
}

void OnTouchTitleMenu(const TouchEvent& event) {
  if (event.type == TYPE_UP) ClickKey(View::KEYID_SELECT);
  if (event.type == TYPE_ENTER) {
    View::Set(View::VALUE_SELMENU, event.component->value, event.component);
  }
}

void OnTouchKeyPress(const TouchEvent& event) {
  const TouchComponent& component = *event.component;
  if (EndsPress(event)) ReleaseKey(component);
  if (event.type != TYPE_DOWN) return;

  SetOrPress(component);
  // A typed value has already stored its extra values through Set; a key press stores them here.
  if (!View::IsTyped(component.value)) View::SetExtValue(component);
}

void OnTouchSetAndClick(const TouchEvent& event) {
  if (event.type != TYPE_CLICK) return;
  ClickKey(View::KEYID_SELECT);
  View::Set(event.component->value, event.component);
}

void FollowScrollWithSelection(const TouchComponent& bar, const ListShape& list, int rows) {
  if (bar.id != View::ID_VSCROLLBAR2) {
    // The selection moves by the rows scrolled and stays within the list: row 18 of 20 moved by 5
    // would be 23 and becomes 19.
    const int selected = std::min(std::max(View::Get(list.selection) + rows, 0), list.total - 1);
    return View::Set(list.selection, selected, &bar);
  }

  const auto screen = DynamicCast<MyFormBase>(FormManager::GetInstance().GetTopForm());
  if (screen && screen->scrollList_) return screen->scrollList_->SlipScrollControl(rows);
  View::Set(list.selection, View::Get(list.selection), &bar);
}

void OnTouchVScrollBar(const TouchEvent& event) {
  if (event.type != TYPE_CELL_DRAG && event.type != TYPE_GRID_DRAG) return;
  const TouchComponent& bar = *event.component;
  const ListShape list(bar);

  const int before = View::Get(bar.value);
  // A cell drag carries the row itself in dy, a grid drag the number of rows to move.
  const int target = event.type == TYPE_CELL_DRAG ? event.dy : before + event.dy;
  // The lower limit is applied last, so a list shorter than its window stays at 0: 3 rows with 5
  // visible give -2 and then 0.
  const int position = std::max(std::min(target, list.total - list.visible), 0);
  if (target == INT_MAX || position == before) return;

  View::Set(bar.value, position, &bar);
  // Passes the rows really moved after the limits, not event.dy, so near the end of the list the
  // selection does not run ahead.
  if (list.selection != NO_SELECTION) FollowScrollWithSelection(bar, list, position - before);
}

void OnTouchVScrollButton(const TouchEvent& event) {
  if (event.type != TYPE_ON) return;
  const TouchComponent& button = *event.component;
  const ListShape list(button);
  if (list.selection == NO_SELECTION) return;

  // The index part of the value says which side the button is on, while the Get of the scroll
  // position below looks at the kind only and so reads the same entry as the bar.
  const int side = View::IndexOf(button.value);
  const int before = View::Get(list.selection);
  if (side == View::SCROLL_BELOW && before < list.total - 1) {
    View::Set(list.selection, before + 1, &button);
  } else if (side == View::SCROLL_ABOVE && before > 0) {
    View::Set(list.selection, before - 1, &button);
  }

  const int selected = View::Get(list.selection);
  const int scroll = View::Get(button.value);
  // The smallest change of scroll that shows the selection: with 5 visible and scroll 3, selecting
  // row 8 gives 4 and selecting row 2 gives 2. The next line keeps the last window full, at most
  // 15 for 20 rows.
  const int showing = std::min(std::max(scroll, selected - list.visible + 1), selected);
  const int wanted = std::min(showing, std::max(list.total - list.visible, 0));
  if (wanted != scroll) View::Set(button.value, wanted, &button);
}

Shared<SubForm> FindMainMenu() {
  const FormManager& forms = FormManager::GetInstance();
  for (int i = 0; i < forms.GetFormsNum(); ++i) {
    Shared<SubForm> menu = DynamicCast<SubForm>(forms.GetForm(i));
    if (menu && menu->type_ == SubForm::TYPE_MAIN_MENU) return menu;
  }
  return nullptr;
}

}  // namespace

TouchValueAccessor& GameView::GetTouchValueAccessor() {
  // Dereferences the top form, so the Get and Set calls without a screen need a form to be open.
  return *FormManager::GetInstance().GetTopForm();
}

int GameView::Get(int type) {
  return Get(GetTouchValueAccessor(), type);
}

int GameView::Get(TouchValueAccessor& screen, int type) {
  return screen.GetTouchValue(KindOf(type), 0);
}

void GameView::Set(int value, Ptr<const TouchComponent> component) {
  Set(GetTouchValueAccessor(), value, component);
}

void GameView::Set(int type, int value, Ptr<const TouchComponent> component) {
  Set(GetTouchValueAccessor(), type, value, component);
}

void GameView::Set(TouchValueAccessor& screen, int value, Ptr<const TouchComponent> component) {
  Set(screen, KindOf(value), IndexOf(value), component);
}

void GameView::Set(TouchValueAccessor& screen, int type, int value,
                   Ptr<const TouchComponent> component) {
  // Bare key ids stop here, so callers may pass a component's value without asking what it is.
  if (!IsTyped(type)) return;

  screen.SetTouchValue(KindOf(type), value);
  if (!component) return;
  const std::optional<TouchOption>& option = component->option;
  if (!option) return;
  // The extra values follow the main one, so an extra of the same kind is what remains.
  for (const int extra : option->extendValues) {
    screen.SetTouchValue(KindOf(extra), IndexOf(extra));
  }
}

void GameView::SetExtValue(const TouchComponent& component) {
  SetExtValue(GetTouchValueAccessor(), component);
}

void GameView::SetExtValue(TouchValueAccessor& screen, const TouchComponent& component) {
  if (!component.option) return;
  for (const int extra : component.option->extendValues) {
    screen.SetTouchValue(KindOf(extra), UnsignedIndexOf(extra));
  }
}

int GameView::Join(int type, int index) {
  // A type that fits in 16 bits is moved to the upper half; a larger one is taken as already
  // joined and loses its own index. Join(2, 7) is 2 * 65536 + 7 = 131079. The unsigned index keeps
  // a negative one from overwriting the kind.
  const bool bareNumber = type >= INT16_MIN && type <= INT16_MAX;
  return (bareNumber ? type << 16 : KindOf(type)) | UnsignedIndexOf(index);
}

void GameView::OnTouchEvent(const TouchEvent& event) {
  const Shared<FormBase> top = FormManager::GetInstance().GetTopForm();
  if (!top) return;

  const Shared<MyFormBase> screen = DynamicCast<MyFormBase>(top);
  // The screen sees the event first and Dispatch runs only if it returns true; a top form of
  // another class has no say.
  if (!screen || screen->OnTouchEvent(event)) Dispatch(event);
}

void GameView::Dispatch(const TouchEvent& event) {
  const TouchComponent& component = *event.component;
  const int type = event.type;
  // The wheel leaves before the switch: its turn belongs to a nearby bar, whatever the id of the
  // component under it.
  if (type == TYPE_WHEEL) return OnTouchWheel(event);

  switch (component.id) {
    case ID_TITLEMENU: return OnTouchTitleMenu(event);
    case ID_DLGPAGE:
    case ID_ARROW: return OnTouchDlgPage(event);
    case ID_DLGCMD:
    case ID_DLGSEL:
    case ID_SUBMENU: return OnTouchDlgSel(event);
    case ID_KEYPRESS:
    case ID_ARROWPRESS:
    case ID_ARROWPRESS_2:
    case ID_PLUS_PRESS:
    case ID_MINUS_PRESS: return OnTouchKeyPress(event);
    case ID_MAINMENU: return OnTouchMainMenu(event);
    case ID_LIST:
    case ID_SLIST:
    case ID_DRUG_SEL:
    case ID_RECT: return OnTouchList(event, KEYID_SELECT);
    case ID_SUGOROKU: return OnTouchList(event, KEYID_ASTERISK);
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3: return OnTouchVScrollBar(event);
    case ID_VSCROLLBTN: return OnTouchVScrollButton(event);
    case ID_UNMARKER: return OnTouchUnMarker(event);
    case ID_ARROW_UD:
    case ID_ARROW_UD_PRESS: return OnTouchUpDownArrow(event);
    case ID_ENTER:
    case ID_ENTER_TAB: return OnTouchEnter(event);
    case ID_DRUG_CLICK: return OnTouchDrugClick(event);
    case ID_UP: return OnTouchUp(event);
    case ID_SLIDER: return OnTouchSlider(event);
    case ID_SET_AND_CLICK: return OnTouchSetAndClick(event);

    case ID_KEYCLICK:
    case ID_PLUS:
    case ID_MINUS:
    case ID_ARROWPRESS_3:
      if (type == TYPE_CLICK) SetOrClick(component);
      return;
    case ID_KEYDOWN:
      if (type == TYPE_DOWN) SetOrPress(component);
      return;
    case ID_KEYUP:
      if (type == TYPE_UP) SetOrPress(component);
      return;
    case ID_TRACKBAR:
      if (type == TYPE_CELL_DRAG) Set(component.value, event.dx, &component);
      return;
    case ID_OVER:
      if (type == TYPE_ON) Set(component.value, &component);
      return;
    case ID_SIDE_PAD_OPEN:
      if (type == TYPE_CLICK) sidePadOpen_ = !sidePadOpen_;
      return;
    case ID_EXT_BUTTON:
      if (type != TYPE_CLICK) return;
      ClickExtButtonState(component.value);
      return ClickKey(component.value);
    default: return;
  }
}

// False when this tap has only marked the component.
bool GameView::ConfirmMarker(const TouchComponent& component) {
  if (!component.Check(TouchOption::FLAG_MARKER)) return true;
  // The exchange marks this component and yields the mark before it. With A marked, a tap on B
  // returns false and marks B; a second tap on B finds its own key and returns true.
  return std::exchange(markComponentKey_, component.GetKey()) == component.GetKey();
}

void GameView::OnTouchList(const TouchEvent& event, int confirmKey) {
  OnTouchEnter(event);
  if (event.type == TYPE_UP && ConfirmMarker(*event.component)) ClickKey(confirmKey);
}

void GameView::OnTouchDrugClick(const TouchEvent& event) {
  if (event.type != TYPE_DOWN && event.type != TYPE_CLICK) return;
  Set(event.component->value, event.component);
  if (event.type == TYPE_CLICK && ConfirmMarker(*event.component)) ClickKey(KEYID_SELECT);
}

void GameView::OnTouchUp(const TouchEvent& event) {
  if (event.type != TYPE_UP) return;
  const TouchComponent& component = *event.component;
  Set(component.value, &component);
  // ConfirmMarker returns true without the flag, so the flag is asked first: a component without
  // it only stores its value and sends no key.
  if (component.Check(TouchOption::FLAG_MARKER) && ConfirmMarker(component)) ClickKey(KEYID_1);
}

void GameView::OnTouchDlgPage(const TouchEvent& event) {
  if (event.type != TYPE_CLICK) return;
  const TouchComponent& arrow = *event.component;
  ClickKey(arrow.value);

  // The effect starts where the arrow was painted, not at the edge of its wider touch area. The
  // frame picks the picture, the key value the direction.
  const int picture = arrow.paintFrame == ARROW_LEFT ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L;
  AddEffect(TouchEffect::ID_BUTTON, arrow.paintX, arrow.paintY, picture, &arrow)->vx_ =
      arrow.value == KEYID_LEFT ? -ARROW_DRIFT : ARROW_DRIFT;
}

void GameView::OnTouchUpDownArrow(const TouchEvent& event) {
  const TouchComponent& arrow = *event.component;
  if (arrow.id == ID_ARROW_UD) {
    if (event.type != TYPE_CLICK) return;
    ClickKey(arrow.value);
  } else {
    if (event.type == TYPE_DOWN) SetOrPress(arrow);
    // A held arrow goes on from here only when the press ends, so the key is lifted and the effect
    // starts at the end of a press.
    if (!EndsPress(event)) return;
    ReleaseKey(arrow);
  }

  const int picture = arrow.paintFrame == ARROW_UP ? TEX_UP_ARW_L : TEX_DOWN_ARW_L;
  AddEffect(TouchEffect::ID_BUTTON, arrow.paintX, arrow.paintY, picture, &arrow)->vy_ =
      arrow.value == KEYID_UP ? -ARROW_DRIFT : ARROW_DRIFT;
}

// With a sub-menu open, touching another entry of the main menu closes it.
void GameView::OnTouchMainMenu(const TouchEvent& event) {
  if (!GetComponentId(ID_SUBMENU)) return OnTouchDlgSel(event);
  if (event.type != TYPE_UP && event.type != TYPE_ENTER) return;

  const int value = event.component->value;
  const Shared<SubForm> mainMenu = FindMainMenu();
  // Touching the entry that is already selected leaves the open sub-menu as it is.
  if (!mainMenu || Get(*mainMenu, value) == UnsignedIndexOf(value)) return;

  // Pop comes first, and the value goes to the main menu itself, since Set without a screen would
  // write to whichever form is then on top.
  FormManager::GetInstance().Pop();
  Set(*mainMenu, value, event.component);
}

// The mark goes with any touch that is neither on the marked component nor on a scroll bar.
void GameView::OnTouchUnMarker(const TouchEvent& event) {
  const int type = event.type;
  if (type != TYPE_DOWN && type != TYPE_DRAG && type != TYPE_UP) return;
  if (type == TYPE_DOWN) markComponentFrame_ = 0;

  const bool onScrollBar = GetTouchEventId(ID_VSCROLLBAR, type) ||
                           GetTouchEventId(ID_VSCROLLBAR2, type) ||
                           GetTouchEventId(ID_VSCROLLBAR3, type);
  // Touching or leaving a bar keeps the mark, but a drag on it goes on to the check below and
  // clears the mark unless the marked component has the drag too.
  if (onScrollBar && type != TYPE_DRAG) return;
  if (!GetTouchEventKey(markComponentKey_, type)) ClearMarker();
}

void GameView::OnTouchSlider(const TouchEvent& event) {
  if (event.type != TYPE_DOWN && event.type != TYPE_ENTER && event.type != TYPE_ON) return;
  const TouchComponent& slider = *event.component;
  if (!slider.option) {
    if (Config::DEBUG) Lib::Log("请进行设置");
    return;
  }

  const int maximum = slider.option->args[0];
  const int margin = slider.option->args[1];
  // The margin is left out at both ends and the cast keeps the fraction. With x 100, width 220,
  // margin 10 and maximum 8, a touch at 160 is 50 / 200 = 0.25 along and gives position 2. The
  // width must be more than twice the margin.
  const float along =
      static_cast<float>(lastTouchX - margin - slider.x) / (slider.width - 2 * margin);
  const int position = std::max(std::min(ToInt(maximum * along + 0.5f), maximum), 0);
  Set(KindOf(slider.value) | position, &slider);
}

// The map and the lists of a ScrollList take the wheel on their camera themselves. Any other list
// follows the wheel with its scroll bar, a row for each notch, as if the bar were dragged. A
// component that lets touches through, such as the area that clears a marked row, leaves the turn
// to the one beneath it, which has an event of its own: one turn scrolls once.
void GameView::OnTouchWheel(const TouchEvent& event) {
  if (event.component->id == ID_CAMERA || GetTouchEventId(ID_CAMERA, TYPE_WHEEL)) return;
  if (event.component->Check(TouchOption::FLAG_THROUGH) && GetTouchEventType(TYPE_WHEEL)) return;

  const Shared<TouchComponent> bar =
      IsScrollBar(event.component->id) ? event.component : FindScrollBarBeside(event.y);
  if (bar) ScrollBarByWheel(bar, event.wheel);
}

bool GameView::OnWheelOverNothing(Point position, float notches) {
  const Shared<TouchComponent> bar = FindScrollBarBeside(position.y);
  if (bar) ScrollBarByWheel(bar, notches);
  // True as soon as there is a bar, even when the turn was too small to move a row.
  return bar != nullptr;
}

void GameView::ScrollBarByWheel(const Shared<TouchComponent>& bar, float notches) {
  // Parts of a row are carried over: three turns of -0.4 add up to 1.2, which scrolls one row down
  // and leaves 0.2. Turns the other way give negative rows.
  wheelRows_ -= notches;
  const int rows = ToInt(wheelRows_);
  wheelRows_ -= static_cast<float>(rows);
  if (rows == 0) return;

  const auto screen = DynamicCast<MyFormBase>(FormManager::GetInstance().GetTopForm());
  if (bar->id == ID_VSCROLLBAR2 && screen && screen->scrollList_) {
    return screen->scrollList_->ScrollByWheel(static_cast<float>(-rows));
  }
  // Goes through the drag handler, so the limits of the list and the selection that follows apply
  // to the wheel as well.
  TouchEvent drag(TYPE_GRID_DRAG, bar);
  drag.dy = rows;
  OnTouchVScrollBar(drag);
}

// The bar nearest to `y`: what a bar registers is its thumb, which moves along the list.
Shared<TouchComponent> GameView::FindScrollBarBeside(int y) const {
  Shared<TouchComponent> nearest;
  int nearestDistance = 0;
  for (const Shared<TouchComponent>& component : GetComponents()) {
    if (!IsScrollBar(component->id)) continue;

    const int top = component->y;
    const int bottom = component->y + component->height;
    // The bottom edge is outside the bar: for a bar from 100 to 140, y 90 is 10 away, y 139 is 0
    // and y 140 is 1.
    const int distance = y < top ? top - y : (y >= bottom ? y - bottom + 1 : 0);
    // Of two bars equally near, the one registered first is kept.
    if (!nearest || distance < nearestDistance) {
      nearest = component;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace game
