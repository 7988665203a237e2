/*
 * Loads the tables of clearable land, its obstacles and the hidden parts of the map, and works out
 * what a block yields and costs. Each DataLoad takes its columns in table order, so a new field
 * has to be read where its column stands. Of the three classes only HideArea overrides saving,
 * with a single flag byte.
 */
#include "game/data/land/develop_area.h"

#include "framework/io/stream_util.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ui/game_view.h"
#include "game/util/string_array_stream.h"

namespace game {

void DevelopArea::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  developItem_ = row.GetInt();
  chipSet_ = row.GetDoubleArray();
  cost_ = row.GetInt();
  harvest_ = row.GetIntTripleArray();
  event_ = row.GetInt();
  customer_ = row.GetIntTripleArray();

  for (const Array<int>& cells : chipSet_) {
    chipNum_ +=
        static_cast<int>(std::ranges::count_if(cells, [](int obstacle) { return obstacle >= 0; }));
  }
}

const Array<Array<int>>& DevelopArea::GetHarvestListSeason(int season) const {
  return harvest_[season == -1 ? AppData::GetSeason() : season];
}

// Merges the seasons by harvest id and drops the amounts: an id listed in seasons 0 and 2 gives
// one entry with both flags set. Entries keep the order in which their ids first turn up.
Array<DevelopArea::SeasonalHarvest> DevelopArea::GetHarvestAllSeason() const {
  Array<SeasonalHarvest> all;
  for (int season = 0; season < harvest_.Length(); season++) {
    for (const Array<int>& yield : harvest_[season]) {
      auto entry = std::ranges::find(all, yield[0], &SeasonalHarvest::harvestID);
      // insert may move the elements, so entry has to take the iterator that it returns.
      if (entry == all.end()) entry = all.insert(entry, {yield[0], 0});
      entry->seasons |= AppData::SEASON_FLAG[season];
    }
  }
  return all;
}

int DevelopArea::GetCost() const {
  // A cost of 300 becomes 3000 in hard mode.
  return AppData::IsHardMode() ? cost_ * 10 : cost_;
}

int DevelopArea::ShowMax() {
  const GameView& view = GameView::GetInstance();
  return view.GetGameWidth() > view.GetGameHeight() ? 4 : 6;
}

void DevelopChip::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  type_ = row.GetInt();
  seb_ = row.GetInt();
  frame_ = row.GetInt();
  life_ = row.GetInt();
  effect_ = row.GetInt();
}

Shared<Seb> DevelopChip::GetSeb() const {
  return App().resSeason_->seb[seb_];
}

void HideArea::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
}

void HideArea::NewGame() {
  open_ = 1;
}

void HideArea::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, open_);
}

void HideArea::Load(InputStream& is) {
  open_ = StreamUtil::ReadByte(is);
}

}  // namespace game
