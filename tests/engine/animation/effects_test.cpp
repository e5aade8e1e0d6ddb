#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/ease.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/ribbon.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/element.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

using base::Vec2;

struct EffectsTest : testing::Test {
    template <class T>
    Ref<T> Make(std::string_view xml) {
        Templates::Get().LoadText(xml);
        return Instantiate<T>("Subject");
    }

    static base::Rect Drawn(const Renderer& renderer) {
        DrawList list;
        renderer.Draw(list, {});
        base::Rect bounds{Vec2(base::kInfinity), Vec2(-base::kInfinity)};
        for (const Vertex& vertex : list.Vertices()) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        return bounds;
    }

    Engine engine;
};

TEST_F(EffectsTest, ParticlesKeepTheirTimetableWithoutTouchingTheGamesRandomSource) {
    const auto system = Make<ParticleSystem>(R"(
        <Particles name="Subject" delay="0.2" burst="5 0.3:2" life="0.5" speed="1..2">
          <Particles burst="1" life="1.5"/>
        </Particles>)");
    base::Random untouched = Engine::Random();
    EXPECT_FLOAT_EQ(system->settings.duration, 0.8f);
    for (const auto& [wait, count] : {std::pair{0.1, 0}, {0.2, 5}, {0.3, 7}, {0.2, 2}, {0.3, 0}}) {
        engine.StepSeconds(wait);
        EXPECT_EQ(system->ParticleCount(), count) << Time::Now();
    }
    EXPECT_FALSE(system->IsAlive(ParticleSystem::Reach::Self));
    EXPECT_TRUE(system->IsAlive());
    engine.StepSeconds(0.5);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(Engine::Random().NextBits(), untouched.NextBits());
}

// A spent system is no longer called each frame; what it is told to do next must still happen.
TEST_F(EffectsTest, ASpentSystemStillMovesWhatItEmitsAndPlaysAgain) {
    const auto system = Make<ParticleSystem>(R"(<Particles name="Subject" burst="4" life="0.5"/>)");
    engine.StepSeconds(1);
    EXPECT_FALSE(system->IsAlive());
    system->Emit(3);
    engine.StepSeconds(0.2);
    EXPECT_EQ(system->ParticleCount(), 3);
    engine.StepSeconds(0.4);
    EXPECT_EQ(system->ParticleCount(), 0);
    system->Play();
    engine.StepSeconds(0.1);
    EXPECT_EQ(system->ParticleCount(), 4);
    engine.StepSeconds(0.5);
    EXPECT_EQ(system->ParticleCount(), 0);
}

// The settings of a template are read once and copied into every instance, so what one instance changes is its own.
TEST_F(EffectsTest, EveryInstanceStartsFromItsTemplatesSettings) {
    const auto first = Make<ParticleSystem>(R"(
        <Particles name="Subject" color="#f00" emitting="false" order="3" rate="5" sizeOverLife="0:1 1:0"/>)");
    first->settings.rate = 50;
    first->settings.colors = {base::Color::White()};
    first->emitting = true;
    const auto second = Instantiate<ParticleSystem>("Subject");
    EXPECT_EQ(second->settings.rate, 5);
    EXPECT_TRUE(second->settings.colors.empty());
    EXPECT_FALSE(second->emitting);
    EXPECT_EQ(second->color, (base::Color{1, 0, 0, 1}));
    EXPECT_EQ(second->sortingOrder, 3);
    EXPECT_EQ(second->sortingLayer, SortingLayer("Particle"));
    EXPECT_EQ(second->settings.sizeOverLife.Keys().size(), 2u);

    // A fault is found again by every build, not only the first.
    Templates::Get().LoadText(R"(<Particles name="Broken" life="0"/>)");
    EXPECT_THROW(Templates::Get().Build("Broken"), TemplateError);
    EXPECT_THROW(Templates::Get().Build("Broken"), TemplateError);
}

TEST_F(EffectsTest, ALoopEmitsUntilToldOtherwiseAndStartsCleanWhenReused) {
    const auto system =
        Make<ParticleSystem>(R"(<Particles name="Subject" loop="true" duration="0.25" rate="20" life="1" max="30"/>)");
    engine.StepSeconds(3);
    EXPECT_NEAR(system->ParticleCount(), 20, 1);
    system->Emit(100);
    EXPECT_EQ(system->ParticleCount(), 30);

    system->SetActive(false);
    system->SetActive(true);
    system->emitting = false;
    engine.StepSeconds(0.5);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(EffectsTest, OnlyLocalParticlesMoveWithTheirNodeAndBothTakeItsScale) {
    const SpriteData dot{.size = {8, 8}};
    const auto system = Make<ParticleSystem>(R"(<Particles name="Subject" scale="2" size="1"/>)");
    system->settings.sprites = {Sprite(dot)};
    for (const bool world : {false, true}) {
        system->settings.world = world;
        system->Clear();
        system->SetPosition({1, 0});
        system->Emit(1);
        system->SetPosition({5, 0});
        EXPECT_EQ(Drawn(*system), base::Rect::Around({world ? 1 : 5, 0}, {2, 2}));
    }
}

// Copies of an effect that come by the hundred put their particles into one system, which moves and draws them on after
// the copies are gone; a copy that is scaled or tinted keeps its own.
TEST_F(EffectsTest, UprightCopiesOfASharedEffectThrowTheirParticlesIntoOneSystem) {
    const SpriteData dot{.size = {8, 8}};
    const auto first =
        Make<ParticleSystem>(R"(<Particles name="Subject" shared="true" burst="3" life="0.5" size="1"/>)");
    first->settings.sprites = {Sprite(dot)};
    const auto second = Instantiate<ParticleSystem>("Subject");
    second->settings.sprites = {Sprite(dot)};
    const auto scaled = Instantiate<ParticleSystem>("Subject");
    scaled->GetNode()->SetLocalScale(2);
    const auto tinted = Instantiate<ParticleSystem>("Subject");
    tinted->color = {1, 0, 0, 1};
    first->SetPosition({1, 0});
    second->SetPosition({-1, 0});
    engine.StepSeconds(0.1);
    EXPECT_EQ(first->ParticleCount() + second->ParticleCount(), 0);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(scaled->ParticleCount(), 3);
    EXPECT_EQ(tinted->ParticleCount(), 3);

    Ref<ParticleSystem> shared;
    for (const Ref<ParticleSystem>& system : FindObjectsOfType<ParticleSystem>()) {
        if (system != first && system != second && system != scaled && system != tinted) shared = system;
    }
    ASSERT_TRUE(shared);
    first->SetActive(false);
    second->SetActive(false);
    engine.StepSeconds(0.1);
    EXPECT_EQ(shared->ParticleCount(), 6);
    EXPECT_EQ(Drawn(*shared), base::Rect::Around({}, {3, 1}));
    engine.StepSeconds(0.4);
    EXPECT_EQ(shared->ParticleCount(), 0);
}

TEST_F(EffectsTest, AParticleFacesItsAngleWhileItSpinsAndItsFlightWhenStretched) {
    // A bar twice as wide as it is high, emitted at 90 degrees flying right, and looked at a second later.
    const SpriteData bar{.size = {16, 8}};
    const auto system = Make<ParticleSystem>(
        R"(<Particles name="Subject" size="1" angle="90" life="5" speed="1" direction="0" spread="0"
                      alphaOverLife="1"/>)");
    system->settings.sprites = {Sprite(bar)};
    const struct {
        float spin;
        std::optional<float> stretch;
        Vec2 drawnSize;
    } cases[] = {{0, {}, {0.5f, 1}}, {90, {}, {1, 0.5f}}, {0, 0.f, {0.5f, 1}}, {90, 0.f, {0.5f, 1}}};
    for (const auto& [spin, stretch, drawnSize] : cases) {
        system->settings.spin = Interval{spin};
        system->settings.stretch = stretch;
        system->Clear();
        system->Emit(1);
        engine.StepSeconds(1);
        const Vec2 size = Drawn(*system).Size();
        EXPECT_NEAR(size.x, drawnSize.x, 1e-4f) << spin << " " << stretch.has_value();
        EXPECT_NEAR(size.y, drawnSize.y, 1e-4f) << spin << " " << stretch.has_value();
    }
}

// Particles that die make way for those behind them, which must keep their own looks. Short-lived red ones alternate
// with long-lived others, so that the survivors close two gaps: a white one, picked before any particle had a colour,
// and a blue one.
TEST_F(EffectsTest, TheParticlesThatOutliveOthersKeepTheirOwnLooks) {
    static const SpriteData dot{.size = {8, 8}};
    const auto system = Make<ParticleSystem>(R"(<Particles name="Subject" alphaOverLife="1" additive="false"/>)");
    system->settings.sprites = {Sprite(dot)};
    const base::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, white = base::Color::White();
    for (const auto& [life, color] : {std::pair{1.f, white}, {0.2f, red}, {1.f, blue}, {0.2f, red}}) {
        system->settings.life = Interval{life};
        system->settings.colors = color == white ? std::vector<base::Color>() : std::vector{color};
        system->Emit(1);
    }
    engine.StepSeconds(0.3);
    ASSERT_EQ(system->ParticleCount(), 2);
    const auto colorsDrawn = [&] {
        DrawList list;
        system->Draw(list, base::Color::White());
        std::vector<Pixel> colors;
        for (const Vertex& vertex : list.Vertices()) colors.push_back(vertex.color);
        return colors;
    };
    const Pixel w = Tint(white), b = Tint(blue);
    EXPECT_EQ(colorsDrawn(), (std::vector{w, w, w, w, b, b, b, b}));

    // Once the coloured ones are gone, a new one is as its settings say, and those before it stay as they were.
    system->settings.colors = {};
    engine.StepSeconds(0.8);
    system->Emit(1);
    system->settings.life = Interval{0.2f};
    system->settings.colors = {red};
    system->Emit(1);
    EXPECT_EQ(colorsDrawn(), (std::vector{w, w, w, w, Tint(red), Tint(red), Tint(red), Tint(red)}));
}

TEST_F(EffectsTest, ATiledLineIsCutWhereItsSpriteEnds) {
    const auto line = Make<LineRenderer>(R"(<Line name="Subject" pos="0 3" points="0 0 2.5 0" width="1" tile="1"/>)");
    EXPECT_EQ(Drawn(*line), (base::Rect{{0, 2.5f}, {2.5f, 3.5f}}));
    for (const auto& [offset, quads] : {std::pair{0.f, 3u}, {-0.25f, 4u}}) {
        line->textureOffset = {offset, 0};
        DrawList list;
        line->Draw(list, {});
        EXPECT_EQ(list.Vertices().size(), quads * 4);
    }
}

// Moved across, a line's sprite wraps from its top edge to its bottom one: the band is drawn in two strips, the lower
// showing the sprite from a quarter of the way up to its top, the upper its lowest quarter.
TEST_F(EffectsTest, APictureMovedAcrossALineWrapsRoundItsEdges) {
    const SpriteData bar{.size = {8, 8}};
    const auto line = Make<LineRenderer>(R"(<Line name="Subject" points="0 0 1 0" width="1"/>)");
    line->sprite = Sprite(bar);
    line->textureOffset = {0, 1.25f};
    DrawList list;
    line->Draw(list, {});
    const std::span<const Vertex> vertices = list.Vertices();
    // UV y runs down the sprite: 1 at its bottom, 0 at its top.
    const std::pair<float, float> heightAndV[] = {{-0.5f, 0.75f}, {0.25f, 0},    {0.25f, 0},    {-0.5f, 0.75f},
                                                  {0.25f, 1},     {0.5f, 0.75f}, {0.5f, 0.75f}, {0.25f, 1}};
    ASSERT_EQ(vertices.size(), std::size(heightAndV));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_NEAR(vertices[i].position.y, heightAndV[i].first, 1e-5f) << i;
        EXPECT_NEAR(vertices[i].uv.y, heightAndV[i].second, 1e-5f) << i;
    }
}

// A closed line turns at its first point as at its other corners, so that a ring has no seam: the corners of a square
// stick out along their diagonals, the first and last as the second does.
TEST_F(EffectsTest, AClosedLineTurnsAtItsFirstPointAsAtItsOtherCorners) {
    const auto line = Make<LineRenderer>(R"(<Line name="Subject" points="0 0 2 0 2 2 0 2" loop="true" width="0.2"/>)");
    DrawList list;
    line->Draw(list, {});
    const std::span<const Vertex> vertices = list.Vertices();
    ASSERT_EQ(vertices.size(), 16u) << "a quad for each side";
    const std::pair<int, Vec2> corners[] = {{0, {-0.1f, -0.1f}}, {1, {0.1f, 0.1f}},  {4, {2.1f, -0.1f}},
                                            {5, {1.9f, 0.1f}},   {14, {0.1f, 0.1f}}, {15, {-0.1f, -0.1f}}};
    for (const auto& [index, expected] : corners) {
        EXPECT_NEAR(vertices[index].position.x, expected.x, 1e-5f) << index;
        EXPECT_NEAR(vertices[index].position.y, expected.y, 1e-5f) << index;
    }
}

TEST_F(EffectsTest, ATrailCoversItsLastMomentsAndForgetsAnEarlierLife) {
    const auto trail = Make<TrailRenderer>(R"(<Trail name="Subject" time="0.5"/>)");
    for (int frame = 0; frame < 60; ++frame) {
        trail->GetNode()->Translate({0.1f, 0});
        engine.Step();
    }
    EXPECT_NEAR(Drawn(*trail).Width(), 3, 0.15);
    trail->SetActive(false);
    trail->SetActive(true);
    EXPECT_EQ(trail->PointCount(), 0);
}

TEST_F(EffectsTest, AmbientMotionSwingsAboutTheRestPose) {
    Templates::Get().LoadText(
        R"(<Node name="Subject" pos="0 2" component="Ambient" bob="0.5 2" spin="90" phase="0"/>)");
    const Ref<Node> node = Instantiate("Subject");
    engine.StepFrames(30);
    EXPECT_NEAR(node->LocalPosition().y, 2.5f, 1e-3);
    EXPECT_NEAR(node->LocalRotation(), 45, 1e-2);
}

TEST_F(EffectsTest, AmbientMotionMovesEachPropertyItNamesAlongItsOwnWave) {
    Templates::Get().LoadText(R"(<Sprite name="Subject" pos="1 2" scale="2" color="#ffffff80" component="Ambient"
                                         drift="0.3 4" pulse="0.2 2" twinkle="0.5 1" phase="0"/>)");
    const Ref<Node> node = Instantiate("Subject");
    engine.StepFrames(30);
    const auto drifted = [](float lane) { return 0.3f * (2 * Noise(0.125f, lane) - 1); };
    EXPECT_NEAR(node->LocalPosition().x, 1 + drifted(0.5f), 1e-4);
    EXPECT_NEAR(node->LocalPosition().y, 2 + drifted(7.5f), 1e-4);
    EXPECT_NE(node->LocalPosition().x - 1, node->LocalPosition().y - 2);
    EXPECT_NEAR(node->LocalScale().x, 2.4f, 1e-3);
    EXPECT_NEAR(node->LocalScale().y, 2.4f, 1e-3);
    EXPECT_NEAR(node->GetComponent<SpriteRenderer>()->color.a, 0.75f * 128 / 255, 1e-3);
}

// One motion of the node's own place, or a pulse, is kept apart from the others; it must move about the same rest, and
// like them keep still, and keep its time, while the node is off.
TEST_F(EffectsTest, AmbientMotionOfTheNodesOwnPlaceMovesAboutItsRestAndPausesWhileOff) {
    const auto swing = [](float cycles) { return std::sin(cycles * 2 * base::kPi); };
    struct Case {
        std::string_view motion;
        std::function<void(const Node&, float seconds)> expect;
    };
    const Case cases[] = {
        {R"(sway="0.5 2" phase="0.25")",
         [&](const Node& node, float t) {
             EXPECT_NEAR(node.LocalPosition().x, 1 + 0.5f * swing(0.25f + t / 2), 1e-4);
             EXPECT_FLOAT_EQ(node.LocalPosition().y, 2);
         }},
        {R"(flap="10 2" phase="0")",
         [&](const Node& node, float t) { EXPECT_NEAR(node.LocalRotation(), 30 + 10 * swing(t / 2), 1e-3); }},
        {R"(pulse="0.5 4" phase="0")",
         [&](const Node& node, float t) {
             EXPECT_NEAR(node.LocalScale().x, 2 * (1 + 0.5f * swing(t / 4)), 1e-4);
             EXPECT_NEAR(node.LocalScale().y, 3 * (1 + 0.5f * swing(t / 4)), 1e-4);
         }},
        // The first moves the node's own place, the pulse lies apart.
        {R"(spin="90" pulse="0.5 4" phase="0")",
         [&](const Node& node, float t) {
             EXPECT_NEAR(node.LocalRotation(), 30 + 90 * t, 1e-2);
             EXPECT_NEAR(node.LocalScale().x, 2 * (1 + 0.5f * swing(t / 4)), 1e-4);
             EXPECT_NEAR(node.LocalScale().y, 3 * (1 + 0.5f * swing(t / 4)), 1e-4);
         }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.motion);
        const std::string name = fmt::format("Subject{}", i);
        Templates::Get().LoadText(fmt::format(
            R"(<Node name="{}" pos="1 2" rotation="30" scale="2 3" component="Ambient" {}/>)", name, test.motion));
        const Ref<Node> node = Instantiate(name);
        engine.StepFrames(30);
        test.expect(*node, 0.5f);
        node->SetActive(false);
        engine.StepFrames(30);
        node->SetActive(true);
        engine.StepFrames(30);
        test.expect(*node, 1);
        DestroyImmediate(node);
    }
}

}  // namespace
}  // namespace engine
