/*
 * Loads the rental equipment, keeps its level, bonuses and materials, and tells who can use it and
 * how it looks. Current values come from the level plus a flat bonus from bonus_. Fitness for a
 * season or a customer has no flag of its own: it follows from which picture lists in imgID_ are
 * filled, so changing pictures in the table also changes who can use the item.
 */
#include "game/data/goods/ski.h"

#include "framework/io/stream_util.h"
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/data/levels.h"
#include "game/data/people/customer.h"
#include "game/data/progress/sponsor.h"
#include "game/data/sprite_layers.h"
#include "game/ids/people/ski.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr int EXP_STEP = 100;
constexpr int ICON_LAYER = 1;

const Array<int>& PicturesFor(const Ski& item, int bodyKind, bool winter) {
  // The first index is the season, 0 for winter and 1 for the rest of the year; the second is the
  // body kind.
  return item.imgID_[winter ? 0 : 1][bodyKind];
}

}  // namespace

void Ski::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  firstFind_ = row.GetByte();
  noUse_ = row.GetByte();
  type_ = row.GetInt();
  imgID_ = row.GetIntTripleArray();
  maxLv_ = row.GetInt();
  costDef_ = row.GetInt();
  costMax_ = row.GetInt();
  boostAddDef_ = row.GetInt();
  boostAddMax_ = row.GetInt();
  param_ = row.GetDoubleArray();
}

void Ski::NewGame() {
  StartWithFind(firstFind_);
  lvo_ = SquareLevelCounter(maxLv_, EXP_STEP);
  // The getters index bonus_ without a check, so it needs its full length before any of them is
  // called.
  bonus_ = Array<int>(BONUS_END);
  harvest_.clear();
}

void Ski::Save(OutputStream& os) const {
  BaseData::Save(os);
  lvo_.Save(os);
  StreamUtil::WriteInt(os, rentCount_);
  Lib::WriteIntArray(os, bonus_);
  WriteMaterialUses(os, harvest_);
}

void Ski::Load(InputStream& is) {
  BaseData::Load(is);
  lvo_.Load(is);
  rentCount_ = StreamUtil::ReadInt(is);
  bonus_ = Lib::ReadIntArray(is);
  harvest_ = ReadMaterialUses(is);
}

// The level is carried over; bonuses and the materials put in are not written.
void Ski::SaveTakeData(OutputStream& os) const {
  lvo_.Save(os);
}

void Ski::LoadTakeData(InputStream& is) {
  lvo_.Load(is);
}

int Ski::GetParam(int type) const {
  const Array<int>& range = param_[type];
  // The type picks both the range in param_ and the slot counted from BONUS_PHYSICAL, so the two
  // must keep the same order.
  return Lib::GetLvParam(Lv(), maxLv_, range[0], range[1]) + bonus_[BONUS_PHYSICAL + type];
}

int Ski::GetBoostPoint() const {
  return Lib::GetLvParam(Lv(), maxLv_, boostAddDef_, boostAddMax_) + bonus_[BONUS_BOOST];
}

int Ski::GetRentalPrice() const {
  return Lib::GetLvParam(Lv(), maxLv_, costDef_, costMax_) + bonus_[BONUS_COST];
}

int Ski::GetImgID(int age, int gender, bool winter, int layer) const {
  int bodyKind = gender == Customer::GENDER_MAN ? IMG_MAN : IMG_WOMAN;
  // Overrides the choice by gender: children share one set of pictures, and a sled uses that set
  // whoever rides it.
  if (age == Customer::AGE_CHILD || type_ == TYPE_SLED) bodyKind = IMG_CHILD;

  const Array<int>& pictures = PicturesFor(*this, bodyKind, winter);
  // A layer that the item does not have gives -1.
  return pictures.HasIndex(layer) ? pictures[layer] : -1;
}

bool Ski::UseCheck(int imgType, bool winter) const {
  return !PicturesFor(*this, imgType, winter).empty();
}

// Foot parts must also suit the customer's genre. For adults the gender goes straight in as the
// picture index, so the gender values have to agree with IMG_MAN and IMG_WOMAN.
bool Ski::UseCheck(const Customer& customer, bool winter) const {
  if (IsFootParts() && !customer.GetGenre().Contains(type_)) return false;
  if (type_ == TYPE_SLED || customer.age_ == Customer::AGE_CHILD)
    return UseCheck(IMG_CHILD, winter);

  // Adults are judged by the winter pictures all year round.
  return UseCheck(customer.gender_, true);
}

bool Ski::CheckSeason() const {
  const bool winter = AppData::IsWinter();
  return UseCheck(IMG_MAN, winter) || UseCheck(IMG_WOMAN, winter) || UseCheck(IMG_CHILD, winter);
}

bool Ski::CheckChild() const {
  return UseCheck(IMG_CHILD, true) && !UseCheck(IMG_MAN, true) && !UseCheck(IMG_WOMAN, true);
}

// Judged by the winter pictures. An item with pictures for men alone is USE_AGE_ADULT, one with
// child pictures alone is USE_AGE_CHILD, and one with child and adult pictures is USE_AGE_ANY.
int Ski::UseAge() const {
  if (!UseCheck(IMG_CHILD, true)) return USE_AGE_ADULT;
  return CheckChild() ? USE_AGE_CHILD : USE_AGE_ANY;
}

// Gives -1 when gender does not matter: the item has child pictures, or it has them for both men
// and women.
int Ski::UseGender() const {
  if (UseCheck(IMG_CHILD, true)) return -1;
  if (!UseCheck(IMG_MAN, true)) return Customer::GENDER_WOMAN;
  return UseCheck(IMG_WOMAN, true) ? -1 : Customer::GENDER_MAN;
}

bool Ski::IsContractSponsor() const {
  const Ptr<Sponsor> sponsor = GetContractSponsor();
  return sponsor && sponsor->IsContract();
}

// Looks the sponsor up by id without asking whether the contract stands; IsContractSponsor adds
// that test and copes with null.
Ptr<Sponsor> Ski::GetContractSponsor() const {
  return Sponsor::Find(sponsorID_);
}

int Ski::GetUseHarvestNum(const Harvest& harvest) const {
  return AmountUsed(harvest_, harvest.id_);
}

bool Ski::GetUseHarvestCompati(const Harvest& harvest) const {
  // Any foot part bonus suits any foot part; otherwise the types must be equal.
  return (IsFootParts(harvest.equipBonusType_) && IsFootParts()) ||
         harvest.equipBonusType_ == type_;
}

Shared<ResourceManager> Ski::GetResource() const {
  // Picture ids from imgID_ have to be looked up in this resource, as wear keeps its pictures
  // apart from the rest.
  return type_ == TYPE_WEAR ? App().resWear_ : App().resSki_;
}

int Ski::GetIconImgID() const {
  // Takes the first layer of the first filled list, so winter pictures are preferred; -1 if there
  // are none.
  for (const auto& season : imgID_) {
    for (const Array<int>& pictures : season) {
      if (!pictures.empty()) return pictures[0];
    }
  }
  return -1;
}

void Ski::DrawIcon(Graphics& g, float x, float y) const {
  // The cell comes from the icon sheet in resSki_ even for wear, whose picture is then taken from
  // resWear_.
  const SpriteRecord cell = *App().resSki_->seb[RESSKI_SEB_ICON]->GetSprite(type_, ICON_LAYER);
  DrawUnflipped(g, PictureOf(*GetResource(), GetIconImgID()), cell, x, y);
}

}  // namespace game
