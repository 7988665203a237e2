/*
 * Saves games and the system record through the running app, then reads them back, often after
 * damaging a stored record or making a write fail. A game slot holds a whole game, while the
 * system record holds the title's listing of the slots together with scores and the error log, so
 * several tests check that the two agree. Loading the system record again stands for the next
 * start of the program. The tests share one app and its tables, so a test that takes a row out has
 * to put it back.
 */
#include <gmock/gmock.h>

#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/platform/device/orvo_plugin.h"
#include "game/actors/human_base.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "support/game/game_test.h"

namespace game {
namespace {

using support::GameTest;

// An empty result means that nothing has been saved in the slot.
Bytes Slot(SystemRecord record) {
  return RecordStore::ReadRecord(RS_SYSTEM, record);
}

// The last row must exist, as it is dereferenced unchecked.
Ski& LastEquipment() {
  return *App().skiList_.back();
}

// Saving is the only way to look at all of a row, so this is what "the same game" means.
Array<Bytes> EveryRecord() {
  Array<Bytes> records;
  const auto add = [&records](auto& saved) {
    ByteArrayOutputStream os;
    saved.Save(os);
    records.push_back(os.ToByteArray());
  };

  // Rows are taken in table order and gaps are skipped, so two results can be compared item by
  // item as long as the tables keep their shape.
  for (const AppData::SavedTable& table : App().GetDataList()) {
    for (const BaseData* row : table.rows) {
      if (row) add(*row);
    }
  }
  add(Resort());
  for (const auto& list : App().humans_) {
    for (const auto& actor : list) add(*actor);
  }
  return records;
}

class Saves : public GameTest {
 protected:
  // Changes the first manual slot behind the game's back.
  void EditSavedBlock(GameSaveBlock block, const std::function<void(OutputStream&)>& write) {
    // Works on a copy, so the app's own save keeps its contents and only the stored record
    // changes. The slot must already hold a game, whose other blocks are written back as they
    // were.
    Property save = *app.save_;
    save.Load(Slot(RSSYS_SAVE1));
    ByteArrayOutputStream os;
    write(os);
    save.bins[block] = os.ToByteArray();
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, save.ToByteArray());
  }

  // The third argument is what asks for the carry-over; the tests that pass false there start
  // afresh.
  void StartNextGame() { app.NewGame(1, "", true, 0, false); }

  AppData& app = App();
};

TEST_F(Saves, APlayedGameComesBackAsItWas) {
  driver.Play(1500);
  ASSERT_FALSE(app.humans_[HUMAN_CUSTOMER].empty());
  // Together with the played steps, these two changes give the save something that a new game
  // would not have.
  app.harvestList_[0]->Add(7);
  app.sponsorList_[0]->Contract();
  app.SaveGame(false);
  const Array<Bytes> before = EveryRecord();
  const int time = AppData::GetSaveTime(*app.save_);

  app.NewGame(1, "Another", false, 0, false);
  // Without this check, a load that did nothing could still pass the comparison below.
  ASSERT_NE(EveryRecord(), before);
  app.LoadGame(0, false);

  EXPECT_EQ(EveryRecord(), before);
  EXPECT_EQ(AppData::GetSaveTime(*app.save_), time);
}

TEST_F(Saves, EachSlotHasItsOwnRecordAndListing) {
  app.NewGame(1, "North Face", false, 0, false);
  Resort().money_ = 4321;
  app.SaveGame(true);
  // Reads the listing back from storage, so the values checked are those that were written and not
  // those left in memory.
  app.LoadSystem();

  const Property& system = *app.sysSave_;
  EXPECT_EQ(system.strs[SYSSAVES_AUTO2_NAME], "North Face");
  EXPECT_EQ(system.strs[SYSSAVES_AUTO2_MONEY], "4321");
  EXPECT_EQ(system.ints[SYSSAVEI_AUTO2_DATE], 1'11'0800);
  // A date of -1 marks a slot without a game: the automatic save must not touch the listing of the
  // manual slot beside it.
  EXPECT_EQ(system.ints[SYSSAVEI_SAVE2_DATE], -1);
  EXPECT_FALSE(Slot(RSSYS_AUTO2).empty());
  EXPECT_TRUE(Slot(RSSYS_SAVE2).empty());
}

TEST_F(Saves, AFailedSaveLeavesTheEarlierOneLoadableAndListed) {
  Resort().money_ = 1000;
  app.SaveGame(false);

  Resort().money_ = 2000;
  driver.Device().failWrites = true;
  driver.CollectErrors([&] { EXPECT_THROW(app.SaveGame(false), Exception); });
  driver.Device().failWrites = false;
  EXPECT_EQ(app.saveErrLine_, 6);

  // Writes the listing out again after the failure. Had the failed save left its 2000 in memory,
  // it would now be stored beside a slot that still holds 1000.
  app.SaveSystem();
  app.LoadSystem();
  EXPECT_EQ(app.sysSave_->strs[SYSSAVES_SAVE1_MONEY], "1000");
  app.LoadGame(0, false);
  EXPECT_EQ(Resort().GetMoney(), 1000);
}

// What the title lists for a slot of the first game, and what the slot holds, in the same words:
// the save's date, money and name, or "none".
std::string Listed(bool automatic) {
  const Property& system = *App().sysSave_;
  const int date = system.ints[automatic ? SYSSAVEI_AUTO1_DATE : SYSSAVEI_SAVE1_DATE];
  if (date == -1) return "none";
  return fmt::format("{} {} {}", date,
                     system.strs[automatic ? SYSSAVES_AUTO1_MONEY : SYSSAVES_SAVE1_MONEY],
                     system.strs[automatic ? SYSSAVES_AUTO1_NAME : SYSSAVES_SAVE1_NAME]);
}

std::string Held(bool automatic) {
  const Bytes record = Slot(automatic ? RSSYS_AUTO1 : RSSYS_SAVE1);
  if (record.empty()) return "none";
  // Loads into a copy, so that looking at a slot does not disturb the save of the running game.
  Property save = *App().save_;
  save.Load(record);
  return fmt::format("{} {} {}", AppData::GetSaveTime(save), save.lngs[SAVEL_MONEY],
                     save.strs[SAVES_NAME]);
}

// Each write of the save fails in turn, as a full disk or a crash would end it there. Whatever
// was stored must be listed as it is, both by the game that goes on and by the next start.
TEST_F(Saves, ASaveCutShortAtAnyWriteIsListedAsTheSlotHoldsIt) {
  for (const bool slotHeldAGame : {false, true}) {
    for (const bool automatic : {false, true}) {
      int cutsShort = 0;
      // Cuts the save at its first write, then at its second and so on, until a save gets through
      // with no write left to fail.
      for (int cut = 1;; cut++) {
        SCOPED_TRACE(fmt::format("{} save, {}, cut at write {}", automatic ? "automatic" : "manual",
                                 slotHeldAGame ? "over an earlier one" : "the first", cut));
        // Each cut starts from the same state, or the slot would still hold what the round before
        // it left.
        driver.Reset();
        app.NewGame(0, "earlier", false, 0, false);
        Resort().money_ = 1000;
        if (slotHeldAGame) app.SaveGame(automatic);
        // Has to be read before the name and the money change; it is "none" where no earlier save
        // was made.
        const std::string earlier = Held(automatic);
        Resort().saveName_ = "later";
        Resort().money_ = 2000;

        int writes = 0;
        driver.Device().beforeWrite = [&] {
          // Only the write with this number fails. With a cut at 2, the first write is stored, the
          // second throws, and any write made while recovering goes through.
          if (++writes == cut) throw DiskFullException("cut short");
        };
        bool cutShort = false;
        driver.CollectErrors([&] {
          try {
            app.SaveGame(automatic);
          } catch (const DiskFullException&) {
            cutShort = true;
          }
        });
        // Removed before anything else is read or written, as it refers to locals that end with
        // this round.
        driver.Device().beforeWrite = nullptr;

        const std::string held = Held(automatic);
        if (cutShort) {
          // This holds for the later cuts too: when the slot's own write has succeeded and a
          // following one fails, the slot must still end up with the earlier game.
          EXPECT_EQ(held, earlier);
        } else {
          EXPECT_TRUE(held.ends_with(" 2000 later")) << held;
        }
        EXPECT_EQ(Listed(automatic), held) << "as the game goes on";
        app.LoadSystem();
        EXPECT_EQ(Listed(automatic), held) << "at the next start";
        if (!cutShort) break;
        cutsShort++;
      }
      // The slot and the system record are written apart, at least.
      EXPECT_GE(cutsShort, 2);
    }
  }
}

// Its settings and scores are lost, but the title still lists every game that a slot holds, and
// nothing takes the place of one that cannot be read without asking. The damaged record is kept.
TEST_F(Saves, ADamagedSystemSaveIsKeptAsideAndTheSlotsAreListedFromTheirRecords) {
  Resort().money_ = 1234;
  app.SaveGame(false);
  // A slot that holds something, but nothing that can be read as a game.
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_AUTO1, AsBytes("not a save"));
  Bytes damaged = Deref(OrvoPlugin::GetPreference("0000"));
  // Flipping one bit is enough for the damage to be noticed.
  damaged[100] ^= 1;
  OrvoPlugin::PutPreference("0000", damaged);

  ASSERT_TRUE(app.LoadSystem());
  EXPECT_TRUE(app.systemSaveLost_);
  EXPECT_EQ(Listed(false), Held(false));
  EXPECT_THAT(Held(false), testing::HasSubstr(" 1234 "));
  // The unreadable slot must not look free, so its date is anything but -1; the two slots never
  // written stay at -1.
  EXPECT_NE(app.sysSave_->ints[SYSSAVEI_AUTO1_DATE], -1);
  EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_SAVE2_DATE], -1);
  EXPECT_EQ(app.sysSave_->ints[SYSSAVEI_AUTO2_DATE], -1);

  // Cleared by hand, so that a second report could only come from the load that follows.
  app.systemSaveLost_ = false;
  ASSERT_TRUE(app.LoadSystem());
  EXPECT_FALSE(app.systemSaveLost_) << "replaced";
  EXPECT_EQ(Listed(false), Held(false));
  Array<Bytes> kept;
  for (const std::string& key : OrvoPlugin::GetPreferenceKeys()) {
    if (key.starts_with("_0000.damaged-")) kept.push_back(Deref(OrvoPlugin::GetPreference(key)));
  }
  // Exactly one copy, byte for byte the damaged record: the second load found a good record and
  // put nothing more aside.
  EXPECT_EQ(kept, Array<Bytes>{damaged});
}

TEST_F(Saves, AnImpossibleNumberOfActorListsIsEndOfData) {
  app.SaveGame(false);
  // The block ends right after the count, so the reader has to run out of data and not trust the
  // number.
  EditSavedBlock(SAVEB_HUMAN, [](OutputStream& os) { StreamUtil::WriteInt(os, 2'000'000'000); });

  EXPECT_THROW(app.LoadGame(0, false), EOFException);
  EXPECT_EQ(app.saveErrLine_, 55);
}

TEST_F(Saves, RecordsOfRowsThatHaveGoneAreSkipped) {
  app.SaveGame(false);
  EditSavedBlock(SAVEB_EVENT, [](OutputStream& os) {
    StreamUtil::WriteShort(os, 2);
    // The missing row comes first: row 0 is read correctly only if the whole block of row 30000
    // has been stepped over.
    for (const int index : {30000, 0}) {
      StreamUtil::WriteShort(os, index);
      StreamUtil::WriteBlock(os, Bytes{0, 0, 0, 5});
    }
  });

  app.LoadGame(0, false);
  EXPECT_EQ(app.eventList_[0]->exeNum_, 5);
}

TEST_F(Saves, TheSystemSaveKeepsScoresAndTheEndOfTheErrorLog) {
  // More than 32 bits can hold, so a narrower field would lose part of it.
  app.SetHighScore(5'000'000'000);
  app.AddErrorLog(std::string(2000, 'x'));
  app.AddErrorLog("最后");

  app.InitSystemSaveData();
  ASSERT_TRUE(app.LoadSystem());
  EXPECT_EQ(app.GetHighScore(), 5'000'000'000);
  // The log keeps its last 1024 characters, counted as characters and not as bytes: 1022 of the
  // x's and the two Chinese ones, which take three bytes each in UTF-8.
  EXPECT_EQ(app.sysSave_->strs[SYSSAVES_ERROR], std::string(1022, 'x') + "最后");
}

TEST_F(Saves, LevelsAndMaterialsCarryOverButMoneyDoesNot) {
  Harvest& material = **std::ranges::find_if(app.harvestList_, &Harvest::IsCarriedOver);
  material.SetNum(40);
  app.customerList_[0]->lvo_[0].lv_ = 12;
  LastEquipment().lvo_.lv_ = 3;
  Resort().money_ = 999'999;
  app.SaveNextGame();
  app.LoadSystem();

  StartNextGame();
  // The 40 carried over are added to what a new game gives of this material and do not replace it.
  EXPECT_EQ(material.GetNum(), 40 + material.firstGet_);
  EXPECT_EQ(app.customerList_[0]->lvo_[0].lv_, 12);
  EXPECT_EQ(LastEquipment().Lv(), 3);
  EXPECT_LT(Resort().GetMoney(), 999'999);

  app.NewGame(1, "", false, 0, false);
  // A new game without carry-over puts the level back to 1, so the 3 above came from the saved
  // record.
  EXPECT_EQ(LastEquipment().Lv(), 1);
}

TEST_F(Saves, CarryOverSkipsEquipmentThatHasGone) {
  LastEquipment().lvo_.lv_ = 3;
  app.SaveNextGame();

  // Searches backwards from the row before the last for one that exists. It is emptied only after
  // saving, so the record names a row that the table no longer has.
  Shared<Ski>& gap = *std::find_if(app.skiList_.rbegin() + 1, app.skiList_.rend(), std::identity());
  const Shared<Ski> gone = std::exchange(gap, nullptr);
  const ScopeExit restore([&] { gap = gone; });

  StartNextGame();
  // The entries after the gap must still reach their own rows.
  EXPECT_EQ(LastEquipment().Lv(), 3);
}

TEST_F(Saves, ANewGameInheritsNoWaitingNotices) {
  app.AddPopup("left over");
  // A static flag, which would outlast the game that set it unless a new game clears it.
  EventData::alreadyRallyAllClear_ = true;

  app.NewGame(1, "", false, 0, false);
  EXPECT_TRUE(app.popupBuff_.empty());
  EXPECT_FALSE(EventData::alreadyRallyAllClear_);
}

}  // namespace
}  // namespace game
