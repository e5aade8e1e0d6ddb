/*
 * Times turning the game's spec payload into ready tables. The payload is fetched once before the
 * loop, so an iteration covers Load and the InitSpecData that follows it, not the reading of the
 * content.
 */
#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "game/gamedata/spec_databases.h"
#include "game/helpers/facade.h"
#include "support/test_platform.h"

namespace {

void LoadTables(benchmark::State& state) {
    support::TestPlatform platform(support::PackedContentFolder());
    const engine::Engine engine;
    const base::Bytes payload = game::SpecDataResourceLoader::Spec().GetSpecGame().value();
    for (auto _ : state) {
        if (!game::Facade::Spec()->Load(payload, 1)) state.SkipWithError("the payload did not load");
        game::Facade::Spec()->InitSpecData();
    }
}
// No load is ever freed, so their number is fixed.
BENCHMARK(LoadTables)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
