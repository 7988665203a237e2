/*
 * Tests the parts of the engine that touch the system: files, the folders of assets, the SQLite
 * store of preferences, clocks with their workers, and time zones. Most of it provokes real
 * failures, with a limit on file size, damaged bytes, removed rights or a process that ends
 * midway, and then reads back what is left on disk. The file limit, the asset root and the clock
 * belong to the whole process, so a test that changes one puts it back before the next test runs.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>

#include "engine/core/checked.h"
#include "engine/core/files.h"
#include "engine/core/scope_exit.h"
#include "engine/system/assets.h"
#include "engine/system/clock.h"
#include "engine/system/machine.h"
#include "engine/system/preferences.h"
#include "support/another_user.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;

// No file can grow beyond `bytes` in its scope, as on a full disk.
auto LimitFileSize(rlim_t bytes) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that the code under test can report. The signal stays ignored after
  // the scope.
  std::signal(SIGXFSZ, SIG_IGN);
  // Just the soft limit is lowered. A process without privileges could not raise the hard one
  // again, and the restoring call would fail.
  const rlimit limit{bytes, before.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
  return ScopeExit([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

// Over its first page, as a faulty disk or another program might.
void DamageInPlace(const std::string& path) {
  // The mode "r+b" overwrites without truncating or replacing the file, so a store that has it
  // open meets the damage too.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  ASSERT_NE(file, nullptr);
  const Bytes rubbish(4096, 7);
  std::fwrite(rubbish.data(), 1, rubbish.size(), file);
  std::fclose(file);
}

TEST(Files, AFailedWriteLeavesTheEarlierFileAndNothingElse) {
  const support::TempFolder folder;
  const std::string path = folder.Path() + "/a/b/save";
  files::Write(path, AsBytes("old"));
  {
    const auto fullDisk = LimitFileSize(100);
    // 1000 bytes against a limit of 100, so the write fails partway.
    EXPECT_THROW(files::Write(path, Bytes(1000)), IOException);
  }
  EXPECT_EQ(files::Read(path), ToBytes("old"));
  // The listing would also show a temporary file left behind by the failed write.
  EXPECT_THAT(files::List(folder.Path()), ElementsAre("a/b/save"));
}

// What is no regular file is refused at once and named, a FIFO without a writer and an endless
// device included; a file over the limit is refused without being read whole.
TEST(Files, AReadRefusesWhatIsNoFileAndWhatIsLargerThanItsLimit) {
  const support::TempFolder folder;
  const std::string fifo = folder.Path() + "/fifo";
  // Opening a FIFO to read blocks until a writer comes, so a read that did not refuse it would
  // hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = folder.Path() + "/big";
  files::Write(big, Bytes(5000));
  const std::string loop = folder.Path() + "/loop";
  // A link to itself can never be resolved, and the system reports ELOOP.
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  const std::string dangling = folder.Path() + "/dangling";
  ASSERT_EQ(symlink((folder.Path() + "/nothing").c_str(), dangling.c_str()), 0);

  struct Case {
    std::string path;
    std::optional<files::ReadLimit> limit;
    std::string message;
  };
  const std::vector<Case> cases = {
      {folder.Path(), std::nullopt, folder.Path() + ": is a folder, not a file"},
      {fifo, std::nullopt, fifo + ": is a FIFO, not a file"},
      {"/dev/zero", files::ReadLimit{1000}, "/dev/zero: is a device, not a file"},
      {big, files::ReadLimit{4999}, big + ": holds more than the 4999 bytes that it can"},
      {loop, std::nullopt, loop + ": Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    try {
      files::Read(c.path, c.limit);
      ADD_FAILURE() << c.path << " was read";
    } catch (const IOException& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
  EXPECT_EQ(files::Read(big, files::ReadLimit{5000}), Bytes(5000));
  // A link to nothing counts as a missing file, which is an empty result and not an exception.
  EXPECT_EQ(files::Read(dangling), std::nullopt);
}

TEST(Assets, TheFirstFolderThatHoldsDataIsUsedAndEachFolderLookedInIsKept) {
  const support::TempFolder top;
  const ScopeExit restore([] { Assets::SetRoot(files::ExecutableFolder()); });
  EXPECT_THAT(Assets::PlacesBeside("/opt/vantorra/bin"),
              ElementsAre("/opt/vantorra/bin", "/opt/vantorra/share/vantorra"));

  const std::vector<std::string> places = Assets::PlacesBeside(top.Path() + "/bin");
  Assets::LookIn(places);
  // No place holds data yet, so the last one becomes the root.
  EXPECT_EQ(Assets::Root(), top.Path() + "/share/vantorra");  // where it would be installed
  EXPECT_EQ(Assets::LookedIn(), places);

  // The later place gets its data first and is chosen while it is alone. In the second round both
  // hold data, and the earlier place wins.
  for (const std::string& place : {places[1], places[0]}) {
    files::CreateFolder(place + "/Data");
    Assets::LookIn(places);
    EXPECT_EQ(Assets::Root(), place);
  }
}

TEST(PreferenceStore, KeepsValuesAcrossRunsAndThroughAFailedWrite) {
  const support::TempFolder folder;
  // Pasted into a statement, this key would end its string and run as SQL; it has to come back as
  // plain text.
  const std::string path = folder.Path() + "/store.sqlite", awkwardKey = "'; DROP TABLE x; --";
  {
    PreferenceStore store(path);
    store.Put("0001", Bytes{0, 1, 255});
    store.Put(awkwardKey, {});
    store.Put("gone", Bytes{1});
    store.Remove("gone");

    // Declared after the store, so the limit is lifted before the store closes.
    const auto fullDisk = LimitFileSize(64 * 1024);
    EXPECT_THROW(store.Put("0001", Bytes(1'000'000)), IOException);
  }

  const PreferenceStore store(path);
  EXPECT_EQ(store.Get("0001"), (Bytes{0, 1, 255}));
  // An empty value is still a value, distinct from the std::nullopt of a key that is not there.
  EXPECT_EQ(store.Get(awkwardKey), Bytes());
  // The apostrophe is 0x27 and "0" is 0x30, hence this order; "gone" stays removed.
  EXPECT_THAT(store.Keys(), ElementsAre(awkwardKey, "0001"));
}

TEST(PreferenceStore, ATransactionStoresAllOfItsWritesOrNone) {
  const support::TempFolder folder;
  const std::string path = folder.Path() + "/store.sqlite";
  PreferenceStore store(path);
  store.Put("a", Bytes{1});
  {
    // The scope ends without Commit, which undoes both writes, although reads inside it already
    // see them.
    PreferenceStore::Transaction transaction(store);
    store.Put("a", Bytes{2});
    store.Put("b", Bytes{2});
    EXPECT_EQ(store.Get("b"), Bytes{2});
  }
  EXPECT_EQ(store.Get("a"), Bytes{1});
  EXPECT_EQ(store.Get("b"), std::nullopt);

  // Larger than SQLite's cache, so that the disk is reached only as it commits.
  EXPECT_THROW(
      {
        PreferenceStore::Transaction transaction(store);
        store.Remove("a");
        const auto fullDisk = LimitFileSize(64 * 1024);
        store.Put("b", Bytes(1'000'000));
        transaction.Commit();
      },
      IOException);
  // The removal of "a" is undone together with the write of "b" that failed.
  EXPECT_EQ(store.Get("a"), Bytes{1});
  EXPECT_EQ(store.Get("b"), std::nullopt);

  PreferenceStore::Transaction transaction(store);
  store.Put("b", Bytes{3});
  store.Remove("a");
  transaction.Commit();
  // A second store on the same path sees what is committed, not what the first one merely holds in
  // memory.
  EXPECT_THAT(PreferenceStore(path).Keys(), ElementsAre("b"));
}

// A process that ends in a transaction, after writes too large for SQLite's cache to keep from
// the file, leaves it as it was before the transaction.
TEST(PreferenceStore, AProcessEndedInATransactionLeavesTheEarlierValues) {
  const support::TempFolder folder;
  const std::string path = folder.Path() + "/store.sqlite";
  // The temporary closes its store before the fork, as an SQLite connection must not be carried
  // into a child process.
  PreferenceStore(path).Put("a", Bytes{1});

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    PreferenceStore store(path);
    PreferenceStore::Transaction transaction(store);
    store.Put("a", Bytes(3'000'000, 2));
    store.Put("b", Bytes(3'000'000, 2));
    // Ends the child without running destructors, so the transaction is neither committed nor
    // rolled back and its journal stays on disk.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_TRUE(files::Exists(path + "-journal")) << "the child ended outside the transaction";

  // Opening finds the journal that the child left, and SQLite restores the earlier pages from it.
  const PreferenceStore store(path);
  EXPECT_EQ(store.Get("a"), Bytes{1});
  EXPECT_EQ(store.Get("b"), std::nullopt);
}

TEST(PreferenceStore, ADamagedFileIsNamedAndLeftAsItIs) {
  const support::TempFolder folder;
  const std::string path = folder.Path() + "/store.sqlite";
  const Bytes rubbish(4096, 7);
  files::Write(path, rubbish);

  // The braces matter: with parentheses the statement would declare a new variable called path
  // instead of opening the file.
  EXPECT_THAT([&] { PreferenceStore{path}; },
              testing::ThrowsMessage<IOException>(testing::HasSubstr("store.sqlite")));
  EXPECT_EQ(files::Read(path), rubbish);
}

// The file of a store of a few small values and a large one, with a page damaged as `damage`
// says; the large value fills whole pages with 0x5A.
std::string DamagedStore(const support::TempFolder& folder,
                         const std::function<void(Bytes& file, int pageSize)>& damage) {
  std::string path = folder.Path() + "/store.sqlite";
  {
    PreferenceStore store(path);
    store.Put("a", Bytes{1});
    // Far more than a page holds, so SQLite spreads the value over a chain of overflow pages.
    store.Put("large", Bytes(40'000, 0x5A));
    store.Put("z", Bytes{2});
  }
  // The store is closed by now, so its content is complete in the file and nothing later
  // overwrites the damage.
  Bytes file = Deref(files::Read(path));
  // The SQLite header keeps the page size at offset 16, high byte first: 0x10 and 0x00 give 4096.
  damage(file, file[16] << 8 | file[17]);
  files::Write(path, file);
  return path;
}

// The second page starts at pageSize, and bytes 3 and 4 of its header count its cells, high byte
// first. Flipping the high byte turns a count of 3 into 0xFF03, or 65283, more than a page can
// hold.
TEST(PreferenceStore, ABrokenTableIsFoundAtOpeningAndABrokenValueWhenItIsRead) {
  const support::TempFolder folder;
  // The table's first page: its count of cells.
  const std::string brokenTable =
      DamagedStore(folder, [](Bytes& file, int pageSize) { file[pageSize + 3] ^= 0xFF; });
  const Bytes before = Deref(files::Read(brokenTable));
  try {
    const PreferenceStore store(brokenTable);
    ADD_FAILURE() << "opened";
  } catch (const UnusableStoreException& error) {
    EXPECT_EQ(error.GetProblem(), UnusableStoreException::Problem::Damaged);
  }
  EXPECT_EQ(files::Read(brokenTable), before);

  // An overflow page of the large value, in the middle of its chain, that points nowhere.
  const support::TempFolder other;
  const std::string brokenValue = DamagedStore(other, [](Bytes& file, int pageSize) {
    // Searches from the end of the file and stops before the first two pages, which hold the
    // schema and the start of the table.
    for (int page = file.Length() / pageSize - 1; page > 1; page--) {
      uint8_t* start = file.data() + page * pageSize;
      const bool full =
          std::all_of(start + 4, start + pageSize, [](uint8_t b) { return b == 0x5A; });
      // An overflow page begins with the number of the next one in four bytes, and zero ends the
      // chain.
      const bool last = start[0] == 0 && start[1] == 0 && start[2] == 0 && start[3] == 0;
      if (!full || last) continue;
      // As the high byte this makes the next page number at least 0x7F000000, far past the end of
      // the file.
      start[0] = 0x7F;
      return;
    }
    FAIL() << "no overflow page";
  });
  const PreferenceStore store(brokenValue);
  EXPECT_EQ(store.Get("a"), Bytes{1});
  EXPECT_EQ(store.Get("z"), Bytes{2});
  // Listing the keys does not follow the broken chain; reading the large value does.
  EXPECT_THAT(store.Keys(), ElementsAre("a", "large", "z"));
  EXPECT_THROW(store.Get("large"), UnusableStoreException);
}

// What befalls it while the game runs, so that the player can be told why a save failed.
TEST(PreferenceStore, SaysWhenItsFileIsDamagedOrGoneWhileItIsOpen) {
  const support::TempFolder folder;
  const std::string path = folder.Path() + "/store.sqlite";
  {
    PreferenceStore store(path);
    store.Put("0001", Bytes{1});
    DamageInPlace(path);
    EXPECT_THROW(store.Put("0001", Bytes{2}), UnusableStoreException);
  }
  // Clears the damaged file away so that the next store starts anew on the same path.
  files::Delete(path);
  PreferenceStore store(path);
  store.Put("0001", Bytes{1});
  // The open store still holds the deleted file, and the system would go on accepting writes to it
  // that no path leads to.
  files::Delete(path);
  EXPECT_THROW(store.Put("0001", Bytes{2}), FileGoneException);
}

// SQLite cannot then look at the file's name and takes it for moved, but the file is still there.
TEST(PreferenceStore, SaysThatItsFolderCannotBeWrittenWhenItsRightsAreTakenAwayWhileItIsOpen) {
  const support::TempFolder folder;
  support::AsUserWithoutRights({folder.Path()}, [&] {
    const std::string path = folder.Path() + "/store.sqlite";
    PreferenceStore store(path);
    store.Put("0001", Bytes{1});
    // No rights at all, then search alone, then read and search. None of them allows a new file in
    // the folder, such as the journal that a write needs. The trace shows them in decimal: 0, 64
    // and 320.
    for (const mode_t rights : {0000, 0100, 0500}) {
      SCOPED_TRACE(rights);
      ASSERT_EQ(chmod(folder.Path().c_str(), rights), 0);
      EXPECT_THROW(store.Put("0001", Bytes{2}), UnauthorizedAccessException);
      // With the rights back, the same store must work again without being reopened.
      ASSERT_EQ(chmod(folder.Path().c_str(), 0700), 0);
      EXPECT_EQ(store.Get("0001"), Bytes{1});
    }
    store.Put("0001", Bytes{3});
    EXPECT_EQ(store.Get("0001"), Bytes{3});

    // Another file put in its place, where the rights allow looking, has moved it.
    const std::string other = folder.Path() + "/other.sqlite";
    PreferenceStore{other}.Put("0001", Bytes{4});
    // The rename puts another file under the path, while the open store keeps the old one, which
    // now has no name.
    ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
    EXPECT_THROW(store.Put("0001", Bytes{5}), FileGoneException);
  });
}

TEST(VirtualClock, WorkersTakeTurnsInTheOrderOfTheirDeadlines) {
  Clock::UseVirtual(0);
  std::string order;
  for (const auto& [name, period] : {std::pair('a', 30), std::pair('b', 20)}) {
    // The name and period are copied, since the loop's variables are gone while the worker still
    // runs. The string is shared by reference, so the workers are stopped before it is read.
    Clock::StartWorker([&order, name = name, period = period] {
      while (true) {
        Clock::Sleep(period);
        order += name + std::to_string(Clock::NowMillis()) + " ";
      }
    });
  }

  // The turns fall at 20 for b, 30 for a and 40 for b. At 60 both are due, a goes first, and both
  // have run before the order is checked.
  Clock::Sleep(60);
  Clock::StopWorkers();
  Clock::UseReal();
  EXPECT_EQ(order, "b20 a30 b40 a60 b60 ");
}

TEST(RealClock, StoppingReleasesAWorkerThatWaitsForEver) {
  std::atomic<bool> unwound = false;
  Clock::StartWorker([&] {
    // The condition never holds, so this runs just when stopping unwinds the worker's stack. That
    // the flag is set right after StopWorkers shows that the call waits for the unwinding.
    ScopeExit note([&] { unwound = true; });
    Clock::WaitUntil([] { return false; });
  });
  Clock::StopWorkers();
  EXPECT_TRUE(unwound);
}

TEST(Machine, ZonesGiveTheirStandardOffset) {
  // Offsets are in milliseconds and leave out summer time: Kathmandu is 5 h 45 min ahead, 20700
  // seconds. The signs in the Etc zones are reversed, so GMT+12 lies twelve hours behind UTC. An
  // unknown name and one that climbs out of the zone folder both give no offset.
  const std::pair<const char*, std::optional<int>> cases[] = {{"Etc/GMT+12", -43200000},
                                                              {"America/New_York", -18000000},
                                                              {"Europe/London", 0},
                                                              {"Asia/Kathmandu", 20700000},
                                                              {"Australia/Eucla", 31500000},
                                                              {"Asia/Tokyo", 32400000},
                                                              {"America/St_Johns", -12600000},
                                                              {"No/Where", std::nullopt},
                                                              {"../../etc/passwd", std::nullopt}};
  for (const auto& [zone, offset] : cases)
    EXPECT_EQ(machine::StandardUtcOffset(zone), offset) << zone;
}

}  // namespace
}  // namespace engine
