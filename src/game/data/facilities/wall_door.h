#pragma once

#include "game/data/base_data.h"

namespace game {

// Keeps its place in the list of tables; its rows have no columns.
class Wall : public BaseData {};

// A style of entrance door, inner wall or outer wall.
class WallDoor : public BaseData {
 public:
  enum Type { TYPE_DOOR, TYPE_IN_WALL, TYPE_OUT_WALL, TYPE_END };
  static constexpr FixedArray<const char*, TYPE_END> TYPE_LIST{"入口", "内墙", "外墙"};

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;

  // The styles of a type that the player owns.
  static Array<Ptr<WallDoor>> GetList(int type);

  // The first door that is owned from the start.
  static inline int DOOR_ID = -1;

  std::string name_;
  int8_t firstFind_ = 1;
  int type_ = TYPE_DOOR;
  Array<Array<int>> door_;  // entrance pictures for each of the two facings
  Array<int> wall_;         // wall pictures: {full height, cut away}
};

}  // namespace game
