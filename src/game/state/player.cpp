/*
 * Sets up a resort's starting state and keeps its story flags, research points, weather, fan
 * totals and tournament item slots. The constructor looks up the wall designs, so the app's tables
 * must be loaded before a Player is built. Flag and point methods check the index they are given:
 * an unknown one reads as off or zero and writes nothing. SetWeather relies on Process to call it
 * in each logic step and to reset weatherFrame_ on the hour.
 */
#include "game/state/player.h"

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/people/customer.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/interface/com.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// On is zero, so a zero-filled array would read as every flag set; the constructor has to fill
// eventFlag_ with FLAG_IS_OFF.
constexpr int8_t FLAG_IS_ON = 0;
constexpr int8_t FLAG_IS_OFF = 1;

constexpr int RESEARCH_POINT_MAX = 999;
constexpr int FEVER_LV_MAX = 10;
constexpr int64_t FEVER_EXP_PER_LV = 8000;

// Takes the first design of the type in table order whose firstFind_ is not 1, or -1 if there is
// none.
int GetStartingDesign(int type) {
  for (const auto& design : App().wallDoorList_) {
    if (design->type_ == type && design->firstFind_ != 1) return design->id_;
  }
  return -1;
}

}  // namespace

const FixedArray<const char*, Player::FLAG_COUNT> Player::FLAG_LIST{"电锯",
                                                                    "碎岩机",
                                                                    "升级",
                                                                    "结局",
                                                                    "大赛已解锁",
                                                                    "发明解锁",
                                                                    "赞助商解锁",
                                                                    "开拓解锁",
                                                                    "资源加工解锁",
                                                                    "商品开发解锁",
                                                                    "打开升级页面(new)",
                                                                    "晚场解锁",
                                                                    "困难模式",
                                                                    "搭建一次调整商店",
                                                                    "纪念拍摄委托"};

Player::Player()
    : saveName_(LT(defTeamName)),
      fan_(JTool::MakeArray<int>(Customer::AGE_END, Customer::GENDER_END)),
      sponsorBonusPopular_(ChipModel::HOTEL_BUILD_TYPE_END),
      sponsorBonusFee_(ChipModel::HOTEL_BUILD_TYPE_END) {
  eventFlag_.Fill(FLAG_IS_OFF);

  state_[STATE_CONTRACT] = 1;
  state_[STATE_WORKER] = 1;
  state_[STATE_IN_WALL] = GetStartingDesign(WallDoor::TYPE_IN_WALL);
  state_[STATE_OUT_WALL] = GetStartingDesign(WallDoor::TYPE_OUT_WALL);
  state_[STATE_PUMPKIN_HALF] = 1;
  state_[STATE_LIFT_NUM] = 1;
  state_[STATE_WORKER_NUM] = 2;
  state_[STATE_RESEARCH] = 2;

  feverExp_.SetLvMax([] { return FEVER_LV_MAX; });
  // The requirement grows with the level: 8000 at level 1, 24000 at level 3.
  feverExp_.SetLvExp([](int level) { return FEVER_EXP_PER_LV * level; });
}

Player::~Player() = default;

void Player::EventFlagOn(int index) {
  if (Lib::CheckLength(eventFlag_, index)) eventFlag_[index] = FLAG_IS_ON;
}

void Player::EventFlagOff(int index) {
  if (Lib::CheckLength(eventFlag_, index)) eventFlag_[index] = FLAG_IS_OFF;
}

bool Player::CheckEventFlag(int index) const {
  return Lib::CheckLength(eventFlag_, index) && eventFlag_[index] == FLAG_IS_ON;
}

int Player::GetResearchPoint(int type) const {
  return type == POINT_RESOURCES ? researchPoint_[type] : 0;
}

void Player::AddResearchPoint(int type, int val) {
  if (type != POINT_RESOURCES) return;

  if (val > 0) researchPointAnimeFrame_[type] = 0;
  // With 990 points a gain of 20 stops at 999; with 5 points a cost of 8 stops at 0, and the
  // caller is not told.
  researchPoint_[type] = std::clamp(researchPoint_[type] + val, 0, GetResearchPointMax(type));
}

int Player::GetResearchPointMax(int /*type*/) const {
  return RESEARCH_POINT_MAX;
}

int Player::GetResearchPointRatio(int type) const {
  return Lib::GetRatio(GetResearchPoint(type), GetResearchPointMax(type));
}

std::string Player::GetPointName(int type) {
  return type == POINT_RESOURCES ? LT("调整点数") : "";
}

void Player::DrawResearchIcon(Graphics& g, float x, float y, int type) {
  if (type == POINT_RESOURCES) App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_RESEARCH_ICON);
}

// The weather changes once an hour, to what was forecast the hour before.
void Player::SetWeather() {
  // Equality makes this fire once an hour, on the 30th step after the reset, while later steps
  // count past it. A new Player starts at 30, so nothing changes before the first reset.
  if (++weatherFrame_ != WEATHER_FRAME) return;

  if (!AppData::IsWinter()) {
    // The forecast is overwritten too, so the first change in winter still brings sun.
    weather_ = weatherNext_ = WEATHER_SUN;
    return;
  }

  weather_ = weatherNext_;
  weatherNext_ = AppData::GetTimeZone() == TIMEZONE_NIGHT ? Lib::Random(NIGHT_WEATHERS)
                                                          : Lib::Random(DAY_WEATHERS);
}

int Player::GetFanNum() const {
  int total = 0;
  for (const Array<int>& age : fan_) total += Lib::Sum(age);
  return total;
}

int Player::GetFunMax() const {
  return fan_.Length() * Customer::GENDER_END * FAN_MAX;
}

void Player::CheckRallyItem() {
  for (int slot = 0; slot < rallyItem_.Length(); slot++) {
    int& item = rallyItem_[slot];
    if (item < 0) continue;

    // Counts this item in the slots up to and including this one, so earlier slots have first
    // claim on the stock. With item 4 in all three slots and two in stock, the counts are 1, 2 and
    // 3, and only the third slot is emptied.
    const auto needed = std::count(rallyItem_.begin(), rallyItem_.begin() + slot + 1, item);
    if (App().rallyItemList_[item]->GetNum() < needed) item = -1;
  }
}

}  // namespace game
