/*
 * Loads small effect templates from inline markup, creates or pools them, runs time and checks
 * particle counts, drawn corners, transforms and trail points. The expected numbers follow from
 * the points and attributes written in each template, so the two have to be changed together. The
 * two pool tests take their objects from the pool named Test and check when these go back and in
 * what state they return.
 */
#include "game/projectiles/effect_components.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/ribbon.h"
#include "engine/render/draw_list.h"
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

    // Both segments are one unit long and share the corner. A gap of 0.2 makes five steps, so six
    // particles on the first and five more on the second. A gap of 0.05 would allow twenty steps,
    // yet ten are expected, so there the gap is not what limits the number.
    for (const auto& [name, count] : {std::pair{"Dense", 11 + 10}, std::pair{"Sparse", 6 + 5}}) {
        const Ref<Node> effect = engine::Instantiate(name);
        effect->GetComponentInChildren<LineRendererContinuousParticleEmitter>()->EmitAlongLineOnce();
        EXPECT_EQ(effect->GetComponentInChildren<engine::ParticleSystem>()->ParticleCount(), count);
    }
}

// The sparks strewn along a line lie still on its points and live and grow as the emitter says, while what their system
// emits on its own keeps the system's settings.
TEST_F(EffectComponents, ParticlesStrewnAlongALineLieStillOnItAndTakeTheEmittersLifeAndSize) {
    engine::Templates::Get().LoadText(R"(<Node name="Sparkling">
        <Line name="Beam" points="0 0 1 0"/>
        <Particles sprite="fx_dot" component="LineRendererContinuousParticleEmitter" link.lineRenderer="Beam"
                   particlesPerUnit="1" particleLifetime="0.2" particleSize="0.5" life="2" size="0.1" sizeOverLife="1"
                   speed="3" radius="0.5" box="0.4 0.4" clearParticlesOnDisable="false"/>
    </Node>)");
    const Ref<engine::ParticleSystem> sparks =
        engine::Instantiate("Sparkling")->GetComponentInChildren<engine::ParticleSystem>();
    // Drops whatever was emitted on creation, so the count below comes from the explicit call
    // alone.
    sparks->Clear();
    const Ref<LineRendererContinuousParticleEmitter> emitter =
        sparks->GetComponent<LineRendererContinuousParticleEmitter>();
    emitter->EmitAlongLineOnce();
    // One particle per unit on a line one unit long puts one on each end.
    ASSERT_EQ(sparks->ParticleCount(), 2);
    // Half of the emitter's 0.2 s life. At the system's own speed of 3 a particle would have
    // drifted 0.3 by now, which the corner checks would catch.
    RunFor(0.1);
    engine::DrawList list;
    sparks->Draw(list, base::Color::White());
    // Two squares half a unit wide, round the ends of the line.
    for (const engine::Vertex& corner : list.Vertices()) {
        EXPECT_NEAR(std::abs(corner.position.y), 0.25f, 1e-4f);
        // Rounding x finds the nearer end of the line: corners at -0.25 and 0.25 belong to 0,
        // those at 0.75 and 1.25 to 1.
        EXPECT_NEAR(std::abs(corner.position.x - std::round(corner.position.x)), 0.25f, 1e-4f);
    }

    // The emitter's life and size must apply to its own particles only and leave no trace in the
    // system's settings.
    EXPECT_FLOAT_EQ(sparks->settings.life.max, 2);
    EXPECT_FLOAT_EQ(sparks->settings.size.max, 0.1f);
    EXPECT_FLOAT_EQ(sparks->settings.speed.max, 3);
    EXPECT_FLOAT_EQ(sparks->settings.radius.max, 0.5f);
    // Stops further strewing without clearing, since the template turns clearing off. The
    // particles must then die of age within 0.3 s, which the system's life of 2 s would not allow.
    emitter->SetEnabled(false);
    RunFor(0.3);
    EXPECT_EQ(sparks->ParticleCount(), 0);
}

TEST_F(EffectComponents, AScrolledPictureMovesAlongAndAcrossItsLine) {
    engine::Templates::Get().LoadText(
        R"(<Line name="Scrolled" points="0 0 1 0" component="TextureScroller" scrollSpeedX="0.5" scrollSpeedY="-1"/>)");
    const Ref<engine::LineRenderer> line = engine::Instantiate<engine::LineRenderer>("Scrolled");
    RunFor(0.5);
    // Half a second at 0.5 and at -1 gives 0.25 and -0.5; each tolerance is worth 0.04 s of
    // scrolling.
    EXPECT_NEAR(line->textureOffset.x, 0.25f, 0.02f);
    EXPECT_NEAR(line->textureOffset.y, -0.5f, 0.04f);
}

TEST_F(EffectComponents, AStretchedEffectSpansItsLine) {
    engine::Templates::Get().LoadText(R"(<Node name="Stretched">
        <Line name="Beam" points="1 1 1 4"/>
        <Node name="Glow" component="StretchSingleParticleToLine" link.lineRenderer="Beam" widthMultiplier="4"/>
    </Node>)");
    const Ref<Node> glow = engine::Instantiate("Stretched")->Find("Glow");
    RunFor(0.05);
    // The line runs from (1, 1) straight up to (1, 4): its middle is (1, 2.5), its angle 90
    // degrees and its length 3, which becomes the x scale.
    EXPECT_EQ(glow->Position(), Vec2(1, 2.5f));
    EXPECT_FLOAT_EQ(glow->Rotation(), 90);
    EXPECT_EQ(glow->LocalScale(), Vec2(3, 2));
}

TEST_F(EffectComponents, APooledEffectGoesBackOnTimeOrWhenItIsSwitchedOff) {
    engine::Templates::Get().LoadText(R"(<Node name="Brief" component="DespawnPool" despawnDelay="0.5"/>)");
    engine::Pool& pool = engine::Pool::Get("Test");
    pool.Spawn("Brief");
    // Switched off at once, so it is back long before its delay of 0.5 s. The count of 1 at 0.4 s
    // is the other one, which goes by 0.6 s.
    pool.Spawn("Brief")->SetActive(false);
    RunFor(0.4);
    EXPECT_EQ(pool.SpawnedCount(), 1);
    RunFor(0.2);
    EXPECT_EQ(pool.SpawnedCount(), 0);
}

// A trail wipes itself when its object goes back to the pool; its clean-up component wipes it too when only that is
// switched off.
TEST_F(EffectComponents, APooledTrailStartsAfreshWhereverItIsTakenAgain) {
    engine::Templates::Get().LoadText(R"(<Trail name="Streak" time="1" component="PooledTrailObject"/>)");
    engine::Pool& pool = engine::Pool::Get("Test");
    const Ref<Node> streak = pool.Spawn("Streak");
    const Ref<engine::TrailRenderer> trail = streak->GetComponent<engine::TrailRenderer>();
    // Moves in steps with time run between them, so the trail gathers several points to be wiped.
    for (int step = 0; step < 5; ++step) {
        streak->Translate({0.5f, 0});
        RunFor(0.02);
    }
    EXPECT_GT(trail->PointCount(), 1);
    engine::Despawn(streak);
    RunFor(0.02);
    // Getting the same node back proves that it was reused. With no points left, no streak can
    // stretch from the old place to the new one.
    EXPECT_EQ(pool.Spawn("Streak", {.position = Vec2(-5, 0)}), streak);
    EXPECT_EQ(trail->PointCount(), 0);

    RunFor(0.1);
    // The trail must have points again, or the check after the switch-off would prove nothing.
    ASSERT_GT(trail->PointCount(), 0);
    streak->GetComponent<PooledTrailObject>()->SetEnabled(false);
    EXPECT_EQ(trail->PointCount(), 0);
}

}  // namespace
}  // namespace game
