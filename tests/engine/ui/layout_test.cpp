/*
 * Checks where elements land on a canvas of 1080 by 1920, and how labels resolve keys and find
 * links. The layout tests build a canvas from a template string, look elements up by name or child
 * order, and compare boxes given as left, top, width and height from the top left. Boxes are read
 * straight after a change, without stepping the engine, so the layout has to be current whenever
 * it is read.
 */
#include "engine/scene/element.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, PlacesAnElementAsItsAttributesSay) {
    // In the middle, 200 by 100 starts at (1080 - 200) / 2 = 440 and (1920 - 100) / 2 = 910.
    // Margins run left, top, right, bottom. A positive y in pos moves up, so the bottom-right case
    // has its top at 1920 - 100 - 16 = 1804.
    const std::pair<std::string, Box> cases[] = {
        {"", {0, 0, 1080, 1920}},
        {"size='200 100'", {440, 910, 200, 100}},
        {"anchor='fill' margin='10 20 30 40'", {10, 20, 1040, 1860}},
        {"anchor='top' height='96' margin='28 0'", {28, 0, 1024, 96}},
        {"anchor='left' width='96'", {0, 0, 96, 1920}},
        {"anchor='bottom-right' size='100' pos='-8 16'", {972, 1804, 100, 100}},
        {"anchor='center' pivot='bottom' size='100'", {490, 860, 100, 100}},
        {"maxWidth='600' height='10'", {240, 955, 600, 10}},
    };
    std::string children;
    for (const auto& [attributes, box] : cases) children += "<Rect " + attributes + "/>";
    Show(children);
    int index = 0;
    for (const auto& [attributes, box] : cases) EXPECT_EQ(BoxOf(screen->Child(index++)), box) << attributes;
}

TEST_F(UiLayout, RowSharesSpareRoomAndLeavesAnchoredChildrenAlone) {
    Show(R"(<Row anchor="top" height="100" padding="20 10" gap="10">
              <Rect name="Fixed" size="120 40" alignSelf="top"/> <Rect name="One" width="fill"/>
              <Rect name="Badge" anchor="top-right" size="30"/> <Rect name="Two" grow="2"/>
            </Row>)");
    EXPECT_EQ(BoxOf("Fixed"), (Box{20, 10, 120, 40}));
    // Of the 1040 inside the padding, Fixed takes 120 and two gaps take 20. The other 900 are
    // split into three shares, one for One and two for Two. Badge has its own anchor, so it uses
    // up no share or gap and ignores the padding.
    EXPECT_EQ(BoxOf("One"), (Box{150, 10, 300, 80}));
    EXPECT_EQ(BoxOf("Two"), (Box{460, 10, 600, 80}));
    EXPECT_EQ(BoxOf("Badge"), (Box{1050, 0, 30, 30}));
}

TEST_F(UiLayout, ColumnFollowsItsContentWithoutBeingAsked) {
    Show(R"(<Column name="Panel" anchor="top-left" width="400" gap="10" padding="20">
              <Text name="Label" fontSize="40" literal="One line"/> <Rect name="A" height="100"/> <Rect name="B" height="50"/>
            </Column>)");
    EXPECT_EQ(BoxOf("Panel"), (Box{0, 0, 400, 40 + 48 + 100 + 50 + 20}));
    Get<Text>("Label")->SetText("Enough words to need two lines");
    EXPECT_EQ(BoxOf("A")[1], 20 + 96 + 10);
    Get("A")->SetActive(false);
    // A hidden child gives up its gap along with its height, so a single gap of 10 is left.
    EXPECT_EQ(BoxOf("Panel")[3], 40 + 96 + 50 + 10);
    Get("B")->GetNode()->SetAsFirstSibling();
    EXPECT_EQ(BoxOf("B")[1], 20);
    DestroyImmediate(Get("B")->GetNode());
    EXPECT_EQ(BoxOf("Panel")[3], 40 + 96);
}

TEST_F(UiLayout, LongTextGivesWayInsteadOfPushingItsNeighboursOut) {
    Show(R"(<Row anchor="top-left" size="400 50"><Rect name="Icon" width="100"/>
            <Text name="Label" literal="A rather long translation"/></Row>)");
    EXPECT_EQ(BoxOf("Icon")[0], 0);
    EXPECT_EQ(BoxOf("Label"), (Box{100, 0, 300, 50}));
    EXPECT_FALSE(Get<Text>("Label")->IsClipped());
}

TEST_F(UiLayout, GridWrapsAndMeasuresItsRows) {
    Show(R"(<Grid name="Grid" anchor="top-left" width="340" cell="100 60" gap="20 10" centerLastRow="true">
              <Repeat count="4"><Rect name="C$i"/></Repeat></Grid>)");
    // Three cells and two gaps fill 3 * 100 + 2 * 20 = 340, so the fourth wraps and the rows add
    // up to 60 + 10 + 60. Alone in its row, it is centred at (340 - 100) / 2 = 120.
    EXPECT_EQ(BoxOf("Grid")[3], 130);
    EXPECT_EQ(BoxOf("C2"), (Box{240, 0, 100, 60}));
    EXPECT_EQ(BoxOf("C3"), (Box{120, 70, 100, 60}));
}

TEST_F(UiLayout, AnOffsetSurvivesTheParentsResizeAlsoWhileHidden) {
    Show(R"(<Rect name="Parent" anchor="top-left" size="400"><Rect name="Child" anchor="right" size="100"/></Rect>)");
    Get("Child")->SetAnchoredPosition({-30, 0});
    Get("Child")->SetActive(false);
    Get("Parent")->SetWidth(600);
    // The right edge stays 30 inside the new width: 600 - 30 - 100 = 470.
    EXPECT_EQ(BoxOf("Child"), (Box{470, 150, 100, 100}));
}

TEST_F(UiLayout, RefusesAnElementThatWouldFillAPlainNode) {
    EXPECT_THROW(Show("<Node><Text literal='lost'/></Node>"), TemplateError);
}

TEST_F(UiLayout, KeysFollowTheLanguageAndLiteralsDoNot) {
    Show(R"(<Text name="Shown" text="K"/><Text name="Hidden" text="K" active="false"/><Text name="Set" text="K"/>)");
    // Text set by hand replaces the key, so the resolver installed next must not touch it.
    Get<Text>("Set")->SetText("12");
    TextKeys::Get().SetResolver([](const std::string& key) { return "de:" + key; });
    Get("Hidden")->SetActive(true);
    EXPECT_EQ(Get<Text>("Shown")->GetText(), "de:K");
    EXPECT_EQ(Get<Text>("Hidden")->GetText(), "de:K");
    EXPECT_EQ(Get<Text>("Set")->GetText(), "12");
}

TEST_F(UiLayout, FindsTheLinkUnderOrNearAPoint) {
    Show(
        R"(<Text name="Label" pos="0 0" literal="see &lt;link=a>this&lt;/link> or rather &lt;link=b>that&lt;/link>"/>)");
    const Ref<Text> label = Get<Text>("Label");
    ASSERT_EQ(label->Links().at(1).id, "b");
    // This lies 15 to the right of the label at half the canvas height: a miss for an exact hit,
    // but within a reach of 20.
    const base::Vec2 pastTheEnd(label->GetRect()->WorldRect().max.x + 15, 960);
    EXPECT_EQ(label->LinkAt(label->GetNode()->LocalToWorld(label->Links()[0].bounds.Center())), 0);
    EXPECT_EQ(label->LinkAt(pastTheEnd), std::nullopt);
    EXPECT_EQ(label->LinkAt(pastTheEnd, {20, 20}), 1);
}

}  // namespace
}  // namespace engine
