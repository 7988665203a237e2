// The "clerk" archive: staff, each painted whole, in a winter and a summer uniform.

#include "content/people/body/figure.h"
#include "content/people/body/gear.h"
#include "content/people/motion/clip.h"
#include "content/people/people.h"
#include "game/ids/people/clerk.h"

namespace content::people {
namespace {

using namespace game;

// What the game draws for each layer code. Those from the bench on show only in the tuning window.
enum Layer {
  LAYER_CLERK = 0,
  LAYER_BAG = 1,
  LAYER_KEY = 2,
  LAYER_PROP = 4,
  LAYER_BENCH = 5,
  // BenchLayers counts from here up to LAYER_SPARKS: codes 6 to 9 take the foot gear cell, 10 to
  // 12 the head gear cell. A new code in between needs that loop checked.
  LAYER_FIRST_ITEM = 6,
  LAYER_FIRST_HEAD_GEAR = 10,
  LAYER_SPARKS = 13,
};

constexpr int PASSED_ITEM_SIZE = 12;

// The outfit and head are copied into the painter, because the sheet calls it after AddClerk's own
// variables are gone. The figure keeps the default adult age, so its body is not shifted and its
// neck lies where NeckOf puts the head.
Sheet::Painter ClerkPainter(const Outfit& outfit, const Head& head) {
  return [outfit, head](const Stance& stance) {
    const HeadView view = ViewOf(stance);
    const PixelOffset neck = NeckOf(stance);
    Sprite face = head.Render(view.column);
    // Mirroring about the neck turns the right edge into the left one: a face from x -6 with a
    // width of 10 ends at 4, so it now starts at -4.
    if (view.mirrored) face = {face.bitmap.Mirrored(), -face.Bounds().Right(), face.y};
    return face.Moved(neck.x, neck.y).Over(Figure{outfit}.Render(stance));
  };
}

class ClerkBuilder {
 public:
  explicit ClerkBuilder(Build& build)
      : sprites_(build.GetArchive("clerk").AddSprites({"img.inf", "img_summer.inf"}, "seb.inf")),
        staff_(build, "staff"),
        heads_(build, "heads"),
        things_(build, "things"),
        clips_(build, "clips"),
        poses_(build) {}

  // The pictures are added before the clips, whose layer function places stances on these sheets.
  // Publishing waits until the last clip has been built. The painters use `this`, so the builder
  // must live until then.
  void Run() {
    for (const Entry& clerk : staff_.Root().Children()) AddClerk(clerk);
    props_.AddPicture(RESCLERK_IMG_PROPS, [this](const Stance& stance) {
      return Thing(stance.pose->prop).Render(stance.Root().Moved(stance.pose->rightHand));
    });
    bench_.AddPicture(RESCLERK_IMG_BENCH, [this](const Stance& stance) {
      return Thing("bench").Render(stance.Root());
    });
    sparks_.AddPicture(RESCLERK_IMG_SPARKS, [this](const Stance& stance) {
      return Thing("sparks").Render(stance.Root().Moved(stance.pose->rightHand));
    });

    const auto layers = [this](const Entry& clip, int, Stance stance) {
      return clip.Flag("at_bench") ? BenchLayers(stance) : CounterLayers(stance);
    };
    AddClips(clips_["clerk"], {"RESCLERK_SEB_", false, layers}, poses_, sprites_);
    for (const Sheet* sheet : {&clerks_, &props_, &bench_, &sparks_}) sheet->Publish(sprites_);
  }

 private:
  // One entry gives both the shapes and the colours they are drawn in.
  Model Thing(const std::string& name) const {
    return {things_[name].Texts("shapes"), things_[name]};
  }

  void AddClerk(const Entry& clerk) {
    const int index = clerk.Id("RESCLERK_IMG_", clerk.Name());
    const Head head(clerk, heads_);
    Outfit uniform = Outfit().With(clerk);
    // Both uniforms go in under the same index, first as described and then with short sleeves.
    // The order must stay, as it is the only thing that tells them apart here.
    clerks_.AddPicture(index, ClerkPainter(uniform, head));
    uniform.shortSleeves = true;
    clerks_.AddPicture(index, ClerkPainter(uniform, head));
  }

  static PixelOffset CornerAround(const Stance& stance, Vec local, int size) {
    // Canvas y runs upwards and pixel y downwards, hence the minus. A centre at (3, 20) with a
    // size of 12 gives the corner {-3, -26}.
    const Vec centre = stance.Root().At(local);
    return {static_cast<int>(std::lround(centre.x)) - size / 2,
            static_cast<int>(std::lround(-centre.y)) - size / 2};
  }

  // The clerk comes first: every later layer is sorted in front of the counter.
  std::vector<Record> CounterLayers(const Stance& stance) {
    const Pose& pose = *stance.pose;
    std::vector layers{clerks_.Place(LAYER_CLERK, stance)};
    if (!pose.prop.empty()) layers.push_back(props_.Place(LAYER_PROP, stance));
    // Only a held bag adds the two layers below. They share one cell and one corner, so bag and
    // key appear in the same spot.
    if (pose.hold != "bag") return layers;

    const auto [x, y] = CornerAround(stance, {0, 7, 11}, PASSED_ITEM_SIZE);
    for (const Layer code : {LAYER_BAG, LAYER_KEY}) {
      layers.push_back(Record::Piece(code, {0, 0, PASSED_ITEM_SIZE, PASSED_ITEM_SIZE}, x, y));
    }
    return layers;
  }

  // Every kind of item has a layer; the game fills the one that matches what is being tuned.
  std::vector<Record> BenchLayers(const Stance& stance) {
    const Pose& pose = *stance.pose;
    // The bench is placed with the "stand" pose, so it keeps still while the clerk's own pose
    // changes; only the facing is shared.
    std::vector layers{clerks_.Place(LAYER_CLERK, stance),
                       bench_.Place(LAYER_BENCH, {&poses_.Get("stand"), stance.facing})};
    const auto [x, y] = CornerAround(stance, pose.gearAt, ICON_CELL.width);
    for (int code = LAYER_FIRST_ITEM; code < LAYER_SPARKS; ++code) {
      const Box cell = code < LAYER_FIRST_HEAD_GEAR ? ICON_CELL : HEAD_GEAR_ICON_CELL;
      layers.push_back(Record::Piece(code, cell, x, y));
    }
    // Sparks are the only prop shown at the bench; any other is left out.
    if (pose.prop == "sparks") layers.push_back(sparks_.Place(LAYER_SPARKS, stance));
    return layers;
  }

  SpriteSet& sprites_;
  Source staff_;
  Source heads_;
  Source things_;
  Source clips_;
  PoseBook poses_;
  Sheet clerks_;
  Sheet props_;
  Sheet bench_;
  Sheet sparks_;
};

}  // namespace

void BuildClerks(Build& build) {
  ClerkBuilder(build).Run();
}

}  // namespace content::people
