#include <benchmark/benchmark.h>

#include "app/app.h"
#include "engine/render/frame_painter.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

/// Building the draw list for sprites of one atlas, scattered over the view in mixed order.
void PaintSprites(benchmark::State& state) {
    const Engine engine({.contentFolder = app::DefaultContentFolder()});
    for (int i = 0; i < state.range(); ++i) {
        const Ref<SpriteRenderer> renderer = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Get("Sample_Spore");
        renderer->sortingOrder = i * 37 % 101;
        renderer->additive = i % 3 == 0;
        renderer->SetPosition(base::DirectionOf(i * 137.5f) * (i % 50 / 10.f));
    }
    for (auto _ : state) benchmark::DoNotOptimize(PaintFrame().Vertices().data());
    state.counters["draw_calls"] = static_cast<double>(PaintFrame().Batches().size());
}
BENCHMARK(PaintSprites)->Arg(3'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
