#include "engine/system/preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

using Problem = UnusableStoreException::Problem;

// SQLite says that the file has moved whenever it cannot look at its name, as when the rights to
// its folder have been taken away while it was open; the file is then still there. Only a file that
// is gone, or that another has replaced, has moved.
[[noreturn]] void ThrowWhyMoved(sqlite3* database, const std::string& path,
                                const std::string& message) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    if (errno == EACCES || errno == EPERM) {
      throw UnauthorizedAccessException(path + ": " + std::strerror(errno));
    }
    throw FileGoneException(message);
  }
  // Now that the name can be looked at, SQLite can tell whether it names the file that it holds.
  int moved = 1;
  sqlite3_file_control(database, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
  if (moved) throw FileGoneException(message);
  throw UnauthorizedAccessException(message);
}

[[noreturn]] void Fail(sqlite3* database, int code) {
  const std::string detail = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
  const char* file = database ? sqlite3_db_filename(database, "main") : nullptr;
  const std::string path = file ? file : "";
  const std::string message = path.empty() ? detail : path + ": " + detail;

  // SQLite may find the damage at the first statement that reads the file, not when it opens it.
  const int kind = code & 0xFF;
  if (kind == SQLITE_NOTADB || kind == SQLITE_CORRUPT) {
    throw UnusableStoreException(Problem::Damaged, path, detail);
  }
  if (database && sqlite3_extended_errcode(database) == SQLITE_READONLY_DBMOVED) {
    ThrowWhyMoved(database, path, message);
  }
  if (kind == SQLITE_READONLY || kind == SQLITE_PERM) throw UnauthorizedAccessException(message);
  if (kind == SQLITE_FULL) throw DiskFullException(message);
  throw IOException(message);
}

// Of these SQLite would only say that it cannot open the file.
void CheckIsUsable(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return;  // a new store, or a name that only SQLite knows
  if (!S_ISREG(status.st_mode)) throw UnusableStoreException(Problem::NotAFile, path, "");

  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file >= 0) {
    close(file);
  } else if (errno == EACCES || errno == EPERM) {
    throw UnusableStoreException(Problem::Unreadable, path, std::strerror(errno));
  }
}

// A new file in a folder that may not be written, of which SQLite would only say that it cannot
// open the file.
void CheckCanCreate(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0 || errno != ENOENT) return;
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  if (access(folder.c_str(), W_OK) == 0) return;
  if (errno == EACCES || errno == EPERM || errno == EROFS) {
    throw UnauthorizedAccessException(path + ": " + std::strerror(errno));
  }
}

class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    Check(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  // Values are bound in order, and must outlive the statement.
  Statement& Bind(const std::string& text) {
    Check(sqlite3_bind_text(statement_, ++bound_, text.data(), Count(text), SQLITE_STATIC));
    return *this;
  }
  Statement& Bind(ByteView blob) {
    const void* data = blob.empty() ? static_cast<const void*>("") : blob.data();
    Check(sqlite3_bind_blob64(statement_, ++bound_, data, blob.size(), SQLITE_STATIC));
    return *this;
  }

  // True while there is a row.
  bool Step() {
    const int code = sqlite3_step(statement_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) Fail(database_, code);
    return code == SQLITE_ROW;
  }
  ByteView Value() const {
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, 0));
    return {data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, 0))};
  }

 private:
  void Check(int code) const {
    if (code != SQLITE_OK) Fail(database_, code);
  }

  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
  int bound_ = 0;
};

std::unique_ptr<PreferenceStore>& EngineStore() {
  static auto store = std::make_unique<PreferenceStore>(PreferenceStore::IN_MEMORY);
  return store;
}

}  // namespace

UnusableStoreException::UnusableStoreException(Problem problem, std::string path,
                                               const std::string& detail)
    : IOException(path + ": " + NameOf(problem) + (detail.empty() ? "" : ": " + detail)),
      problem_(problem),
      path_(std::move(path)) {}

const char* UnusableStoreException::NameOf(Problem problem) {
  switch (problem) {
    case Problem::Damaged: return "damaged";
    case Problem::Unreadable: return "unreadable";
    case Problem::NotAFile: return "not a file";
  }
  return "unusable";
}

PreferenceStore::PreferenceStore(const std::string& path) : database_(nullptr, sqlite3_close) {
  CheckIsUsable(path);
  sqlite3* database = nullptr;
  const int code = sqlite3_open(path.c_str(), &database);
  database_.reset(database);
  if (code != SQLITE_OK) {
    if ((code & 0xFF) == SQLITE_CANTOPEN) CheckCanCreate(path);
    Fail(database, code);
  }

  // With the rollback journal, which SQLite keeps by default and which leaves the file as it is, a
  // transaction that a kill or a power cut interrupts is undone at the next open. EXTRA makes each
  // commit durable when it returns, the removal of the journal included.
  Statement(database, "PRAGMA synchronous = EXTRA").Step();
  Statement(database,
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value BLOB NOT NULL)")
      .Step();

  // SQLite reads only the pages that a statement needs, so a file whose table is broken would
  // open and fail at the first read, in the middle of the game, where nobody names the file. The
  // keys, and the sizes of the values, are read now; the pages that hold only one value are read
  // with it, so damage there keeps only that value from being read.
  for (const char* walk : {"SELECT key FROM preferences ORDER BY key",
                           "SELECT length(value) FROM preferences NOT INDEXED"}) {
    Statement rows(database, walk);
    while (rows.Step()) continue;
  }
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store)
    : store_(store), lock_(store.mutex_) {
  if (store_.inTransaction_) throw IOException("a transaction of the store is already open");
  // IMMEDIATE takes the file's write lock now, so that no write of the transaction can find it
  // taken.
  Statement(store_.database_.get(), "BEGIN IMMEDIATE").Step();
  store_.inTransaction_ = true;
}

PreferenceStore::Transaction::~Transaction() {
  if (!open_) return;
  store_.inTransaction_ = false;
  sqlite3* database = store_.database_.get();
  // SQLite may have rolled back by itself after a failed write.
  if (!sqlite3_get_autocommit(database)) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void PreferenceStore::Transaction::Commit() {
  store_.CheckTransaction();
  Statement(store_.database_.get(), "COMMIT").Step();
  open_ = false;
  store_.inTransaction_ = false;
}

void PreferenceStore::CheckTransaction() const {
  if (inTransaction_ && sqlite3_get_autocommit(database_.get())) {
    throw IOException("the transaction was rolled back after a failed write");
  }
}

void PreferenceStore::Put(const std::string& key, ByteView value) {
  std::lock_guard lock(mutex_);
  CheckTransaction();
  Statement(database_.get(), "REPLACE INTO preferences VALUES (?, ?)").Bind(key).Bind(value).Step();
}

std::optional<Bytes> PreferenceStore::Get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  Statement query(database_.get(), "SELECT value FROM preferences WHERE key = ?");
  if (!query.Bind(key).Step()) return std::nullopt;
  return ToBytes(query.Value());
}

void PreferenceStore::Remove(const std::string& key) {
  std::lock_guard lock(mutex_);
  CheckTransaction();
  Statement(database_.get(), "DELETE FROM preferences WHERE key = ?").Bind(key).Step();
}

Array<std::string> PreferenceStore::Keys() const {
  std::lock_guard lock(mutex_);
  Statement query(database_.get(), "SELECT key FROM preferences ORDER BY key");
  Array<std::string> keys;
  while (query.Step()) keys.emplace_back(AsText(query.Value()));
  return keys;
}

void Preferences::Open(const std::string& path) {
  EngineStore() = std::make_unique<PreferenceStore>(path);
}

std::optional<std::string> Preferences::GetString(const std::string& key) {
  const std::optional<Bytes> value = EngineStore()->Get(key);
  if (!value) return std::nullopt;
  return std::string(AsText(*value));
}

int Preferences::GetInt(const std::string& key, int fallback) {
  const std::string text = GetString(key).value_or("");
  int value = fallback;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void Preferences::SetString(const std::string& key, std::string_view value) {
  // Start-up sets the same values every time; that should not cost a disk flush.
  if (GetString(key) != value) EngineStore()->Put(key, AsBytes(value));
}

void Preferences::DeleteKey(const std::string& key) {
  if (HasKey(key)) EngineStore()->Remove(key);
}

}  // namespace engine
