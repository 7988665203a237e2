/*
 * Tests goals against the resort's progress and words them for display. The first number of term_
 * picks the kind of goal and the second its target; IsMet and TargetText both switch on that kind,
 * so they have to agree on what the target means. Check only reports that a goal is met: it stays
 * open until SetCleared is called, and that mark is what Save keeps beside the base data.
 */
#include "game/data/progress/achieve.h"

#include "framework/base/text/string_util.h"
#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/people/customer.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/window.h"
#include "game/map/map.h"
#include "game/state/get.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

// Terms that ask for everything of a kind may leave their target out.
int TargetOf(const Array<int>& term) {
  // {TERM_MONEY, 5000} gives 5000. {TERM_RALLY_ALL_WIN} gives 0, which its test does not look at.
  return term.HasIndex(1) ? term[1] : 0;
}

// The target is a list index for goals about one rally, invention, sponsor, customer or rank, and
// a threshold for those that count. The threshold itself is enough, since the comparisons use >=.
// expMul matters to TERM_SKI_MUL alone.
bool IsMet(int kind, int target, int expMul) {
  using Progress = EventData;
  const AppData& app = App();
  const Player& resort = Resort();

  switch (kind) {
    case Achieve::TERM_RALLY_WIN: return app.rallyDataList_[target]->IsWin();
    // The totals in EventData are read as they stand, not counted here, so they must be up to date
    // before Check is called.
    case Achieve::TERM_RALLY_WIN_NUM: return Progress::alreadyRallyClearNum_ >= target;
    case Achieve::TERM_RALLY_ALL_WIN: return Progress::alreadyRallyAllClear_;
    case Achieve::TERM_INVENTION: return app.inventionList_[target]->exeNum_ > 0;
    case Achieve::TERM_INVENTION_NUM: return Progress::alreadyInventionNum_ >= target;
    case Achieve::TERM_INVENTION_ALL: return Progress::alreadyInventionAll_;
    case Achieve::TERM_SPONSOR_MAX: return app.sponsorList_[target]->IsFriendPointMax();
    case Achieve::TERM_SPONSOR_NUM: return Progress::alreadySponsorFriendMaxNum_ >= target;
    case Achieve::TERM_SPONSOR_ALL_MAX: return Progress::alreadySponsorFriendMaxAll_;
    case Achieve::TERM_DEVELOP_NUM: return resort.count_[Player::COUNT_DEVELOP] >= target;
    // Met when the current map has nothing left to develop; other maps are not looked at.
    case Achieve::TERM_DEVELOP_ALL: return resort.GetCurrentMap()->developData_.empty();
    case Achieve::TERM_FIND_CUSTOMER: return app.customerList_[target]->IsFound();
    case Achieve::TERM_FIND_CUSTOMER_NUM: return Progress::alreadyCustomerFindNum_ >= target;
    case Achieve::TERM_FIND_CUSTOMER_ALL: return Progress::alreadyCustomerFindAll_;
    case Achieve::TERM_VISITOR_YEAR: return resort.count_[Player::COUNT_YEAR_GUEST] >= target;
    case Achieve::TERM_MONEY: return resort.GetMoney() >= target;
    case Achieve::TERM_ACHIEVE: return Progress::alreadyAchieveNum_ >= target;
    case Achieve::TERM_ACHIEVE_ALL: return Progress::alreadyAchieveAll_;
    case Achieve::TERM_RANK_UP: return app.rankList_[target]->IsCleared();
    case Achieve::TERM_FOOD_NUM: return Progress::alreadyFoodFindNum_ >= target;
    case Achieve::TERM_SKI_MUL: return expMul >= target;
    case Achieve::TERM_SPOT_NUM: return Progress::alreadySpotMoveNum_ >= target;
    // Also catches 14, the number the enum leaves free before TERM_VISITOR_YEAR.
    default: return false;
  }
}

// Names the target for goals about one thing, and gives a number for those that count, with money
// written in its own format. A new kind whose name shows its target needs a case here as well as
// in IsMet.
std::string TargetText(int kind, int target) {
  const AppData& app = App();
  switch (kind) {
    case Achieve::TERM_RALLY_WIN: return app.rallyDataList_[target]->name_;
    case Achieve::TERM_INVENTION: return app.inventionList_[target]->name_;
    case Achieve::TERM_SPONSOR_MAX: return app.sponsorList_[target]->name_;
    case Achieve::TERM_FIND_CUSTOMER: return app.customerList_[target]->name_;
    case Achieve::TERM_MONEY: return Lib::CommaMoney(target);
    case Achieve::TERM_RALLY_WIN_NUM:
    case Achieve::TERM_INVENTION_NUM:
    case Achieve::TERM_SPONSOR_NUM:
    case Achieve::TERM_DEVELOP_NUM:
    case Achieve::TERM_FIND_CUSTOMER_NUM:
    case Achieve::TERM_VISITOR_YEAR:
    case Achieve::TERM_ACHIEVE: return std::to_string(target);
    default: return "";
  }
}

}  // namespace

void Achieve::DataLoad(StringArrayStream& row) {
  // Columns are taken in table order; moving a line would shift every field after it.
  id_ = row.GetInt();
  name_ = row.GetString();
  iconU_ = row.GetInt();
  iconV_ = row.GetInt();
  firstOpen_ = row.GetByte();
  term_ = row.GetIntArray();
  prize_ = row.GetIntArray();
  point_ = row.GetInt();
  tips_ = row.GetString();
  explain_ = row.GetString();
}

void Achieve::NewGame() {
  new_ = 0;
  find_ = firstOpen_;
  // 1 means still open and 0 means cleared, the reverse of what the name suggests.
  clear_ = 1;
}

void Achieve::Save(OutputStream& os) const {
  BaseData::Save(os);
  // Load reads this byte after the base data too; a change to order or width has to be made in
  // both.
  StreamUtil::WriteByte(os, clear_);
}

void Achieve::Load(InputStream& is) {
  BaseData::Load(is);
  clear_ = StreamUtil::ReadByte(is);
}

bool Achieve::Check(int expMul) const {
  // HasTerm stands before IsMet because term_[0] does not exist for a goal without a term. Such a
  // goal is never reported as met.
  return !IsCleared() && HasTerm() && IsMet(term_[0], TargetOf(term_), expMul);
}

std::string Achieve::GetName() const {
  if (!HasTerm()) return name_;
  // "Win <0> races" with {TERM_RALLY_WIN_NUM, 3} becomes "Win 3 races". The name is translated
  // before the target goes in, as the finished sentence would not match a table entry.
  return StringUtil::ReplaceEach(LT(name_), "<0>", LT(TargetText(term_[0], TargetOf(term_))));
}

std::string Achieve::GetPrizeName() const {
  const AppData& app = App();
  // A goal may have no prize, and -1 stands in so that prize_[0] is not read from an empty array.
  switch (prize_.empty() ? -1 : prize_[0]) {
    case Get::TYPE_MONEY: return Lib::CommaMoney(prize_[1]);
    case Get::TYPE_HARVEST: return app.harvestList_[prize_[1]]->name_;
    case Get::TYPE_RALLY_ITEM: return app.rallyItemList_[prize_[1]]->name_;
    case Get::TYPE_MAPCHIP: return app.chipModelList_[prize_[1]]->name_;
    default: return "";
  }
}

void Achieve::DrawIcon(Graphics& g, int x, int y) const {
  Lib::DrawSebUV(g, *App().resWindow_, RESWINDOW_SEB_INVENTION_ICON, x, y, iconU_, iconV_);
}

}  // namespace game
