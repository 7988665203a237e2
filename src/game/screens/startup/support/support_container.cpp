/*
 * Packs the records of the system store into one block container for an upload, and turns a
 * received container or bare game save back into records. ApplyDownload sorts the bytes by their
 * header, then the saves are parsed and checked, the player is asked where a system save came
 * along, and Store writes last. Keep that order: a bad block must throw before a record changes.
 */
#include "game/screens/startup/support/support_container.h"

#include "framework/base/config.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "game/screens/startup/save_slot.h"

namespace game {
namespace {

constexpr std::string_view SIGNATURE = "save";
// Four bytes of signature, the format byte, the application type and the kind; so the kind sits at
// index 6.
constexpr int HEADER_SIZE = 7;
constexpr int KIND_ALL_RECORDS = -1;  // kinds from 0 up hold one game save

// A game save that has been checked and is ready to be stored.
struct IncomingSave {
  int record;
  Bytes data;
  // Kept when a block arrives empty, so that storing it lists the slot as empty.
  int date = SaveSlot::EMPTY;
  std::string name;
  int64_t money = 0;
};

Property ReadTree(ByteView data) {
  Property tree;
  tree.Load(data);
  return tree;
}

// The two checks exclude each other: a game save must lack the very string that CheckSystemSave
// demands, so neither can pass for the other.
IncomingSave CheckGameSave(int record, Bytes data) {
  const Property save = ReadTree(data);
  if (!save.bins.HasIndex(SAVEB_PLAYER) || save.strs.HasIndex(SYSSAVES_AUTO2_MONEY)) {
    throw FormatException("not a game save");
  }
  return {record, std::move(data), AppData::GetSaveTime(save), save.strs[SAVES_NAME],
          save.lngs[SAVEL_MONEY]};
}

void CheckSystemSave(ByteView data) {
  const Property save = ReadTree(data);
  if (!save.ints.HasIndex(SYSSAVEI_AUTO2_DATE) || !save.strs.HasIndex(SYSSAVES_AUTO2_MONEY)) {
    throw FormatException("not a system save");
  }
}

// The slots, their listing and the system save that replaces it, if any, are stored together: after
// a crash or a failed write all of them are as they were, in memory too, or all are new.
void Store(const Array<IncomingSave>& saves, const std::optional<Bytes>& system = std::nullopt) {
  // The transaction covers records only, while SaveSlot edits the listing inside sysSave_; this
  // copy lets the catch block undo those edits.
  const Property listed = *App().sysSave_;
  try {
    RecordStore::Transaction transaction;
    for (const IncomingSave& save : saves) {
      RecordStore::WriteRecord(RS_SYSTEM, save.record, save.data);
      const SaveSlot slot = SaveSlot::OfRecord(save.record);
      slot.Date() = save.date;
      slot.Name() = save.name;
      slot.Money() = std::to_string(save.money);
    }
    App().SaveSystem();
    // Comes after SaveSystem, so that the received system save is the last write; sysSave_ in
    // memory is not replaced here.
    if (system) RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, *system);
    transaction.Commit();
  } catch (const std::exception&) {
    *App().sysSave_ = listed;
    throw;
  }
}

DownloadOutcome ApplyAllRecords(InputStream& blocks, const std::function<SystemDataAnswer()>& ask) {
  const Bytes system = StreamUtil::ReadBlock(blocks);
  Array<IncomingSave> saves;
  // Blocks carry no record number, only their position. A container that ends after two slots
  // gives two saves, and the later slots stay untouched.
  for (int record = RSSYS_SAVE1; record <= RSSYS_AUTO2 && blocks.Available() > 0; ++record) {
    Bytes block = StreamUtil::ReadBlock(blocks);
    saves.push_back(block.empty() ? IncomingSave{record} : CheckGameSave(record, std::move(block)));
  }

  // Asked once the slots have parsed, so a damaged one throws before the player is bothered.
  const SystemDataAnswer answer = ask();
  if (answer == SystemDataAnswer::Cancel) return DownloadOutcome::Cancelled;

  // The system save describes all four slots, so it goes only with all four.
  const bool replace = answer == SystemDataAnswer::Replace && saves.Length() == RSSYS_AUTO2;
  if (!replace) {
    Store(saves);
    return DownloadOutcome::Applied;
  }
  // Checked only when it will be used; a player who keeps the present system data can still take
  // the slots.
  CheckSystemSave(system);
  Store(saves, system);
  return DownloadOutcome::SystemReplaced;
}

}  // namespace

Bytes PackAllRecords() {
  ByteArrayOutputStream container;
  container.Write(AsBytes(SIGNATURE));
  container.Write('0');
  container.Write(Config::APPLI_TYPE);
  container.Write(KIND_ALL_RECORDS);

  const RecordStore store(RS_SYSTEM);
  for (int record = 0; record < store.GetNumRecords(); ++record) {
    StreamUtil::WriteBlock(container, store.ReadRecord(record));
  }
  return container.ToByteArray();
}

DownloadOutcome ApplyDownload(ByteView data, const std::function<SystemDataAnswer()>& ask) {
  if (data.empty()) return DownloadOutcome::NothingReceived;
  if (Count(data) < HEADER_SIZE || !AsText(data).starts_with(SIGNATURE)) {
    Store({CheckGameSave(RSSYS_SAVE1, ToBytes(data))});
    return DownloadOutcome::Applied;
  }

  // The cast must be signed, or the byte 0xFF would read as 255 and not as -1.
  const auto kind = static_cast<int8_t>(data[HEADER_SIZE - 1]);
  ByteArrayInputStream blocks(data.subspan(HEADER_SIZE));
  if (kind == KIND_ALL_RECORDS) return ApplyAllRecords(blocks, ask);
  if (kind < 0) throw FormatException(fmt::format("a container of kind {} holds no saves", kind));

  Store({CheckGameSave(RSSYS_SAVE1, StreamUtil::ReadBlock(blocks))});
  return DownloadOutcome::Applied;
}

}  // namespace game
