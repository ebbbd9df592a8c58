#pragma once
// The game-info text of the promoted games: records of three lines (title, store package id,
// description), split at line feeds with nothing trimmed. An empty line is skipped but keeps its place
// in the three-line pattern; a package-id line without "com." adds nothing.
#include <string>
#include <string_view>
#include <vector>

struct GameInfo {
  std::vector<std::string> titles, packageIds, descriptions;
  // Non-empty parts of a text too short to hold a record (each logs the kit's error line).
  int contentErrors = 0;
  // What is wrong, each naming the source and the line, for the log: the first kListedProblems, then
  // one line with the count of the rest.
  std::vector<std::string> problems;
  static constexpr size_t kListedProblems = 5;

  static GameInfo Parse(std::string_view text, std::string_view source);
};
