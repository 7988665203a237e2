/*
 * Loads the shipped tables into the app, whole or with one file swapped, and checks the rows and
 * the links between them. An archive is unpacked, changed and packed again in memory, so the
 * shipped record stays as it is. Each test ends by loading the shipped tables again, because the
 * app and its tables outlast the test.
 */
#include "framework/formats/archive_format.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "support/game/game_test.h"

namespace game {
namespace {

JarInflater ShippedTables() {
  return JarInflater(RecordStore::ReadRecord(RS_RESOURCE, RSRES_XLS));
}

// The shipped tables with one file replaced, or left out.
JarInflater TablesWith(const std::string& file, const std::optional<std::string>& text) {
  const JarInflater shipped = ShippedTables();
  Array<ArchiveEntry> entries;
  for (const std::string& name : shipped.GetFiles()) {
    if (name != file) entries.push_back({name, Deref(shipped.GetData(name))});
  }
  // Without a text the file stays out of the archive altogether, which is not the same as an empty
  // file.
  if (text) entries.push_back({file, Bytes(text->begin(), text->end())});
  return JarInflater(PackArchive(entries));
}

template <class Row>
int64_t Occurrences(const Array<Ptr<Row>>& list, const Row& row) {
  // Compares addresses, so another row with equal contents does not count.
  return std::ranges::count_if(list, [&](const Row* entry) { return entry == &row; });
}

class TableLoading : public support::TitleTest {
 protected:
  void TearDown() override { Load(ShippedTables()); }
  void Load(JarInflater tables) { app.LoadData(tables); }

  AppData& app = App();
};

TEST_F(TableLoading, RowsStandAtTheirIdsAndAreLinkedOnceHoweverOftenTheyLoad) {
  Load(ShippedTables());

  for (const AppData::SavedTable& table : app.GetDataList()) {
    ASSERT_FALSE(table.rows.empty()) << "block " << table.block;
    for (int index = 0; index < table.rows.Length(); index++) {
      // Gaps are allowed; a row that is there must have its index as its id, since other rows
      // refer to it by that number.
      if (!table.rows[index]) continue;
      EXPECT_EQ(table.rows[index]->id_, index) << "block " << table.block;
    }
  }
  EXPECT_FALSE(app.hisyoList_.empty()) << "the last table";
  EXPECT_EQ(app.chipModelList_[ChipModel::EMPTY_FLOOR_ID]->type_, ChipModel::TYPE_FLOOR);

  for (const auto& material : app.harvestList_) {
    if (material->harvestChipID_ < 0) continue;
    const ChipModel& source = *app.chipModelList_[material->harvestChipID_];
    // A load that added its links to those of the load before would give 2 here.
    EXPECT_EQ(Occurrences(source.productHarvest_, *material), 1) << material->name_;
  }
  for (const auto& item : app.skiList_) {
    if (!item || !item->GetContractSponsor()) continue;
    EXPECT_EQ(Occurrences(item->GetContractSponsor()->skiList_, *item), 1);
  }
}

TEST_F(TableLoading, ABadRowOrAMissingFileStopsTheLoad) {
  EXPECT_THROW(Load(TablesWith("events.txt", "1\tnot a number\t0\t0")), Exception);
  EXPECT_THROW(Load(TablesWith("events.txt", "1\t0")), Exception);
  EXPECT_THROW(Load(TablesWith("events.txt", std::nullopt)), IOException);
  // Four numbers load from an archive made the same way, so the failures above come from the
  // contents.
  EXPECT_NO_THROW(Load(TablesWith("events.txt", "1\t0\t0\t0")));
}

}  // namespace
}  // namespace game
