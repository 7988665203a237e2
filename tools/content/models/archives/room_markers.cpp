#include "content/models/archives/room_markers.h"

#include "content/models/archives/archives.h"
#include "game/ids/scenery/markers.h"

namespace content {
namespace {

using namespace game;

// A dish's icon is placed by its top left corner.
constexpr Spot DISH_OFFSET{-8, -13};

// Dishes are sorted this far in front of their middle, to show above their table.
constexpr int DISH_LEAD = 8;

const std::map<std::string_view, Marker> CODES{
    {"visit", MARKER_VISIT},       {"clerk", MARKER_CLERK},
    {"node", MARKER_NODE},         {"bed", MARKER_BED},
    {"bag", MARKER_BAG},           {"locker", MARKER_LOCKER},
    {"dish", MARKER_FOOD},         {"treadmill", MARKER_TREADMILL},
    {"bear", MARKER_BEAR},         {"instructor", MARKER_INSTRUCTOR},
    {"man", MARKER_MAN},           {"treatment", MARKER_ESTE_BED},
    {"chair", MARKER_CHAIR_FIRST},
};

Facing FacingOf(const Mark& mark) {
  Require(mark.facing != FACING_NONE, mark.where, "a {} mark needs a face=", mark.kind);
  return mark.facing;
}

int GroundYOf(const Mark& mark) {
  return Project({mark.point.x, mark.point.y, 0}).y;
}

// Fills in what the game reads from the spare fields of each kind of marker.
void Annotate(Record& marker, const Mark& mark, const RoomLayout& layout) {
  switch (marker.tex) {
    case MARKER_VISIT:
      marker.u = layout.mirrored ? FACING_NW - FacingOf(mark) : FacingOf(mark);
      break;
    case MARKER_CHAIR_FIRST:
      marker.tex -= mark.GetNumber("design", 0);
      marker.u = FacingOf(mark);
      Require(marker.tex >= MARKER_CHAIR_LAST, mark.where, "there is no such chair design");
      break;
    case MARKER_CLERK: marker.flipU = FacingOf(mark) == FACING_SW; break;
    case MARKER_INSTRUCTOR: marker.flipU = FacingOf(mark) == FACING_SE; break;
    case MARKER_BED:
    case MARKER_BAG:
    case MARKER_LOCKER:
    case MARKER_TREADMILL: marker.flipU = layout.turned; break;
    case MARKER_BEAR:
    case MARKER_MAN:
      marker.y -= STUDIO_FIGURE_HEIGHT;
      marker.height = STUDIO_FIGURE_HEIGHT;
      break;
    case MARKER_FOOD: marker = marker.Moved(DISH_OFFSET.x, DISH_OFFSET.y); break;
    default: break;
  }
}

// Nodes form one chain in the order written.
void AddNodes(Layers& layers, const Shot& shot) {
  const std::vector<Mark> nodes = shot.GetScene().MarksOf("node");
  const int first = static_cast<int>(layers.size());
  const int none = first - 1;

  for (int i = 0; const Mark& node : nodes) {
    Record marker = shot.Marker(MARKER_NODE, node.point);
    marker.u = first + i - 1;
    marker.v = ++i < static_cast<int>(nodes.size()) ? first + i : none;
    marker.flipU = node.Get("do") == "change";
    marker.flipV = node.Get("do") == "wade";
    layers.push_back(marker);
  }
}

// The tuning menu draws its mechanic in place of the picture on layer 2.
void AddDeskAnchor(Layers& layers, const Shot& shot, SpriteSet& sprites) {
  for (const Mark& desk : shot.GetScene().MarksOf("desk")) {
    const Record place = shot.Marker(MARKER_RESERVED, desk.point);
    layers.push_back(sprites.Pack(Bitmap(1, 1), place.x, place.y));
  }
}

}  // namespace

void AddRoomMarkers(Layers& layers, const Shot& shot, const RoomLayout& layout,
                    SpriteSet& sprites) {
  AddDeskAnchor(layers, shot, sprites);
  AddNodes(layers, shot);

  // The game leaves this out of a bag's depth, and takes the unturned one for a dish.
  const int inside = DepthInside(layout.width, layout.height);
  const int insideUnturned = layout.turned ? DepthInside(layout.height, layout.width) : inside;

  for (const Mark& mark : shot.GetScene().marks) {
    if (mark.kind == "desk" || mark.kind == "node") continue;
    Require(CODES.contains(mark.kind), mark.where, "a room has no use for a {} mark", mark.kind);

    layers.push_back(shot.Marker(CODES.at(mark.kind), mark.point));
    Annotate(layers.back(), mark, layout);
    if (mark.kind == "bag") layers.push_back(shot.DepthMarker(GroundYOf(mark) + inside));
    if (mark.kind == "dish") {
      layers.push_back(shot.DepthMarker(GroundYOf(mark) + DISH_LEAD + inside - insideUnturned));
    }
  }
}

}  // namespace content
