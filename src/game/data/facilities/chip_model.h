#pragma once

#include "game/data/base_data.h"
#include "game/data/goods/material_use.h"
#include "game/ids/row_ids.h"
#include "game/util/lvup_object.h"

namespace game {

class Building;
class Food;
class Harvest;

// Anything that can stand on a map cell: ground, roads, lift parts, rooms, shops, piste builds.
// The table is indexed by id and has gaps. Directions are 0 up, 1 normal, 2 turned, 3 left.
class ChipModel : public BaseDataExt {
 public:
  enum Type {
    TYPE_GROUND,
    TYPE_ROAD,
    TYPE_LIFT,
    TYPE_OUTSIDE,
    TYPE_BUS_STOP,
    TYPE_FLOOR,
    TYPE_ENTRANCE,
    TYPE_HOTEL_BUILD,
    TYPE_PISTE_BUILD,
    TYPE_EX_GROUND,
  };
  enum HotelType {
    HOTEL_BUILD_TYPE_LOBBY,
    HOTEL_BUILD_TYPE_TICKET,
    HOTEL_BUILD_TYPE_RENTAL,
    HOTEL_BUILD_TYPE_LOCKER,
    HOTEL_BUILD_TYPE_TUNEUP,
    HOTEL_BUILD_TYPE_BEDROOM,
    HOTEL_BUILD_TYPE_SHOP,
    HOTEL_BUILD_TYPE_ENVIRONMENT,
    HOTEL_BUILD_TYPE_ATM,
    HOTEL_BUILD_TYPE_SCHOOL,
    HOTEL_BUILD_TYPE_HEATING,
    HOTEL_BUILD_TYPE_HOTSPRING,
    HOTEL_BUILD_TYPE_RESTAURANT,
    HOTEL_BUILD_TYPE_ENTERTAINMENT,
    HOTEL_BUILD_TYPE_GYM,
    HOTEL_BUILD_TYPE_GOODS,
    HOTEL_BUILD_TYPE_TABLE,
    HOTEL_BUILD_TYPE_HARVEST,
    HOTEL_BUILD_TYPE_WAITING,
    HOTEL_BUILD_TYPE_END,
  };
  enum PisteType {
    PISTE_BUILD_TYPE_LIGHT,
    PISTE_BUILD_TYPE_JUMP,
    PISTE_BUILD_TYPE_PIPE,
    PISTE_BUILD_TYPE_POKO,
    PISTE_BUILD_TYPE_HARVEST,
    PISTE_BUILD_TYPE_FACILITY,
    PISTE_BUILD_TYPE_ENVIRONMENT,
    PISTE_BUILD_TYPE_NET,
    PISTE_BUILD_TYPE_BREAK,
    PISTE_BUILD_TYPE_END,
  };
  // Also the frames of the category icon.
  enum Category {
    BUILD_FLOOR,
    BUILD_MOVE,
    BUILD_NAVI,
    BUILD_BUY,
    BUILD_IMPORTANT,
    BUILD_PHYSICAL,
    BUILD_SKILL,
    BUILD_HEAL,
    BUILD_LODGING,
    BUILD_PLAY,
    BUILD_ENVIRONMENT,
    BUILD_FOOD,
    BUILD_DRINK,
    BUILD_CHARM,
    BUILD_END,
  };
  enum HealType { HEAL_TYPE_HEAL, HEAL_TYPE_FOOD, HEAL_TYPE_DRINK };
  enum Folder { FOLDER_CHIP, FOLDER_SEASON, FOLDER_LIFT };
  enum NoBuildReason { BUILD_OK, NO_BUILD_STOCK, NO_BUILD_MONEY, NO_BUILD_HARVEST };
  enum Compati { COMPATI_NONE, COMPATI_GOOD, COMPATI_BAD };
  // Entries of shopParam_ and of Food::param_.
  enum ShopParam { SHOP_PARAM_STAMINA, SHOP_PARAM_HUNGER, SHOP_PARAM_THIRST, SHOP_PARAM_CHARM };
  enum BuildTab {
    TAB_NONE = -1,
    TAB_DEFAULT,
    TAB_HOTEL_BUILD,
    TAB_HOTEL_ENVIROMENT,
    TAB_PISTE_BUILD
  };

  static constexpr int TICKET_PRICE = 500;
  static constexpr int INTEREST_MAX = 50;

  static const FixedArray<const char*, HOTEL_BUILD_TYPE_END> HOTEL_BUILD_TYPES;
  static const FixedArray<const char*, PISTE_BUILD_TYPE_END> PISTE_BUILD_TYPES;
  static const FixedArray<const char*, BUILD_END> BUILD_TYPES;
  static constexpr FixedArray<int, 3> HEAL_TYPES{BUILD_HEAL, BUILD_FOOD, BUILD_DRINK};
  static constexpr FixedArray<const char*, 3> HARVEST_COMPATI_LIST{"--", "<co=20,255,20>○</co>",
                                                                   "<co=255,0,0>×</co>"};

  // Places read from the marker layers of the sprites, in pixels from the sprite's origin.
  struct JumpPoint {
    int x, y, height;
    bool operator==(const JumpPoint&) const = default;
  };
  struct VisitPoint {
    int x, y, dir;
    bool operator==(const VisitPoint&) const = default;
  };
  struct BedPoint {
    int x, y;
    bool flipped;
    bool operator==(const BedPoint&) const = default;
  };
  struct BagPoint {
    int x, y, height;
    bool flipped;
    int endY;
    bool operator==(const BagPoint&) const = default;
  };
  struct LockerPoint {
    int x, y, width, height;
    bool flipped;
    bool operator==(const LockerPoint&) const = default;
  };
  struct NodePoint {
    static constexpr int FLAG_TAKE_OFF = 1;
    static constexpr int FLAG_INTO_WATER = 2;
    int x, y;
    int linkU, linkV;  // numbers of the linked nodes
    int flags;
    bool operator==(const NodePoint&) const = default;
  };
  // Slot 0 belongs to seb_ and slot 1 to turnSeb_.
  template <class Place>
  using Slots = FixedArray<Array<Place>, 2>;

  // An item that a facility has or could have on its menu.
  struct MenuEntry {
    Ptr<Food> food;
    Ptr<ChipModel> model;
    Ptr<Building> build;
  };

  // How DrawSample dresses the model.
  struct SampleLook {
    int dir = 1;
    int lightColor = 0;  // indexes Building::LAMP_COLOR
    int entrance = -1;   // a WallDoor row; -1 for the default door
    int exDir = -1;      // when not -1, this frame of the normal sprite replaces the direction
    float scale = 1;
  };

  // Loading and records (chip_model.cpp, chip_model_markers.cpp).
  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;
  // Carries over the stock together with `placed`, the buildings that stand on the map.
  void SaveTakeData(OutputStream& os, int placed) const;
  void SaveTakeData(OutputStream& os) const override { SaveTakeData(os, 0); }
  void LoadTakeData(InputStream& is) override;
  // Forgets what the rows derived for the whole class; run before the table is read.
  static void ResetShared();

  std::string GetName() const override { return name_; }
  int GetMaxNum() const override { return 99; }
  int GetFirstGetNum() const override { return firstGet_; }

  // What kind of thing the model is.
  bool IsHotelBuild(std::initializer_list<int> hotelTypes) const;
  bool IsPisteBuild(std::initializer_list<int> pisteTypes) const;
  bool IsNoWayOk() const { return IsEnvironmentChip(); }
  bool IsEnvironmentChip() const;
  bool IsTicket() const;
  bool IsShopBuild() const;
  bool IsRestaurant() const;
  bool IsSchool() const;
  bool IsWaitingPlace() const;
  bool IsRequiredRoomType() const;
  bool IsVisitChip() const { return type_ == TYPE_HOTEL_BUILD; }
  bool IsShootingRoom() const;
  bool IsPool() const;
  bool IsEste() const;
  bool IsViking() const;
  bool GiveBuildComboChip() const;
  bool ReceiveBuildComboChip() const;
  // With baseCancel, lockers, bedrooms and tables do not count.
  bool IsInterestChip(bool baseCancel) const;
  // With hotel, the indoor harvest rooms count as well.
  bool IsPisteHarvestChip(bool hotel) const;
  bool IsJumpRamp() const;
  bool IsGridBuildModel() const;
  bool IsPisteBuildFlat() const;
  bool IsPisteBuildSlope() const;
  int GetPisteType() const { return type_ == TYPE_PISTE_BUILD ? buildPisteType_ : -1; }
  bool IsLighting() const { return lightFrame_ != -1; }
  bool IsRotate() const;
  bool CheckDirSeb() const;
  bool IsFixed() const { return noBuild_ == 0; }
  bool IsBuiltFromStock() const { return noNumLimit_ == 1; }
  bool IsLamp() const { return type_ == TYPE_PISTE_BUILD && pisteLight_ == 0; }
  bool WasEverBuilt() const { return buildBeforeAfter_ == 0; }

  // Sprites and footprint.
  int GetSebID(int dir) const;
  Shared<Seb> GetSeb(int dir) const;
  Shared<ResourceManager> GetResource() const;
  static int GetFlipDir(int dir);
  static int GetChairSebID(int imgID);
  Size GetSize(bool reverse) const;
  const Array<Array<int>>& GetArriveMap(bool reverse) const;
  // Grid builds snap to the last cell of their block of three.
  Point GetPisteBuildAryPos(int x, int y) const;
  Point GetPisteBuildPos(int x, int y) const;
  // The cells covered when the model is anchored at (x, y).
  Rect GetBuildAreaInfo(int x, int y, int dir) const;
  FixedArray<int, 3> GetLightColor() const;
  void SetLightColor(int red, int green, int blue);

  // Money and appeal (chip_model_economy.cpp).
  int BonusPopular() const;
  int BonusFee() const;
  int BonusCost() const;
  int GetDefFee() const { return shopFee_ + BonusFee(); }
  int GetRunningCost() const;
  // param is {base, liked season, percent added, disliked season, percent taken}.
  static int ColParam(int bonus, const Array<int>& param, bool col);
  int GetPopular(bool col) const { return ColParam(BonusPopular(), popular_, col); }
  int GetEnvironment() const { return ColParam(0, environment_, true); }
  static int GetTicketPrice();
  int GetCharmExp() const;
  NoBuildReason GetNoBuildReason() const;
  BuildTab GetBuildTab() const;
  Compati GetUseHarvestCompati(const Harvest& harvest) const;

  // The menu of foods and goods (chip_model_menu.cpp).
  bool CheckFoodFind(const Food& food) const;
  int GetUseHarvestNum(const Harvest& harvest) const;
  // True when the list had no entry for the material yet.
  static bool AddHarvest(MaterialUses& list, const Harvest& harvest, int num);
  // What is on the menu, then what can be made, then what the player has a lead on.
  Array<MenuEntry> GetFoodList(Ptr<Building> build);
  bool CheckCreateFood() const;
  bool CheckNewFood() const { return false; }
  // The menu without its default items.
  Array<int> GetVikingShowMenu() const;
  bool CheckHealType(int category) const;

  // Pictures for menus and the build preview (chip_model_drawing.cpp).
  void DrawIcon(Graphics& /*g*/, float /*x*/, float /*y*/) const override {}
  void DrawSample(Graphics& g, float x, float y, const SampleLook& look) const;
  void Draw(Graphics& g, float x, float y, const SampleLook& look) const {
    DrawSample(g, x, y, look);
  }
  void DrawCenter(Graphics& g, int x, int y, int w, int h) const override;
  void DrawThumbnail(Graphics& g, int boxX, int boxY, int ofsX, int ofsY, int alpha) const;
  void DrawBoxIcon(Graphics& g, int x, int y, int w = 28, int h = 28, float scale = 0.5f,
                   bool box = true) const;
  void DrawBuildTypeIcon(Graphics& g, int x, int y) const;
  void DrawClerk(Graphics& g, int x, int y, int seb) const;
  void DrawBonusLv(Graphics& g, int x, int y, int step) const;
  Rect GetBoundingRect(int dir) const;
  // The door picture that stands for an entrance marker, or -1.
  static int GetEntranceImgID(int imgID, int entranceID, int dir);
  static int GetEntranceImgID(int imgID, const Building& build);

  // Derived while the table loads; the ids are -1 when no row qualifies.
  static inline int EMPTY_FLOOR_ID = -1;
  static inline int RENTAL_SHOP_ID = -1;
  static inline int TUNE_SHOP_ID = -1;
  static inline int POKO_ID = -1;
  static inline Array<Point> pokoPoint;
  static inline Array<Array<Point>> netHitInfo;  // by frame of the net's sprite

  // Columns.
  int sortID_ = 0;
  int8_t exRotate_ = 0;
  std::string name_;
  int type_ = TYPE_GROUND;
  int folder_ = FOLDER_CHIP;
  int seb_ = -1;
  int turnSeb_ = -1;
  int leftSeb_ = -1;
  int upSeb_ = -1;
  int width_ = 1;
  int height_ = 1;
  Array<Array<int>> arriveMap_;   // access grid when facing 1 or 3; empty for none
  Array<Array<int>> arriveMapU_;  // when facing 0 or 2
  int8_t animeOk_ = 0;
  int8_t frameOk_ = 0;
  int8_t noBuild_ = 0;
  int firstGet_ = 0;
  int8_t noNumLimit_ = 0;
  int lightFrame_ = -1;
  int lightPow_ = 0;
  int lightColor_ = 0;  // 0xRRGGBB
  int buildHotelType_ = -1;
  int buildPisteType_ = -1;
  int buildSubType_ = -1;  // a Category
  int floorEffect_ = 0;
  int buildCost_ = 0;
  Array<Array<int>> buildCostHarvest_;  // {harvest id, amount}
  int buildRunningCost_ = 0;
  int buildTime_ = 0;
  int shopFee_ = 0;
  int animal_ = -1;
  Array<int> shopFoodDef_;
  Array<int> shopParam_;
  int shopClerk_ = -1;
  int moveType_ = 0;
  int moveNum_ = 0;
  Array<int> moveSeb_;  // the guest's pose for each visit slot
  Array<int> moveSebU_;
  Array<int> moveBalloon_;
  Array<Array<int>> interest_;  // [age][gender]
  Array<int> environment_;      // see ColParam
  Array<int> popular_;
  int pisteMood_ = 0;
  int8_t pisteLight_ = 0;
  std::string explain_;

  // Derived from the sprites and the other tables.
  FixedArray<Array<JumpPoint>, 4> jumpInfo_;  // by direction
  Slots<VisitPoint> visitPoint_;
  Slots<BedPoint> bedPoint_;
  Slots<BagPoint> bagPoint_;
  Slots<LockerPoint> lockerPoint_;
  Slots<NodePoint> nodePoint_;
  Slots<VisitPoint> instructorPoint_;
  Array<Ptr<Harvest>> productHarvest_;

  // State of the current game.
  int8_t buildBeforeAfter_ = 1;  // 0 once the first building has been completed
  int buildEventTime_ = 0;       // hours since it was found, then since it was first completed
  int buildTotalTime_ = 0;       // hours for which one has stood on the map
  bool buildOk_ = false;         // one stands on the map now; not saved
  Array<int> foodList_;
  MaterialUses harvest_;  // materials given to the model so far
  LvupObject bonusPopularLv_;
  LvupObject bonusFeeLv_;

 private:
  void ReadMarkers();
};

}  // namespace game
