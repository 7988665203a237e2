#pragma once

#include "game/map/buildings/build_base.h"
#include "game/map/buildings/building_objects.h"

namespace game {

// A facility on the map: an entrance, a hotel or piste facility, or scenery.
class Building : public BuildBase {
 public:
  using ObjectBase = BuildingObject;
  using Clerk = BuildingClerk;
  using Animal = BuildingAnimal;
  using Chair = BuildingChair;
  using Running = BuildingRunning;
  using Shooting = BuildingShooting;
  using EsteBed = BuildingEsteBed;

  static constexpr int INTEREST_MAX = 50;
  static constexpr FixedArray<int, 5> LAMP_COLOR{
      static_cast<int>(0xFFFFE664), static_cast<int>(0xFFFF6464), static_cast<int>(0xFF64FFDC),
      static_cast<int>(0xFF46DC1E), static_cast<int>(0xFFFA82E6)};

  // The default value is a free, shut locker.
  struct Locker {
    int bag = -1;  // picture of the bag inside, or -1
    bool free = true;
    int doorFrame = 1;
  };

  struct HarvestTimer {
    int harvestID = 0;
    int hours = 0;  // towards the next unit
    int units = 0;  // gathered and not yet collected
  };

  struct ReceivedCombo {
    Ptr<BuildCombo> combo;
    Ptr<ChipModel> giver;
  };

  struct ShopItem {
    int foodID;
    int stock;
  };

  // A point of a walk inside the building.
  struct PathPoint {
    static constexpr int TAKE_OFF = 1;
    static constexpr int IN_WATER = 2;

    int x;
    int y;
    int flags = 0;
  };

  // An empty building, for Load.
  explicit Building(Ptr<MapChip> chip);
  // `isBuild` 0 starts the construction, anything else makes it finished.
  Building(MapChip& chip, int modelID, int frame, int8_t dir, int8_t isBuild, int exDir);

  // Life on the map (building.cpp).
  void SetArea(Map& map) override;
  void Dispose() override;
  Ptr<ChipModel> GetModel() const override;
  Shared<Seb> GetSeb() const override;
  int GetFrame() const override;
  Building* AsBuilding() override { return this; }
  void Update();
  // Still under construction.
  bool IsBuild() const { return build_ == 0; }
  bool IsFinished() const { return build_ != 0; }
  int GetBuildTimeMax() const;
  // The construction picture, 0 to 3.
  int GetBuildFrame() const;
  // Which of the model's two point lists applies.
  int GetPointSlot() const { return reverse_ == 1 ? 0 : 1; }

  // Records (building_save.cpp).
  // Places the building of one line of the map file; `entrance` is the door design in use.
  static void UnPack(Map& map, const std::string& line, int entrance);
  void Save(OutputStream& os) const;
  void Load(InputStream& is, Map& map);
  void LoadFinal();

  // Visits (building_visits.cpp).
  Point GetVisitPos(int index) const;
  std::optional<Point> GetBedPos(int index) const;
  int GetVisitPointSize() const;
  int GetVisitDir(int index) const;
  bool IsFullHouse() const { return GetVisitEmptyNum() == 0; }
  int GetVisitEmptyNum() const;
  int GetLockerEmptyNum() const;
  // The anchors of the tables nearby that have a free seat.
  ChipList GetAreaTable() const;
  // Per footprint cell, the direction bits of the sides through which guests pass.
  const Array<Array<int>>& GetArriveMap() const;
  int GetVisitSeb(int index) const;
  int GetVisitSebMaxFrame(int index) const;
  // The points from a guest at (x, y) to a goal inside the building.
  Array<PathPoint> GetChipNode(int goalX, int goalY, float x, float y) const;
  // Appends that walk to the guest's second command queue.
  void AddBuildInMove(HumanCustomer& h, int startX, int startY, int goalX, int goalY) const;

  // Appeal, accounts and harvests (building_business.cpp).
  int GetPopular() const;
  int GetEnvironment() const { return IsFinished() ? environment_ : 0; }
  int GetInterest(const HumanCustomer& h) const;
  int GetCharmExp(const HumanCustomer& h) const;
  int GetPisteMood() const;
  // This month's guests; -1 where none are counted.
  int GetGuestNum() const;
  // The caption of the guests who like it best.
  std::string GetMostPopular() const;
  int GetVisitFee(int foodID) const;
  int GetDefVisitFee() const;
  int GetVisitFeeBonus() const;
  // Books `sale`, or, when that is 0, a visit with the food (or -1).
  void SetSaleInfo(int foodID, int sale);
  // Starts a month: empty books, full shelves.
  void ResetShopInfo();
  void SetFoodStockInfo();
  bool IsShopStockOk() const { return foodStock_.empty() || foodStockAllNum_ > 0; }
  Array<ShopItem> GetShopItem() const;
  // One game hour.
  void UpdateHarvest();
  // Moves what was gathered into the resort's stock; false when there was nothing.
  bool MonthHarvest();
  Ptr<HarvestTimer> GetFirstHarvest();

  // Combinations (build_combo.cpp).
  void InitHotelBuildParam();
  void SetBuildCombo(Array<ReceivedCombo> combos, const ChipList& givers);

  // Figures and fittings (building_fittings.cpp).
  void RegistZSortObject(int defPosX, int defPosY, int drawX, int drawY, int defDepth);
  bool CallLobby();
  Ptr<Chair> GetChair(int index) const;

  int modelID_ = 0;
  int8_t dir_ = 1;
  int8_t reverse_ = 1;  // despite its name, 1 in the plain direction (dir_ 1) and else 0
  int fixFrame_ = 0;    // shown when the model does not animate
  int exDir_ = -1;      // for models that turn by frames: the frame
  int8_t build_ = 1;    // 0 while under construction
  int buildTime_ = 0;   // logic steps of construction done
  int frame_ = 0;
  int lampColor_ = 0;  // index into LAMP_COLOR

  // A lodger or locker user holds slot i together with bag point i or locker i.
  Array<Shared<HumanCustomer>> visitHuman_;  // null for a free slot
  Array<int> bedRoomBag_;                    // picture of the bag, or -1
  Array<Locker> locker_;
  Shared<HumanCustomer> instructor_;  // of a school

  // This month's business.
  Array<Array<int>> guestNum_;  // [age class][gender]; hotel facilities only
  int64_t monthlyProfit_ = 0;
  int64_t monthlyCost_ = 0;
  Array<int> foodProfit_;  // by food id; these three are empty where no food is sold
  Array<int> foodCost_;
  Array<int> foodStock_;
  Array<HarvestTimer> harvestTime_;

  Array<Shared<Chair>> chairs_;
  Array<Shared<Clerk>> clerks_;
  Array<Shared<Animal>> animals_;
  Array<Shared<Running>> running_;
  Array<Shared<Shooting>> shooting_;
  Array<Shared<EsteBed>> esteBed_;

  // Derived; not saved.
  bool noWay_ = false;  // cut off from the entrances
  int heatLv_ = 0;
  Array<ReceivedCombo> buildCombo_;
  Array<Array<int>> interest_;  // [age class][gender]; hotel facilities only
  int environment_ = 0;
  Array<Ptr<Spot>> buildSpot_;  // spots it lies in
  Array<int> spotParent_;       // ids of the spots whose set it belongs to
  int foodStockAllNum_ = 0;
  int foodStockAllMax_ = 0;

 private:
  void InitHotelBuildInfo();
  void CreateAnimals();

  // Places in the guest list, between Load and LoadFinal.
  Array<int> visitHumanFinal_;
  int instructorFinal_ = -1;
};

}  // namespace game
