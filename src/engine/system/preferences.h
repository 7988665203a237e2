#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/array.h"

struct sqlite3;

namespace engine {

// Bytes by key, in an SQLite file. Every write is its own transaction and is on the disk when it
// returns; a failed one throws and leaves the earlier value. Threads may share a store.
class PreferenceStore {
 public:
  static constexpr const char* IN_MEMORY = ":memory:";

  explicit PreferenceStore(const std::string& path);

  void Put(const std::string& key, ByteView value);
  std::optional<Bytes> Get(const std::string& key) const;
  void Remove(const std::string& key);
  Array<std::string> Keys() const;

 private:
  mutable std::mutex mutex_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

// The engine's own small settings, such as the chosen language. They live in memory until Open.
class Preferences {
 public:
  // While no other thread uses them.
  static void Open(const std::string& path);

  static bool HasKey(const std::string& key) { return GetString(key).has_value(); }
  static std::optional<std::string> GetString(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static void SetString(const std::string& key, std::string_view value);
  static void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
  static void DeleteKey(const std::string& key);
};

}  // namespace engine
