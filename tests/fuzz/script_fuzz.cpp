// Any byte string must parse or be refused with a located message; never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::script::Script s;
  std::string err;
  if (eng::script::Parse(text, "fuzz.script", s, err)) {
    for (const auto& l : s.lines)
      if (l.number <= 0 || l.source.empty()) __builtin_trap();
  } else if (err.rfind("fuzz.script:", 0) != 0) {
    __builtin_trap();
  }
  return 0;
}
