// The "body" archive: guests in their own clothes, and what they carry.

#include "content/people/body/figure.h"
#include "content/people/motion/clip.h"
#include "content/people/motion/sheet.h"
#include "content/people/people.h"
#include "game/ids/people/body.h"
#include "game/ids/people/head.h"

namespace content::people {
namespace {

using namespace game;

// What the game draws for each layer code.
enum Layer {
  // These codes do not set the drawing order, which comes from a record's place in the list:
  // Layers puts the shadow, code 4, before the body, code 0.
  LAYER_BODY = 0,
  LAYER_DUVET = 3,
  LAYER_SHADOW = 4,
  LAYER_BAG = 5,
  LAYER_FOOD = 6,
  LAYER_RUCKSACK = 8,
  LAYER_HARVEST = 10,
  LAYER_PROP = 11,
};

constexpr int BAG_SIZE = 12;
constexpr int ITEM_SIZE = 16;  // of the icons of food, goods and finds
constexpr Box DUVET{-16, -21, 32, 24};

// Points have y upwards and records have y downwards, hence the minus sign. A 16 by 16 cell
// centred on (3.4, 10.6) starts at 3 - 8 = -5 and -11 - 8 = -19.
Record Centred(int code, const Box& cell, Vec point) {
  return Record::Piece(code, cell, static_cast<int>(std::lround(point.x)) - cell.width / 2,
                       static_cast<int>(std::lround(-point.y)) - cell.height / 2);
}

// Gathers pictures on three sheets, for bodies, rucksacks and props, and builds the clips whose
// records refer to them. Painters are registered first, then Layers places a stance on the sheets
// for each frame. The props painter and the clip callback hold `this`, so the builder must stay in
// place while it runs.
class BodyBuilder {
 public:
  explicit BodyBuilder(Build& build)
      : sprites_(build.Sprites("body")),
        guests_(build, "guests"),
        things_(build, "things"),
        clips_(build, "clips"),
        poses_(build) {}

  void Run() {
    AddGuests();
    AddCarriedThings();
    AddBags();
    sprites_.SetImage(RESBODY_IMG_SHADOW, shadow_.bitmap);

    const auto layers = [this](const Entry&, int, Stance stance) { return Layers(stance); };
    AddClips(clips_["body"], {"RESBODY_SEB_", true, layers}, poses_, sprites_);
    AddSleep();

    // The sheets are published last, after the clips have placed their stances on them.
    bodies_.Publish(sprites_);
    rucksacks_.Publish(sprites_);
    props_.Publish(sprites_);
  }

 private:
  Model Thing(const std::string& name) const {
    return {things_[name].Texts("shapes"), things_[name]};
  }

  void AddGuests() {
    for (const Entry& guest : guests_.Root().Children()) {
      for (const std::string season : {"winter", "summer"}) {
        // A guest may lack either season and then gets no picture for it.
        if (!guest.Has(season)) continue;
        // The season's entry is applied after the guest's general one, while the age comes from
        // the guest alone.
        const Figure figure{Outfit().With(guest).With(guest.Child(season)), ReadAge(guest)};
        bodies_.AddPicture(guest.Id("RESBODY_IMG_", guest.Name() + "_" + season),
                           [figure](const Stance& stance) { return figure.Render(stance); });
      }
    }
  }

  void AddCarriedThings() {
    for (const std::string name : {"rucksack_man", "rucksack_woman"}) {
      rucksacks_.AddPicture(
          things_[name].Id("RESBODY_IMG_", name), [model = Thing(name)](const Stance& stance) {
            const Pose& pose = *stance.pose;
            // The rucksack hangs four tenths of the way from hip to neck, so it follows the body
            // as it bends.
            return model.Render(stance.Root().Moved(Mix(pose.hip, pose.neck, 0.4F)));
          });
    }
    // One picture id serves every prop, because the model is looked up from the pose at each
    // rendering.
    props_.AddPicture(RESBODY_IMG_PROPS, [this](const Stance& stance) {
      return Thing(stance.pose->prop).Render(stance.Root().Moved(stance.pose->rightHand));
    });
  }

  // One column per colour: a holdall in the upper row and a case on wheels below it.
  void AddBags() {
    const std::vector<Entry> colours = things_["bag_colours"].Children();
    Bitmap bags(BAG_SIZE * static_cast<int>(colours.size()), BAG_SIZE * 2);
    for (const Entry& colour : colours) {
      int y = 0;
      for (const char* kind : {"holdall", "trolley"}) {
        const Sprite bag = Model(things_[kind].Texts("shapes"), colour).Render(Frame::Facing(55));
        // The colour's name is its column number, so names must run from 0 to one less than the
        // number of colours. Colour "2" has its holdall at x 24, y 0 and its trolley at x 24, y
        // 12.
        bags.Draw(bag.Centred(BAG_SIZE, BAG_SIZE), std::stoi(colour.Name()) * BAG_SIZE, y);
        y += BAG_SIZE;
      }
    }
    sprites_.SetImage(RESBODY_IMG_BAGS, bags);

    Animation cell;
    cell.AddFrame({Record::Piece(RESBODY_IMG_BAGS, {0, 0, BAG_SIZE, BAG_SIZE}, 0, 0)});
    sprites_.SetAnimation(RESBODY_SEB_BAG, cell);
  }

  // Only the head shows, on the pillow; the cover rises and falls.
  void AddSleep() {
    // The same box cuts the picture and positions its record below, which keeps the cover aligned
    // with the sleeper.
    sprites_.SetImage(RESBODY_IMG_DUVET, Thing("duvet").Render(Frame::Facing(-45)).Within(DUVET));
    const Record head = HeadRecord({HEAD_COLUMN_ASLEEP}, {8, -9});
    const Record cover =
        Record::Piece(LAYER_DUVET, {0, 0, DUVET.width, DUVET.height}, DUVET.x, DUVET.y);

    Animation sleep;
    sleep.AddFrame({head, cover}, 40);
    sleep.AddFrame({head.Moved(0, -1), cover}, 40);
    sprites_.SetAnimation(RESBODY_SEB_SLEEP, sleep);
    sprites_.SetMirrored(RESBODY_SEB_SLEEP_U, RESBODY_SEB_SLEEP);
  }

  // A prop takes precedence over `hold`. An empty or unfamiliar `hold` yields no record.
  std::optional<Record> Held(const Stance& stance) {
    const Pose& pose = *stance.pose;
    // The offset is added before the root frame is applied, so it turns with the body.
    const auto atHand = [&](Vec offset) { return stance.Root().At(pose.rightHand + offset); };
    const Box item{0, 0, ITEM_SIZE, ITEM_SIZE};

    if (!pose.prop.empty()) return props_.Place(LAYER_PROP, stance);
    if (pose.hold == "food") return Centred(LAYER_FOOD, item, atHand({0, 2, 2}));
    if (pose.hold == "harvest") return Centred(LAYER_HARVEST, item, atHand({0, 2, 2}));
    if (pose.hold == "bag") {
      return Centred(LAYER_BAG, {0, 0, BAG_SIZE, BAG_SIZE}, atHand({0.5F, 0, -2.5F}));
    }
    if (pose.hold == "trolley") {
      // The cell starts at y 12, the row of wheeled cases in the bag picture.
      return Centred(LAYER_BAG, {0, BAG_SIZE, BAG_SIZE, BAG_SIZE}, atHand({0, -2, -1.5F}));
    }
    return std::nullopt;
  }

  // Builds the list from back to front around the body. Since each addition goes to one end, the
  // order of the calls matters: with the rucksack behind and the item in front, it ends as shadow,
  // rucksack, body, head, item.
  std::vector<Record> Layers(const Stance& stance) {
    const Pose& pose = *stance.pose;
    const Frame root = stance.Root();
    std::vector<Record> layers{bodies_.Place(LAYER_BODY, stance)};
    const auto add = [&](const Record& record, bool inFront) {
      layers.insert(inFront ? layers.end() : layers.begin(), record);
    };

    // The rucksack is on the guest's back, so it covers the body when the guest faces away, with
    // `forward.z` below zero.
    if (pose.rucksack) add(rucksacks_.Place(LAYER_RUCKSACK, stance), root.forward.z < 0);
    add(HeadRecord(ViewOf(stance), NeckOf(stance)), true);
    if (const std::optional<Record> held = Held(stance)) {
      // The hand's direction from the root decides whether the item covers the guest. Its third
      // coordinate is ignored and its second counts double.
      add(*held, root.Along({pose.rightHand.x, pose.rightHand.y * 2, 0}).z > 0);
    }
    // Added last, so that it goes beneath everything else.
    if (pose.shadow) add(shadow_.AsLayer(LAYER_SHADOW), false);
    return layers;
  }

  // A reference into the build, which must outlive the builder.
  SpriteSet& sprites_;
  Source guests_;
  Source things_;
  Source clips_;
  PoseBook poses_;
  Sprite shadow_ = GroundShadow(12, 6);
  Sheet bodies_;
  Sheet rucksacks_;
  Sheet props_;
};

}  // namespace

void BuildBodies(Build& build) {
  BodyBuilder(build).Run();
}

}  // namespace content::people
