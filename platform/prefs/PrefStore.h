#pragma once
// The table behind PlayerPrefs: typed values in memory, each change written through to SQLite.
//
// File layout: DATA_DIR/busrace.db, table prefs(key TEXT PRIMARY KEY, type INTEGER, value), one row per
// key; type 0 = int, 1 = float, 2 = string. WAL journal with synchronous=NORMAL: a committed change
// survives the process being killed (not a power cut, which a phone's store does not promise either).
// DATA_DIR/busrace.lock is held with flock while the store is open, so a second running copy on the
// same folder is refused instead of both writing the same file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using PrefValue = std::variant<int, float, std::string>;

class PrefStore {
 public:
  // A store with no file.
  PrefStore();
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // Opens (creating it and the folder if missing) DATA_DIR/busrace.db. nullptr with err when the folder
  // cannot be used or another running copy holds it. A file SQLite cannot read is renamed aside
  // (busrace.db.corrupt-<UTC time>), logged in one line, and an empty store is used.
  static std::unique_ptr<PrefStore> OpenFile(const std::string& dataDir, std::string& err);

  // Typed reads: the default when the key is absent or holds another type (an int read of a float
  // key gives the default, as the engine's store does).
  int GetInt(std::string_view key, int def) const;
  float GetFloat(std::string_view key, float def) const;
  std::string GetString(std::string_view key, std::string_view def) const;
  bool Has(std::string_view key) const;

  // Writes nothing when the key already holds this value of this type.
  void Set(std::string_view key, PrefValue v);
  void Delete(std::string_view key);
  void DeleteAll();

  // Rows written or deleted in the file since opening (0 for a store with no file).
  uint64_t writeCount() const;
  // The database file, empty for a store with no file.
  const std::string& path() const { return path_; }

  static constexpr const char* kFileName = "busrace.db";
  static constexpr const char* kLockName = "busrace.lock";

 private:
  // Transparent, so string_view lookups allocate nothing. Deliberately not noexcept: that makes the
  // table keep each key's hash, so a lookup never rehashes neighbouring keys (GET_COINS makes four).
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, PrefValue, Hash, std::equal_to<>>;

  // Opens the SQLite file and loads every row; an error text when the file cannot be read.
  std::string Load(const std::string& file);
  // Reads every row into the table; on failure an error text and the SQLite result code.
  std::string ReadAll(int& code);
  void CloseDb();
  void WriteRow(std::string_view key, const PrefValue& v);
  // Steps a write statement; key names it in the error line (empty: every key).
  void Run(sqlite3_stmt* st, std::string_view key);

  // Main thread only, like the rest of the engine (the ad services deliver their events there too):
  // no lock, since every coin label reads the balance each frame. Debug builds check the thread.
  bool OnOwnerThread() const { return std::this_thread::get_id() == owner_; }
  std::thread::id owner_ = std::this_thread::get_id();
  Table table_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  int lockFd_ = -1;
  bool unreadable_ = false;  // the last Load failed on the file's content
  uint64_t writes_ = 0;
  std::string path_;
};

}  // namespace eng
