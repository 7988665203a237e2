/*
 * Sorts the frame's records by depth through a separate table of indices, so the records
 * themselves stay in insertion order and only their depths may be rewritten.
 */
#include "game/core/drawing/display_list.h"

#include "framework/base/jsystem.h"
#include "game/core/app_data.h"
#include "game/screens/startup/my_config.h"

namespace game {

void DisplayList::Clear() {
  records_.clear();
  order_.clear();
}

void DisplayList::Sort(bool keepDepths) {
  order_.clear();
  // The index breaks ties: depths 5, 2, 5 sort to {2,1}, {5,0}, {5,2}, so records 1, 0, 2 are
  // drawn in that order.
  for (int index = 0; index < Length(); index++) order_.push_back({records_[index].depth, index});
  std::sort(order_.begin(), order_.end());

  // Ranks fit the depth buffer, whatever the depths were.
  for (int rank = 0; !keepDepths && rank < Length(); rank++)
    records_[order_[rank].second].depth = rank;
}

const GameObject& DisplayList::operator[](int position) const {
  // Until Sort has run, order_ is empty and a position counts in insertion order.
  return records_[order_.HasIndex(position) ? order_[position].second : position];
}

void AppData::ClearZSortObjects() {
  for (DisplayList& list : gameObjects_) list.Clear();
}

int AppData::Zsort(int zlist) {
  DisplayList& list = gameObjects_[zlist];
  if (list.Length() == 0) return 0;

  const int64_t start = JSystem::CurrentTimeMillis();
  list.Sort(MyConfig::DEPTH_TEST);
  sortTime_ = JSystem::CurrentTimeMillis() - start;
  return list.Length();
}

}  // namespace game
