#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {
struct LogState {
  std::deque<LogLine> lines;
  uint64_t seq = 0;
  bool echo = true;
};
LogState& State() {
  static LogState s;
  return s;
}
const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "Info";
    case LogLevel::Warning: return "Warning";
    case LogLevel::Error: return "Error";
  }
  return "?";
}

template <class F>
std::string FloatText(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  if (s.lines.size() >= kCapacity) s.lines.pop_front();
  s.lines.push_back({level, std::string(text), ++s.seq});
  if (s.echo) {
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
}

const std::deque<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() { State().lines.clear(); }
void Log::SetEcho(bool echo) { State().echo = echo; }

std::string Str(bool v) { return v ? "True" : "False"; }
std::string Str(int v) { return std::to_string(v); }
std::string Str(long v) { return std::to_string(v); }
std::string Str(long long v) { return std::to_string(v); }
std::string Str(unsigned v) { return std::to_string(v); }
std::string Str(unsigned long v) { return std::to_string(v); }
std::string Str(float v) { return FloatText(v); }
std::string Str(double v) { return FloatText(v); }

}  // namespace eng
