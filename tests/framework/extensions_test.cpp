/*
 * Checks the helpers that work on nodes, tweens, cell lists, links and random picks, mostly inside
 * a running engine. A test loads small templates as XML text, instantiates them, calls a helper
 * and steps the game by frames or seconds before it reads positions, scales or the calls list. The
 * expected places and moments follow from the length of those steps. The tile map test needs no
 * engine and runs without the fixture.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/framework_test.h"
#include "framework/helpers/animator_extension.h"
#include "framework/helpers/application.h"
#include "framework/helpers/movement.h"
#include "framework/helpers/random_pick.h"
#include "framework/helpers/tile_map.h"
#include "framework/helpers/tween_extensions.h"
#include "framework/helpers/ui_extension.h"
#include "framework/utils/node_extension.h"

namespace framework {
namespace {

using base::Vec2;
using engine::Node;
using engine::Ref;
using testing::ElementsAre;
using ExtensionTest = FrameworkTest;

TEST_F(ExtensionTest, WeightedPicksFollowTheirWeights) {
    const std::vector<int> items{1, 2, 3};
    std::map<int, int> picks;
    // The total of 200 exceeds the weights' sum of 100, and the gap is the chance of no pick,
    // which gives 0. Item 1 has 25 of 200, about 500 of 4,000 picks; the gap has 100 of 200, about
    // 2,000. The map is keyed by item value, not by index.
    for (int i = 0; i < 4'000; ++i) ++picks[Utils::RandomPick(items, {25, 0, 75}, 200)];
    EXPECT_NEAR(picks[0], 2'000, 120);
    EXPECT_NEAR(picks[1], 500, 80);
    EXPECT_EQ(picks[2], 0);

    EXPECT_EQ(Utils::RandomPick(items, {0, 0, 0}), 0);
    EXPECT_EQ(Utils::RandomPick(std::vector<int>{}), 0);
    // Two weights do not match three items. The answer is then the first item, although the weight
    // sits on the second.
    EXPECT_EQ(Utils::RandomPick(items, {0, 1}), 1);
    EXPECT_TRUE(Logged("RandomPick:: Invalid lists"));
}

TEST_F(ExtensionTest, TheStableSeedIsTheHashOfDeviceAndKey) {
    const support::TempFolder folder;
    // The device id "ab" and the key "c" make the hashed text "abc". The first four hash bytes are
    // read lowest first, so ba 78 16 bf becomes 0xbf1678ba, a negative int because its top bit is
    // set.
    const platform::Platform device({folder.Path(), platform->ContentPath(), "ab", {}, true});
    // SHA-256 of "abc" begins with ba 78 16 bf.
    EXPECT_EQ(Utils::GenerateStableSeed("c"), static_cast<int>(0xbf1678ba));
}

TEST_F(ExtensionTest, LinksComeFromTheSettings) {
    platform->Settings().Override("links", "store", "https://store.example/app");
    Utils::GoToStore();
    Utils::GoToDiscord();
    EXPECT_THAT(platform->OpenedLinks(), ElementsAre("https://store.example/app", testing::StartsWith("https://")));
}

TEST_F(ExtensionTest, WalksGoLevelByLevelAndSearchesPreferNearChildren) {
    Define(
        R"(<Node name="root"><Node name="a"><Node name="x"/><Node name="b"/></Node><Node name="b"><Node name="x"/></Node></Node>)");
    const auto root = engine::Instantiate("root");
    KivEx::ForEachChildIncludeSelf(root, [this](Ref<Node> node) { calls.push_back(node->Name()); }, true);
    // Depth first would give root, a, x, b, b, x instead.
    EXPECT_THAT(calls, ElementsAre("root", "a", "b", "x", "b", "x"));

    int visits = 0;
    // The counter is 1 at the first visit, so the callback returns false, and false ends the walk.
    KivEx::ForEachChild(root, [&](Ref<Node>) { return ++visits == 0; }, true);
    EXPECT_EQ(visits, 1);
    // root/a/b comes earlier in the text but lies one level deeper, so the direct child wins.
    EXPECT_EQ(TransformExtension::FindChildByRecursive(root, "b")->Path(), "root/b");
    EXPECT_EQ(TransformExtension::FindChildByRecursive(root, "x")->Path(), "root/a/x");
}

QS_ENUM(eCell, Tile);

TEST_F(ExtensionTest, ACellListChangesOnlyAtItsEnd) {
    Define(R"(<Rect name="Tile" size="100"/><Canvas name="Page"><Row name="Row" gap="10"/></Canvas>)");
    const auto row = engine::Instantiate("Page")->Find("Row");
    std::vector<Ref<engine::RectTransform>> cells;
    Utils::SetCellListSize(cells, 5, row, eCell::Tile);
    const auto first = cells.front();
    // This cell leaves the list at scale zero. The cell added later must still have full scale,
    // which is checked below.
    cells.back()->GetNode()->SetLocalScale(0.f);
    Utils::SetCellListSize(cells, 2, row, eCell::Tile);
    game.Step();
    Utils::SetCellListSize(cells, 3, row, eCell::Tile, true);

    EXPECT_EQ(cells.front(), first);
    EXPECT_EQ(row->ChildCount(), 3);
    // No step runs between the growth and this check, so the new cell's place must be right at
    // once. Tiles are 100 wide with a gap of 10, hence 110.
    EXPECT_EQ(cells[2]->Position() - cells[1]->Position(), Vec2(110, 0));
    EXPECT_EQ(cells[2]->GetNode()->LocalScale(), Vec2(1));
    // A negative size counts as zero.
    Utils::SetCellListSize(cells, -1, row, eCell::Tile);
    EXPECT_EQ(row->ChildCount(), 0);
}

TEST_F(ExtensionTest, PageDotsRoundHalvesToEven) {
    Define(R"(<Canvas name="Pager" component="ScrollViewIndicator">
                <ScrollView bind="scrollRect" horizontal="true" pos="0 0" size="100"><Rect size="500 100"/></ScrollView>
                <Repeat count="3"><Image bind="dots"/></Repeat></Canvas>)");
    const auto pager = engine::Instantiate("Pager");
    // Three dots stand for pages 0 to 2, so the page is the position times two. 0.25 gives 0.5,
    // which goes to 0, and 0.75 gives 1.5, which goes to 2; rounding halves up would turn the
    // first into 1.
    for (const auto& [position, page] : {std::pair(0.25f, 0), {0.5f, 1}, {0.75f, 2}}) {
        pager->GetComponentInChildren<engine::ScrollView>()->SetNormalizedPosition({position, 0});
        game.Step();
        for (int dot = 0; dot < 3; ++dot) {
            // Child 0 is the scroll view, so the dots start at child 1.
            EXPECT_EQ(pager->Child(1 + dot)->GetComponent<engine::Image>()->GetColor().r, dot == page ? 1 : 0.5f);
        }
    }
}

TEST_F(ExtensionTest, EachHopIsLowerAndTheLastLands) {
    const auto ball = Node::Create("Ball");
    TweenExtensions::Jump(ball, {4, 2}, 6, 2, 2);
    // A hop peaks above the height where it lands. The first lands at 1 and peaks at 1 + 6 = 7;
    // the second has half the height, lands at 2 and peaks at 2 + 3 = 5.
    const Vec2 path[] = {{1, 7}, {2, 1}, {3, 5}, {4, 2}};
    for (const Vec2& expected : path) {
        game.StepFrames(30);
        EXPECT_LT(base::Distance(ball->Position(), expected), 0.01f);
    }
    TweenExtensions::TweenBounceObject(ball, 2, 1);
    // The jump has run to its end, so only the bounce is left to be stopped and counted.
    EXPECT_EQ(TweenExtensions::Stop(ball), 1);
    EXPECT_EQ(TweenExtensions::Stop({}), 0);
}

TEST_F(ExtensionTest, ABlockedMoveSlidesAlongTheWall) {
    Define(R"(<BoxCollider name="Wall" pos="1 0" size="1 10"/><CircleCollider name="Walker" radius="0.1"/>)");
    engine::Instantiate("Wall");
    const auto walker = engine::Instantiate("Walker");
    // Makes the frame time 1/16 of a second, so a speed of 16 moves the walker by exactly 1, with
    // no rounding.
    game.Step(1.0 / 16);
    // The wall's near face is at x = 0.5, so a move of 1 to the right runs into it. That part is
    // dropped, the upward part is kept, and the result is false.
    EXPECT_FALSE(TransformExtension::CustomMove(walker, {16, 16}));
    EXPECT_EQ(walker->Position(), Vec2(0, 1));
    EXPECT_TRUE(TransformExtension::CustomMove(walker, {-16, 16}));
}

TEST_F(ExtensionTest, AnAnimatorRoutineLastsAsLongAsItsState) {
    Define(R"(<Animator name="Door"><Clip name="Idle" length="9"/><Clip name="Open" length="0.5"/></Animator>)");
    const auto door = engine::Instantiate<engine::Animator>("Door");
    Utils::StopAnimator(door);
    door->StartRoutine(Utils::PlayAnimatorStateRoutine(door, "Open", [this] { calls.push_back("open"); }));
    game.StepSeconds(0.45);
    EXPECT_TRUE(calls.empty());
    game.StepSeconds(0.15);
    EXPECT_THAT(calls, ElementsAre("open"));
}

TEST(TileMap, ListsItsTilesColumnByColumn) {
    const TileMap map{{10, 0}, Vec2(2, 3), {{1, 0}, {0, 1}, {0, -1}}};
    // A position is the origin plus cell times size, so cell (1, 0) lies at 10 + 2 = 12. The order
    // is by x and then by y, whatever order the cells were listed in.
    EXPECT_THAT(TileMapExtension::GetAllTileWorldPositions(map), ElementsAre(Vec2(10, -3), Vec2(10, 3), Vec2(12, 0)));
}

}  // namespace
}  // namespace framework
