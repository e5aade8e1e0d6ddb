/*
 * Checks what the player sees: body animations, effects and their pooling, damage numbers and the
 * camera. One fixture loads a handful of small templates with round lengths, so that expected
 * times can be worked out by hand; the other loads the packed content, where damage texts and
 * camera have their real setup. Both own an engine that moves only when a test steps it, so what
 * is spawned or counted is usually read after a step. The layout of number glyphs is tested
 * without an engine.
 */
#include <gmock/gmock.h>

#include "engine/animation/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/damage_text_manager.h"
#include "game/battle_ui/effects/damage_text.h"
#include "game/battle_ui/effects/fx_components.h"
#include "game/battle_ui/effects/shared_particle_hub.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/unit_anim_module.h"
#include "support/test_platform.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr float kNear = 1e-3f;

// The effects are found by these names, which match the eFx values used below. The attack's event
// sits at the very end of its clip, so it must still be heard, and before the completion.
constexpr std::string_view kTemplates = R"xml(
<Templates>
  <Define name="Clips">
    <Clip name="Idle" length="0.5" loop="true"/>
    <Clip name="Attack" length="0.5"><Event at="0.5" name="Attack"/></Clip>
  </Define>
  <Node name="SpriteBody" component="UnitAnimModule"><Animator component="AnimModelAnimator"><Clips/></Animator></Node>
  <Skeleton name="BonedBody" component="UnitAnimModule AnimModelSpine"><Clips/><Node name="AIM" pos="0 1"/></Skeleton>

  <Particles name="Hero_Hit" duration="1" delay="0.2"/>
  <Particles name="Beam" loop="true" component="FxFollowTarget"/>
  <Node name="FX_105204_DebuffSkill" component="Fx105204DebuffController">
    <Particles name="Dome_wave_loop" loop="true" rate="20" life="2"/>
  </Node>
  <Particles name="Sparks" component="SharedParticleProxy" burst="0:2 0.5:3" life="9" max="50"/>
</Templates>)xml";

class Effects : public testing::Test {
protected:
    // The engine is a member and therefore already exists when this body loads the templates.
    Effects() { engine::Templates::Get().LoadText(kTemplates); }

    // Both callbacks write to one list, so a test can check the order of events and completions as
    // well as their number.
    Ref<UnitAnimModule> MakeBody(std::string_view name) {
        const auto body = engine::Instantiate<UnitAnimModule>(name);
        body->Init();
        body->OnAnimComplete = [this] { _heard.push_back("complete"); };
        body->OnAnimEvent = [this](const std::string& event) { _heard.push_back(event); };
        return body;
    }

    engine::Engine _engine;
    std::vector<std::string> _heard;
};

TEST_F(Effects, ASpriteBodyCompletesEachClipOnceAndNeverTheOneBefore) {
    const auto body = MakeBody("SpriteBody");
    // Idle loops every 0.5 s and so runs about four times here, yet it reports its completion
    // once.
    _engine.StepSeconds(2);
    EXPECT_THAT(_heard, ElementsAre("complete"));

    _heard.clear();
    body->PlayAnimation("Attack", false);
    // Nothing may be heard yet: the switch to the new clip must not pass off Idle's next end as a
    // completion of the attack.
    _engine.StepSeconds(0.2);
    EXPECT_TRUE(_heard.empty());
    _engine.StepSeconds(2);
    EXPECT_THAT(_heard, ElementsAre("Attack", "complete"));
}

TEST_F(Effects, ASkeletonKeepsARunningClipAndDropsAnOverlayUnannounced) {
    const auto body = MakeBody("BonedBody");
    body->PlayAnimation("Attack", false, 1, 1);
    _engine.StepSeconds(0.2);
    // Playing the clip that is already running on this track changes nothing: 0.5 - 0.2 leaves 0.3
    // s, where a restart would give 0.5.
    body->PlayAnimation("Attack", false, 5, 1);
    EXPECT_NEAR(body->GetRemainingTime(1), 0.3f, 0.02f);

    _engine.StepSeconds(1);
    // A finished overlay clears its track without a completion, so just the clip's own event is in
    // the list.
    EXPECT_EQ(body->GetCurrentTrackName(1), "");
    EXPECT_THAT(_heard, ElementsAre("Attack"));
}

TEST_F(Effects, TheAimBoneSlidesHomeOnItsFirstRelease) {
    const auto body = MakeBody("BonedBody");
    body->SetBoneWorldPosition("AIM", {4, 1});
    _engine.Step();
    EXPECT_NEAR(body->GetBoneWorldPosition("AIM").x, 4, kNear);

    // The slide home from 4 to 0 takes 0.5 s, or 30 frames, so after 15 the bone is at 2. The
    // second release must not begin a new slide; if it did, the bone would still be on its way 16
    // frames later.
    body->ClearPendingAimBone(0.5f);
    _engine.StepFrames(15);
    body->ClearPendingAimBone(0.5f);
    EXPECT_NEAR(body->GetBoneWorldPosition("AIM").x, 2, 0.01f);
    _engine.StepFrames(16);
    EXPECT_NEAR(body->GetBoneWorldPosition("AIM").x, 0, kNear);
}

TEST_F(Effects, AnEffectLastsAsLongAsItsFirstParticleSystem) {
    const Ref<Node> hit = FxManager::SpawnAuto(eFx::Hero_Hit, {});
    // Delay 0.2 and duration 1 make 1.2 s. The effect is still out at 1.25 s and gone by 1.35 s.
    _engine.StepSeconds(1.25);
    EXPECT_TRUE(hit->IsSpawned());
    _engine.StepSeconds(0.1);
    EXPECT_FALSE(hit->IsSpawned());
    // A looping system has no end to wait for, so the effect stays until someone takes it back.
    EXPECT_EQ(FxManager::GetAutoDuration(eFx::Beam), FxManager::kKeep);
}

TEST_F(Effects, AFlushGoesByLevelAndCatchesDelayedDespawns) {
    const Ref<Node> shallow = FxManager::SpawnAuto(eFx::Hero_Hit, {});
    const Ref<Node> deep = FxManager::Spawn(eFx::Hero_Hit, {}, FxManager::kKeep, FxManager::DEEP);
    // The delayed despawn takes the place of the automatic end, which would have come within these
    // 2 s. The node is thus still out, with its timer pending, when the flush comes.
    FxManager::Despawn(shallow, 5);
    _engine.StepSeconds(2);
    ASSERT_TRUE(shallow->IsSpawned());

    FxManager::Flush(FxManager::SHALLOW);
    EXPECT_FALSE(shallow->IsSpawned());
    EXPECT_TRUE(deep->IsSpawned());

    _engine.Step();
    // The pool hands out the same node again. The old timer had about 3 s to run, so the 5 s below
    // would reach it if the flush had not cancelled it.
    ASSERT_EQ(FxManager::Spawn(eFx::Hero_Hit, {}), shallow);
    _engine.StepSeconds(5);
    EXPECT_TRUE(shallow->IsSpawned()) << "the timer of its last use ended it";
}

// What a flush gives back is handed out again in the order it was made, however the ledger keeps it.
TEST_F(Effects, AFlushReturnsEffectsInTheOrderTheyWereMade) {
    std::vector<Ref<Node>> made;
    for (int i = 0; i < 4; ++i) made.push_back(FxManager::Spawn(eFx::Hero_Hit, {}, FxManager::kKeep));
    FxManager::Flush(FxManager::DEEP);
    _engine.Step();
    for (const Ref<Node>& fx : made) EXPECT_EQ(FxManager::Spawn(eFx::Hero_Hit, {}, FxManager::kKeep), fx);
}

TEST_F(Effects, AFollowerGoesWithItsTarget) {
    const Ref<Node> target = Node::Create("Target");
    const Ref<Node> mark = FxManager::SpawnAuto(eFx::Beam, {});
    // The offset is added to the target's place: (2, 2) + (0, 1) = (2, 3).
    mark->GetComponent<FxFollowTarget>()->Bind(target, {0, 1});
    target->SetPosition({2, 2});
    _engine.Step();
    EXPECT_EQ(mark->Position(), Vec2(2, 3));

    // A target that is switched off counts as gone, and its follower is given back on the next
    // step.
    target->SetActive(false);
    _engine.Step();
    EXPECT_FALSE(mark->IsSpawned());
}

TEST_F(Effects, TheDebuffWaveOutlastsItsTimeByTheLifeOfItsParticles) {
    const Ref<Node> wave = FxManager::Spawn(eFx::FX_105204_DebuffSkill, {});
    wave->GetComponent<Fx105204DebuffController>()->Play(3);
    // No time is stepped before Play, so the clock is the effect's age: 3 s of play, then 2 s for
    // the last particles to die out.
    ASSERT_TRUE(_engine.StepUntil([&] { return !wave->IsSpawned(); }));
    EXPECT_NEAR(Time::Now(), 5, 0.15);
}

TEST_F(Effects, ProxiesShareOneSystemAndForgetTheBurstsOfAnEarlierLife) {
    SharedParticleHub::Enabled = true;
    const auto first = engine::Instantiate<engine::ParticleSystem>("Sparks");
    const Ref<Node> second = engine::Instantiate("Sparks");
    const auto shared = SharedParticleHub::Inst()->GetOrCreate("Sparks", *first);
    // Switching the second proxy off and on starts a new life. Its opening burst has already been
    // given and counts, but the later burst of the first life must not come.
    second->SetActive(false);
    second->SetActive(true);
    _engine.StepSeconds(1);

    // The shared system gets 64 times the template's limit of 50, which leaves room for the bursts
    // of many proxies.
    EXPECT_EQ(shared->settings.max, 3200);
    // Three starts give 2 particles each and two surviving lives give 3 each, 12 in all; a
    // forgotten burst that still came would make it 15. A life of 9 s keeps all of them countable,
    // and the proxy's own system emits none.
    EXPECT_EQ(shared->ParticleCount(), 3 * 2 + 2 * 3);
    EXPECT_EQ(first->ParticleCount(), 0);
}

// A cell is the row and column of a glyph in the sheet and its x in hundredths. Digits are in row
// 0 at the column of their value, so -50 gives columns 5 and 0, without a sign.
TEST(DamageNumbers, AreCentredAndLaidOutByGlyph) {
    const auto describe = [](eDamageTextType type, double value) {
        std::vector<std::tuple<int, int, int>> cells;
        for (const auto& [row, column, x] : DamageTextParticle::LayOut(type, value)) {
            cells.emplace_back(row, column, base::RoundToInt(x * 100));
        }
        return cells;
    };
    using Cells = std::vector<std::tuple<int, int, int>>;
    EXPECT_EQ(describe(eDamageTextType::NORMAL, -50), (Cells{{0, 5, -60}, {0, 0, 0}}));
    // 12,345 becomes a mark, "12.34" and a unit glyph; the last digit is dropped. The dot takes 25
    // hundredths, a digit about 60, so the glyphs are not evenly spaced.
    EXPECT_EQ(describe(eDamageTextType::CRITICAL, 12'345),
              (Cells{{5, 1, -180}, {0, 1, -120}, {0, 2, -63}, {5, 0, -3}, {0, 3, 22}, {0, 4, 82}, {1, 0, 152}}));
    EXPECT_EQ(describe(eDamageTextType::HEAL_Dome, 25e15), (Cells{{5, 2, -90}, {0, 2, -30}, {0, 5, 30}, {2, 0, 100}}));
}

class Presentation : public testing::Test {
protected:
    static int TextsOnField() { return engine::Pool::Get("DAMAGE_TEXT").SpawnedCount(); }

    engine::Engine _engine{{.contentFolder = support::PackedContentFolder().string()}};
};

TEST_F(Presentation, ACrowdOfPlainNumbersMakesWayForCriticalOnes) {
    for (int hit = 0; hit < 50; ++hit) DamageTextManager::CreateDamageText(DamageData(7), {});
    _engine.Step();
    EXPECT_EQ(TextsOnField(), 3) << "on one spot";

    // These are a unit apart, so the limit for one spot does not hold them back; the one for plain
    // numbers in total does. Its exact value is left open, and the next check counts from whatever
    // was reached.
    for (int hit = 0; hit < 500; ++hit) DamageTextManager::CreateDamageText(DamageData(7), {hit, 1});
    _engine.Step();
    const int plain = TextsOnField();
    EXPECT_THAT(plain, testing::AllOf(testing::Gt(10), testing::Lt(60)));

    DamageTextManager::CreateHealText(7, {}, eDamageTextType::CRITICAL);
    DamageTextManager::CreateStatusText("Guard", {});
    _engine.Step();
    EXPECT_EQ(TextsOnField(), plain + 2);
    _engine.StepSeconds(0.6);
    EXPECT_EQ(TextsOnField(), 0);
}

TEST_F(Presentation, AFullFieldLeavesOutEvenCriticalHitsAndWordsButNeverTheDomes) {
    for (int hit = 0; hit < 300; ++hit) {
        DamageTextManager::CreateHealText(7, {hit % 20, hit / 20}, eDamageTextType::CRITICAL);
        // The grid is 20 wide, and the words sit half a unit above the numbers, so no two texts
        // share a spot. What is left out of the 600 is due to the field's limit of 120 alone.
        DamageTextManager::CreateStatusText("Guard", {hit % 20, hit / 20 + 0.5f});
    }
    _engine.Step();
    EXPECT_EQ(TextsOnField(), 120);

    DamageTextManager::CreateHealText(7, {}, eDamageTextType::HEAL_Enemy);
    DamageTextManager::CreateHealText(7, {}, eDamageTextType::HEAL_Dome);
    // The dome's heal and hit go over the limit, 120 + 2, while the enemy's heal is left out.
    DamageTextManager::CreateHealText(7, {}, eDamageTextType::HIT);
    _engine.Step();
    EXPECT_EQ(TextsOnField(), 122) << "only the dome's heal and hit";

    _engine.StepSeconds(0.6);
    DamageTextManager::CreateHealText(7, {}, eDamageTextType::CRITICAL);
    _engine.Step();
    EXPECT_EQ(TextsOnField(), 1) << "room again once the crowd has floated away";
}

TEST_F(Presentation, ANumberIsOneParticleSystemWithAStillParticleForEachGlyph) {
    DamageTextManager::CreateHealText(12'345, {1, 2}, eDamageTextType::CRITICAL);
    _engine.Step();
    const std::vector<Ref<Node>> texts = engine::Pool::Get("DAMAGE_TEXT").Spawned();
    ASSERT_EQ(texts.size(), 1u);
    const auto systems = texts[0]->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]->ParticleCount(), 7) << "the mark, \"12.34\" and \"K\"";
    _engine.StepSeconds(0.3);
    EXPECT_EQ(systems[0]->ParticleCount(), 7) << "none moves away or fades out early";
}

// The normal view runs from -5 to 5. The close-up shows 7 units of height and the pull-back 12,
// both measured up from the same bottom edge.
TEST_F(Presentation, TheCloseUpAndThePullBackKeepTheBottomEdgeAndTheWallsFollow) {
    CameraManager::InitCamera();
    CameraManager::ApplyStartZoomInInstantly();
    EXPECT_FLOAT_EQ(CameraManager::screenBottomEdgeY(), -5);
    EXPECT_FLOAT_EQ(CameraManager::screenTopEdgeY(), 2);
    // The returned task is let go, and the steps that follow carry the zoom to its end.
    CameraManager::ResetStartZoomCameraEffect().Forget();
    _engine.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(CameraManager::screenTopEdgeY(), 5);

    CameraManager::PullBackCameraEffect();
    _engine.StepSeconds(2);
    EXPECT_NEAR(CameraManager::screenBottomEdgeY(), -5, kNear);
    EXPECT_NEAR(CameraManager::GetPostPullBackEffectTopEdgeY(), 7, kNear);
    _engine.StepSeconds(6);
    const auto wall = engine::Physics::Raycast({}, base::kRight, base::kInfinity, {engine::LayerMask("Wall")});
    // The width grows with the height: 2.8125 * 12 / 10 = 3.375. The ray starts in the middle and
    // meets the wall at that new edge.
    EXPECT_NEAR(wall.point.x, 3.375f, kNear);

    CameraManager::StartDirectionalShake();
    _engine.StepSeconds(0.3);
    // In the middle of a shake the effective edge still reads as if the camera stood still.
    EXPECT_NEAR(CameraManager::EffectiveScreenTopEdgeY(), 7, kNear);
    // Starting over drops both the pull-back and the running shake, so the view is exactly the
    // normal one.
    CameraManager::InitCamera();
    _engine.Step();
    EXPECT_EQ(CameraManager::View().max, Vec2(2.8125f, 5));
}

TEST_F(Presentation, AWideScreenGetsBarsAndATallOneANarrowerWorld) {
    CameraManager::InitCamera();
    // The world keeps its width of 5.625 for a height of 10. On this screen that fills 1080 of
    // 1440 pixels, which leaves an eighth on either side for the bars.
    engine::Screen::Resize({1440, 1920});
    EXPECT_NEAR(CameraManager::MainCam()->viewport.min.x, 0.125f, kNear);
    EXPECT_NEAR(CameraManager::screenRigthEdgeX(), 2.8125f, kNear);
    EXPECT_TRUE(engine::Scenes::Get().Find("[LetterboxMask]"));

    // Here the height of 10 stays and the width follows the screen: 10 * 960 / 1920 is 5, so the
    // right edge is at 2.5. Nothing is left to cover, and the bars from before must be gone.
    engine::Screen::Resize({960, 1920});
    _engine.Step();
    EXPECT_NEAR(CameraManager::screenRigthEdgeX(), 2.5f, kNear);
    EXPECT_FALSE(engine::Scenes::Get().Find("[LetterboxMask]"));
}

}  // namespace
}  // namespace game
