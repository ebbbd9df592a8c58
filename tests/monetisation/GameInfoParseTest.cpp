// The game-info text parser: roles by line index, empty lines keeping their place, package ids that
// need "com.", and texts too short to hold a record.
#include "monetisation/GameInfo.h"

#include <gtest/gtest.h>

namespace {

using V = std::vector<std::string>;

struct ParseCase {
  const char* what;
  const char* text;
  V titles, ids, des;
  int contentErrors;
  const char* problem;  // part of a reported problem, or "" for none
};

const ParseCase kCases[] = {
    {"three records", "A\ncom.a\nda\nB\ncom.b\ndb\nC\ncom.c\ndc", {"A", "B", "C"}, {"com.a", "com.b", "com.c"},
     {"da", "db", "dc"}, 0, ""},
    {"final line feed", "A\ncom.a\nda\nB\ncom.b\ndb\nC\ncom.c\ndc\n", {"A", "B", "C"}, {"com.a", "com.b", "com.c"},
     {"da", "db", "dc"}, 0, ""},
    {"empty text", "", {}, {}, {}, 0, ""},
    {"two lines", "A\ncom.a", {}, {}, {}, 2, "2 line(s); a record needs three"},
    {"two lines and a line feed", "A\ncom.a\n", {"A"}, {"com.a"}, {}, 0, ""},
    {"one line feed", "\n", {}, {}, {}, 0, ""},
    {"blank line shifts roles", "A\ncom.a\nda\n\nB\ncom.b\ndb", {"A", "db"}, {"com.a"}, {"da", "com.b"}, 0,
     "line 4: empty line"},
    {"package id without com.", "A\nnet.a\nda", {"A"}, {}, {"da"}, 0, "line 2: package id \"net.a\" has no \"com.\""},
    {"case matters", "A\nCOM.a\nda", {"A"}, {}, {"da"}, 0, "has no \"com.\""},
    {"carriage returns stay", "A\r\ncom.a\r\nda\r\n", {"A\r"}, {"com.a\r"}, {"da\r"}, 0, ""},
};

TEST(GameInfoParse, Cases) {
  for (const ParseCase& c : kCases) {
    SCOPED_TRACE(c.what);
    GameInfo g = GameInfo::Parse(c.text, "kit/GameInfo.txt");
    EXPECT_EQ(g.titles, c.titles);
    EXPECT_EQ(g.packageIds, c.ids);
    EXPECT_EQ(g.descriptions, c.des);
    EXPECT_EQ(g.contentErrors, c.contentErrors);
    if (*c.problem) {
      ASSERT_FALSE(g.problems.empty());
      EXPECT_NE(g.problems.front().find(c.problem), std::string::npos) << g.problems.front();
      EXPECT_EQ(g.problems.front().rfind("kit/GameInfo.txt: ", 0), 0u) << "names the file";
    } else {
      EXPECT_TRUE(g.problems.empty()) << g.problems.front();
    }
  }
}

// A long damaged text lists its first problems and counts the rest in one line, so the log stays short.
TEST(GameInfoParse, ManyBadLinesListAFewThenCountTheRest) {
  std::string text;
  for (int i = 0; i < 300; ++i) text += "Game\nnet.game" + std::to_string(i) + "\nabout it\n";
  const GameInfo g = GameInfo::Parse(text, "kit/GameInfo.txt");
  ASSERT_EQ(g.problems.size(), GameInfo::kListedProblems + 1);
  EXPECT_NE(g.problems[0].find("line 2: package id \"net.game0\""), std::string::npos) << g.problems[0];
  EXPECT_NE(g.problems[4].find("line 14: package id \"net.game4\""), std::string::npos) << g.problems[4];
  EXPECT_EQ(g.problems.back(), "kit/GameInfo.txt: 295 more problem(s) like those above, not listed");
  EXPECT_EQ(g.titles.size(), 300u);
}

// Exactly as many problems as are listed: no count line.
TEST(GameInfoParse, AFewBadLinesAreAllListed) {
  std::string text;
  for (size_t i = 0; i < GameInfo::kListedProblems; ++i) text += "Game\nnet.game\nabout it\n";
  const GameInfo g = GameInfo::Parse(text, "kit/GameInfo.txt");
  ASSERT_EQ(g.problems.size(), GameInfo::kListedProblems);
  EXPECT_EQ(g.problems.back().find("not listed"), std::string::npos);
}

}  // namespace
