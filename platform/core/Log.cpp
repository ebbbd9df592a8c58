/*
 * Keeps the newest log lines in one process-wide ring buffer, echoes them to stderr, and turns
 * values into text. Info, Warning and Error go through Write, which fills a slot in the shared
 * LogState. Lines refers to that same buffer, so later writes and Clear show through it.
 */
#include "platform/core/Log.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {
struct LogState {
  LogLines lines;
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

// Staying generic keeps a float a float: 0.1f gives "0.1", while widening it to double first would
// give "0.10000000149011612".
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
  LogLines& l = s.lines;
  if (l.slots_.empty()) l.slots_.resize(kCapacity);
  LogLine* slot;
  if (l.size_ < kCapacity) {
    slot = &l.slots_[(l.head_ + l.size_++) % kCapacity];
  } else {
    // Full: the oldest slot takes the new line. From head_ 0, slot 0 is overwritten and head_
    // becomes 1, so index 19999 maps to (1 + 19999) % 20000 = 0, the newest line.
    slot = &l.slots_[l.head_];
    l.head_ = (l.head_ + 1) % kCapacity;
  }
  slot->level = level;
  slot->text.assign(text);
  slot->seq = ++s.seq;
  if (s.echo) {
    std::fprintf(stderr, "%s: %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
}

const LogLines& Log::Lines() { return State().lines; }
void Log::Clear() {
  // Slots and their texts stay for reuse.
  State().lines.head_ = 0;
  // seq is left alone, so numbering goes on across a Clear.
  State().lines.size_ = 0;
}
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
