/*
 * Reads the pieces that can be built from their table, keeps the state of each through a game and
 * into the next, and answers what a piece counts as, how it is drawn and which cells it covers.
 * DataLoad also notes the first floor, rental and tune-up ids in shared fields, so ResetShared has
 * to run before the table is read. The broader questions about a piece are built from narrower
 * ones, so a change to one answer can reach several others.
 */
#include "game/data/facilities/chip_model.h"

#include "framework/base/config.h"
#include "framework/io/stream_util.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/levels.h"
#include "game/ids/scenery/chip.h"
#include "game/ids/scenery/markers.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr int BONUS_LEVELS_PER_SIZE = 30;
constexpr int BONUS_EXP_STEP = 100;
constexpr int GRID_BLOCK = 3;

void NoteFirst(int& firstID, bool qualifies, int id) {
  // The first match in file order wins, as -1 stands for not yet set.
  if (qualifies && firstID == -1) firstID = id;
}

// Entrances and the rooms that every resort starts with are not handed on.
bool IsCarriedOver(const ChipModel& model) {
  return model.IsBuiltFromStock() && model.type_ != ChipModel::TYPE_ENTRANCE &&
         !model.IsHotelBuild(
             {ChipModel::HOTEL_BUILD_TYPE_LOBBY, ChipModel::HOTEL_BUILD_TYPE_TUNEUP});
}

}  // namespace

// These names are indexed by type, and the number in brackets repeats the index, so a new type
// needs its name at the same place.
const FixedArray<const char*, ChipModel::HOTEL_BUILD_TYPE_END> ChipModel::HOTEL_BUILD_TYPES{
    "ロビー(0)", "券売機(1)", "レンタル(2)",  "ロッカー(3)",  "ﾁｭｰﾝ(4)",   "寝室(5)",  "お店(6)",
    "環境(7)",   "ATM(8)",    "スクール(9)",  "暖房(10)",     "風呂(11)",  "飲食(12)", "遊興(13)",
    "ジム(14)",  "売店(15)",  "テーブル(16)", "室内収穫(17)", "待合所(18)"};
const FixedArray<const char*, ChipModel::PISTE_BUILD_TYPE_END> ChipModel::PISTE_BUILD_TYPES{
    "ﾗｲﾄ(0)",  "ジャンプ台(1)", "ｽﾉｰﾊﾟｲﾌﾟ(2)", "ポコジャン(3)", "収穫(4)",
    "施設(5)", "環境(6)",       "ネット(7)",   "休憩地点(8)"};
const FixedArray<const char*, ChipModel::BUILD_END> ChipModel::BUILD_TYPES{
    "地面(0)", "移動(1)", "ナビ(2)", "購入(3)",  "重要(4)",    "体力(5)",    "技量(6)",
    "回復(7)", "宿泊(8)", "遊興(9)", "環境(10)", "食べ物(11)", "飲み物(12)", "ときめき(13)"};

void ChipModel::ResetShared() {
  EMPTY_FLOOR_ID = -1;
  RENTAL_SHOP_ID = -1;
  TUNE_SHOP_ID = -1;
  POKO_ID = -1;
  pokoPoint.clear();
  netHitInfo.clear();
}

// Each call takes the next column, so the order of these lines is the format of the file; a column
// added there must be read at the same position here.
void ChipModel::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  sortID_ = row.GetInt();
  exRotate_ = row.GetByte();
  name_ = row.GetString();
  type_ = row.GetInt();
  folder_ = row.GetInt();
  seb_ = row.GetInt();
  turnSeb_ = row.GetInt();
  leftSeb_ = row.GetInt();
  upSeb_ = row.GetInt();
  width_ = row.GetInt();
  height_ = row.GetInt();
  arriveMap_ = row.GetDoubleArray();
  arriveMapU_ = row.GetDoubleArray();
  animeOk_ = row.GetByte();
  frameOk_ = row.GetByte();
  noBuild_ = row.GetByte();
  firstGet_ = row.GetInt();
  noNumLimit_ = row.GetByte();
  lightFrame_ = row.GetInt();
  lightPow_ = row.GetInt();
  lightColor_ = row.GetInt();
  buildHotelType_ = row.GetInt();
  buildPisteType_ = row.GetInt();
  buildSubType_ = row.GetInt();
  floorEffect_ = row.GetInt();
  buildCost_ = row.GetInt();
  buildCostHarvest_ = row.GetDoubleArray();
  buildRunningCost_ = row.GetInt();
  buildTime_ = row.GetInt();
  shopFee_ = row.GetInt();
  animal_ = row.GetInt();
  shopFoodDef_ = row.GetIntArray();
  shopParam_ = row.GetIntArray();
  shopClerk_ = row.GetInt();
  moveType_ = row.GetInt();
  moveNum_ = row.GetInt();
  moveSeb_ = row.GetIntArray();
  moveSebU_ = row.GetIntArray();
  moveBalloon_ = row.GetIntArray();
  interest_ = row.GetDoubleArray();
  environment_ = row.GetIntArray();
  popular_ = row.GetIntArray();
  pisteMood_ = row.GetInt();
  pisteLight_ = row.GetByte();
  explain_ = row.GetString();

  // These tests use type_ and buildHotelType_, so they must come after the columns are read.
  NoteFirst(EMPTY_FLOOR_ID, type_ == TYPE_FLOOR, id_);
  NoteFirst(RENTAL_SHOP_ID, IsHotelBuild({HOTEL_BUILD_TYPE_RENTAL}), id_);
  NoteFirst(TUNE_SHOP_ID, IsHotelBuild({HOTEL_BUILD_TYPE_TUNEUP}), id_);
  ReadMarkers();
}

void ChipModel::NewGame() {
  BaseDataExt::NewGame();
  buildBeforeAfter_ = 1;
  buildEventTime_ = 0;
  buildTotalTime_ = 0;
  // Each game starts from the row's default menu and then changes and saves its own copy.
  foodList_ = shopFoodDef_;
  harvest_.clear();

  // Only whether a side is longer than one cell matters: a 1x1 piece gets 30 levels, a 3x1 piece
  // 60, and both 2x2 and 3x3 get 90.
  const int longSides = (width_ > 1) + (height_ > 1);
  bonusPopularLv_ = SquareLevelCounter(BONUS_LEVELS_PER_SIZE * (1 + longSides), BONUS_EXP_STEP);
  bonusFeeLv_ = bonusPopularLv_;
}

// Load reads the same fields in the same order; a change to one must be made in the other, or
// everything after it is misread.
void ChipModel::Save(OutputStream& os) const {
  BaseDataExt::Save(os);
  StreamUtil::WriteByte(os, buildBeforeAfter_);
  StreamUtil::WriteInt(os, buildEventTime_);
  Lib::WriteIntList(os, foodList_);
  WriteMaterialUses(os, harvest_);
  StreamUtil::WriteInt(os, buildTotalTime_);
  bonusPopularLv_.Save(os);
  bonusFeeLv_.Save(os);
}

void ChipModel::Load(InputStream& is) {
  BaseDataExt::Load(is);
  buildBeforeAfter_ = StreamUtil::ReadByte(is);
  buildEventTime_ = StreamUtil::ReadInt(is);
  foodList_ = Lib::ReadIntList(is);
  harvest_ = ReadMaterialUses(is);
  buildTotalTime_ = StreamUtil::ReadInt(is);
  bonusPopularLv_.Load(is);
  bonusFeeLv_.Load(is);
}

void ChipModel::SaveTakeData(OutputStream& os, int placed) const {
  // Pieces standing on the map come back as stock: 3 placed and 2 in stock give 5. A piece that is
  // not carried over writes 0 instead of nothing, because LoadTakeData reads a number for each
  // row.
  StreamUtil::WriteInt(os, IsCarriedOver(*this) ? placed + GetNum() : 0);
  bonusPopularLv_.Save(os);
  bonusFeeLv_.Save(os);
}

void ChipModel::LoadTakeData(InputStream& is) {
  BaseDataExt::LoadTakeData(is);
  bonusPopularLv_.Load(is);
  bonusFeeLv_.Load(is);
}

// Both types must agree, since buildHotelType_ alone says nothing about a piece that is not for
// the hotel.
bool ChipModel::IsHotelBuild(std::initializer_list<int> hotelTypes) const {
  return type_ == TYPE_HOTEL_BUILD &&
         std::ranges::find(hotelTypes, buildHotelType_) != hotelTypes.end();
}

bool ChipModel::IsPisteBuild(std::initializer_list<int> pisteTypes) const {
  return type_ == TYPE_PISTE_BUILD &&
         std::ranges::find(pisteTypes, buildPisteType_) != pisteTypes.end();
}

bool ChipModel::IsEnvironmentChip() const {
  return IsHotelBuild({HOTEL_BUILD_TYPE_ENVIRONMENT, HOTEL_BUILD_TYPE_HARVEST});
}

bool ChipModel::IsTicket() const {
  return IsHotelBuild({HOTEL_BUILD_TYPE_TICKET});
}

bool ChipModel::IsShopBuild() const {
  return IsRestaurant() || IsHotelBuild({HOTEL_BUILD_TYPE_SHOP, HOTEL_BUILD_TYPE_HOTSPRING,
                                         HOTEL_BUILD_TYPE_ENTERTAINMENT, HOTEL_BUILD_TYPE_GYM});
}

bool ChipModel::IsRestaurant() const {
  return IsHotelBuild({HOTEL_BUILD_TYPE_RESTAURANT, HOTEL_BUILD_TYPE_GOODS});
}

bool ChipModel::IsSchool() const {
  return IsHotelBuild({HOTEL_BUILD_TYPE_SCHOOL});
}

bool ChipModel::IsWaitingPlace() const {
  return IsHotelBuild({HOTEL_BUILD_TYPE_WAITING});
}

bool ChipModel::IsRequiredRoomType() const {
  return IsHotelBuild({HOTEL_BUILD_TYPE_LOBBY, HOTEL_BUILD_TYPE_TICKET, HOTEL_BUILD_TYPE_RENTAL,
                       HOTEL_BUILD_TYPE_LOCKER, HOTEL_BUILD_TYPE_TUNEUP});
}

// This and the next three questions pick out a single facility by its id, not by its type.
bool ChipModel::IsShootingRoom() const {
  return id_ == FACILITY_PHOTO_STUDIO;
}

bool ChipModel::IsPool() const {
  return id_ == FACILITY_POOL;
}

bool ChipModel::IsEste() const {
  return id_ == FACILITY_SALON;
}

bool ChipModel::IsViking() const {
  return id_ == FACILITY_BUFFET;
}

// Whatever receives a combo also gives one; environment pieces, indoor harvests, ATMs and waiting
// places only give.
bool ChipModel::GiveBuildComboChip() const {
  return ReceiveBuildComboChip() || IsEnvironmentChip() ||
         IsHotelBuild({HOTEL_BUILD_TYPE_ATM, HOTEL_BUILD_TYPE_WAITING});
}

bool ChipModel::ReceiveBuildComboChip() const {
  return IsInterestChip(false);
}

bool ChipModel::IsInterestChip(bool baseCancel) const {
  // Lockers, bedrooms and tables count unless the caller asks to leave them out with baseCancel.
  if (IsHotelBuild({HOTEL_BUILD_TYPE_LOCKER, HOTEL_BUILD_TYPE_BEDROOM, HOTEL_BUILD_TYPE_TABLE})) {
    return !baseCancel;
  }
  return IsShopBuild() || IsHotelBuild({HOTEL_BUILD_TYPE_HEATING});
}

// Slope harvests always count, indoor ones only when hotel is set.
bool ChipModel::IsPisteHarvestChip(bool hotel) const {
  return IsPisteBuild({PISTE_BUILD_TYPE_HARVEST}) ||
         (hotel && IsHotelBuild({HOTEL_BUILD_TYPE_HARVEST}));
}

bool ChipModel::IsJumpRamp() const {
  return IsPisteBuild({PISTE_BUILD_TYPE_JUMP, PISTE_BUILD_TYPE_PIPE, PISTE_BUILD_TYPE_POKO});
}

bool ChipModel::IsGridBuildModel() const {
  return IsJumpRamp() || IsPisteBuild({PISTE_BUILD_TYPE_HARVEST, PISTE_BUILD_TYPE_NET});
}

bool ChipModel::IsPisteBuildFlat() const {
  return IsPisteBuild({PISTE_BUILD_TYPE_LIGHT, PISTE_BUILD_TYPE_HARVEST, PISTE_BUILD_TYPE_FACILITY,
                       PISTE_BUILD_TYPE_ENVIRONMENT, PISTE_BUILD_TYPE_BREAK});
}

// Facilities stand only on flat ground, and jump ramps and nets only on slopes; lights, harvests,
// environment pieces and resting places may go on either.
bool ChipModel::IsPisteBuildSlope() const {
  return IsGridBuildModel() || IsPisteBuild({PISTE_BUILD_TYPE_LIGHT, PISTE_BUILD_TYPE_ENVIRONMENT,
                                             PISTE_BUILD_TYPE_BREAK});
}

bool ChipModel::IsRotate() const {
  // exRotate_ is inverted, so 0 allows turning. An image for any direction other than the right
  // does so too.
  return exRotate_ == 0 || upSeb_ != -1 || turnSeb_ != -1 || leftSeb_ != -1;
}

bool ChipModel::CheckDirSeb() const {
  // At least two of the four directions need an image of their own; -1 means none.
  return (upSeb_ != -1) + (seb_ != -1) + (turnSeb_ != -1) + (leftSeb_ != -1) >= 2;
}

// The result is -1 both for an unknown direction and for one without an image.
int ChipModel::GetSebID(int dir) const {
  switch (dir) {
    case Lib::DIR_UP: return upSeb_;
    case Lib::DIR_RIGHT: return seb_;
    case Lib::DIR_DOWN: return turnSeb_;
    case Lib::DIR_LEFT: return leftSeb_;
    default: return -1;
  }
}

Shared<Seb> ChipModel::GetSeb(int dir) const {
  // The piece must have an image for this direction and a known folder, because neither the -1 nor
  // the null is tested here.
  return GetResource()->seb[GetSebID(dir)];
}

// Looked up on each call, because the season and lift sets are replaced when the season changes
// and a kept pointer would refer to a disposed set.
Shared<ResourceManager> ChipModel::GetResource() const {
  switch (folder_) {
    case FOLDER_CHIP: return App().resChip_;
    case FOLDER_SEASON: return App().resSeason_;
    case FOLDER_LIFT: return App().resLift_;
    default: return nullptr;
  }
}

int ChipModel::GetFlipDir(int dir) {
  // Reverses the order of the directions; a value outside their range comes back unchanged.
  return dir >= Lib::DIR_UP && dir <= Lib::DIR_LEFT ? Lib::DIR_LEFT - dir : dir;
}

int ChipModel::GetChairSebID(int imgID) {
  // Chair markers count downwards, so the first is the highest number. The first gives the first
  // chair image, and the marker one below it gives the next.
  if (imgID > MARKER_CHAIR_FIRST || imgID < MARKER_CHAIR_LAST) return -1;
  return RESCHIP_SEB_CHAIR_01 + (MARKER_CHAIR_FIRST - imgID);
}

Size ChipModel::GetSize(bool reverse) const {
  return reverse ? Size{height_, width_} : Size{width_, height_};
}

const Array<Array<int>>& ChipModel::GetArriveMap(bool reverse) const {
  return reverse ? arriveMapU_ : arriveMap_;
}

Point ChipModel::GetPisteBuildAryPos(int x, int y) const {
  if (!IsGridBuildModel()) return {x, y};

  // Grid pieces snap to the last cell of their block of three: cells 3, 4 and 5 all give 5, as 4 +
  // 3 - 1 - 1 is 5. This holds for cells from 0 up.
  const auto lastOfBlock = [](int cell) { return cell + GRID_BLOCK - 1 - cell % GRID_BLOCK; };
  return {lastOfBlock(x), lastOfBlock(y)};
}

Point ChipModel::GetPisteBuildPos(int x, int y) const {
  const Point cell = GetPisteBuildAryPos(x, y);
  // The map is drawn slanted: cell (5, 2) lies 3 steps across and 7 steps down.
  return {Map::STEP_X * (cell.x - cell.y), Map::STEP_Y * (cell.x + cell.y)};
}

Rect ChipModel::GetBuildAreaInfo(int x, int y, int dir) const {
  const Point last = GetPisteBuildAryPos(x, y);
  // Even directions swap the sides.
  const Size size = GetSize(dir % 2 == 0);
  // The area runs back from its last cell. A 3x3 ramp placed at (4, 7) snaps to (5, 8) and so
  // covers the cells from (3, 6).
  return {last.x - size.width + 1, last.y - size.height + 1, size.width, size.height};
}

FixedArray<int, 3> ChipModel::GetLightColor() const {
  // The colour is packed with red in the high byte: 0xFF8040 gives 255, 128 and 64.
  return {lightColor_ >> 16 & 0xFF, lightColor_ >> 8 & 0xFF, lightColor_ & 0xFF};
}

void ChipModel::SetLightColor(int red, int green, int blue) {
  // Does nothing unless the debug setting is on, so the colour otherwise stays as the table gives
  // it.
  if (Config::DEBUG) lightColor_ = Lib::GetColorOfRGB(red, green, blue);
}

}  // namespace game
