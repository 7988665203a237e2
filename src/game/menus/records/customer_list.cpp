// The kinds of guest that the resort knows, as a list or one to a page.
#include "game/actors/human_customer.h"
#include "game/data/people/customer.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"
#include "game/state/player.h"

namespace game {
namespace {

enum Step { LIST, DETAIL };

// The kinds are gathered once, when the menu opens, in the order of customerList_. A kind has to
// be both in use and found to get a row.
void InitCustomerList(SubForm& menu) {
  ItemList kinds;
  for (const auto& kind : App().customerList_) {
    if (kind->IsInUse() && kind->IsFound()) kinds.push_back(kind.get());
  }
  menu.SetScrollList(sheet::MakeRowList(std::move(kinds)));
}

bool ProCustomerList(SubForm& menu) {
  ScrollList& list = *menu.scrollList_;
  if (menu.processStep_ == DETAIL) {
    // Paging moves the list's own selection, so going back lands on the kind seen last. The camera
    // is reset then because the selection may have moved out of the visible rows.
    list.select_ = StepLeftRight(list.select_, list.list_.Length());
    StepCustomerTopic(menu);
    if (BackPressed()) {
      menu.processStep_ = LIST;
      list.ResetCamera();
    }
    return true;
  }

  list.Update();
  if (KeyRepeats(Keys::KEY_LEFT)) {
    menu.customerPage_ = (menu.customerPage_ + 1) % SubForm::CUSTOMER_PAGE_LIST.Length();
  }
  if (SelectPressed()) {
    // With no kinds found the menu stays in LIST, since the detail page needs a selected item to
    // build its guest from.
    if (!list.list_.empty()) menu.processStep_ = DETAIL;
    return true;
  }
  return BackPressed() ? menu.Pop() : true;
}

// A guest who has just arrived stands for the kind.
void DrawSelectedKind(SubForm& menu, Graphics& g) {
  const ScrollList& list = *menu.scrollList_;
  const Ptr<Customer> kind = list.GetSelectItem<Customer>();
  // This runs on each draw, so the guest is kept until the selection moves to another kind;
  // otherwise a new one would be made every frame.
  if (!menu.human_ || menu.human_->GetModel() != kind) {
    menu.human_ = MakeShared<HumanCustomer>(*kind, HumanCustomer::TYPE_CUSTOMER);
  }
  DrawCustomerDetail(menu, g, {list.select_, list.list_.Length()});
}

void DrawCustomerList(SubForm& menu, Graphics& g) {
  if (menu.processStep_ == DETAIL) return DrawSelectedKind(menu, g);

  sheet::Draw(menu, g, "顾客一览");
  sheet::DrawHeadedList(menu, g, LT("◆<0>的客人◆", Resort().saveName_));
  menu.DrawDecideButton(g, "情报切换", sheet::MIDDLE, 175, true, true, true,
                        SubForm::Click(Keys::KEYID_LEFT, 0, 1));
}

}  // namespace

SubForm::Process CustomerList() {
  return {InitCustomerList, ProCustomerList, DrawCustomerList};
}

}  // namespace game
