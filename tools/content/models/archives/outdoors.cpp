/*
 * Builds the outdoor pictures for all seasons: terrain, ground cells and yards go into the season
 * set, while the bus goes into the vehicle set. A yard's pixels are divided into layers frame by
 * frame, and markers for the game follow the pictures. OutdoorLayers does the dividing for larger
 * yards and for lift stations too, so a change to its layer order affects both.
 */
#include "content/models/archives/archives.h"
#include "content/models/archives/terrain.h"
#include "game/ids/scenery/markers.h"
#include "game/ids/scenery/season.h"
#include "game/ids/scenery/vehicle.h"

namespace content {
namespace {

using namespace game;

constexpr int SLICE_THICKNESS = 8;
constexpr int LAMP_STRENGTH = 110;

// A yard mark of a kind not listed here fails the check in AddMarkers, so a new kind needs an
// entry first.
const std::map<std::string_view, Marker> CODES{
    {"animal", MARKER_ANIMAL}, {"net", MARKER_NET},   {"mogul", MARKER_MOGUL},
    {"jump", MARKER_JUMP},     {"lamp", MARKER_LAMP},
};

bool LiesFlat(const Pixel& pixel) {
  return pixel.IsOnGround() || pixel.stratum == Stratum::UNDER;
}
bool Glows(const Pixel& pixel) {
  return pixel.stratum == Stratum::GLOW;
}

void AddMarkers(Layers& layers, const Shot& shot, SpriteSet& sprites) {
  for (const Mark& mark : shot.GetScene().marks) {
    Require(CODES.contains(mark.kind), mark.where, "a yard has no use for a {} mark", mark.kind);

    Record marker = shot.Marker(CODES.at(mark.kind), mark.point);
    // The mark's `power` travels in the height field, as 0 when it is not given.
    marker.height = mark.GetNumber("power", 0);
    if (marker.tex == MARKER_LAMP) {
      marker.u = LAMP_STRENGTH;
      // The glow goes in just before its lamp marker. A one-cell yard leaves these pixels out of
      // its main picture, so without a lamp mark they would not be drawn.
      layers.push_back(shot.Pack(sprites, Glows));
    }
    layers.push_back(marker);
  }
}

Animation AnimateYard(const ModelLibrary& library, SpriteSet& sprites, const Model& yard,
                      const Affine& placement) {
  std::vector<Layers> frames;
  for (int frame = 0; frame < yard.FrameCount(); ++frame) {
    const Shot shot(library, yard, {.placement = placement, .frame = frame},
                    {BackCorner(yard.width, yard.height), ALL_SEASONS});

    // What takes one cell is a single picture, because obstacles have no layer on the ground.
    Layers layers = yard.width * yard.height > 1 ? OutdoorLayers(shot, sprites)
                                                 : Layers{shot.Pack(sprites, std::not_fn(Glows)),
                                                          shot.DepthMarker(CELL / 2)};
    AddMarkers(layers, shot, sprites);
    frames.push_back(layers);
  }
  return MakeAnimation(frames, FrameDuration(yard));
}

// A ramp faces down-right in direction 1, straight down in 2 and down-left in 3.
void AddYard(const Workshop& workshop, SpriteSet& sprites, const Model& yard) {
  const ModelInfo& info = *workshop.catalog.Find(yard.key);
  // A negative id means that the yard has no picture for that direction, and nothing is rendered.
  const auto add = [&](int seb, const Affine& placement) {
    if (seb >= 0)
      sprites.SetAnimation(seb, AnimateYard(workshop.library, sprites, yard, placement));
  };
  Require(info.turnSeb < 0 || yard.width == yard.height, yard.where, "only square yards turn");

  const Vec3 middle{yard.width * CELL / 2.0, yard.height * CELL / 2.0, 0};
  add(info.seb, {});
  // A yard with a left id has three directions, so the middle one is a 45 degree turn; otherwise
  // the second picture is the transposed one. The turn needs the middle as its pivot or the yard
  // would swing off its cells. A transposition needs none, as it maps the middle of a square,
  // (CELL, CELL) for 2 by 2 cells, onto itself.
  add(info.turnSeb, info.leftSeb >= 0 ? Affine::Turn(45).About(middle) : Affine::Transposition());
  add(info.leftSeb, Affine::Transposition());
}

// Each frame is a single picture with no depth record. The model's `hold` sets the duration, 1
// unless given.
Animation AnimateWhole(const ModelLibrary& library, SpriteSet& sprites, const Model& model,
                       const Affine& placement, const Framing& framing) {
  std::vector<Layers> frames;
  for (int frame = 0; frame < model.FrameCount(); ++frame) {
    const Shot shot(library, model, {.placement = placement, .frame = frame}, framing);
    frames.push_back({shot.Pack(sprites)});
  }
  return MakeAnimation(frames, model.GetNumber("hold", 1));
}

}  // namespace

Layers OutdoorLayers(const Shot& shot, SpriteSet& sprites) {
  Layers layers{shot.Pack(sprites, LiesFlat), Record::Marker(MARKER_FLOOR, CELL, 0)};
  // What LiesFlat accepts is excluded, so nothing in layer 0 is drawn again in a slice. Standing
  // pixels that glow are left for AddMarkers.
  const auto stands = [](const Pixel& pixel) {
    return !LiesFlat(pixel) && pixel.stratum == Stratum::SORTED;
  };
  shot.AddSlices(layers, sprites, stands, SLICE_THICKNESS);
  return layers;
}

void BuildOutdoors(const Workshop& workshop) {
  const ModelLibrary& library = workshop.library;
  const Palette& palette = library.GetPalette();
  SpriteSet& sprites = workshop.build.GetArchive("season").AddSprites(
      {"img_0.inf", "img_1.inf", "img_2.inf", "img_3.inf"}, "seb.inf");

  sprites.SetAnimation(RESSEASON_SEB_GROUND, AnimateLevelGround(sprites, palette, ALL_SEASONS));
  sprites.SetAnimation(RESSEASON_SEB_SLOPE, AnimateSlope(sprites, palette, ALL_SEASONS));
  sprites.SetAnimation(RESSEASON_SEB_SLOPE_PARTS, AnimateSlopeEdges(sprites, palette, ALL_SEASONS));

  const Framing cell{BackCorner(1, 1), ALL_SEASONS, false};
  for (const Model* ground : library.OfKind(ModelKind::GROUND)) {
    sprites.SetAnimation(workshop.catalog.Find(ground->key)->seb,
                         AnimateWhole(library, sprites, *ground, {}, cell));
  }
  for (const Model* yard : library.OfKind(ModelKind::YARD)) AddYard(workshop, sprites, *yard);
}

void BuildBus(const Workshop& workshop) {
  SpriteSet& sprites = workshop.build.Sprites("vehicle");
  const auto drive = [&](double heading) {
    return AnimateWhole(workshop.library, sprites, workshop.library.Get("bus"),
                        Affine::Turn(heading), {});
  };
  // A turn of 0 gives the bus that drives right, so the model has to be built facing that way.
  sprites.SetAnimation(RESVEHICLE_SEB_BUS_LEFT, drive(180));
  sprites.SetAnimation(RESVEHICLE_SEB_BUS_RIGHT, drive(0));
}

}  // namespace content
