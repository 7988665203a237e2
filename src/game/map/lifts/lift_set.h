#pragma once

#include "game/map/lifts/lift_node.h"

namespace game {

// A point of the loop that the cars follow.
struct LiftRootPoint {
  int x;  // in map pixels
  int y;
  int state;     // LiftCar::STATE_*
  int timing;    // LiftCar::TIMING_*
  int nodeType;  // of the node that it belongs to
};

// One lift line: a start station, towers and an end station, the wire loop and its cars.
class LiftSet {
 public:
  using Node = LiftNode;
  using Lift = LiftCar;

  // Untranslated names of the speed levels.
  static constexpr FixedArray<const char*, 5> SPEED_LIST{"慢悠悠", "普通", "有点快", "快",
                                                         "非常快"};

  // With a map the line draws its id at once.
  explicit LiftSet(Ptr<Map> map = nullptr);
  LiftSet(const LiftSet&) = delete;
  LiftSet& operator=(const LiftSet&) = delete;

  // Takes the next id of the game save's counter.
  void DrawId(const Map& map);
  // Puts every node on its cells.
  void PlaceNodes(Map& map);

  Ptr<LiftModel> GetModel() const;
  Ptr<Node> GetGetOnNode() const { return node_[0]; }
  Ptr<Node> GetGetOffNode() const { return node_[node_.Length() - 1]; }
  // The cell of the start station, where guests queue.
  Ptr<MapChip> GetParent() const { return GetGetOnNode()->parent_; }
  int GetAx() const { return GetGetOnNode()->ax_; }
  int GetAy() const { return GetGetOnNode()->ay_; }
  bool Reverse() const { return GetGetOnNode()->IsReverse(); }
  std::string GetSpeedStr() const;
  // Pixels a logic step.
  float GetSpeed() const;
  int GetMood() const;
  // For a month.
  int GetRunningCost() const;
  // Adds one hour's share to the map's sum.
  void UpdateRunningCost(Map& map) const;

  // One logic step.
  void Update();

  // The wire (lift_wire.cpp). UpdateLiftRoot replaces the cars, so riders must be gone.
  void UpdateLiftRoot();
  void AdjustShaftHead();

  // The network of lines (lift_links.cpp).
  const Array<Ptr<LiftSet>>& GetRiseLink() const { return liftLink_[0]; }
  const Array<Ptr<LiftSet>>& GetDownLink() const { return liftLink_[1]; }
  // The two elevation ranks differ by at most one.
  static bool ColRank(int rank, int target);
  // This line, or one further up, ends near the rank.
  bool CheckRank(int rank) const;
  // The lines to ride in order, from the lowest connected one up to this.
  Array<Ptr<LiftSet>> GetLink();

  // Drawing (lift_drawing.cpp).
  void DrawWire(Graphics& g, int ofsX, int ofsY) const;
  void DrawCover(Graphics& g, int ofsX, int ofsY) const;

  // Records (lift_save.cpp).
  static Shared<LiftSet> UnPack(Map& map, const std::string& line);
  void Save(OutputStream& os) const;
  void Load(InputStream& is, Map& map);
  void LoadFinal();

  int id_ = 0;  // guests name the line by it in their plans
  int modelID_ = 0;
  int speedLevel_ = 0;
  Array<Shared<Node>> node_;  // from the bottom up
  Array<Shared<Lift>> lift_;
  Array<LiftRootPoint> liftRoot_;
  FixedArray<Array<Ptr<LiftSet>>, 2> liftLink_;  // lines above, lines below; set by the map
};

}  // namespace game
