/*
 * Turns an event line into a named list of customer kinds, looked up by row in the customer table.
 */
#include "game/state/guests/group_customer.h"

#include "game/core/app_data.h"
#include "game/data/people/customer.h"
#include "game/data/story/event_data.h"

namespace game {
namespace {

constexpr int NAME_SLOT = 1;
constexpr int FIRST_MEMBER_SLOT = 2;
constexpr int ONE_KIND_GROUP_SIZE = 3;

}  // namespace

GroupCustomer::GroupCustomer(const Array<int>& scr) : name_(EventData::EXT_TEXTS[scr[NAME_SLOT]]) {
  for (int slot = FIRST_MEMBER_SLOT; slot < scr.Length(); slot++) {
    list_.push_back(App().customerList_[scr[slot]]);
  }
  // A group of one kind is three guests of it. The fill is a copy, as resizing may move the
  // element.
  if (list_.Length() == 1) list_.resize(ONE_KIND_GROUP_SIZE, Ptr<Customer>(list_.front()));
}

bool GroupCustomer::IsActive() const {
  return !list_.empty() && list_.front()->IsFound();
}

}  // namespace game
