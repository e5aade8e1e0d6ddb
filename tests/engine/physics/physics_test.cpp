#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace engine {
namespace {

using base::kInfinity;
using base::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

struct PhysicsTest : testing::Test {
    template <class T = CircleCollider>
    Ref<T> Place(Vec2 position, std::string layer = "Enemy", Ref<Node> parent = {}) {
        const Ref<Node> node = Node::Create("Body", parent);
        node->SetLayer(std::move(layer));
        node->SetLocalPosition(position);
        return node->AddComponent<T>();
    }

    Physics::Colliders Around(Vec2 centre, float radius, QueryFilter filter = LayerMask("Enemy")) {
        Physics::Colliders found;
        Physics::OverlapCircle(centre, radius, filter, found);
        return found;
    }

    Engine engine;
    const LayerMask enemies{"Enemy"};
};

void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_LE(base::Distance(actual, expected), tolerance) << actual.x << ", " << actual.y;
}

TEST_F(PhysicsTest, QueriesSeeEveryChangeAtOnce) {
    const Ref<Node> parent = Node::Create("Parent");
    const auto circle = Place({0, 0}, "Enemy", parent);
    EXPECT_THAT(Around({0.59f, 0}, 0.1f), ElementsAre(circle));
    EXPECT_THAT(Around({0.61f, 0}, 0.1f), IsEmpty());
    for (const float x : {10.f, 20.f}) {
        parent->SetPosition({x, 0});
        EXPECT_THAT(Around({x, 0}, 0), ElementsAre(circle));
    }
    parent->SetLocalScale({-4, 1});
    EXPECT_THAT(Around({20, 1.9f}, 0), ElementsAre(circle));
    circle->SetOffset({1, 0});
    EXPECT_THAT(Around({16, 0}, 0), ElementsAre(circle));
    circle->SetEnabled(false);
    EXPECT_THAT(Around({16, 0}, 9), IsEmpty());
    circle->SetEnabled(true);
    parent->SetPosition({NAN, 0});
    EXPECT_THAT(Around({16, 0}, 9), IsEmpty());
    parent->SetPosition({0, 0});
    EXPECT_THAT(Around({0, 0}, 9), ElementsAre(circle));
    DestroyImmediate(parent);
    EXPECT_THAT(Around({0, 0}, 9), IsEmpty());
}

TEST_F(PhysicsTest, ABodyThatCreepsOrShrinksIsFoundWhereItIsAndNowhereElse) {
    const auto circle = Place({0, 0});
    for (int step = 1; step <= 40; ++step) {
        const float x = 0.03f * static_cast<float>(step);
        circle->GetNode()->SetPosition({x, 0});
        EXPECT_THAT(Around({x + 0.49f, 0}, 0), ElementsAre(circle)) << x;
        EXPECT_THAT(Around({x + 0.51f, 0}, 0), IsEmpty()) << x;
        EXPECT_THAT(Around({x - 0.51f, 0}, 0), IsEmpty()) << x;
        EXPECT_NEAR(Physics::Raycast({x - 2, 0}, base::kRight, 9, enemies).distance, 1.5f, 1e-4f) << x;
    }
    circle->SetRadius(0.1f);
    EXPECT_THAT(Around({1.31f, 0}, 0), IsEmpty());
    EXPECT_THAT(Around({1.29f, 0}, 0), ElementsAre(circle));
    circle->SetRadius(0.8f);
    EXPECT_THAT(Around({1.99f, 0}, 0), ElementsAre(circle));
}

TEST_F(PhysicsTest, OverlapsAreFilteredAndComeInOrderOfCreation) {
    const auto first = Place({3, 0});
    const auto wall = Place({0, 0}, "Wall");
    const auto last = Place({-3, 0});
    last->GetNode()->SetTag("Boss");
    first->SetActive(false);
    Around({}, 1);
    first->SetActive(true);
    EXPECT_THAT(Around({}, 5), ElementsAre(first, last));
    EXPECT_THAT(Around({}, 5, LayerMask("Wall Enemy")), ElementsAre(first, wall, last));
    EXPECT_THAT(Around({}, 5, {LayerMask::All(), "Boss"}), ElementsAre(last));
}

TEST_F(PhysicsTest, ARotatedBoxFindsWhatItTouchesAndNotWhatItsBoundsDo) {
    const auto alongCircle = Place({-2, 2});
    const auto alongBox = Place<BoxCollider>({2, -2});
    Place({2, 2});
    Place<BoxCollider>({-2, -2});
    Physics::Colliders found;
    Physics::OverlapBox({}, {1, 8}, 45, enemies, found);
    EXPECT_THAT(found, ElementsAre(alongCircle, alongBox));

    alongBox->SetSize({2, 4});
    alongBox->SetRotation(90);
    ExpectNear(alongBox->Bounds().Size(), {4, 2});
    ExpectNear(alongBox->ClosestPoint({9, 9}), {4, -1});
    EXPECT_TRUE(alongBox->Contains({3.9f, -2}));
    EXPECT_FALSE(alongBox->Contains({2, -0.9f}));
}

TEST_F(PhysicsTest, CastsReportPointNormalAndDistanceNearestFirst) {
    const auto box = Place<BoxCollider>({0, 8});
    const auto circle = Place({0, 4});
    const RayHit hit = Physics::Raycast({0.3f, 0}, {0, 7}, kInfinity, enemies);
    EXPECT_EQ(hit.collider, circle);
    ExpectNear(hit.point, {0.3f, 3.6f});
    ExpectNear(hit.normal, {0.6f, -0.8f});
    EXPECT_FALSE(Physics::Raycast({0.3f, 0}, base::kUp, 3.5f, enemies));
    EXPECT_FALSE(Physics::Raycast({0.8f, 0}, base::kUp, 20, enemies));

    std::vector<RayHit> hits;
    ASSERT_EQ(Physics::CircleCastAll({0.8f, 0}, 0.5f, base::kUp, 20, enemies, hits), 2);
    EXPECT_NEAR(hits[0].distance, 3.4f, 1e-3);
    EXPECT_EQ(hits[1].collider, box);
    EXPECT_NEAR(hits[1].distance, 7.1f, 0.03);
    ExpectNear(hits[1].point, {0.5f, 7.5f});
}

TEST_F(PhysicsTest, ARayHitsAtOnceFromInsideAndMissesWhenLeavingTheSurface) {
    Place({0, 0})->SetRadius(3);
    const RayHit inside = Physics::Raycast({1, 1}, base::kUp, 0.1f, enemies);
    EXPECT_TRUE(inside && inside.distance == 0);
    for (int degrees = 0; degrees < 360; degrees += 7) {
        const Vec2 outward = base::DirectionOf(static_cast<float>(degrees));
        const Vec2 surface = Physics::Raycast(outward * 9.f, -outward, kInfinity, enemies).point;
        EXPECT_FALSE(Physics::Raycast(surface, base::Rotate(outward, 60), kInfinity, enemies)) << degrees;
        EXPECT_TRUE(Physics::Raycast(surface, -outward, 1, enemies)) << degrees;
    }
}

}  // namespace
}  // namespace engine
