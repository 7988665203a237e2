// Starting, writing and reading a game.
#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/streams.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/locale/translate.h"
#include "framework/platform/service/orvo_base.h"
#include "game/actors/human_customer.h"
#include "game/actors/vehicle.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/food.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/land/develop_area.h"
#include "game/data/people/customer.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/rank.h"
#include "game/data/progress/ranking.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/build_combo.h"
#include "game/map/lifts/lift_model.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The numbers that error messages and reports show.
enum SaveStage { SAVE_STAMP = 0, SAVE_BLOCKS = 2, SAVE_RECORD = 6, SAVE_SYSTEM = 7 };
enum LoadStage {
  LOAD_RECORD = 0,
  LOAD_RESET = 1,
  LOAD_TABLES = 3,
  LOAD_RESORT = 4,
  LOAD_RESORT_DONE = 5,
  LOAD_FINISH = 6,
  LOAD_ACTORS = 55,
};

constexpr int EMPTY_SLOT = -1;

using ActorLists = Array<FastVector<Shared<HumanBase>>>;

Shared<Property> NewGameSave() {
  auto save = MakeShared<Property>();
  save->pros = Array<Property>(SAVEP_END);
  save->ints = Array<int>(SAVEI_END);
  save->lngs = Array<int64_t>(SAVEL_END);
  save->strs = Array<std::string>(SAVES_END);
  save->bins = Array<std::optional<Bytes>>(SAVEB_END, Bytes());

  save->ints[SAVEI_INIT] = 1;
  save->ints[SAVEI_YEAR] = 1;
  save->ints[SAVEI_MONTH] = 11;
  save->ints[SAVEI_SEC] = 8 * TIME_HOUR;
  save->ints[SAVEI_CURSOR_X] = 30;
  save->ints[SAVEI_CURSOR_Y] = 150;
  save->ints[SAVEI_SAVEDATA_VERSION] = 1;
  return save;
}

template <class Row>
AppData::SavedTable Saved(const Table<Row>& table, GameSaveBlock block) {
  return {{table.begin(), table.end()}, block};
}

// Each record goes behind its index and length, so that a row which has gone can be skipped.
void WriteTable(OutputStream& os, const Array<Ptr<BaseData>>& rows) {
  StreamUtil::WriteShort(os, static_cast<int>(std::ranges::count_if(
                                 rows, [](BaseData* row) { return row != nullptr; })));

  ByteArrayOutputStream record;
  for (int index = 0; index < rows.Length(); index++) {
    if (!rows[index]) continue;

    record.Reset();
    rows[index]->Save(record);
    StreamUtil::WriteShort(os, index);
    StreamUtil::WriteBlock(os, record.ToByteArray());
  }
}

void ReadTable(ByteView block, const Array<Ptr<BaseData>>& rows) {
  ByteArrayInputStream is(block);
  for (int left = StreamUtil::ReadShort(is); left > 0; left--) {
    const int index = StreamUtil::ReadShort(is);
    ByteArrayInputStream record(StreamUtil::ReadBlock(is));
    if (index < rows.Length() && rows[index]) rows[index]->Load(record);
  }
}

void WriteActors(OutputStream& os, const ActorLists& lists) {
  StreamUtil::WriteInt(os, lists.Length());
  for (const auto& list : lists) {
    StreamUtil::WriteInt(os, list.Length());
    for (const auto& actor : list) actor->Save(os);
  }
}

Shared<HumanBase> NewActor(int list) {
  if (list == HUMAN_CUSTOMER) return MakeShared<HumanCustomer>();
  if (list == HUMAN_VEHICLE) return MakeShared<Vehicle>();
  throw IOException(fmt::format("no kind of actor belongs on list {}", list));
}

void ReadActors(ByteView block, ActorLists& lists) {
  ByteArrayInputStream is(block);
  lists = ActorLists(StreamUtil::CheckCount(is, StreamUtil::ReadInt(is), sizeof(int)));

  for (int list = 0; list < lists.Length(); list++) {
    const int count = StreamUtil::ReadInt(is);
    if (count < 0) throw IOException("negative number of actors");

    for (int i = 0; i < count; i++) {
      const Shared<HumanBase> actor = NewActor(list);
      actor->Load(is);
      lists[list].Add(actor);
    }
  }
}

void WriteBlocks(AppData& app) {
  const auto write = [&app](GameSaveBlock block,
                            const std::function<void(OutputStream&)>& content) {
    ByteArrayOutputStream os;
    content(os);
    app.save_->bins[block] = os.ToByteArray();
    app.saveLine_++;
  };

  const Array<AppData::SavedTable> tables = app.GetDataList();
  write(SAVEB_DATA_SIZE, [&](OutputStream& os) { StreamUtil::WriteInt(os, tables.Length()); });
  for (const AppData::SavedTable& table : tables) {
    write(table.block, [&](OutputStream& os) { WriteTable(os, table.rows); });
  }
  write(SAVEB_PLAYER, [&](OutputStream& os) { app.player_->Save(os); });
  write(SAVEB_HUMAN, [&](OutputStream& os) { WriteActors(os, app.humans_); });

  app.save_->lngs[SAVEL_MONEY] = app.player_->GetMoney();
  app.save_->strs[SAVES_NAME] = app.player_->saveName_;
}

// What the title screen lists without reading the slot.
struct SlotSummary {
  int date = 0;
  std::string money;
  std::string name;
};

SlotSummary SummaryOf(const Property& save) {
  return {AppData::GetSaveTime(save), std::to_string(save.lngs[SAVEL_MONEY]),
          save.strs[SAVES_NAME]};
}

SlotSummary ListedSummary(const AppData& app, bool automatic) {
  const Property& system = *app.sysSave_;
  const int game = app.currentSaveSlot_;
  return {system.ints[(automatic ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + game],
          system.strs[(automatic ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + game],
          system.strs[(automatic ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + game]};
}

void ListSummary(AppData& app, int game, bool automatic, const SlotSummary& summary) {
  Property& system = *app.sysSave_;
  system.ints[(automatic ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + game] = summary.date;
  system.strs[(automatic ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY) + game] = summary.money;
  system.strs[(automatic ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME) + game] = summary.name;
}

// As Delete leaves it: the title shows the slot as empty, and ignores the name and money.
void Unlist(AppData& app, int game, bool automatic) {
  app.sysSave_->ints[(automatic ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE) + game] = EMPTY_SLOT;
}

// What a new game changes in the system save changes here alone, on the UI thread where every
// write of it runs: no other write can store part of it, or see it before it is undone.
void BeginInSystemSave(AppData& app, int slot, int startMode, int64_t money) {
  IApplication::GetCurrentApp()->RunOnUiThread(
      [&] {
        // A game that cannot begin leaves the system save as it found it, so that no later write
        // of it stores a score or a count of that game, or drops what the slot lists.
        const Property system = *app.sysSave_;
        try {
          if (money > app.GetMoneyHighScore()) {
            app.sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = app.player_->saveName_;
            app.SetMoneyHighScore(money);
          }
          app.sysSave_->ints[SYSSAVEI_NEW_GAME_COUNT]++;
          app.sysSave_->ints[SYSSAVEI_GAME_MODE] = startMode;

          // The player was told that the slot's saves would be lost, and one of them loaded later
          // would have its next save replace one of this game's. The write that begins this game
          // empties the slot's records and stops listing them, so that a crash never leaves the
          // slot holding part of each game, or nothing while the earlier one is kept, and no list
          // rebuilt from the records brings the earlier game back.
          for (const bool automatic : {false, true}) Unlist(app, slot, automatic);
          app.slotsToEmpty_ = slot;
          const ScopeExit emptied([&] { app.slotsToEmpty_.reset(); });
          app.SaveSystem();
        } catch (...) {
          *app.sysSave_ = system;
          throw;
        }
      },
      true);
}

ByteView BlockOf(const AppData& app, GameSaveBlock block) {
  return Deref(app.save_->bins[block]);
}

// An older save may hold fewer tables; the others stay as in a new game.
void ReadTables(const AppData& app) {
  ByteArrayInputStream header(BlockOf(app, SAVEB_DATA_SIZE));
  const Array<AppData::SavedTable> tables = app.GetDataList();
  const int count = std::min(StreamUtil::ReadInt(header), tables.Length());
  for (int i = 0; i < count; i++) ReadTable(BlockOf(app, tables[i].block), tables[i].rows);
}

void RestoreGame(AppData& app, int record) {
  app.saveErrLine_ = LOAD_RECORD;
  const Bytes bytes = RecordStore::ReadRecord(RS_SYSTEM, record);
  const Shared<Property> save = NewGameSave();
  save->Load(bytes);
  app.save_ = save;
  app.LoadSeason(AppData::GetSeason());

  app.saveErrLine_ = LOAD_RESET;
  app.InitGameData();

  app.saveErrLine_ = LOAD_TABLES;
  ReadTables(app);

  app.saveErrLine_ = LOAD_RESORT;
  Lib::LoadCount();
  ByteArrayInputStream resort(BlockOf(app, SAVEB_PLAYER));
  app.player_ = MakeShared<Player>();
  app.player_->Load(resort);

  app.saveErrLine_ = LOAD_RESORT_DONE;
  Lib::LoadCount();

  app.saveErrLine_ = LOAD_ACTORS;
  ReadActors(BlockOf(app, SAVEB_HUMAN), app.humans_);
  Lib::LoadCount();

  // Everything exists now, so stored numbers can become references.
  app.saveErrLine_ = LOAD_FINISH;
  app.player_->LoadFinal();
  for (const auto& list : app.humans_) {
    for (const auto& actor : list) actor->DeserializeFinal();
  }
  OrvoBase::GetInstance().LoadGame(BlockOf(app, SAVEB_ORVO_SERVICE));
  Lib::LoadCount();
}

}  // namespace

Array<AppData::SavedTable> AppData::GetDataList() const {
  return {
      Saved(eventList_, SAVEB_EVENT),
      Saved(hideArea_, SAVEB_HIDE_AREA),
      Saved(chipModelList_, SAVEB_CHIP),
      Saved(skiList_, SAVEB_SKI),
      Saved(harvestList_, SAVEB_HARVEST),
      Saved(inventionList_, SAVEB_INVENTION),
      Saved(liftModelList_, SAVEB_LIFT),
      Saved(advertList_, SAVEB_ADVERT),
      Saved(sponsorList_, SAVEB_SPONSOR),
      Saved(rallyDataList_, SAVEB_RALLY),
      Saved(rallyItemList_, SAVEB_ITEM),
      Saved(customerList_, SAVEB_CUSTOMER),
      Saved(achieveList_, SAVEB_ACHIEVE),
      Saved(foodList_, SAVEB_FOOD),
      Saved(buildComboList_, SAVEB_BUILD_COMBO),
      Saved(rankList_, SAVEB_RANK),
      Saved(pumpkinList_, SAVEB_PUMPKIN),
      Saved(spotList_, SAVEB_SPOT),
      Saved(rankingList_, SAVEB_RANKING),
      Saved(wallDoorList_, SAVEB_WALL_DOOR),
  };
}

void AppData::ListSlotsFromRecords() {
  const RecordStore store(RS_SYSTEM);
  for (const int game : {0, 1}) {
    for (const bool automatic : {false, true}) {
      const int record = RecordOf(game, automatic);
      try {
        const Bytes stored = store.ReadRecord(record);
        if (stored.empty()) continue;  // an empty slot

        const Shared<Property> save = NewGameSave();
        save->Load(stored);
        ListSummary(*this, game, automatic, SummaryOf(*save));
      } catch (const std::exception& error) {
        Log::Error(fmt::format("listing slot {}", record), error);
        ListSummary(*this, game, automatic,
                    {.date = 0, .money = "0", .name = LT("无法读取的存档")});
      }
    }
  }
}

void AppData::InitGameData() {
  frmGame_ = MakeShared<GameForm>();
  humans_ = ActorLists(HUMAN_END);
  allHumans_.clear();

  // Nothing that the last game left waiting may turn up in this one.
  eventFormStock_.clear();
  effect_.clear();
  popupBuff_.clear();
  getPopup_.clear();
  EventData::ResetProgress();

  for (const SavedTable& table : GetDataList()) {
    Lib::LoadCount();
    for (BaseData* row : table.rows) {
      if (!row) continue;

      row->NewGame();
      row->FindNewDelete();
    }
  }
}

void AppData::NewGame(int slot, const std::string& saveName, bool takeData, int startMode,
                      bool hardMode) {
  const int64_t start = JSystem::CurrentTimeMillis();
  currentSaveSlot_ = slot;
  save_ = NewGameSave();
  // The game played before this one may have been left in another season.
  if (loadedSeason_ != GetSeason()) LoadSeason(GetSeason());
  InitGameData();

  player_ = MakeShared<Player>();
  player_->NewGame();
  player_->saveName_ = saveName.empty() ? LT(Player::defTeamName) : saveName;
  const int64_t money = player_->GetMoney();

  const bool carriesOver = takeData && IsTakeData();
  if (carriesOver) LoadNextGame();
  if (hardMode) player_->EventFlagOn(FLAG_HARD);
  OrvoBase::GetInstance().NewGame(carriesOver);

  BeginInSystemSave(*this, slot, startMode, money);
  Log::Info(fmt::format("[ new game time : {} ]", JSystem::CurrentTimeMillis() - start));
}

void AppData::OnSaveGame(bool automatic) {
  try {
    _saveGame(automatic);
  } catch (const std::bad_alloc&) {
    Lib::Log("------ oom save ------");
    Lib::Gc();
    _saveGame(automatic);
  }
}

void AppData::_saveGame(bool automatic) {
  SaveStage stage = SAVE_STAMP;
  try {
    saveLine_ = 0;
    save_->ints[SAVEI_SAVEDATA_VERSION] = APPLI_VERSION;

    stage = SAVE_BLOCKS;
    WriteBlocks(*this);

    stage = SAVE_RECORD;
    save_->bins[SAVEB_ORVO_SERVICE] = OrvoBase::GetInstance().WriteGame();
    saveLine_++;
    const Bytes record = save_->ToByteArray();
    save_->DisposeBin();
    // The slot and the system record that lists it are stored together, so that after a crash at
    // any moment both are the earlier save or both this one.
    RecordStore::Transaction transaction;
    RecordStore::WriteRecord(RS_SYSTEM, RecordOf(currentSaveSlot_, automatic), record);
    saveLine_++;

    stage = SAVE_SYSTEM;
    const SlotSummary listed = ListedSummary(*this, automatic);
    try {
      ListSummary(*this, currentSaveSlot_, automatic, SummaryOf(*save_));
      SaveSystem();
      transaction.Commit();
    } catch (const std::exception&) {
      // The title must never list a game that the slot does not hold.
      ListSummary(*this, currentSaveSlot_, automatic, listed);
      throw;
    }
    saveLine_++;
    Lib::Log(fmt::format("save count max={}", saveLine_));
  } catch (const std::exception& error) {
    saveErrLine_ = stage;
    Lib::Log(fmt::format("[ 保存错误:{} ]", saveErrLine_));
    if (Config::DEBUG) Log::Info(error);
    throw;
  }
}

void AppData::LoadGame(int slot, bool automatic) {
  const int64_t start = JSystem::CurrentTimeMillis();
  currentSaveSlot_ = slot;
  sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
  // Reading needs no room on the disk: on a full one the choice goes out with the next save, and
  // that save tells the player whether it worked.
  try {
    SaveSystem();
  } catch (const std::exception& error) {
    Log::Info(error);
  }

  try {
    RestoreGame(*this, RecordOf(slot, automatic));
  } catch (const std::exception& error) {
    if (Config::DEBUG) {
      Lib::Log(fmt::format("err={}", saveErrLine_));
      Log::Info(error);
      Lib::ShowDialog(fmt::format("AppData.loadGame() err={}", saveErrLine_));
    }
    throw;
  }

  save_->DisposeBin();
  Log::Info(fmt::format("[ load time : {} ]", JSystem::CurrentTimeMillis() - start));
}

bool AppData::AutoSave(Ptr<MyFormBase> form) {
  const auto window = MakeShared<SubForm>(SubForm::TYPE_AUTO_SAVE);
  return form ? form->Push(window) : Push(window);
}

// Reads in decimal as year, month, hour and tens of minutes, so it also sorts by game time.
int AppData::GetSaveTime(const Property& save) {
  const int second = save.ints[SAVEI_SEC];
  const int time = second / TIME_HOUR * 100 + second % TIME_HOUR / (10 * TIME_MINUTE) * 10;
  return save.ints[SAVEI_YEAR] * 1000000 + save.ints[SAVEI_MONTH] * 10000 + time;
}

int AppData::RecordOf(int game, bool automatic) {
  return game + (automatic ? RSSYS_AUTO1 : RSSYS_SAVE1);
}

AppData::SaveTime AppData::SplitSaveTime(int packed) {
  return {packed / 1000000, packed % 1000000 / 10000, packed % 10000};
}

}  // namespace game
