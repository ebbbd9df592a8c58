#pragma once
#include <cstdint>
#include <cstddef>
#include <iterator>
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

// The newest lines, oldest first. Its slots are made once, so a line that fits the text a slot held
// before is kept without touching the heap: how many lines came before cannot make a later frame
// allocate.
class LogLines {
 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = LogLine;
    using difference_type = std::ptrdiff_t;
    using pointer = const LogLine*;
    using reference = const LogLine&;
    const_iterator(const LogLines* l, size_t i) : l_(l), i_(i) {}
    reference operator*() const { return (*l_)[i_]; }
    pointer operator->() const { return &(*l_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator t = *this;
      ++i_;
      return t;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    const LogLines* l_;
    size_t i_;
  };
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const LogLine& operator[](size_t i) const { return slots_[(head_ + i) % slots_.size()]; }
  const LogLine& front() const { return (*this)[0]; }
  const LogLine& back() const { return (*this)[size_ - 1]; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  friend class Log;
  std::vector<LogLine> slots_;
  size_t head_ = 0, size_ = 0;
};

// Debug lines of the game, printed with their level and kept in a ring buffer for tests and scripts.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Lines kept (the newest kCapacity).
  static const LogLines& Lines();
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
