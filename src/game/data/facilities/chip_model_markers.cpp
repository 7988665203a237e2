// Reads the places that a facility's sprites mark: seats, beds, walks, ramps and nets.
#include "game/data/facilities/chip_model.h"
#include "game/data/sprite_layers.h"
#include "game/ids/scenery/markers.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Turns marker layers in a model's sprites into the places that the rest of the game uses.
// ReadMarkers chooses by the kind of model: nets and the first poko row fill lists shared by the
// class, while ramps and rooms fill the model's own. For rooms one RoomReader reads the normal
// sprite into slot 0 and then the turned one into slot 1, carrying the first node's layer over.
// Places are appended, so a model should be read once.
constexpr int POINTS_OF_A_RAMP = 3;

// A mirrored sprite is flipped about the left edge of its cell, and drawn one cell further right.
int MirrorShift(const Seb& seb) {
  return seb.IsFlipHorizontal() ? Map::CHIP_W : 0;
}

Array<Point> MarkedPoints(const Seb& seb, int frame, Marker marker) {
  Array<Point> points;
  ForEachSprite(seb, frame, [&](const SpriteRecord& sprite) {
    if (sprite.texId == marker) points.push_back({sprite.transX, sprite.transY});
  });
  return points;
}

void ReadRamp(ChipModel& model, int dir) {
  // A direction without a sprite is left with an empty list and is not logged. A wrong count is
  // only logged; the points found are kept.
  if (model.GetSebID(dir) < 0) return;

  const Shared<Seb> seb = model.GetSeb(dir);
  Array<ChipModel::JumpPoint>& points = model.jumpInfo_[dir];
  ForEachSprite(*seb, 0, [&](const SpriteRecord& sprite) {
    if (sprite.texId != MARKER_JUMP) return;
    points.push_back({sprite.transX + MirrorShift(*seb), sprite.transY, sprite.h});
  });

  if (points.Length() != POINTS_OF_A_RAMP) {
    Lib::Log(
        fmt::format("[ jump load err id:{} dir:{} count:{}   ]", model.id_, dir, points.Length()));
  }
}

class RoomReader {
 public:
  explicit RoomReader(ChipModel& model) : model_(model) {}

  void Read(int slot, int dir) {
    if (model_.GetSebID(dir) < 0) return;

    seb_ = model_.GetSeb(dir);
    slot_ = slot;
    // The layers are walked by index because nodes and depth lines depend on the layer number.
    for (int layer = 0; layer < seb_->GetLayersNum(); layer++) {
      if (const OptionalSprite sprite = seb_->GetSprite(0, layer)) ReadLayer(*sprite, layer);
    }
  }

 private:
  // Directions and node flags are adjusted only for a mirrored sprite in slot 1; the shift by one
  // cell applies to either slot.
  bool IsMirroredTurn() const { return slot_ == 1 && seb_->IsFlipHorizontal(); }

  void ReadLayer(SpriteRecord marker, int layer) {
    // The marker is a copy, so the shift can be made once here for all the cases below.
    marker.transX += MirrorShift(*seb_);
    const int x = marker.transX;
    const int y = marker.transY;
    const bool flipped = marker.reversU != 0;

    switch (marker.texId) {
      case MARKER_NODE: AddNode(marker, layer); break;
      case MARKER_LOCKER: AddLocker(marker); break;
      case MARKER_BED:
        model_.bedPoint_[slot_].push_back({x + marker.w / 2, y + marker.h, flipped});
        break;
      case MARKER_BAG:
        model_.bagPoint_[slot_].push_back({x, y, marker.h, flipped, DepthLine(marker, layer)});
        break;
      case MARKER_INSTRUCTOR:
        model_.instructorPoint_[slot_].push_back(
            {x + marker.w / 2, y + marker.h, flipped ? Lib::DIR_RIGHT : Lib::DIR_DOWN});
        break;
      case MARKER_VISIT:
        model_.visitPoint_[slot_].push_back(
            {x, y, IsMirroredTurn() ? ChipModel::GetFlipDir(marker.u) : marker.u});
        break;
      default: break;
    }
  }

  // A marker names its neighbours by layer; counting from the first node makes them node numbers.
  void AddNode(const SpriteRecord& marker, int layer) {
    using Node = ChipModel::NodePoint;

    // With the first node on layer 4, a link to layer 6 becomes node 2. This matches the position
    // in nodePoint_ only while the node layers follow each other without a gap, and the turned
    // sprite must start its nodes on the same layer.
    if (firstNodeLayer_ < 0) firstNodeLayer_ = layer;
    int flags =
        (marker.reversU ? Node::FLAG_TAKE_OFF : 0) | (marker.reversV ? Node::FLAG_INTO_WATER : 0);
    // Inverts both flags: 1 becomes 2, and 0 becomes 3.
    if (IsMirroredTurn()) flags ^= Node::FLAG_TAKE_OFF | Node::FLAG_INTO_WATER;

    model_.nodePoint_[slot_].push_back({marker.transX, marker.transY, marker.u - firstNodeLayer_,
                                        marker.v - firstNodeLayer_, flags});
  }

  // Each locker also adds the visit point for its user. A plain locker at x 10 with width 12 gives
  // a stand at 10 + 6 - 6 = 10, while on a mirrored turn it would be 22. Lockers and visit points
  // share indexes only if the sprite has no visit markers of its own.
  void AddLocker(const SpriteRecord& marker) {
    const bool flipped = marker.reversU != 0;
    const int x = marker.transX + (flipped ? marker.w : 0);
    model_.lockerPoint_[slot_].push_back({x, marker.transY, marker.w, marker.h, flipped});

    const int standX = x + marker.w / 2 + (IsMirroredTurn() ? 6 : -6);
    const int standY = marker.transY + marker.h + 4;
    model_.visitPoint_[slot_].push_back(
        {standX, standY, IsMirroredTurn() ? Lib::DIR_LEFT : Lib::DIR_UP});
  }

  // A depth marker counts only on the layer directly after the bag; otherwise the bag's lower edge
  // is used.
  int DepthLine(const SpriteRecord& marker, int layer) const {
    if (layer + 1 < seb_->GetLayersNum()) {
      const OptionalSprite next = seb_->GetSprite(0, layer + 1);
      if (next && next->texId == MARKER_DEPTH) return next->transY;
    }
    return marker.transY + marker.h;
  }

  ChipModel& model_;
  Shared<Seb> seb_;
  int slot_ = 0;
  int firstNodeLayer_ = -1;  // serves both slots
};

}  // namespace

void ChipModel::ReadMarkers() {
  if (IsPisteBuild({PISTE_BUILD_TYPE_NET})) {
    const Shared<Seb> seb = GetSeb(Lib::DIR_RIGHT);
    netHitInfo.clear();
    for (int frame = 0; frame < seb->GetMaxFrame(); frame++) {
      // A frame without markers still adds an empty list, which keeps the index equal to the
      // frame.
      netHitInfo.push_back(MarkedPoints(*seb, frame, MARKER_NET));
    }
  } else if (IsPisteBuild({PISTE_BUILD_TYPE_POKO}) && POKO_ID == -1) {
    // Only the first such row sets the shared id and points; later ones match no branch and add
    // nothing.
    POKO_ID = id_;
    pokoPoint = MarkedPoints(*GetSeb(Lib::DIR_RIGHT), 0, MARKER_MOGUL);
  } else if (IsPisteBuild({PISTE_BUILD_TYPE_JUMP})) {
    for (const int dir : {Lib::DIR_RIGHT, Lib::DIR_DOWN, Lib::DIR_LEFT, Lib::DIR_UP})
      ReadRamp(*this, dir);
  } else if (IsVisitChip()) {
    RoomReader reader(*this);
    reader.Read(0, Lib::DIR_RIGHT);
    reader.Read(1, Lib::DIR_DOWN);
  }
}

}  // namespace game
