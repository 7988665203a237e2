// What belongs to the installation rather than to one game.
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/text/string_ex.h"
#include "framework/base/time/calendar.h"
#include "framework/io/errors.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "framework/platform/service/orvo_base.h"
#include "game/core/app_data.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int ERROR_LOG_LENGTH = 1024;
constexpr int DEFAULT_VOLUME = 3;
constexpr int EMPTY_SLOT = -1;

Property DefaultSystemSave() {
  Property save;
  save.ints = Array<int>(SYSSAVEI_END);
  save.lngs = Array<int64_t>(SYSSAVEL_END);
  save.strs = Array<std::string>(SYSSAVES_END);
  save.bins = Array<std::optional<Bytes>>(SYSSAVEB_END, Bytes());

  save.ints[SYSSAVEI_VER] = APPLI_VERSION;
  save.ints[SYSSAVEI_BGM_LEVEL] = DEFAULT_VOLUME;
  save.ints[SYSSAVEI_SE_LEVEL] = DEFAULT_VOLUME;
  save.ints[SYSSAVEI_PADMODE] = 1;
  save.ints[SYSSAVEI_SCREEN_ORIENTATION] = -1;
  save.ints[SYSSAVEI_VIEW_MODE] = Lib::NO;
  save.ints[SYSSAVEI_FIRST_VERSION] = -1;
  save.ints[SYSSAVEI_RESERVED_SWITCH] = Lib::NO;
  save.ints[SYSSAVEI_ADD_TAKE_SAVE_DATA] = Lib::NO;
  save.ints[SYSSAVEI_SNS_SHARE] = Lib::NO;
  for (int date = SYSSAVEI_SAVE1_DATE; date <= SYSSAVEI_AUTO2_DATE; date++)
    save.ints[date] = EMPTY_SLOT;

  save.strs[SYSSAVES_HIGHSCORE_NAME] = "没有记录";
  save.strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = "没有记录";
  for (const int money :
       {SYSSAVES_SAVE1_MONEY, SYSSAVES_SAVE2_MONEY, SYSSAVES_AUTO1_MONEY, SYSSAVES_AUTO2_MONEY}) {
    save.strs[money] = "50";
  }
  return save;
}

// Whether the system record can be read, as the damaged one that is to be kept aside cannot.
bool HoldsSystemSave(const RecordStore& store) {
  try {
    DefaultSystemSave().Load(store.ReadRecord(RSSYS_SYSSAVE));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void AppData::InitSystemSaveData() {
  sysSave_ = MakeShared<Property>(DefaultSystemSave());

  // The phone emulators of the development kit.
  if (Config::MUTE_SE && platform_.starts_with("ap")) sysSave_->ints[SYSSAVEI_SE_LEVEL] = 0;
}

bool AppData::LoadSystem() {
  InitSystemSaveData();
  const RecordStore store(RS_SYSTEM);
  if (store.GetNumRecords() == 0) return false;

  std::optional<Bytes> record;
  try {
    record = store.ReadRecord(RSSYS_SYSSAVE);
    sysSave_->Load(*record);
    return true;
  } catch (const std::exception& error) {
    // A store that cannot be read at all stops the start; a record that it refuses, or that holds
    // no system save, is damaged.
    if (!record && !dynamic_cast<const IllegalFileException*>(&error)) throw;
    Lib::Log("数据破损");
    Log::Error("the system save", error);
  }

  // It holds the settings, the scores and what the title lists; the games are in their slots, and
  // the player can still have them.
  InitSystemSaveData();
  ListSlotsFromRecords();
  systemSaveLost_ = true;
  systemSaveDamaged_ = true;
  try {
    SaveSystem();
  } catch (const std::exception& error) {
    Log::Error("replacing the damaged system save", error);  // the next write tries again
  }
  return true;
}

void AppData::OnSaveSystem() {
  if (Bytes service = OrvoBase::GetInstance().Write(); !service.empty()) {
    sysSave_->bins[SYSSAVEB_ORVO_SERVICE] = std::move(service);
  }
  if (int& first = sysSave_->ints[SYSSAVEI_FIRST_VERSION]; first == -1) first = APPLI_VERSION;

  RecordStore::Transaction transaction;
  const RecordStore store(RS_SYSTEM);
  if (systemSaveDamaged_ && !HoldsSystemSave(store)) {
    Log::Info("the damaged system save is kept as " +
              store.KeepAside(RSSYS_SYSSAVE, "damaged-" + JCalendar::GetInstance().Stamp("-")));
  }
  store.WriteRecord(RSSYS_SYSSAVE, sysSave_->ToByteArray());
  // After the listing: where records are files, written one by one, a write cut short between
  // them leaves the slot unlisted over its earlier game, as Delete does, and never lists a game
  // that is gone.
  if (slotsToEmpty_) {
    for (const bool automatic : {false, true}) {
      store.WriteRecord(RecordOf(*slotsToEmpty_, automatic), {});
    }
  }
  transaction.Commit();
}

int64_t AppData::GetHighScore() const {
  return sysSave_->lngs[SYSSAVEL_HIGHSCORE];
}

int64_t AppData::GetNetHighScore() const {
  return sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE];
}

int64_t AppData::GetMoneyHighScore() const {
  return sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE];
}

int64_t AppData::GettMoneyNetHighScore() const {
  return sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE];
}

void AppData::SetHighScore(int64_t score) {
  sysSave_->lngs[SYSSAVEL_HIGHSCORE] = score;
}

void AppData::SetNetHighScore(int64_t score) {
  sysSave_->lngs[SYSSAVEL_NET_HIGHSCORE] = score;
}

void AppData::SetMoneyHighScore(int64_t score) {
  sysSave_->lngs[SYSSAVEL_MONEY_HIGHSCORE] = score;
}

void AppData::SettMoneyNetHighScore(int64_t score) {
  sysSave_->lngs[SYSSAVEL_MONEY_NET_HIGHSCORE] = score;
}

void AppData::AddErrorLog(const std::string& log) {
  try {
    std::string& errors = sysSave_->strs[SYSSAVES_ERROR];
    errors += log;
    errors = StringEx::SubstringJ(errors, std::max(StringEx::Length(errors) - ERROR_LOG_LENGTH, 0));
    SaveSystem();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
  if (Config::PRINT) Lib::Log(log);
}

}  // namespace game
