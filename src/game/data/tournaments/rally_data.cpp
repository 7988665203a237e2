/*
 * Combines a tournament's fixed row with the player's record in it, and works out who may enter,
 * how hard the race is and what it pays. DataLoad fills the conditions, course and prizes, while
 * NewGame, Save and Load handle the record. The entry methods share helpers that match guest kinds
 * and found gear against the limits. ExeResultEvent announces the result and leaves the payment to
 * PayResult; both take the sum from GetResultPrize, so the two amounts agree.
 */
#include "game/data/tournaments/rally_data.h"

#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/story/event_data.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr int GRADE_SPAN = 15;
constexpr int PRIZE_STEP = 5000;
constexpr int UNITS_PER_CELL = 32;
constexpr float METRES_PER_UNIT = 0.6944445f;

// Nobody races on snow bikes, so owning one opens no tournament.
bool OwnsGear(int genre) {
  return genre != RallyData::GENRE_MOBIL &&
         std::ranges::any_of(App().skiList_, [genre](const Shared<Ski>& item) {
           // Entries may be null, so the pointer is tested first. One found item of the genre is
           // enough.
           return item && item->type_ == genre && item->IsFound();
         });
}

// A limit at its FREE value lets every kind pass. Gear is not looked at here; callers add that
// test themselves.
bool MeetsLimits(const RallyData& rally, const Customer& kind) {
  return kind.IsFound() && (rally.age_ == RallyData::AGE_FREE || rally.age_ == kind.age_) &&
         (rally.gender_ == RallyData::GENDER_FREE || rally.gender_ == kind.gender_) &&
         (rally.genre_ == RallyData::GENRE_FREE || kind.GetGenre().Contains(rally.genre_));
}

// The space in front belongs to each piece, so GetLimit can append them without a separator.
std::string Limit(const char* name, bool canMeet) {
  return canMeet ? " " + LT(name) : " <co=255,0,0>" + LT(name) + "</co>";
}

}  // namespace

void RallyData::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  rank_ = row.GetInt();
  sponsorName_ = row.GetString();
  comment_ = row.GetString();
  infinite_ = row.GetByte();
  genre_ = row.GetInt();
  age_ = row.GetInt();
  gender_ = row.GetInt();
  difficult_ = row.GetInt();
  entry_ = row.GetIntArray();
  weather_ = row.GetInt();
  length_ = row.GetInt();
  courseRough_ = row.GetInt();
  courseMiniJump_ = row.GetInt();
  courseBigJump_ = row.GetInt();
  layoutStart_ = row.GetInt();
  layoutSignboard_ = row.GetByte();
  layoutNet_ = row.GetByte();
  layoutFlag_ = row.GetByte();
  ceremonyTrophy_ = row.GetInt();
  ceremonyBack_ = row.GetInt();
  ceremonyPodium_ = row.GetInt();
  ceremonyAudience_ = row.GetInt();
  resultPrize_ = row.GetInt();
  prizeForParticipation_ = row.GetIntArray();
}

void RallyData::NewGame() {
  BaseData::NewGame();
  clearNum_ = 0;
  entrantWait_ = 1;
  clearTime_ = -1;
  clearCustomer_ = -1;
  clearStyle_ = -1;
  bestRank_ = -1;
}

// Load must mirror both the order and the widths: entrantWait_ is a byte and clearTime_ a long.
void RallyData::Save(OutputStream& os) const {
  BaseData::Save(os);
  StreamUtil::WriteInt(os, clearNum_);
  StreamUtil::WriteByte(os, entrantWait_);
  StreamUtil::WriteLong(os, clearTime_);
  StreamUtil::WriteInt(os, clearCustomer_);
  StreamUtil::WriteInt(os, clearStyle_);
  StreamUtil::WriteInt(os, bestRank_);
}

void RallyData::Load(InputStream& is) {
  BaseData::Load(is);
  clearNum_ = StreamUtil::ReadInt(is);
  entrantWait_ = StreamUtil::ReadByte(is);
  clearTime_ = StreamUtil::ReadLong(is);
  clearCustomer_ = StreamUtil::ReadInt(is);
  clearStyle_ = StreamUtil::ReadInt(is);
  bestRank_ = StreamUtil::ReadInt(is);
}

// A repeatable tournament stays listed after a win, the other kind leaves at its first one. An
// entrantWait_ of 0 hides both.
bool RallyData::IsLineup() const {
  return IsFound() && entrantWait_ != 0 && (IsRepeatable() || !IsWin());
}

bool RallyData::CheckRank() const {
  return rank_ < Resort().rankNum_;
}

int RallyData::GetDifficult() const {
  // Multiplying first keeps the integer division from cutting 15 / 10 down to 1; 25 becomes 37 in
  // hard mode.
  return AppData::IsHardMode() ? difficult_ * 15 / 10 : difficult_;
}

std::string RallyData::GetDifficultText() const {
  constexpr FixedArray LETTERS{"D", "C", "B", "A", "S"};
  constexpr FixedArray SUFFIXES{"-", "", "+"};

  const int difficulty = std::max(GetDifficult(), 0);
  // Five letters of 15 points end at 75, so this return also keeps the index below inside LETTERS.
  if (difficulty >= DIFFICULT_MAX) return "S++";
  // Each letter is split into thirds of 5 points. 37 gives letter 2 with 7 left over, hence a
  // plain "B"; 74 gives "S+".
  return std::string(LETTERS[difficulty / GRADE_SPAN]) + SUFFIXES[difficulty % GRADE_SPAN / 5];
}

int RallyData::GetMeterLength() const {
  // Cuts the length down to full hundreds: 10 cells are 320 units or about 222 metres, shown as
  // 200.
  return static_cast<int>(GetMaterLength(length_ * UNITS_PER_CELL)) / 100 * 100;
}

std::string RallyData::GetMeter() const {
  return AppData::CommaSeparate(GetMeterLength()) + "m";
}

int64_t RallyData::GetMaterLength(int64_t len) {
  return ToLong(static_cast<float>(len) * METRES_PER_UNIT);
}

int RallyData::GetWeatherLv() const {
  // Two steps of weather make one level, so 7 gives 3, and from 10 upwards it stays at 5.
  return std::clamp(weather_ / 2, 0, 5);
}

int RallyData::GetColdDamage(int coldGuard) const {
  // Protection is all or nothing. In weather 6 a guard of 5 takes the full 60, a guard of 6 takes
  // none.
  return coldGuard < weather_ ? weather_ * COLD_DAMAGE_RATE : 0;
}

int RallyData::GetResultPrize(int rank) const {
  // The prize is shared by place and cut to whole steps: with 40000, rank 2 gets 13333, which
  // becomes 10000. The lower bound of one step means that even the last place earns 5000.
  return std::max(Div(resultPrize_, rank + 1) / PRIZE_STEP, 1) * PRIZE_STEP;
}

void RallyData::ExeResultEvent(int rank) const {
  const int prize = GetResultPrize(rank);
  // Needs both entries of prizeForParticipation_, and the first must be a valid position in
  // harvestList_.
  Harvest& gift = *App().harvestList_[prizeForParticipation_[0]];
  const int giftCount = prizeForParticipation_[1];

  const std::string values =
      fmt::format("{}\t{}\t{}\t{}", rank + 1, Lib::CommaMoney(prize), gift.name_, giftCount);
  App().eventList_[EV_RALLY_RESULT]->ExeTutorial(Talk::TALK_DEFAULT, 0, values);
  PayResult(rank);
}

void RallyData::PayResult(int rank) const {
  Resort().AddMoney(Player::MONEY_TYPE_OTHER, GetResultPrize(rank));
  App().harvestList_[prizeForParticipation_[0]]->Add(prizeForParticipation_[1]);
}

Array<Ptr<Customer>> RallyData::GetEntrant(bool sort) const {
  Array<Ptr<Customer>> entrants;
  for (const auto& kind : App().customerList_) {
    // A kind within the limits still drops out if the player has found gear for none of its
    // genres.
    if (MeetsLimits(*this, *kind) && std::ranges::any_of(kind->GetGenre(), OwnsGear))
      entrants.push_back(kind);
  }
  if (sort) Lib::Sort(true, entrants, [](Ptr<Customer> kind) { return kind->GetTotalParam(); });
  return entrants;
}

// Answers without building the list of entrants and stops at the first kind that fits.
bool RallyData::CheckEntry() const {
  const auto mayEnter = [this](const Shared<Customer>& kind) { return MeetsLimits(*this, *kind); };
  return std::ranges::any_of(App().customerList_, mayEnter) &&
         (genre_ == GENRE_FREE || OwnsGear(genre_));
}

std::string RallyData::GetLimit() const {
  const Array<Ptr<Customer>> entrants = GetEntrant(false);

  // Every entrant meets every limit, so one of them is enough.
  std::string limits;
  // The FREE values are -1 and would index before the start of the name lists, so each limit is
  // tested before its name is looked up.
  if (genre_ != GENRE_FREE) limits += Limit(Ski::TYPE_LIST[genre_], OwnsGear(genre_));
  if (age_ != AGE_FREE) limits += Limit(Customer::AGE_LIST[age_], !entrants.empty());
  if (gender_ != GENDER_FREE) limits += Limit(Customer::GENDER_LIST[gender_], !entrants.empty());
  return limits.empty() ? LT("出场限制 : 无") : LT("出场限制 :<0>", limits);
}

}  // namespace game
