/*
 * Carries a project from its conditions to its reward. CheckExe gathers the conditions, StartExe
 * takes payment and sets the clock to 0, and IsComplete and GetExeRatio measure that clock against
 * the planned hours. The remaining methods read the reward and client columns, where a type number
 * decides which list an id belongs to.
 */
#include "game/data/progress/invention.h"

#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_char.h"
#include "game/data/story/talk.h"
#include "game/map/lifts/lift_model.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {

void Invention::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  rank_ = row.GetInt();
  firstFind_ = row.GetByte();
  iconU_ = row.GetInt();
  iconV_ = row.GetInt();
  infinite_ = row.GetByte();
  get_ = row.GetDoubleArray();
  cost_ = row.GetInt();
  material_ = row.GetDoubleArray();
  time_ = row.GetInt();
  clientType_ = row.GetInt();
  clientID_ = row.GetInt();
  findTalk_ = row.GetIntArray();
  startTalk_ = row.GetIntArray();
  endTalk_ = row.GetIntArray();
  explain_ = row.GetString();
  openEvent_ = row.GetInt();
}

void Invention::NewGame() {
  new_ = 0;
  find_ = firstFind_;
  exeNum_ = 0;
  exeTime_ = NOT_RUNNING;
}

void Invention::Save(OutputStream& os) const {
  // Writes new_ and find_ itself instead of calling the base class, with exeNum_ in front. Load
  // must read the same fields in the same order and widths.
  StreamUtil::WriteInt(os, exeNum_);
  StreamUtil::WriteByte(os, new_);
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteInt(os, exeTime_);
}

void Invention::Load(InputStream& is) {
  exeNum_ = StreamUtil::ReadInt(is);
  new_ = StreamUtil::ReadByte(is);
  find_ = StreamUtil::ReadByte(is);
  exeTime_ = StreamUtil::ReadInt(is);
}

bool Invention::CheckExe() const {
  return IsListup() && CheckRank() && CheckMoney() && OwnsMaterials(material_);
}

bool Invention::CheckRank() const {
  // Strictly below: rank_ 2 needs a rankNum_ of at least 3.
  return rank_ < Resort().rankNum_;
}

bool Invention::CheckMoney() const {
  // A free project may start even when the resort is in debt.
  return cost_ < 1 || Resort().GetMoney() >= cost_;
}

// Checks nothing itself, so CheckExe has to come first. A second call would charge again and
// restart the clock.
void Invention::StartExe() {
  exeTime_ = 0;
  Resort().AddMoney(Player::MONEY_TYPE_INVENTION, -cost_);
  // Each entry is {harvest id, amount}.
  for (const Array<int>& need : material_) App().harvestList_[need[0]]->Add(-need[1]);
}

bool Invention::IsComplete() const {
  // time_ is in hours while exeTime_ counts in the finer unit of TIME_HOUR. With time_ 0 a project
  // is complete as soon as it starts.
  return exeTime_ >= time_ * TIME_HOUR;
}

int Invention::GetExeRatio() const {
  return Lib::GetRatio(exeTime_, time_ * TIME_HOUR);
}

bool Invention::CheckCreateChip(const ChipModel& model) const {
  // Searches all rewards, whereas GetItemName names just the first.
  return std::ranges::any_of(get_, [&](const Array<int>& reward) {
    return reward[0] == GET_CHIP && reward[1] == model.id_;
  });
}

bool Invention::ExtendsHotel() const {
  return AppData::SearchScript(get_, GET_HOTEL_EXTENSION) != nullptr;
}

std::string Invention::GetRankText() const {
  return rank_ < 0 ? "" : Rank::RequirementText(rank_);
}

std::string Invention::GetItemName() const {
  const AppData& app = App();
  // Needs at least one reward in get_.
  const Array<int>& reward = get_[0];
  switch (reward[0]) {
    case GET_CHIP: return app.chipModelList_[reward[1]]->name_;
    case GET_HARVEST: return app.harvestList_[reward[1]]->name_;
    case GET_LIFT: return app.liftModelList_[reward[1]]->name_;
    case GET_SKI: return app.skiList_[reward[1]]->name_;
    case GET_AD: return app.advertList_[reward[1]]->name_;
    default: return "";
  }
}

std::string Invention::GetClientName() const {
  const AppData& app = App();
  // clientID_ is a row in the list that the type selects; the last two types have fixed names and
  // ignore it.
  switch (clientType_) {
    case CLIENT_TYPE_SPONSOR: return app.sponsorList_[clientID_]->name_;
    case CLIENT_TYPE_CUSTOMER: return app.customerList_[clientID_]->name_;
    case CLIENT_TYPE_EVENT_CHAR: return app.eventCharList_[clientID_]->name_;
    case CLIENT_TYPE_CLERK: return app.clerkList_[clientID_]->name_;
    case CLIENT_TYPE_HISYO: return LT(Talk::operatorName);
    case CLIENT_TYPE_MUBBO: return LT(Talk::mubboName);
    default: return "";
  }
}

}  // namespace game
