// Rasterising a label's text: a game-info title of any length costs what its box holds, not what
// the text holds.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/TextRaster.h"

static void BM_TitleInItsBox(benchmark::State& state) {
  std::string err;
  if (!eng::TextRaster::Init(err)) {
    state.SkipWithError(err.c_str());
    return;
  }
  std::string title;
  while (title.size() < static_cast<size_t>(state.range(0))) title += "Best Bus Racing Game Ever ";
  eng::TextBitmap b;
  for (auto _ : state) {
    eng::TextRaster::Render(title, 40, true, 700, eng::TextRaster::Align::Center, b, 120);
    benchmark::DoNotOptimize(b.rgba.data());
  }
  state.counters["bitmap_px"] = static_cast<double>(b.width) * b.height;
  eng::TextRaster::Shutdown();
}
BENCHMARK(BM_TitleInItsBox)->Arg(40)->Arg(32000)->Arg(96000)->Unit(benchmark::kMicrosecond);
