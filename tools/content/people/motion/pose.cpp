/*
 * Reads poses, mixes them by recipe and places them in space. PoseBook::Get mixes a recipe on
 * first use and keeps the result; Apply lays one named entry after another over a pose, and each
 * field an entry lacks keeps its value. Stance::Root and HeadFacing then turn a pose and a facing
 * into what the drawing code needs.
 */
#include "content/people/motion/pose.h"

namespace content::people {
namespace {

// `both` gives the right one and mirrors it; "right_..." and "left_..." give one each.
void ReadPair(const Entry& entry, const char* both, const std::string& one, Vec& right, Vec& left) {
  if (entry.Has(both)) {
    right = entry.Point(both);
    left = right.OtherSide();
  }
  // The single points are read last, so "left_hand" can change one side of a mirrored pair.
  right = entry.Point("right_" + one, right);
  left = entry.Point("left_" + one, left);
}

void ReadBody(const Entry& entry, Pose& pose) {
  pose.hip = entry.Point("hip", pose.hip);
  pose.neck = entry.Point("neck", pose.neck);
  ReadPair(entry, "hands", "hand", pose.rightHand, pose.leftHand);
  ReadPair(entry, "feet", "foot", pose.rightFoot, pose.leftFoot);
  pose.twist = entry.Number("twist", pose.twist);
  pose.look = entry.Number("look", pose.look);
  pose.roll = entry.Number("roll", pose.roll);
  pose.pitch = entry.Number("pitch", pose.pitch);
  pose.sink = entry.Number("sink", pose.sink);
  pose.face = entry.Text("face", pose.face);
  pose.shadow = entry.Flag("shadow", pose.shadow);
  pose.hold = entry.Text("hold", pose.hold);
  pose.prop = entry.Text("prop", pose.prop);
  pose.rucksack = entry.Flag("rucksack", pose.rucksack);
}

void ReadGear(const Entry& entry, Pose& pose) {
  pose.pole = entry.Point("pole", pose.pole);
  pose.splay = entry.Number("splay", pose.splay);
  pose.skiTilt = entry.Number("ski_tilt", pose.skiTilt);
  pose.scissor = entry.Number("scissor", pose.scissor);
  pose.carried = entry.Flag("carried", pose.carried);
  pose.rope = entry.Flag("rope", pose.rope);
  pose.gearAt = entry.Point("gear_at", pose.gearAt);
  pose.gearTurn = entry.Number("gear_turn", pose.gearTurn);
  pose.gearPitch = entry.Number("gear_pitch", pose.gearPitch);
  pose.gearRoll = entry.Number("gear_roll", pose.gearRoll);
}

}  // namespace

// Left and right swap places as well as being mirrored, and sideways angles change sign. Splay and
// pole stay as they are, because the drawing code already gives them a sign for each side.
Pose Pose::OtherSide() const {
  Pose other = *this;
  other.hip = hip.OtherSide();
  other.neck = neck.OtherSide();
  other.rightHand = leftHand.OtherSide();
  other.leftHand = rightHand.OtherSide();
  other.rightFoot = leftFoot.OtherSide();
  other.leftFoot = rightFoot.OtherSide();
  other.twist = -twist;
  other.look = -look;
  other.roll = -roll;
  other.scissor = -scissor;
  return other;
}

Frame Stance::Root() const {
  // Sinking comes before the tilts, so it goes straight down even for a leaning figure.
  return Frame::Facing(static_cast<float>(facing))
      .Moved({0, 0, -pose->sink})
      .Pitched(pose->pitch)
      .Rolled(pose->roll);
}

int Stance::HeadFacing() const {
  // Wraps the angle to -180..180, as ViewOf expects: 135 with a look of 90 makes 225, which
  // becomes -135.
  return static_cast<int>(std::remainder(static_cast<float>(facing) + pose->look, 360.0F));
}

const Pose& PoseBook::Get(const std::string& recipe) {
  const auto found = mixed_.find(recipe);
  // The right side of the assignment runs first, so a recipe that fails leaves no empty pose
  // behind in the map.
  return found != mixed_.end() ? found->second : mixed_[recipe] = Apply({}, recipe);
}

Pose PoseBook::Apply(Pose pose, const std::string& recipe) const {
  for (const std::string& name : Split(recipe, '+')) {
    if (name.front() == '~') {
      // The pose so far is mirrored, changed and mirrored back, so only the named part ends up
      // reversed: a raised right hand becomes a raised left one.
      pose = Apply(pose.OtherSide(), name.substr(1)).OtherSide();
      continue;
    }
    const Entry entry = source_[name];
    // The base goes first so that the entry's own fields win. A chain of bases must not lead back
    // to itself, or this would not end.
    pose = Apply(pose, entry.Text("base"));
    ReadBody(entry, pose);
    ReadGear(entry, pose);
  }
  return pose;
}

}  // namespace content::people
