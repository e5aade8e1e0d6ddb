/*
 * Checks easing, noise, curves and tweens by comparing sampled values and the order of callbacks.
 * The tween tests share a fixture that owns an engine, a node and a list of notes: a test starts
 * tweens, Run moves the engine on in steps of 0.05 s, and the test then reads the node and the
 * notes that callbacks left. Expected positions follow from elapsed time and ease, so changing the
 * step or a Run count changes them too.
 */
#include "engine/animation/tween.h"

#include <gmock/gmock.h>

#include <bit>

#include "engine/animation/curve.h"
#include "engine/async/task.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using base::Vec2;
using testing::ElementsAre;

TEST(Ease, MatchesTheStandardCurves) {
    // Ease::Default at half way gives 0.75, which is 1 - (1 - 0.5)^2; the tween tests below rely
    // on this value.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Default, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},  {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutBack, 0.5f, 1.0877f},    {Ease::InBack, 0.5f, -0.0877f}, {Ease::InOutBack, 0.25f, -0.0997f},
        {Ease::InOutCubic, 0.75f, 0.9375f}};
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3) << base::EnumName(ease);
    for (const Ease ease : base::EnumValues<Ease>())
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1, 0.02) << base::EnumName(ease);
}

TEST(Ease, ANoiseLineGivesExactlyTheNoiseAsItCrossesCellsEitherWay) {
    for (const float y : {0.5f, 7.5f, -3.25f}) {
        NoiseLine line(y);
        // A clock's small steps over several cells, then jumps back and far ahead, then negatives.
        std::vector<float> xs;
        for (float x = 61.3f; x < 64.2f; x += 0.0137f) xs.push_back(x);
        for (const float x : {62.9f, 12.f, 11.999f, 300.75f, 578.5f, -0.25f, -1.75f, -1.5f}) xs.push_back(x);
        // Bits are compared rather than values, so a zero of the other sign counts as a failure
        // too.
        for (const float x : xs)
            ASSERT_EQ(std::bit_cast<uint32_t>(line.At(x)), std::bit_cast<uint32_t>(Noise(x, y))) << x;
    }
}

TEST(Curve, FollowsCornersAndTangentsAndRefusesNonsense) {
    // Bare values are spread evenly over 0 to 1: "0 2 0 4" has keys at 0, 1/3, 2/3 and 1, so 0.75
    // lies a quarter of the way from 0 to 4 and gives 1. A third number is a tangent: slopes 0 and
    // 2 pull the middle of a rise from 0 to 1 down from 0.5 to 0.25.
    const std::tuple<std::string_view, float, float> cases[] = {{"0 2 0", 0.25f, 1},
                                                                {"0.5:3 1:5", 0, 3},
                                                                {"0.5:3 1:5", 9, 5},
                                                                {"0:0:0 1:1:2", 0.5f, 0.25f},
                                                                {"0:0:0 2:1:0", 0.5f, 0.15625f},
                                                                {"0.2:1 0.5:3 1:5", 0, 1},
                                                                {"0.2:1 0.5:3 1:5", 2, 5},
                                                                {"0.2:1 0.5:3 1:5", 0.5f, 3},
                                                                {"0 2 0 4", 0.75f, 1}};
    for (const auto& [text, time, value] : cases) EXPECT_FLOAT_EQ(Curve::Parse(text)->Evaluate(time), value) << text;
    for (const char* text : {"", "1:0 0:1", "a", "0:1:x", "nan"}) EXPECT_FALSE(Curve::Parse(text)) << text;
}

struct TweenTest : testing::Test {
    /// One frame at a time, because scaled time skips most of a long one.
    void Run(int tenths) {
        // Two steps make a tenth, so Run(7) is 0.7 s.
        for (int i = 0; i < tenths * 2; ++i) engine.Step(0.05);
    }

    Tween::Action Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    // Declared first, so it exists before the node is created and is destroyed after it.
    Engine engine;
    Ref<Node> node = Node::Create("Node");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, EasesOutByDefaultAndCompletesOnceOnItsTarget) {
    // At 0.7 s the 0.2 s delay is over and half of the 1 s run is done, eased to 0.75, so x is 4 *
    // 0.75 = 3. The node being inactive must not hold the tween up.
    const Tween tween = Tween::LocalPosition(node, {4, 0}, 1).WithDelay(0.2f).OnComplete(Note("done"));
    node->SetActive(false);
    Run(7);
    EXPECT_NEAR(node->LocalPosition().x, 3, 1e-4);
    Run(10);
    EXPECT_EQ(node->LocalPosition(), Vec2(4, 0));
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, ATweenThatStartsOthersOnItsWayEndsOnceAndTheOthersRunTheirCourse) {
    // Each step starts enough tweens to move the list of those running, the one being stepped included.
    std::vector<Tween> others;
    const Tween first = Tween::Progress(node, 0.5f, [&](float) {
                            for (int i = 0; i < 64; ++i) others.push_back(Tween::Scale(node, 2, 0.2f));
                        }).OnComplete(Note("first"));
    // The first tween takes ten steps, each adding 64 others. The last of those start at about 0.5
    // s and need 0.2 s, so they are over within this 1 s.
    Run(10);
    EXPECT_THAT(notes, ElementsAre("first"));
    EXPECT_FALSE(first.IsAlive());
    ASSERT_GE(others.size(), 64u * 10);
    for (const Tween& other : others) EXPECT_FALSE(other.IsAlive());
    EXPECT_EQ(node->LocalScale(), Vec2(2, 2));
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    Tween::Scale(node, 2.f, 0.2f);
    Tween::Sequence().Chain(Tween::LocalRotation(node, 90, 0.2f)).Unscaled();
    Run(3);
    EXPECT_EQ(node->LocalScale(), Vec2(1));
    EXPECT_EQ(node->LocalRotation(), 90);
}

TEST_F(TweenTest, SequencePartsStartFromWhereTheLastLeftOff) {
    // The group lasts until 0.4 s, the delay until 0.5 s and the second move until 0.7 s. At 0.6 s
    // that move is half way from 1 to 3, hence 2; had it started from the x of 0 at building time,
    // it would be at 1.5.
    Tween::Sequence(node)
        .Chain(Tween::LocalPosition(node, {1, 0}, 0.2f))
        .Group(Tween::Scale(node, 2.f, 0.4f).OnComplete(Note("grown")))
        .ChainCallback(Note("between"))
        .ChainDelay(0.1f)
        .Chain(Tween::LocalPosition(node, {3, 0}, 0.2f).WithEase(Ease::Linear))
        .OnComplete(Note("done"));
    Run(6);
    EXPECT_NEAR(node->LocalPosition().x, 2, 1e-4);
    Run(2);
    EXPECT_THAT(notes, ElementsAre("grown", "between", "done"));
}

TEST_F(TweenTest, LoopsRepeatCallbacksAndYoyosComeBack) {
    // Three rounds of 0.01 s are shorter together than one engine step, yet each round owes its
    // callback.
    Tween::Sequence().ChainDelay(0.01f).ChainCallback(Note("tick")).WithLoops(3);
    Tween::LocalRotation(node, 90, 0.2f).WithLoops(2, LoopMode::Yoyo).WithEase(Ease::Linear);
    Run(3);
    EXPECT_NEAR(node->LocalRotation(), 45, 1e-3);
    Run(2);
    EXPECT_EQ(node->LocalRotation(), 0);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(TweenTest, StoppingOrLosingATargetNeverCompletes) {
    const Ref<Node> doomed = Node::Create("Doomed");
    for (const Ref<Node> target : {node, doomed}) {
        Tween::Scale(target, 2.f, 0.5f).OnComplete(Note("tween"));
        // This sequence has no target of its own; it must end because the rotation inside it was
        // stopped or lost its node.
        Tween::Sequence().Chain(Tween::LocalRotation(target, 9, 0.5f)).ChainCallback(Note("sequence"));
    }
    Tween::Delay({}, 0.5f).OnComplete(doomed, Note("owner"));
    Tween::Delay({}, 0.5f).OnComplete(Note("bystander"));
    Run(1);
    Tween::StopAll(node);
    DestroyImmediate(doomed);
    Run(9);
    EXPECT_THAT(notes, ElementsAre("bystander"));
    // Stopped at 0.1 s of 0.5 s, the scale stands at about 1.36, so stopping does not jump to the
    // target of 2.
    EXPECT_LT(node->LocalScale().x, 1.5f);
}

TEST_F(TweenTest, AWaitChangedAfterItsFirstFrameKeepsToItsNewTiming) {
    const Tween later = Tween::Delay(node, 0.3f).OnComplete(Note("later"));
    const Tween unscaled = Tween::Delay(node, 0.3f).OnComplete(Note("unscaled"));
    Run(1);
    // Delay and wait now add up to 0.8 s of scaled time. The tween has had 0.1 s, gains nothing
    // while the scale is 0, stands at 0.7 s after Run(6) and is due within the last Run(2).
    later.WithDelay(0.5f);
    Time::SetTimeScale(0);
    unscaled.Unscaled();
    Run(4);
    EXPECT_THAT(notes, ElementsAre("unscaled"));
    Time::SetTimeScale(1);
    Run(6);
    EXPECT_TRUE(later.IsAlive());
    Run(2);
    EXPECT_THAT(notes, ElementsAre("unscaled", "later"));
}

TEST_F(TweenTest, ACallbackMayStopItsOwnSequenceOrThrow) {
    const support::LogCapture log;
    const Tween sequence = Tween::Sequence();
    sequence.ChainCallback([&] { sequence.Stop(); }).ChainCallback(Note("too late"));
    // Run(2) makes four steps but one error is expected, so a throw ends its tween instead of
    // recurring in the next step.
    Tween::Progress(node, 1, [](float) { throw std::runtime_error("broken"); });
    Tween::Delay(node, 0).OnComplete([&] { Tween::Delay(node, 0).OnComplete(Note("next")); });
    Run(2);
    EXPECT_THAT(notes, ElementsAre("next"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(TweenTest, OverlappingAndStoppedSwingsLeaveTheNodeAsItWas) {
    Tween::PunchScale(node, {0.5f, 0.5f}, 0.5f, 5);
    const Tween shake = Tween::ShakeLocalPosition(node, {1, 1}, 5);
    Run(1);
    EXPECT_GT(node->LocalScale().x, 1.2f);
    EXPECT_NE(node->LocalPosition(), Vec2());
    // This punch begins while the first holds the scale above 1.2; if it took that for the resting
    // scale, the node would settle too large.
    Tween::PunchScale(node, {0.5f, 0.5f}, 0.5f, 5);
    shake.Stop();
    Run(6);
    EXPECT_NEAR(node->LocalScale().x, 1, 1e-5);
    EXPECT_EQ(node->LocalPosition(), Vec2());
}

TEST_F(TweenTest, FadesAndTintsSpritesAndInterfaceAlike) {
    const auto sprite = node->AddComponent<SpriteRenderer>();
    const auto image = Node::Create("Image")->AddComponent<Image>();
    // No engine step is made: Complete takes the parts to their ends in order, and the alpha at
    // the end leaves the black in place.
    Tween::Sequence()
        .Chain(Tween::Color(sprite, base::Color::Black(), 1))
        .Group(Tween::Color(image, base::Color::Black(), 1))
        .Chain(Tween::Alpha(sprite, 0.5f, 1))
        .Group(Tween::Alpha(image, 0.5f, 1))
        .Complete();
    EXPECT_EQ(sprite->color, (base::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(image->GetColor(), sprite->color);
}

// Both parameters are taken by value, so the coroutine keeps its own copies once the caller's
// temporaries are gone.
Task<> AwaitThen(Tween tween, Tween::Action then) {
    co_await tween;
    then();
}

TEST_F(TweenTest, CanBeAwaited) {
    AwaitThen(Tween::Scale(node, 2.f, 0.3f), Note("resumed")).Forget();
    Run(2);
    EXPECT_TRUE(notes.empty());
    Run(2);
    EXPECT_THAT(notes, ElementsAre("resumed"));
}

}  // namespace
}  // namespace engine
