/*
 * Renders the lift models into the sprite set of the lift archive: the mast, its leaning heads,
 * the stations with their cable paths, and each lift's car and covers, with a thumbnail going to a
 * separate set. BuildLifts drives one LiftBuilder, whose methods share that sprite set. The tower
 * has to come before the lifts, because the height of the packed mast decides where the cars are
 * sorted.
 */
#include <algorithm>

#include "content/models/archives/archives.h"
#include "content/models/archives/lift_wires.h"
#include "game/ids/scenery/lift.h"
#include "game/ids/scenery/markers.h"

namespace content {
namespace {

using namespace game;
using orvo::seb_format::TEXID_HIDELINE;

// Lifts are modelled heading for -x. These are the turns for each lean of a tower's head, and for
// each of a car's three directions uphill and three downhill.
constexpr std::array HEAD_LEANS{45.0, 22.5, 0.0, 67.5, 90.0};
// The position in this array is the frame number, so the uphill half has to stay first. Each
// downhill heading is its uphill partner plus 180, as with 45 and 225.
constexpr std::array CAR_HEADINGS{45.0, 0.0, 90.0, 225.0, 180.0, 270.0};
constexpr size_t UPHILL_HEADINGS = 3;

// The game sorts a car at full height as if it stood on the ground this far below its grip, which
// it works out as the y of the car's first layer plus the mast's height less RIDE_HEIGHT.
constexpr int CAR_DEPTH_DROP = 74;
constexpr int RIDE_HEIGHT = 40;

constexpr int COVER_SLICE_THICKNESS = 8;
// The model's origin lands 43 pixels from the left edge, the middle of the 86, and 52 from the
// top, which leaves 7 rows below it.
constexpr Box THUMBNAIL{-43, -52, 86, 59};

constexpr Framing AIRBORNE{.seasons = WINTER_AND_SUMMER, .groundShadow = false};

// The arrays are indexed by the `reversed` flag, so false picks the first id and true the second.
struct StationSets {
  const char* model;
  WirePath path;
  std::array<LiftSeb, 2> pictures;  // plain and reversed
  std::array<LiftSeb, 2> wires;
};

// The last two rows draw the same model, but CROSSED_END makes AnimateWirePath read each wire
// mark's `crossed` number in place of `timing`.
constexpr std::array<StationSets, 3> STATIONS{{
    {"lift_start",
     WirePath::START,
     {RESLIFT_SEB_START, RESLIFT_SEB_START_U},
     {RESLIFT_SEB_START_WIRE, RESLIFT_SEB_START_WIRE_U}},
    {"lift_end",
     WirePath::END,
     {RESLIFT_SEB_END, RESLIFT_SEB_END_U},
     {RESLIFT_SEB_END_WIRE, RESLIFT_SEB_END_WIRE_U}},
    {"lift_end",
     WirePath::CROSSED_END,
     {RESLIFT_SEB_END_2, RESLIFT_SEB_END_2_U},
     {RESLIFT_SEB_END_2_WIRE, RESLIFT_SEB_END_2_WIRE_U}},
}};

// AnimateWirePath turns the station by the same rule, so a change here alone would part the cables
// from the pictures.
Affine Heading(bool reversed) {
  return reversed ? Affine::Transposition() : Affine();
}

class LiftBuilder {
 public:
  explicit LiftBuilder(const Workshop& workshop);

  void AddTower();
  void AddTowerHead();
  void AddStation(const StationSets& sets, bool reversed);
  void AddLift(const Model& lift);

 private:
  Animation AnimateCar(const Model& lift);
  Animation AnimateCover(const Model& lift, const char* which, bool reversed);
  Bitmap DrawThumbnail(const Model& lift) const;

  const Workshop& shop_;
  const ModelLibrary& library_;
  SpriteSet& sprites_;
  // Zero until AddTower has run. AnimateCar would then put a car's first layer at y 114, whatever
  // the mast.
  int mastHeight_ = 0;
};

LiftBuilder::LiftBuilder(const Workshop& workshop)
    : shop_(workshop),
      library_(workshop.library),
      sprites_(
          workshop.build.GetArchive("lift").AddSprites({"img.inf", "img_summer.inf"}, "seb.inf")) {
  sprites_.SetFirstPage(RESLIFT_IMG_FIRST_PAGE);
}

void LiftBuilder::AddTower() {
  const Model& tower = library_.Get("lift_tower");
  const Shot shot(library_, tower, {}, {BackCorner(1, 1), WINTER_AND_SUMMER});
  const std::vector<Mark> mounts = shot.GetScene().MarksOf("mount");
  Require(mounts.size() == 1, tower.where, "needs one mount mark");

  const Record mast = shot.Pack(sprites_);
  mastHeight_ = mast.height;
  sprites_.SetAnimation(RESLIFT_SEB_SHAFT,
                        MakeAnimation({{mast, shot.DepthMarker(CELL / 2),
                                        shot.Marker(TEXID_HIDELINE, mounts[0].point)}}));
}

// Layer 0 is not read; the cables leave in front and then arrive from behind.
Layers TowerCables(const Model& head, const Scene& scene) {
  // Each side adds four records, so `ahead` fills layers 1 to 4 and `behind` layers 5 to 8. The
  // right mark of a side has to be written before the left one.
  Layers layers(1);
  for (const char* side : {"ahead", "behind"}) {
    const std::vector<Mark> ends = scene.MarksOf(side);
    Require(ends.size() == 2, head.where, "needs a right and a left {} mark", side);
    AddCablePoints(layers, Project(ends[0].point), Project(ends[1].point));
  }
  return layers;
}

// Makes a shot per lean and frame, then lays them out on sheets with a column per lean and a row
// per frame. The common cell is known only after the last shot, hence the two passes.
void LiftBuilder::AddTowerHead() {
  const Model& head = library_.Get("tower_head");
  const int leans = HEAD_LEANS.size();

  std::vector<Shot> shots;
  Box cell;
  for (int i = 0; i < leans * head.FrameCount(); ++i) {
    // With five leans, i = 7 is lean 2, the unturned one, in frame 1.
    const View view{.placement = Affine::Turn(HEAD_LEANS[i % leans]), .frame = i / leans};
    cell = cell.United(shots.emplace_back(library_, head, view, AIRBORNE).PaintedBox());
  }

  std::vector<Bitmap> sheets(WINTER_AND_SUMMER.size(),
                             Bitmap(leans * cell.width, head.FrameCount() * cell.height));
  std::vector<Layers> frames;
  std::vector<Layers> cables;
  for (int i = 0; const Shot& shot : shots) {
    const Box place{i % leans * cell.width, i / leans * cell.height, cell.width, cell.height};
    for (size_t look = 0; look < sheets.size(); ++look) {
      sheets[look].Draw(shot.Cut(cell, AnyPixel, look), place.x, place.y);
    }
    // Only the first column gets a record, so this animation has a frame per row. The cables come
    // from the first row alone and have a frame per lean, in the order of HEAD_LEANS.
    if (place.x == 0)
      frames.push_back({Record::Piece(RESLIFT_IMG_SHAFT_HEAD, place, cell.x, cell.y)});
    if (place.y == 0) cables.push_back(TowerCables(head, shot.GetScene()));
    ++i;
  }

  sprites_.SetImage(RESLIFT_IMG_SHAFT_HEAD, sheets);
  sprites_.SetAnimation(RESLIFT_SEB_SHAFT_HEAD, MakeAnimation(frames));
  sprites_.SetAnimation(RESLIFT_SEB_SHAFT_WIRE, MakeAnimation(cables));
}

void LiftBuilder::AddStation(const StationSets& sets, bool reversed) {
  const Model& station = library_.Get(sets.model);
  std::vector<Layers> frames;
  for (int frame = 0; frame < station.FrameCount(); ++frame) {
    const Shot shot(library_, station, {.placement = Heading(reversed), .frame = frame},
                    {BackCorner(station.width, station.height), WINTER_AND_SUMMER});
    frames.push_back(OutdoorLayers(shot, sprites_));
  }
  sprites_.SetAnimation(sets.pictures[reversed], MakeAnimation(frames));
  sprites_.SetAnimation(sets.wires[reversed],
                        AnimateWirePath(library_, station, sets.path, reversed));
}

// Going up we see a car from behind, so it is drawn over its riders; coming down, under them.
Animation LiftBuilder::AnimateCar(const Model& lift) {
  std::vector<Layers> frames;
  for (const double heading : CAR_HEADINGS) {
    const Shot shot(library_, lift, {Affine::Turn(heading)}, AIRBORNE);
    Layers seats;
    for (const Mark& mark : shot.GetScene().MarksOf("seat")) {
      seats.push_back(shot.Marker(MARKER_SEAT, mark.point));
      // Each seat is numbered by its mark before the sort changes the order. Marks at y -20 and
      // -26 become seats 0 and 1 but are layered 1, 0, so that the nearer rider covers the
      // farther.
      seats.back().u = static_cast<int>(seats.size()) - 1;
    }
    Require(!seats.empty(), lift.where, "a car needs a seat mark");
    std::ranges::stable_sort(seats, {}, &Record::y);

    // With a mast 100 high this is y 14, from which the game works out 14 + 100 - 40 = 74, the
    // intended drop: the mast's height cancels out.
    Layers layers{Record().Moved(0, CAR_DEPTH_DROP + RIDE_HEIGHT - mastHeight_)};
    layers.insert(layers.end(), seats.begin(), seats.end());
    // The number of frames finished so far is the index of this heading. Inserting at begin() + 1
    // keeps the depth record at layer 0 when the car goes under its riders.
    layers.insert(frames.size() < UPHILL_HEADINGS ? layers.end() : layers.begin() + 1,
                  shot.Pack(sprites_));
    frames.push_back(layers);
  }
  return MakeAnimation(frames);
}

// The game draws the last picture of a cover again after the cables.
Animation LiftBuilder::AnimateCover(const Model& lift, const char* which, bool reversed) {
  const Model& cover = library_.Get(lift.Get(which), lift.where);
  const Shot shot(library_, cover, {.placement = Heading(reversed), .settings = lift.settings},
                  {BackCorner(cover.width, cover.height), WINTER_AND_SUMMER});

  const auto isLow = [](const Pixel& pixel) {
    return pixel.IsOnGround() || pixel.stratum == Stratum::UNDER;
  };
  const auto isRoof = [](const Pixel& pixel) { return pixel.stratum == Stratum::OVER; };
  const auto isWall = [&](const Pixel& pixel) { return !isLow(pixel) && !isRoof(pixel); };

  Layers layers{shot.Pack(sprites_, isLow), shot.DepthMarker(0)};
  shot.AddSlices(layers, sprites_, isWall, COVER_SLICE_THICKNESS);
  // The roof has to stay the last picture, since that is the one repeated over the cables.
  layers.push_back(shot.Pack(sprites_, isRoof));
  layers.push_back(shot.DepthMarker(cover.height * CELL));
  return MakeAnimation({layers});
}

Bitmap LiftBuilder::DrawThumbnail(const Model& lift) const {
  const Ramp& sky = library_.GetPalette().GetRamp("ice", lift.where);
  Bitmap picture(THUMBNAIL.width, THUMBNAIL.height);
  for (int y = 0; y < picture.Height(); ++y) {
    // The sky moves on one level every ten rows, from 4 at the top to 9 in rows 50 to 58.
    picture.Fill({0, y, picture.Width(), 1}, ColorAtLevel(sky, 4 + y / 10));
  }

  const Shot shot(library_, library_.Get("lift_thumbnail"), {.settings = {{"car", lift.key}}},
                  {.seasons = ONLY_WINTER, .groundShadow = false});
  picture.Draw(shot.Cut(THUMBNAIL), 0, 0);
  return picture;
}

void LiftBuilder::AddLift(const Model& lift) {
  // The catalogue entry under the model's key supplies the ids used here, so each lift model needs
  // one.
  const LiftInfo& info = *shop_.catalog.FindLift(lift.key);
  sprites_.SetAnimation(info.seb, AnimateCar(lift));
  sprites_.SetAnimation(info.landingCover, AnimateCover(lift, "start", false));
  sprites_.SetAnimation(info.landingCoverU, AnimateCover(lift, "start", true));
  sprites_.SetAnimation(info.getOffCover, AnimateCover(lift, "end", false));
  sprites_.SetAnimation(info.getOffCoverU, AnimateCover(lift, "end", true));
  shop_.build.Sprites("thumbnail").SetImage(info.thumbnail, DrawThumbnail(lift));
}

}  // namespace

void BuildLifts(const Workshop& workshop) {
  LiftBuilder builder(workshop);
  builder.AddTower();
  builder.AddTowerHead();
  for (const StationSets& sets : STATIONS) {
    builder.AddStation(sets, false);
    builder.AddStation(sets, true);
  }
  for (const Model* lift : workshop.library.OfKind(ModelKind::LIFT)) builder.AddLift(*lift);
}

}  // namespace content
