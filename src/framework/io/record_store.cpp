/*
 * Keeps numbered records as entries of the device's preference store or of a folder; the entry
 * functions below choose by usePreference. Writing seals the data with a checksum and then encodes
 * it, and reading undoes both in reverse order. A store that serves resources reads packaged files
 * instead, and WriteRecord and AddRecord do nothing for it. Transactions nest through one depth
 * counter, and the outermost one alone begins, commits or rolls back. Without preferences, Setup
 * has to open the folder before the first entry is used.
 */
#include "framework/io/record_store.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/io/codecs.h"
#include "framework/io/errors.h"
#include "framework/io/file_names.h"
#include "framework/io/storage.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

constexpr int RECORDS_PER_STORE = 1000;

// Set at start-up and only read afterwards.
bool usePreference = false;
std::optional<Storage> recordFolder;
std::optional<Array<std::string>> resourceFiles;

// Of the transactions open, on the UI thread.
int transactionDepth = 0;
bool innerTransactionFailed = false;

std::optional<Bytes> ReadEntry(const std::string& name) {
  return usePreference ? OrvoPlugin::GetPreference(name) : Deref(recordFolder).Read(name);
}

void WriteEntry(const std::string& name, ByteView data) {
  usePreference ? OrvoPlugin::PutPreference(name, data) : Deref(recordFolder).Write(name, data);
}

void RemoveEntry(const std::string& name) {
  usePreference ? OrvoPlugin::RemovePreference(name) : Deref(recordFolder).Delete(name);
}

Array<std::string> EntryNames() {
  return usePreference ? OrvoPlugin::GetPreferenceKeys()
                       : Deref(recordFolder).GetFiles().value_or(Array<std::string>());
}

// Only for a store that ServesResources.
std::string ResourceFile(int rcId) {
  std::string name = Deref(resourceFiles)[rcId];
  // A listed "map" and a listed "map.dat" both give "map.dat".
  if (!name.ends_with(".dat")) name += ".dat";
  return name;
}

}  // namespace

RecordStore::Transaction::Transaction() {
  if (transactionDepth == 0) {
    if (usePreference) OrvoPlugin::BeginPreferenceTransaction();
    innerTransactionFailed = false;
  }
  // Counted last: if beginning the transaction throws, no destructor runs to count it down again.
  ++transactionDepth;
}

RecordStore::Transaction::~Transaction() {
  --transactionDepth;
  if (committed_) return;
  // The depth is already lowered, so more than 0 means that an outer transaction is still open.
  // This one cannot be undone alone, so it leaves a mark that makes the outer Commit throw.
  if (transactionDepth > 0) {
    innerTransactionFailed = true;
    return;
  }
  if (!usePreference) return;
  // An exception that left a destructor would end the program, so a failed rollback is logged
  // instead.
  try {
    OrvoPlugin::RollbackPreferenceTransaction();
  } catch (const std::exception& error) {
    Log::Error("rolling back the records", error);
  }
}

void RecordStore::Transaction::Commit() {
  if (committed_) return;
  if (transactionDepth == 1) {
    if (innerTransactionFailed) throw IOException("a part of the writes failed");
    if (usePreference) OrvoPlugin::CommitPreferenceTransaction();
  }
  // Set last. When the commit throws, the flag stays false and the destructor rolls back.
  committed_ = true;
}

void RecordStore::SetPreferenceMode(bool use) {
  usePreference = use && Config::OnDevice();
}

bool RecordStore::Setup() {
  recordFolder = Storage::Open(Storage::MEDIA_RECORDS);
  return true;
}

void RecordStore::SetResourceFiles(std::optional<Array<std::string>> files) {
  resourceFiles = std::move(files);
}

std::string RecordStore::GetFileName(int rsId, int rcId) {
  // Store 0, record 7 is "0007"; store 1, record 12 is "1012". Record numbers have to stay below
  // 1000, since GetNumRecords takes them modulo RECORDS_PER_STORE.
  return fmt::format("{}{:03}", rsId, rcId);
}

std::string RecordStore::DataFileOf(int rcId) const {
  return ServesResources() ? ResourceFile(rcId) : std::string();
}

bool RecordStore::ServesResources() const {
  return rsId_ == RESOURCE_STORE && resourceFiles;
}

Array<std::string> RecordStore::RecordNames() const {
  if (ServesResources()) return {};

  Array<std::string> names = EntryNames();
  // Compares one character, so stores are limited to the numbers 0 to 9. Copies made by KeepAside
  // start with "_" and drop out here.
  std::erase_if(names, [&](const std::string& name) { return !name.starts_with('0' + rsId_); });
  return names;
}

Bytes RecordStore::ReadRecord(int rcId) const {
  if (ServesResources())
    return Storage::Read(Storage::MEDIA_ASSETS, ResourceFile(rcId)).value_or(Bytes());

  const std::string name = GetFileName(rsId_, rcId);
  Bytes stored = ReadEntry(name).value_or(Bytes());
  // A record never written and one just made by AddRecord both end here, as neither has a checksum
  // to test.
  if (stored.empty()) return stored;

  Encrypter::Decode(stored);
  std::optional<Bytes> payload = CRC64::Unseal(stored);
  if (!payload) throw IllegalFileException("record " + name + " is damaged");
  return std::move(*payload);
}

void RecordStore::WriteRecord(int rcId, ByteView data) const {
  if (ServesResources()) return;

  // The checksum covers the plain data and is encoded along with it, so ReadRecord must decode
  // before it can unseal.
  Bytes record = CRC64::Seal(data);
  Encrypter::Encode(record);
  WriteEntry(GetFileName(rsId_, rcId), record);
}

int RecordStore::AddRecord() const {
  if (ServesResources()) return -1;

  // Gaps are not filled: with records 0 and 5 stored, the new one is 6.
  const int rcId = GetNumRecords();
  WriteEntry(GetFileName(rsId_, rcId), {});
  return rcId;
}

std::string RecordStore::KeepAside(int rcId, const std::string& why) const {
  const std::string name = GetFileName(rsId_, rcId);
  const std::string stem = "_" + name + "." + why;
  std::string aside = stem;
  for (int copy = 2; ReadEntry(aside); copy++) aside = fmt::format("{}-{}", stem, copy);

  // Copies the stored bytes without decoding them, so a damaged record is kept exactly as it is. A
  // missing one gives an empty copy.
  WriteEntry(aside, ReadEntry(name).value_or(Bytes()));
  return aside;
}

int RecordStore::GetNumRecords() const {
  int count = 0;
  for (const std::string& name : RecordNames()) {
    const int number = JInteger::ParseInt(WithoutExtension(WithoutFolder(name)));
    // The modulo removes the store's digit: "1005" gives 1005 % 1000 + 1 = 6. A store without
    // records gives 0.
    count = std::max(count, number % RECORDS_PER_STORE + 1);
  }
  return count;
}

int RecordStore::GetRecordSize(int rcId) const {
  if (ServesResources()) return 0;

  const std::optional<Bytes> stored = ReadEntry(GetFileName(rsId_, rcId));
  return stored ? stored->Length() : -1;
}

void RecordStore::RemoveAllRecord() const {
  // In the preference store, a removal that fails midway brings back the records already removed.
  // Inside an outer transaction, that one decides.
  Transaction transaction;
  for (const std::string& name : RecordNames()) RemoveEntry(name);
  transaction.Commit();
}

}  // namespace orvo
