/*
 * Runs the sponsor's contract and the friendship that grows from it. Contract sets the remaining
 * time and clears the counters; OneHourProcess later turns those counters into points and releases
 * the research and events whose percentage has been reached. The flags in inventionOk_ and
 * eventOk_ run parallel to invention_ and event_ and remember what is still to come. DataLoad must
 * come before NewGame, which sizes the flags from the loaded tables. The remaining methods report
 * time and friendship or draw the sponsor.
 */
#include "game/data/progress/sponsor.h"

#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/sprite_layers.h"
#include "game/data/story/event_char.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/sub_form.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr int POINTS_PER_GUEST = 5;
constexpr int POINTS_PER_VISIT = 20;
constexpr int POINTS_PER_RENTAL = 5;
constexpr int8_t STILL_TO_COME = 1;

// Calls `unlock` once for each {percent, index} entry that the friendship has reached.
void UnlockReached(const Array<Array<int>>& entries, Array<int8_t>& toCome, int ratio,
                   const std::function<void(int index)>& unlock) {
  for (int i = 0; i < entries.Length(); i++) {
    // With a ratio of 45, an entry {30, 7} calls unlock(7) once, while {60, 8} waits. The flags
    // need at least as many elements as entries.
    if (toCome[i] == 0 || ratio < entries[i][0]) continue;

    // Cleared before the call, so the entry already counts as done while unlock runs.
    toCome[i] = 0;
    unlock(entries[i][1]);
  }
}

}  // namespace

void Sponsor::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  iconU_ = row.GetInt();
  iconV_ = row.GetInt();
  name_ = row.GetString();
  shortNameA_ = row.GetString();
  shortNameB_ = row.GetString();
  firstFind_ = row.GetByte();
  eventChar_ = row.GetInt();
  eventCustomer_ = row.GetInt();
  donations_ = row.GetInt();
  contractPeriod_ = row.GetInt();
  evaluationMax_ = row.GetInt();
  friendshipMaxDef_ = row.GetInt();
  builds_ = row.GetIntArray();
  invention_ = row.GetDoubleArray();
  event_ = row.GetDoubleArray();
  sample_ = row.GetDoubleArray();
  contractTalk_ = row.GetInt();
  explain_ = row.GetString();
  chipEffectType_ = row.GetInt();
  chipEffect_ = row.GetDoubleArray();
  harvest_ = row.GetDoubleArray();
  rallyItems_ = row.GetDoubleArray();
  support_ = row.GetIntTripleArray();
}

void Sponsor::NewGame() {
  StartWithFind(firstFind_);
  startMonth_ = NO_CONTRACT;
  evaluation_ = 0;
  friendship_ = 0;
  inventionOk_ = Array<int8_t>(invention_.Length(), STILL_TO_COME);
  eventOk_ = Array<int8_t>(event_.Length(), STILL_TO_COME);
}

void Sponsor::Save(OutputStream& os) const {
  // Load reads the fields back in exactly this order, so a change here needs the same change
  // there.
  BaseData::Save(os);
  StreamUtil::WriteInt(os, startMonth_);
  StreamUtil::WriteInt(os, evaluation_);
  StreamUtil::WriteInt(os, friendship_);
  StreamUtil::WriteArray(os, inventionOk_);
  StreamUtil::WriteInt(os, contractGuestNum_);
  StreamUtil::WriteInt(os, contractBuildVisit_);
  StreamUtil::WriteInt(os, oldFriendship_);
  Lib::WriteByteArray(os, eventOk_);
}

void Sponsor::Load(InputStream& is) {
  BaseData::Load(is);
  startMonth_ = StreamUtil::ReadInt(is);
  evaluation_ = StreamUtil::ReadInt(is);
  friendship_ = StreamUtil::ReadInt(is);
  StreamUtil::ReadArray(is, inventionOk_);
  contractGuestNum_ = StreamUtil::ReadInt(is);
  contractBuildVisit_ = StreamUtil::ReadInt(is);
  oldFriendship_ = StreamUtil::ReadInt(is);

  // The sponsor may have gained events since the save was made.
  eventOk_ = Lib::ReadByteArray(is);
  // With 3 saved flags and 5 events, two flags are added as still to come. Saved flags keep their
  // value.
  if (eventOk_.size() < event_.size()) eventOk_.resize(event_.size(), STILL_TO_COME);
}

Ptr<Sponsor> Sponsor::Find(int sponsorID) {
  if (sponsorID < 0) return nullptr;
  return App().sponsorList_[sponsorID];
}

void Sponsor::Contract() {
  // Despite its name the field counts hours, so the period in months is converted.
  startMonth_ = contractPeriod_ * HOURS_PER_MONTH;
  evaluation_ = 0;
  contractGuestNum_ = 0;
  contractBuildVisit_ = 0;
  // Friendship carries over from earlier contracts; this records the level from which new growth
  // is measured.
  oldFriendship_ = friendship_;
  for (const Ptr<Ski> item : skiList_) item->rentCount_ = 0;
}

void Sponsor::OneHourProcess(FormBase& form) {
  // Four guests, one visit and two rentals give 20 + 20 + 10 = 50 points.
  int points = POINTS_PER_GUEST * contractGuestNum_ + POINTS_PER_VISIT * contractBuildVisit_;
  for (const Ptr<Ski> item : skiList_) points += POINTS_PER_RENTAL * item->rentCount_;
  // Points from AddFriendPoint count here too: if friendship_ rose from 100 to 120 since the last
  // growth, the unlocks are checked even with no new points.
  if (friendship_ + points <= oldFriendship_) return;

  friendship_ += points;
  oldFriendship_ = friendship_;

  // Taken after the points are added, so a threshold crossed this hour unlocks at once.
  const int ratio = GetFriendPointRatio();
  UnlockReached(invention_, inventionOk_, ratio, [&form](int project) {
    form.Push(SubForm::CreateFindInvention(*App().inventionList_[project], 1, MESSAGE_INVENTION));
  });
  UnlockReached(event_, eventOk_, ratio, [](int event) { App().StartEvent(event); });
}

int Sponsor::GetContractPeriodRatio() const {
  // Turns the time left into the share elapsed: 0 for a new contract, 100 when no hours remain.
  return 100 - Lib::GetRatio(startMonth_, contractPeriod_ * HOURS_PER_MONTH);
}

std::string Sponsor::GetRemainingPeriod(bool longWard) const {
  const int months = startMonth_ / HOURS_PER_MONTH;
  const int hours = startMonth_ % HOURS_PER_MONTH;

  // Two months and five hours show both parts with longWard, and just the months without it. Below
  // one month the hours are shown either way. Zero hours, or NO_CONTRACT, give an empty text.
  if (months > 0 && hours > 0 && longWard) return LT("<0>个月<1>小时", months, hours);
  if (months > 0) return LT("<0>个月", months);
  return hours > 0 ? LT("<0>小时", hours) : "";
}

int Sponsor::FriendshipMax() const {
  // The unlock thresholds are percentages of this maximum, so doubling it also doubles the points
  // they need: 500 points out of 500 are full, but out of 1000 just half.
  return AppData::IsHardMode() ? friendshipMaxDef_ * 2 : friendshipMaxDef_;
}

int Sponsor::GetFriendPointRatio() const {
  return Lib::GetRatio(friendship_, FriendshipMax());
}

void Sponsor::AddFriendPoint(int point) {
  evaluation_ += point;
  // The cap applies to friendship alone. At 95 of 100, ten points bring friendship to 100 while
  // the evaluation still gains ten.
  friendship_ = std::min(friendship_ + point, FriendshipMax());
}

Customer& Sponsor::GetCustomer() const {
  return *App().customerList_[eventCustomer_];
}

void Sponsor::Draw(Graphics& g, float x, float y, bool left) const {
  App().eventCharList_[eventChar_]->Draw(g, x, y, left);
}

void Sponsor::DrawIconChar(Graphics& g, float x, float y) const {
  const ResourceManager& windows = *App().resWindow_;
  // Frame 1 is the winter sheet and frame 0 the other. The record is a copy, so shifting it below
  // leaves the shared sheet data as it was.
  SpriteRecord cell = FirstSprite(windows, RESWINDOW_SEB_SPONSOR_ICON, AppData::IsWinter() ? 1 : 0);
  // The record describes the first cell; whole cells are added to reach the sponsor's own. With
  // cells 32 wide, iconU_ of 2 moves 64 pixels.
  cell.u += cell.w * iconU_;
  cell.v += cell.h * iconV_;
  DrawUnflipped(g, PictureOf(windows, cell.texId), cell, x, y);
}

void Sponsor::DrawMater(Graphics& g, int x, int y) const {
  Lib::DrawMater(g, RESCOM_SEB_GAUGE, x, y, GetFriendPointRatio());
  if (IsFriendPointMax()) App().resCom_->DrawSeb(g, x + 10, y, RESCOM_SEB_MAX);
}

}  // namespace game
