/*
 * Splits a text at its line feeds and sorts the lines into titles, package ids and descriptions by
 * position alone. Parsing does not stop at a bad line: problems are collected in the result, each
 * with the source name.
 */
#include "monetisation/GameInfo.h"

GameInfo GameInfo::Parse(std::string_view text, std::string_view source) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    size_t lf = text.find('\n', start);
    parts.push_back(text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
    // The last piece is kept even when empty: "A\ncom.b\nC\n" gives four parts, the fourth empty.
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  GameInfo g;
  const std::string src(source);
  auto where = [&](size_t i) { return src + ": line " + std::to_string(i + 1) + ": "; };
  // A long damaged text would otherwise log one warning per line; the rest are only counted.
  size_t unlisted = 0;
  auto problem = [&](size_t i, std::string_view what) {
    if (g.problems.size() < kListedProblems) g.problems.push_back(where(i) + std::string(what));
    else ++unlisted;
  };
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string_view p = parts[i];
    if (p.empty()) {
      // A trailing line feed is normal; an empty line elsewhere shifts every later role.
      if (i + 1 < parts.size() && parts.size() >= 3)
        problem(i, "empty line; the lines after it take the next role in the pattern");
      continue;
    }
    // Two filled lines give contentErrors 2 and, at the end, one summary message.
    if (parts.size() < 3) {
      ++g.contentErrors;
      continue;
    }
    // Index 3, the fourth line, is a title again. A rejected package id adds no placeholder, so
    // packageIds can be shorter than titles.
    switch (i % 3) {
      case 0: g.titles.emplace_back(p); break;
      case 2: g.descriptions.emplace_back(p); break;
      default:
        if (p.find("com.") != std::string_view::npos) g.packageIds.emplace_back(p);
        else problem(i, "package id \"" + std::string(p) + "\" has no \"com.\"; it is left out");
    }
  }
  if (unlisted > 0)
    g.problems.push_back(src + ": " + std::to_string(unlisted) + " more problem(s) like those above, not listed");
  if (g.contentErrors > 0)
    g.problems.insert(g.problems.begin(), src + ": " + std::to_string(parts.size()) +
                                              " line(s); a record needs three (title, package id, description)");
  return g;
}
