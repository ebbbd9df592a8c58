#pragma once
// The key-value preference store. Reads come from an in-memory table; every change is written
// through to SQLite at once, and setting a value that is already stored writes nothing. Main thread only.
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class PrefStore;

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes are already durable; kept for callers that ask for it.
  static void Save() {}

  // --- set-up (runner, tests) ---
  // Opens the store in dataDir (busrace.db). Returns an error text when the folder cannot be used
  // (another running copy holds it); a corrupt file is moved aside and logged, and an empty store used.
  static std::string Open(const std::string& dataDir);
  // A store with no file (unit tests).
  static void OpenInMemory();
  static void Close();
  static PrefStore* store();
};

}  // namespace eng
