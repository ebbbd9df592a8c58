#pragma once
// The script language of the headless runner and the player: lines that act as a player would and
// conditions that check what the game shows. Parsing checks every line before anything runs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"

namespace eng::script {

struct Word {
  std::string text;
  bool quoted = false;
  bool operator==(const Word&) const = default;
};

// Splits a line into words: blanks separate, "…" quotes (with \" and \\ inside). false with err on an
// unterminated quote or a bad escape.
bool SplitWords(std::string_view line, std::vector<Word>& out, std::string& err);

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };
std::string_view OpText(Op op);

enum class CondKind {
  Scene, Active, Inactive, Interactable, NotInteractable, Text, Field, Pref, NoPref, Log, NoLog,
  TimeScale, Time, Opened, Java, AdShowing, AdNone
};

struct Condition {
  CondKind kind = CondKind::Scene;
  std::string target;   // Active..Text, Field (the part before the member)
  std::string member;   // Field: the field or static; Java: CLASS.METHOD
  std::string key;      // Pref, NoPref; Scene: the scene name; Log/Opened/Text: the text
  Op op = Op::Eq;
  Word value;                // the right-hand side of a comparison
  std::vector<Word> args;    // Java
  std::string source;        // the condition as written, for messages
};

enum class LineKind {
  Wait, Frames, Until, Expect, Click, Key, Hold, Touch, Drag, Release, Type, Call, Set, Move, MoveTo, Load,
  PrefInt, PrefFloat, PrefString, PrefDelete, Net, Ads, JavaOn, JavaFail, Screenshot, Log
};

struct Line {
  int number = 0;
  LineKind kind = LineKind::Wait;
  std::string source;  // the line as written
  double seconds = 0;  // Wait, Hold, Drag; Until: the timeout
  long long count = 0; // Frames
  std::optional<Condition> cond;  // Until, Expect
  KeyCode key = KeyCode::None;    // Key, Hold
  std::vector<float> coords;      // Touch (2 or 4), Drag (x y dx dy), Move (x y z)
  std::string target;  // Click, Type, Move, MoveTo, Call, Set (before the member)
  std::string member;  // Call: method; Set: field; JavaFail: CLASS.METHOD
  std::string target2; // MoveTo
  std::string text;    // Type, Log, Screenshot, Load, Pref* (the key), Ads (the command)
  Word value;          // Set, Pref* values, Ads argument
  std::vector<Word> args;  // Call
  bool on = false;     // Net
};

struct Script {
  std::string file;
  std::vector<Line> lines;
};

// Parses a whole script. On the first bad line returns false with "FILE:LINE: reason" in err.
bool Parse(std::string_view text, const std::string& file, Script& out, std::string& err);
// Reads and parses FILE; err is "FILE: cannot read: reason" when it cannot be read.
bool ParseFile(const std::string& file, Script& out, std::string& err);

// Parses the words of a condition (without the `expect`/`until` keyword). false with err.
bool ParseCondition(const std::vector<Word>& words, Condition& out, std::string& err);

// "A/B:Type.Field" → target "A/B:Type", member "Field" (split at the last dot). false when there is
// no member.
bool SplitMember(std::string_view s, std::string& target, std::string& member);

// Checks the form of a target: a path, @Type, @Type.Field…, #Tag, Path:Type or a bare name.
bool ValidTarget(std::string_view t, std::string& err);

// Numbers as scripts write them: "12", "-0.5", "1e3".
bool ParseNumber(std::string_view s, double& out);

}  // namespace eng::script
