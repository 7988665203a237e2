// People are put together from layers. A pose says where each layer goes and gives it a code in
// place of a picture; the code and the person decide which picture fills it.
#include "framework/base/config.h"
#include "framework/graphics/matrix.h"
#include "game/core/app_data.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/ids/people/body.h"
#include "game/ids/people/head.h"
#include "game/ids/people/head_offsets.h"
#include "game/ids/people/nude.h"
#include "game/ids/people/swim.h"
#include "game/ids/people/wear.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Codes found in texId of the body poses. The numbers missing here, such as 2 and 7, end in the
// default case of DrawBelonging and draw nothing.
enum BodyLayer {
  BODY_CLOTHES = 0,
  BODY_HEAD = 1,
  BODY_DUVET = 3,
  BODY_SHADOW = 4,
  BODY_BAG = 5,
  BODY_IN_HAND = 6,
  BODY_RUCKSACK = 8,
  BODY_HARVEST = 10,
  BODY_PROP = 11,
};
// Both bathing archives share the codes for body and head but not for the shadow: DrawNude reacts
// to 3, DrawSwimsuit to 20.
enum BathLayer { BATH_BODY = 0, BATH_HEAD = 1, NUDE_SHADOW = 3, SWIM_SHADOW = 20 };
// Numbered from 0 by position, so a new code belongs at the end; one put in between would shift
// the meaning of the pose data.
enum WearLayer {
  WEAR_CLOTHES,
  WEAR_HEAD,
  WEAR_BOARD,
  WEAR_SKIS,
  WEAR_SHADOW,
  WEAR_SLED,
  WEAR_MOBILE
};

constexpr int STACK_STEP = 10;   // between things carried on top of each other
constexpr int SPIN_CENTER = 13;  // above the feet
constexpr int FIRST_RIDING_POSE = 200;

// From the head outwards.
constexpr FixedArray<int, 3> HEAD_SET{Ski::TYPE_EARMUFF, Ski::TYPE_HAT, Ski::TYPE_GLASS};

// Moves the head's record to where a person of this age carries it.
SpriteRecord PlaceHead(SpriteRecord head, int age) {
  const Point offset = Customer::GetHeadOffset(head.u, head.w, head.reversU != 0, age);
  head.transX += offset.x;
  head.transY += offset.y;
  return head;
}

// The hand's record supplies position and size, the food only the column: with cells 16 wide,
// iconU_ 3 gives u = 48. The row stays the one set by the pose.
void DrawFoodInHand(Graphics& g, const Food& food, SpriteRecord hand, float x, float y) {
  const ResourceManager& common = *App().resCom_;
  const SpriteRecord cell = FirstSprite(common, RESCOM_SEB_FOOD_IN_HAND);
  hand.u = cell.w * food.iconU_;
  DrawLayer(g, PictureOf(common, cell.texId), hand, x, y);
}

void DrawGoodsInHand(Graphics& g, std::span<const int> goods, SpriteRecord hand, float x, float y) {
  const AppData& app = App();
  for (const int id : goods) {
    const SpriteRecord cell = FirstSprite(*app.resCom_, RESCOM_SEB_GOODS_IN_HAND);
    hand.u = cell.w * app.foodList_[id]->iconU_;
    hand.v = cell.h * app.foodList_[id]->iconV_;
    DrawLayer(g, PictureOf(*app.resCom_, cell.texId), hand, x, y);
    // y is a local copy, so the pile grows upwards without moving other layers: three things are
    // drawn at y, y - 10 and y - 20, later ones over earlier ones.
    y -= STACK_STEP;
  }
}

// The layers that do not depend on who the person is.
void DrawBelonging(Graphics& g, SpriteRecord layer, const BodyLook& look, float x, float y) {
  const AppData& app = App();
  const ResourceManager& body = *app.resBody_;

  switch (layer.texId) {
    case BODY_DUVET:
      // A colour of -1 means the plain duvet; other values are picture ids in the chip archive,
      // not in the body archive.
      DrawLayer(g,
                look.futonColor == -1 ? PictureOf(body, RESBODY_IMG_DUVET)
                                      : PictureOf(*app.resChip_, look.futonColor),
                layer, x, y);
      break;
    case BODY_SHADOW: DrawUnflipped(g, PictureOf(body, RESBODY_IMG_SHADOW), layer, x, y); break;
    case BODY_BAG:
      // 0 is a real bag, the first on the sheet, so only negative values mean empty hands.
      if (look.bag < 0) break;
      layer.u = look.bag * FirstSprite(body, RESBODY_SEB_BAG).w;
      DrawLayer(g, PictureOf(body, RESBODY_IMG_BAGS), layer, x, y);
      break;
    case BODY_IN_HAND:
      // Food takes precedence: goods are not shown while the person holds something to eat. An
      // empty goods list draws nothing.
      if (look.food) {
        DrawFoodInHand(g, *look.food, layer, x, y);
      } else {
        DrawGoodsInHand(g, look.goods, layer, x, y);
      }
      break;
    case BODY_RUCKSACK: {
      const bool isMan = look.gender == Customer::GENDER_MAN;
      DrawLayer(g, PictureOf(body, isMan ? RESBODY_IMG_RUCKSACK_MAN : RESBODY_IMG_RUCKSACK_WOMAN),
                layer, x, y);
      break;
    }
    case BODY_HARVEST:
      for (const int id : look.harvest) {
        // DrawIcon takes a bare position instead of a layer record, so the layer's offset has to
        // be added here.
        app.harvestList_[id]->DrawIcon(g, x + layer.transX, y + layer.transY);
        y -= STACK_STEP;
      }
      break;
    case BODY_PROP: DrawLayer(g, PictureOf(body, RESBODY_IMG_PROPS), layer, x, y); break;
    default: break;
  }
}

// The bathing archives hold a child, an adult and an old person of each gender.
const Shared<Image>& BathPicture(const Customer& kind, const ResourceManager& res) {
  // A person with a special bathing picture has it in the body archive, whichever bathing archive
  // the pose comes from.
  if (kind.spImgNude_ != -1) return PictureOf(*App().resBody_, kind.spImgNude_);

  // Indexed by age, which must be 0 to 3; the two middle ages share the adult build. Gender 1 at
  // age 3 gives 1 * 3 + 2, picture 5.
  constexpr FixedArray BUILD_BY_AGE{0, 1, 1, 2};
  return PictureOf(res, kind.gender_ * 3 + BUILD_BY_AGE[kind.age_]);
}

// Draws one person in outdoor clothes for one call. Paint sets up the rotation and walks the
// layers, PaintLayer sends each code to its painter, and all of them end in Put, which knows
// whether the figure spins. The wearer and the look are held by reference, so the painter must not
// outlive the call that made it.
class WearPainter {
 public:
  WearPainter(Graphics& g, float x, float y, int pose, const Wearer& wearer, const WearLook& look)
      : g_(g), x_(x), y_(y), pose_(pose), wearer_(wearer), look_(look) {}

  void Paint(int frame) const {
    // Declared outside the if so that both matrices stay in force while the layers are drawn. The
    // order matters: the origin moves to the middle of the body first, then the rotation turns
    // around that point. Leaving the method undoes them in reverse.
    std::optional<MatrixScope> toCenter;
    std::optional<MatrixScope> spin;
    if (IsSpinning()) {
      toCenter.emplace(g_, Matrix::Translate(x_, y_ - SPIN_CENTER));
      spin.emplace(g_, Matrix::Rotate(look_.angle));
    }

    const Seb& seb = *wear_.seb[pose_];
    for (const OptionalSprite& layer : seb.GetSprites(frame)) {
      if (layer) {
        // A frame may lack a layer; it is skipped, and debug builds log which pose and frame it
        // was.
        PaintLayer(*layer);
      } else if (Config::DEBUG) {
        Lib::Log(fmt::format("[ seb:{} frame:{} max:{} ]", pose_, frame, seb.GetMaxFrame()));
      }
    }
  }

 private:
  // Angles of 0 and below count as upright and take the direct path in Put.
  bool IsSpinning() const { return look_.angle >= 1; }

  // Null when nothing of this type is worn, which a negative id in equip stands for; the painters
  // then leave their layer empty.
  Ptr<const Ski> Worn(int type) const {
    const int id = At(look_.equip, type);
    if (id < 0) return nullptr;
    return App().skiList_[id];
  }

  int PictureID(const Ski& item, bool winter, int layer = 0) const {
    return item.GetImgID(wearer_.age, wearer_.gender, winter, layer);
  }

  void Put(const Shared<Image>& picture, const SpriteRecord& layer) const {
    if (!IsSpinning()) {
      DrawLayer(g_, picture, layer, x_, y_);
      return;
    }
    // The origin is already 13 above the feet, so 13 is added back: an offset of -20 becomes -7
    // from the centre, the same spot as when upright. DrawLayer applies the layer's offset itself,
    // and passing its negative cancels that, so it is not counted twice.
    const MatrixScope place(g_, Matrix::Translate(layer.transX, layer.transY + SPIN_CENTER));
    DrawLayer(g_, picture, layer, -layer.transX, -layer.transY);
  }

  void PaintLayer(const SpriteRecord& layer) const {
    const bool alternate = look_.equipFrame != 0;
    switch (layer.texId) {
      case WEAR_CLOTHES: PaintClothes(layer); break;
      case WEAR_HEAD: PaintHead(layer); break;
      case WEAR_BOARD: PaintFootGear(layer, Ski::TYPE_BORD, look_.winter, alternate); break;
      case WEAR_SKIS: PaintFootGear(layer, Ski::TYPE_SKI, look_.winter, alternate); break;
      case WEAR_SHADOW: Put(PictureOf(wear_, RESWEAR_IMG_SHADOW), layer); break;
      // A sled asks for its winter picture in either season, and a snowmobile on the next line has
      // no alternate picture, so equipFrame does not affect it.
      case WEAR_SLED: PaintFootGear(layer, Ski::TYPE_SLED, true, alternate); break;
      case WEAR_MOBILE: PaintFootGear(layer, Ski::TYPE_MOBIL, look_.winter, false); break;
      default: break;
    }
  }

  void PaintClothes(const SpriteRecord& layer) const {
    const Ptr<const Ski> clothes = Worn(Ski::TYPE_WEAR);
    // Without clothes there is no body to show, and the bib goes with it.
    if (!clothes) return;

    // Three choices in turn: the wearer's special clothes, the item's picture for this season,
    // then the one for the other season. An id the archive does not hold, such as -1, passes on to
    // the next. The last is used without a test, so an item needs a picture for at least one
    // season.
    int picture = wearer_.spWear;
    if (!wear_.img.HasIndex(picture)) picture = PictureID(*clothes, look_.winter);
    if (!wear_.img.HasIndex(picture)) picture = PictureID(*clothes, !look_.winter);
    Put(PictureOf(wear_, picture), layer);

    if (!look_.bib) return;
    // Children share one bib whatever their gender; for the others the gender itself is the index.
    const int bodyKind = wearer_.age == Customer::AGE_CHILD ? Ski::IMG_CHILD : wearer_.gender;
    // Only the picture comes from the bib's sprite. Position and source rectangle are those of the
    // clothes, so the bib lies exactly over them.
    Put(PictureOf(wear_, FirstSprite(wear_, RESWEAR_SEB_BIB, bodyKind).texId), layer);
  }

  void PaintHead(SpriteRecord head) const {
    // In the display pose and from pose 200 on, a child's head stays where the pose puts it.
    // Elsewhere a dressed child needs the shift, and it is made before the gear copies the record,
    // so hat and glasses move along with the head.
    const bool isFullHeight = pose_ == RESWEAR_SEB_DISPLAY || pose_ >= FIRST_RIDING_POSE;
    if (wearer_.age == Customer::AGE_CHILD && Worn(Ski::TYPE_WEAR) && !isFullHeight) {
      head.transY += CHILD_HEAD.y;
    }
    Put(PictureOf(*App().resHead_, wearer_.imgHead), head);

    for (const int type : HEAD_SET) {
      const Ptr<const Ski> gear = Worn(type);
      if (!gear) continue;

      // A fresh copy for each item, or the row chosen for the earmuffs would carry over to the hat
      // and glasses.
      SpriteRecord cell = head;
      // Rows are one head high: with h = 32, row 2 reads 64 further down.
      if (type == Ski::TYPE_EARMUFF) cell.v += head.h * EarmuffRow();
      Put(PictureOf(gear_, PictureID(*gear, look_.winter)), cell);
    }
  }

  // Unusual heads have earmuffs of their own further down the sheet.
  int EarmuffRow() const {
    if (wearer_.headEquip == Customer::HEAD_EQUIP_ORVO) return 1;
    return wearer_.headEquip == Customer::HEAD_EQUIP_SMALL ? 2 : 0;
  }

  void PaintFootGear(const SpriteRecord& layer, int type, bool winter, bool alternate) const {
    const Ptr<const Ski> gear = Worn(type);
    if (!gear) return;

    // Gear without a second picture gives a negative id and falls back to the ordinary one, as
    // does gear that was not asked to alternate.
    int picture = alternate ? PictureID(*gear, winter, 1) : -1;
    if (picture < 0) picture = PictureID(*gear, winter);
    Put(PictureOf(gear_, picture), layer);
  }

  Graphics& g_;
  const float x_;
  const float y_;
  // Serves both as the index into the wear archive and as the test for full-height poses in
  // PaintHead.
  const int pose_;
  const Wearer& wearer_;
  const WearLook& look_;
  const ResourceManager& wear_ = *App().resWear_;
  const ResourceManager& gear_ = *App().resSki_;
};

}  // namespace

Point Customer::GetHeadOffset(int u, int w, bool reversU, int age) {
  if (age == AGE_CHILD) return {CHILD_HEAD.x, CHILD_HEAD.y};
  // Only old people lean, by an amount that depends on the head's column: u = 70 and w = 32 give
  // column 2. The width is tested before the division, and a column outside the table gives no
  // offset, as do the other ages.
  if (age != AGE_AGED || w <= 0 || u < 0 || u / w >= HEAD_COLUMN_COUNT) return {};

  const HeadOffset lean = AGED_HEAD[u / w];
  // A mirrored head leans the other way; its height does not change.
  return {reversU ? -lean.x : lean.x, lean.y};
}

void Customer::DrawBody(Graphics& g, float x, float y, int seb, int frame,
                        const BodyLook& look) const {
  DrawBody(g, x, y, seb, frame, AppData::IsWinter(), look);
}

void Customer::DrawBody(Graphics& g, float x, float y, int seb, int frame, bool winter,
                        const BodyLook& look) const {
  const AppData& app = App();
  ForEachSprite(*app.resBody_->seb[seb], frame, [&](SpriteRecord layer) {
    if (layer.texId == BODY_CLOTHES) {
      DrawLayer(g, PictureOf(*app.resBody_, winter ? imgWinterBody_ : imgSummerBody_), layer, x, y);
    } else if (layer.texId == BODY_HEAD) {
      // Must come before PlaceHead, which looks up an old person's lean by the column in u. A
      // smile other than 0 keeps the column the pose asks for.
      if (look.smile == 0) layer.u = layer.w * HEAD_COLUMN_SERIOUS;
      DrawLayer(g, PictureOf(*app.resHead_, imgHead_), PlaceHead(layer, age_), x, y);
    } else {
      DrawBelonging(g, layer, look, x, y);
    }
  });
}

void Customer::DrawNude(Graphics& g, float x, float y, int seb, int frame, bool inWater) const {
  const ResourceManager& res = *App().resNude_;
  ForEachSprite(*res.seb[seb], frame, [&](const SpriteRecord& layer) {
    if (layer.texId == BATH_BODY) {
      DrawLayer(g, BathPicture(*this, res), layer, x, y);
    } else if (layer.texId == BATH_HEAD) {
      const SpriteRecord head = PlaceHead(layer, age_);
      DrawLayer(g, PictureOf(*App().resHead_, imgHead_), head, x, y);
      // Drawn with the head's shifted record, so the towel stays on the heads of children and old
      // people too.
      if (inWater) DrawLayer(g, PictureOf(res, RESNUDE_IMG_HEAD_TOWEL), head, x, y);
    } else if (layer.texId == NUDE_SHADOW) {
      DrawLayer(g, PictureOf(res, RESNUDE_IMG_SHADOW), layer, x, y);
    }
  });
}

void Customer::DrawSwimsuit(Graphics& g, float x, float y, int seb, int frame) const {
  const ResourceManager& res = *App().resSwim_;
  ForEachSprite(*res.seb[seb], frame, [&](const SpriteRecord& layer) {
    if (layer.texId == BATH_BODY) {
      DrawLayer(g, BathPicture(*this, res), layer, x, y);
    } else if (layer.texId == BATH_HEAD) {
      // While swimming, the head sits one step lower; body and shadow stay put.
      const int sink = seb == RESSWIM_SEB_SWIM ? 1 : 0;
      DrawLayer(g, PictureOf(*App().resHead_, imgHead_), PlaceHead(layer, age_), x, y + sink);
    } else if (layer.texId == SWIM_SHADOW) {
      DrawLayer(g, PictureOf(res, RESSWIM_IMG_SHADOW), layer, x, y);
    }
  });
}

void Customer::DrawWear(Graphics& g, float x, float y, int seb, int frame,
                        const WearLook& look) const {
  // A special head replaces the usual one here, but not in DrawBody or the bathing poses. A
  // negative id means there is none.
  const int head = spImgHead_ >= 0 ? spImgHead_ : imgHead_;
  DrawWearBody(g, x, y, seb, frame, {head, age_, gender_, spHeadEquip_, spImgWear_}, look);
}

void Customer::DrawWearBody(Graphics& g, float x, float y, int seb, int frame, const Wearer& wearer,
                            const WearLook& look) {
  // Needs no Customer: all that is drawn comes from the wearer and the look, so other figures can
  // use the same poses.
  WearPainter(g, x, y, seb, wearer, look).Paint(frame);
}

void Customer::DrawRallyEquip(Graphics& g, float x, float y, int seb, int frame, int angle) const {
  FixedArray<int, Ski::TYPE_END> worn;
  // 0 is a valid item id, so the types not worn must hold -1 for the painter to skip them.
  worn.Fill(-1);
  for (int slot = 0; slot < EQUIP_END; slot++) {
    // Slots are turned into item types, since the painter looks gear up by type. If two slots held
    // the same type, the later one would win.
    if (const Ptr<Ski> item = GetEquip(GetEquipType(slot))) worn[item->type_] = item->id_;
  }
  DrawWear(g, x, y, seb, frame, {.equip = worn, .angle = angle});
}

int Customer::GetRallyWaitSeb() const {
  switch (style_) {
    case Ski::TYPE_SKI: return RESWEAR_SEB_SKI_WAIT;
    case Ski::TYPE_BORD: return RESWEAR_SEB_BOARD_WAIT;
    case Ski::TYPE_SLED: return RESWEAR_SEB_SLED_WAIT;
    // No waiting pose for this style; the result must be checked before it is used as an index.
    default: return -1;
  }
}

void Customer::DrawHead(Graphics& g, float x, float y, int imgHead, int frame) {
  const ResourceManager& heads = *App().resHead_;
  SpriteRecord cell = FirstSprite(heads, RESHEAD_SEB_LIST);
  // frame picks the column: with cells 32 wide, frame 2 reads 64 to the right of the first head.
  cell.u += frame * cell.w;
  DrawUnflipped(g, PictureOf(heads, imgHead), cell, x, y);
}

void Customer::DrawParamIcon(Graphics& g, int type, int x, int y) {
  // Indexed by type, so type must be 0 to 2 in this order.
  constexpr FixedArray ICONS{STATE_ICON_PHYSICAL, STATE_ICON_SKILL, STATE_ICON_CHARM};
  App().DrawStateIcon(g, x, y, ICONS[type]);
}

void Customer::DrawMater(Graphics& g, float x, float y, int ratio, int w, int barColor,
                         bool frame) {
  // The frame's rings, from the outside in.
  constexpr FixedArray COLOR{OpaqueColor(41, 14, 9), OpaqueColor(191, 191, 191),
                             OpaqueColor(255, 255, 255), OpaqueColor(188, 210, 249)};

  // Each ring is filled whole and the next covers all but a border of 1, so heights run 11, 9, 7,
  // 5. Without a frame the loop does not start.
  for (int ring = 0; frame && ring < COLOR.Length(); ring++) {
    g.SetColor(COLOR[ring]);
    g.FillRect(x + ring, y + ring, w - 2 * ring, 11 - 2 * ring);
  }

  // The bar covers the innermost ring, 3 in from each side: w = 56 and ratio 50 give 25 of 50.
  // Integer division rounds down, so ratio 1 gives 0 and no bar is drawn.
  const int barWidth = ratio * (w - 6) / 100;
  if (barWidth < 1) return;
  g.SetColor(barColor);
  g.FillRect(x + 3, y + 3, barWidth, 5);
}

}  // namespace game
