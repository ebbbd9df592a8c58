#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  uint64_t seq;  // increasing for the run
};

// Debug lines of the game, printed with their level and kept in a ring buffer for tests and scripts.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines kept (the newest kCapacity).
  static const std::deque<LogLine>& Lines();
  static void Clear();
  // Print to stderr as lines come (on by default; tests turn it off).
  static void SetEcho(bool echo);
  static constexpr size_t kCapacity = 20000;
};

// The value formats of the game's texts: booleans "True"/"False", floats in shortest round-trip
// form ("1", "0.75", "100"), integers plainly.
std::string Str(bool v);
inline std::string Str(char v) { return std::string(1, v); }
std::string Str(int v);
std::string Str(long v);
std::string Str(long long v);
std::string Str(unsigned v);
std::string Str(unsigned long v);
std::string Str(float v);
std::string Str(double v);
inline std::string Str(const std::string& v) { return v; }
inline std::string Str(std::string_view v) { return std::string(v); }
inline std::string Str(const char* v) { return v; }

// Concatenates the Str form of each argument: Cat("----- RunActions pageType=", 3).
template <class... A>
std::string Cat(const A&... a) {
  std::string s;
  ((s += Str(a)), ...);
  return s;
}

}  // namespace eng
