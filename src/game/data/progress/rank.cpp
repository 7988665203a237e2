/*
 * Holds the terms for reaching a rank and compares them with the resort's present state. DataLoad
 * fills the terms from a table row, and the save keeps just the cleared flag. CheckTerm tests one
 * term, using ProgressOf for the scripted one, and CheckAll joins the three tests with the fee.
 * The checks read the current map, so their answer can change with it. GetTerm, GetTermValue and
 * GetTermFooter supply the matching texts and numbers.
 */
#include "game/data/progress/rank.h"

#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/story/event_data.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

// How far the player has come with a scripted term; nothing for an unknown type.
std::optional<int64_t> ProgressOf(int scriptType) {
  switch (scriptType) {
    case Rank::SCR_MONEY: return Resort().GetMoney();
    case Rank::SCR_RALLY_WIN: return EventData::alreadyRallyClearNum_;
    case Rank::SCR_ACHIEVE: return EventData::alreadyAchieveNum_;
    case Rank::SCR_SPONSOR: return EventData::alreadySponsorFriendMaxNum_;
    case Rank::SCR_HOTEL_ADD: return EventData::alreadyHotelAddCount_;
    case Rank::SCR_DEVELOP: return Resort().GetCurrentMap()->GetDevelopRatio();
    case Rank::SCR_SPOT: return EventData::alreadySpotMoveNum_;
    // The empty result compares as less than any target in CheckTerm, so an unknown type never
    // counts as reached.
    default: return std::nullopt;
  }
}

}  // namespace

void Rank::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  popularDef_ = row.GetInt();
  mood_ = row.GetInt();
  script_ = row.GetIntArray();
  requestCostDef_ = row.GetInt();
  openAchieve_ = row.GetIntArray();
}

void Rank::NewGame() {
  clear_ = 1;
}

void Rank::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, clear_);
}

void Rank::Load(InputStream& is) {
  clear_ = StreamUtil::ReadByte(is);
}

int Rank::Number(int row) {
  constexpr int RANK_BEFORE_FIRST_ROW = 2;
  return row + RANK_BEFORE_FIRST_ROW;
}

std::string Rank::RequirementText(int row) {
  return LT("排名<0>以上", Number(row));
}

int Rank::Popular() const {
  // Multiplying before dividing keeps the half: 125 becomes 1875 / 10 = 187, rounded down.
  return AppData::IsHardMode() ? popularDef_ * 15 / 10 : popularDef_;
}

int64_t Rank::RequestCost() const {
  // Widened before the multiplication, so a tripled fee may exceed the range of int.
  return int64_t{requestCostDef_} * (AppData::IsHardMode() ? 3 : 1);
}

std::string Rank::GetTerm(int type) const {
  switch (type) {
    case TERM_MOOD: return AppData::MANAGE_LIST[MANAGE_ICON_MOOD][0];
    case TERM_POPULAR: return AppData::MANAGE_LIST[MANAGE_ICON_POPULAR][0];
    case TERM_SCRIPT: return script_.empty() ? "" : SCR_LIST[script_[0]];
    default: return "";
  }
}

int Rank::GetTermValue(int type) const {
  switch (type) {
    case TERM_MOOD: return mood_;
    case TERM_POPULAR: return Popular();
    case TERM_SCRIPT: return script_.HasIndex(1) ? script_[1] : -1;
    default: return -1;
  }
}

std::string Rank::GetTermFooter(int type) const {
  // Other terms and an empty script become -1 and so get the plain footer; script_[0] is read only
  // when it exists.
  switch (type == TERM_SCRIPT && !script_.empty() ? script_[0] : -1) {
    case SCR_MONEY: return "<0>G以上";
    case SCR_RALLY_WIN:
    case SCR_HOTEL_ADD: return "<0>次以上";
    case SCR_DEVELOP: return "<0>%以上";
    default: return "<0>以上";
  }
}

bool Rank::CheckTerm(int type) const {
  switch (type) {
    case TERM_MOOD: return Resort().GetCurrentMap()->mood_ >= mood_;
    case TERM_POPULAR: return Resort().GetCurrentMap()->popular_ >= Popular();
    case TERM_SCRIPT: return script_.empty() || ProgressOf(script_[0]) >= script_[1];
    default: return false;
  }
}

bool Rank::CheckAll() const {
  // The fee is tested but not taken. A money target and the fee are each compared with the whole
  // balance, so a target of 500 and a fee of 300 need 500, not 800.
  return CheckTerm(TERM_MOOD) && CheckTerm(TERM_POPULAR) && CheckTerm(TERM_SCRIPT) &&
         Resort().GetMoney() >= RequestCost();
}

}  // namespace game
