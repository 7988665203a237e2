#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/array.h"
#include "engine/core/error.h"

struct sqlite3;

namespace engine {

// A store's file that is there but cannot serve as a store, and why.
class UnusableStoreException : public IOException {
 public:
  enum class Problem { Damaged, Unreadable, NotAFile };

  // "/saves.sqlite: damaged: file is not a database"
  UnusableStoreException(Problem problem, std::string path, const std::string& detail);
  const char* TypeName() const override { return "UnusableStoreException"; }

  Problem GetProblem() const { return problem_; }
  const std::string& Path() const { return path_; }
  // "damaged", "unreadable" or "not a file".
  static const char* NameOf(Problem problem);

 private:
  Problem problem_;
  std::string path_;
};

// Bytes by key, in an SQLite file. Every write is its own transaction and is on the disk when it
// returns, unless a Transaction is open; a failed one throws and leaves the earlier value. Threads
// may share a store.
class PreferenceStore {
 public:
  static constexpr const char* IN_MEMORY = ":memory:";

  // Makes the writes of its life one: after a crash or a power cut the file holds all of them or
  // none. Reads in it see its writes. It keeps other threads away from the store until it ends,
  // and rolls back unless committed; a write that fails in it leaves the transaction able only to
  // roll back.
  class Transaction {
   public:
    explicit Transaction(PreferenceStore& store);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // Throws, having rolled back, when the writes did not reach the disk.
    void Commit();

   private:
    PreferenceStore& store_;
    std::unique_lock<std::recursive_mutex> lock_;
    bool open_ = true;
  };

  // Makes the file when there is none. One that is damaged, unreadable or no file throws
  // UnusableStoreException, and is left as it was.
  explicit PreferenceStore(const std::string& path);

  void Put(const std::string& key, ByteView value);
  std::optional<Bytes> Get(const std::string& key) const;
  void Remove(const std::string& key);
  Array<std::string> Keys() const;

 private:
  // Throws when SQLite has ended an open transaction by itself, as it may after a failed write, so
  // that no later write of it is made on its own.
  void CheckTransaction() const;

  mutable std::recursive_mutex mutex_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
  bool inTransaction_ = false;
};

// The engine's own small settings, such as the chosen language. They live in memory until Open.
class Preferences {
 public:
  // While no other thread uses them. Throws as PreferenceStore does, and then keeps the store that
  // was open.
  static void Open(const std::string& path);

  static bool HasKey(const std::string& key) { return GetString(key).has_value(); }
  static std::optional<std::string> GetString(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetString(const std::string& key, std::string_view value);
  static void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
  static void DeleteKey(const std::string& key);
};

}  // namespace engine
