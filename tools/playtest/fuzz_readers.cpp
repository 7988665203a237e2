#include "playtest/fuzz_readers.h"

#include <filesystem>

#include "engine/system/assets.h"
#include "framework/formats/archive_format.h"
#include "framework/formats/byte_writer.h"
#include "framework/formats/compressor.h"
#include "framework/formats/data_sums.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/locale/language.h"
#include "framework/locale/language_state.h"
#include "framework/media/text_layout.h"
#include "framework/platform/service/app_list.h"
#include "framework/platform/service/orvo_base.h"
#include "game/core/app_data.h"
#include "game/online/friends/friend_data.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/support/support_container.h"
#include "game/ui/form_manager.h"
#include "support/game/game_online.h"

namespace playtest {
namespace {

using namespace game;
using support::FakeService, support::GameDriver;

constexpr int FRAMES_BEFORE_SAVING = 600;  // so that guests, buses and buildings are saved too
constexpr int FRAMES_AFTER_LOAD = 10;
constexpr std::string_view MARKUP =
    "<co=60,100,200>雪</co>falls<br><si=14>on 山</si> <0>。\n<b>Snow</b>　<al=1>晴れ</al>";

Bytes BytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// The first slot holds what the game has just written.
Array<Bytes> SavedGame() {
  return {RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1)};
}

// The record store gives the bytes a valid checksum, so the save's own reader meets them. What
// loads is also run and drawn.
void LoadAndPlay(ByteView save) {
  GameDriver& driver = BootForReading();
  driver.GoToTitle();
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, save);
  App().LoadGame(0, false);
  FormManager::GetInstance().ChangeCurrentForm(App().frmGame_);
  driver.Skip(FRAMES_AFTER_LOAD);
  driver.Step();
}

void ApplyContainer(ByteView data) {
  ApplyDownload(data, [] { return SystemDataAnswer::Keep; });
}

Array<Bytes> ServiceReplies() {
  ByteWriter blocks;
  blocks.Block(Compressor::Compress(AsBytes("1\tname=Yuki\n2\tname=Haru")));
  blocks.Block(AsBytes("stamp"));
  return {
      BytesOf("OK\n105\n1500000000000\nuser-1\nfriend-1\n1"),
      BytesOf("OK\n123456789|Yuki|1,12345|Haru|2"),
      BytesOf(FakeService::Ok(AsText(blocks.Written())).body),
  };
}

// Every request that the client and the friend lists read a reply of gets the same bytes. Most of
// them refuse what another one takes.
void ReadReplies(ByteView data) {
  static FakeService& service = support::BootWithService();
  const support::HttpReply reply{std::string(AsText(data))};
  for (const char* script : {"login.php", "appli.php", "lineup.php", "langpack.php",
                             "friend_search.php", "friend_get.php", "friend_random.php"}) {
    service.OnSigned(script, reply);
  }
  ScopeExit reset([] { service.Reset(); });

  FriendData& friends = MyFriend::GetInstance();
  if (!friends.CheckRegistFriend()) friends.SetFriendName("Aki");

  int accepted = 0;
  const auto attempt = [&accepted](const std::function<void()>& request) {
    try {
      request();
      ++accepted;
    } catch (const Exception&) {
    }
  };
  attempt([] { OrvoBase::GetInstance().ConnectLogin(true, false); });
  attempt([] { AppList::Parse(OrvoBase::ConnectAppList(0)); });
  attempt([] {
    const Array<Bytes> blocks = OrvoBase::ConnectLineupList("0");
    if (!blocks.empty()) Compressor::Expand(blocks[0]);
  });
  attempt([] { OrvoBase::ConnectLangPackLib(); });
  attempt([&] { friends.CgiSearchFriend("12345"); });
  attempt([&] { friends.CgiRandomFriend(); });
  attempt([&] { friends.CgiGetFriendList(); });
  if (accepted == 0) throw IOException("no request took the reply");
}

Array<Bytes> LanguagePacks() {
  return {BytesOf(Language::MakeLangPackTemplate(false, APPLI_VERSION).data),
          BytesOf(Language::MakeLangPackTemplate(true, APPLI_VERSION).data)};
}

// The pack is loaded as a downloaded one would be, and used. The next pack replaces it.
void ReadLanguagePack(ByteView data) {
  Language::GetLanguagePackInfo(data);
  LoadLanguagePack(ToBytes(data));
  Language::TranslateText("游戏保存完成", true);
  Language::LT("技能:<0>", "雪");
}

Array<Bytes> CompressedData() {
  const Bytes text = BytesOf(MARKUP);
  const std::array<ArchiveEntry, 2> entries{ArchiveEntry{"a.txt", Compressor::Compress(text)},
                                            ArchiveEntry{"b.bin", Compressor::Compress({})}};
  return {Compressor::Compress(text), PackArchive(entries)};
}

// A Huffman stream, or else an archive of Huffman streams.
void Expand(ByteView data) {
  try {
    Compressor::Expand(data);
    return;
  } catch (const Exception&) {
  }

  const JarInflater archive(data);
  for (const std::string& name : archive.GetFiles()) {
    if (const std::optional<Bytes> entry = archive.GetData(name)) Compressor::Expand(*entry);
  }
}

void LayOut(ByteView markup) {
  for (const float width : {120.0f, 8.0f}) {
    TextLayout layout;
    layout.SetSize(width, 60);
    layout.SetText(AsText(markup));
    layout.Flush();
    layout.GetHeight();
  }
}

// The game's own list, and a small one.
Array<Bytes> DataSumLists() {
  const std::optional<Bytes> own = engine::Assets::Read(fmt::format("Data/{}", DATA_SUMS_FILE),
                                                        engine::files::ReadLimit{DATA_SUMS_LIMIT});
  Array<Bytes> lists{BytesOf(WriteDataSums(
      {{"sound/theme.ogg", SumOf(AsBytes("theme"))}, {"system.dat", SumOf(Bytes())}}))};
  if (own) lists.push_back(*own);
  return lists;
}

// The list that the bytes hold, or a refusal as the game's own.
DataSums TakenList(ByteView data) {
  std::optional<DataSums> sums = ReadDataSums(AsText(data));
  if (!sums) throw FormatException("not a list of the Data folder's files");
  return std::move(*sums);
}

// A list that is taken names only files inside the Data folder, of sizes that a file can have.
void ReadDataSumList(ByteView data) {
  for (const auto& [path, sum] : TakenList(data)) {
    const std::string inside = (std::filesystem::path("Data") / path).lexically_normal().string();
    if (!inside.starts_with("Data/") || inside.size() == 5 || sum.size < 0 ||
        sum.size > DATA_FILE_LIMIT) {
      throw std::logic_error(fmt::format("a list names {} of {} bytes", inside, sum.size));
    }
  }
}

}  // namespace

GameDriver& BootForReading() {
  static GameDriver& driver = []() -> GameDriver& {
    support::BootWithService();
    GameDriver& booted = GameDriver::Get();
    booted.StartNewGame();
    booted.Play(FRAMES_BEFORE_SAVING);
    App().SaveGame(false);
    booted.GoToTitle();
    return booted;
  }();
  return driver;
}

const Array<OutsideReader>& OutsideReaders() {
  BootForReading();
  static const Array<OutsideReader> readers{
      {"save", SavedGame, LoadAndPlay},
      {"container", [] { return Array<Bytes>{PackAllRecords()}; }, ApplyContainer},
      {"service_reply", ServiceReplies, ReadReplies},
      {"language_pack", LanguagePacks, ReadLanguagePack},
      {"compressed", CompressedData, Expand},
      {"markup", [] { return Array<Bytes>{BytesOf(MARKUP)}; }, LayOut},
      {"checksums", DataSumLists, ReadDataSumList},
  };
  return readers;
}

const OutsideReader& FindOutsideReader(std::string_view name) {
  for (const OutsideReader& reader : OutsideReaders()) {
    if (reader.name == name) return reader;
  }
  throw ArgumentException(fmt::format("no reader is called {}", name));
}

bool ReadFromOutside(const OutsideReader& reader, ByteView data) {
  BootForReading();
  try {
    reader.read(data);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace playtest
