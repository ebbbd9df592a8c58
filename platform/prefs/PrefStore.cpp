/*
 * Keeps preferences in an in-memory table backed by one SQLite file, in a folder locked to a
 * single running copy. OpenFile takes the lock, then Load reads and checks the whole file through
 * ReadAll before it prepares the write statements. From then on the getters answer from the table,
 * while Set, Delete and DeleteAll change the table first and then the file by way of Run. With no
 * database handle the same calls work on memory alone. The calls that read or change values assert
 * that they run on the owner thread.
 */
#include "platform/prefs/PrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cassert>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/core/Log.h"

namespace fs = std::filesystem;

namespace eng {

namespace {

// These numbers are stored in the type column. WriteRow writes the variant's index there, so they
// must follow the order of PrefValue's alternatives; renumbering them would make ReadAll reject
// existing files.
enum RowType { kInt = 0, kFloat = 1, kString = 2 };

bool SameValue(const PrefValue& a, const PrefValue& b) {
  // A change of type alone counts as a change: int 1 and float 1 differ.
  if (a.index() != b.index()) return false;
  // Bitwise, so NaN counts as unchanged and -0 as a change.
  if (auto* fa = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

std::string UtcStamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  // The result takes 16 characters, and its fixed-width fields make the names sort by time.
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// Moves file and its SQLite side files to a fresh "FILE.corrupt-STAMP" name; returns that name.
std::string MoveAside(const std::string& file, std::string& err) {
  std::string base = file + ".corrupt-" + UtcStamp();
  std::string aside = base;
  std::error_code ec;
  // A second move within the same second gets "-2", then "-3". The log name is tested too, so that
  // an earlier file's log is not overwritten.
  for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) aside = base + "-" + std::to_string(n);
  // The main file goes first: if this fails, nothing has moved and the empty result tells OpenFile
  // to give up.
  fs::rename(file, aside, ec);
  if (ec) {
    err = "cannot move the unreadable preference file " + file + " aside: " + ec.message();
    return {};
  }
  // A left-over write-ahead log holds part of the old file's data; SQLite would delete it beside a new file.
  for (const char* side : {"-wal", "-shm", "-journal"})
    if (fs::exists(file + side, ec)) fs::rename(file + side, aside + side, ec);
  return aside;
}

}  // namespace

PrefStore::PrefStore() = default;

PrefStore::~PrefStore() {
  // Closing may still checkpoint the log into the file, so it must happen while the folder lock is
  // held.
  CloseDb();
  if (lockFd_ >= 0) ::close(lockFd_);  // releases the flock
}

std::unique_ptr<PrefStore> PrefStore::OpenFile(const std::string& dataDir, std::string& err) {
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  if (ec || !fs::is_directory(dataDir, ec)) {
    err = "cannot use the data folder " + dataDir + ": " + (ec ? ec.message() : "not a folder");
    return nullptr;
  }

  auto store = std::make_unique<PrefStore>();
  const std::string lockPath = (fs::path(dataDir) / kLockName).string();
  // O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and the
  // lock with it. The lock is on the open file, not on its existence, so a lock file left by a
  // crash does not block the next start.
  store->lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (store->lockFd_ < 0) {
    err = "cannot open " + lockPath + ": " + std::strerror(errno);
    return nullptr;
  }
  // LOCK_NB fails at once instead of waiting for the other copy to end.
  if (::flock(store->lockFd_, LOCK_EX | LOCK_NB) != 0) {
    std::string who;
    char buf[32] = {};
    // Reading one byte less than the zeroed buffer keeps the text terminated.
    if (::pread(store->lockFd_, buf, sizeof buf - 1, 0) > 0 && buf[0]) who = " (process " + std::string(buf) + ")";
    err = "the data folder " + dataDir + " is in use by another running copy of busrace" + who +
          "; close it or start with another --data-dir";
    return nullptr;
  }
  // The holder's pid, for the message a second copy prints.
  const std::string pid = std::to_string(::getpid());
  // Emptied first, because a shorter id would leave old digits behind: 99 written over 12345 would
  // read 99345. A failure only warns, since the lock holds without the text.
  if (::ftruncate(store->lockFd_, 0) != 0 ||
      ::pwrite(store->lockFd_, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
    Log::Warning("Preference store: could not write the process id to " + lockPath);

  const std::string file = (fs::path(dataDir) / kFileName).string();
  // Asked before Load, which creates a missing file. symlink_status does not follow links, so a
  // dangling link counts as existing.
  const bool existed = fs::exists(fs::symlink_status(file, ec));
  std::string why = store->Load(file);
  // Only a file that was there before and was judged unreadable is moved; other failures go on to
  // the error return below.
  if (!why.empty() && existed && store->unreadable_) {
    store->CloseDb();
    std::string moveErr;
    std::string aside = MoveAside(file, moveErr);
    if (aside.empty()) {
      err = moveErr;
      return nullptr;
    }
    Log::Error("Preference store " + file + " could not be read (" + why + "); moved it to " + aside +
               " and started with an empty store");
    // The name is free now, so this creates a new file.
    why = store->Load(file);
  }
  if (!why.empty()) {
    err = "cannot open the preference store " + file + ": " + why;
    return nullptr;
  }
  store->path_ = file;
  return store;
}

// Returns an empty text on success, else the reason, with unreadable_ telling whether the file
// itself is to blame. db_ must be closed on entry, since the open overwrites the handle.
std::string PrefStore::Load(const std::string& file) {
  table_.clear();
  unreadable_ = false;
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually gives a handle even when opening fails; the message is copied from it before
    // CloseDb frees it.
    std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
    unreadable_ = db_ && sqlite3_errcode(db_) == SQLITE_CANTOPEN;  // e.g. a folder in its place
    CloseDb();
    return msg;
  }
  // Only a tool outside the game can hold the file (the folder lock keeps other copies out).
  sqlite3_busy_timeout(db_, 1000);
  // Closing checkpoints a left-over log into the file; a file that turns out unreadable must not change.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  int code = SQLITE_OK;
  std::string why = ReadAll(code);
  // Everything is read and checked before the first write, so a file found unreadable is moved aside
  // exactly as it was.
  if (why.empty() &&
      (sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
       sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
       sqlite3_exec(db_,
                    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
                    nullptr, nullptr, nullptr) != SQLITE_OK ||
       sqlite3_prepare_v3(db_,
                          "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                          -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
       sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_, nullptr) !=
           SQLITE_OK ||
       sqlite3_prepare_v3(db_, "DELETE FROM prefs", -1, SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr) !=
           SQLITE_OK)) {
    // Both are taken before CloseDb below, which ends the handle they come from.
    why = sqlite3_errmsg(db_);
    code = sqlite3_errcode(db_);
  }
  // The file has proved good, so closing may checkpoint the log again.
  if (why.empty()) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (!why.empty()) {
    // A file that is busy, read-only or on a full disk is not damaged: it must stay where it is.
    switch (code) {
      case SQLITE_BUSY:
      case SQLITE_LOCKED:
      case SQLITE_NOMEM:
      case SQLITE_READONLY:
      case SQLITE_PERM:
      case SQLITE_FULL:
      case SQLITE_AUTH:
      case SQLITE_INTERRUPT:
        break;
      default:
        // Damage found by ReadAll arrives here as SQLITE_CORRUPT, as does any code not listed
        // above.
        unreadable_ = true;
    }
    // ReadAll may have filled in some rows before it met the bad one.
    table_.clear();
    CloseDb();
  }
  return why;
}

// Fills table_ and returns an empty text, or returns the reason and sets code, which Load uses to
// choose between leaving the file and moving it aside.
std::string PrefStore::ReadAll(int& code) {
  sqlite3_stmt* st = nullptr;
  auto sqlFail = [&] {
    // Code and message are read before the finalize, which could change them.
    code = sqlite3_errcode(db_);
    std::string msg = sqlite3_errmsg(db_);
    sqlite3_finalize(st);
    return msg;
  };
  auto checkFail = [&](std::string msg) {
    code = SQLITE_CORRUPT;
    sqlite3_finalize(st);
    return msg;
  };
  // The first statement reads the header: a file that is not a database fails here.
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return sqlFail();
  if (sqlite3_step(st) != SQLITE_ROW) return sqlFail();
  std::string check = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
  // quick_check answers with a single "ok" row, or with rows that describe the damage; the first
  // is enough for the message.
  if (check != "ok") return checkFail("damaged: " + check);
  sqlite3_finalize(st);

  st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", -1, &st,
                         nullptr) != SQLITE_OK)
    return sqlFail();
  int rc = sqlite3_step(st);
  // A row means the table exists and done means it does not; anything else is an error.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return sqlFail();
  sqlite3_finalize(st);
  st = nullptr;
  if (rc == SQLITE_DONE) return {};  // a new file

  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return sqlFail();
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) return checkFail("a key is not a text");
    // The byte count keeps a zero byte inside a key, where a plain C string would end.
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0));
    const int type = sqlite3_column_int(st, 1);
    const int kind = sqlite3_column_type(st, 2);
    if (type == kInt && kind == SQLITE_INTEGER) {
      sqlite3_int64 v = sqlite3_column_int64(st, 2);
      // SQLite integers have 64 bits: 2147483648 is refused here rather than wrapped to a negative
      // int.
      if (v < INT_MIN || v > INT_MAX) return checkFail("the value of \"" + key + "\" is out of range");
      table_[key] = static_cast<int>(v);
    } else if (type == kFloat && (kind == SQLITE_FLOAT || kind == SQLITE_INTEGER)) {
      // A whole number in a float row is accepted, so 3 reads as 3.0.
      table_[key] = static_cast<float>(sqlite3_column_double(st, 2));
    } else if (type == kString && kind == SQLITE_TEXT) {
      table_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), sqlite3_column_bytes(st, 2));
    } else {
      // One mismatched row rejects the whole file, not just that key.
      return checkFail("the value of \"" + key + "\" is not of its stored type");
    }
  }
  // The loop also ends on a read error, which must not pass for the end of the table.
  if (rc != SQLITE_DONE) return sqlFail();
  sqlite3_finalize(st);
  return {};
}

void PrefStore::CloseDb() {
  // sqlite3_close refuses a connection that still has statements, so they go first. Finalizing
  // null does nothing, and the cleared pointers let this run twice.
  for (sqlite3_stmt** st : {&upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

// Runs one bound write and counts it if it succeeds. A failure is logged and not returned, so the
// table keeps the new state for this run.
void PrefStore::Run(sqlite3_stmt* st, std::string_view key) {
  if (sqlite3_step(st) == SQLITE_DONE)
    ++writes_;
  else
    Log::Error("Preference store: could not save " +
               (key.empty() ? "the deletion of every key" : "\"" + std::string(key) + "\"") + ": " +
               sqlite3_errmsg(db_));
  // The reset readies the statement for its next use, and clearing the bindings drops pointers
  // into the caller's memory.
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
}

void PrefStore::WriteRow(std::string_view key, const PrefValue& v) {
  if (!db_) return;
  // SQLITE_STATIC makes no copy; the text need only live until Run has stepped and cleared the
  // statement.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int(upsert_, 2, static_cast<int>(v.index()));
  if (auto* i = std::get_if<int>(&v))
    sqlite3_bind_int(upsert_, 3, *i);
  else if (auto* f = std::get_if<float>(&v))
    sqlite3_bind_double(upsert_, 3, *f);
  else {
    // A reference, not a copy: the bound bytes must outlive this block.
    const std::string& s = std::get<std::string>(v);
    sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  Run(upsert_, key);
}

int PrefStore::GetInt(std::string_view key, int def) const {
  assert(OnOwnerThread() && "the preference store is used on the main thread only");
  auto it = table_.find(key);
  if (it == table_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  // No conversion: a stored float 2.5 read as an int gives def, not 2.
  return v ? *v : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  assert(OnOwnerThread() && "the preference store is used on the main thread only");
  auto it = table_.find(key);
  if (it == table_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
  assert(OnOwnerThread() && "the preference store is used on the main thread only");
  auto it = table_.find(key);
  if (it != table_.end())
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(def);
}

uint64_t PrefStore::writeCount() const {
  assert(OnOwnerThread() && "the preference store is used on the main thread only");
  // Counts completed statements, so DeleteAll adds one however many rows it removes.
  return writes_;
}

bool PrefStore::Has(std::string_view key) const {
  assert(OnOwnerThread() && "the preference store is used on the main thread only");
  return table_.find(key) != table_.end();
}

void PrefStore::Set(std::string_view key, PrefValue v) {
  assert(OnOwnerThread() && "the preference store is used on the main thread only");
  auto it = table_.find(key);
  if (it == table_.end()) {
    it = table_.emplace(std::string(key), std::move(v)).first;
  } else {
    // An equal value of the same type ends here without touching the file.
    if (SameValue(it->second, v)) return;
    it->second = std::move(v);
  }
  // v may have been moved from by now, so the row is written from the table's copy.
  WriteRow(key, it->second);
}

void PrefStore::Delete(std::string_view key) {
  assert(OnOwnerThread() && "the preference store is used on the main thread only");
  auto it = table_.find(key);
  // An unknown key costs no write.
  if (it == table_.end()) return;
  table_.erase(it);
  if (!db_) return;
  sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Run(delete_, key);
}

void PrefStore::DeleteAll() {
  assert(OnOwnerThread() && "the preference store is used on the main thread only");
  if (table_.empty()) return;
  table_.clear();
  // This statement takes no key; the empty one makes Run word a failure as the deletion of every
  // key.
  if (db_) Run(deleteAll_, {});
}

}  // namespace eng
