#include "framework/io/storage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/files.h"
#include "engine/core/printable.h"
#include "engine/core/scope_exit.h"
#include "engine/system/assets.h"
#include "engine/system/debug_log.h"
#include "framework/base/maths/numbers.h"
#include "framework/formats/data_sums.h"
#include "framework/formats/scramble.h"
#include "framework/io/asset_reader.h"
#include "framework/io/codecs.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre, testing::EndsWith, testing::StartsWith, testing::StrEq,
    testing::ThrowsMessage;

class Stored : public testing::Test, protected support::Sandbox {};

TEST_F(Stored, FolderAndHeapBehaveAlike) {
  for (const int media : {Storage::MEDIA_FILES, Storage::MEDIA_HEAP}) {
    const Storage storage = *Storage::Open(media);
    storage.Write("a/b.gif", Bytes{1});
    storage.Write("a/b.gif", Bytes{1, 2});
    EXPECT_THAT(*storage.GetFiles(), ElementsAre("a/b.png"));
    EXPECT_EQ(storage.GetSize("a/b.png"), 2);

    storage.Delete("a/b.gif");
    EXPECT_FALSE(storage.Exists("a/b.png") || storage.Read("a/b.png"));
    EXPECT_EQ(storage.GetSize("a/b.png"), -1);
  }
  EXPECT_FALSE(Storage::Open(5));
}

TEST_F(Stored, ADeniedAccessCarriesAdviceForThePlayer) {
  try {
    Permitted([] { throw engine::UnauthorizedAccessException("denied"); });
    FAIL();
  } catch (const NotPermitException& error) {
    EXPECT_THAT(error.DisplayMessage(), testing::EndsWith("※需要保存游戏。"));
    EXPECT_EQ(error.Message(), "denied");  // for the log
  }
}

TEST_F(Stored, ARecordIsAChecksumAndItsPayloadAndAnyDamageShows) {
  RecordStore::SetPreferenceMode(true);
  RecordStore::WriteRecord(0, 3, AsBytes("abc"));
  EXPECT_THAT(device.preferences["0003"],
              ElementsAre(0, 0, 0, 0, 0x35, 0x9A, 0x67, 0xD0, 'a', 'b', 'c'));

  Encrypter::SetEncryptionKey(KeyBytes(DEFAULT_RECORD_KEY));
  RecordStore::WriteRecord(0, 3, AsBytes("abc"));
  Bytes& stored = device.preferences["0003"];
  EXPECT_EQ(stored[0], DEFAULT_RECORD_KEY[0] & 0xFF);
  for (uint8_t& byte : stored) {
    byte ^= 1;
    EXPECT_THROW(RecordStore::ReadRecord(0, 3), IllegalFileException);
    byte ^= 1;
  }
  EXPECT_EQ(RecordStore::ReadRecord(0, 3), ToBytes("abc"));
}

TEST_F(Stored, AStoreCountsAndRemovesOnlyItsOwnRecords) {
  device.preferences["_other"] = {1};
  for (const bool inPreferences : {true, false}) {
    RecordStore::SetPreferenceMode(inPreferences);
    RecordStore::Setup();
    const RecordStore saves(0), other(2);
    saves.WriteRecord(4, Bytes{1});
    other.WriteRecord(0, Bytes{2});
    EXPECT_EQ(saves.AddRecord(), 5);
    EXPECT_EQ(saves.GetRecordSize(4), 9);

    saves.RemoveAllRecord();
    EXPECT_EQ(saves.GetNumRecords(), 0);
    EXPECT_THAT(saves.ReadRecord(4), ElementsAre());
    EXPECT_THAT(other.ReadRecord(0), ElementsAre(2));
  }
  EXPECT_TRUE(device.preferences.contains("_other"));
}

TEST_F(Stored, ARecordKeptAsideIsCopiedAsStoredAndCountsForNoStore) {
  for (const bool inPreferences : {true, false}) {
    RecordStore::SetPreferenceMode(inPreferences);
    RecordStore::Setup();
    const RecordStore saves(0);
    saves.RemoveAllRecord();
    saves.WriteRecord(0, AsBytes("abc"));
    const int stored = saves.GetRecordSize(0);

    const std::string first = saves.KeepAside(0, "damaged-1");
    const std::string second = saves.KeepAside(0, "damaged-1");
    EXPECT_EQ(first, "_0000.damaged-1");
    EXPECT_EQ(second, "_0000.damaged-1-2");
    EXPECT_EQ(saves.GetNumRecords(), 1);
    saves.WriteRecord(0, AsBytes("new"));
    for (const std::string& aside : {first, second}) {
      const Bytes copy = inPreferences ? device.preferences[aside]
                                       : *Storage::Open(Storage::MEDIA_RECORDS)->Read(aside);
      EXPECT_EQ(copy.Length(), stored);
    }
  }
}

TEST_F(Stored, ATransactionInsideAnotherIsPartOfItsCommitOrRollback) {
  RecordStore::SetPreferenceMode(true);
  device.calls.clear();
  {
    RecordStore::Transaction outer;
    {
      RecordStore::Transaction inner;
      inner.Commit();
    }
    outer.Commit();
  }
  {
    RecordStore::Transaction outer;
    { const RecordStore::Transaction failed; }
    EXPECT_THROW(outer.Commit(), IOException);
  }
  { const RecordStore::Transaction unwound; }

  EXPECT_THAT(device.calls,
              ElementsAre("BeginPreferenceTransaction()", "CommitPreferenceTransaction()",
                          "BeginPreferenceTransaction()", "RollbackPreferenceTransaction()",
                          "BeginPreferenceTransaction()", "RollbackPreferenceTransaction()"));
}

TEST_F(Stored, TheFileListAnswersForAnyExtensionOfAListedName) {
  AddAsset("filelist", " logo.png \r\nREADME\r\n\r\n");
  EXPECT_TRUE(AssetReader::Exist("logo.gif"));
  EXPECT_TRUE(AssetReader::Exist("logo"));
  EXPECT_TRUE(AssetReader::Exist("README"));
  EXPECT_FALSE(AssetReader::Exist("filelist"));  // only what the list names
}

// The list is optional, so one that is no file or far longer than a list can be is no list.
TEST_F(Stored, AFileListThatCannotBeReadLeavesTheFilesToAnswer) {
  const std::string list = folder.Path() + "/Data/filelist";
  AddAsset("present.txt", "here");
  const std::function<void()> places[] = {
      [&] { engine::files::CreateFolder(list); },
      [&] { std::filesystem::create_symlink("/dev/zero", list); },
      [&] {
        AddAsset("filelist", "absent.txt\n");
        std::filesystem::resize_file(list, 64 * 1024 * 1024);
      },
  };
  for (const auto& place : places) {
    std::filesystem::remove_all(list);
    place();
    AssetReader::Reset();
    EXPECT_TRUE(AssetReader::Exist("present.txt"));
    EXPECT_FALSE(AssetReader::Exist("absent.txt"));
  }
}

// A listed file is checked as it is read: one that is gone, cut or changed cannot be read, and the
// error names it; files that the list does not name are read as they are.
TEST_F(Stored, TheListOfWrittenFilesTellsADamagedFileFromASoundOne) {
  const std::string written = "the bytes that were written";
  AddAsset("checksums", WriteDataSums({{"sound.txt", SumOf(AsBytes(written))},
                                       {"cut.txt", SumOf(AsBytes(written))},
                                       {"changed.txt", SumOf(AsBytes(written))},
                                       {"gone.txt", SumOf(AsBytes(written))}}));
  AddAsset("sound.txt", written);
  AddAsset("cut.txt", written.substr(0, 9));
  AddAsset("changed.txt", "The bytes that were written");
  AddAsset("unlisted.txt", "anything");
  AssetReader::CheckPackage();

  EXPECT_EQ(AssetReader::GetData("sound.txt"), ToBytes(written));
  EXPECT_EQ(AssetReader::GetData("unlisted.txt"), ToBytes("anything"));
  EXPECT_TRUE(AssetReader::Exist("gone.txt"));
  const auto damage = [](const char* file) {
    try {
      AssetReader::GetData(file);
    } catch (const DamagedDataException& error) {
      return error.Message();
    }
    return std::string("no error");
  };
  // By the whole path that it was read from, as the system's own errors name a file.
  const std::string data = engine::Assets::Root() + "/Data/";
  EXPECT_EQ(damage("cut.txt"), data + "cut.txt: damaged: 9 bytes where 27 were written");
  EXPECT_EQ(damage("changed.txt"),
            data + "changed.txt: damaged: its bytes are not those that were written");
  EXPECT_EQ(damage("gone.txt"), data + "gone.txt: missing");
}

// What stands in a data file's place and is no file is never read as one, listed or not; a listed
// file far longer than was written is not read to its end.
TEST_F(Stored, WhatIsNoFileInADataFilesPlaceIsNamedWithTheSystemsReason) {
  const std::string data = folder.Path() + "/Data";
  AddAsset("checksums", WriteDataSums({{"folder.dat", SumOf(AsBytes("a"))},
                                       {"zero.dat", SumOf(AsBytes("a"))},
                                       {"grown.dat", SumOf(AsBytes("a"))}}));
  engine::files::CreateFolder(data + "/folder.dat");
  engine::files::CreateFolder(data + "/unlisted.dat");
  std::filesystem::create_symlink("/dev/zero", data + "/zero.dat");
  std::filesystem::create_symlink("/dev/zero", data + "/endless.txt");
  ASSERT_EQ(mkfifo((data + "/fifo.txt").c_str(), 0644), 0);
  AddAsset("grown.dat", std::string(1000, 'a'));
  AssetReader::CheckPackage();

  const auto problem = [](const char* file) {
    try {
      AssetReader::GetData(file);
    } catch (const DamagedDataException& error) {
      return error.Message();
    }
    return std::string("no error");
  };
  EXPECT_EQ(problem("folder.dat"), data + "/folder.dat: cannot be read: is a folder, not a file");
  EXPECT_EQ(problem("unlisted.dat"),
            data + "/unlisted.dat: cannot be read: is a folder, not a file");
  EXPECT_EQ(problem("zero.dat"), data + "/zero.dat: cannot be read: is a device, not a file");
  EXPECT_EQ(problem("endless.txt"), data + "/endless.txt: cannot be read: is a device, not a file");
  EXPECT_EQ(problem("fifo.txt"), data + "/fifo.txt: cannot be read: is a FIFO, not a file");
  EXPECT_EQ(problem("grown.dat"), data + "/grown.dat: damaged: 1000 bytes where 1 were written");
}

TEST_F(Stored, APackageWithoutASoundListOfItsFilesIsBroken) {
  EXPECT_THROW(AssetReader::CheckPackage(), DamagedDataException);
  const std::string list = WriteDataSums({{"a.txt", SumOf(AsBytes("a"))}});
  EXPECT_TRUE(ReadDataSums(list));
  std::string otherSize = list;
  otherSize[17] = '2';
  for (const std::string& damaged : {list.substr(0, list.size() - 2), otherSize, list + "\n"}) {
    EXPECT_FALSE(ReadDataSums(damaged)) << damaged;
  }
  AddAsset("checksums", list.substr(0, 10));
  AssetReader::Reset();
  EXPECT_THROW(AssetReader::CheckPackage(), DamagedDataException);
}

// A list whose last line is right for the lines before it, so that only what they say is tried.
std::string ListOf(std::string_view lines) {
  return fmt::format("{}end {:016x}\n", lines, DataHash(AsBytes(lines)));
}

// The list comes from outside: nothing but what the content compiler writes is taken.
TEST(DataSumsList, TakesOnlyWhatTheContentCompilerWrites) {
  const std::string sound = "0123456789abcdef 5 a.txt\n0123456789abcdef 0 sound/b.ogg\n";
  const DataSums read = Deref(ReadDataSums(ListOf(sound)));
  EXPECT_EQ(read.at("a.txt"), (DataSum{5, 0x0123456789abcdef}));
  EXPECT_EQ(read.at("sound/b.ogg").size, 0);

  const std::string largest = fmt::format("0123456789abcdef {} a.txt\n", DATA_FILE_LIMIT);
  EXPECT_TRUE(ReadDataSums(ListOf(largest)));
  const std::pair<const char*, std::string> lines[] = {
      {"negative size", "0123456789abcdef -5 a.txt\n"},
      {"size beyond any file", fmt::format("0123456789abcdef {} a.txt\n", DATA_FILE_LIMIT + 1)},
      {"size beyond 64 bits", "0123456789abcdef 9223372036854775808 a.txt\n"},
      {"size with a sign", "0123456789abcdef +5 a.txt\n"},
      {"size with a leading zero", "0123456789abcdef 05 a.txt\n"},
      {"no size", "0123456789abcdef a.txt\n"},
      {"two spaces", "0123456789abcdef  5 a.txt\n"},
      {"short hash", "123456789abcdef 5 a.txt\n"},
      {"long hash", "00123456789abcdef 5 a.txt\n"},
      {"hash not hex", "0123456789abcdeg 5 a.txt\n"},
      {"hash in capitals", "0123456789ABCDEF 5 a.txt\n"},
      {"no path", "0123456789abcdef 5 \n"},
      {"path out of the folder", "0123456789abcdef 5 ../a.txt\n"},
      {"path out of a folder inside", "0123456789abcdef 5 sound/../../a.txt\n"},
      {"path from the top", "0123456789abcdef 5 /etc/passwd\n"},
      {"path of an empty name", "0123456789abcdef 5 sound//a.txt\n"},
      {"path of a folder", "0123456789abcdef 5 sound/\n"},
      {"path with a carriage return", "0123456789abcdef 5 a.txt\r\n"},
      {"path with a zero byte", std::string("0123456789abcdef 5 a") + '\0' + ".txt\n"},
      {"a path twice", "0123456789abcdef 5 a.txt\n0123456789abcdef 6 a.txt\n"},
      {"paths out of order", "0123456789abcdef 5 b.txt\n0123456789abcdef 5 a.txt\n"},
      {"an empty line", "0123456789abcdef 5 a.txt\n\n"},
  };
  for (const auto& [name, line] : lines) EXPECT_FALSE(ReadDataSums(ListOf(line))) << name;

  std::string many;
  while (std::ssize(many) <= DATA_SUMS_LIMIT) {
    many += fmt::format("0123456789abcdef 5 {:08}.txt\n", many.size());
  }
  const std::string texts[] = {"",
                               std::string(1000, '\0'),
                               sound,
                               sound + "end 0123456789abcdef\n",
                               sound + fmt::format("end 0{:016x}\n", DataHash(AsBytes(sound))),
                               ListOf(sound).substr(1),
                               ListOf(sound) + ListOf(sound),
                               ListOf(many)};
  for (const std::string& text : texts) EXPECT_FALSE(ReadDataSums(text)) << text.substr(0, 40);
}

// A list that cannot be read, or is no file at all, names the list with the system's reason, in the
// words of every other file that cannot be read; one of an impossible line, damaged. None of them
// waits or is read without end.
TEST_F(Stored, AListThatIsNoSoundFileKeepsThePackageFromBeingChecked) {
  const std::string list = folder.Path() + "/Data/checksums";
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { fs::create_symlink("/dev/zero", list); }, "cannot be read: is a device, not a file"},
      {[&] { mkfifo(list.c_str(), 0644); }, "cannot be read: is a FIFO, not a file"},
      {[&] { fs::create_directories(list); }, "cannot be read: is a folder, not a file"},
      {[&] { AddAsset("checksums", std::string(DATA_SUMS_LIMIT + 1, ' ')); },
       fmt::format("cannot be read: holds more than the {} bytes that it can", DATA_SUMS_LIMIT)},
      {[&] {
         AddAsset("checksums", WriteDataSums({{"a.txt", {-5, 0}}}));
       },
       "damaged"},
  };
  for (const auto& [prepare, problem] : cases) {
    fs::create_directories(folder.Path() + "/Data");
    prepare();
    AssetReader::Reset();
    EXPECT_THAT([] { AssetReader::CheckPackage(); },
                testing::ThrowsMessage<DamagedDataException>(testing::EndsWith(
                    "checksums: " + problem + ", so the game's files cannot be checked")));
    fs::remove_all(list);
  }
}

// A Data folder is shared by every machine that it is installed on, so its sums are the same on
// each: these were taken on one machine and must hold on any other.
TEST(DataHash, IsTheSameOnEveryMachine) {
  Bytes counted;
  for (int i = 0; i < 45; i++) counted.push_back(static_cast<uint8_t>(i * 37));
  EXPECT_EQ(DataHash(Bytes()), 0x9090306c6e91ed59u);
  EXPECT_EQ(DataHash(counted), 0x1bf7ce2511916ebbu);
}

TEST_F(Stored, OnlyTopLevelArchivesAreUnscrambled) {
  Bytes scrambled = ToBytes("archive");
  Scramble(scrambled, KeyBytes(DEFAULT_RECORD_KEY));
  AddAsset("com.dat", scrambled);
  AddAsset("sound/com.dat", "plain");
  AssetReader::SetSecurity(true);
  RecordStore::SetResourceFiles({{"com"}});

  RecordStore::WriteRecord(1, 0, Bytes{1});
  EXPECT_EQ(RecordStore::ReadRecord(1, 0), ToBytes("archive"));
  EXPECT_EQ(AssetReader::GetData("sound/com.dat"), ToBytes("plain"));
  EXPECT_FALSE(AssetReader::GetData("../Data/com.dat"));
}

TEST_F(Stored, AnArchivePrefersVariantsAndIgnoresCase) {
  AddArchive("a.dat", {{"Logo.png", "plain"},
                       {"Japanese.lproj/logo.png", "local"},
                       {"English.lproj/only.png", "english"},
                       {"icon.png", "plain"},
                       {"drawable-hdpi/icon.png", "dense"}});
  const JarInflater archive = Deref(JarInflater::OpenAsset("a.dat"));
  EXPECT_EQ(archive.GetData("LOGO.gif"), ToBytes("local"));
  EXPECT_EQ(archive.GetData("icon.png"), ToBytes("dense"));
  EXPECT_FALSE(archive.Exist("only.png"));
}

TEST_F(Stored, ADirectoryServesLooseFilesBeforeItsArchive) {
  AddArchive("sound.dat", {{"snd.txt", "list"}, {"a.ogg", "packed"}});
  AddAsset("sound/a.ogg", "loose");
  const JarInflater directory = JarInflater::OpenDirectory("sound");
  EXPECT_EQ(directory.GetData("snd.inf"), ToBytes("list"));
  EXPECT_EQ(directory.GetData("a.mld"), ToBytes("loose"));
  EXPECT_FALSE(directory.Exist("snd.inf"));
}

TEST_F(Stored, AnArchiveHasTheAgreedLayoutAndDamageIsAnError) {
  const ArchiveEntry entries[] = {{"a", {7}}};
  Bytes packed = PackArchive(entries);
  EXPECT_THAT(Bytes(packed.begin() + 4, packed.end()),
              ElementsAre(0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 1, 'a', 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                          0, 1, 7));
  for (int length = 0; length < packed.Length(); ++length) {
    EXPECT_THROW(JarInflater(ByteView(packed).first(length)), EOFException);
  }

  packed[packed.Length() - 2] = 2;  // a body longer than the data
  EXPECT_THROW(JarInflater(packed).GetData("a"), IndexOutOfRangeException);
}

// Whether it is listed among the files that were written or not, an archive of the Data folder
// that cannot be decoded is named by the whole path that it was read from, with what went short.
TEST_F(Stored, AnArchiveOfTheDataFolderThatCannotBeDecodedIsNamed) {
  const ArchiveEntry entries[] = {{"a", {7, 8, 9}}};
  const Bytes packed = PackArchive(entries);
  AddAsset("cut.dat", ByteView(packed).first(packed.Length() - 2));
  RecordStore::SetResourceFiles({{"cut"}});
  const std::string cut = engine::Assets::Root() + "/Data/cut.dat: damaged: ";
  EXPECT_THAT([] { JarInflater::OpenRecord(RecordStore::RESOURCE_STORE, 0); },
              ThrowsMessage<DamagedDataException>(
                  StrEq(cut + "it ends after 5 of the 7 bytes that were to be read")));
  EXPECT_THAT([] { JarInflater::OpenAsset("cut.dat"); },
              ThrowsMessage<DamagedDataException>(StartsWith(cut)));

  Bytes longBody = packed;
  longBody[longBody.Length() - 4] = 4;  // a body longer than the data
  EXPECT_THAT([&] { JarInflater(longBody, "long.dat").GetData("a"); },
              ThrowsMessage<DamagedDataException>(
                  StartsWith(engine::Assets::Root() + "/Data/long.dat: damaged: ")));
  Bytes negative = packed;
  negative[4] = 0x80;  // the data's size
  EXPECT_THAT([&] { JarInflater(negative, "negative.dat"); },
              ThrowsMessage<DamagedDataException>(EndsWith("negative.dat: damaged: it holds a "
                                                           "length of -2147483641, which nothing "
                                                           "can have")));
  // Gone, and needed: it is named as missing, not met as nothing or as a file of no bytes.
  const std::string gone = engine::Assets::Root() + "/Data/gone.dat: missing";
  EXPECT_THAT([] { JarInflater::RequireAsset("gone.dat"); },
              ThrowsMessage<DamagedDataException>(StrEq(gone)));
  RecordStore::SetResourceFiles({{"gone"}});
  EXPECT_THAT([] { JarInflater::OpenRecord(RecordStore::RESOURCE_STORE, 0); },
              ThrowsMessage<DamagedDataException>(StrEq(gone)));
}

// What a decoder meets in bytes of a file of the Data folder is that file's damage: bytes that end
// early, hold an impossible length or place, or are not of their format. An error of anything
// else, as of the disk or the save folder, is not, and goes on as it was.
TEST_F(Stored, OnlyBytesThatCannotBeDecodedAreAFilesDamage) {
  const std::string named = engine::Assets::Root() + "/Data/a.png: damaged: ";
  const auto decoding = [](auto error) {
    return [=] { DecodingData("a.png", [&] { throw error; }); };
  };
  EXPECT_THAT(decoding(FormatException("not a picture")),
              ThrowsMessage<DamagedDataException>(StrEq(named + "not a picture")));
  EXPECT_THAT(decoding(EOFException("it ends")),
              ThrowsMessage<DamagedDataException>(StrEq(named + "it ends")));
  EXPECT_THAT(decoding(OverflowException("too long")),
              ThrowsMessage<DamagedDataException>(StrEq(named + "too long")));
  EXPECT_THAT(decoding(IndexOutOfRangeException("index 1 of 1")),
              ThrowsMessage<DamagedDataException>(StrEq(named + "index 1 of 1")));

  // Its message, not "<path>: damaged: …".
  EXPECT_THAT(decoding(IOException("the saves cannot be written")),
              ThrowsMessage<IOException>(StrEq("the saves cannot be written")));
  EXPECT_THROW(decoding(engine::UnauthorizedAccessException("denied"))(),
               engine::UnauthorizedAccessException);
  EXPECT_THROW(decoding(engine::DiskFullException("full"))(), engine::DiskFullException);
  EXPECT_THROW(decoding(std::runtime_error("other"))(), std::runtime_error);
  // Damage already named keeps the name of its own file.
  EXPECT_THAT(decoding(DamagedDataException("b.dat", "missing")),
              ThrowsMessage<DamagedDataException>(EndsWith("/Data/b.dat: missing")));
}

// A reason that quotes the text of a file quotes only its start: a field of a whole file's noise
// where a number should be reads as a few dozen characters, cut where the terminal's escapes and
// the characters allow, and a short field is quoted whole.
TEST_F(Stored, AReasonQuotesOnlyAShortPieceOfTheFilesText) {
  const auto parsedIn = [](std::string_view file, std::string field) {
    try {
      DecodingData(file, [&] { JInteger::ParseInt(field); });
    } catch (const DamagedDataException& damage) {
      return engine::Printable(damage.Message());
    }
    ADD_FAILURE() << field;
    return std::string();
  };
  const std::string named = engine::Assets::Root() + "/Data/formats.txt: damaged: ";
  EXPECT_EQ(parsedIn("formats.txt", "ten"), named + "\"ten\" is not a number");

  std::string noise;
  for (int i = 0; i < 400; ++i) noise += static_cast<char>(0x80 + i % 0x40);
  EXPECT_EQ(parsedIn("noise.txt", noise),
            engine::Assets::Root() +
                "/Data/noise.txt: damaged: "
                "\"\\x80\\x81\\x82\\x83\\x84\\x85\\x86\\x87\\x88\\x89...\" is not a number");
  // Of a character that would not fit whole, nothing.
  EXPECT_EQ(parsedIn("snow.txt", std::string(38, 'a') + "雪雪雪"),
            engine::Assets::Root() + "/Data/snow.txt: damaged: \"" + std::string(38, 'a') +
                "...\" is not a number");
}

// The line that names a file's damage joins the decoder's reason and what the game does with a
// ";", before which a library's sentence loses its full stop; an ellipsis and a quote keep theirs.
TEST_F(Stored, TheLineOfADamageJoinsItsReasonAndWhatTheGameDoes) {
  struct Reason {
    const char* file;
    const char* reason;
    const char* told;
  };
  const Reason reasons[] = {
      {"a.png", "Error reading the PNG file.", "Error reading the PNG file; the game goes on"},
      {"b.png", "not a PNG, JPEG or GIF picture",
       "not a PNG, JPEG or GIF picture; the game goes on"},
      {"c.txt", "it runs on...", "it runs on...; the game goes on"},
      {"d.txt", "\"1.\" is not a number", "\"1.\" is not a number; the game goes on"},
  };
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  const engine::ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });
  for (const Reason& reason : reasons) {
    try {
      DecodingData(reason.file, [&] { throw FormatException(reason.reason); });
    } catch (const DamagedDataException& damage) {
      EXPECT_TRUE(TellDamagedData(damage, "the game goes on"));
      // Once only.
      EXPECT_FALSE(TellDamagedData(damage, "the game goes on"));
    }
  }
  std::vector<std::string> expected;
  for (const Reason& reason : reasons) {
    expected.push_back(fmt::format("vantorra: {}/Data/{}: damaged: {}", engine::Assets::Root(),
                                   reason.file, reason.told));
  }
  EXPECT_EQ(told, expected);
}

}  // namespace
}  // namespace orvo
