#pragma once

#include "game/actors/guest_commands.h"
#include "game/actors/guest_records.h"
#include "game/actors/human_base.h"

namespace game {

class Building;
class Customer;
class Food;
class LiftSet;
class MapChip;

// A guest of the resort, or the instructor of a ski school. Always held by a Shared pointer.
// The operations are defined in guest/, one file per group below; what each queued command does is
// in commands/.
class HumanCustomer : public HumanBase {
 public:
  using LiftInfo = game::LiftInfo;
  using TrickNode = game::TrickNode;
  using JumpEvent = game::JumpEvent;
  using ExpMulObj = game::ExpMulObj;
  using FootPrints = game::FootPrints;

  enum { TYPE_CUSTOMER, TYPE_INSTRUCTOR };
  enum { STATE_NORMAL, STATE_PLAY_SKI };
  enum { STYLE_NONE = -1, STYLE_SKI, STYLE_BOARD, STYLE_SLED };
  enum { GO_HOME_TYPE_NORMAL, GO_HOME_TYPE_CONGESTION };
  enum { LIFT_STATE_NONE, LIFT_STATE_QUEUE, LIFT_STATE_RIDE_WAIT, LIFT_STATE_RIDE };
  enum { BED_ROOM_CHECKIN, BED_ROOM_SLEEP, BED_ROOM_GO_HOME };
  enum SubScriptResult { SUB_SCRIPT_RETURN, SUB_SCRIPT_CONTINUE, SUB_SCRIPT_END };

  // What to do in a locker room; carried out in this order.
  static constexpr int LOCKER_BAG_IN = 1;
  static constexpr int LOCKER_DRESS = 2;
  static constexpr int LOCKER_TAKE_OFF = 4;
  static constexpr int LOCKER_BAG_OUT = 8;
  static constexpr int LOCKER_RUCK_EQUIP = 16;
  static constexpr int LOCKER_RUCK_OUT = 32;

  static constexpr int PHYSICAL_MUL = 250;
  static constexpr float MAX_SPEED = 6.0F;
  static constexpr int CONGESTION_COUNT = 1000;  // steps that a guest will wait
  static constexpr int EXP_DIV = 100;
  static constexpr int EQUIP_TYPES = 8;

  // Life cycle
  HumanCustomer() = default;
  HumanCustomer(const Customer& customer, int type);
  void Init(const Customer& customer, int type);
  Shared<HumanCustomer> Self();
  // The guests and instructors on the hub's list, in list order.
  static Array<Ptr<HumanCustomer>> All();
  void Control(int index) override;
  bool Update(int index) override;
  bool FocusLock() const override;
  Ptr<Customer> GetModel() const;
  int GetClassLevel() const;  // 0 to 3
  int GetSkillRank() const { return GetClassLevel(); }
  int GetParam(int type) const;  // with the equipment, while it is worn

  bool IsLodging() const { return lodging_; }
  bool IsWearingEquip() const { return wearEquip_ == 0; }
  bool IsWearingRuck() const { return equipRuck_ == 0; }
  bool IsUndressed() const { return nudeFlag_ == 0; }
  bool IsInWater() const { return inWater_ == 0; }

  // Walking
  int ConvMoveType() override { return moveState_; }
  float GetMoveSpeed() override;
  float GetSpeedEffect() override;
  Point MoveStart(int x, int y, int rapid, int offset) override;
  std::optional<Point> GetMoveOkPos(int ax, int ay) const;
  Point GetCellLocation() const;
  Ptr<MapChip> GetUnderChip() const;
  Ptr<MapChip> GetUnderChip(float x, float y) const;
  void AddSubMove(int x, int y);
  // Appends to the sub-script: {SCR_MOVE, x, y}, {SCR_TAKE_OFF, 0, 0} or {SCR_IN_WATER}.
  void AddSubCommand(Command command);
  SubScriptResult SubScript();
  std::optional<Point> GetSubScriptFirstPos(int offset) const;
  // Queues the walk to the nearest entrance on the piste side or the road side, if there is one.
  void WalkToEntrance(bool piste);
  void TurnClockwise() { dir_ = (dir_ + 1) % 4; }

  // Commands
  bool Script(int thisIndex) override;
  void AddCommandLiftsQueue();
  void AddCommandLiftState(int state);
  void AddCommandGetOffLift(int side);
  void AddCommandLiftRide(int x, int y);
  void AddCommandSkiStart(int trickID);
  void AddCommandSkiTrick(int startAngle, int trickID);
  void AddCommandSkiEnd();
  void InsertCommandBreak(int px, int py, int count, float startX, float startY, int seb);
  void AddCommandPlaySkiPreparation();
  void AddCommandGoSkiPreparationBuild(int buildRoomType, int lockerFlag);
  void AddCommandGoBuild(int ax, int ay, int modelID, int visit, int bedRoom, int lockerRoom);
  void AddCommandVisitBuildQueue(int visitIndex, int locker);
  void AddCommandVisitBuild(int locker);
  void AddCommandVisiting();
  void AddCommandCheckIn(int state);
  void AddCommandGoLobby(bool checkIn);
  void AddCommandSubScript();
  void InsertCommandSubScript();
  void AddCommandTakeOffWear(int locker);
  void AddCommandEquipDress();
  void AddCommandEquipRuck();
  void InsertCommandAddInterest(int seb, int add);
  void AddCommandGetExp(int type, int exp, int seb);
  void InsertCommandGetExp(int type, int exp, int seb);
  void AddCommandInstructorWait();
  void AddCommandSchoolMeeting(MeetingPoint point);
  void AddCommandSchoolWait();
  void AddCommandHikingPreparation();
  void AddCommandGoHikingWait();
  void AddCommandLetsHiking();
  void AddCommandGetCustomerHarvest();

  // Needs, money and experience
  int GetPhysicalMax() const;
  static int GetHungryMax() { return 100; }
  static int GetWaterMax() { return 100; }
  int GetMoneyMax() const;
  int GetPhysicalRatio() const;
  int GetHungryRatio() const;
  int GetWaterRatio() const;
  bool IsFewPhysical() const;
  bool IsPhysicalZero() const;
  void SubPhysical(int sub);
  // `heal` is strength, hunger, thirst and excitement in percent; a standing guest gets half.
  void Heal(std::span<const int> heal, bool chair);
  void FoodHeal(const Food& food, Building& build);
  void BuildHeal(Building& build);
  void UseMoney(int money, bool effect);
  int GetColdGuard() const;
  void AddExpMul(Command& scr, int scrType, int add, bool lost);
  void AddTivra(int value);
  void AddExp(Command& scr, int type, int value) const;
  float GetCharmExpMul() const;
  static float GetCharmExpMul(int charm);

  // Goals
  void SelectBuild();
  bool ChoiceBuild(const Array<Shared<Building>>& orgList);
  bool CheckPlaySki() const;
  bool IsFewMoney() const;
  int RentalEquip();  // the price, or -1 when nothing suits
  bool IsEquipRental() const;
  void WearInstructorOutfit();

  // Trips
  void GoBuild(MapChip& chip, int visitIndex, int locker);
  void GoBuild(int ax, int ay, int modelID, int visitIndex, int bedRoom, int lockerRoom);
  void GoLocker(MapChip& chip, int locker);
  void GoBedRoom(int ax, int ay, int modelID, int bedRoom);
  bool ArriveVisitQueue(Ptr<MapChip> chip, int visitIndex);
  int GetVisitBuildLastQueueIndex(Ptr<ChipModel> model) const;
  void ClearVisitBuild();
  void SetRoomInfo(int modelID, int ax, int ay);
  void ClearBedRoom();
  void GoHome();
  void ForceGoHome(int type);
  void BuildMoveCancel();
  // Forgets every command, and any walk or run that they had begun.
  void AbandonCommands();
  void ReturnToSchool();
  static Ptr<MapChip> GetActChip(Ptr<Map> map, int modelID, int ax, int ay);
  Ptr<MapChip> GetBaseChip() const;  // of the own bed room or locker room
  Ptr<MapChip> GetRoomChip() const { return GetBaseChip(); }
  Ptr<MapChip> GetLockerChip() const;
  Ptr<MapChip> GetVisitBuildChip() const;
  Ptr<HumanCustomer> GetInstructor() const;
  bool IsStudent() const;
  bool IsSchoolPlay() const;
  int GetInstructorLv() const;  // 0 to 2

  // Lifts
  int liftID_() const { return liftInfo_.empty() ? -1 : liftInfo_.front().id_; }
  int liftAx_() const { return liftInfo_.empty() ? -1 : liftInfo_.front().Ax_; }
  int liftAy_() const { return liftInfo_.empty() ? -1 : liftInfo_.front().Ay_; }
  void GoLifts(int rank);  // a negative rank means the guest's own class
  bool HeadForLift();
  void FollowToLift(const HumanCustomer& leader);  // on a copy of its lift plan
  Ptr<LiftSet> GetQueueLifts() const;
  void ClearLiftState();
  bool IsHeadingForSameLift(const HumanCustomer& other) const;
  int GetLiftsLastQueueIndex() const;
  std::optional<Point> GetLiftsQueuePosition(int index) const;
  static Point GetQueuePosition(MapBase& map, int ax, int ay, int index, int dir);
  // Gives the guests places 0, 1, 2, ... in the order of their old places and walks them there.
  static void CloseUpLiftQueue(Array<Ptr<HumanCustomer>> guests);
  void LiftGetOff();
  Array<Ptr<MapChip>> GetOffPos() const;
  static Array<Ptr<MapChip>> GetOffPos(Map& map, int length, int ax, int ay);

  // Skiing. A heading from ColSkiAngle moves by (-cos, +sin): 0 is left and 90 down the screen.
  int GetStyle() const;
  float GetSpeedMax() const;
  float GetAccelSpeed() const;
  int Brake(int brakePow, int dir, int mul);
  int ColSkiAngle(float ex, float ey) const;
  static int ColSkiAngle(float sx, float sy, float ex, float ey);
  int GetDirToAngle() const;
  bool CheckDirectionOfTravel(bool infinit, int angle) const;
  bool IsFallDown() const;
  FixedArray<int, 3> GetSkiTrickExp() const;  // skill, physical, charm
  bool IsHitNet(Ptr<MapChip> chip, const TrickNode& node) const;
  float GetJumpHeight() const { return jumpEvent_ ? jumpEvent_->jumpHeight_ : 0; }
  struct SlopeStart {
    Ptr<MapChip> chip;
    int dir = 0;
  };
  Array<SlopeStart> SearchSlope(int ix, int iy) const;
  std::optional<MeetingPoint> GetPlaySkiSlopPos(Point playCell, bool reverse) const;

  // Run planning
  Array<TrickNode> CreateTrickNode();
  static Array<TrickCell> GetTrickCells(const Array<int>& indexs, Map& map, float x, float y,
                                        bool school);
  int GetTrickID() const;

  // Hiking
  void ClearHiking();
  void HikeTo(MapChip& chip);  // makes it the target and queues the walk and the search
  Ptr<MapChip> GetHikingChip() const;
  Array<Array<int>> GetHikingInfo() const;  // rows of {harvest id, chance in percent}
  Array<Ptr<MapChip>> HikingPos() const;
  static Array<Ptr<MapChip>> HikingPos(Map& map);
  void ReturnHiking();

  // Poses
  DrawInfo GetDrawInfo() override;
  int GetWalkSebHead() const;
  Shared<ResourceManager> GetResource() const;
  bool IsSwimsuit() const;
  bool IsSleep() const;
  int GetPlaySkiWalkSeb() const { return GetPlaySkiWalkSeb(skiAngle_); }
  int GetPlaySkiWalkSeb(int dir) const { return GetPlaySkiWalkSeb(GetStyle(), dir); }
  static int GetPlaySkiWalkSeb(int style, int dir);
  int GetLiftGetOffseb(bool reverse) const;
  int GetFallSeb(bool left) const;
  enum JumpPhase { JUMP_APPROACH, JUMP_FLIGHT, JUMP_LANDING };
  int GetJumpInfo(bool bigJump, int step, int dir) const;
  void AddEquipFrame(int add);
  void AddTrace();
  void AddFootPrint(int walkSeb);

  // Drawing
  void RegistZSort(MapBase& map, int index, int ofX, int ofY) override;
  void Draw(Graphics& g, float px, float py) override;
  void DrawOpt(Graphics& g, float ofX, float ofY) override;
  // What a seated rider needs to know of its car.
  struct CarPose {
    int dir = 0;
    int timing = 0;      // of the wire point last passed
    int nextTiming = 0;  // of the point ahead
    float ratio = 0;     // share of the way between them
  };
  void DrawLiftRide(Graphics& g, float x, float y, const CarPose& car);

  // Saving
  void Save(OutputStream& os) override;
  void Load(InputStream& is) override;
  void DeserializeFinal() override;

  int type_ = TYPE_CUSTOMER;
  int modelID_ = 0;       // the customer kind
  Ptr<Building> school_;  // set only for an instructor
  int groupID_ = 0;       // shared by guests who arrived together
  int visitMonth_ = 0;
  bool playSkiInterest_ = false;
  int playSkiCount_ = 2;  // rides left after the first

  int physical_ = 0;
  int money_ = 0;
  int hungry_ = 0;  // 100 is full
  int water_ = 0;   // 100 is not thirsty
  int throbbing_ = 0;
  int coldDamage_ = 0;  // the last cold computation, for the debug display
  int coldHeight_ = 0;
  int coldGuard_ = 0;

  // Rented item per equipment type, or -1. The five flags after it are backwards: 0 means yes.
  Array<int> equip_ = Array<int>(EQUIP_TYPES, -1);
  int8_t wearEquip_ = 1;
  int8_t equipRuck_ = 1;
  int8_t nudeFlag_ = 1;
  int8_t inWater_ = 1;
  int8_t rentalSeasonWinter_ = 0;
  int equipFrame_ = 0;  // animation clock of the gear, 0 to 4000
  int bag_ = -1;        // picture of the bag in hand; -1 while it is stored
  bool ticket_ = false;
  std::optional<Array<int>> food_ = Array<int>();  // still to be eaten, from the end
  std::optional<Array<int>> goods_ = Array<int>();
  Ptr<Food> currentFood_;  // in hand during this step

  // The facility being visited; all -1 without one.
  int buildID_ = -1;
  int buildAx_ = -1;
  int buildAy_ = -1;
  int buildQueueIndex_ = -1;
  int buildQueueDir_ = -1;  // the side on which the queue runs out
  int visitBuildIndex_ = -1;
  Array<VisitRecord> visitBuildHistory_;  // since arriving or waking up
  CommandQueue subScript_;                // a walk inside a building or along a queue

  // A lodger's bed or a day visitor's locker; all -1 without one.
  bool lodging_ = false;
  bool reserve_ = false;  // a lodger who has no bed yet
  int roomID_ = -1;
  int roomAx_ = -1;
  int roomAy_ = -1;
  int roomBedIndex_ = -1;
  int futonColor_ = 0;
  int bedRoomInterest_ = 0;  // earned at check-in, handed over at check-out
  int sleepCount_ = 0;

  Array<LiftInfo> liftInfo_;  // lifts still to ride, the current one first
  int liftQueueIndex_ = 0;
  int liftState_ = LIFT_STATE_NONE;
  bool liftRideSpeed_ = false;  // walking into a car, at its speed

  int skiAngle_ = 0;  // moves by (cos, -sin), unlike the headings of a run
  float skiSpeed_ = 0;
  float turnStartSpeed_ = 0;
  std::optional<Array<TrickNode>> skiNode_ = Array<TrickNode>();  // none: plan the run anew
  std::optional<Array<MogulPoint>> chipTrickNode_;
  Array<Point> trickEndChip_;  // ramps and mogul fields used in this run
  Array<Point> passingPiste_;  // piste facilities already enjoyed in this run
  std::optional<JumpEvent> jumpEvent_;
  Array<TrickCell> debugTrickCells_;

  int hikingCount_ = 0;
  int8_t hikingDevelop_ = 1;  // backwards: 0 for uncleared land, 1 for a facility
  int hikingModelID_ = -1;
  int hikingAx_ = -1;
  int hikingAy_ = -1;
  Array<int> hikingGetHarvest_;

  std::optional<ExpMulObj> expMulObj_;
  int tivraFrame_ = -1;     // of the sparkle, or -1
  int tivraGetFrame_ = -1;  // of the research point being won, or -1
  Array<Splash> splash_;
  Array<FootPrints> footprints_;

 protected:
  std::string_view ClassName() const override { return "game.HumanCustomer"; }
};

}  // namespace game
