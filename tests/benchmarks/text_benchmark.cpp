#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// Drawing one glyph the first time it is needed, which is what a popup's first opening or a change of language pays
/// for each of its characters: Latin or Hangul, with or without the outline under it.
void RasteriseGlyphs(benchmark::State& state) {
    const Engine engine;
    const std::u32string_view characters = state.range(0) ? U"한국어설정상점영웅" : U"ShopHeroSetg";
    const float outline = state.range(1) ? 3.f : 0.f;
    Font& font = Font::Get();
    std::size_t next = 0;
    for (auto _ : state) {
        const Glyph glyph = font.Find(characters[next++ % characters.size()]);
        benchmark::DoNotOptimize(font.Rasterise(glyph, 30, outline, 2).coverage.data());
    }
}
BENCHMARK(RasteriseGlyphs)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"hangul", "outline"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
