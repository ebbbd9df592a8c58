// A store damaged or edited outside the game: every key the game reads, holding an extreme integer or a
// value of another type, is played through start-up, the menu and its pages, a race of each mode with
// its result pages, and the kit's sample scenes. The game must reach the end of the script in bounded
// frames, without a sanitizer report, and with its counters stopped at the ends of the range.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "platform/prefs/PrefStore.h"
#include "tests/shell/StoredKeys.h"

namespace {

namespace fs = std::filesystem;

using storedkeys::Key;
using storedkeys::Kind;
using storedkeys::kKeyCount;
using storedkeys::kKeys;

enum class Column { IntMin, MinusTwo, MinusOne, IntMax, WrongType };
const char* const kColumnNames[] = {"IntMin", "MinusTwo", "MinusOne", "IntMax", "WrongType"};

// The damaged value of a key: the integer of the column (for a text key, that is already the wrong
// type), or, in the last column, a text where an integer is read and a float where a text is read.
eng::PrefValue Damaged(const Key& k, Column c) {
  switch (c) {
    case Column::IntMin: return INT_MIN;
    case Column::MinusTwo: return -2;
    case Column::MinusOne: return -1;
    case Column::IntMax: return INT_MAX;
    case Column::WrongType: break;
  }
  if (k.kind == Kind::Int) return std::string("2147483648 coins");
  return 0.5f;
}

struct Case {
  Column column;
  int key;  // index in kKeys, or -1: every key at once
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
  const std::string key = info.param.key < 0 ? "EveryKey" : kKeys[info.param.key].name;
  std::string clean;
  for (char ch : key) clean += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return clean + "_" + kColumnNames[static_cast<int>(info.param.column)];
}

// Each column over every key at once, then each key alone: an integer key in every column, a text key
// in one (any number there is the same wrong type, read as the default).
std::vector<Case> AllCases() {
  std::vector<Case> out;
  for (int c = 0; c < 5; ++c) {
    const auto column = static_cast<Column>(c);
    out.push_back({column, -1});
    for (int k = 0; k < kKeyCount; ++k)
      if (kKeys[k].kind == Kind::Int || column == Column::WrongType) out.push_back({column, k});
  }
  return out;
}

class DamagedStore : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("BUSRACE_BIN");
    if (!bin || !*bin) GTEST_SKIP() << "BUSRACE_BIN is not set (CTest sets it to the built game)";
    bin_ = bin;
    std::string tmpl = (fs::temp_directory_path() / "busrace-damaged-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Writes the damaged values into the data folder before the game opens it, so even what the first
  // scene reads at creation sees them.
  void Seed(const Case& c) {
    std::string err;
    std::unique_ptr<eng::PrefStore> store = eng::PrefStore::OpenFile(dir_.string(), err);
    ASSERT_TRUE(store) << err;
    for (int k = 0; k < kKeyCount; ++k)
      if (c.key < 0 || c.key == k) store->Set(kKeys[k].name, Damaged(kKeys[k], c.column));
  }

  // Plays the script; the output and the exit status (-1 when killed: a hang or a crash).
  int Play() {
    // The time limit only turns a hang into a failure; a normal run takes well under a second.
    const std::string cmd = "timeout -s KILL 120 " + bin_ + " --headless --seed 1 --data-dir " + dir_.string() +
                            " --script " BUSRACE_SOURCE_DIR "/tests/shell/damaged_store.script 2>&1";
    output.clear();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) output.append(buf.data(), n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int StoredInt(const char* key) {
    std::string err;
    std::unique_ptr<eng::PrefStore> store = eng::PrefStore::OpenFile(dir_.string(), err);
    EXPECT_TRUE(store) << err;
    return store ? store->GetInt(key, 0) : 0;
  }

  bool Said(const char* text) const { return output.find(text) != std::string::npos; }

  std::string bin_, output;
  fs::path dir_;
};

TEST_P(DamagedStore, GamePlaysThroughWithoutFault) {
  const Case c = GetParam();
  Seed(c);
  const int status = Play();
  // On failure, the end of the run says what went wrong.
  const std::string tail = output.size() > 6000 ? output.substr(output.size() - 6000) : output;
  EXPECT_EQ(status, 0) << tail;
  EXPECT_TRUE(Said("damaged store: end of run")) << tail;
  EXPECT_TRUE(Said(" passed, 0 failed")) << tail;
  EXPECT_FALSE(Said("runtime error")) << tail;
  EXPECT_FALSE(Said("Sanitizer")) << tail;

  // Counters at the top of the range stay there instead of wrapping round.
  if (c.column == Column::IntMax && c.key < 0) {
    EXPECT_EQ(StoredInt("SessionCount"), INT_MAX);
    EXPECT_EQ(StoredInt("STORECOINS"), INT_MAX);
    EXPECT_EQ(StoredInt("TotalScore"), INT_MAX);
    EXPECT_EQ(StoredInt("MyCoins"), INT_MAX);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedStore, ::testing::ValuesIn(AllCases()), Name);

}  // namespace
