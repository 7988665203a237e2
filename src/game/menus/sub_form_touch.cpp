// Which field of a menu each kind of touch value stands for.
#include "framework/app/touch/touch_component.h"
#include "game/menus/sub_form.h"
#include "game/ui/touch_ids.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// Leaves the camera alone; each caller resets it in its own way afterwards.
void Rewind(ScrollList& list) {
  list.select_ = 0;
  list.scrollValue_ = 0;
}

// A facility's page is at its top again the next time it is shown.
void RewindChipPage(SubForm& menu) {
  // chipPageScroll_ is a position among this facility's own pages, so chipPage_ has to turn it
  // into a ChipPage.
  const int page = menu.chipPage_[menu.chipPageScroll_];
  // Only these three pages have a list here, stored from CHIP_PAGE_COMBO on: combo (2) is
  // scrolls_[0], food (3) is scrolls_[1] and equip (4) is scrolls_[2].
  if (page < SubForm::CHIP_PAGE_COMBO || page > SubForm::CHIP_PAGE_EQUIP) return;

  if (const Shared<ScrollList>& list = menu.scrolls_[page - SubForm::CHIP_PAGE_COMBO]) {
    Rewind(*list);
    list->ResetCamera();
  }
}

bool IsListKind(int type) {
  return type == TouchIds::VALUE_SCROLL_SELECT || type == TouchIds::VALUE_SCROLL_VALUE;
}

}  // namespace

// One mapping serves both reading and writing. Null means either an unknown kind or a list kind
// while no list is set, and callers tell the two apart with IsListKind.
int* SubForm::TouchField(int type) {
  switch (type) {
    case TouchIds::VALUE_SELECT: return &select_;
    case TouchIds::VALUE_SCROLL: return &scrollValue_;
    case TouchIds::VALUE_BUILDCATEGORY: return &buildCategory_;
    case TouchIds::VALUE_SELECT_X: return &selectX_;
    case TouchIds::VALUE_SELECT_Y: return &selectY_;
    case TouchIds::VALUE_1: return &value1_;
    case TouchIds::VALUE_2: return &value2_;
    case TouchIds::VALUE_3: return &value3_;
    case TouchIds::VALUE_4: return &value4_;
    case TouchIds::VALUE_5: return &value5_;
    case TouchIds::VALUE_6: return &value6_;
    case TouchIds::VALUE_7: return &value7_;
    case TouchIds::VALUE_8: return &value8_;
    case TouchIds::VALUE_9: return &value9_;
    case TouchIds::VALUE_RESLUT: return &result_;
    case TouchIds::VALUE_FOCUS: return &focus_;
    case TouchIds::VALUE_MODE: return &mode_;
    case TouchIds::VALUE_TAB: return &tab_;
    case TouchIds::VALUE_PAGE: return &page_;
    case TouchIds::VALUE_CHIP_PAGE_SCROLL: return &chipPageScroll_;
    case TouchIds::VALUE_SCROLL_SELECT: return scrollList_ ? &scrollList_->select_ : nullptr;
    case TouchIds::VALUE_SCROLL_VALUE: return scrollList_ ? &scrollList_->scrollValue_ : nullptr;
    default: return nullptr;
  }
}

int SubForm::GetTouchValue(int type, int index) {
  type = TouchIds::KindOf(type);
  // With a div_ of 20, a stored 40 is reported as 2. A list kind without a list gives 0 and is not
  // passed to the base class.
  const int* field = TouchField(type);

  // A scroll bar counts a list in rows.
  if (IsListKind(type)) return field ? Div(*field, scrollList_->div_) : 0;
  if (field) return *field;
  return type == 0 ? 0 : MyFormBase::GetTouchValue(type, index);
}

void SubForm::SetTouchValue(int type, int value) {
  type = TouchIds::KindOf(type);
  // Must run before the new value is stored, as it rewinds the page being left.
  if (type == TouchIds::VALUE_CHIP_PAGE_SCROLL) RewindChipPage(*this);
  // Also compares with the old value. Choosing the current category again keeps the place in the
  // list.
  if (type == TouchIds::VALUE_BUILDCATEGORY && value != buildCategory_ && scrollList_) {
    Rewind(*scrollList_);
    scrollList_->ResetSlipCameraValue();
  }

  if (int* field = TouchField(type)) {
    *field = value;
  } else if (type != 0 && !IsListKind(type)) {
    // Kind 0 and list kinds without a list are dropped and do not get here.
    MyFormBase::SetTouchValue(type, value);
  }
}

bool SubForm::OnTouchEvent(const TouchEvent& event) {
  // Only camera touches move the list, yet every event is reported as handled.
  if (scrollList_ && event.component && event.component->id == TouchIds::ID_CAMERA) {
    scrollList_->OnTouchCamera(event.type, event.component->value, event);
  }
  return true;
}

}  // namespace game
