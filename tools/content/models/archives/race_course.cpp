/*
 * Fills the race sprite set, in winter only, with terrain, boards, netting and models of one cell.
 * Animate packs each frame of a model as one picture, and the function passed to it places that
 * picture among anchors and markers. The order of these layers matters, so empty records are kept
 * as fillers.
 */
#include "content/models/archives/archives.h"
#include "content/models/archives/terrain.h"
#include "game/ids/scenery/markers.h"
#include "game/ids/scenery/race.h"

namespace content {
namespace {

using namespace game;

// Racers pass over what is sorted this far back.
constexpr int UNDERFOOT = -2 * CELL;

// The game starts a row of boards in the middle of a cell and draws each a cell's half-width left.
constexpr Spot FIRST_BOARD{CELL, CELL / 2};
// Framing the board a CELL to the right makes up for that shift to the left.
constexpr Spot BOARD_ORIGIN{CELL, 0};

// It starts each piece of netting this far from the joint of the one before.
constexpr Spot NET_GAP{3, -1};

// The count has to grow with the list: one too small does not compile, and one too large leaves an
// entry with a null key.
constexpr std::array<std::pair<RaceSeb, const char*>, 11> CELL_MODELS{{
    {RESRACE_SEB_WOOD, "race_wood"},
    {RESRACE_SEB_RACE_GATE, "race_gate"},
    {RESRACE_SEB_GATE, "race_arch"},
    {RESRACE_SEB_START_LINE, "race_start_line"},
    {RESRACE_SEB_GOAL_LINE, "race_goal_line"},
    {RESRACE_SEB_MINI_JUMP, "race_kicker"},
    {RESRACE_SEB_BIG_JUMP, "race_big_air"},
    {RESRACE_SEB_START_FLAG, "race_hut"},
    {RESRACE_SEB_FLAG, "race_flag"},
    {RESRACE_SEB_POKO_JUMP, "race_bump"},
    {RESRACE_SEB_LIGHT, "race_light"},
}};

Record Anchor(Spot spot) {
  return Record().Moved(spot.x, spot.y);
}

// `arrange` gets the picture of each frame and returns the frame's layers.
template <typename Arrange>
Animation Animate(const ModelLibrary& library, SpriteSet& sprites, const Model& model, Spot origin,
                  Arrange arrange) {
  std::vector<Layers> frames;
  frames.reserve(model.FrameCount());
  for (int frame = 0; frame < model.FrameCount(); ++frame) {
    frames.push_back(
        arrange(Shot(library, model, {.frame = frame}, {origin, ONLY_WINTER}).Pack(sprites)));
  }
  return MakeAnimation(frames);
}

Animation AnimateCell(const ModelLibrary& library, SpriteSet& sprites, const Model& model) {
  // Models that are not underfoot are sorted at the middle of their cell, so racers can pass
  // behind them as well as in front.
  const int depth = model.Has("underfoot") ? UNDERFOOT : CELL / 2;
  return Animate(library, sprites, model, BackCorner(1, 1), [&](const Record& picture) {
    return Layers{picture, Record::Marker(MARKER_DEPTH, CELL, depth),
                  Record{.height = model.GetNumber("launch", 0)}};
  });
}

Animation AnimateBoards(const ModelLibrary& library, SpriteSet& sprites) {
  const Model& board = library.Get("race_board");
  // The 1.0 makes the product a double, since a plain int variable would be a narrowing conversion
  // inside the braces and would not compile.
  const Spot next = FIRST_BOARD + Project({1.0 * board.width * CELL, 0, 0});
  return Animate(library, sprites, board, BOARD_ORIGIN, [&](const Record& picture) {
    return Layers{Anchor(FIRST_BOARD), Anchor(next), picture};
  });
}

Animation AnimateNet(const ModelLibrary& library, SpriteSet& sprites) {
  // The game adds NET_GAP to this anchor, so it is taken off beforehand: 3 less in x and 1 more in
  // y. The next piece then starts exactly at the joint.
  const Spot joint = Project({CELL, 0, 0}) - NET_GAP;
  return Animate(library, sprites, library.Get("race_net"), {}, [&](const Record& picture) {
    // The two empty records keep the anchor at layer 3.
    return Layers{picture, {}, {}, Anchor(joint)};
  });
}

}  // namespace

void BuildRaceCourse(const Workshop& workshop) {
  const ModelLibrary& library = workshop.library;
  const Palette& palette = library.GetPalette();
  SpriteSet& sprites = workshop.build.Sprites("race");

  Animation edges = AnimateSlopeEdges(sprites, palette, ONLY_WINTER);
  // The slope itself becomes the last frame, after its edges, and the one animation then serves
  // both slope ids.
  edges.AddFrame(AnimateSlope(sprites, palette, ONLY_WINTER).RecordsAt(0));
  sprites.SetAnimation(RESRACE_SEB_GROUND, AnimateLevelGround(sprites, palette, ONLY_WINTER));
  sprites.SetAnimation(RESRACE_SEB_SLOPE, edges);
  sprites.SetAnimation(RESRACE_SEB_SLOPE_PARTS, edges);
  sprites.SetAnimation(RESRACE_SEB_SIGNBOARD, AnimateBoards(library, sprites));
  sprites.SetAnimation(RESRACE_SEB_NET, AnimateNet(library, sprites));
  for (const auto& [seb, key] : CELL_MODELS) {
    sprites.SetAnimation(seb, AnimateCell(library, sprites, library.Get(key)));
  }
}

}  // namespace content
