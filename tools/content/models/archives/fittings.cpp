/*
 * Renders lockers, chairs, the photo studio's figures and the salon treatment from their models
 * and adds them to the "chip" sprites. Each helper takes shots of a model, packs them and strings
 * the resulting records into an animation, which BuildFittings files under the game's number for
 * it. Layers are listed from back to front, which is how a guest or a head comes to lie between
 * two parts of a model. The "chip" archive must already have been opened by BuildRooms.
 */
#include "content/models/archives/archives.h"
#include "content/models/archives/room_markers.h"
#include "game/ids/people/head.h"
#include "game/ids/scenery/chip.h"
#include "game/ids/scenery/markers.h"

namespace content {
namespace {

using namespace game;

constexpr std::array CHAIR_DESIGNS{"dining_chair", "armchair", "stool"};

// A head picture's cell, and where its neck is.
constexpr Box HEAD_CELL{0, 0, 20, 24};
// Measured from the cell's top-left corner.
constexpr Spot NECK{10, 20};

// Poses of the photo studio's figures, each a tag of its model and a number of steps.
struct Act {
  // The number for the first direction; the one after it is used for the transposed view.
  ChipSeb seb;
  const char* model;
  std::vector<std::pair<const char*, int>> poses;
};

const std::vector<Act> STUDIO_ACTS{
    {RESCHIP_SEB_SHOOTING_BEAR_DOWN, "studio_bear", {{"doze", 1}}},
    {RESCHIP_SEB_SHOOTING_BEAR_RISE, "studio_bear", {{"doze", 3}, {"sit", 6}, {"stand", 6}}},
    {RESCHIP_SEB_SHOOTING_BEAR_POSE, "studio_bear", {{"stand", 1}, {"wave", 1}, {"cheer", 1}}},
    {RESCHIP_SEB_SHOOTING_MAN_UP, "photographer", {{"stand", 1}}},
    {RESCHIP_SEB_SHOOTING_MAN_READY, "photographer", {{"wave", 16}, {"duck", 8}}},
    {RESCHIP_SEB_SHOOTING_MAN_SHOOT, "photographer", {{"flash", 4}, {"duck", 10}, {"stand", 2}}},
};

void AddLocker(const ModelLibrary& library, SpriteSet& sprites, ChipSeb seb, const Affine& facing) {
  const Model& locker = library.Get("locker");
  std::vector<Layers> frames;
  for (int frame = 0; frame < locker.FrameCount(); ++frame) {
    const Shot shot(library, locker, {.placement = facing, .frame = frame},
                    {.groundShadow = false});
    frames.push_back({shot.Pack(sprites)});
  }
  sprites.SetAnimation(seb, MakeAnimation(frames));
}

// The guest is drawn between the whole chair and whatever of it is nearer than the guest.
Animation AnimateChair(const ModelLibrary& library, SpriteSet& sprites, const Model& chair) {
  const auto hidesGuest = [](const Pixel& pixel) {
    // The guest sits at the model's origin, so sorted pixels with a positive ground depth are in
    // front.
    return pixel.stratum == Stratum::SORTED && pixel.point.GroundY() > 0;
  };

  std::vector<Layers> frames;
  for (int facing = FACING_NE; facing <= FACING_NW; ++facing) {
    // The model is built facing FACING_SW, and each step away from that is a quarter turn.
    const Shot shot(library, chair, {Affine::Turn(90 * (facing - FACING_SW))}, {});
    frames.push_back(
        {shot.Pack(sprites), shot.Marker(MARKER_SITTER, {}), shot.Pack(sprites, hidesGuest)});
  }
  return MakeAnimation(frames);
}

Animation AnimateAct(const ModelLibrary& library, SpriteSet& sprites, const Act& act,
                     const Affine& facing) {
  Animation animation;
  // Each pose is one picture held for its steps: "doze" 3, "sit" 6 and "stand" 6 make a rise of 15
  // steps.
  for (const auto& [pose, steps] : act.poses) {
    const Shot shot(library, library.Get(act.model), {.placement = facing, .tags = {pose}},
                    {{0, STUDIO_FIGURE_HEIGHT}});
    animation.AddFrame({shot.Pack(sprites)}, steps);
  }
  return animation;
}

// The chair faces the viewer, so one picture serves both directions of the salon.
Animation AnimateTreatment(const ModelLibrary& library, SpriteSet& sprites) {
  const Shot chair(library, library.Get("salon_chair"), {}, {});
  const Shot cape(library, library.Get("salon_cape"), {}, {.groundShadow = false});

  const std::vector<Mark> necks = cape.GetScene().MarksOf("neck");
  // The head is placed by this mark, so none or several would leave its position undecided.
  Require(necks.size() == 1, library.Get("salon_cape").where, "needs one neck mark");
  // Puts the neck of the head's cell on the projected mark: a mark at (4, -30) gives a corner at
  // (-6, -50).
  const Spot corner = Project(necks[0].point) - NECK;
  Box head = HEAD_CELL;
  head.x = HEAD_COLUMN_FRONT * head.width;

  // The head is not packed here; its record points to a cell of texture 0. The cape follows it and
  // so covers what lies below the neck.
  return MakeAnimation(
      {{chair.Pack(sprites), Record::Piece(0, head, corner.x, corner.y), cape.Pack(sprites)}});
}

}  // namespace

void BuildFittings(const Workshop& workshop) {
  const ModelLibrary& library = workshop.library;
  SpriteSet& sprites = workshop.build.Sprites("chip");

  AddLocker(library, sprites, RESCHIP_SEB_LOCKER_01, Affine::Transposition());
  AddLocker(library, sprites, RESCHIP_SEB_LOCKER_02, {});

  // The designs take consecutive numbers from RESCHIP_SEB_CHAIR_01, so reordering CHAIR_DESIGNS
  // changes which chair each number shows.
  for (int seb = RESCHIP_SEB_CHAIR_01; const char* design : CHAIR_DESIGNS) {
    sprites.SetAnimation(seb++, AnimateChair(library, sprites, library.Get(design)));
  }
  for (const Act& act : STUDIO_ACTS) {
    sprites.SetAnimation(act.seb, AnimateAct(library, sprites, act, {}));
    // Both numbers of an act must be free, since SetAnimation refuses an index that is already
    // used.
    sprites.SetAnimation(act.seb + 1, AnimateAct(library, sprites, act, Affine::Transposition()));
  }

  const Animation treatment = AnimateTreatment(library, sprites);
  // Both numbers get the same records, so the pictures are stored only once.
  sprites.SetAnimation(RESCHIP_SEB_ESTE_BED, treatment);
  sprites.SetAnimation(RESCHIP_SEB_ESTE_BED_U, treatment);
}

}  // namespace content
