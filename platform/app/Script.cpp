/*
 * Turns script text into a list of checked lines, and stops at the first error with a FILE:LINE
 * message. ParseFile reads the file and hands its text to Parse, which cuts it at newlines, drops
 * blank and comment lines, and passes the rest to SplitWords and then LineParser. LineParser
 * checks each command's shape and fills one Line; expect and until go on to ParseCondition.
 * Nothing is executed or looked up in a scene here: targets and members are checked for form only.
 * The caller's Script is replaced only when the whole text parses.
 */
#include "platform/app/Script.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cmath>
#include <fstream>
#include <sstream>

namespace eng::script {

namespace {

// Carriage return counts as a blank, so files with CRLF endings parse the same. Newline is absent
// because Parse has already cut the text there.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string Quote(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Rebuilds words from up to but excluding to in a form SplitWords would read back as the same
// words: quoted ones get their quotes and escapes again, and runs of blanks between words become
// one space.
std::string Join(const std::vector<Word>& w, size_t from, size_t to) {
  std::string s;
  for (size_t i = from; i < to && i < w.size(); ++i) {
    if (i > from) s += ' ';
    if (w[i].quoted) {
      s += '"';
      for (char c : w[i].text) {
        if (c == '"' || c == '\\') s += '\\';
        s += c;
      }
      s += '"';
    } else {
      s += w[i].text;
    }
  }
  return s;
}

// A quoted operator is ordinary text, so "==" in quotes does not compare. On failure op keeps its
// old value.
bool ParseOp(const Word& w, Op& op) {
  if (w.quoted) return false;
  static constexpr std::pair<std::string_view, Op> kOps[] = {
      {"==", Op::Eq}, {"!=", Op::Ne}, {"<", Op::Lt}, {"<=", Op::Le}, {">", Op::Gt}, {">=", Op::Ge}};
  for (auto& [t, o] : kOps)
    if (w.text == t) return op = o, true;
  return false;
}

// Checks and fills a line's parts; err without the FILE:LINE prefix.
class LineParser {
 public:
  // All three are held by reference and must outlive the parser. A failed Run can leave the line
  // partly filled, so the caller has to discard it, as Parse does.
  LineParser(const std::vector<Word>& w, Line& l, std::string& err) : w_(w), l_(l), err_(err) {}

  // Needs at least one word, which Parse ensures by skipping blank lines. Each command is a chain
  // of && checks: Count comes first so that the later word indices exist, and Kind comes last
  // because it always succeeds.
  bool Run() {
    const std::string& k = w_[0].text;
    if (w_[0].quoted) return Fail("unknown command " + Quote(k));
    if (k == "wait") return Count(2) && Seconds(1, l_.seconds) && Kind(LineKind::Wait);
    if (k == "frames") return Count(2) && Whole(1, l_.count) && Kind(LineKind::Frames);
    if (k == "expect") return Cond(false) && Kind(LineKind::Expect);
    if (k == "until") return Cond(true) && Kind(LineKind::Until);
    if (k == "click") return Count(2) && Target(1, l_.target) && Kind(LineKind::Click);
    if (k == "key") return Count(2) && Key(1) && Kind(LineKind::Key);
    if (k == "hold") return Count(3) && Key(1) && Seconds(2, l_.seconds) && Kind(LineKind::Hold);
    if (k == "touch") {
      if (w_.size() != 3 && w_.size() != 5) return Fail("touch: expected X Y or X1 Y1 X2 Y2");
      // The word count picks the form: "touch 10 20" has 3 words and reads 2 coordinates, and the
      // 5-word form reads 4.
      return Coords(1, w_.size() - 1) && Kind(LineKind::Touch);
    }
    if (k == "drag") return Count(6) && Coords(1, 4) && Seconds(5, l_.seconds) && Kind(LineKind::Drag);
    if (k == "release") return Count(1) && Kind(LineKind::Release);
    if (k == "type") return Count(3) && Target(1, l_.target) && Text(2) && Kind(LineKind::Type);
    if (k == "call") {
      if (w_.size() < 2) return Fail("call: expected TARGET.METHOD [ARG ...]");
      // The size check above keeps begin() + 2 within the vector; with exactly two words the
      // argument list is empty.
      l_.args.assign(w_.begin() + 2, w_.end());
      return Member(1) && Kind(LineKind::Call);
    }
    if (k == "set") {
      if (w_.size() != 3) return Fail("set: expected TARGET.FIELD VALUE");
      // The whole Word is kept, not just its text, so whether the value was quoted is still known
      // when the line is run.
      l_.value = w_[2];
      return Member(1) && Kind(LineKind::Set);
    }
    if (k == "move") {
      // The number of words alone separates the forms: 3 moves one target to another, 5 gives X, Y
      // and Z.
      if (w_.size() == 3) return Target(1, l_.target) && Target(2, l_.target2) && Kind(LineKind::MoveTo);
      if (w_.size() == 5) return Target(1, l_.target) && Coords(2, 3) && Kind(LineKind::Move);
      return Fail("move: expected TARGET X Y Z or TARGET TARGET2");
    }
    // Text accepts anything, so NotEmpty is what refuses a quoted empty name.
    if (k == "load") return Count(2) && Text(1) && NotEmpty(1) && Kind(LineKind::Load);
    if (k == "pref") return Pref();
    if (k == "net") {
      if (w_.size() != 2 || (w_[1].text != "on" && w_[1].text != "off")) return Fail("net: expected on or off");
      l_.on = w_[1].text == "on";
      return Kind(LineKind::Net);
    }
    if (k == "ads") return Ads();
    if (k == "java") {
      if (w_.size() == 2 && w_[1].text == "on") return Kind(LineKind::JavaOn);
      if (w_.size() == 3 && w_[1].text == "fail") return ClassMethod(2, l_.member) && Kind(LineKind::JavaFail);
      return Fail("java: expected on or fail CLASS.METHOD");
    }
    if (k == "screenshot") return Count(2) && Text(1) && NotEmpty(1) && Kind(LineKind::Screenshot);
    if (k == "log") {
      if (w_.size() < 2) return Fail("log: expected TEXT");
      // Words are joined with one space, so extra blanks survive only inside quotes.
      for (size_t i = 1; i < w_.size(); ++i) l_.text += (i > 1 ? " " : "") + w_[i].text;
      return Kind(LineKind::Log);
    }
    return Fail("unknown command " + Quote(k));
  }

 private:
  // Returns false so that a check can fail and set its message in one return statement.
  bool Fail(std::string m) {
    err_ = std::move(m);
    return false;
  }
  bool Kind(LineKind k) {
    l_.kind = k;
    return true;
  }
  // n includes the command word, while the message leaves it out: "wait" alone fails Count(2) with
  // "expected 1 word(s) after it, got 0".
  bool Count(size_t n) {
    if (w_.size() == n) return true;
    return Fail(w_[0].text + ": expected " + std::to_string(n - 1) + " word(s) after it, got " +
                std::to_string(w_.size() - 1));
  }
  bool Seconds(size_t i, double& out) {
    if (ParseNumber(w_[i].text, out) && out >= 0) return true;
    return Fail(w_[0].text + ": expected seconds, got " + Quote(w_[i].text));
  }
  bool Whole(size_t i, long long& out) {
    const std::string& s = w_[i].text;
    // from_chars stops at the first character it cannot use, so the end pointer must be compared
    // too: "12x" and "1.5" are both refused here. Overflow shows up in ec.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (!s.empty() && ec == std::errc() && p == s.data() + s.size() && out >= 0) return true;
    return Fail(w_[0].text + ": expected a whole number, got " + Quote(s));
  }
  bool Coords(size_t from, size_t n) {
    for (size_t i = from; i < from + n; ++i) {
      double d = 0;
      if (!ParseNumber(w_[i].text, d)) return Fail(w_[0].text + ": expected a number, got " + Quote(w_[i].text));
      l_.coords.push_back(static_cast<float>(d));
    }
    return true;
  }
  bool Key(size_t i) {
    // Relies on KeyFromName giving KeyCode::None for a name it does not know, which also means
    // None itself cannot be scripted.
    l_.key = KeyFromName(w_[i].text);
    if (l_.key != KeyCode::None) return true;
    return Fail("unknown key " + Quote(w_[i].text));
  }
  bool Target(size_t i, std::string& out) {
    std::string e;
    if (!ValidTarget(w_[i].text, e)) return Fail(w_[0].text + ": " + e);
    out = w_[i].text;
    return true;
  }
  // Shared by call and set. The split is made first, then the part before the last dot is checked
  // as a target; the command word only changes the wording of the error.
  bool Member(size_t i) {
    const char* what = w_[0].text == "set" ? "FIELD" : "METHOD";
    if (!SplitMember(w_[i].text, l_.target, l_.member))
      return Fail(w_[0].text + ": expected TARGET." + what + ", got " + Quote(w_[i].text));
    std::string e;
    if (!ValidTarget(l_.target, e)) return Fail(w_[0].text + ": " + e);
    return true;
  }
  bool ClassMethod(size_t i, std::string& out) {
    // The two halves serve only to prove the shape; the full CLASS.METHOD word is what gets
    // stored.
    std::string t, m;
    if (!SplitMember(w_[i].text, t, m)) return Fail(w_[0].text + ": expected CLASS.METHOD, got " + Quote(w_[i].text));
    out = w_[i].text;
    return true;
  }
  bool Text(size_t i) {
    l_.text = w_[i].text;
    return true;
  }
  bool NotEmpty(size_t i) {
    if (!w_[i].text.empty()) return true;
    return Fail(w_[0].text + ": expected a name, got an empty text");
  }
  bool Pref() {
    // The delete form is tested first because it is one word shorter than the typed forms. A
    // quoted "delete" is not taken as this form.
    if (w_.size() >= 2 && w_[1].text == "delete" && !w_[1].quoted) {
      if (w_.size() != 3) return Fail("pref delete: expected KEY");
      l_.text = w_[2].text;
      return Kind(LineKind::PrefDelete);
    }
    if (w_.size() != 4) return Fail("pref: expected int|float|string KEY VALUE or delete KEY");
    l_.text = w_[2].text;
    l_.value = w_[3];
    const std::string& t = w_[1].text;
    double d = 0;
    if (t == "int") {
      const std::string& v = w_[3].text;
      // The number is parsed only as a check and then dropped, since the line keeps the word.
      // Parsing into an int also refuses values outside int's range.
      int n = 0;
      auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
      if (v.empty() || ec != std::errc() || p != v.data() + v.size())
        return Fail("pref int: expected a whole number, got " + Quote(v));
      return Kind(LineKind::PrefInt);
    }
    if (t == "float") {
      if (!ParseNumber(w_[3].text, d)) return Fail("pref float: expected a number, got " + Quote(w_[3].text));
      return Kind(LineKind::PrefFloat);
    }
    if (t == "string") return Kind(LineKind::PrefString);
    return Fail("pref: expected int, float, string or delete, got " + Quote(t));
  }
  bool Ads() {
    // A bare "ads" leaves this empty, matches no "end", and so gets the usage message from the
    // size check below.
    const std::string c = w_.size() >= 2 ? w_[1].text : "";
    l_.text = c;
    if (c == "end") return Count(2) && Kind(LineKind::Ads);
    if (w_.size() != 3) return Fail("ads: expected fill 0|1, latency SECONDS, outcome finish|skip|fail or end");
    l_.value = w_[2];
    const std::string& a = w_[2].text;
    if (c == "fill") {
      if (a != "0" && a != "1") return Fail("ads fill: expected 0 or 1, got " + Quote(a));
    } else if (c == "latency") {
      double d = 0;
      if (!Seconds(2, d)) return false;
    } else if (c == "outcome") {
      if (a != "finish" && a != "skip" && a != "fail")
        return Fail("ads outcome: expected finish, skip or fail, got " + Quote(a));
    } else {
      return Fail("ads: unknown command " + Quote(c));
    }
    return Kind(LineKind::Ads);
  }
  // Only until may carry a timeout. "until scene Menu 5" waits up to 5 seconds, because "scene
  // Menu" is complete without the 5. In "until timescale == 0" the words before the 0 are no
  // condition, so the 0 stays the operand and the timeout stays 30. A java condition takes any
  // number of arguments, so a last numeric argument must be quoted or it is read as the timeout.
  bool Cond(bool withTimeout) {
    std::vector<Word> c(w_.begin() + 1, w_.end());
    if (c.empty()) return Fail(w_[0].text + ": expected a condition");
    l_.seconds = 30;
    // A trailing plain number is the timeout when the words before it make a whole condition.
    if (withTimeout && c.size() >= 2 && !c.back().quoted) {
      double t = 0;
      if (ParseNumber(c.back().text, t) && t >= 0) {
        std::vector<Word> head(c.begin(), c.end() - 1);
        Condition cond;
        // The trial parse reports into its own string, so a failed attempt leaves no message
        // behind in err_.
        std::string e;
        if (ParseCondition(head, cond, e)) {
          l_.seconds = t;
          l_.cond = std::move(cond);
          return true;
        }
      }
    }
    Condition cond;
    if (!ParseCondition(c, cond, err_)) return false;
    l_.cond = std::move(cond);
    return true;
  }

  const std::vector<Word>& w_;
  Line& l_;
  std::string& err_;
};

}  // namespace

std::string_view OpText(Op op) {
  switch (op) {
    case Op::Eq: return "==";
    case Op::Ne: return "!=";
    case Op::Lt: return "<";
    case Op::Le: return "<=";
    case Op::Gt: return ">";
    case Op::Ge: return ">=";
  }
  // Reached only by a value outside the enum; leaving out a default case lets compilers warn when
  // a new operator is not handled.
  return "?";
}

// The whole string must be a finite number: "1.5s", "+1", "inf" and "nan" all fail. out may
// already have been written when this returns false, as with "1.5s", so use it only on success.
bool ParseNumber(std::string_view s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Splits at blanks and marks quoted words, so text Title "Big win" gives three words, the last one
// quoted. An empty pair of quotes still yields a word. On an error, out holds the words read so
// far.
bool SplitWords(std::string_view line, std::vector<Word>& out, std::string& err) {
  out.clear();
  size_t i = 0;
  while (i < line.size()) {
    if (IsBlank(line[i])) {
      ++i;
      continue;
    }
    Word w;
    if (line[i] == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Only an escaped quote or backslash is special; in any other pair, such as \n, both
        // characters stay.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) c = line[i++];
        w.text += c;
      }
      if (!closed) return err = "unterminated quote", false;
      // Without this check "a"b would silently become two words.
      if (i < line.size() && !IsBlank(line[i])) return err = "expected a blank after a closing quote", false;
    } else {
      while (i < line.size() && !IsBlank(line[i])) {
        if (line[i] == '"') return err = "a quote inside a word (quote the whole word)", false;
        w.text += line[i++];
      }
    }
    out.push_back(std::move(w));
  }
  return true;
}

// Splits at the last dot, so "Canvas/Car.speed" gives "Canvas/Car" and "speed". Both halves must
// be non-empty.
bool SplitMember(std::string_view s, std::string& target, std::string& member) {
  size_t dot = s.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 >= s.size()) return false;
  target = std::string(s.substr(0, dot));
  member = std::string(s.substr(dot + 1));
  // A separator after the last dot means the dot belonged to a path name: "a.b/c" has no member
  // and is refused, although target and member have been overwritten by then.
  return member.find_first_of("/:@#") == std::string::npos;
}

// Accepts three forms, told apart by the first character: @Type with optional dotted names, #Tag,
// and a slash-separated path with an optional :Type.
bool ValidTarget(std::string_view t, std::string& err) {
  auto bad = [&](const std::string& why) {
    err = why + ": \"" + std::string(t) + "\"";
    return false;
  };
  if (t.empty()) return bad("empty target");
  if (t[0] == '@') {
    std::string_view rest = t.substr(1);
    if (rest.empty()) return bad("expected @Type");
    if (rest.find_first_of("/:#@") != std::string_view::npos) return bad("expected @Type or @Type.Field");
    size_t start = 0;
    while (true) {
      size_t dot = rest.find('.', start);
      if (dot == start) return bad("empty name in target");
      // For "@A." start ends up one past the last dot, equal to the size, which exposes the empty
      // last name.
      if (dot == std::string_view::npos) return start < rest.size() ? true : bad("empty name in target");
      start = dot + 1;
    }
  }
  if (t[0] == '#') return t.size() > 1 ? true : bad("expected #Tag");
  std::string_view path = t;
  // The first colon splits path from type, and a second one is then refused as part of the type.
  if (size_t colon = t.find(':'); colon != std::string_view::npos) {
    std::string_view type = t.substr(colon + 1);
    path = t.substr(0, colon);
    if (type.empty() || type.find_first_of(":/@#") != std::string_view::npos) return bad("expected Path:Type");
    if (path.empty()) return bad("expected Path:Type");
  }
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    size_t end = slash == std::string_view::npos ? path.size() : slash;
    // An empty piece covers a leading slash, a trailing slash and a doubled one: in "A//B" the
    // second search starts at 2 and finds a slash at 2.
    if (end == start) return bad("empty name in path");
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

// Works on a local Condition and moves it out at the end, so out is untouched on failure; the
// timeout trial in LineParser::Cond can therefore fail without harm.
bool ParseCondition(const std::vector<Word>& w, Condition& out, std::string& err) {
  Condition c;
  c.source = Join(w, 0, w.size());
  auto fail = [&](const std::string& m) {
    err = m;
    return false;
  };
  if (w.empty()) return fail("expected a condition");
  const std::string& k = w[0].text;
  // As in LineParser, n counts the leading keyword as well.
  auto count = [&](size_t n, const char* form) { return w.size() == n ? true : fail(k + ": expected " + form); };
  auto target = [&](size_t i) {
    if (!ValidTarget(w[i].text, err)) return fail(k + ": " + err);
    c.target = w[i].text;
    return true;
  };
  // For the conditions whose operand must be numeric. The parsed number is dropped after the check
  // and the word is stored.
  auto numberCompare = [&](CondKind kind) {
    if (!count(3, "OP VALUE")) return false;
    double d = 0;
    if (!ParseOp(w[1], c.op)) return fail(k + ": unknown operator " + Quote(w[1].text));
    if (!ParseNumber(w[2].text, d)) return fail(k + ": expected a number, got " + Quote(w[2].text));
    c.kind = kind;
    c.value = w[2];
    return true;
  };
  bool ok = false;
  // Keywords and TARGET.FIELD must both be written without quotes, so this test comes before
  // either is tried.
  if (w[0].quoted) {
    return fail("unknown condition " + Quote(k));
  } else if (k == "scene") {
    ok = count(2, "NAME");
    c.kind = CondKind::Scene;
    if (ok) c.key = w[1].text;
  } else if (k == "active" || k == "inactive" || k == "interactable" || k == "notinteractable") {
    ok = count(2, "TARGET") && target(1);
    c.kind = k == "active" ? CondKind::Active : k == "inactive" ? CondKind::Inactive
           : k == "interactable" ? CondKind::Interactable : CondKind::NotInteractable;
  } else if (k == "text") {
    ok = count(3, "TARGET TEXT") && target(1);
    c.kind = CondKind::Text;
    if (ok) c.key = w[2].text;
  } else if (k == "pref") {
    ok = count(4, "KEY OP VALUE");
    // The operator is checked here but the value is not, as the stored preference's type is
    // unknown while parsing.
    if (ok && !ParseOp(w[2], c.op)) return fail("pref: unknown operator " + Quote(w[2].text));
    c.kind = CondKind::Pref;
    if (ok) c.key = w[1].text, c.value = w[3];
  } else if (k == "nopref") {
    ok = count(2, "KEY");
    c.kind = CondKind::NoPref;
    if (ok) c.key = w[1].text;
  } else if (k == "log" || k == "nolog") {
    ok = count(2, "TEXT");
    c.kind = k == "log" ? CondKind::Log : CondKind::NoLog;
    if (ok) c.key = w[1].text;
  } else if (k == "timescale") {
    ok = numberCompare(CondKind::TimeScale);
  } else if (k == "time") {
    ok = numberCompare(CondKind::Time);
  } else if (k == "opened") {
    ok = count(2, "TEXT");
    c.kind = CondKind::Opened;
    if (ok) c.key = w[1].text;
  } else if (k == "java") {
    std::string t, m;
    if (w.size() < 2 || !SplitMember(w[1].text, t, m)) return fail("java: expected CLASS.METHOD [ARG ...]");
    c.kind = CondKind::Java;
    // Keeps the joined CLASS.METHOD; unlike the field comparison below, it is not split into
    // target and member.
    c.member = w[1].text;
    c.args.assign(w.begin() + 2, w.end());
    ok = true;
  } else if (k == "ad") {
    ok = count(2, "showing or none");
    if (ok && w[1].text == "showing") c.kind = CondKind::AdShowing;
    else if (ok && w[1].text == "none") c.kind = CondKind::AdNone;
    else if (ok) return fail("ad: expected showing or none, got " + Quote(w[1].text));
  } else if (w.size() == 3 && ParseOp(w[1], c.op)) {
    // Reached only after every keyword has been ruled out, with the operator already stored by the
    // test above: "Car.speed > 10" gives target Car, member speed and value 10.
    if (!SplitMember(k, c.target, c.member))
      return fail("expected TARGET.FIELD before " + w[1].text + ", got " + Quote(k));
    if (!ValidTarget(c.target, err)) return false;
    c.kind = CondKind::Field;
    c.value = w[2];
    ok = true;
  } else {
    return fail("unknown condition " + Quote(k));
  }
  // The helper that failed has already set err.
  if (!ok) return false;
  out = std::move(c);
  return true;
}

bool Parse(std::string_view text, const std::string& file, Script& out, std::string& err) {
  Script s;
  s.file = file;
  int number = 0;
  size_t pos = 0;
  // The <= gives the text after the last newline its own pass, even when it is empty; that pass is
  // skipped as blank, and pos then moves past the end.
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view raw = text.substr(pos, nl - pos);
    pos = nl + 1;
    // Counted before the skip below, so reported numbers match the file, blank and comment lines
    // included.
    ++number;
    size_t first = 0;
    while (first < raw.size() && IsBlank(raw[first])) ++first;
    // A # starts a comment only as the first non-blank character; later in a line it belongs to a
    // word, such as a #Tag target.
    if (first == raw.size() || raw[first] == '#') continue;
    std::vector<Word> words;
    std::string e;
    Line l;
    l.number = number;
    while (!raw.empty() && IsBlank(raw.back())) raw.remove_suffix(1);
    l.source = std::string(raw.substr(first));
    // Commands are checked only when the words split, so e holds the one failure that happened.
    if (!SplitWords(raw, words, e) || !LineParser(words, l, e).Run()) {
      err = file + ":" + std::to_string(number) + ": " + e;
      return false;
    }
    s.lines.push_back(std::move(l));
  }
  out = std::move(s);
  return true;
}

bool ParseFile(const std::string& file, Script& out, std::string& err) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // errno is read straight after the failed open, before another call can change it.
    err = file + ": cannot read: " + std::strerror(errno);
    return false;
  }
  std::ostringstream ss;
  // For an empty file this sets the fail state on ss, not on in, so the result is an empty script
  // instead of an error.
  ss << in.rdbuf();
  if (in.bad()) {
    err = file + ": cannot read";
    return false;
  }
  return Parse(ss.str(), file, out, err);
}

}  // namespace eng::script
