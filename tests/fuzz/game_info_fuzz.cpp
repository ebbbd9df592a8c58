// The game-info text from outside: any byte string parses without a crash, every kept value is one
// whole line in its role, and every problem names the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "monetisation/GameInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const GameInfo g = GameInfo::Parse(text, "kit/GameInfo.txt");
  auto wholeLine = [](const std::string& v) { return !v.empty() && v.find('\n') == std::string::npos; };
  for (const auto* list : {&g.titles, &g.packageIds, &g.descriptions})
    for (const std::string& v : *list)
      if (!wholeLine(v)) __builtin_trap();
  for (const std::string& id : g.packageIds)
    if (id.find("com.") == std::string::npos) __builtin_trap();
  // Nothing is taken from a text too short for one record.
  if (g.contentErrors > 0 && (!g.titles.empty() || !g.packageIds.empty() || !g.descriptions.empty())) __builtin_trap();
  for (const std::string& p : g.problems)
    if (p.rfind("kit/GameInfo.txt: ", 0) != 0) __builtin_trap();
  return 0;
}
