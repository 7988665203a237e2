#pragma once

#include <map>
#include <string>

#include "content/people/source.h"

namespace content::people {

// Where the joints of a grown-up are, and what goes with them. poses.toml explains each field.
struct Pose {
  Vec hip{0, 0, 5};
  Vec neck{0, 0, 12};
  Vec rightHand{4, 0.4F, 5.8F};
  Vec leftHand{-4, 0.4F, 5.8F};
  Vec rightFoot{1.6F, 0, 0};
  Vec leftFoot{-1.6F, 0, 0};
  float twist = 0;
  float look = 0;
  float roll = 0;
  float pitch = 0;
  float sink = 0;
  std::string face;
  bool shadow = true;

  std::string hold;
  std::string prop;
  bool rucksack = false;

  Vec pole{0.8F, -3, -6};
  float splay = 0;
  float skiTilt = 0;
  float scissor = 0;
  bool carried = false;
  bool rope = false;
  Vec gearAt;
  float gearTurn = 0;
  float gearPitch = 0;
  float gearRoll = 0;

  auto operator<=>(const Pose&) const = default;

  Pose OtherSide() const;
};

// A pose seen from one side.
struct Stance {
  const Pose* pose = nullptr;
  int facing = 0;
  bool fullHeight = false;  // the game does not lower a child's head in this animation

  // The frame in which the pose's points are given.
  Frame Root() const;
  int HeadFacing() const;
};

// The poses of poses.toml. "~stride+hold_bag" is the stride on the other foot with the fields of
// hold_bag laid over it.
class PoseBook {
 public:
  explicit PoseBook(const Build& build) : source_(build, "poses") {}

  const Pose& Get(const std::string& recipe);

 private:
  Pose Apply(Pose pose, const std::string& recipe) const;

  Source source_;
  std::map<std::string, Pose> mixed_;
};

}  // namespace content::people
