#include "platform/prefs/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/prefs/PrefStore.h"

namespace eng {

namespace {
std::unique_ptr<PrefStore> g_store;
}

PrefStore* PlayerPrefs::store() {
  if (!g_store) [[unlikely]] {
    // Nothing opened the store: keep working, but make the lost persistence visible.
    Log::Warning("Preference store used before it was opened; values are kept in memory only");
    g_store = std::make_unique<PrefStore>();
  }
  return g_store.get();
}

// A typed read of a key stored with another type gives the default, as the engine's store does.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return store()->GetInt(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return store()->GetFloat(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return store()->GetString(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { store()->Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { store()->Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { store()->Set(key, std::string(value)); }
bool PlayerPrefs::HasKey(std::string_view key) { return store()->Has(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { store()->Delete(key); }
void PlayerPrefs::DeleteAll() { store()->DeleteAll(); }

std::string PlayerPrefs::Open(const std::string& dataDir) {
  // Release the folder first: reopening the same one must not find our own lock.
  g_store.reset();
  std::string err;
  g_store = PrefStore::OpenFile(dataDir, err);
  return g_store ? std::string() : err;
}

void PlayerPrefs::OpenInMemory() { g_store = std::make_unique<PrefStore>(); }

void PlayerPrefs::Close() { g_store.reset(); }

}  // namespace eng
