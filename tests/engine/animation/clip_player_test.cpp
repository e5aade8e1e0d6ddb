/*
 * Drives Animator and Skeleton through small XML templates and checks the poses, events and state
 * changes that come out. Many tests call Advance by hand, so that the time is exact and a change
 * of state can be seen to wait for the next call; those about frame order, time scale, layout or
 * pulled bones step the engine instead. Expected values combine a node's rest with what the clip
 * keys: positions add to it and scales multiply it. The last test needs no engine and compares a
 * loop's wrapped time with fmod bit by bit.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/assets/sprite_library.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using base::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;

class ClipListener final : public Component {
public:
    // These names are what a clip's call attribute refers to; in "Hear(beat)" the text in brackets
    // arrives as the argument. Vanish destroys the node whose animator is raising the event at
    // that moment.
    void Bind(Binder& binder) override {
        binder.Handler("Hear", &ClipListener::Hear);
        binder.Handler("Vanish", [this] { DestroyImmediate(GetNode()); });
    }
    void Hear(std::string what) { heard.push_back(what); }

    std::vector<std::string> heard;
};
QS_COMPONENT(ClipListener);

/// Ends one node and switches another off and on again after the animation phase of its first frame.
class LateMeddler final : public Component {
public:
    void LateUpdate() override {
        // The exchange lets the meddling happen in the first frame only; repeated each frame, it
        // would keep restarting the switched animator.
        if (std::exchange(_hasMeddled, true)) return;
        Destroy(ended);
        switched->SetActive(false);
        switched->SetActive(true);
    }

    // Both must be set before the first frame, since LateUpdate uses them without a check.
    Ref<Node> ended;
    Ref<Node> switched;

private:
    bool _hasMeddled = false;
};
QS_COMPONENT(LateMeddler);

struct ClipTest : testing::Test {
    // The template's root must be named "Subject" and carry a Player. Further copies can then be
    // made with Instantiate, without loading the text again.
    template <class Player>
    Ref<Player> Make(std::string_view xml) {
        Templates::Get().LoadText(xml);
        return Instantiate<Player>("Subject");
    }

    Engine engine;
};

constexpr std::string_view kAnimator = R"xml(
    <Animator name="Subject" component="ClipListener">
      <Clip name="Idle" loop="true"><Track node="Body" y="0 2 0" ease="Linear"/><Event at="0.5" call="Hear(beat)"/></Clip>
      <Clip name="Attack" trigger="Fire" length="0.5" next="Idle">
        <Track node="Body" scale="1 3" alpha="0.5" ease="Linear"/><Track node="Flash" active="0:0 0.5:1"/>
        <Event at="1" call="Hear(end)"/><Event at="0" call="Hear(start)"/>
      </Clip>
      <Clip name="Death"><Event at="0.1" call="Vanish"/><Event at="0.2" name="After"/></Clip>
      <Sprite name="Body" pos="0 10" scale="2"><Node name="Flash" active="false"/></Sprite>
    </Animator>)xml";

TEST_F(ClipTest, ATriggeredStateMovesNodesFromTheirRestAndGivesThemBack) {
    const auto animator = Make<Animator>(kAnimator);
    const Ref<Node> body = animator->FindNode("Body");
    animator->Advance(0.25f);
    // A quarter through "0 2 0" the offset is 1, on top of the rest at 10.
    EXPECT_EQ(body->LocalPosition(), Vec2(0, 11));

    animator->SetTrigger("Fire");
    animator->Advance(0.25f);
    // Attack does not key the position, so Body is back at its rest. Halfway through, the scale
    // factor is 2, which makes 4 with the rest scale of 2.
    EXPECT_EQ(body->LocalPosition(), Vec2(0, 10));
    EXPECT_EQ(body->LocalScale(), Vec2(4));
    EXPECT_EQ(body->GetComponent<SpriteRenderer>()->color.a, 0.5f);
    EXPECT_TRUE(animator->FindNode("Flash")->IsActiveSelf());

    animator->Advance(0.3f);
    // 0.55 of 0.5 seconds have been played, a normalized time of 1.1, yet Attack is still the
    // state. The next clip is taken up by the following Advance, even one of no time.
    EXPECT_GT(animator->NormalizedTime(), 1);
    animator->Advance(0);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(body->LocalScale(), Vec2(2));
    EXPECT_FALSE(animator->FindNode("Flash")->IsActiveSelf());
}

TEST_F(ClipTest, ABlendIntoAnotherStateEasesOutWhatOnlyTheOldOneKeyed) {
    const auto animator = Make<Animator>(R"xml(
        <Animator name="Subject">
          <Clip name="Idle" loop="true"><Track node="A" y="2"/></Clip>
          <Clip name="Hop" loop="true" mix="0.5"><Track node="B" x="4"/></Clip>
          <Node name="A" pos="0 1"/><Node name="B"/>
        </Animator>)xml");
    const Ref<Node> a = animator->FindNode("A");
    const Ref<Node> b = animator->FindNode("B");
    const auto place = [&] { return Vec2(a->LocalPosition().y, b->LocalPosition().x); };
    animator->Advance(0.1f);
    EXPECT_EQ(place(), Vec2(3, 0));
    // Hop declares no trigger of its own and answers to its clip name.
    animator->SetTrigger("Hop");
    animator->Advance(0.25f);
    // Half of the 0.5 second mix has passed: A keeps half of its offset of 2 above the rest at 1,
    // and B has half of its 4.
    EXPECT_EQ(place(), Vec2(2, 2));
    animator->Advance(0.25f);
    EXPECT_EQ(place(), Vec2(1, 4));
    animator->Advance(1);
    // Idle has no mix, so both nodes jump to its pose at once.
    animator->SetTrigger("Idle");
    animator->Advance(0.1f);
    EXPECT_EQ(place(), Vec2(3, 0));
}

TEST_F(ClipTest, ADroppedTriggerIsNotTakenAndOfSeveralTheLastIs) {
    const auto animator = Make<Animator>(kAnimator);
    animator->SetTrigger("Fire");
    // A trigger waits until the next Advance, so dropping it before then leaves Idle playing.
    animator->ResetTrigger("Fire");
    animator->Advance(0.1f);
    animator->SetTrigger("Fire");
    animator->ResetAllTriggers();
    animator->Advance(0.1f);
    EXPECT_EQ(animator->StateName(), "Idle");
    // Death and Fire are both pending when Advance runs. Fire was set last, so Attack starts and
    // Death does not.
    animator->SetTrigger("Death");
    animator->ResetTrigger("Fire");
    animator->SetTrigger("Fire");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->StateName(), "Attack");
}

TEST_F(ClipTest, OneTrackMovesEachNodeAndEachPartItNamesWithItsOwnKeys) {
    const auto animator = Make<Animator>(R"xml(
        <Animator name="Subject">
          <Clip name="Swell"><Track node="A B" rotation="0 90" scale="1 3" color="#fff #f00" ease="Linear"/></Clip>
          <Sprite name="A"/><Sprite name="B" scale="2"/>
        </Animator>)xml");
    animator->Advance(0.5f);
    // Halfway, both nodes get a factor of 2, which gives 2 for A and 4 for B because each keeps
    // its own rest scale. White to red is then (1, 0.5, 0.5).
    for (const auto& [name, scale] : {std::pair("A", 2.f), std::pair("B", 4.f)}) {
        const Ref<Node> node = animator->FindNode(name);
        EXPECT_EQ(node->LocalRotation(), 45) << name;
        EXPECT_EQ(node->LocalScale(), Vec2(scale)) << name;
        EXPECT_EQ(node->GetComponent<SpriteRenderer>()->color, base::Color(1, 0.5f, 0.5f)) << name;
    }
}

TEST_F(ClipTest, EventsComeOnceAPassHoweverLongTheFrame) {
    const auto animator = Make<Animator>(kAnimator);
    // 2.4 seconds pass the beat at 0.5 and at 1.5 but not the one at 2.5, so two are heard from a
    // single call.
    animator->Advance(2.4f);
    // Starting at 0.6 skips the beat at 0.5: events before the starting point are not made up for.
    animator->Play("Idle", 0.6f);
    animator->Advance(0.1f);
    animator->Play("Attack");
    // Nine seconds are far more than Attack's length, but it does not loop, so each event comes
    // once. Idle adds no beats, as the change to it waits for another Advance.
    animator->Advance(9);
    EXPECT_THAT(animator->GetComponent<ClipListener>()->heard, ElementsAre("beat", "beat", "start", "end"));
    // Raises finds an event by its call as well as by its name, and looks only in the given clip:
    // After belongs to Death, not Idle.
    EXPECT_TRUE(animator->Raises("Vanish", "Death"));
    EXPECT_FALSE(animator->Raises("After", "Idle"));
}

TEST_F(ClipTest, AnEventMayDestroyItsOwnAnimator) {
    const auto animator = Make<Animator>(kAnimator);
    animator->OnEvent.AddListener([] { ADD_FAILURE() << "an event came after the end"; });
    animator->Play("Death");
    // At this speed a frame of 1/60 second plays a whole second of the clip, so Vanish at 0.1 and
    // After at 0.2 fall into the same step. After must not be raised once Vanish has destroyed the
    // animator.
    animator->speed = 60;
    engine.StepFrames(2);
    EXPECT_FALSE(animator);
}

TEST_F(ClipTest, AnAnimatorPlaysOnWhenWhatItMovesIsDestroyed) {
    const auto animator = Make<Animator>(kAnimator);
    const Ref<Node> body = animator->FindNode("Body");
    animator->SetTrigger("Fire");
    animator->Advance(0.1f);
    // Attack's alpha track loses the renderer it fades, while its scale track must go on.
    DestroyImmediate(body->GetComponent<SpriteRenderer>());
    animator->Advance(0.1f);
    // 0.2 of 0.5 seconds is 0.4 of the clip, where the factor is 1 + 2 * 0.4 = 1.8.
    EXPECT_NEAR(body->LocalScale().x, 2 * 1.8f, 1e-4);
    // Flash is a child of Body and goes with it, so both of Attack's tracks and Idle's are left
    // without a node.
    DestroyImmediate(body);
    animator->Advance(1);
    animator->Advance(0);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(ClipTest, AnimatorsEndedOrSwitchedOffAfterTheirTurnLeaveTheOthersAdvancing) {
    const auto ended = Make<Animator>(kAnimator);
    const auto switched = Instantiate<Animator>("Subject");
    const auto other = Instantiate<Animator>("Subject");
    const auto meddler = Instantiate("Subject")->AddComponent<LateMeddler>();
    meddler->ended = ended->GetNode();
    meddler->switched = switched->GetNode();
    engine.StepFrames(3);
    EXPECT_FALSE(ended);
    EXPECT_GT(switched->NormalizedTime(), 0);
    // Being switched off and on restarted it after it had advanced in the first frame, so it
    // trails the one left alone.
    EXPECT_LT(switched->NormalizedTime(), other->NormalizedTime());
    EXPECT_GT(other->FindNode("Body")->LocalPosition().y, 10);
}

TEST_F(ClipTest, AStoppedAnimatorHoldsItsPoseUntilItIsToldToPlayAnother) {
    const auto animator = Make<Animator>(kAnimator);
    const Ref<Node> body = animator->FindNode("Body");
    animator->speed = 0;
    // The start is a fraction of the clip, not seconds: halfway the factor is 2 and the scale 4,
    // whereas 0.5 seconds would be the end, with 6.
    animator->Play("Attack", 0.5f);
    animator->Advance(1);
    // A second call shows that the pose is held and not merely set once.
    animator->Advance(1);
    EXPECT_EQ(body->LocalScale(), Vec2(4));
    animator->Play("Idle", 0.25f);
    // No time passes at speed 0, yet the new state's pose must be applied and Attack's scale given
    // back.
    animator->Advance(1);
    EXPECT_EQ(body->LocalScale(), Vec2(2));
    EXPECT_EQ(body->LocalPosition(), Vec2(0, 11));
}

TEST_F(ClipTest, AnAnimatorRestartsWhenEnabledAndRunsUnscaledOnRequest) {
    const auto animator = Make<Animator>(kAnimator);
    animator->Play("Attack", 0.5f);
    // Enabling again starts from Idle at 0, not from the middle of Attack. With a time scale of 0
    // the frames that follow cannot move it from there.
    animator->SetActive(false);
    animator->SetActive(true);
    Time::SetTimeScale(0);
    engine.StepFrames(30);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_EQ(animator->NormalizedTime(), 0);
    animator->unscaled = true;
    engine.StepFrames(30);
    // 30 frames make half a second, half of Idle's one-second pass.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4);
}

TEST_F(ClipTest, MistakesInAClipNameTheirPlace) {
    // In turn: a node that does not exist, a key time beyond 1, an alpha on a node with nothing to
    // fade, an unknown attribute, and a call without a handler.
    const std::pair<std::string, std::string> cases[] = {{R"(<Track node="Nobody" x="1"/>)", "Nobody"},
                                                         {R"(<Track x="0:0 2:1"/>)", "from 0 to 1"},
                                                         {R"(<Track alpha="1"/>)", "Alpha"},
                                                         {R"(<Track rotate="1"/>)", "rotate"},
                                                         {R"(<Event at="1" call="Missing"/>)", "Missing"}};
    int serial = 0;
    for (const auto& [content, complaint] : cases) {
        // Each case gets its own template name, so none is mistaken for an earlier one.
        const std::string name = "Bad" + std::to_string(++serial);
        Templates::Get().LoadText("<Animator name='" + name + "'><Clip name='A'>" + content + "</Clip></Animator>",
                                  "bad.xml");
        // Loading the text must succeed; the fault is reported when the template is built, with
        // its file and line.
        EXPECT_THAT([&] { Instantiate(name); }, testing::ThrowsMessage<TemplateError>(
                                                    testing::AllOf(HasSubstr("bad.xml:1"), HasSubstr(complaint))));
    }
}

TEST_F(ClipTest, AnInterfaceElementMovesAboutItsPlaceInTheLayoutAndFadesAsAGroup) {
    const auto animator = Make<Animator>(R"(
        <Canvas name="Subject">
          <Component type="Animator"><Clip name="In"><Track node="Card" y="-40" alpha="0.25"/></Clip></Component>
          <Image name="Card" component="CanvasGroup" anchor="top" size="100"/>
        </Canvas>)");
    const auto card = animator->FindNode("Card")->GetComponent<RectTransform>();
    // Changing the height moves the card's place in the layout, and the track's -40 must count
    // from the new one: the top edge ends 40 below the canvas's top.
    card->SetHeight(300);
    engine.StepFrames(2);
    EXPECT_NEAR(card->WorldRect().max.y, animator->GetComponent<RectTransform>()->WorldRect().max.y - 40, 1e-3);
    EXPECT_EQ(card->GetComponent<CanvasGroup>()->Alpha(), 0.25f);
}

// Walk and Shoot both key Hand, but only Walk keys Leg, so Leg shows whether the upper track
// leaves alone what it does not key. The root stands at (5, 5), which puts AIM at (5, 6) in the
// world.
constexpr std::string_view kSkeleton = R"(
    <Skeleton name="Subject" pos="5 5">
      <Clip name="Walk"><Track node="Leg" x="2"/><Track node="Hand" x="4"/></Clip>
      <Clip name="Shoot" length="0.5"><Track node="Hand" x="8"/><Event at="0.5" name="Attack"/></Clip>
      <Aim bone="Arm" at="AIM" stretch="true"/>
      <Node name="Leg"/><Node name="Hand"/><Node name="Arm"/><Node name="AIM" pos="0 1"/>
    </Skeleton>)";

TEST_F(ClipTest, TheUpperTrackBlendsOverWhatItKeysAndFadesOutAgain) {
    const auto skeleton = Make<Skeleton>(kSkeleton);
    std::vector<std::string> heard;
    skeleton->OnEvent.AddListener([&](const std::string& name) { heard.push_back(name); });
    skeleton->OnComplete.AddListener([&](int track) { heard.push_back(std::to_string(track)); });
    const auto x = [&](std::string_view bone) { return skeleton->FindNode(bone)->LocalPosition().x; };

    skeleton->SetAnimation(0, "Walk", true);
    skeleton->SetAnimation(1, "Shoot", false, 0.25f);
    // Queued behind Shoot, the empty animation fades the upper track out over 0.5 seconds once
    // Shoot has ended.
    skeleton->AddEmptyAnimation(1, 0.5f);
    skeleton->Advance(0.125f);
    EXPECT_EQ(x("Leg"), 2);
    // Half of the 0.25 second mix has passed: midway between Walk's 4 and Shoot's 8.
    EXPECT_EQ(x("Hand"), 6);
    EXPECT_EQ(skeleton->Current(1).RemainingTime(), 0.375f);

    skeleton->Advance(0.125f);
    EXPECT_EQ(x("Hand"), 8);
    skeleton->Advance(0.25f);
    skeleton->Advance(0.25f);
    // Shoot ended at 0.5 seconds, and 0.25 later the fade is half done, so Hand is midway again,
    // on its way back to 4.
    EXPECT_EQ(x("Hand"), 6);
    skeleton->Advance(0.25f);
    EXPECT_EQ(x("Hand"), 4);
    // Attack comes at 0.25 seconds, halfway through Shoot, then track 1 completes. Track 0 reports
    // last, when the looping Walk finishes its first pass at one second.
    EXPECT_THAT(heard, ElementsAre("Attack", "1", "0"));
}

TEST_F(ClipTest, SkinsCombineAndTakeOffWhatWasWornBefore) {
    for (const char* name : {"face", "helmet", "glove", "rifle"}) Engine::Service<SpriteLibrary>().Add({.name = name});
    const auto skeleton = Make<Skeleton>(R"(
        <Skeleton name="Subject">
          <Skin name="Knight" Head="helmet" Hand="glove"/><Skin name="Gun" Hand="rifle"/>
          <Sprite name="Head" sprite="face"/><Sprite name="Hand"/>
        </Skeleton>)");
    const auto shown = [&](std::string_view slot) {
        return skeleton->FindNode(slot)->GetComponent<SpriteRenderer>()->sprite.Name();
    };
    // Unknown names are passed over, and where two skins dress the same slot the later wins: the
    // rifle replaces Knight's glove.
    skeleton->SetSkins({"Knight", "Unknown", "Gun"});
    EXPECT_EQ(shown("Head") + " " + shown("Hand"), "helmet rifle");
    // Gun says nothing about Head, so the helmet must come off and the slot's own face return.
    skeleton->SetSkins({"Gun"});
    EXPECT_EQ(shown("Head") + " " + shown("Hand"), "face rifle");
}

TEST_F(ClipTest, BonesReachForAPulledTargetOnlyWhileItIsPulled) {
    const auto skeleton = Make<Skeleton>(kSkeleton);
    const Ref<Node> arm = skeleton->FindNode("Arm");
    // A pull lasts for one frame, so the listener repeats it each time the skeleton has been
    // posed.
    skeleton->OnPosed.AddListener([&] { skeleton->PullBone("AIM", {8, 5}); });
    engine.StepFrames(3);
    EXPECT_EQ(skeleton->FindNode("AIM")->Position(), Vec2(8, 5));
    // The arm stands at (5, 5) with its tip one unit up; reaching (8, 5) takes both a turn to the
    // right and a stretch to three times its length.
    EXPECT_NEAR(base::Distance(arm->LocalToWorld(base::kUp), {8, 5}), 0, 1e-4);

    skeleton->OnPosed.RemoveAllListeners();
    // Without the listener, AIM is back at its own place within one frame, and the arm follows it.
    engine.Step();
    EXPECT_NEAR(base::Distance(arm->LocalToWorld(base::kUp), {5, 6}), 0, 1e-4);
}

TEST(ClipTimeTest, ALoopWrapsItsTimeToTheBitAsTheRemainderOfADivisionDoes) {
    for (const float length : {1.f, 0.9f, 1.3f, 1.4f, 0.15f, 1e-3f, 7.77f, 3e5f}) {
        const Clip clip{.length = length, .loops = true};
        // The edges of a pass, where rounding could land on the wrong side: the length itself and
        // its nearest neighbours, a negative time, and values so large that the number of passes
        // is huge.
        std::vector<float> times = {length,
                                    std::nextafter(length, 0.f),
                                    std::nextafter(length, 2 * length),
                                    -length / 3,
                                    1e30f,
                                    length * 0x1p20f,
                                    std::nextafter(length * 0x1p20f, 0.f)};
        // These products are rounded, so they fall on a multiple of the length or slightly to
        // either side of it.
        for (int pass = 2; pass < 5000; pass += 7) times.push_back(static_cast<float>(pass) * length);
        // A frame's steps, summed as a player sums them, over several hundred passes.
        for (float time = 0; time < 700 * length; time += length / 37.3f) times.push_back(time);
        for (const float time : times) {
            const ClipPlayer::Playback playback{&clip, true, time};
            // Inside the first pass the time must come back untouched. Otherwise fmod decides, and
            // its result keeps the sign of the time, so -length / 3 stays negative.
            const float expected = time >= 0 && time < length ? time : std::fmod(time, length);
            // Comparing bits also tells 0 from -0, which an ordinary float comparison treats as
            // equal.
            EXPECT_EQ(std::bit_cast<uint32_t>(playback.ClipTime()), std::bit_cast<uint32_t>(expected))
                << time << " in a loop of " << length;
        }
    }
}

}  // namespace
}  // namespace engine
