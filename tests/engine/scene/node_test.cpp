#include "engine/scene/probe.h"

#include <functional>
#include <set>

#include "base/random.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace engine {

QS_COMPONENT(Probe);

namespace {

/// Notes every instance built: the binding runs once for each.
class Counted : public Probe {
public:
    void Bind(Binder&) override { Journal().push_back("Built"); }
};

}  // namespace

QS_COMPONENT(Counted);

namespace {

class MoveWatcher : public Probe {
    void OnMoved() override { Note("Moved"); }
};

class OtherMoveWatcher : public Probe {
    void OnMoved() override { Note("AlsoMoved"); }
};

}  // namespace

QS_COMPONENT(MoveWatcher);
QS_COMPONENT(OtherMoveWatcher);

namespace {

/// Keeps every callback of Component's own.
class Plain final : public engine::Component {};

/// Hides its overrides, so that they can only be reached through the component.
class HiddenLife final : public Probe {
    void OnEnable() override { Note("HiddenEnable"); }
    void OnSpawned() override { Note("Spawned"); }
    void OnDespawned() override { Note("Despawned"); }
};

}  // namespace

QS_COMPONENT(Plain);
QS_COMPONENT(HiddenLife);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Objects = CoreTest;

class Ticker : public Probe {
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
};

/// Steps the engine once and names the probes whose entries end with `call`, in the order they were called.
std::vector<std::string> CalledInAStep(Engine& engine, std::string_view call) {
    Probe::TakeJournal();
    engine.Step();
    std::vector<std::string> names;
    for (const std::string& entry : Probe::TakeJournal()) {
        if (entry.ends_with(call)) names.push_back(entry.substr(0, entry.find('.')));
    }
    return names;
}

class ParentWatcher : public Probe {
    void OnParentChanged() override { Note("NewParent"); }
};

TEST_F(Objects, ATreeWakesOnceAndIsEnabledInsideTheCall) {
    const Ref<Probe> parent = Make("parent", {}, false);
    Make("child", parent->GetNode());
    Make("hidden", parent->GetNode(), false);
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("child.Awake", "parent.Awake", "child.Enable", "parent.Enable"));
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("parent.Disable", "child.Disable", "child.Enable", "parent.Enable"));
}

TEST_F(Objects, CallbacksMayUndoWhatCausedThem) {
    const Ref<Probe> shy = Make("shy", {}, false);
    shy->during["Awake"] = [&] { shy->SetActive(false); };
    shy->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("shy.Awake"));

    shy->during["Enable"] = [&] { DestroyImmediate(shy->GetNode()); };
    shy->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("shy.Enable", "shy.Disable", "shy.Destroy"));
    EXPECT_FALSE(shy);
}

TEST_F(Objects, AFrameRunsInOrderAndStartComesBeforeTheFirstUpdate) {
    const Ref<Ticker> a = Make<Ticker>("a");
    a->during["Update"] = [&] {
        Make<Ticker>("b");
        Destroy(a->GetNode());
    };
    Probe::TakeJournal();
    engine.Step();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("a.Start", "a.Update", "b.Awake", "b.Enable", "b.Start", "a.Late",
                                                  "b.Late", "a.Disable", "a.Destroy"));
}

// The update lists leave gaps for a while and close them only now and then; whichever frame that happens in, each
// enabled component is called once, in the order it was enabled, and a switched-off one not at all.
TEST_F(Objects, UpdatesKeepTheirOrderWhileComponentsComeAndGo) {
    std::vector<Ref<Ticker>> tickers;
    for (int i = 0; i < 8; ++i) tickers.push_back(Make<Ticker>(std::to_string(i)));
    engine.Step();
    const auto updated = [&] { return CalledInAStep(engine, ".Update"); };
    // One gap: too few to close.
    tickers[1]->SetActive(false);
    EXPECT_THAT(updated(), ElementsAre("0", "2", "3", "4", "5", "6", "7"));
    // Back at the end, and two more gone: now the list closes up, and the places it hands out must still be right.
    tickers[1]->SetActive(true);
    tickers[3]->SetActive(false);
    tickers[5]->SetActive(false);
    EXPECT_THAT(updated(), ElementsAre("0", "2", "4", "6", "7", "1"));
    tickers[6]->SetActive(false);
    tickers[1]->SetActive(false);
    tickers[3]->SetActive(true);
    EXPECT_THAT(updated(), ElementsAre("0", "2", "4", "7", "3"));
    DestroyImmediate(tickers[2]->GetNode());
    tickers[5]->SetActive(true);
    tickers[5]->SetActive(false);
    tickers[5]->SetActive(true);
    EXPECT_THAT(updated(), ElementsAre("0", "4", "7", "3", "5"));
}

class OpenTicker : public Probe {
public:
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
};

class LoudTicker final : public OpenTicker {
public:
    void Update() override { Note("LoudUpdate"); }
};

class QuietHeir final : public OpenTicker {};

class HiddenHeir final : public OpenTicker {
    void LateUpdate() override { Note("HiddenLate"); }
};

// The passes call a class's own callback directly where they may, and through the component where the class hides it;
// either way each component gets the override of its own class, inherited or not.
TEST_F(Objects, EachComponentGetsItsOwnClassesCallbacks) {
    static_assert(detail::kKindOf<LoudTicker>.update && !detail::kKindOf<Ticker>.update);
    static_assert(detail::kKindOf<QuietHeir>.lateUpdate && !detail::kKindOf<HiddenHeir>.lateUpdate);
    Make<OpenTicker>("open");
    Make<LoudTicker>("loud");
    Make<QuietHeir>("quiet");
    Make<HiddenHeir>("hidden");
    Make<Ticker>("closed");
    engine.Step();
    Probe::TakeJournal();
    engine.Step();
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("open.Update", "loud.LoudUpdate", "quiet.Update", "hidden.Update", "closed.Update",
                            "open.Late", "loud.Late", "quiet.Late", "hidden.HiddenLate", "closed.Late"));
}

class Sleeper : public Probe {
public:
    void Stir() { WakeLateUpdate(); }

private:
    void LateUpdate() override {
        Note("Late");
        RestLateUpdate();
    }
};

// A component that rests from its late update is stepped over until it is stirred, and then comes in its old place.
TEST_F(Objects, ARestingLateUpdateWaitsInItsPlace) {
    const Ref<Sleeper> first = Make<Sleeper>("first");
    Make<Ticker>("ticker");
    const Ref<Sleeper> last = Make<Sleeper>("last");
    const auto lates = [&] { return CalledInAStep(engine, ".Late"); };
    EXPECT_THAT(lates(), ElementsAre("first", "ticker", "last"));
    EXPECT_THAT(lates(), ElementsAre("ticker"));
    last->Stir();
    first->Stir();
    EXPECT_THAT(lates(), ElementsAre("first", "ticker", "last"));
    // Switched off and on it is called again, now at the end; a stir while it is off does nothing.
    first->SetActive(false);
    first->Stir();
    EXPECT_THAT(lates(), ElementsAre("ticker"));
    first->SetActive(true);
    EXPECT_THAT(lates(), ElementsAre("ticker", "first"));
}

TEST_F(Objects, UsingADestroyedObjectIsLoggedWithItsPlaceAndEndsOnlyThatCallback) {
    const Ref<Probe> gone = Make("gone");
    DestroyImmediate(gone->GetNode());
    engine.Step();
    const Ref<Probe> successor = Make("successor");

    Make<Ticker>("user")->during["Update"] = [&] { gone->SetActive(true); };
    Make<Ticker>("next");
    engine.Step();
    EXPECT_EQ(gone, nullptr);
    EXPECT_NE(gone, successor);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Probe that is none or destroyed, in Ticker::Update of user")));
    EXPECT_THAT(Probe::Journal(), testing::Contains("next.Update"));
}

TEST_F(Objects, ComponentsAreFoundByInterfaceUpAndDown) {
    struct IMark {
        virtual ~IMark() = default;
    };
    struct Marked : Probe, IMark {};
    struct Sealed final : Probe {};
    const Ref<Marked> top = Make<Marked>("top");
    const Ref<Probe> middle = Make("middle", top->GetNode());
    const Ref<Marked> bottom = Make<Marked>("bottom", middle->GetNode(), false);
    const Ref<Sealed> sealed = bottom->GetNode()->AddComponent<Sealed>();

    // A final class is found by its kind, the others by their classes.
    EXPECT_FALSE(top->GetComponent<Sealed>());
    EXPECT_EQ(bottom->GetComponent<Sealed>(), sealed);
    EXPECT_EQ(bottom->GetComponent<Probe>(), bottom);
    EXPECT_THAT(top->GetComponentsInChildren<Sealed>(Search::IncludeInactive), ElementsAre(sealed));
    EXPECT_THAT(top->GetComponentsInChildren<Probe>(Search::IncludeInactive), ElementsAre(top, middle, bottom, sealed));

    const Ref<IMark> mark = middle->GetComponentInParent<IMark>();
    EXPECT_EQ(mark.As<Marked>(), top);
    EXPECT_FALSE(middle->GetComponentInChildren<IMark>());
    EXPECT_EQ(middle->GetComponentInChildren<IMark>(Search::IncludeInactive), bottom);
    DestroyImmediate(top->GetNode());
    EXPECT_FALSE(mark);
    EXPECT_FALSE(bottom);
}

TEST_F(Objects, ChildrenFollowAMirroredAndTurnedParent) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> child = Node::Create("child", parent);
    child->SetLocalPosition({1.f, 0.f});
    child->SetLocalRotation(30.f);
    EXPECT_EQ(child->Position(), base::Vec2(1.f, 0.f));

    parent->SetLocalScale({-2.f, 2.f});
    parent->SetLocalRotation(90.f);
    EXPECT_LT(base::Distance(child->Position(), {0.f, -2.f}), 1e-5f);
    EXPECT_FLOAT_EQ(child->Rotation(), 60.f);
    child->SetParent({}, Node::Keep::WorldTransform);
    EXPECT_LT(base::Distance(child->LocalPosition(), {0.f, -2.f}), 1e-5f);
}

// Children that leave are found by their keys while the keys rise along the list, and by reading the list once a child
// has been put in the middle; the order stays what a plain list would hold either way, until the list empties and the
// keys rise again.
TEST_F(Objects, ChildrenKeepTheirOrderAsTheyComeGoAndAreMoved) {
    const Ref<Node> parent = Node::Create("parent");
    const Ref<Node> elsewhere = Node::Create("elsewhere");
    std::vector<Ref<Node>> expected;
    base::Random random(7);
    const auto check = [&] {
        ASSERT_EQ(parent->ChildCount(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(parent->Child(static_cast<int>(i)), expected[i]) << "at " << i;
            ASSERT_EQ(expected[i]->SiblingIndex(), static_cast<int>(i));
        }
    };
    for (int round = 0; round < 3; ++round) {
        for (int step = 0; step < 400; ++step) {
            const int pick = random.Range(0, 10);
            const auto any = [&] {
                return static_cast<std::size_t>(random.Range(0, static_cast<int>(expected.size())));
            };
            if (expected.empty() || pick < 4) {
                expected.push_back(Node::Create("child", parent));
            } else if (pick < 7) {
                const std::size_t at = any();
                expected[at]->SetParent(elsewhere);
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
            } else if (pick < 8 && round > 0) {
                const std::size_t from = any();
                const std::size_t to = any();
                const Ref<Node> moved = expected[from];
                moved->SetSiblingIndex(static_cast<int>(to));
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
                expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(to), moved);
            } else {
                const std::size_t at = any();
                const Ref<Node> moved = expected[at];
                moved->SetAsLastSibling();
                expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
                expected.push_back(moved);
            }
            check();
        }
        while (!expected.empty()) {
            Destroy(expected.front());
            expected.erase(expected.begin());
        }
        engine.Step();
        check();
    }
}

// Nothing below a node is told when it moves, so each read of a world checks the way up. A node keeps a count of its
// parent's worlds; a count that comes round to where it was is caught too. Reads right after one of a sibling's or an
// uncle's, which skip the way up while nothing has changed, see each change as well: after each change the twin is read
// first, then the leaf below the deep node, whose own world is then out of date, then the deep node.
TEST_F(Objects, AWorldIsMadeAgainAfterAnyMoveAboveIt) {
    const Ref<Node> top = Node::Create("top");
    const Ref<Node> middle = Node::Create("middle", top);
    const Ref<Node> deep = Node::Create("deep", middle);
    const Ref<Node> twin = Node::Create("twin", middle);
    const Ref<Node> leaf = Node::Create("leaf", deep);
    const Ref<Node> other = Node::Create("other");
    other->SetLocalPosition({0.f, 100.f});
    deep->SetLocalPosition({1.f, 0.f});
    twin->SetLocalPosition({1.f, 0.f});
    EXPECT_EQ(deep->Position(), base::Vec2(1.f, 0.f));

    struct Case {
        const char* what;
        std::function<void()> change;
        base::Vec2 deepPosition;
    };
    const std::vector<Case> cases = {
        {"the top moves", [&] { top->SetLocalPosition({10.f, 0.f}); }, {11.f, 0.f}},
        {"the middle turns",
         [&] {
             middle->SetLocalRotation(90.f);
             EXPECT_EQ(middle->Position(), base::Vec2(10.f, 0.f));
         },
         {10.f, 1.f}},
        {"the top grows", [&] { top->SetLocalScale(2.f); }, {10.f, 2.f}},
        {"the middle goes elsewhere", [&] { middle->SetParent(other); }, {0.f, 101.f}},
        {"the new parent moves after the middle was read",
         [&] {
             EXPECT_EQ(middle->Position(), base::Vec2(0.f, 100.f));
             other->SetLocalPosition({0.f, 200.f});
         },
         {0.f, 201.f}},
        {"the middle comes back, keeping its place",
         [&] { middle->SetParent(top, Node::Keep::WorldTransform); },
         {0.f, 201.f}},
        {"the top moves a full round of the middle's count while only the middle is read",
         [&] {
             for (int i = 1; i < 0x8000; ++i) {
                 top->SetLocalPosition({static_cast<float>(i % 7), 0.f});
                 (void)middle->World();
             }
             top->SetLocalPosition({20.f, 0.f});
             (void)middle->World();
         },
         {10.f, 201.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_LT(base::Distance(twin->Position(), c.deepPosition), 1e-4f);
        EXPECT_LT(base::Distance(leaf->Position(), c.deepPosition), 1e-4f);
        EXPECT_LT(base::Distance(deep->Position(), c.deepPosition), 1e-4f);
    }
}

// The watchers are found through every way that a tree can get its watcher: made below, brought in from elsewhere.
TEST_F(Objects, AMoveIsToldToTheWatchersAtAndBelowTheNodeAtEachMove) {
    const Ref<Node> top = Node::Create("top");
    const Ref<Node> middle = Node::Create("middle", top);
    Make<MoveWatcher>("deep", middle);
    const Ref<Node> quiet = Node::Create("quiet", top);
    const Ref<Node> elsewhere = Node::Create("elsewhere");
    const Ref<MoveWatcher> brought = Make<MoveWatcher>("brought", elsewhere);
    brought->GetNode()->SetParent(quiet);
    Probe::TakeJournal();

    top->SetLocalPosition({1.f, 0.f});
    top->SetLocalPosition({2.f, 0.f});
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("deep.Moved", "brought.Moved", "deep.Moved", "brought.Moved"));
    middle->SetLocalRotation(10.f);
    quiet->SetLocalScale(2.f);
    quiet->SetLocalScale(2.f);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("deep.Moved", "brought.Moved"));
    elsewhere->SetLocalPosition({5.f, 5.f});
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
}

// The first watcher of a node is kept apart from the others; whichever goes, the rest are still told, in order.
TEST_F(Objects, AMoveIsToldToEachWatcherOfTheNodeAsTheyComeAndGo) {
    const Ref<MoveWatcher> first = Make<MoveWatcher>("node");
    const Ref<Node> node = first->GetNode();
    const Ref<OtherMoveWatcher> second = node->AddComponent<OtherMoveWatcher>();
    Probe::TakeJournal();
    node->SetLocalPosition({1.f, 0.f});
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("node.Moved", "node.AlsoMoved"));
    DestroyImmediate(first);
    Probe::TakeJournal();
    node->SetLocalPosition({2.f, 0.f});
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("node.AlsoMoved"));
    node->AddComponent<MoveWatcher>();
    DestroyImmediate(second);
    Probe::TakeJournal();
    node->SetLocalPosition({3.f, 0.f});
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("node.Moved"));
}

TEST_F(Objects, ASingleLoadEndsEverySceneButNotWhatOutlivesThem) {
    Templates::Get().LoadText(R"(<Templates>
        <Scene name="One"><Probe name="a"/><Probe name="keeper"/></Scene>
        <Scene name="Two"><Probe name="b"/></Scene>
        <Scene name="Three"><Probe name="c"/></Scene></Templates>)");
    Scenes& scenes = Scenes::Get();
    scenes.Load("One");
    scenes.Load("Two", LoadMode::Additive);
    scenes.DontDestroyOnLoad(scenes.Find("keeper"));

    const auto load = scenes.LoadAsync("Three");
    load->allowActivation = false;
    engine.StepFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    EXPECT_TRUE(scenes.Find("a") && scenes.Find("b"));

    load->allowActivation = true;
    engine.Step();
    EXPECT_EQ(scenes.ActiveName(), "Three");
    EXPECT_FALSE(scenes.Find("a") || scenes.Find("b"));
    EXPECT_TRUE(scenes.Find("keeper")->IsActiveInHierarchy());
    EXPECT_FALSE(scenes.Find("c")->Parent());
}

// However a watching component's tree got where it is, a new parent anywhere above it is told to it.
TEST_F(Objects, ANewParentAboveIsToldToTheComponentsThatWatchForIt) {
    const Ref<Node> top = Node::Create("top");
    const Ref<Node> middle = Node::Create("middle", top);
    Make<ParentWatcher>("deep", middle);
    const Ref<Node> other = Node::Create("other");
    const Ref<Node> otherChild = Node::Create("otherChild", other);
    Probe::TakeJournal();
    top->SetParent(other);
    middle->SetParent(otherChild);
    otherChild->SetParent({});
    top->SetParent({});
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("deep.NewParent", "deep.NewParent", "deep.NewParent"));
}

TEST_F(Objects, APooledObjectKeepsItsFieldsAndEachUseIsToldApart) {
    Templates::Get().LoadText(R"(<Probe name="Shot"/>)");
    Pool& pool = Pool::Get("MISSILE");
    const Ref<Probe> shot = pool.Spawn<Probe>("Shot");
    const SpawnRef<Probe> firstUse = shot;
    shot->field = "kept";
    shot->during["Disable"] = [&] { Despawn(shot->GetNode()); };
    Despawn(shot->GetNode());
    Despawn(shot->GetNode());
    EXPECT_NE(pool.Spawn<Probe>("Shot"), shot) << "reused in the frame of its despawn";

    engine.Step();
    EXPECT_EQ(pool.Spawn<Probe>("Shot"), shot);
    EXPECT_NE(pool.Spawn<Probe>("Shot"), shot) << "a second despawn put it back twice";
    EXPECT_EQ(shot->field, "kept");
    EXPECT_FALSE(firstUse);
    EXPECT_EQ(pool.SpawnedCount(), 3);
    pool.DespawnAll();
    EXPECT_EQ(pool.SpawnedCount(), 0);
}

TEST_F(Objects, ATrimmedPoolKeepsItsPrewarmedStockAndWhatIsStillOut) {
    Templates::Get().LoadText(R"(<Probe name="Shot"/><Probe name="Spark"/>)");
    Pool& pool = Pool::Get("FX");
    pool.Prewarm("Shot", 2);
    std::vector<Ref<Probe>> shots;
    for (int i = 0; i < 6; ++i) shots.push_back(pool.Spawn<Probe>("Shot"));
    const Ref<Probe> spark = pool.Spawn<Probe>("Spark");
    const Ref<Probe> stillOut = shots[5];
    DestroyImmediate(shots[4]->GetNode());
    for (int i = 0; i < 4; ++i) Despawn(shots[i]->GetNode());
    Despawn(spark->GetNode());
    pool.Trim();
    EXPECT_TRUE(shots[3]) << "destroyed before the end of the frame";

    engine.Step();
    EXPECT_FALSE(spark);
    std::vector<Ref<Probe>> kept = shots;
    std::erase(kept, nullptr);
    EXPECT_EQ(kept.size(), 2u) << "the one destroyed while out still counted";
    EXPECT_TRUE(stillOut);
    EXPECT_EQ(pool.SpawnedCount(), 1);

    Despawn(stillOut->GetNode());
    engine.Step();
    const std::vector<Ref<Probe>> reused{pool.Spawn<Probe>("Shot"), pool.Spawn<Probe>("Shot")};
    EXPECT_THAT(reused, testing::UnorderedElementsAreArray(kept));
    EXPECT_THAT(kept, testing::Not(testing::Contains(pool.Spawn<Probe>("Shot"))));
}

TEST_F(Objects, APoolThatKeepsSparesMeetsTheNextBurstWithoutBuilding) {
    Templates::Get().LoadText(R"(<Counted name="Spark"/>)");
    Pool& spares = Pool::Get("FX");
    Pool& plain = Pool::Get("MISSILE");
    spares.KeepSpares();
    const auto builds = [] { return std::ranges::count(Probe::TakeJournal(), std::string("Built")); };
    // Despawned in the frame of their spawn, so none of them can serve again before the next frame.
    const auto burst = [](Pool& pool, int count) {
        std::vector<Ref<Node>> sparks;
        for (int i = 0; i < count; ++i) sparks.push_back(pool.Spawn("Spark"));
        for (const Ref<Node>& spark : sparks) Despawn(spark);
        return sparks;
    };
    const std::vector<Ref<Node>> first = burst(spares, 3);
    burst(plain, 3);
    EXPECT_EQ(builds(), 6);

    engine.Step();
    EXPECT_EQ(builds(), 0) << "a frame that built on demand is left alone";
    engine.Step();
    engine.Step();
    EXPECT_EQ(builds(), 3) << "a spare for each built on demand, and none for the plain pool";
    engine.Step();
    EXPECT_EQ(builds(), 0);

    const std::vector<Ref<Node>> second = burst(spares, 6);
    EXPECT_EQ(builds(), 0);
    EXPECT_THAT(std::vector(second.begin(), second.begin() + 3), ElementsAre(first[0], first[1], first[2]))
        << "the rested ones go first";
    EXPECT_EQ(std::set(second.begin(), second.end()).size(), 6u);

    spares.Trim();
    engine.Step();
    EXPECT_EQ(std::ranges::count_if(second, [](const Ref<Node>& spark) { return static_cast<bool>(spark); }), 0)
        << "spares are given back like any other stock beyond the prewarmed";
}

// A stock that a burst emptied by the dozen does not keep the few spares of another pool waiting for all of its own.
TEST_F(Objects, SparesComeToEveryStockAtTheSamePace) {
    Templates::Get().LoadText(R"(<Counted name="Spark"/><Counted name="Flash"/>)");
    Pool& effects = Pool::Get("FX");
    Pool& shots = Pool::Get("MISSILE");
    effects.KeepSpares();
    shots.KeepSpares();
    const auto builds = [] { return std::ranges::count(Probe::TakeJournal(), std::string("Built")); };
    const auto burst = [](Pool& pool, std::string_view name, int count) {
        std::vector<Ref<Node>> instances;
        for (int i = 0; i < count; ++i) instances.push_back(pool.Spawn(name));
        for (const Ref<Node>& instance : instances) Despawn(instance);
    };
    burst(effects, "Spark", 8);
    burst(shots, "Flash", 1);
    EXPECT_EQ(builds(), 9);

    engine.Step();
    engine.Step();
    EXPECT_EQ(builds(), 2) << "a couple in a quiet frame";
    burst(shots, "Flash", 2);
    EXPECT_EQ(builds(), 0) << "the rested one and its spare";
    burst(effects, "Spark", 9);
    EXPECT_EQ(builds(), 0) << "eight rested and a spare";
}

// Resting instances wait out of the scene's way: one switched on again by its last user after the despawn is not
// enabled, and it is itself again when it is next handed out.
// Switching on and off calls a class's own callbacks directly where it may, through the component where the class
// hides them, and nothing where the class has none; either way each component gets its own class's override.
TEST_F(Objects, APooledTreeGetsEachClassesOwnCallbacksAsItComesAndGoes) {
    static_assert(!detail::kKindOf<Plain>.awake && !detail::kKindOf<Plain>.onEnable &&
                  !detail::kKindOf<Probe>.onSpawned);
    static_assert(detail::kKindOf<Counted>.onEnable == &detail::OnEnableCall::Own<Counted>);
    static_assert(detail::kKindOf<HiddenLife>.onEnable == &detail::OnEnableCall::Virtual);
    Templates::Get().LoadText(R"(<HiddenLife name="Life"><Counted name="heir" component="Plain"/></HiddenLife>)");
    Pool& pool = Pool::Get("FX");
    const Ref<HiddenLife> life = pool.Spawn<HiddenLife>("Life");
    const Ref<Plain> plain = life->GetComponentInChildren<Plain>();
    EXPECT_TRUE(plain->IsActiveAndEnabled());
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("Built", "heir.Awake", "Life.Awake", "heir.Enable", "Life.HiddenEnable", "Life.Spawned"));

    Despawn(life->GetNode());
    EXPECT_FALSE(plain->IsActiveAndEnabled());
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Life.Despawned", "Life.Disable", "heir.Disable"));
    engine.Step();
    EXPECT_EQ(pool.Spawn<HiddenLife>("Life"), life);
    EXPECT_TRUE(plain->IsActiveAndEnabled());
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("heir.Enable", "Life.HiddenEnable", "Life.Spawned"));
}

TEST_F(Objects, AResumedRestingInstanceStaysOutOfTheSceneUntilItIsSpawned) {
    Templates::Get().LoadText(R"(<Probe name="Shot"/>)");
    Pool& pool = Pool::Get("MISSILE");
    const Ref<Probe> shot = pool.Spawn<Probe>("Shot");
    const Ref<Node> home = shot->GetNode()->Parent();
    Despawn(shot->GetNode());
    Probe::TakeJournal();
    shot->SetActive(true);
    EXPECT_FALSE(shot->IsActiveAndEnabled());
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    engine.Step();
    EXPECT_EQ(pool.Spawn<Probe>("Shot"), shot);
    EXPECT_TRUE(shot->IsActiveAndEnabled());
    EXPECT_EQ(shot->GetNode()->Parent(), home);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Shot.Enable"));
}

}  // namespace
}  // namespace engine
