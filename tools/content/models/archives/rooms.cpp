#include <algorithm>

#include "content/models/archives/archives.h"
#include "content/models/archives/room_markers.h"

namespace content {
namespace {

// Bed covers take the picture numbers below it.
constexpr int FIRST_PAGE = 16;

// The part of the screen around a bed point that the sleeping pose takes from its cover.
constexpr Box QUILT_BOX{-16, -21, 32, 24};

constexpr int SLICE_THICKNESS = 4;

// Nobody gets behind what stands this close to the back walls.
constexpr double WALL_MARGIN = 8;

// The game draws mirrored sets this far to the right.
constexpr int MIRROR_SHIFT = 2 * CELL;

// In front of the hotel's own back wall, and behind everybody in the room.
int ShellDepth(const RoomLayout& layout) {
  const int behindHotelWall = layout.width * layout.height > 1 ? 17 : 0;
  return std::max(DepthInside(layout.width, layout.height) + 4, behindHotelWall);
}

class RoomBuilder {
 public:
  RoomBuilder(const Workshop& workshop, SpriteSet& sprites) : shop_(workshop), sprites_(sprites) {}

  void Add(const Model& room);

 private:
  Animation Animate(const Model& room, const RoomLayout& layout, const Affine& placement);
  Layers Compose(const Shot& shot, const RoomLayout& layout);
  Record AddQuilt(const Model& room);

  const Workshop& shop_;
  SpriteSet& sprites_;
  int nextQuilt_ = 0;
};

// Layer 0 is the whole room, as the menus show it. The furniture is then drawn again in slices,
// over whoever stands behind it.
Layers RoomBuilder::Compose(const Shot& shot, const RoomLayout& layout) {
  const auto belongs = [&](const Pixel& pixel) {
    const Vec3& point = pixel.point;
    return Alpha(pixel.color) == 255 ||
           (point.y >= 0 && point.x < layout.width * CELL && point.y < layout.height * CELL);
  };
  const auto isFurniture = [](const Pixel& pixel) {
    return pixel.stratum == Stratum::SORTED && !pixel.IsOnGround() &&
           std::min(pixel.point.x, pixel.point.y) >= WALL_MARGIN;
  };

  // Lockers are sorted without the depth of their building, so the floor has to go below them.
  const bool hasLockers = !shot.GetScene().MarksOf("locker").empty();
  Layers layers{shot.Pack(sprites_, belongs),
                shot.DepthMarker(hasLockers ? 0 : ShellDepth(layout))};
  AddRoomMarkers(layers, shot, layout, sprites_);

  if (hasLockers) {
    layers.push_back(shot.Pack(sprites_, [&](const Pixel& pixel) {
      return pixel.stratum != Stratum::BACKDROP && !pixel.IsOnGround() && !isFurniture(pixel);
    }));
    layers.push_back(
        shot.DepthMarker(ShellDepth(layout) - DepthInside(layout.width, layout.height)));
  }
  shot.AddSlices(layers, sprites_, isFurniture, SLICE_THICKNESS);
  return layers;
}

Animation RoomBuilder::Animate(const Model& room, const RoomLayout& layout,
                               const Affine& placement) {
  std::vector<Layers> frames;
  for (int frame = 0; frame < room.FrameCount(); ++frame) {
    const Shot shot(shop_.library, room, {.placement = placement, .frame = frame},
                    {BackCorner(layout.width, layout.height)});
    frames.push_back(Compose(shot, layout));
  }

  // A bedroom never shows its second frame: the sleeping pose takes its cover from there.
  if (room.Has("quilt") && !layout.turned) frames.push_back({AddQuilt(room)});
  return MakeAnimation(frames, FrameDuration(room));
}

Record RoomBuilder::AddQuilt(const Model& room) {
  Require(room.FrameCount() == 1, room.where, "a bedroom cannot be animated");

  const Shot shot(shop_.library, shop_.library.Get("quilt"), {.settings = room.settings},
                  {.groundShadow = false});
  sprites_.SetImage(nextQuilt_, shot.Cut(QUILT_BOX));
  return Record::Piece(nextQuilt_++, {0, 0, QUILT_BOX.width, QUILT_BOX.height}, CELL / 2, 0);
}

// The file that reads as `seen` once the game has mirrored it.
Animation Unmirrored(const Animation& seen) {
  Animation file;
  for (int frame = 0; frame < seen.FrameCount(); ++frame) {
    Layers layers = seen.RecordsAt(frame);
    for (Record& record : layers) record = record.Moved(-MIRROR_SHIFT, 0).Mirrored();
    file.AddFrame(layers);
  }
  return file;
}

void RoomBuilder::Add(const Model& room) {
  const ModelInfo& info = *shop_.catalog.Find(room.key);
  const bool sideways = room.Has("sideways");
  const Affine plain = sideways ? Affine::Transposition() : Affine();
  sprites_.SetAnimation(info.seb, Animate(room, {info.width, info.height}, plain));

  // The game turns lockers and the photo studio's figures only in a set that is listed as mirrored.
  const bool mirrored = info.Count("locker") > 0 || info.Count("bear") > 0;
  const Animation turned =
      Animate(room, {info.height, info.width, true, mirrored}, Affine::Transposition() * plain);
  if (!mirrored) return sprites_.SetAnimation(info.turnSeb, turned);

  const int spareSeb = info.turnSeb + 1;
  sprites_.SetAnimation(spareSeb, Unmirrored(turned));
  sprites_.SetMirrored(info.turnSeb, spareSeb);
}

}  // namespace

void BuildRooms(const Workshop& workshop) {
  SpriteSet& sprites = workshop.build.Sprites("chip");
  sprites.SetFirstPage(FIRST_PAGE);

  RoomBuilder builder(workshop, sprites);
  for (const Model* room : workshop.library.OfKind(ModelKind::ROOM)) builder.Add(*room);
}

}  // namespace content
