/*
 * Loads facility combinations, carries their found flag through the take data, and reads their
 * bonuses and models out of nested id lists.
 */
#include "game/data/facilities/spot.h"

#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/util/string_array_stream.h"

namespace game {

void Spot::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  firstFind_ = row.GetByte();
  chips_ = row.GetDoubleArray();
  effect_ = row.GetDoubleArray();
}

void Spot::NewGame() {
  StartWithFind(firstFind_);
}

void Spot::SaveTakeData(OutputStream& os) const {
  StreamUtil::WriteByte(os, find_);
}

void Spot::LoadTakeData(InputStream& is) {
  find_ = StreamUtil::ReadByte(is);
}

int Spot::GetParam(int type) const {
  // Takes the entry that SearchScript finds for the type; a spot without one adds 0.
  const Ptr<const Array<int>> bonus = AppData::SearchScript(effect_, type);
  return bonus ? (*bonus)[1] : 0;
}

Ptr<ChipModel> Spot::GetModel(int index) const {
  int position = 0;
  // With entries {5, 2} and {8, 3}, position runs 0, 2, 5: index 0 gives model 5, index 2 gives
  // model 8, and 1, 3, 4 or anything from 5 on gives null.
  for (const Array<int>& entry : chips_) {
    if (position == index) return App().chipModelList_[entry[0]];
    position += entry[1];
  }
  return nullptr;
}

std::string Spot::GetExplain() const {
  std::string text;
  for (const Array<int>& bonus : effect_) {
    if (!text.empty()) text += ' ';
    text += fmt::format("<co=20,20,255>{}</co> +{}", LT(SCR_LIST[bonus[0]]), bonus[1]);
  }
  return text;
}

}  // namespace game
