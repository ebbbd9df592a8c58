// Preference store costs: the balance read every coin label makes each frame, and a change written
// through to the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/app/Runtime.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefStore.h"
#include "shell/PlayerData.h"
#include "tests/support/TestWorld.h"

// Three existence checks and a read, in a store holding as many keys as a played game's.
static void BM_GetCoins(benchmark::State& state) {
  eng::Runtime runtime(eng::test::TestRuntimeConfig());
  for (const std::string& bike : PlayerData::BikeUnlock) eng::PlayerPrefs::SetString(bike, "Lock");
  for (int i = 0; i < 30; ++i) eng::PlayerPrefs::SetInt("key" + std::to_string(i), i);
  PlayerData::SET_COINS(12345);
  for (auto _ : state) benchmark::DoNotOptimize(PlayerData::GET_COINS());
}
BENCHMARK(BM_GetCoins);

// One changed value: an upsert committed to the WAL file.
static void BM_SetIntWriteThrough(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("busrace-bench-" + std::to_string(getpid()));
  std::string err;
  auto store = eng::PrefStore::OpenFile(dir.string(), err);
  if (!store) {
    state.SkipWithError(err.c_str());
    return;
  }
  int v = 0;
  for (auto _ : state) store->Set("STORECOINS", ++v);
  store.reset();
  fs::remove_all(dir);
}
BENCHMARK(BM_SetIntWriteThrough);
