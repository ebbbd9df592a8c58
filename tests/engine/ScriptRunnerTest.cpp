// The game binary run headless: what it prints and the status it exits with for passing, failing
// and unreadable scripts, broken scene files and bad flags.
#include <gtest/gtest.h>
#include "SourceDir.h"
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/Settings.h"

namespace {

namespace fs = std::filesystem;

// The parent folders are made first, because an ofstream creates a file but not the folders on its
// path. The stream is a temporary that closes at the end of the statement, so the text is on disk
// before the game is started.
void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// Each test gets a temporary folder of its own with two asset trees: "assets", where only the last
// listed scene is malformed, and "broken", where the sole scene is. The game runs as a child
// process, so the tests see nothing of it but its output and its exit status.
class ScriptRunner : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("BUSRACE_BIN");
    // Skipping returns from SetUp and the test body does not run, but TearDown still does, with
    // dir_ empty.
    if (!bin || !*bin) GTEST_SKIP() << "BUSRACE_BIN is not set (CTest sets it to the built game)";
    bin_ = bin;
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable buffer.
    // dir_ is set only after it succeeds; a failed call leaves dir_ empty and TearDown then
    // removes nothing.
    std::string tmpl = (fs::temp_directory_path() / "busrace-runner-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    // The order matters to the scripts: First is the scene they find at the start, and "load 0"
    // picks it again by its index in this list.
    Write(dir_ / "assets/build.json", R"({"scenes": ["First", "Second", "Broken"]})");
    Write(dir_ / "assets/scenes/First.json", R"({"objects": [{"name": "Root"}]})");
    Write(dir_ / "assets/scenes/Second.json", R"({"objects": [{"name": "Other"}]})");
    Write(dir_ / "assets/scenes/Broken.json", "{not json");
    Write(dir_ / "broken/build.json", R"({"scenes": ["Broken"]})");
    Write(dir_ / "broken/scenes/Broken.json", "{not json");
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Runs the game with flags (and a script of text when given); returns the exit status.
  int Run(const std::string& flags, const std::string& scriptText = "") {
    // The data folder lies inside the temporary one, so TearDown removes it with the rest. The
    // flag follows the caller's flags, which matters to a case that ends in a flag without its
    // value.
    std::string cmd = bin_ + " " + flags + " --data-dir " + (dir_ / "data").string();
    if (!scriptText.empty()) {
      Write(dir_ / "s.script", scriptText);
      cmd += " --script " + (dir_ / "s.script").string();
    }
    // Cleared for tests that call Run twice: text from the first run must not satisfy a search
    // after the second.
    output.clear();
    // stderr is folded into the pipe, so a message is found whichever stream it was printed on.
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) output.append(buf.data(), n);
    int status = pclose(p);
    // Exit statuses lie between 0 and 255, so -1, for a command that could not be started or did
    // not exit normally, matches none of the statuses the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Assets() const { return "--headless --assets " + (dir_ / "assets").string(); }
  // The prefix of a message about a script line, counted from 1: At(3) is the script's path
  // followed by ":3: ".
  std::string At(int line) const { return (dir_ / "s.script").string() + ":" + std::to_string(line) + ": "; }

  std::string bin_, output;
  fs::path dir_;
};

TEST_F(ScriptRunner, AllChecksHoldExitsZero) {
  EXPECT_EQ(Run(Assets(), "expect scene First\nexpect active Root\nload Second\nexpect scene Second\n"
                          "expect inactive Root\nload 0\nexpect active Root\n"),
            0)
      << output;
  // The script has five expect lines and two loads. A load that succeeds is not counted as a
  // check.
  EXPECT_NE(output.find("5 passed, 0 failed\n"), std::string::npos) << output;
}

TEST_F(ScriptRunner, AFailedCheckIsReportedAndTheRunGoesOnToExitOne) {
  EXPECT_EQ(Run(Assets(), "expect scene Second\nexpect active Root\nload Nowhere\nexpect active Root\n"), 1) << output;
  EXPECT_NE(output.find(At(1) + "expected scene Second, got \"First\"\n"), std::string::npos) << output;
  EXPECT_NE(output.find(At(3) + "expected load Nowhere, got no scene Nowhere in the build list\n"), std::string::npos)
      << output;
  EXPECT_NE(output.find("2 passed, 2 failed\n"), std::string::npos) << output;
}

TEST_F(ScriptRunner, AScriptThatCannotBeReadExitsTwoBeforeAnyFrame) {
  // The first line would fail if it ran: nothing runs when a later line is bad.
  EXPECT_EQ(Run(Assets(), "expect scene Second\nwait 1\nfly away\n"), 2) << output;
  EXPECT_NE(output.find(At(3) + "unknown command \"fly\""), std::string::npos) << output;
  EXPECT_EQ(output.find("expected scene Second"), std::string::npos) << output;
  EXPECT_EQ(output.find("passed"), std::string::npos) << output;

  // With no script text Run adds no --script of its own, so the one given here, naming a file that
  // was never written, is the only one.
  EXPECT_EQ(Run(Assets() + " --script " + (dir_ / "none.script").string()), 2) << output;
  EXPECT_NE(output.find("none.script: cannot read"), std::string::npos) << output;
}

TEST_F(ScriptRunner, ASceneFileThatCannotBeReadExitsTwo) {
  // Unlike an unknown scene name, which is a failed check and lets the run go on, a malformed
  // scene file ends it. The third line is not reached, so only the first is counted.
  EXPECT_EQ(Run(Assets(), "expect scene First\nload Broken\nexpect scene First\n"), 2) << output;
  EXPECT_NE(output.find("Broken.json"), std::string::npos) << output;
  EXPECT_NE(output.find("1 passed, 0 failed\n"), std::string::npos) << output;

  // Here the scene the game starts with is the malformed one.
  EXPECT_EQ(Run("--headless --assets " + (dir_ / "broken").string(), "expect scene Broken\n"), 2) << output;
  EXPECT_NE(output.find("Broken.json"), std::string::npos) << output;
}

TEST_F(ScriptRunner, WithoutAScriptItRunsToTheFrameLimit) {
  // Run reads until the game closes its output, so it returns only once the game has stopped by
  // itself.
  EXPECT_EQ(Run(Assets() + " --frames 3"), 0) << output;
}

TEST_F(ScriptRunner, BadFlagsExitTwoWithAMessage) {
  struct Case {
    const char* flags;
    const char* message;
  };
  const Case cases[] = {
      {"--bogus", "busrace: unknown option --bogus"},
      {"stray", "busrace: unexpected argument stray"},
      {"--seed x", "busrace: --seed: expected a whole number, got \"x\""},
      {"--step 0", "busrace: --step: expected seconds between 0 and 1, got \"0\""},
      {"--platform ios", "busrace: --platform: expected android or desktop, got \"ios\""},
      {"--size 1280", "busrace: --size: expected WxH such as 1280x720, got \"1280\""},
      {"--frames -1", "busrace: --frames: expected a whole number, got \"-1\""},
      {"--assets", "busrace: --assets needs a value"},
  };
  for (const Case& c : cases) {
    // Run appends --data-dir, so "--assets" is followed by another flag here, not by the end of
    // the command line. That flag must not be taken as the missing value.
    EXPECT_EQ(Run(std::string("--headless ") + c.flags), 2) << c.flags;
    EXPECT_NE(output.find(c.message), std::string::npos) << output;
  }
  EXPECT_EQ(Run("--help"), 0);
  // rfind from position 0 can match only at the very start, so the usage text must be the first
  // thing printed.
  EXPECT_EQ(output.rfind("usage: busrace", 0), 0u) << output;
}

TEST(RunnerSettings, FlagsAndTheirDefaults) {
  eng::Settings s;
  std::string err;
  ASSERT_TRUE(eng::ParseSettings({"busrace", "--headless", "--script", "a.script", "--data-dir", "/d", "--seed", "42",
                                  "--step", "0.02", "--platform", "desktop", "--offline", "--size", "800x600",
                                  "--fullscreen", "--open-links", "--assets", "/a", "--frames", "9", "--report-fps"},
                                 s, err))
      << err;
  EXPECT_TRUE(s.headless && s.offline && s.fullscreen && s.openLinks && s.reportFps);
  EXPECT_EQ(s.script, "a.script");
  EXPECT_EQ(s.dataDir, "/d");
  EXPECT_EQ(s.seed, 42u);
  EXPECT_FLOAT_EQ(s.step, 0.02f);
  EXPECT_EQ(s.platform, eng::RuntimePlatform::Desktop);
  EXPECT_EQ(s.width, 800);
  EXPECT_EQ(s.height, 600);
  EXPECT_EQ(s.assetsDir, "/a");
  EXPECT_EQ(s.frames, 9);

  // The same object is parsed into again, so this also checks that values of the first call, such
  // as seed 42 or width 800, do not survive. With no --data-dir, the call needs XDG_DATA_HOME or
  // HOME to supply a folder.
  ASSERT_TRUE(eng::ParseSettings({"busrace"}, s, err)) << err;
  EXPECT_FALSE(s.headless);
  EXPECT_FALSE(s.reportFps);
  EXPECT_FALSE(s.seed.has_value());
  EXPECT_FLOAT_EQ(s.step, 1.f / 60.f);
  EXPECT_EQ(s.platform, eng::RuntimePlatform::Android);
  EXPECT_EQ(s.width, 1280);
  EXPECT_EQ(s.height, 720);
  EXPECT_EQ(s.assetsDir, std::string(BUSRACE_SOURCE_DIR) + "/assets");
}

TEST(RunnerSettings, DataFolderDefaultsToTheUsersDataHome) {
  const char* home = std::getenv("HOME");
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The values are copied now because setenv and unsetenv may invalidate what getenv returned.
  // Later the two pointers serve only to tell whether a variable was set at all.
  const std::string savedHome = home ? home : "", savedXdg = xdg ? xdg : "";
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* want;  // nullptr: an error
  };
  const Case cases[] = {
      {"/x/data", "/home/u", "/x/data/busrace"},
      {nullptr, "/home/u", "/home/u/.local/share/busrace"},
      {"relative/data", "/home/u", "/home/u/.local/share/busrace"},  // a relative data home is ignored
      {"", "/home/u", "/home/u/.local/share/busrace"},
      {nullptr, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Both variables are set or unset for every case, so no case sees the environment of the one
    // before.
    c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
    c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
    eng::Settings s;
    std::string err;
    bool ok = eng::ParseSettings({"busrace"}, s, err);
    EXPECT_EQ(ok, c.want != nullptr);
    if (c.want) EXPECT_EQ(s.dataDir, c.want);
    else EXPECT_EQ(err, "no data folder: set --data-dir, XDG_DATA_HOME or HOME");
    // An explicit folder needs no environment.
    EXPECT_TRUE(eng::ParseSettings({"busrace", "--data-dir", "/given"}, s, err));
    EXPECT_EQ(s.dataDir, "/given");
  }
  // The environment belongs to the whole process, so it is put back for later tests. The loop uses
  // EXPECT and not ASSERT, so a failed case cannot return before this point.
  home ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
  xdg ? setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

}  // namespace
