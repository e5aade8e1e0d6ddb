/*
 * Exercises the recycling list and grid views, which create nodes just for the items in view.
 * ShowList installs a provider that notes each requested index and builds the item from the
 * template that templateOf picks. The tests then scroll, resize or hide the list and check item
 * positions, which indexes were requested and how many nodes exist.
 */
#include "engine/ui/list_view.h"

#include "engine/ui/ui_test.h"

namespace engine {
namespace {

class UiList : public UiTest {
protected:
    /// A list 1000 long at the top of the canvas, whose items are named after their indexes.
    void ShowList(const std::string& tagAndAttributes, int count) {
        Show("<" + tagAndAttributes + " name='List' anchor='top-left' size='1000'/>",
             "<Rect name='Short' height='100'/><Rect name='Tall' height='300'/>");
        list = Get<RecyclingView>("List");
        // The provider reads templateOf at the time of the call, so a test may replace it after
        // ShowList. An empty template name gives a null item, and its index is still noted.
        list->SetProvider([this](int index) -> Ref<Node> {
            asked.push_back(index);
            const std::string templateName = templateOf(index);
            if (templateName.empty()) return {};
            const Ref<Node> item = list->NewItem(templateName);
            item->SetName(std::to_string(index));
            return item;
        });
        list->SetItemCount(count);
    }

    Box ItemBox(int index) const { return BoxOf(list->ShownItem(index)); }

    Ref<RecyclingView> list;
    std::function<std::string(int)> templateOf = [](int) { return "Short"; };
    std::vector<int> asked;
};

TEST_F(UiList, MakesOnlyWhatIsInViewAndAsksOnceForEach) {
    ShowList("ListView gap='20' padding='10'", 10'000);
    EXPECT_EQ(ItemBox(1), (Box{10, 130, 980, 100}));
    for (int step = 1; step <= 100; ++step) list->SetOffset(step * 70.f);
    // Items lie 120 apart after a padding of 10. At offset 7000, item 58 spans 6970 to 7070 and
    // item 66 starts at 7930, before the view ends at 8000. Steps of 70 skip no item, so 0 to 66
    // are requested once each, 67 in all.
    EXPECT_EQ(list->FirstShownIndex(), 58);
    EXPECT_EQ(list->LastShownIndex(), 66);
    EXPECT_EQ(list->ShownItem(60)->Name(), "60");
    EXPECT_EQ(asked.size(), 67);
    EXPECT_LE(list->Content()->GetNode()->ChildCount(), 10);
}

TEST_F(UiList, ARefreshKeepsNodesAndPositionAndAShorterListPullsBack) {
    ShowList("ListView", 100);
    list->SetOffset(550);
    const Ref<Node> seventh = list->ShownItem(7);
    asked.clear();
    list->SetItemCount(90, false);
    // Offset 550 shows items 5 to 15, and a refresh requests those 11 again.
    EXPECT_EQ(asked.size(), 11);
    EXPECT_EQ(list->ShownItem(7), seventh);
    EXPECT_EQ(list->Offset(), 550);

    list->SetItemCount(3, false);
    EXPECT_EQ(list->Offset(), 0);
    // The extra one is the transform of the content itself.
    EXPECT_EQ(list->Content()->GetComponentsInChildren<RectTransform>().size(), 1 + 3);
}

TEST_F(UiList, ItemsOfUnknownLengthsMeetAndDoNotJumpAsTheyAreMeasured) {
    templateOf = [](int index) { return index % 2 ? "Tall" : "Short"; };
    ShowList("ListView", 500);
    EXPECT_EQ(ItemBox(2)[1], 400);
    list->JumpToItem(301, 0.5f, 0.5f);
    EXPECT_EQ(ItemBox(301), (Box{0, 350, 1000, 300}));

    list->SetOffset(list->Offset() - 450);
    EXPECT_EQ(ItemBox(301)[1], 800);
    // Lengths alternate between 100 and 300. Going up from 301 at 800, the items start at 700,
    // 400, 300 and 0.
    EXPECT_EQ(ItemBox(297)[1], 0);

    list->SetProgress(1);
    EXPECT_EQ(ItemBox(499)[1], 700);
}

TEST_F(UiList, AGridCentresItsColumnsSkipsNoneAndClampsItsJumps) {
    templateOf = [](int index) { return index == 1 ? "" : "Short"; };
    ShowList("GridView cell='300 200' gap='20'", 31);
    EXPECT_EQ(list->ShownItem(1), nullptr);
    // Three columns and two gaps are 940 wide, which leaves 30 on either side. Item 5 is in the
    // third column of the second row, and the missing item 1 keeps its cell empty.
    EXPECT_EQ(ItemBox(5), (Box{670, 220, 300, 200}));
    list->MoveToItem(13, 500);
    EXPECT_EQ(ItemBox(13)[1], 500);
    list->JumpToItem(999);
    // An index past the end means the last item. Eleven rows are 2400 long, so the offset stops at
    // 1400 and row ten shows at 2200 - 1400 = 800.
    EXPECT_EQ(ItemBox(30), (Box{30, 800, 300, 200}));
    EXPECT_EQ(list->NormalizedPosition().y, 0);
}

TEST_F(UiList, AHorizontalGridFillsColumnsFromTheLeft) {
    ShowList("GridView horizontal='true' cell='300 fill' rows='2'", 20);
    list->SetNormalizedPosition({1, 1});
    EXPECT_EQ(ItemBox(19), (Box{700, 500, 300, 500}));
}

TEST_F(UiList, WaitsWhileHiddenAndSurvivesAProviderThatEmptiesIt) {
    ShowList("ListView", 0);
    list->SetActive(false);
    list->SetItemCount(50);
    EXPECT_THAT(asked, testing::IsEmpty());

    templateOf = [this](int index) {
        // The list shrinks while it is still requesting items, so the indexes it set out to fill
        // are no longer valid.
        if (index == 4) list->SetItemCount(2);
        return "Short";
    };
    list->SetActive(true);
    engine.Step();
    EXPECT_EQ(list->LastShownIndex(), 1);
}

}  // namespace
}  // namespace engine
