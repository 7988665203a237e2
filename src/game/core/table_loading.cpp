/*
 * Fills the game's tables from an archive and swaps the image sets that depend on the season.
 * LoadData resets the shared ids, reads the tables in the order of the archive's own list, and
 * only then links rows across tables, since a link may point into any table read before. Season
 * images are either read and swapped set by set with LoadSeason, or read whole with ReadSeason and
 * put in place later with UseSeason.
 */
#include "framework/base/text/string_util.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/land/develop_area.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/ranking.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_char.h"
#include "game/data/story/event_data.h"
#include "game/data/story/hisyo.h"
#include "game/data/story/story_texts.h"
#include "game/data/story/talk.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/map/buildings/build_combo.h"
#include "game/map/lifts/lift_model.h"
#include "game/screens/startup/boot_form.h"
#include "game/state/guests/group_customer.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

constexpr const char* TABLE_LIST = "scr.inf";

// Reads the table files in the order in which "scr.inf" lists them.
class TableReader {
 public:
  // The list of files is read here, so a missing list already throws from the constructor. The
  // reader keeps only a reference to the archive, which must outlive it; progress may be null.
  TableReader(const JarInflater& jar, Ptr<BootForm> progress)
      : jar_(jar), progress_(progress), files_(Lines(TABLE_LIST)) {}

  template <class Row>
  void ByLine(Table<Row>& table) {
    // Emptied first, so that a repeated load replaces the rows. A row's index is then its line
    // number in the file.
    table.clear();
    ReadRows([&table]() -> BaseData& { return *table.emplace_back(MakeShared<Row>()); });
  }

  // Of two rows with one id the later stays.
  template <class Row>
  void ById(Table<Row>& table) {
    Table<Row> rows;
    ByLine(rows);

    // The table grows to the highest id, and ids without a row stay null: rows 2 and 5 give a
    // length of 6 with 0, 1, 3 and 4 empty. Code that walks such a table has to test each entry.
    table = Table<Row>(1);
    for (const Shared<Row>& row : rows) {
      // Adding a size_t widens the sum, so the largest int id does not overflow.
      if (row->id_ >= table.Length()) table.resize(row->id_ + size_t{1});
      table[row->id_] = row;
    }
  }

  // Passes over one entry of the list without opening its file, which keeps the later tables
  // matched to their files.
  void Skip() { next_++; }

 private:
  Array<std::string> Lines(const std::string& file) const {
    std::optional<Array<std::string>> lines = StringUtil::LoadStringArray(jar_, file, true);
    if (lines) return std::move(*lines);
    // A file that the list names and the archive lacks means that the list is not what the
    // content compiler wrote: its bytes are not said, for they may be no text at all.
    const std::string problem = file == TABLE_LIST ? "it holds no list of its tables"
                                                   : "it names a table file that it does not hold";
    // With no data file to name, the failure can only be told as a general read error.
    if (jar_.DataFile().empty()) throw IOException("the tables' archive: " + problem);
    throw DamagedDataException(jar_.DataFile(), "damaged: " + problem);
  }

  void ReadRows(const std::function<BaseData&()>& addRow) {
    if (progress_) progress_->loadCnt_++;

    for (const std::string& line : Lines(StringUtil::Trim(files_[next_++]))) {
      StringArrayStream columns(line);
      BaseData& row = addRow();
      // The columns come first because NewGame may draw on them, as for the number owned at the
      // start. FindNewDelete comes last, as it looks at the found flag that NewGame sets.
      row.DataLoad(columns);
      row.NewGame();
      row.FindNewDelete();
    }
  }

  const JarInflater& jar_;
  Ptr<BootForm> progress_;
  Array<std::string> files_;
  int next_ = 0;
};

// The calls must stand in the order of the list, because nothing here compares a file's name with
// its table. A call moved or left out would feed each later table the columns of another.
void ReadTables(AppData& app, TableReader reader) {
  reader.ByLine(app.talkList_);
  reader.ById(app.eventList_);
  reader.ByLine(app.newsList_);
  reader.ByLine(app.evMessageList_);
  reader.ByLine(app.helpList_);
  reader.ByLine(app.fukidashiList_);
  reader.ByLine(app.hideArea_);
  reader.ById(app.chipModelList_);
  reader.ByLine(app.nameList_);
  reader.ByLine(app.wallList_);
  reader.ByLine(app.developChip_);
  reader.ByLine(app.developArea_);
  reader.ByLine(app.liftModelList_);
  reader.ByLine(app.customerList_);
  reader.ById(app.skiList_);
  reader.ByLine(app.trickList_);
  reader.ByLine(app.clerkList_);
  reader.ByLine(app.raceChipList_);
  reader.ByLine(app.harvestList_);
  reader.ByLine(app.inventionList_);
  reader.ByLine(app.advertList_);
  reader.ByLine(app.sponsorList_);
  reader.ByLine(app.rallyDataList_);
  reader.ByLine(app.rallyEntryList_);
  reader.ByLine(app.rallyItemList_);
  reader.ByLine(app.rallySkillList_);
  reader.ByLine(app.eventCharList_);
  reader.ByLine(app.achieveList_);
  reader.ByLine(app.foodList_);
  reader.ByLine(app.buildComboList_);
  reader.ByLine(app.rallyTrick_);
  reader.ByLine(app.animalList_);
  reader.ByLine(app.rankList_);
  reader.ByLine(app.wallDoorList_);
  reader.ByLine(app.pumpkinList_);
  reader.ByLine(app.spotList_);
  reader.ByLine(app.rankingList_);
  reader.Skip();  // a reserved line
  reader.ByLine(app.hisyoList_);
}

void ClaimItem(AppData& app, const Sponsor& sponsor, int kind, int index) {
  // Skis are addressed by id, as their table was read with ById, but rally items by line number.
  if (kind == Sponsor::SAMPLE_SKI) app.skiList_[index]->sponsorID_ = sponsor.id_;
  if (kind == Sponsor::SAMPLE_ITEM) app.rallyItemList_[index]->sponsorID_ = sponsor.id_;
}

// An item that two sponsors claim goes to the later one.
void LinkSponsors(AppData& app) {
  for (const auto& sponsor : app.sponsorList_) {
    for (const Array<int>& unlock : sponsor->invention_)
      app.SetSponsorItem(*sponsor, *app.inventionList_[unlock[1]]);
    for (const Array<int>& sample : sponsor->sample_) {
      // The first number is the kind and the rest are indexes. A ski sample may name several:
      // {SAMPLE_SKI, 4, 7} claims skis 4 and 7, while a sample of another kind claims at most the
      // one at index 1.
      const int end = sample[0] == Sponsor::SAMPLE_SKI ? sample.Length() : 2;
      for (int i = 1; i < end; i++) ClaimItem(app, *sponsor, sample[0], sample[i]);
    }
    for (const Array<int>& item : sponsor->rallyItems_) ClaimItem(app, *sponsor, item[0], item[1]);
  }

  // The sponsors' own lists are filled only after all claims are settled, so an item appears under
  // its final sponsor and no other. Running this twice on the same rows would list the items
  // twice.
  for (const auto& item : app.skiList_) {
    if (item && item->GetContractSponsor()) item->GetContractSponsor()->skiList_.push_back(item);
  }
  for (const auto& item : app.rallyItemList_) {
    if (item->GetContractSponsor()) item->GetContractSponsor()->rallyItem_.push_back(item);
  }
}

void LinkHarvests(AppData& app) {
  for (const auto& harvest : app.harvestList_) {
    // A negative chip id marks a harvest that no chip produces.
    if (harvest->harvestChipID_ < 0) continue;
    app.chipModelList_[harvest->harvestChipID_]->productHarvest_.push_back(harvest);
  }
}

void CollectGuestGroups(AppData& app) {
  app.groupCustomer_.clear();
  for (const auto& event : app.eventList_) {
    if (!event) continue;

    for (const EventData::Line& line : event->moveScript_) {
      // Groups are gathered by event id and then by script line, so moving an event in the table
      // changes their indexes.
      if (line[0] != EventData::EVENT_TYPE_FIND_CUSTOMER_GROUP) continue;
      app.groupCustomer_.push_back(MakeShared<GroupCustomer>(line));
    }
  }
}

// All seasons but winter share one list for these sets.
std::string OutdoorList(int season) {
  return season == SEASON_WINTER ? "img.inf" : "img_summer.inf";
}

std::string SeasonList(int season) {
  return fmt::format("img_{}.inf", season);
}

Shared<ResourceManager> ReadImages(const std::string& imageList, ResourceRecord record) {
  auto images = MakeShared<ResourceManager>(imageList, "seb.inf");
  images->SetRecordNameBits(0).Load(JarInflater::OpenRecord(RS_RESOURCE, record));
  return images;
}

// The old set stays whole until the new one is, because the screen may be drawn in between.
void SwapImages(Shared<ResourceManager>& set, const Shared<ResourceManager>& fresh) {
  // On the first load there is no old set to dispose of.
  if (const Shared<ResourceManager> old = std::exchange(set, fresh)) old->Dispose();
  Lib::LoadCount();
}

}  // namespace

void AppData::LoadData(JarInflater& jar) {
  // ChipModel notes an id only while it is still -1, so ids left from an earlier load would
  // otherwise stay.
  ChipModel::ResetShared();
  WallDoor::DOOR_ID = -1;

  // Bytes of the archive that cannot be decoded, in its list or its rows, are its damage.
  DecodingData(jar.DataFile(), [&] { ReadTables(*this, TableReader(jar, frmBoot_)); });
  // The links need complete tables: a sponsor refers to inventions, skis and rally items, and a
  // harvest to chips.
  LinkSponsors(*this);
  LinkHarvests(*this);
  CollectGuestGroups(*this);
}

void AppData::SetSponsorItem(const Sponsor& sponsor, const Invention& invention) {
  // A reward is a kind and an index. The invention's kinds are turned into the sponsor's, which
  // ClaimItem expects.
  for (const Array<int>& reward : invention.get_) {
    if (reward[0] == Invention::GET_SKI) ClaimItem(*this, sponsor, Sponsor::SAMPLE_SKI, reward[1]);
    if (reward[0] == Invention::GET_ITEM)
      ClaimItem(*this, sponsor, Sponsor::SAMPLE_ITEM, reward[1]);
  }
}

// One set after the other, so that no more than one is held twice.
void AppData::LoadSeason(int season) {
  SwapImages(resSeason_, ReadImages(SeasonList(season), RSRES_SEASON));
  SwapImages(resClerk_, ReadImages(OutdoorList(season), RSRES_CLERK));
  SwapImages(resLift_, ReadImages(OutdoorList(season), RSRES_LIFT));
  // Set last, so it names the new season only once all three sets are in place.
  loadedSeason_ = season;
}

// Leaves the current sets alone, so they can still be drawn meanwhile; the price is that both
// seasons are held in memory until UseSeason.
AppData::SeasonImages AppData::ReadSeason(int season) {
  return {season, ReadImages(SeasonList(season), RSRES_SEASON),
          ReadImages(OutdoorList(season), RSRES_CLERK),
          ReadImages(OutdoorList(season), RSRES_LIFT)};
}

// Reads nothing, so the change is quick. The same images must not be applied twice in a row,
// because SwapImages would then dispose of the set in use.
void AppData::UseSeason(const SeasonImages& images) {
  SwapImages(resSeason_, images.outdoor);
  SwapImages(resClerk_, images.clerks);
  SwapImages(resLift_, images.lifts);
  loadedSeason_ = images.season;
}

}  // namespace game
