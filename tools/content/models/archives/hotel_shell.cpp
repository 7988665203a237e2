#include <algorithm>

#include "content/models/archives/archives.h"
#include "game/ids/scenery/chip.h"
#include "game/ids/scenery/markers.h"
#include "game/ids/scenery/wall.h"

// The hotel around its rooms: floors, walls and entrances.

namespace content {
namespace {

using namespace game;

// The sides on which each frame of a carpet ends, as the game numbers them.
const std::vector<std::set<std::string>> CARPET_EDGES{
    {"up", "down", "left", "right"},
    {"up", "down"},
    {"left", "right"},
    {},
    {"up", "down", "left"},
    {"up", "left", "right"},
    {"up", "down", "right"},
    {"down", "left", "right"},
    {"left"},
    {"up"},
    {"down"},
    {"right"},
    {"down", "left"},
    {"up", "right"},
    {"up", "left"},
    {"down", "right"},
};

// Each picture of a wall design holds these pieces below each other, for even cells on the left
// and odd ones on the right. Inner designs fill the first two, outer designs the rest.
enum WallPiece {
  WALL_UP,
  WALL_LEFT,
  WALL_RIGHT,
  WALL_DOWN,
  WALL_POST,
  WALL_FRONT_POST,
  WALL_PIECE_COUNT
};

// The part of the screen that each piece takes, from the top left of its cell's picture.
constexpr int PIECE_WIDTH = 42;
constexpr int PIECE_HEIGHT = 48;
constexpr std::array<Spot, WALL_PIECE_COUNT> PIECE_CORNERS{
    {{26, -30}, {-8, -30}, {25, -13}, {-7, -13}, {9, -40}, {9, -40}}};

// Walls stand just outside the floor.
constexpr double WALL_THICKNESS = 3;

// Depths from the top of the cell. The front walls come after the nearest corner of a room in the
// cell but before a guest who passes outside.
constexpr int BACK_WALL_DEPTH = 2;
constexpr int FRONT_WALL_DEPTH = 54;

struct WallLayout {
  std::vector<WallPiece> walls;
  std::optional<Vec3> post;
};

// Four sides, four corners, then the cells beside a doorway, whose walls belong to the entrance.
const std::vector<WallLayout> WALL_LAYOUTS{
    {{WALL_UP}},
    {{WALL_RIGHT}},
    {{WALL_DOWN}},
    {{WALL_LEFT}},
    {{WALL_UP, WALL_LEFT}, Vec3{-2, -2}},
    {{WALL_UP, WALL_RIGHT}, Vec3{CELL + 2, -2}},
    {{WALL_RIGHT, WALL_DOWN}, Vec3{CELL + 2, CELL + 2}},
    {{WALL_LEFT, WALL_DOWN}, Vec3{-2, CELL + 2}},
    {},
    {},
    {},
    {},
    {{WALL_LEFT}},
    {{WALL_RIGHT}},
};

// The codes by which an entrance's layers ask for the door design's pictures, for each facing.
constexpr std::array<std::array<int, 4>, 2> DOOR_CODES{{{9, 10, 11, 12}, {13, 14, 15, 12}}};
constexpr int DOOR_FRAMES = 4;

bool IsBackWall(WallPiece piece) {
  return piece == WALL_UP || piece == WALL_LEFT;
}

// A wall model is one cell long, with its face on y = 0. It is drawn with both neighbours and
// then cut out, so that no outline parts it from them.
Bitmap DrawWallPiece(const ModelLibrary& library, const Model& design, WallPiece piece,
                     const std::set<std::string>& tags) {
  const Spot corner = PIECE_CORNERS[piece];
  const Box box{corner.x, corner.y, PIECE_WIDTH, PIECE_HEIGHT};
  const Framing framing{.origin = BackCorner(1, 1), .groundShadow = false};
  View view{.tags = tags, .settings = design.settings};
  if (piece >= WALL_POST) {
    const Model& post = library.Get(piece == WALL_POST ? "corner_post" : "front_post");
    return Shot(library, post, view, framing).Cut(box);
  }

  const bool alongRows = piece == WALL_LEFT || piece == WALL_RIGHT;
  view.placement = (alongRows ? Affine::Transposition() : Affine()) *
                   Affine::Move({0, IsBackWall(piece) ? 0 : CELL + WALL_THICKNESS, 0});
  view.settings["design"] = design.key;

  return Shot(library, library.Get("wall_run"), view, framing).Cut(box, [&](const Pixel& pixel) {
    const double along = alongRows ? pixel.point.y : pixel.point.x;
    return along >= 0 && along < CELL;
  });
}

Bitmap DrawWallSheet(const ModelLibrary& library, const Model& design, bool fromInside) {
  Bitmap sheet(2 * PIECE_WIDTH, WALL_PIECE_COUNT * PIECE_HEIGHT);
  for (int row = 0; row < WALL_PIECE_COUNT; ++row) {
    const auto piece = static_cast<WallPiece>(row);
    if (IsBackWall(piece) == design.Has("outer")) continue;

    for (const int column : {0, 1}) {
      const std::set<std::string> tags{column ? "odd" : "even", fromInside ? "cut" : "whole"};
      sheet.Draw(DrawWallPiece(library, design, piece, tags), column * PIECE_WIDTH,
                 row * PIECE_HEIGHT);
    }
  }
  return sheet;
}

void AddWallPiece(Layers& layers, WallPiece piece, Spot shift, int depth) {
  const Spot corner = PIECE_CORNERS[piece] + shift;
  const int texture = IsBackWall(piece) ? WALL_TEXTURE_INNER : WALL_TEXTURE_OUTER;
  layers.push_back(Record::Piece(texture, {0, piece * PIECE_HEIGHT, PIECE_WIDTH, PIECE_HEIGHT},
                                 corner.x, corner.y));
  layers.push_back(Record::Marker(MARKER_DEPTH, CELL, depth));
}

Layers LayOutWalls(const WallLayout& layout) {
  Layers layers;
  int depth = BACK_WALL_DEPTH;
  for (const WallPiece piece : layout.walls) {
    depth = IsBackWall(piece) ? BACK_WALL_DEPTH : FRONT_WALL_DEPTH;
    AddWallPiece(layers, piece, {}, depth);
  }
  if (layout.post) {
    const bool inFront = std::ranges::none_of(layout.walls, IsBackWall);
    AddWallPiece(layers, inFront ? WALL_FRONT_POST : WALL_POST, Project(*layout.post), depth);
  }
  return layers;
}

// An entrance is cut into its mat and the three cells of its front.
bool IsInDoorPart(const Pixel& pixel, int part) {
  if (pixel.IsOnGround()) return part == 0;
  return part == 1 + std::clamp(static_cast<int>(pixel.point.x / CELL), 0, 2);
}

// All designs share one sprite set, so each part has one box that holds it in all of them.
Animation AddDoorPictures(const Workshop& workshop, int facing) {
  const std::vector<const Model*> designs = workshop.library.OfKind(ModelKind::DOOR);
  View view{.placement = Affine::Turn(180 * facing).About({1.5 * CELL, CELL, 0}),
            .tags = {facing == 0 ? "road" : "piste"}};

  std::vector<Shot> shots;
  for (const Model* design : designs) {
    for (view.frame = 0; view.frame < DOOR_FRAMES; ++view.frame) {
      shots.emplace_back(workshop.library, *design, view,
                         Framing{.origin = BackCorner(3, 2), .groundShadow = false});
    }
  }

  std::vector<Layers> frames(DOOR_FRAMES);
  for (int part = 0; const int code : DOOR_CODES[facing]) {
    const auto keep = [&](const Pixel& pixel) { return IsInDoorPart(pixel, part); };
    Box box;
    for (const Shot& shot : shots) box = box.United(shot.PaintedBox(keep));

    for (auto shot = shots.begin(); const Model* design : designs) {
      Bitmap strip(DOOR_FRAMES * box.width, box.height);
      for (int frame = 0; frame < DOOR_FRAMES; ++frame) {
        strip.Draw(shot++->Cut(box, keep), frame * box.width, 0);
      }
      const int picture = (*workshop.catalog.FindDoor(design->key))[facing][part];
      workshop.build.Sprites("entrance").SetImage(picture, strip);
    }

    const int groundY = Project({(part - 0.5) * CELL, CELL, 0}).y;
    for (int u = 0; Layers & layers : frames) {
      layers.push_back(Record::Piece(code, {u, 0, box.width, box.height}, box.x, box.y));
      layers.push_back(part == 0 ? Record::Marker(MARKER_FLOOR, 0, 0)
                                 : shots[0].DepthMarker(groundY));
      u += box.width;
    }
    ++part;
  }
  return MakeAnimation(frames);
}

}  // namespace

void BuildFloors(const Workshop& workshop) {
  SpriteSet& sprites = workshop.build.Sprites("chip");
  for (const Model* floor : workshop.library.OfKind(ModelKind::FLOOR)) {
    std::vector<Layers> frames;
    for (const std::set<std::string>& edges : CARPET_EDGES) {
      const Shot shot(workshop.library, *floor, {.tags = edges}, {BackCorner(1, 1)});
      frames.push_back({shot.Pack(sprites)});
    }
    sprites.SetAnimation(workshop.catalog.Find(floor->key)->seb, MakeAnimation(frames));
  }
}

void BuildWalls(const Workshop& workshop) {
  SpriteSet& sprites = workshop.build.Sprites("wall");
  for (const Model* design : workshop.library.OfKind(ModelKind::WALL)) {
    const WallPictures& pictures = *workshop.catalog.FindWall(design->key);
    sprites.SetImage(pictures[0], DrawWallSheet(workshop.library, *design, false));
    sprites.SetImage(pictures[1], DrawWallSheet(workshop.library, *design, true));
  }

  std::vector<Layers> frames;
  std::ranges::transform(WALL_LAYOUTS, std::back_inserter(frames), LayOutWalls);
  sprites.SetAnimation(RESWALL_SEB_WALL, MakeAnimation(frames));
}

void BuildEntrances(const Workshop& workshop) {
  SpriteSet& sprites = workshop.build.Sprites("chip");
  sprites.SetAnimation(RESCHIP_SEB_ENTRANCE, AddDoorPictures(workshop, 0));
  sprites.SetAnimation(RESCHIP_SEB_ENTRANCE_U, AddDoorPictures(workshop, 1));
}

}  // namespace content
