#pragma once

#include "game/ids/weather_ids.h"
#include "game/map/pending_build.h"
#include "game/state/crew/worker_manager.h"
#include "game/state/delay_event.h"
#include "game/state/player_records.h"
#include "game/util/lvup_object.h"

namespace game {

class Invention;
class Rank;
class Sponsor;
class SubForm;

// The resort that the player runs: money, map, story flags, weather and who is on the way.
// There is one to a game; NewGame or Load follows the constructor.
class Player {
 public:
  using SeasonInfo = game::SeasonInfo;
  using BuildChipInfo = game::BuildChipInfo;
  using BuildLiftInfo = game::BuildLiftInfo;
  // Draws inside a notice box.
  using DrawReportMain = std::function<void(int boxX, int boxY, int boxW, int boxH)>;

  // Slots of state_.
  enum State {
    STATE_CONTRACT,       // sponsors under contract at once
    STATE_WORKER,         // workers to a crew
    STATE_IN_WALL,        // the inner wall design in use
    STATE_OUT_WALL,       // the outer wall design in use
    STATE_PUMPKIN_HALF,   // 0 on the merchant's half-price day
    STATE_DOOR,           // the entrance design in use
    STATE_LIFT_NUM,       // lift lines that may be built
    STATE_WORKER_NUM,     // crews at work at once
    STATE_FEVER,          // game seconds of fever left
    STATE_RESEARCH = 10,  // research projects running at once
    STATE_END,
  };

  // Slots of count_.
  enum Counter {
    COUNT_DEVELOP,  // blocks cleared
    COUNT_MONTH_GUEST,
    COUNT_YEAR_GUEST,
    COUNT_TOTAL_GUEST,
    COUNT_CONGESTION,  // guests who left this month because of crowds
    COUNT_OLD_MONTH_GUEST,
    COUNT_FALL_DOWN,    // this month
    COUNT_MAX_EXP_MUL,  // the highest experience multiplier so far
    COUNT_END,
  };

  enum MenuOpen {
    MENU_OPEN_RALLY,
    MENU_OPEN_INVENTION,
    MENU_OPEN_SHOP_UPDATE,
    MENU_OPEN_MATERIAL,
    MENU_OPEN_STRENGTH,
    MENU_OPEN_RANKUP,
    MENU_OPEN_SPONSOR,
    MENU_OPEN_DEVELOP,
  };

  using enum Weather;

  enum MoneyType {
    MONEY_TYPE_DEBUG = -1,  // outside the books
    MONEY_TYPE_GUEST,
    MONEY_TYPE_RUNNING,
    MONEY_TYPE_BUILD,
    MONEY_TYPE_INVENTION,
    MONEY_TYPE_ADVERT,
    MONEY_TYPE_DEVELOP,
    MONEY_TYPE_OTHER,
  };

  // Periods and columns of the books.
  static constexpr int MONEY_YEAR = 0;
  static constexpr int MONEY_MONTH = 1;
  static constexpr int MONEY_INCOME = 0;
  static constexpr int MONEY_EXPENSE = 1;

  // A line of the balance table.
  struct MoneyTypeInfo {
    enum Columns { BOTH, INCOME_ONLY, EXPENSE_ONLY };

    const char* name;  // untranslated
    Columns columns;
  };
  static constexpr FixedArray<MoneyTypeInfo, 7> MONEY_TYPE_LIST{
      MoneyTypeInfo{"收入", MoneyTypeInfo::INCOME_ONLY},
      MoneyTypeInfo{"维护费", MoneyTypeInfo::EXPENSE_ONLY},
      MoneyTypeInfo{"搭建费", MoneyTypeInfo::EXPENSE_ONLY},
      MoneyTypeInfo{"发明", MoneyTypeInfo::EXPENSE_ONLY},
      MoneyTypeInfo{"广告费", MoneyTypeInfo::EXPENSE_ONLY},
      MoneyTypeInfo{"开拓费", MoneyTypeInfo::EXPENSE_ONLY},
      MoneyTypeInfo{"其他", MoneyTypeInfo::BOTH}};

  // The story flags' names in the debug menu; the numbers are in game/ids/flag_ids.h.
  static constexpr int FLAG_COUNT = 15;
  static const FixedArray<const char*, FLAG_COUNT> FLAG_LIST;
  static const FixedArray<const char*, 8> MENU_OPEN_LIST;

  static constexpr const char* defTeamName = "晴朗高原";  // untranslated
  static constexpr int GAME_END_YEAR = 10;
  static constexpr int WEATHER_FRAME = 30;  // logic steps into the hour at which it changes
  static constexpr int FEVER_MAX = 64800;   // game seconds that one fever adds
  static constexpr int FAN_MAX = 9999;      // of one age and gender
  static constexpr int POINT_RESOURCES = 0;
  static constexpr int POINT_END = 1;
  static constexpr int POINT_MAX_RESOURCES = 100;
  static constexpr int POINT_MEDAL_START = 5;
  static constexpr int LOW_COST_MONEY = 0;
  static constexpr int LOW_COST_RESOURCES = 1;
  static constexpr int EFFECT_NORMAL_EFFECT = 0;
  // How far each digit of a rising number is lifted.
  static constexpr FixedArray<int, 4> damageTable{1, 1, 0, 0};

  Player();
  ~Player();

  // Flags, points, fever, weather and fans (player.cpp).
  void EventFlagOn(int index);
  void EventFlagOff(int index);
  bool CheckEventFlag(int index) const;
  int GetResearchPoint(int type = POINT_RESOURCES) const;
  void AddResearchPoint(int type, int val);
  void AddResearchPoint(int value) { AddResearchPoint(POINT_RESOURCES, value); }
  int GetResearchPointMax(int type) const;
  int GetResearchPointRatio(int type = POINT_RESOURCES) const;
  static std::string GetPointName(int type);
  static void DrawResearchIcon(Graphics& g, float x, float y, int type = POINT_RESOURCES);
  void StartFever() { state_[STATE_FEVER] += FEVER_MAX; }
  bool IsFever() const { return state_[STATE_FEVER] > 0; }
  void SetWeather();
  int GetFanNum() const;
  int GetFunMax() const;
  Ptr<Map> GetCurrentMap() const { return map_.get(); }
  const std::string& GetMyLandName() const { return saveName_; }
  // Empties the tournament item slots that the stock cannot cover.
  void CheckRallyItem();

  // Money (player_money.cpp).
  int64_t GetMoney() const { return money_; }
  // The only way the money changes; an expense is negative.
  void AddMoney(int type, int64_t val);
  // Clears the books of the month, or else of the year.
  void InitMoneyTable(bool month);
  int64_t GetMonthProfit() const;
  static std::string GetLowCostText(int type);
  static Shared<SubForm> CreateLowCostDialog(int type);
  static Shared<SubForm> CreateLowMoneyDialog() { return CreateLowCostDialog(LOW_COST_MONEY); }
  static Shared<SubForm> CreateLowCostResource() { return CreateLowCostDialog(LOW_COST_RESOURCES); }

  // Time and arrivals (player_progress.cpp, player_arrivals.cpp).
  void NewGame();
  void MapFrame();
  // One logic step, after the clock has moved to `hour`.
  void Process(int hour, bool progressHour, bool progressMonth);
  void CheckAchiveExpMul(int val);
  // Brings the guests whose wait is over onto the map.
  void CustomerManage();
  void AddCustomerReserve(int modelID, int ix, int iy, int groupID, int wait, bool lodging);
  void AddCustomerReserve(const Array<int>& modelIDs, int ix, int iy, bool lodging);
  void AddBus();

  // Crews (worker_manager.cpp).
  // Idle crews.
  int GetWorkerNum() const { return state_[STATE_WORKER_NUM] - workers_.Length(); }
  // No crew has been given the cell's block.
  bool WorkerCheck(const MapChip& chip) const;
  void AddWorker(const ChipList& chips);
  void AddWorker(MapChip& chip) { AddWorker(ChipList{&chip}); }

  // Derived figures (player_derived.cpp).
  // Refreshes them; runs once a frame.
  void UpdateDatas();
  // Guests who will find no room or locker, even when those being built are ready.
  int GetRoomWaitNum() const;
  int GetLockerWaitNum() const;
  bool IsRoomWarning() const { return GetRoomWaitNum() > 0; }
  bool IsLockerWarning() const { return GetLockerWaitNum() > 0; }
  bool IsBuildWarning() const { return IsRoomWarning() || IsLockerWarning(); }
  bool BedRoomNoVacancy() const { return guestRoomNum_ >= guestRoomMax_; }
  bool LockerNoVacancy() const { return lockerNow_ >= lockerMax_; }
  int GetBuildLiftNum() const;
  int GetPossibleResearchNum() const;
  int UpdateProcessMaterialLv();
  // Marks where `pending` may be placed; with `update`, after rebuilding the map's information.
  void UpdataMapInfo(const PendingBuild& pending, bool update);

  // Seasons and ranks (player_seasons.cpp).
  // The current or most recent ski season.
  SeasonInfo& seasonInfo();
  void OpenSeason();
  Ptr<const SeasonInfo> GetOldSeasonInfo() const;
  int GetOldRank(int type) const;
  // 0 moved up, 1 stayed, 2 moved down; -1 in the first season.
  int GetSubOldRank(int type) const;
  // The place, from 0, that `value` would take among the rivals as they stand.
  static int GetPlaceAmongRivals(int type, int64_t value);
  void UpdateRanking();
  bool CheckRankUp() const;

  // Sponsors (player_sponsors.cpp).
  bool IsContractSponsor() const { return !contractSponsor_.empty(); }
  int GetContractNum() const { return contractSponsor_.Length(); }
  int GetPossibleContractNum() const;
  void UpdateSponsorBonus();
  void AddContractSponsorGuestNum();
  void AddContractSponsorBuildVisit(const ChipModel& model);

  // Notices (player_notices.cpp). Those that answer do so with false when none is queued.
  void AddSponsorSupport(int id, const Reward& get);
  bool ProSponsorSupport();
  bool DrawSponsorSupport(Graphics& g, int width, int viewY) const;
  void AddMenuOpen(int type);
  bool ProMenuOpen();
  bool DrawMenuOpen(Graphics& g, int width, int viewY) const;
  void CreateMonthlyReport(int64_t money, int oldGuest, int guest, int cost);
  void ProMonthlyReport();
  void DrawMonthlyReport(Graphics& g, int width, int viewY) const;
  // What the menu-open or sponsor notice that shows covers, and what the monthly report covers;
  // empty when there is none.
  Rect GetNoticeArea(int width, int viewY) const;
  Rect GetMonthlyReportArea(int width, int viewY) const;
  // Without `chara` the secretary speaks.
  static void DrawReport(Graphics& g, const std::string& title, int itemNum, int step, int frame,
                         int width, int viewY, int rectColor, const DrawReportMain& main,
                         const DrawReportMain& chara);
  static void DrawWaitInfo(Graphics& g, int num, int bx, int by);
  void DrawReserveInfo(Graphics& g, int ofsX, int ofsY) const;

  // Map effects (player_effects.cpp).
  struct ParamPiece {
    int amount;
    int sizeClass;
  };
  void AddEffect(int seb, int x, int y);
  void UpdataEffect();
  void RegistZsortEffect(int ofx, int ofy) const;
  void AddFallDownEffect(int x, int y, int skill, int physical, int charm);
  static Array<ParamPiece> DivGetParamEffect(int param, int divMax);
  void UpdateFallDownEffect();
  void DrawFallDownEffect(Graphics& g, int ofsX, int ofsY);

  // The save record (player_save.cpp).
  void Save(OutputStream& os) const;
  void Load(InputStream& is);
  void LoadFinal();
  // Nothing of the resort is carried over to the next game.
  void SaveTakeData(OutputStream& /*os*/) const {}
  void LoadTakeData(InputStream& /*is*/) {}

  // What is saved.
  std::string saveName_;
  int64_t money_ = 20000;
  FixedArray<FixedArray<FixedArray<int64_t, 2>, 2>, 7> moneyTable_{};  // [type][period][column]
  FixedArray<int8_t, FLAG_COUNT> eventFlag_{};                         // 0 means on
  FixedArray<int, STATE_END> state_{};
  FixedArray<int, COUNT_END> count_{};
  Array<int> researchPoint_{10};
  Array<int> rallyItem_{-1, -1, -1};  // rows of the tournament item table
  Array<Array<int>> fan_;             // [age class][gender]
  int oldSeasonFan_ = 0;              // the fans when this ski season began
  LvupObject feverExp_;
  int weather_ = WEATHER_SUN;
  int weatherNext_ = WEATHER_SUN;
  std::unique_ptr<Map> map_;
  Array<Shared<WorkerManager>> workers_;
  Array<SeasonInfo> seasonInfoList_;
  Vector<Shared<DelayEvent>> delayEventStock_;  // newest first
  Array<CustomerReservation> customerReserve_;
  int customerGroupCount_ = 0;   // the next group id
  bool openReserve_ = false;     // a lobby has answered a booking call
  Array<int> fewMoneyCustomer_;  // guests who ran short with no cash machine about
  Array<Notice> achievePopup_;
  Array<Notice> menuOpenInfo_;
  Array<SponsorSupport> sponsorSupport_;
  std::optional<MonthlyReport> monthlyReport_;
  Array<OneShotEffect> effect_;
  Array<FallDownParticle> fallDownEffect_;

  int weatherFrame_ = WEATHER_FRAME;       // logic steps since the hour began
  Array<int> researchPointAnimeFrame_{0};  // logic steps since the last gain
  int64_t playTime_ = 0;                   // when play time was last counted, in milliseconds
  bool updateDatasFlag_ = false;           // the map screen has started

  // Written by UpdateDatas.
  Array<int> sponsorBonusPopular_;  // by hotel build type
  Array<int> sponsorBonusFee_;
  int reserveHumanNum_ = 0;  // guests with a booking who have not checked in
  int guestRoomNum_ = 0;     // beds taken
  int guestRoomMax_ = 0;
  int lockerNow_ = 0;
  int lockerMax_ = 0;
  int dayTripNum_ = 0;  // day guests at a lobby
  int processMaterialExp_ = 0;
  Array<Ptr<Sponsor>> contractSponsor_;
  Array<Ptr<Invention>> createInvention_;  // research in progress
  Ptr<Rank> rank_;                         // the next rank to reach
  int rankNum_ = 0;                        // ranks reached
  ChipList buildNoWay_;                    // what the pending placement would cut off

 private:
  int TakeGroupId();
  void ReserveFirstGuests();
  void ReserveArrivals(int hour, bool newMonth);
};

}  // namespace game
