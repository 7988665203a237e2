#pragma once

#include "game/data/base_data.h"

namespace game {

// One line-up of the visiting merchant. Events make it available by marking it found.
class Pumpkin : public BaseData {
 public:
  enum ListKind { LIST_HARVEST, LIST_RALLY_ITEM, LIST_CHIP, LIST_EQUIP, LIST_SPOT, LIST_END };

  struct Offer {
    ListKind kind = LIST_HARVEST;
    int price = 0;
    int index = 0;   // into the table of the kind
    int amount = 1;  // equipment and spots come singly
    std::string explain;
  };

  void DataLoad(StringArrayStream& row) override;

  // What is still worth selling to this player.
  Array<Offer> GetLineupList() const;
  bool IsLineup() const;

  Array<Offer> allList_;
};

}  // namespace game
