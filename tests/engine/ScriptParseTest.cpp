// The script parser: words and quoting, the form of every line and condition, and errors that name
// the file and line before anything runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Script.h"

namespace eng::script {

// googletest finds this through the namespace of Word, so it has to stay outside the unnamed
// namespace below. The quotes in the output tell a quoted word from a bare one, which would
// otherwise look alike in a failed comparison.
void PrintTo(const Word& w, std::ostream* os) { *os << (w.quoted ? "\"" + w.text + "\"" : w.text); }

namespace {

std::vector<Word> Words(const std::string& line) {
  std::vector<Word> w;
  std::string err;
  EXPECT_TRUE(SplitWords(line, w, err)) << err;
  return w;
}

Line One(const std::string& text) {
  Script s;
  std::string err;
  EXPECT_TRUE(Parse(text, "t.script", s, err)) << err;
  // ASSERT macros cannot be used in a function that returns a value. This records the failure and
  // returns an empty Line instead, so that lines[0] is not read from an empty vector.
  if (s.lines.size() != 1) {
    ADD_FAILURE() << "expected one line from: " << text;
    return {};
  }
  return s.lines[0];
}

// Each word keeps whether it was quoted, because parsing depends on it: "" is a real, empty word,
// and a quoted command name is not taken as a command. Inside quotes a backslash escapes just a
// quote or another backslash.
TEST(ScriptWords, BlanksSeparateAndQuotesGroup) {
  EXPECT_EQ(Words("  click\t Canvas/Play  "), (std::vector<Word>{{"click", false}, {"Canvas/Play", false}}));
  EXPECT_EQ(Words(R"(text A "Coins: 5")"), (std::vector<Word>{{"text", false}, {"A", false}, {"Coins: 5", true}}));
  EXPECT_EQ(Words(R"(log "say \"hi\" \\ there")"), (std::vector<Word>{{"log", false}, {R"(say "hi" \ there)", true}}));
  EXPECT_EQ(Words(R"(set A.B "")"), (std::vector<Word>{{"set", false}, {"A.B", false}, {"", true}}));
  // Other backslashes stay as written.
  EXPECT_EQ(Words(R"(screenshot "a\b.png")"), (std::vector<Word>{{"screenshot", false}, {R"(a\b.png)", true}}));
}

TEST(ScriptWords, RefusesBrokenQuotes) {
  // In order: a quote that is never closed, text directly after a closing quote, a quote opening
  // inside a word, and a last quote that is escaped and so closes nothing.
  for (const char* bad : {R"(log "open)", R"(log "a"b)", R"(log a"b")", R"(log "ends with \")"}) {
    std::vector<Word> w;
    std::string err;
    EXPECT_FALSE(SplitWords(bad, w, err)) << bad;
    EXPECT_FALSE(err.empty());
  }
}

TEST(ScriptParse, SkipsBlankAndCommentLinesAndKeepsLineNumbers) {
  Script s;
  std::string err;
  // Comments and blank lines take numbers but yield no Line, so frames 2 is number 4 and wait 0.5
  // is number 6. The carriage return after frames 2 must not reach source, and the last line needs
  // no newline.
  ASSERT_TRUE(Parse("# set-up\n\n   \nframes 2\r\n  # indented comment\nwait 0.5", "t.script", s, err)) << err;
  ASSERT_EQ(s.lines.size(), 2u);
  EXPECT_EQ(s.lines[0].number, 4);
  EXPECT_EQ(s.lines[0].kind, LineKind::Frames);
  EXPECT_EQ(s.lines[0].count, 2);
  EXPECT_EQ(s.lines[0].source, "frames 2");
  EXPECT_EQ(s.lines[1].number, 6);
  EXPECT_DOUBLE_EQ(s.lines[1].seconds, 0.5);
}

TEST(ScriptParse, EveryLineKind) {
  struct Case {
    const char* text;
    LineKind kind;
  };
  // The shape of a line can decide its kind: move with three numbers is Move, with a second target
  // MoveTo. pref has a kind for each second word and java has two, while the ads lines share one
  // kind and touch keeps the same kind for one or two fingers.
  const Case cases[] = {
      {"wait 2", LineKind::Wait},
      {"frames 10", LineKind::Frames},
      {"until scene Menu", LineKind::Until},
      {"expect pref STORECOINS == 20000", LineKind::Expect},
      {"click Canvas/Pages/Menu/PlayBtn", LineKind::Click},
      {"key Escape", LineKind::Key},
      {"hold Up 1.5", LineKind::Hold},
      {"touch 10 20", LineKind::Touch},
      {"touch 10 20 30 40", LineKind::Touch},
      {"drag 10 20 100 0 0.5", LineKind::Drag},
      {"release", LineKind::Release},
      {"type Canvas/Name \"Ann Lee\"", LineKind::Type},
      {"call PlayerData.ADDCOINS 20000", LineKind::Call},
      {"call @Menu.SinglePlayer", LineKind::Call},
      {"set LevelSelectPage.CurrentLevel 3", LineKind::Set},
      {"move @LevelManager._player 1 2.5 -3", LineKind::Move},
      {"move @LevelManager._player #Finish", LineKind::MoveTo},
      {"load Menu", LineKind::Load},
      {"load 1", LineKind::Load},
      {"pref int LEVELSUNLOCK 7", LineKind::PrefInt},
      {"pref int DEBT -5", LineKind::PrefInt},
      {"pref float Volume 0.25", LineKind::PrefFloat},
      {"pref string IsRated \"true\"", LineKind::PrefString},
      {"pref delete STORECOINS", LineKind::PrefDelete},
      {"net off", LineKind::Net},
      {"ads fill 0", LineKind::Ads},
      {"ads latency 1.5", LineKind::Ads},
      {"ads outcome skip", LineKind::Ads},
      {"ads end", LineKind::Ads},
      {"java on", LineKind::JavaOn},
      {"java fail com.x.Toast.show", LineKind::JavaFail},
      {"screenshot out/menu.png", LineKind::Screenshot},
      {"log \"menu reached\"", LineKind::Log},
  };
  for (const Case& c : cases) EXPECT_EQ(One(c.text).kind, c.kind) << c.text;
}

TEST(ScriptParse, LineParts) {
  Line call = One("call Canvas/Menu:Menu.Play 3 \"two words\" null");
  EXPECT_EQ(call.target, "Canvas/Menu:Menu");
  EXPECT_EQ(call.member, "Play");
  EXPECT_EQ(call.args, (std::vector<Word>{{"3", false}, {"two words", true}, {"null", false}}));

  // The split is at the last dot, so a target may itself contain a dot that follows a field.
  Line set = One("set @LevelCompletePage.Tittle.text \"Level 2\"");
  EXPECT_EQ(set.target, "@LevelCompletePage.Tittle");
  EXPECT_EQ(set.member, "text");
  EXPECT_EQ(set.value, (Word{"Level 2", true}));

  Line move = One("move Bus 1 2.5 -3");
  EXPECT_EQ(move.coords, (std::vector<float>{1.f, 2.5f, -3.f}));
  EXPECT_EQ(One("hold Z 2").key, KeyCode::Z);
  EXPECT_EQ(One("key 3").key, KeyCode::Alpha3);
  EXPECT_TRUE(One("net on").on);
  Line pref = One("pref int LEVELSUNLOCK 7");
  // The key goes to text and the value stays a word as written; the line's kind says how to read
  // it, and Parse refuses an int that is not a whole number.
  EXPECT_EQ(pref.text, "LEVELSUNLOCK");
  EXPECT_EQ(pref.value.text, "7");
  EXPECT_EQ(One("log two words").text, "two words");
}

TEST(ScriptParse, UntilTakesATrailingTimeoutOnlyAfterAWholeCondition) {
  struct Case {
    const char* text;
    double timeout;
    const char* lastWord;  // the condition's own last word
  };
  // A last number is a timeout only when the condition is complete without it; the default is 30
  // seconds. In "time >= 5" the 5 is the value, in "time >= 5 2" the 2 is left over. java takes a
  // varying number of arguments, so a bare final number is the timeout there and a quoted one
  // stays an argument.
  const Case cases[] = {
      {"until scene Menu", 30, "Menu"},
      {"until scene Menu 5", 5, "Menu"},
      {"until time >= 5", 30, "5"},
      {"until time >= 5 2", 2, "5"},
      {"until text Label 5", 30, "5"},
      {"until java A.b x 4", 4, "x"},
      {"until java A.b \"4\"", 30, "4"},
  };
  for (const Case& c : cases) {
    Line l = One(c.text);
    // Stops the test if there is no condition, because the next lines dereference it.
    ASSERT_TRUE(l.cond) << c.text;
    EXPECT_DOUBLE_EQ(l.seconds, c.timeout) << c.text;
    // The last word sits in a different field by kind: args for java, value for time, and key for
    // the scene name and the expected text.
    std::string last = l.cond->kind == CondKind::Java ? l.cond->args.back().text
                       : l.cond->kind == CondKind::Time ? l.cond->value.text
                                                        : l.cond->key;
    EXPECT_EQ(last, c.lastWord) << c.text;
  }
}

TEST(ScriptParse, EveryConditionKind) {
  struct Case {
    const char* text;
    CondKind kind;
  };
  // A condition that starts with no known word is a Field, provided a comparison operator follows.
  // source must keep the text as written, without the leading expect but with both blanks inside
  // the quoted level title.
  const Case cases[] = {
      {"scene Menu", CondKind::Scene},
      {"active Canvas/Pages/Menu", CondKind::Active},
      {"inactive @LevelSelectPage", CondKind::Inactive},
      {"interactable Canvas/Play", CondKind::Interactable},
      {"notinteractable Canvas/Play", CondKind::NotInteractable},
      {"text @LevelCompletePage.Tittle \"LEVEL  2\"", CondKind::Text},
      {"@LevelManager.DamageAmount <= 3", CondKind::Field},
      {"Menu.isSinglePlayer == true", CondKind::Field},
      {"Canvas/Pages/Menu:Menu.speed > 0.5", CondKind::Field},
      {"pref STORECOINS >= 100", CondKind::Pref},
      {"nopref IsRated", CondKind::NoPref},
      {"log \"RunActions pageType=\"", CondKind::Log},
      {"nolog Error", CondKind::NoLog},
      {"timescale == 0", CondKind::TimeScale},
      {"time > 1.5", CondKind::Time},
      {"opened market://details", CondKind::Opened},
      {"java com.x.Toast.show hi", CondKind::Java},
      {"ad showing", CondKind::AdShowing},
      {"ad none", CondKind::AdNone},
  };
  for (const Case& c : cases) {
    Line l = One(std::string("expect ") + c.text);
    ASSERT_TRUE(l.cond) << c.text;
    EXPECT_EQ(l.cond->kind, c.kind) << c.text;
    EXPECT_EQ(l.cond->source, c.text);
  }
  Line f = One("expect @LevelManager._player != null");
  EXPECT_EQ(f.cond->target, "@LevelManager");
  EXPECT_EQ(f.cond->member, "_player");
  EXPECT_EQ(f.cond->op, Op::Ne);
  // A bare null stays marked as unquoted, which keeps it apart from the text "null".
  EXPECT_EQ(f.cond->value, (Word{"null", false}));
}

TEST(ScriptParse, ErrorsNameFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"fly away", "t.script:1: unknown command \"fly\""},
      {"frames 1\n\n\"wait\" 1", "t.script:3: unknown command \"wait\""},
      {"expect sky blue", "t.script:1: unknown condition \"sky\""},
      {"until", "t.script:1: until: expected a condition"},
      {"expect A.b ~= 3", "t.script:1: unknown condition \"A.b\""},
      {"expect pref K =< 3", "t.script:1: pref: unknown operator \"=<\""},
      {"expect time >= soon", "t.script:1: time: expected a number, got \"soon\""},
      {"expect ad maybe", "t.script:1: ad: expected showing or none, got \"maybe\""},
      {"expect nolog", "t.script:1: nolog: expected TEXT"},
      {"expect AB == 3", "t.script:1: expected TARGET.FIELD before ==, got \"AB\""},
      {"wait", "t.script:1: wait: expected 1 word(s) after it, got 0"},
      {"wait -1", "t.script:1: wait: expected seconds, got \"-1\""},
      {"wait nan", "t.script:1: wait: expected seconds, got \"nan\""},
      {"frames 1.5", "t.script:1: frames: expected a whole number, got \"1.5\""},
      {"key Banana", "t.script:1: unknown key \"Banana\""},
      {"touch 1 2 3", "t.script:1: touch: expected X Y or X1 Y1 X2 Y2"},
      {"drag 1 2 3 4", "t.script:1: drag: expected 5 word(s) after it, got 4"},
      {"click", "t.script:1: click: expected 1 word(s) after it, got 0"},
      {"click Canvas//Play", "t.script:1: click: empty name in path: \"Canvas//Play\""},
      {"click @", "t.script:1: click: expected @Type: \"@\""},
      {"click #", "t.script:1: click: expected #Tag: \"#\""},
      {"click Canvas:", "t.script:1: click: expected Path:Type: \"Canvas:\""},
      {"call Menu", "t.script:1: call: expected TARGET.METHOD, got \"Menu\""},
      {"set Menu.speed", "t.script:1: set: expected TARGET.FIELD VALUE"},
      {"move Bus 1 2", "t.script:1: move: expected TARGET X Y Z or TARGET TARGET2"},
      {"pref int K many", "t.script:1: pref int: expected a whole number, got \"many\""},
      {"pref float K x", "t.script:1: pref float: expected a number, got \"x\""},
      {"pref bool K true", "t.script:1: pref: expected int, float, string or delete, got \"bool\""},
      {"net maybe", "t.script:1: net: expected on or off"},
      {"ads fill 2", "t.script:1: ads fill: expected 0 or 1, got \"2\""},
      {"ads outcome crash", "t.script:1: ads outcome: expected finish, skip or fail, got \"crash\""},
      {"ads boost 1", "t.script:1: ads: unknown command \"boost\""},
      {"java off", "t.script:1: java: expected on or fail CLASS.METHOD"},
      {"load \"\"", "t.script:1: load: expected a name, got an empty text"},
      {"log \"unterminated", "t.script:1: unterminated quote"},
  };
  for (const Case& c : cases) {
    Script s;
    std::string err;
    EXPECT_FALSE(Parse(c.text, "t.script", s, err)) << c.text;
    EXPECT_EQ(err, c.error) << c.text;
  }
}

TEST(ScriptParse, AnUnreadableFileIsAnError) {
  Script s;
  std::string err;
  EXPECT_FALSE(ParseFile("/nonexistent/x.script", s, err));
  // Compares just the start, the path and "cannot read", with no line number because no line was
  // reached. The text after it is left open.
  EXPECT_EQ(err.rfind("/nonexistent/x.script: cannot read", 0), 0u) << err;
}

}  // namespace
}  // namespace eng::script
