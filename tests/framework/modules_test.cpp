/*
 * Checks the asset, object reference, pool, popup and screenshot modules in a running engine.
 * Tests define templates as text, ask a module for instances by key and step the game, because
 * delayed releases, popup transitions and captures finish in later frames. Overridden settings
 * supply the asset label lists. Logged empties the log as well as searching it, so a later look at
 * warnings or errors sees only what came afterwards.
 */
#include "engine/render/screen.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "framework/framework_test.h"
#include "framework/module/assets/addressable_system.h"
#include "framework/module/object_reference.h"
#include "framework/module/pool/pool_system.h"
#include "framework/module/popup/popup_base.h"
#include "framework/module/popup/popup_system.h"
#include "framework/module/screenshot.h"
#include "platform/files.h"

namespace framework {
namespace {

using engine::Canvas;
using engine::Node;
using engine::Ref;
using testing::ElementsAre;

using AssetTest = FrameworkTest;

TEST_F(AssetTest, NothingWorksUntilAnInitialisationSucceeds) {
    Define(R"(<Node name="Model"/>)");
    platform->Settings().Override("assetLabels", "BROKEN", 7);
    // A label whose value is not a list makes this fail, but nothing is thrown: the task is
    // already completed and the reason is in the log.
    EXPECT_TRUE(AddressableSystem::Initialize().IsCompleted());
    EXPECT_TRUE(Logged("어드레서블 그룹을 생성 해주세요."));
    EXPECT_FALSE(AddressableSystem::Instantiate("Model", {}));
    EXPECT_TRUE(Logged("어드레서블이 초기화 되지 않았습니다."));

    platform->Settings().Override("assetLabels", "BROKEN", base::Json::Array{});
    // An earlier failure does not stick. With a list in place, even an empty one, the same call
    // succeeds, and Model can be made without being listed.
    AddressableSystem::Initialize().Result();
    EXPECT_TRUE(AddressableSystem::Instantiate("Model", {}));
}

TEST_F(AssetTest, FailuresLeaveNoInstanceBehind) {
    Define(R"(<Node name="Model"/><Node name="Broken" component="NoSuchThing"/>)");
    AddressableSystem::Initialize().Result();
    const auto parent = Node::Create("Parent");
    EXPECT_FALSE(AddressableSystem::InstantiateAsync("Missing", parent).Result());
    EXPECT_TRUE(Logged("[InstantiateAsync] Failed to instantiate asset: Missing"));
    // The template exists but names an unknown component, so the failure comes while the instance
    // is being made, and nothing may stay under the parent.
    EXPECT_FALSE(AddressableSystem::Instantiate("Broken", parent));
    EXPECT_TRUE(Logged("[InstantiateSync] Error instantiating asset Broken"));
    // Model itself can be made but has no Canvas, so its instance has to be removed again.
    EXPECT_FALSE(AddressableSystem::Instantiate<Canvas>("Model", parent));
    EXPECT_TRUE(Logged("[_Instantiate] Component of type Canvas not found on instantiated object from path: Model"));

    AddressableSystem::ReleaseInstance(AddressableSystem::Instantiate("Model", parent));
    // This node was not made by AddressableSystem. Its release brings a warning, yet the node is
    // destroyed like the tracked one.
    AddressableSystem::ReleaseInstance(Node::Create("Stray", parent));
    EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("untracked instance: Stray")));
    game.Step();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(AssetTest, LabelsPreloadByTypeAndHaveNothingToDownload) {
    platform->Settings().Override("assetLabels", "L", base::Json::Parse(R"([{"type": "Template", "name": "Model"}])"));
    AddressableSystem::Initialize().Result();
    const Ref<IAddressableConnector> connector = AddressableSystem::Inst();
    // The label lists no font, which gives an invalid handle and no error. The template is listed
    // but not loaded yet, and that throws.
    EXPECT_FALSE(connector->PreloadAsync("L", AssetType::Font).Result().IsValid());
    EXPECT_ANY_THROW(connector->PreloadAsync("L", AssetType::Template).Result());
    EXPECT_TRUE(Logged("Error loading assets"));
    Define(R"(<Node name="Model"/>)");
    const AssetHandle handle = connector->PreloadAsync("L", AssetType::Template).Result();
    EXPECT_EQ(handle.Result().at(0).name, "Model");
    connector->Release(handle);
    // The handle is const here and still turns invalid, so it shares its state with what the
    // connector released.
    EXPECT_FALSE(handle.IsValid());

    AddressableSystem::DownLoadProgressObservable().AddListener(
        [this](float, const std::string& text) { calls.push_back(text); });
    EXPECT_EQ(AddressableSystem::GetDownloadSizeByLabelAsync("L").Result(), 0);
    // The failure for an unknown label reaches the listener as text; it is neither thrown nor
    // logged as an error.
    AddressableSystem::DownloadRemoteAssetByLabelAsync("X").Result();
    EXPECT_THAT(calls, ElementsAre("", "Failed to download dependencies for X."));
}

using ObjectReferenceTest = FrameworkTest;

TEST_F(ObjectReferenceTest, ANewcomerTakesThePlaceThatWasLeftLast) {
    constexpr auto kGold = eObjectRefType::CURRENCY_GOLD;
    Define(R"(<ObjectReference name="Gold" referenceType="CURRENCY_GOLD"/>)");
    const auto first = engine::Instantiate<ObjectReference>("Gold");
    const auto second = engine::Instantiate<ObjectReference>("Gold");
    first->SetActive(false);
    EXPECT_EQ(ObjectReference::TryGetReference(kGold), second);
    const auto third = engine::Instantiate<ObjectReference>("Gold");
    // The first reference gave up the front place when it was switched off. The third takes that
    // place instead of joining at the end, so it now comes before the older second.
    EXPECT_THAT(ObjectReference::TryGetReferenceList(kGold), ElementsAre(third, second));

    // The node is inactive from the start, yet changing the type registers the component, and
    // destroying it must take it out again.
    const auto asleep = Node::Create("Asleep", {}, false)->AddComponent<ObjectReference>();
    asleep->ChangeReferenceType(eObjectRefType::LOBBY_EXP);
    EXPECT_EQ(ObjectReference::TryGetReference(eObjectRefType::LOBBY_EXP), asleep);
    engine::DestroyImmediate(asleep);
    EXPECT_FALSE(ObjectReference::TryGetReference(eObjectRefType::LOBBY_EXP));
}

TEST_F(ObjectReferenceTest, ABounceOvershootsAndSettlesWhileTheGameIsPaused) {
    const auto counter = Make<ObjectReference>();
    // Scaled time now stands still, so the bounce has to run on unscaled time.
    engine::Time::SetTimeScale(0);
    counter->Bounce();
    game.StepFrames(5);
    // Starts again in the middle of a bounce. The end must still be scale 1, not the scale found
    // at this moment.
    counter->Bounce();
    std::set<float> scales;
    // The set is sorted, so its first element is the deepest dip and its last the highest
    // overshoot.
    for (int frame = 0; frame < 24; ++frame, game.Step()) scales.insert(counter->GetNode()->LocalScale().x);
    EXPECT_NEAR(*scales.begin(), 0.9475, 0.02);
    EXPECT_NEAR(*scales.rbegin(), 1.16, 0.02);
    EXPECT_EQ(counter->GetNode()->LocalScale().x, 1);
}

class PoolTest : public FrameworkTest {
protected:
    PoolTest() { Define(R"(<Node name="Spark"/>)"); }
};

TEST_F(PoolTest, ALaterReleaseReplacesOneThatIsWaiting) {
    const auto spark = PoolSystem::Get("Spark");
    PoolSystem::Release(spark, 0.2f);
    // Replaces the waiting release. If that one were still due, it would take the spark back
    // during the second stepped below, after Get has handed it out again.
    PoolSystem::Release(spark);
    EXPECT_THROW(PoolSystem::Release(spark), std::logic_error);
    EXPECT_EQ(PoolSystem::Get("Spark"), spark);
    game.StepSeconds(1);
    EXPECT_TRUE(spark->IsActiveSelf());

    PoolSystem::Release(spark, 0.2f);
    // The later delay counts even when it is the longer one: the spark is active at 0.45 seconds
    // and back in the pool by 0.6.
    PoolSystem::Release(spark, 0.5f);
    game.StepSeconds(0.45);
    EXPECT_TRUE(spark->IsActiveSelf());
    game.StepSeconds(0.15);
    EXPECT_FALSE(spark->IsActiveSelf());
}

TEST_F(PoolTest, PreloadingReusesAndUnregisteringDestroysAll) {
    PoolSystem::Register("key", "Spark");
    // The second preload tops up the four instances to ten instead of adding ten, so the container
    // holds 10 and not 14.
    for (const int count : {4, 10}) {
        const auto preload = PoolSystem::Preload("key", count);
        game.StepUntil([&] { return preload.IsCompleted(); });
    }
    const auto container = PoolSystem::CachedTransform()->Find("key");
    EXPECT_EQ(container->ChildCount(), 10);

    const auto out = PoolSystem::Get("key");
    // This instance is out, with its release due in one second. Unregister destroys it all the
    // same, and the two seconds stepped below pass the due time, so the waiting release must cope
    // with a node that is gone.
    PoolSystem::Release(out, 1);
    PoolSystem::Unregister("key");
    game.StepSeconds(2);
    EXPECT_TRUE(!out && container->ChildCount() == 0);
    EXPECT_FALSE(PoolSystem::Get("key"));
    EXPECT_TRUE(Logged("[GOPool] Get : Can't found item. key"));
}

struct Note : PopupBase<Note> {
    void OnInitialize() override {}
};
// Templates name their components as text, so Note must be registered before Top and Low can be
// made.
QS_COMPONENT(Note);

class PopupTest : public FrameworkTest {
protected:
    PopupTest() {
        Define(R"(<Canvas name="Main" order="5"/>
                  <Canvas name="Top" component="Note" isAllwaysOnTop="true"/>
                  <Canvas name="Low" component="Note DefatulPopupAnimation"><Rect bind="root" pos="0 0"/></Canvas>)");
    }

    Ref<Note> Open(const std::string& key) {
        const auto popup = PopupSystem::Show<Note>(key);
        // Gives the opening transition time to end, so callers see a settled stack.
        game.StepSeconds(0.5);
        return popup;
    }
    void PressBack(double thenWait) {
        // Down and up are both fed before the next step, so the game meets a complete press.
        engine::Input::Get().FeedBackKey(true);
        engine::Input::Get().FeedBackKey(false);
        game.StepSeconds(thenWait);
    }
};

TEST_F(PopupTest, OrderAndInputFollowTheStack) {
    const auto main = PopupSystem::MainCanvas() = engine::Instantiate<Canvas>("Main");
    const auto top = Open("Top");
    const auto low = Open("Low");
    // Low was opened later but lies under Top, which stays above the others. Both lie above the
    // main canvas at 5.
    EXPECT_EQ(low->PopupCanvas()->SortingOrder(), 7);
    EXPECT_EQ(top->PopupCanvas()->SortingOrder(), 8);
    // Input goes to the popup opened last, even though Top is drawn over it, and the main canvas
    // takes none while a popup shows.
    EXPECT_TRUE(low->Interactable() && !top->Interactable() && !main->IsInputEnabled());
    Open("Top");
    EXPECT_TRUE(Logged("View already shown. - Top"));

    low->SetOnAfterHide([this](Note&) { calls.push_back("hidden"); });
    // The keys given are those that stay open.
    PopupSystem::HideAll({"Top"});
    game.StepSeconds(0.5);
    EXPECT_TRUE(top->Interactable() && !PopupSystem::IsShow("Low") && !main->IsInputEnabled());
    Open("Low");
    PopupSystem::HideAll();
    game.StepSeconds(0.5);
    EXPECT_TRUE(main->IsInputEnabled() && !PopupSystem::IsAnyPopupShow());
    // Low was hidden twice, but the callback ran once: it belongs to the showing it was set on.
    EXPECT_THAT(calls, ElementsAre("hidden"));
}

TEST_F(PopupTest, TheBackKeyIsIgnoredInATransitionAndSoonAfterTheLast) {
    game.StepSeconds(1);
    const auto top = Open("Top");
    // No main canvas is set in this test, and the first popup then gets order 10.
    EXPECT_EQ(top->PopupCanvas()->SortingOrder(), 10);
    const auto low = PopupSystem::Show("Low");
    game.StepFrames(2);
    // Comes two frames into the opening of Low and is dropped, so Low is still there half a second
    // later.
    PressBack(0.5);
    EXPECT_EQ(PopupSystem::Current(), low);
    PressBack(0.5);
    // These two presses lie half a second apart and close one popup between them, so Top remains.
    // The next press comes after 0.6 seconds and is taken.
    PressBack(0.6);
    EXPECT_EQ(PopupSystem::Current(), top);
    PressBack(0.1);
    EXPECT_FALSE(PopupSystem::IsAnyPopupShow());
}

using ScreenshotTest = FrameworkTest;

TEST_F(ScreenshotTest, AnswersOnlyOnceTheFileIsWritten) {
    engine::Screen::Resize({108, 192});
    Define(R"(<Canvas name="Page" component="Screenshot"><Rect name="Area" pos="0 0" size="405 205"/></Canvas>)");
    const auto camera = engine::Instantiate<Screenshot>("Page");
    const auto capture = [&] {
        const auto task =
            camera->TryTakeScreenshotAsync(camera->GetNode()->Find("Area")->GetComponent<engine::RectTransform>());
        // The picture is taken from a drawn frame, so a frame has to pass before the result is
        // read.
        game.Step();
        return task.Result();
    };
    ASSERT_TRUE(capture());
    // A PNG begins with 8 signature bytes and the first chunk's length and type, 4 bytes each. The
    // width follows in bytes 16 to 19 and the height in 20 to 23, highest byte first. These are
    // the lowest bytes, which are enough for sizes below 256.
    constexpr int kWidthByte = 19;
    constexpr int kHeightByte = 23;
    const base::Bytes png = platform::ReadFile(Screenshot::GetScreenshotPath());
    // On this screen the 405 by 205 area shrinks to a tenth, 40.5 by 20.5 pixels, and ends up as
    // 40 by 20.
    EXPECT_EQ(png.at(kWidthByte), 40);
    EXPECT_EQ(png.at(kHeightByte), 20);

    std::filesystem::remove(Screenshot::GetScreenshotPath());
    // A folder in the file's place makes the writing fail, which must give false and not an
    // exception.
    std::filesystem::create_directory(Screenshot::GetScreenshotPath());
    EXPECT_FALSE(capture());
    EXPECT_FALSE(camera->TryTakeScreenshotAsync({}).Result());
    EXPECT_TRUE(Logged("areaUiElement is Null!"));
}

}  // namespace
}  // namespace framework
