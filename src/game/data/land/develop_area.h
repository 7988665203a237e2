// Uncleared land and what stands on it.
#pragma once

#include "game/data/base_data.h"

namespace game {

// A block of land that a crew can clear.
class DevelopArea : public BaseData {
 public:
  // The tool that clearing it takes: the chainsaw or the rock drill.
  enum Item { ITEM_NONE = -1, ITEM_WOOD, ITEM_ROCK };
  static constexpr int length = 3;  // cells along a side

  struct SeasonalHarvest {
    int harvestID = 0;
    int seasons = 0;  // AppData::SEASON_FLAG bits
  };

  void DataLoad(StringArrayStream& row) override;

  // {harvest id, amount} entries; season -1 is the current one.
  const Array<Array<int>>& GetHarvestListSeason(int season) const;
  const Array<Array<int>>& GetHarvestList() const { return GetHarvestListSeason(-1); }
  Array<SeasonalHarvest> GetHarvestAllSeason() const;
  int GetCost() const;
  // Lines that the map's information balloon shows at once.
  static int ShowMax();

  std::string name_;
  int developItem_ = ITEM_NONE;
  Array<Array<int>> chipSet_;  // DevelopChip rows by [row][column]; -1 for none
  int cost_ = 0;
  Array<Array<Array<int>>> harvest_;  // by season
  int event_ = -1;
  Array<Array<Array<int>>> customer_;
  int chipNum_ = 0;  // obstacles in chipSet_
};

// A tree or rock in the way.
class DevelopChip : public BaseData {
 public:
  enum Type { TYPE_WOOD, TYPE_ROCK };

  void DataLoad(StringArrayStream& row) override;
  int GetLife() const { return life_; }
  Shared<Seb> GetSeb() const;

  int type_ = TYPE_WOOD;
  int seb_ = 0;  // of the season set
  int frame_ = 0;
  int life_ = 0;     // work that it takes to clear
  int effect_ = -1;  // an effect sprite played over it
};

// A part of the map that stays hidden until the hotel is extended.
class HideArea : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  bool IsOpen() const { return open_ == 0; }
  void Open() { open_ = 0; }

  std::string name_;
  int8_t open_ = 1;
};

}  // namespace game
