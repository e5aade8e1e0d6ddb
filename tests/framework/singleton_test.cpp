/*
 * Checks how single instances are found, made, replaced and ended, along with the task tokens and
 * manager trees of the same framework. The small classes write their awake, init, start and
 * dispose calls to a shared trace, whose order the tests compare. While SingletonSetting::IsLock
 * is set, Inst returns what exists and makes nothing new. Instances, lock and trace last only as
 * long as the engine, so one test cannot disturb the next.
 */
#include "engine/scene/binder.h"
#include "framework/framework_test.h"
#include "framework/maker/velmora_singleton.h"
#include "framework/module/task_token_manager.h"
#include "framework/pattern/dont_destroy_object.h"
#include "framework/pattern/manager_tree.h"
#include "framework/utils/user_config.h"

namespace framework {
namespace {

using engine::Node;
using engine::Ref;
using testing::ElementsAre;

// Becomes empty again with each engine; no test clears it at its start.
Static<std::vector<std::string>> s_trace;

// A singleton without a node, which enters itself in the manager controller when started. Its
// counters tell whether a restart kept this object and how often it was disposed.
struct Counter : Singleton<Counter>, IManager {
    bool IsInitialized() const override { return starts > stops; }
    bool Initialize() override {
        ManagerController::Inst()->Add(this);
        return ++starts;
    }
    void Dispose() override {
        // Runs from within ClearAll, so the controller must bear an entry leaving its list at that
        // moment.
        ManagerController::Inst()->Remove(this);
        ++stops;
    }
    int starts = 0;
    int stops = 0;
};

struct Radio : SingletonBehaviour<Radio> {
    // Asks for the instance during the awake call, so it must already be settled which object that
    // is.
    void OnFireAwake() override { s_trace->push_back(Inst() == this ? "instance" : "copy"); }
};
QS_COMPONENT(Radio);

// Inst gives null for this class when there is none, instead of making one.
struct Placed : SingletonBehaviour<Placed> {
    static constexpr bool NoneSingletonPrefab = true;
};

struct Prefabbed : SingletonBehaviour<Prefabbed> {
    // Only the last part of the dotted name, Kit, names the template.
    static constexpr std::string_view SingletonPrefab = "Some.Scope.Kit";
};
QS_COMPONENT(Prefabbed);

TEST(Singletons, NothingSurvivesTheEngine) {
    static Static<int> s_lives{3};
    for (int run = 0; run < 2; ++run) {
        engine::Engine game;
        EXPECT_EQ(Counter::Inst()->starts++, 0);
        EXPECT_FALSE(Radio::IsInstantiated());
        EXPECT_TRUE(Radio::Inst());
        EXPECT_THAT(*s_trace, ElementsAre("instance"));
        // Reads 3 in both runs: the lowered value goes with the first engine.
        EXPECT_EQ((*s_lives)--, 3);
        // Left on when the engine ends. If the lock carried over, the second run could not make
        // its singletons.
        SingletonSetting::IsLock = true;
    }
}

using SingletonTest = FrameworkTest;

TEST_F(SingletonTest, TheLockGivesWhatExistsAndMakesNothing) {
    const Ref<Counter> counter = Counter::Inst();
    SingletonSetting::IsLock = true;
    EXPECT_EQ(Counter::Inst(), counter);
    EXPECT_FALSE(ManagerController::Inst());
    EXPECT_FALSE(Radio::Inst());
    SingletonSetting::IsLock = false;
    EXPECT_EQ(Radio::Inst()->Name(), "Radio");
}

TEST_F(SingletonTest, OfTwoCopiesTheFirstIsKeptAndActivated) {
    // On inactive nodes neither copy awakes by itself. Inst picks the first and activates it,
    // which lets it awake, and a single warning is logged.
    const auto first = Node::Create("First", {}, false)->AddComponent<Radio>();
    const auto second = Node::Create("Second", {}, false)->AddComponent<Radio>();
    EXPECT_EQ(Radio::Inst(), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_EQ(log.Warnings().size(), 1);

    const auto late = Make<Radio>();
    game.Step();
    EXPECT_FALSE(second || late);
    EXPECT_TRUE(Radio::IsInstantiated());
    // The second never awoke before it was removed, so the copy in the trace is the late one.
    EXPECT_THAT(*s_trace, ElementsAre("instance", "copy"));
}

TEST_F(SingletonTest, AClassSaysHowItIsMade) {
    EXPECT_FALSE(Placed::Inst());
    EXPECT_THROW(Prefabbed::Inst(), std::runtime_error);
    Define(R"(<Node name="Kit" component="Prefabbed"><Node name="Part"/></Node>)");
    // Part shows that the object came from the template and is not a bare node.
    EXPECT_TRUE(Prefabbed::Inst()->GetNode()->Find("Part"));
    EXPECT_EQ(Prefabbed::CachedTransform()->Name(), "Kit");
}

TEST_F(SingletonTest, ARestartReplacesSceneManagersAndKeepsPlainOnes) {
    Define(R"(<Scene name="Splash"><Node name="Root" component="DontDestroyObject"><Radio/></Node></Scene>
              <Scene name="Lobby"/>)");
    game.Start("Splash");
    game.Step();
    engine::Scenes::Get().Load("Lobby");
    const Ref<Radio> oldRadio = Radio::Inst();
    ASSERT_EQ(oldRadio->GetNode()->Parent()->Name(), "Root");
    Counter::Inst()->Initialize();
    Counter::Inst()->Initialize();
    TaskTokenManager::Inst()->Initialize();
    const auto oldToken = TaskTokenExtension::GetTaskToken(oldRadio);
    // Has a name but no owner and comes straight from TaskTokenSystem; clearing the managers
    // leaves it alone.
    const auto lastingToken = TaskTokenSystem::Inst()->GetOrCreateToken({}, "loop");

    ManagerController::Inst()->ClearAll();
    // Set before the root is destroyed, so that asking for the Radio between the scenes gives null
    // instead of a new bare one. The copy in Splash then becomes the instance.
    SingletonSetting::IsLock = true;
    engine::DestroyImmediate(DontDestroyObject::Inst()->GetNode());
    EXPECT_FALSE(Radio::Inst());
    engine::Scenes::Get().Load("Splash");

    EXPECT_TRUE(Radio::Inst() && Radio::Inst() != oldRadio);
    // This is still the old Counter, as a new one would show 0. It was initialised twice but
    // disposed once.
    EXPECT_EQ(Counter::Inst()->stops, 1);
    EXPECT_TRUE(oldToken.IsCancelled());
    EXPECT_FALSE(lastingToken.IsCancelled());
}

TEST_F(SingletonTest, TokensGoByOwnerAndName) {
    const auto owner = Node::Create("Owner");
    const auto first = KivEx::GetTaskToken(owner);
    EXPECT_EQ(KivEx::GetTaskToken(owner), first);
    const auto second = KivEx::RefreshTaskToken(owner);
    EXPECT_TRUE(first.IsCancelled());

    const auto named = KivEx::GetTaskToken(owner, "blink");
    const auto foreign = KivEx::GetTaskToken(Node::Create("Other"), "blink");
    // Cancelling this token runs the callback in the middle of CancelAllTokensFor and cancels
    // another token of the same owner, which that call has to survive.
    second.Register([owner] { KivEx::CancelTask(owner, "blink"); });
    KivEx::CancelAllTokensFor(owner);
    EXPECT_TRUE(second.IsCancelled() && named.IsCancelled());
    EXPECT_FALSE(foreign.IsCancelled());

    KivEx::GetTaskToken({});
    EXPECT_TRUE(Logged("key is null"));
    TaskTokenSystem::Inst()->Dispose();
    EXPECT_TRUE(foreign.IsCancelled());
    // After Dispose the system hands out no more tokens, and asking for one throws.
    EXPECT_THROW(KivEx::GetTaskToken(owner), std::logic_error);
}

struct Lasting : velmora::SingletonForSceneObject<Lasting> {};
struct PerScene : velmora::SingletonSceneObjectForScene<PerScene> {};

TEST_F(SingletonTest, TheUtilityFormsIgnoreTheLockAndDifferInWhoWins) {
    SingletonSetting::IsLock = true;
    const auto lasting = Lasting::Instance();
    // Lasting was made in spite of the lock, whereas PerScene gives null when the scene holds
    // none.
    EXPECT_FALSE(PerScene::Instance());
    const auto spare = Make<Lasting>();
    const auto older = Make<PerScene>();
    const auto newer = Make<PerScene>();
    game.Step();
    // For Lasting the first stays the instance, and the spare is left alive beside it. For
    // PerScene the newest takes over and the older one is destroyed.
    EXPECT_TRUE(spare && Lasting::Instance() == lasting);
    EXPECT_TRUE(!older && PerScene::Instance() == newer);
}

TEST_F(SingletonTest, UserConfigComesFromTheSettings) {
    platform->Settings().Override("UserConfig", "로컬_데이터_로드", true);
    EXPECT_TRUE(UserConfig::Inst()->IsLoadLocalPlayer());
    EXPECT_FALSE(UserConfig::Inst()->IsLoadLocalSpec());
}

struct Member : Manager {
    void OnInitialize() override { s_trace->push_back("init " + Name()); }
    void OnFireStart() override { s_trace->push_back("start " + Name()); }
    void OnDispose() override { s_trace->push_back("dispose " + Name()); }
};

struct Chief : ManagerOf<Chief> {
    // Other managers may not be asked for in this phase: Get gives null and logs an error.
    void OnInitialize() override { s_trace->push_back(Get<Member>() ? "found" : "refused"); }
    void OnFireStart() override { s_trace->push_back("start chief"); }
};

TEST_F(SingletonTest, AManagerTreeStartsOnlyWhenAllOfItIsInitialised) {
    const auto chief = Make<Chief>();
    const auto near = Make<Member>("near", chief->GetNode());
    Make<Member>("deep", near->GetNode());
    // Disposing a tree that is not initialised does nothing, so the trace below starts with an
    // init.
    chief->Dispose();
    chief->Initialize();
    EXPECT_TRUE(Logged("Do not refer to other managers during initialization."));
    EXPECT_EQ(near->Get<Chief>(), Chief::Inst());
    EXPECT_EQ(chief->Get<Member>(), near);
    chief->Dispose();
    // Members come before their chief in both phases, and no start runs until the last init is
    // done. Chief has no dispose hook of its own, so only the members appear at the end.
    EXPECT_THAT(*s_trace, ElementsAre("init near", "init deep", "refused", "start near", "start deep", "start chief",
                                      "dispose near", "dispose deep"));

    s_trace->clear();
    const auto again = chief->InitializeAsync();
    EXPECT_TRUE(game.StepUntil([&] { return again.IsCompleted(); }));
    // The asynchronous form leaves the tree initialised without calling the init and start hooks
    // traced above.
    EXPECT_TRUE(near->Initialized() && s_trace->empty());

    const auto rival = Make<Chief>();
    game.Step();
    EXPECT_TRUE(Logged("Chief has been registered multiple times."));
    EXPECT_TRUE(!rival && Chief::Inst() == chief);
}

}  // namespace
}  // namespace framework
