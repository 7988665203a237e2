#pragma once

#include "game/map/map_fwd.h"

namespace game {

// A reward: {kind, amount} for money and research points, {kind, row, pieces} for goods,
// tournament items and facilities, {kind, row} for the rest. Tables and saves hold it as it is.
using Reward = Array<int>;

// Builds, grants and draws rewards.
class Get {
 public:
  static constexpr int TYPE_MONEY = 0;
  static constexpr int TYPE_HARVEST = 1;
  static constexpr int TYPE_RALLY_ITEM = 2;
  static constexpr int TYPE_MAPCHIP = 3;
  static constexpr int TYPE_EQUIP = 4;
  static constexpr int TYPE_INVENTION = 5;
  static constexpr int TYPE_AD = 6;
  static constexpr int TYPE_LIFT = 7;
  static constexpr int TYPE_WALL_DOOR = 8;
  static constexpr int TYPE_SPOT = 9;
  static constexpr int TYPE_POINT = 10;

  // Announcements, to be filled with the name and the number of pieces.
  static constexpr const char* single = "<0><br>入手！";
  static constexpr const char* multiple = "<0><br>入手<1>个！";

  // Where Draw put a reward.
  struct DrawPos {
    int x;
    int y;
    int width;
  };

  static Reward Money(int value) { return {TYPE_MONEY, value}; }
  static Reward Harvest(int index, int value) { return {TYPE_HARVEST, index, value}; }
  static Reward RallyItem(int index, int value) { return {TYPE_RALLY_ITEM, index, value}; }
  static Reward MapChip(int index, int value) { return {TYPE_MAPCHIP, index, value}; }
  static Reward Equip(int index) { return {TYPE_EQUIP, index}; }
  static Reward Invention(int index) { return {TYPE_INVENTION, index}; }
  static Reward Ad(int index) { return {TYPE_AD, index}; }
  static Reward Lift(int index) { return {TYPE_LIFT, index}; }
  static Reward WallDoor(int index) { return {TYPE_WALL_DOOR, index}; }
  static Reward Spot(int index) { return {TYPE_SPOT, index}; }
  static Reward Point(int value) { return {TYPE_POINT, value}; }

  static void Add(const Reward& scr);
  static int GetRare(const Reward& /*scr*/) { return 0; }
  // An empty reward stands for one that is not known yet.
  static std::string GetName(const Reward& scr);

  // An icon followed by the amount.
  static int GetDrawWidth(const Reward& scr);
  static DrawPos Draw(Graphics& g, float x, float y, int anchor, const Reward& scr,
                      float scale = 1.0f);
  // Answers the caption; with `draw` it also draws the 28 x 28 icon box.
  static std::string DrawIcon(Graphics& g, int x, int y, const Reward& scr, bool draw);
  static void DrawString(Graphics& g, const std::string& text, int x, int y, bool bold);
};

}  // namespace game
