/*
 * Keeps a kind of guest: the fixed traits from its table row and the progress made with it.
 * DataLoad has to come first, because NewGame takes its starting values from the row; Load then
 * replaces the progress with saved values. Training, interest and worn items come together in the
 * parameter getters, which work out their results afresh on each call. Equipment is held as ids
 * and looked up in skiList_ when needed.
 */
#include "game/data/people/customer.h"

#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/levels.h"
#include "game/data/tournaments/race_tables.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr int MAX_LEVEL = 99;
constexpr int EXP_STEP = 1000;
constexpr int BASE_BOOST = 3;
constexpr int COUNTER_BYTES = 12;

// Sets up the level curve, where level 3 is complete at 3 * 3 * 1000 = 9000. Saved counters are
// built here as well, so that the curve is in place before RecomputeLevel uses it.
Array<LvupObject> NewCounters(int count) {
  return Array<LvupObject>(count, SquareLevelCounter(MAX_LEVEL, EXP_STEP));
}

void WriteCounters(OutputStream& os, const Array<LvupObject>& counters) {
  StreamUtil::WriteInt(os, counters.Length());
  for (const LvupObject& counter : counters) counter.Save(os);
}

Array<LvupObject> ReadCounters(InputStream& is) {
  // The count comes from the stream, so it goes through CheckCount before it sizes the array.
  Array<LvupObject> counters =
      NewCounters(StreamUtil::CheckCount(is, StreamUtil::ReadInt(is), COUNTER_BYTES));
  for (LvupObject& counter : counters) counter.Load(is);
  return counters;
}

// The experience decides, should a stored level disagree with it.
void RecomputeLevel(LvupObject& counter) {
  // From 99 * 99 * 1000 = 9,801,000 points on, the level is set to 99 without consulting the
  // curve.
  const bool isFull = counter.exp_ >= int64_t{MAX_LEVEL} * MAX_LEVEL * EXP_STEP;
  counter.lv_ = isFull ? MAX_LEVEL : counter.GetExpLv();
}

// All foot gear competes for one place, so a snowboard replaces skis although the types differ. An
// item does not replace itself; the test compares addresses, so both must be the table's own
// objects.
bool Replaces(const Ski& candidate, const Ski& worn) {
  if (&candidate == &worn) return false;
  return candidate.type_ == worn.type_ || (candidate.IsFootParts() && worn.IsFootParts());
}

}  // namespace

void Customer::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  spHeadEquip_ = row.GetInt();
  spImgHead_ = row.GetInt();
  spImgNude_ = row.GetInt();
  spImgWear_ = row.GetInt();
  noUse_ = row.GetByte();
  firstFind_ = row.GetByte();
  firstVisitor_ = row.GetByte();
  rallySkill_ = row.GetInt();
  gender_ = row.GetInt();
  age_ = row.GetInt();
  imgHead_ = row.GetInt();
  imgSummerBody_ = row.GetInt();
  imgWinterBody_ = row.GetInt();
  defInterest_ = row.GetInt();
  maxInterest_ = row.GetInt();
  defParam_ = row.GetDoubleArray();
  defMoney_ = row.GetInt();
  harvest_ = row.GetIntTripleArray();
  explain_ = row.GetString();
}

void Customer::NewGame() {
  StartWithFind(firstFind_);
  lvo_ = NewCounters(Ski::PARAM_END);
  interest_ = defInterest_;
  interestLv_ = 1;
  entryNum_ = 0;
  popular_ = 0;
  satisfaction_ = 0;
  satisfactionLv_ = 1;
  // One entry per Ski::Type, all empty. GetStyle therefore returns null until some foot gear is
  // put on.
  equip_ = Array<int>(Ski::TYPE_END, -1);
  style_ = Ski::TYPE_SKI;
  tivra_ = 0;
}

// Load reads the fields back in exactly this order, so change the two together.
void Customer::Save(OutputStream& os) const {
  BaseData::Save(os);
  WriteCounters(os, lvo_);
  StreamUtil::WriteInt(os, interest_);
  StreamUtil::WriteInt(os, interestLv_);
  StreamUtil::WriteInt(os, entryNum_);
  StreamUtil::WriteInt(os, popular_);
  Lib::WriteIntArray(os, equip_);
  StreamUtil::WriteInt(os, style_);
  StreamUtil::WriteInt(os, satisfaction_);
  StreamUtil::WriteInt(os, satisfactionLv_);
  StreamUtil::WriteInt(os, tivra_);
}

void Customer::Load(InputStream& is) {
  BaseData::Load(is);
  lvo_ = ReadCounters(is);
  std::ranges::for_each(lvo_, RecomputeLevel);
  interest_ = StreamUtil::ReadInt(is);
  interestLv_ = StreamUtil::ReadInt(is);
  entryNum_ = StreamUtil::ReadInt(is);
  popular_ = StreamUtil::ReadInt(is);
  equip_ = Lib::ReadIntArray(is);
  style_ = StreamUtil::ReadInt(is);
  satisfaction_ = StreamUtil::ReadInt(is);
  satisfactionLv_ = StreamUtil::ReadInt(is);
  tivra_ = StreamUtil::ReadInt(is);
}

// A smaller set than Save: only training and satisfaction. LoadTakeData leaves the other fields
// untouched.
void Customer::SaveTakeData(OutputStream& os) const {
  WriteCounters(os, lvo_);
  StreamUtil::WriteInt(os, satisfaction_);
  StreamUtil::WriteInt(os, satisfactionLv_);
}

void Customer::LoadTakeData(InputStream& is) {
  lvo_ = ReadCounters(is);
  satisfaction_ = StreamUtil::ReadInt(is);
  satisfactionLv_ = StreamUtil::ReadInt(is);
}

int Customer::GetBodyImgID() const {
  return AppData::IsWinter() ? imgWinterBody_ : imgSummerBody_;
}

// Each level above the first adds about a twentieth, in whole numbers: 250 at level 4 gives 250 +
// 3 * 25 / 2 = 287. The tenth is rounded down first, so a base below 10 does not grow.
int Customer::GetMoneyMax() const {
  return defMoney_ + (satisfactionLv_ - 1) * (defMoney_ / 10) / 2;
}

int Customer::GetInterestRatio() const {
  return Lib::GetRatio(interest_, maxInterest_);
}

int Customer::GetSatisfactionRatio() const {
  return Lib::GetRatio(satisfaction_, GetSatisfactionNextExp());
}

// Null until interest is full, which callers must allow for: GetSkillName then shows question
// marks and GetSkillValue gives 0.
Ptr<RallySkill> Customer::GetSkill() const {
  if (!IsMaxInterest()) return nullptr;
  return App().rallySkillList_[rallySkill_];
}

std::string Customer::GetSkillName() const {
  const Ptr<RallySkill> skill = GetSkill();
  return LT("技能:<0>", skill ? skill->name_ : "？？？？");
}

// 0 stands both for a skill not yet earned and for one of another type.
int Customer::GetSkillValue(int type) const {
  const Ptr<RallySkill> skill = GetSkill();
  return skill && skill->type_ == type ? skill->value_ : 0;
}

int Customer::GetParam(int type) const {
  const int least = defParam_[type][0];
  const int most = defParam_[type][1];
  const int trained = Lib::GetLvParam(lvo_[type].lv_, MAX_LEVEL, least, most);
  // Interest scales the trained value, but half of least always remains. With least 20, most 100
  // and a trained value of 60, a ratio of 50 gives 30, while a ratio of 10 gives 6, raised to 10.
  // Multiplying before dividing keeps the fraction from being lost.
  return AppData::Clamp(trained * GetInterestRatio() / 100, least / 2, most);
}

int Customer::GetTotalParam() const {
  return GetParam(Ski::PARAM_PHYSICAL) + GetParam(Ski::PARAM_SKILL) + GetParam(Ski::PARAM_CHARM);
}

int Customer::GetEquipParam(int type, Ptr<const Ski> candidate) const {
  int sum = GetParam(type);
  // Goes by slot and not by type, so that of the foot gear only the style in use counts.
  for (int slot = 0; slot < EQUIP_END; slot++) {
    const Ptr<const Ski> worn = GetEquip(GetEquipType(slot));
    // The candidate's own value is not added, unless it is already worn. With 40 of one's own,
    // skis worth 5 and a hat worth 3, a snowboard as candidate gives 43.
    if (worn && !(candidate && Replaces(*candidate, *worn))) sum += worn->GetParam(type);
  }
  return std::max(sum, 0);
}

int Customer::GetBoostPoint(Ptr<const Ski> candidate) const {
  int sum = BASE_BOOST;
  for (int slot = 0; slot < EQUIP_END; slot++) {
    const Ptr<const Ski> worn = GetEquip(GetEquipType(slot));
    if (worn && worn != candidate) sum += worn->GetBoostPoint();
  }
  // Negative items can use up the base of 3, but the result stops at 0.
  return std::max(sum, 0);
}

int Customer::GetColdGuard() const {
  int sum = 0;
  for (int type = 0; type < equip_.Length(); type++) {
    if (const Ptr<Ski> item = GetEquip(type)) sum += item->GetParam(Ski::PARAM_PHYSICAL);
  }
  return sum;
}

// Only the style slot varies, following style_; the others map to a fixed type.
int Customer::GetEquipType(int slot) const {
  switch (slot) {
    case EQUIP_STYLE: return style_;
    case EQUIP_WEAR: return Ski::TYPE_WEAR;
    case EQUIP_HEAD: return Ski::TYPE_HAT;
    case EQUIP_FACE: return Ski::TYPE_GLASS;
    case EQUIP_EAR: return Ski::TYPE_EARMUFF;
    default: return Ski::TYPE_SKI;
  }
}

// Other foot gear keeps its entry in equip_, and style_ tells which one is in use. Whether the
// guest may wear the item is not checked here; CheckEquip answers that.
void Customer::SetEquip(const Ski& item) {
  if (item.IsFootParts()) style_ = item.type_;
  equip_[item.type_] = item.id_;
}

// Null for a negative type or an empty entry. The type must be below TYPE_END, as it indexes
// equip_ directly.
Ptr<Ski> Customer::GetEquip(int type) const {
  if (type < 0 || equip_[type] < 0) return nullptr;
  return App().skiList_[equip_[type]];
}

// The head equipment is tested before age, so HEAD_EQUIP_ORVO gives snowboard and sled even to a
// child. Otherwise skis come first, with a sled for children and a snowboard for the rest.
FixedArray<int, 2> Customer::GetGenre() const {
  if (spHeadEquip_ == HEAD_EQUIP_ORVO) return {Ski::TYPE_BORD, Ski::TYPE_SLED};
  return {Ski::TYPE_SKI, age_ == AGE_CHILD ? Ski::TYPE_SLED : Ski::TYPE_BORD};
}

bool Customer::CheckEquip(const Ski& item, bool winter) const {
  return item.UseCheck(*this, winter);
}

}  // namespace game
