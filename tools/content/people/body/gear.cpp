/*
 * Builds the pictures of foot gear and head gear, and the animation of their icons. The
 * constructor reads all items: foot gear becomes painters in one sheet per kind, which draw for a
 * given stance, while head gear is drawn at once and goes straight to the sprite set. Place then
 * gives the layer for a stance, and Publish hands the sheets to the sprite set.
 */
#include "content/people/body/gear.h"

#include "content/people/body/head.h"
#include "game/ids/people/head.h"
#include "game/ids/people/ski.h"

namespace content::people {
namespace {

// The layer code under which the game draws each kind of foot gear.
const std::map<std::string, int> LAYER_CODES{{"board", 2}, {"ski", 3}, {"sled", 5}, {"bike", 6}};

constexpr int EQUIPMENT_TYPES = 8;
constexpr int FIRST_HEAD_GEAR_TYPE = 5;
// The game moves down one or two rows for the earmuffs of unusual heads.
constexpr int HEAD_GEAR_ROWS = 3;

// The move comes first, so the gear turns, pitches and rolls about `gearAt` and not about the
// figure's origin.
Frame GearFrame(const Stance& stance) {
  const Pose& pose = *stance.pose;
  return stance.Root()
      .Moved(pose.gearAt)
      .Turned(pose.gearTurn)
      .Pitched(pose.gearPitch)
      .Rolled(pose.gearRoll);
}

Sprite RenderSkis(const Model& ski, const Stance& stance) {
  const Pose& pose = *stance.pose;
  Canvas canvas;
  for (const float side : {1.0F, -1.0F}) {
    // The tilt is shared, while splay and scissor take opposite signs: a tilt of 10 with a scissor
    // of 5 pitches the right ski by 15 and the left by 5.
    const Frame underFoot = stance.Root()
                                .Moved(side > 0 ? pose.rightFoot : pose.leftFoot)
                                .Turned(side * pose.splay)
                                .Pitched(pose.skiTilt + side * pose.scissor);
    ski.Draw(canvas, pose.carried ? GearFrame(stance).Moved({side * 0.9F, 0, 0}) : underFoot);
  }
  return canvas.Finish();
}

Bitmap FootGearIcon(const std::string& kind, const Model& model) {
  // Skis and boards stand on their tails and lean to the right.
  const Frame upright = Frame::Facing(180, 0).Rolled(40).Pitched(80);
  Canvas canvas;
  if (kind == "ski") {
    for (const float side : {2.0F, -2.0F})
      model.Draw(canvas, upright.Moved({side, -1, 0}).Scaled(0.9F));
  } else {
    model.Draw(canvas, kind == "board" ? upright : Frame::Facing(55).Scaled(1.1F));
  }
  return canvas.Finish().Centred(ICON_CELL.width, ICON_CELL.height);
}

}  // namespace

GearRack::GearRack(Build& build)
    : sprites_(build.Sprites("ski")), gear_(build, "gear"), heads_(build, "heads") {
  for (const auto& [kind, code] : LAYER_CODES) {
    for (const Entry& item : gear_[kind].Children()) AddFootGear(kind, item);
  }
  for (const Entry& item : gear_["head"].Children()) AddHeadGear(item);

  Animation icons;
  for (int type = 0; type < EQUIPMENT_TYPES; ++type) {
    // The frame number is the equipment type: 0 to 4 take the foot gear cell, 5 to 7 the head gear
    // cell.
    const Box cell = type < FIRST_HEAD_GEAR_TYPE ? ICON_CELL : HEAD_GEAR_ICON_CELL;
    icons.AddFrame({Record(), Record::Piece(0, cell, 0, 0)});
  }
  sprites_.SetAnimation(game::RESSKI_SEB_ICON, icons);
}

void GearRack::AddFootGear(const std::string& kind, const Entry& item) {
  const Entry models = gear_["models"];
  const auto add = [&](const std::string& suffix, const std::string& extra) {
    std::vector<std::string> shapes = models.Texts(item.Text("model"));
    for (const std::string& shape : models.Texts(extra)) shapes.push_back(shape);
    const Model model(shapes, item);
    // The painter holds its own copy of the model, because the sheet keeps it after this call has
    // returned.
    const auto painter = [model, pair = kind == "ski"](const Stance& stance) {
      return pair ? RenderSkis(model, stance) : model.Render(GearFrame(stance));
    };
    sheets_[kind].AddPicture(item.Id("RESSKI_IMG_", item.Name() + suffix), painter,
                             FootGearIcon(kind, model));
  };

  add("", "");
  // A kind without rollers gets the plain picture only. For the others, the roller shapes are
  // added to the item's own shapes.
  if (!models.Has(kind + "_rollers")) return;
  add("_summer", kind + "_rollers");
  add("_summer_alt", kind + "_rollers_turned");
}

void GearRack::AddHeadGear(const Entry& item) {
  const Head gear(item, heads_);
  const Bitmap strip = gear.Strip();
  // Twelve views of 20 pixels end at 240, where the icon cell starts. The strip is repeated in
  // each row, so moving down by 24 or 48 pixels shows the same gear.
  Bitmap picture(HEAD_GEAR_ICON_CELL.Right(), HEAD_CELL.height * HEAD_GEAR_ROWS);
  for (int row = 0; row < HEAD_GEAR_ROWS; ++row) picture.Draw(strip, 0, row * HEAD_CELL.height);

  const Sprite front = gear.Render(game::HEAD_COLUMN_FRONT);
  picture.Draw(front.Centred(ICON_CELL.width, ICON_CELL.height), HEAD_GEAR_ICON_CELL.x, 0);
  sprites_.SetImage(item.Id("RESSKI_IMG_", item.Name()), picture);
}

Record GearRack::Place(const std::string& kind, const Stance& stance) {
  // Both lookups throw for an unknown kind; a kind without any items has no sheet either.
  return sheets_.at(kind).Place(LAYER_CODES.at(kind), stance);
}

void GearRack::Publish() {
  for (const auto& [kind, sheet] : sheets_) sheet.Publish(sprites_);
}

}  // namespace content::people
