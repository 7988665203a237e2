// What a finished game hands to the next one, by way of the system save.
#include "framework/base/streams.h"
#include "framework/io/property.h"
#include "framework/io/stream_util.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/tournaments/race_tables.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Tables in file order are stored row for row.
template <class Row>
Bytes WriteByPosition(const Table<Row>& table) {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, table.Length());
  // Records carry no index or length, so ReadByPosition depends on the table keeping its order and
  // on each record being read exactly as it was written. Every row must exist; tables with gaps go
  // through WriteByIndex.
  for (const auto& row : table) row->SaveTakeData(os);
  return os.ToByteArray();
}

template <class Row>
void ReadByPosition(ByteView block, const Table<Row>& table) {
  ByteArrayInputStream is(block);
  // The shorter count wins. With 12 rows stored and 10 in the table, the last two records stay
  // unread; with 8 stored, the last two rows keep the values they have.
  const int count = std::min(StreamUtil::ReadInt(is), table.Length());
  for (int i = 0; i < count; i++) table[i]->LoadTakeData(is);
}

// Tables with gaps put each row's index before its record.
template <class Row, class WriteRecord>
Bytes WriteByIndex(const Table<Row>& table, WriteRecord writeRecord) {
  ByteArrayOutputStream os;
  // Counts the filled rows alone, to match the records that follow: five rows with two gaps give
  // 3.
  StreamUtil::WriteInt(
      os, table.Length() - static_cast<int>(std::count(table.begin(), table.end(), nullptr)));
  for (int index = 0; index < table.Length(); index++) {
    if (!table[index]) continue;

    StreamUtil::WriteInt(os, index);
    writeRecord(os, *table[index]);
  }
  return os.ToByteArray();
}

template <class Row>
void ReadByIndex(ByteView block, const Table<Row>& table) {
  ByteArrayInputStream is(block);
  Row discarded;  // takes the records of rows that no longer exist
  for (int left = StreamUtil::ReadInt(is); left > 0; left--) {
    // A record has no length to skip by, so one whose row is gone must still be read. Otherwise
    // the next index would be taken from its middle.
    const int index = StreamUtil::ReadInt(is);
    (table.HasIndex(index) && table[index] ? *table[index] : discarded).LoadTakeData(is);
  }
}

Bytes WriteFacilities(const Table<ChipModel>& models, const Map& map) {
  Array<int> placed(models.Length());
  // Tallies by model id, so each modelID_, and each id_ below, must be a valid index into the
  // model table.
  for (const auto& building : map.buildAll_) placed[building->modelID_]++;

  return WriteByIndex(models, [&](OutputStream& os, const ChipModel& model) {
    model.SaveTakeData(os, placed[model.id_]);
  });
}

}  // namespace

bool AppData::IsTakeData() const {
  return sysSave_->ints[SYSSAVEI_ADD_TAKE_SAVE_DATA] == Lib::YES;
}

void AppData::SaveNextGame() {
  ByteArrayOutputStream resort;
  player_->SaveTakeData(resort);

  auto& blocks = sysSave_->bins;
  blocks[SYSSAVEB_PLAYER] = resort.ToByteArray();
  blocks[SYSSAVEB_CUSTOMER] = WriteByPosition(customerList_);
  blocks[SYSSAVEB_CHIPMODEL] = WriteFacilities(chipModelList_, *player_->GetCurrentMap());
  blocks[SYSSAVEB_EQUIP] =
      WriteByIndex(skiList_, [](OutputStream& os, const Ski& item) { item.SaveTakeData(os); });
  blocks[SYSSAVEB_ITEM] = WriteByPosition(rallyItemList_);
  blocks[SYSSAVEB_HARVEST] = WriteByPosition(harvestList_);
  blocks[SYSSAVEB_FOOD] = WriteByPosition(foodList_);
  blocks[SYSSAVEB_SPOT] = WriteByPosition(spotList_);

  // Raised once all the blocks are filled, since IsTakeData lets NewGame read them. The single
  // SaveSystem call then follows both blocks and flag.
  sysSave_->ints[SYSSAVEI_ADD_TAKE_SAVE_DATA] = Lib::YES;
  SaveSystem();
}

void AppData::LoadNextGame() {
  const auto block = [this](SystemSaveBlock index) -> ByteView {
    return Deref(sysSave_->bins[index]);
  };

  ByteArrayInputStream resort(block(SYSSAVEB_PLAYER));
  // The player must already exist: NewGame resets the tables and creates the player before it
  // calls this, so carried values land on top of a fresh game.
  player_->LoadTakeData(resort);
  ReadByPosition(block(SYSSAVEB_CUSTOMER), customerList_);
  // Each block needs the reader that mirrors its writer in SaveNextGame; this one and the next go
  // by index, the others by position.
  ReadByIndex(block(SYSSAVEB_CHIPMODEL), chipModelList_);
  ReadByIndex(block(SYSSAVEB_EQUIP), skiList_);
  ReadByPosition(block(SYSSAVEB_ITEM), rallyItemList_);
  ReadByPosition(block(SYSSAVEB_HARVEST), harvestList_);
  ReadByPosition(block(SYSSAVEB_FOOD), foodList_);
  ReadByPosition(block(SYSSAVEB_SPOT), spotList_);
}

}  // namespace game
