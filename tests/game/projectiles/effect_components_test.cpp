#include "engine/animation/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "game/projectiles/line_effects.h"
#include "game/projectiles/projectile_test.h"

namespace game {
namespace {

using EffectComponents = ProjectileTest;

TEST_F(EffectComponents, ParticlesAreStrewnEvenlyAlongALineAndOnceOnEachCorner) {
    engine::Templates::Get().LoadText(R"(<Templates>
        <Define name="Strewn" gap="">
          <Node>
            <Line name="Bend" points="0 0 1 0 1 1"/>
            <Particles sprite="fx_dot" component="LineRendererContinuousParticleEmitter" link.lineRenderer="Bend"
                       minDistanceBetweenParticles="$gap"/>
          </Node>
        </Define>
        <Strewn name="Dense" gap="0.05"/>
        <Strewn name="Sparse" gap="0.2"/>
    </Templates>)");

    for (const auto& [name, count] : {std::pair{"Dense", 11 + 10}, std::pair{"Sparse", 6 + 5}}) {
        const Ref<Node> effect = engine::Instantiate(name);
        effect->GetComponentInChildren<LineRendererContinuousParticleEmitter>()->EmitAlongLineOnce();
        EXPECT_EQ(effect->GetComponentInChildren<engine::ParticleSystem>()->ParticleCount(), count);
    }
}

TEST_F(EffectComponents, AStretchedEffectSpansItsLine) {
    engine::Templates::Get().LoadText(R"(<Node name="Stretched">
        <Line name="Beam" points="1 1 1 4"/>
        <Node name="Glow" component="StretchSingleParticleToLine" link.lineRenderer="Beam" widthMultiplier="4"/>
    </Node>)");
    const Ref<Node> glow = engine::Instantiate("Stretched")->Find("Glow");
    RunFor(0.05);
    EXPECT_EQ(glow->Position(), Vec2(1, 2.5f));
    EXPECT_FLOAT_EQ(glow->Rotation(), 90);
    EXPECT_EQ(glow->LocalScale(), Vec2(3, 2));
}

TEST_F(EffectComponents, APooledEffectGoesBackOnTimeOrWhenItIsSwitchedOff) {
    engine::Templates::Get().LoadText(R"(<Node name="Brief" component="DespawnPool" despawnDelay="0.5"/>)");
    engine::Pool& pool = engine::Pool::Get("Test");
    pool.Spawn("Brief");
    pool.Spawn("Brief")->SetActive(false);
    RunFor(0.4);
    EXPECT_EQ(pool.SpawnedCount(), 1);
    RunFor(0.2);
    EXPECT_EQ(pool.SpawnedCount(), 0);
}

}  // namespace
}  // namespace game
