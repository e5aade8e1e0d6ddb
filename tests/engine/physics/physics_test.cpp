/*
 * Places circle and box colliders in an engine and checks what the static Physics queries answer:
 * overlaps, ray casts and circle casts. No test steps the engine between a change and the next
 * query, so a query must itself take in moves, scaling, switching and destruction. Many probes lie
 * just inside or just outside an edge, so that a stale or loose boundary shows.
 */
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
    // The circle's radius is 0.5 by default: a query of radius 0.1 reaches it from 0.59 away but
    // not from 0.61.
    EXPECT_THAT(Around({0.59f, 0}, 0.1f), ElementsAre(circle));
    EXPECT_THAT(Around({0.61f, 0}, 0.1f), IsEmpty());
    for (const float x : {10.f, 20.f}) {
        parent->SetPosition({x, 0});
        EXPECT_THAT(Around({x, 0}, 0), ElementsAre(circle));
    }
    // The larger scale counts by its size, not its sign, so the radius becomes 0.5 * 4 = 2 and 1.9
    // above the centre is still inside. The offset of 1 does keep the sign: it moves the centre by
    // -4, from 20 to 16.
    parent->SetLocalScale({-4, 1});
    EXPECT_THAT(Around({20, 1.9f}, 0), ElementsAre(circle));
    circle->SetOffset({1, 0});
    EXPECT_THAT(Around({16, 0}, 0), ElementsAre(circle));
    circle->SetEnabled(false);
    EXPECT_THAT(Around({16, 0}, 9), IsEmpty());
    circle->SetEnabled(true);
    // A collider without a finite position drops out of queries and must come back, with no other
    // call, once its position is finite again.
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
    // The circle stopped at 40 * 0.03 = 1.2, so its edge is at 1.3 with this radius and at 2.0
    // with 0.8.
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
    // The result is not needed. The query makes physics see first switched off, so that its return
    // is a real change, after which it must still come before last.
    Around({}, 1);
    first->SetActive(true);
    EXPECT_THAT(Around({}, 5), ElementsAre(first, last));
    EXPECT_THAT(Around({}, 5, LayerMask("Wall Enemy")), ElementsAre(first, wall, last));
    EXPECT_THAT(Around({}, 5, {LayerMask::All(), "Boss"}), ElementsAre(last));
}

// Bodies are handed out again as colliders are switched off and on, in any order: what an overlap finds must still be
// what a test of every collider finds, in the order the colliders were made.
TEST_F(PhysicsTest, OverlapsStayInOrderOfCreationWhileCollidersComeAndGo) {
    std::vector<Ref<CircleCollider>> all;
    for (int i = 0; i < 24; ++i) {
        all.push_back(Place({static_cast<float>(i % 6) * 1.5f - 4, static_cast<float>(i / 6) * 1.5f - 2}));
    }
    // Far off, so that a query may cover the whole crowd or only a small part of where the colliders are.
    all.push_back(Place({200, 150}));
    // The model that queries are held to: it tests each collider in the order of creation, with no
    // search structure. The finite check mirrors the rule that a collider at NaN is not found.
    const auto expected = [&](Vec2 centre, float radius) {
        Physics::Colliders found;
        for (const auto& collider : all) {
            if (collider->IsActiveAndEnabled() && std::isfinite(collider->Position().x) &&
                collider->WorldShape().Overlaps(Shape::Circle(centre, radius)))
                found.push_back(collider);
        }
        return found;
    };
    const struct {
        Vec2 centre;
        // The last circle reaches both ends: its centre is 125 from the origin and 125 from the
        // far collider, within the radius of 130.
        float radius;
    } queries[] = {{{0, 0}, 0.2f}, {{-4, -2}, 0.5f}, {{1, 1}, 2.5f}, {{0, 0}, 20}, {{100, 75}, 130}};
    const auto expectAllAsFound = [&](int round) {
        for (const auto& query : queries) {
            EXPECT_EQ(Around(query.centre, query.radius), expected(query.centre, query.radius))
                << "round " << round << " at " << query.centre.x << ", " << query.centre.y << " r " << query.radius;
        }
    };
    expectAllAsFound(0);
    for (int round = 1; round <= 6; ++round) {
        // Off in one scrambled order and on again in another, so that the bodies change hands.
        for (int i = 0; i < 24; i += 1 + round % 3) all[(i * 7 + round) % 24]->SetEnabled(false);
        expectAllAsFound(round);
        // The 12 odd values of i, times 5 modulo 24, give 12 different indices, so half of the
        // crowd is switched on and the rest stays as it was.
        for (int i = 23; i >= 0; i -= 2) all[(i * 5 + round) % 24]->SetEnabled(true);
        all[round]->GetNode()->SetPosition({static_cast<float>(round) - 3, 0.25f * static_cast<float>(round)});
        expectAllAsFound(round);
    }
    all[3]->GetNode()->SetPosition({NAN, 0});
    all[5]->GetNode()->SetTag("Boss");
    expectAllAsFound(7);
    // Round 6 switched the whole crowd off and then the odd indices on, so all[5] is on, and
    // all[3] is hidden by its position alone.
    EXPECT_THAT(Around({}, 20, {LayerMask::All(), "Boss"}), ElementsAre(all[5]));
}

TEST_F(PhysicsTest, ARotatedBoxFindsWhatItTouchesAndNotWhatItsBoundsDo) {
    const auto alongCircle = Place({-2, 2});
    const auto alongBox = Place<BoxCollider>({2, -2});
    Place({2, 2});
    Place<BoxCollider>({-2, -2});
    Physics::Colliders found;
    // Turned by 45 degrees, the long side runs from upper left to lower right. The upright bounds
    // reach about 3.2 each way and would take in the other two as well.
    Physics::OverlapBox({}, {1, 8}, 45, enemies, found);
    EXPECT_THAT(found, ElementsAre(alongCircle, alongBox));

    alongBox->SetSize({2, 4});
    // A quarter turn makes the box 4 wide and 2 high around (2, -2), so it spans 0 to 4 by -3 to
    // -1.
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
    // At 0.3 beside the centre the edge lies sqrt(0.25 - 0.09) = 0.4 below it, hence 3.6. The
    // direction's length of 7 must not scale the distance.
    ExpectNear(hit.point, {0.3f, 3.6f});
    ExpectNear(hit.normal, {0.6f, -0.8f});
    EXPECT_FALSE(Physics::Raycast({0.3f, 0}, base::kUp, 3.5f, enemies));
    EXPECT_FALSE(Physics::Raycast({0.8f, 0}, base::kUp, 20, enemies));

    std::vector<RayHit> hits;
    ASSERT_EQ(Physics::CircleCastAll({0.8f, 0}, 0.5f, base::kUp, 20, enemies, hits), 2);
    // The radii add up to 1 and the paths are 0.8 apart, so the circles touch 0.6 below the
    // centre, at 3.4. The box is met at its corner, 0.3 to the side, so the distance is 7.5 - 0.4
    // = 7.1.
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
        // The point found may lie a rounding error inside the circle, yet a ray leaving at 60
        // degrees from the normal must miss, while one going inwards must hit.
        EXPECT_FALSE(Physics::Raycast(surface, base::Rotate(outward, 60), kInfinity, enemies)) << degrees;
        EXPECT_TRUE(Physics::Raycast(surface, -outward, 1, enemies)) << degrees;
    }
}

}  // namespace
}  // namespace engine
