#include <benchmark/benchmark.h>

#include "app/app.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_painter.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

/// A frame of a crowded screen; with the argument, one in which a label has changed and the page is laid out again.
void PaintKitScreen(benchmark::State& state) {
    const Engine engine({.contentFolder = app::DefaultContentFolder()});
    const Ref<Text> label = Instantiate("KitScreen")->FindDescendant("Banner")->GetComponent<Text>();
    int counter = 0;
    for (auto _ : state) {
        if (state.range()) label->SetText(std::to_string(++counter));
        benchmark::DoNotOptimize(PaintFrame().Vertices().data());
    }
    state.counters["draw_calls"] = static_cast<double>(PaintFrame().Batches().size());
}
BENCHMARK(PaintKitScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
