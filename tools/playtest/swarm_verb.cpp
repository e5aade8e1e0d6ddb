// Measures what the scene and its queries cost on top of the bare tree that they stand on.

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "playtest/timing.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using base::Vec2;

constexpr int kTargets = 300;
constexpr int kSeekers = 1000;
constexpr float kTargetRadius = 0.3f;
constexpr float kSeekerRadius = 0.2f;
constexpr Vec2 kField{10, 20};
/// The first frames fill the engine's buffers to their working size; the rest are the steady state.
constexpr int kSettlingFrames = 10;
constexpr auto kFrameSeconds = static_cast<float>(engine::Engine::kFrameSeconds);

// Both sides advance copies of the same paths through this one method, so that their hits can be
// compared.
struct Path {
    Vec2 position;
    Vec2 velocity;

    Vec2 Advance() {
        position += velocity * kFrameSeconds;
        // Only the velocity turns; the position is not clamped. With a step of 0.02, x goes from
        // 9.99 to 10.01, the sign flips, and the next frame brings it back to 9.99.
        if (position.x < 0 || position.x > kField.x) velocity.x = -velocity.x;
        if (position.y < 0 || position.y > kField.y) velocity.y = -velocity.y;
        return position;
    }
};

std::vector<Path> MakePaths(int count, base::Random& random) {
    std::vector<Path> paths(count);
    for (Path& path : paths) {
        path.position = {random.Range(0.f, kField.x), random.Range(0.f, kField.y)};
        path.velocity = random.OnUnitCircle() * random.Range(0.5f, 2.f);
    }
    return paths;
}

struct Tally {
    engine::Physics::Colliders found;
    engine::LayerMask layer{"Enemy"};
    int64_t hits = 0;
};

class Mover final : public engine::Component {
public:
    void Update() override {
        GetNode()->SetLocalPosition(path.Advance());
        if (tally) tally->hits += engine::Physics::OverlapCircle(Position(), kSeekerRadius, tally->layer, tally->found);
    }

    Path path;
    Tally* tally = nullptr;  ///< Only seekers have one.
};

void Populate(const std::vector<Path>& targets, const std::vector<Path>& seekers, Tally& tally) {
    for (const Path& path : targets) {
        const auto node = engine::Node::Create("Target");
        node->SetLayer("Enemy");
        node->AddComponent<engine::CircleCollider>()->SetRadius(kTargetRadius);
        node->AddComponent<Mover>()->path = path;
    }
    for (const Path& path : seekers) {
        const auto mover = engine::Node::Create("Seeker")->AddComponent<Mover>();
        mover->path = path;
        mover->tally = &tally;
    }
}

/// The same work with no engine.
class BareSwarm {
public:
    BareSwarm(std::vector<Path> targets, std::vector<Path> seekers)
        : _targets(std::move(targets)), _seekers(std::move(seekers)) {
        // The tree keeps pointers to the elements of _targets, so that vector must not grow or be
        // replaced after this.
        for (Path& target : _targets)
            _proxies.push_back(_tree.CreateProxy(Around(target.position, kTargetRadius), &target));
    }

    void Step() {
        for (std::size_t i = 0; i < _targets.size(); ++i) {
            // Worked out before Advance, which may turn the velocity around: the tree wants the
            // displacement of this very move, to stretch the proxy's box along it.
            const Vec2 step = _targets[i].velocity * kFrameSeconds;
            _tree.MoveProxy(_proxies[i], Around(_targets[i].Advance(), kTargetRadius), {step.x, step.y});
        }
        for (Path& seeker : _seekers) {
            // Kept in a member because the tree passes QueryCallback nothing but a proxy.
            _centre = seeker.Advance();
            _tree.Query(this, Around(_centre, kSeekerRadius));
        }
    }

    bool QueryCallback(int proxy) {
        constexpr float kReach = kTargetRadius + kSeekerRadius;
        // The tree reports overlapping boxes, so the circles are tested here. Centres 0.4 apart in
        // both x and y have a squared distance of 0.32, above 0.25, and do not count; 0.3 apart
        // gives 0.18 and does. Returning true lets the query go on to the next proxy.
        hits += base::SqrLength(static_cast<Path*>(_tree.GetUserData(proxy))->position - _centre) <= kReach * kReach;
        return true;
    }

    int64_t hits = 0;

private:
    static b2AABB Around(Vec2 centre, float radius) {
        return {{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}};
    }

    b2DynamicTree _tree;
    std::vector<Path> _targets;
    std::vector<Path> _seekers;
    std::vector<int> _proxies;
    Vec2 _centre;
};

base::Json BenchSwarm(const Arguments& arguments) {
    base::Random random(arguments.Seed());
    const std::vector<Path> targets = MakePaths(kTargets, random);
    const std::vector<Path> seekers = MakePaths(kSeekers, random);
    // Declared before the engine, so that it outlives the seekers, which hold a pointer to it.
    Tally tally;
    // A query fills the caller's buffer, which would otherwise grow whenever more targets than ever before meet.
    tally.found.reserve(kTargets);
    engine::Engine engine;
    Populate(targets, seekers, tally);
    BareSwarm bare(targets, seekers);

    // At least 11 frames, so that one is left after the settling ones.
    const int frames = std::max(arguments.Int("--frames"), kSettlingFrames + 1);
    std::vector<double> stepTimes, floorTimes;
    // The push_back lies between the two readings of the heap counter, so without the room
    // reserved here its growth would be charged to the engine.
    stepTimes.reserve(frames);
    floorTimes.reserve(frames);
    int64_t steadyAllocations = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const std::optional<int64_t> before = HeapAllocations();
        stepTimes.push_back(Milliseconds([&] { engine.Step(); }));
        if (frame >= kSettlingFrames && before) steadyAllocations += *HeapAllocations() - *before;
        floorTimes.push_back(Milliseconds([&] { bare.Step(); }));
    }
    if (tally.hits != bare.hits)
        throw std::runtime_error("the scene and the bare loop found different numbers of hits");
    // Null stands for not measured, which 0 would hide.
    base::Json allocations = nullptr;
    if (HeapAllocations()) allocations = steadyAllocations;
    return base::Json::Object{{"step_ms", Median(stepTimes)},
                              {"floor_ms", Median(floorTimes)},
                              {"hits", tally.hits},
                              {"steady_allocations", allocations}};
}

const Verb kBenchSwarm{"bench swarm",
                       "Times 300 moving colliders and 1,000 moving queries against a bare loop",
                       {{"--frames", "How many to take the median of", "2000"}},
                       BenchSwarm};

}  // namespace

namespace {

BareSwarm MakeBareSwarm(uint64_t seed) {
    base::Random random(seed);
    // Drawn in a statement of its own, because the order in which arguments are evaluated is not
    // fixed. Targets before seekers is also the order in which BenchSwarm draws them.
    std::vector<Path> targets = MakePaths(kTargets, random);
    // Built directly in its final place, never copied: the proxies of a copied tree would still
    // point into the targets of the original.
    return BareSwarm(std::move(targets), MakePaths(kSeekers, random));
}

}  // namespace

class SwarmFloor::Loop {
public:
    explicit Loop(uint64_t seed) : bare(MakeBareSwarm(seed)) {}
    BareSwarm bare;
};

SwarmFloor::SwarmFloor(uint64_t seed) : _loop(std::make_unique<Loop>(seed)) {}

// Defined here, where Loop is complete, as unique_ptr needs to delete it.
SwarmFloor::~SwarmFloor() = default;

double SwarmFloor::StepMilliseconds() {
    return Milliseconds([&] { _loop->bare.Step(); });
}

}  // namespace playtest
