// The preference store: typed values, write-through to the file, no write for an unchanged value,
// survival of a killed process, a corrupt file moved aside, and one running copy per data folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"

namespace fs = std::filesystem;
using eng::PrefStore;
using eng::PrefValue;

namespace {

// Exercises the preference store at three levels: a PrefStore held in memory, a store on a real
// SQLite file, and the file as seen by a second process or SQLite connection. Each file test gets
// its own temporary root, with the data folder below it left for the store or the test to create.
// The store is usually closed and opened again before values are checked, so that they come from
// the file. The log and PlayerPrefs are shared by the whole process, so the fixture clears the one
// and closes the other.
class PrefsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Log::SetEcho(false);
    eng::Log::Clear();
    std::string tmpl = (fs::temp_directory_path() / "prefs-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so the root can be taken from it
    // only after this call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root = tmpl;
    dir = root + "/data";
  }
  void TearDown() override {
    // Closed before the folder is removed, and so that the next test can open PlayerPrefs on its
    // own folder.
    eng::PlayerPrefs::Close();
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // A failed open is reported here but still returns null, and most callers use the result
  // unchecked.
  std::unique_ptr<PrefStore> OpenStore() {
    std::string err;
    auto s = PrefStore::OpenFile(dir, err);
    EXPECT_TRUE(s) << err;
    return s;
  }
  std::string DbPath() const { return dir + "/busrace.db"; }
  int ErrorLines(const std::string& text) const {
    int n = 0;
    for (const auto& l : eng::Log::Lines())
      if (l.level == eng::LogLevel::Error && l.text.find(text) != std::string::npos) ++n;
    return n;
  }
  std::string root, dir;
};

std::string ReadFile(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(PrefsTypes, ReadOfAnotherTypeGivesTheDefault) {
  PrefStore s;
  s.Set("i", 7);
  s.Set("f", 0.75f);
  s.Set("s", std::string("text"));
  EXPECT_EQ(s.GetInt("i", -1), 7);
  // The getters do not convert between types: a stored 0.75 read as an int gives the default, not
  // 0.
  EXPECT_EQ(s.GetInt("f", -1), -1);
  EXPECT_EQ(s.GetInt("s", -1), -1);
  EXPECT_EQ(s.GetInt("missing", -1), -1);
  EXPECT_EQ(s.GetFloat("f", -1.f), 0.75f);
  EXPECT_EQ(s.GetFloat("i", -1.f), -1.f);
  EXPECT_EQ(s.GetString("s", "d"), "text");
  EXPECT_EQ(s.GetString("i", "d"), "d");
  EXPECT_TRUE(s.Has("f"));
  // A set of another type replaces the value and its type.
  s.Set("i", std::string("now text"));
  EXPECT_EQ(s.GetInt("i", -1), -1);
  EXPECT_EQ(s.GetString("i", ""), "now text");
}

TEST(PrefsTypes, DeleteKeyAndDeleteAll) {
  PrefStore s;
  s.Set("a", 1);
  s.Set("b", 2);
  s.Delete("a");
  EXPECT_FALSE(s.Has("a"));
  EXPECT_EQ(s.GetInt("b", 0), 2);
  s.DeleteAll();
  EXPECT_FALSE(s.Has("b"));
}

TEST(PrefsTypesDeathTest, UseOffTheOpeningThreadIsCaughtInDebugBuilds) {
  PrefStore s;
  // In a debug build the statement runs in a child process that must die with this message; in a
  // release build it simply runs, so it must also be harmless there.
  EXPECT_DEBUG_DEATH(std::thread([&] { s.Set("coins", 1); }).join(), "main thread only");
}

TEST_F(PrefsFile, ValuesSurviveReopenWithTheirTypes) {
  dir = root + "/not/yet/there";  // the folder is created
  {
    auto s = OpenStore();
    // The lowest 32-bit int, written as a subtraction because 2147483648 does not fit an int
    // literal.
    s->Set("coins", -2147483647 - 1);
    // 0.1 has no exact binary form, so rounding on the way through the file would show up in the
    // exact comparison below.
    s->Set("ratio", 0.1f);
    s->Set("name", std::string("Zoë \"quoted\"\nline"));
    s->Set("gone", 5);
    s->Set("retyped", 3);
    s->Set("retyped", 2.5f);
    s->Delete("gone");
  }
  auto s = OpenStore();
  EXPECT_EQ(s->GetInt("coins", 0), -2147483647 - 1);
  EXPECT_EQ(s->GetFloat("ratio", 0), 0.1f);  // exact: no loss through the file
  EXPECT_EQ(s->GetString("name", ""), "Zoë \"quoted\"\nline");
  EXPECT_FALSE(s->Has("gone"));
  EXPECT_EQ(s->GetInt("retyped", -1), -1);
  EXPECT_EQ(s->GetFloat("retyped", 0), 2.5f);
  s->DeleteAll();
  // Closed first, so the last open sees what DeleteAll left in the file.
  s.reset();
  EXPECT_FALSE(OpenStore()->Has("coins"));
}

TEST_F(PrefsFile, SettingTheStoredValueWritesNothing) {
  struct Case {
    const char* what;
    PrefValue first, second;
    bool writes;
  };
  // The last two rows hold values that look equal but differ in type, which counts as a change.
  // Each row's text is also its key, so no row meets a value stored by another.
  const Case cases[] = {
      {"same int", 5, 5, false},
      {"other int", 5, 6, true},
      {"same float", 0.5f, 0.5f, false},
      {"other float", 0.5f, 0.25f, true},
      {"same text", std::string("a"), std::string("a"), false},
      {"other text", std::string("a"), std::string("b"), true},
      {"int to float of equal value", 1, 1.f, true},
      {"int to text", 1, std::string("1"), true},
  };
  auto s = OpenStore();
  for (const Case& c : cases) {
    s->Set(c.what, c.first);
    // Taken after the first Set, so the difference counts the second one alone.
    const uint64_t before = s->writeCount();
    s->Set(c.what, c.second);
    EXPECT_EQ(s->writeCount() - before, c.writes ? 1u : 0u) << c.what;
  }
  const uint64_t before = s->writeCount();
  s->Delete("never set");
  EXPECT_EQ(s->writeCount(), before);
}

TEST_F(PrefsFile, UnchangedSetLeavesTheFileUntouched) {
  auto s = OpenStore();
  s->Set("STORECOINS", 100);
  // data_version, read by another connection, changes when any other connection commits.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
  auto version = [&] {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &st, nullptr);
    EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
    int v = sqlite3_column_int(st, 0);
    // The statement is finalized on every call, so this connection keeps no read open while the
    // store writes, and sqlite3_close is not refused at the end.
    sqlite3_finalize(st);
    return v;
  };
  const int v0 = version();
  s->Set("STORECOINS", 100);
  EXPECT_EQ(version(), v0);
  s->Set("STORECOINS", 101);
  EXPECT_NE(version(), v0);
  sqlite3_close(db);
}

TEST_F(PrefsFile, ValueSetJustBeforeSigkillIsKept) {
  // The child sends one byte through this pipe once both values are set, so the parent cannot kill
  // it too early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, which skips the exit handlers and buffered output it copied
  // from the test process. The different codes tell the failures apart.
  if (child == 0) {
    close(ready[0]);
    if (!eng::PlayerPrefs::Open(dir).empty()) _exit(3);
    eng::PlayerPrefs::SetInt("STORECOINS", 20000);
    eng::PlayerPrefs::SetString("Bike2", "Unlock");
    if (write(ready[1], "k", 1) != 1) _exit(4);
    pause();  // killed here, with the store still open
    _exit(5);
  }
  // With the parent's copy of the write end closed, a child that dies early makes the read return
  // 0 and fail the test; otherwise the read would wait forever.
  close(ready[1]);
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1) << "the child could not open the store";
  close(ready[0]);
  // SIGKILL cannot be caught, so no destructor or Close runs in the child: whatever is found later
  // was handed over by the Set calls themselves.
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child is really gone, since the folder is opened again below and a running
  // holder would make that fail.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  ASSERT_EQ(eng::PlayerPrefs::Open(dir), "");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("STORECOINS", -1), 20000);
  EXPECT_EQ(eng::PlayerPrefs::GetString("Bike2", ""), "Unlock");
}

TEST_F(PrefsFile, SecondRunningCopyIsRefused) {
  ASSERT_EQ(eng::PlayerPrefs::Open(dir), "");
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(out[0]);
    std::string err;
    // The child only sends back what happened. The checks are made in the parent, because a failed
    // expectation in a forked child would not reach the parent's test result.
    auto s = PrefStore::OpenFile(dir, err);
    std::string msg = s ? "opened" : err;
    if (write(out[1], msg.data(), msg.size()) < 0) _exit(4);
    _exit(0);
  }
  // The loop below ends when read returns 0, which needs every copy of the write end closed, this
  // one included.
  close(out[1]);
  std::string msg;
  char buf[256];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) msg.append(buf, n);
  close(out[0]);
  waitpid(child, nullptr, 0);
  EXPECT_NE(msg.find("is in use by another running copy"), std::string::npos) << msg;
  // The message must name the process that holds the folder, which is the parent running this
  // check.
  EXPECT_NE(msg.find(std::to_string(getpid())), std::string::npos) << msg;

  // Closing releases the folder.
  eng::PlayerPrefs::Close();
  EXPECT_TRUE(OpenStore());
}

TEST_F(PrefsFile, FolderThatIsAFileIsAnError) {
  fs::create_directories(root);
  // A plain file now stands where the data folder should be, so the folder cannot be created.
  std::ofstream(dir) << "x";
  std::string err;
  EXPECT_FALSE(PrefStore::OpenFile(dir, err));
  EXPECT_NE(err.find(dir), std::string::npos) << err;
}

TEST_F(PrefsFile, FileLockedByAnotherToolIsLeftInPlace) {
  fs::create_directories(dir);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(DbPath().c_str(), &other), SQLITE_OK);
  // The table and the row with 700 are committed on their own before BEGIN. The change to 800
  // stays inside the open exclusive transaction, which holds the lock and is rolled back later, so
  // 700 is the value to find.
  ASSERT_EQ(sqlite3_exec(other,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                         "INSERT INTO prefs VALUES('STORECOINS', 0, 700);"
                         "BEGIN EXCLUSIVE; UPDATE prefs SET value = 800;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  std::string err;
  EXPECT_FALSE(PrefStore::OpenFile(dir, err));
  EXPECT_NE(err.find("locked"), std::string::npos) << err;
  // A locked file must not be taken for a corrupt one, or another program's live data would be
  // moved away.
  EXPECT_EQ(ErrorLines("moved it"), 0);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(OpenStore()->GetInt("STORECOINS", 0), 700);
}

// One way to spoil a database file. The text becomes part of the test's name, so it may hold only
// letters, digits and underscores; the function is a plain pointer, so the lambdas cannot capture.
struct Damage {
  const char* what;
  void (*apply)(const std::string& db);
  bool leavesLog = false;  // a write-ahead log beside the file, which must go aside with it
};

class PrefsCorrupt : public PrefsFile, public ::testing::WithParamInterface<Damage> {};

TEST_P(PrefsCorrupt, FileIsMovedAsideLoggedOnceAndStoreStartsEmpty) {
  {
    auto s = OpenStore();
    // 300 values of 100 characters make 30000 bytes, enough to spread the table over several pages
    // and give the page damage something to hit.
    for (int i = 0; i < 300; ++i) s->Set("key" + std::to_string(i), std::string(100, 'v'));
  }
  GetParam().apply(DbPath());
  // Read after the damage and before the store opens, as the reference for the file moved aside.
  const std::string damaged = ReadFile(DbPath());
  eng::Log::Clear();

  {
    auto s = OpenStore();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->Has("key1"));
    // Counts lines of every level, so any additional message about the same damage fails the test.
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
    EXPECT_EQ(ErrorLines("moved it to " + DbPath() + ".corrupt-"), 1);
    s->Set("fresh", 1);
  }
  int aside = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    // rfind with position 0 tests for a prefix. The log and shared-memory companions carry the
    // same prefix and are left out, so just the main file is counted.
    if (name.rfind("busrace.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      ++aside;
      // Compared inside EXPECT_TRUE, so a failure does not print both binary files.
      EXPECT_TRUE(ReadFile(e.path().string()) == damaged) << "the aside file must be the damaged file, unchanged";
      if (GetParam().leavesLog) {
        EXPECT_TRUE(fs::exists(e.path().string() + "-wal"));
      }
    }
  }
  EXPECT_EQ(aside, 1);
  // A further open shows that the replacement file is a sound store and keeps what was written to
  // it.
  EXPECT_EQ(OpenStore()->GetInt("fresh", 0), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, PrefsCorrupt,
                         ::testing::Values(Damage{"NotADatabase",
                                                  [](const std::string& db) {
                                                    std::ofstream(db, std::ios::trunc) << "garbage, not SQLite";
                                                  }},
                                           Damage{"DamagedPages",
                                                  [](const std::string& db) {
                                                    // Opening for both reading and writing keeps the
                                                    // existing contents, so the bytes are overwritten in
                                                    // place and the first page stays whole.
                                                    std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
                                                    f.seekp(4096 + 8);  // into the second page: the table's b-tree
                                                    // With 4096-byte pages these bytes run from 4104 to
                                                    // 8103, all inside the second page.
                                                    for (int i = 0; i < 4000; ++i) f.put(static_cast<char>(0xA5));
                                                  }},
                                           Damage{"NotADatabaseWithLeftoverLog",
                                                  [](const std::string& db) {
                                                    // A write-ahead log left by a killed process must go aside with its
                                                    // file.
                                                    sqlite3* h = nullptr;
                                                    sqlite3_open(db.c_str(), &h);
                                                    // SQLite normally folds the log into the database
                                                    // and deletes it when the last connection closes;
                                                    // this setting leaves it on disk.
                                                    sqlite3_db_config(h, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
                                                    sqlite3_exec(
                                                        h, "UPDATE prefs SET value = 'from the log' WHERE key = 'key1'",
                                                        nullptr, nullptr, nullptr);
                                                    sqlite3_close(h);
                                                    std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
                                                    // Overwrites the first 19 bytes, which covers the
                                                    // 16-byte signature at the start of an SQLite file,
                                                    // and leaves the rest and the log alone.
                                                    f << "garbage, not SQLite";
                                                  },
                                                  true},
                                           Damage{"ForeignTable",
                                                  [](const std::string& db) {
                                                    std::filesystem::remove(db);
                                                    sqlite3* h = nullptr;
                                                    sqlite3_open(db.c_str(), &h);
                                                    // A healthy database, but its table lacks the key,
                                                    // type and value columns, so it must be treated like
                                                    // a damaged one.
                                                    sqlite3_exec(h, "CREATE TABLE prefs(a, b)", nullptr, nullptr,
                                                                 nullptr);
                                                    sqlite3_close(h);
                                                  }},
                                           Damage{"ValueOfTheWrongType",
                                                  [](const std::string& db) {
                                                    sqlite3* h = nullptr;
                                                    sqlite3_open(db.c_str(), &h);
                                                    // The row keeps its text while its type now says int
                                                    // (0, as in the row with 700 above). One such row is
                                                    // enough to have the whole file set aside.
                                                    sqlite3_exec(h, "UPDATE prefs SET type = 0 WHERE key = 'key7'",
                                                                 nullptr, nullptr, nullptr);
                                                    sqlite3_close(h);
                                                  }}),
                         [](const auto& info) { return std::string(info.param.what); });
