#include <benchmark/benchmark.h>

#include "app/app.h"
#include "engine/animation/particle_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"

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

/// Filling the draw list with a crowd as the painting walk does: each member's three parts on one atlas, and a glow on
/// another over every eighth, members in no order of place.
void FillDrawList(benchmark::State& state) {
    const Texture bodies(4, 4), light(4, 4);
    const base::Rect unit = base::Rect::Around({}, {1, 1});
    const Pixel solid = Tint(base::Color::White());
    const Pixel glow = Tint(base::Color::White(), true);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        for (int i = 0; i < state.range(); ++i) {
            const base::Vec2 at = base::Vec2(540, 960) + base::DirectionOf(i * 137.5f) * (i % 50 * 18.f);
            const base::Affine place = base::Affine::From(at, i * 7.f, base::Vec2(30));
            for (int part = 0; part < 3; ++part) list.AddRect(&bodies, place, unit, {}, solid);
            if (i % 8 == 0) list.AddRect(&light, place, unit, {}, glow);
        }
        benchmark::DoNotOptimize(list.Batches().data());
    }
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(FillDrawList)->Arg(3'000)->Unit(benchmark::kMicrosecond);

/// A field of blasts and hits: the battle's own effects, a few frames into their play.
std::vector<Ref<Node>> PlayEffects(Engine& engine, int count) {
    constexpr std::string_view kEffects[] = {"FX_BasicHit", "FX_PoisonExplosion", "FX_PoisonExplosion_AOE",
                                             "FX_EnergyBlast_Hit_Parts", "FX_Hero_Explosion"};
    std::vector<Ref<Node>> effects;
    for (int i = 0; i < count; ++i) {
        effects.push_back(Templates::Get().Build(kEffects[i % std::size(kEffects)], {}));
        effects.back()->SetPosition(base::DirectionOf(i * 137.5f) * (i % 50 / 10.f));
        effects.back()->SetActive(true);
    }
    engine.StepFrames(4);
    return effects;
}

/// Drawing the particles of such a field.
void DrawParticles(benchmark::State& state) {
    Engine engine({.contentFolder = app::DefaultContentFolder()});
    const std::vector<Ref<Node>> effects = PlayEffects(engine, static_cast<int>(state.range()));
    std::vector<Ref<ParticleSystem>> systems;
    int particles = 0;
    for (const Ref<Node>& effect : effects) {
        for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>()) {
            systems.push_back(system);
            particles += system->ParticleCount();
        }
    }
    DrawList list;
    list.SetView(base::Affine{base::Vec2(100, 0), base::Vec2(0, -100), {540, 960}});
    for (auto _ : state) {
        list.Clear();
        for (const Ref<ParticleSystem>& system : systems) system->Draw(list, base::Color::White());
        benchmark::DoNotOptimize(list.Batches().data());
    }
    state.counters["systems"] = static_cast<double>(systems.size());
    state.counters["particles"] = particles;
}
BENCHMARK(DrawParticles)->Arg(300)->Unit(benchmark::kMicrosecond);

/// Painting the same field as a crowded frame finds it: after the rest of the frame has pushed it out of the caches.
void PaintParticlesFromMemory(benchmark::State& state) {
    Engine engine({.contentFolder = app::DefaultContentFolder()});
    PlayEffects(engine, static_cast<int>(state.range()));
    // Larger than the last level of the cache.
    std::vector<std::uint64_t> elsewhere(64 << 20 >> 3);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::uint64_t& word : elsewhere) benchmark::DoNotOptimize(++word);
        state.ResumeTiming();
        benchmark::DoNotOptimize(PaintFrame().Batches().data());
    }
}
BENCHMARK(PaintParticlesFromMemory)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
