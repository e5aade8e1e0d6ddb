/*
 * Drives UI widgets with simulated taps, drags, wheel turns and keys, and checks who reacts. A
 * test shows a piece of markup, sends input at screen positions and then reads widget state or the
 * recorded clicks. For buttons, ShowButtons() attaches a listener to each one, which adds the
 * button's name to a shared string, and Clicks() returns that string and clears it. Tests that
 * depend on motion step the engine by hand, so coasting and springing back advance by known times.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

constexpr base::Vec2 kMiddle{540, 960};

class UiInput : public UiTest {
protected:
    void ShowButtons(const std::string& children) {
        Show(children);
        // Only buttons that exist at this point get a listener. Each listener keeps its own copy
        // of the name, so it doesn't need the button to read it.
        for (const Ref<Button>& button : screen->GetComponentsInChildren<Button>()) {
            button->onClick.AddListener([this, name = button->Name()] { _clicks += name; });
        }
    }

    /// The names of the buttons that were clicked since the last call.
    std::string Clicks() { return std::exchange(_clicks, ""); }

    // Clicks not yet collected, for instance from a Drag, would come back in front of this tap's,
    // so call Clicks() after those first.
    std::string ClickedAt(base::Vec2 point = kMiddle) {
        Tap(point);
        return Clicks();
    }

private:
    std::string _clicks;
};

TEST_F(UiInput, ATapGoesToWhatIsOnTopAndRisesToTheNearestButton) {
    ShowButtons(R"(<Canvas name="Over" order="5"><Button name="Top" size="100"/></Canvas>
                   <Button name="Outer" size="600"><Button name="Inner" size="300"><Image color="red"/></Button></Button>)");
    // Over comes first in the markup, yet its order of 5 puts it above the rest.
    EXPECT_EQ(ClickedAt(), "Top");
    Get<Canvas>("Over")->SetInputEnabled(false);
    EXPECT_EQ(ClickedAt(), "Inner");
    // A button that is not interactable still catches the tap, so Outer hears nothing. Once its
    // component is disabled, the tap rises past it to Outer.
    Get<Button>("Inner")->SetInteractable(false);
    EXPECT_EQ(ClickedAt(), "");
    Get<Button>("Inner")->SetEnabled(false);
    EXPECT_EQ(ClickedAt(), "Outer");
    EXPECT_TRUE(Input::Get().IsPointerOverUi());
    EXPECT_EQ(ClickedAt({10, 10}), "");
    EXPECT_FALSE(Input::Get().IsPointerOverUi());
}

TEST_F(UiInput, ATapGoesToTheLastSiblingAndFollowsTheOrderAsItChanges) {
    ShowButtons(R"(<Button name="A" size="200"/><Button name="B" size="200"/><Button name="C" size="200"/>)");
    EXPECT_EQ(ClickedAt(), "C");
    const Ref<Node> a = Get<Button>("A")->GetNode();
    a->SetAsLastSibling();
    EXPECT_EQ(ClickedAt(), "A");
    // The order goes from B C A to B A C, which puts C on top. Moving C to the front then gives C
    // B A, with A last at index 2.
    a->SetSiblingIndex(1);
    EXPECT_EQ(ClickedAt(), "C");
    Get<Button>("C")->GetNode()->SetAsFirstSibling();
    EXPECT_EQ(ClickedAt(), "A");
    EXPECT_EQ(a->SiblingIndex(), 2);
}

TEST_F(UiInput, MasksGroupsAndTheGlobalSwitchStopTaps) {
    ShowButtons(
        R"(<Button name="Under"/><Rect name="Group" size="200" mask="true" alpha="1"><Button name="Big" size="800"/></Rect>)");
    EXPECT_EQ(ClickedAt(), "Big");
    // This point is 150 from the centre on each axis: inside Big, which reaches 400, but outside
    // the masking group, which reaches 100.
    EXPECT_EQ(ClickedAt(kMiddle + 150.f), "Under");
    // A locked group still swallows the tap. Only when it stops blocking touches does the tap
    // reach Under.
    Get<CanvasGroup>("Group")->SetInteractable(false);
    EXPECT_EQ(ClickedAt(), "");
    Get<CanvasGroup>("Group")->SetBlocksTouches(false);
    EXPECT_EQ(ClickedAt(), "Under");
    Input::Get().SetEnabled(false);
    EXPECT_EQ(ClickedAt(), "");
}

TEST_F(UiInput, SlidingOffAButtonOrLosingItIsNoClick) {
    ShowButtons(R"(<Button name="B" size="200"/>)");
    // The button reaches 100 from its centre, so a release 50 away still clicks and one 300 away
    // does not.
    Drag(kMiddle, {50, 0});
    EXPECT_EQ(Clicks(), "B");
    Drag(kMiddle, {300, 0});
    EXPECT_EQ(Clicks(), "");
    // The whole screen goes away inside the press callback, so the release that follows must cope
    // with a button that no longer exists.
    Get<Button>("B")->onPress.AddListener([this] { DestroyImmediate(screen); });
    EXPECT_EQ(ClickedAt(), "");
}

TEST_F(UiInput, ADragScrollsTheViewOfItsDirectionAndCancelsTheClick) {
    ShowButtons(R"(<ScrollView name="Page"><Column><Rect height="860"/>
                     <ScrollView name="Strip" horizontal="true" height="200"><Row><Button name="B" width="3000"/></Row></ScrollView>
                   <Rect height="3000"/></Column></ScrollView>)");
    // The strip spans 860 to 1060 down the page, so the centre at 960 lies on it and both drags
    // begin over B. The direction decides which view takes the drag.
    Drag(kMiddle, {-200, 0});
    EXPECT_GT(Get<ScrollView>("Strip")->Offset(), 150);
    EXPECT_EQ(Get<ScrollView>("Page")->Offset(), 0);
    EXPECT_EQ(ClickedAt(), "") << "a tap on a moving strip only stops it";
    EXPECT_EQ(ClickedAt(), "B");
    Drag(kMiddle, {0, 200});
    EXPECT_GT(Get<ScrollView>("Page")->Offset(), 150);
    EXPECT_FALSE(Get<Button>("B")->IsPressed());
    EXPECT_EQ(Clicks(), "");
}

TEST_F(UiInput, AScrollViewCoastsSpringsBackAndTakesTheWheelWhileTimeIsStopped) {
    Show(R"(<ScrollView name="View" height="1000"><Rect height="3000"/></ScrollView>)");
    Time::SetTimeScale(0);
    const Ref<ScrollView> view = Get<ScrollView>("View");
    Drag(kMiddle, {0, -300});
    // The drag pulls the content past its start, where the offset turns negative. With the time
    // scale at 0, the return to the start has to run on unscaled time.
    EXPECT_LT(view->Offset(), 0);
    engine.StepSeconds(1);
    EXPECT_EQ(view->NormalizedPosition().y, 1);

    Drag(kMiddle, {0, 300});
    engine.StepSeconds(4);
    // The finger moved 300, so an offset above 600 shows that the view coasted on after the
    // release. The upper bound shows that it stopped short of the end.
    EXPECT_THAT(view->Offset(), testing::AllOf(testing::Gt(600), testing::Lt(2000)));

    Input::Get().FeedWheel(-100);
    engine.StepSeconds(1);
    // The content is 3000 high and the view 1000, so 2000 is the furthest offset and the wheel
    // must not pass it.
    EXPECT_EQ(view->Offset(), 2000);
}

TEST_F(UiInput, APagedViewTurnsOnePageForAFlick) {
    Show(R"(<ScrollView name="View" horizontal="true" paged="true"><Rect width="4320"/></ScrollView>)");
    // A drag of 400 is less than half of a 1080 page, so picking the nearest page by distance
    // alone would return to 0.
    Drag(kMiddle, {-400, 0}, 3);
    engine.StepSeconds(1.5);
    EXPECT_EQ(Get<ScrollView>("View")->Offset(), 1080);
}

TEST_F(UiInput, ToggleAndSliderReportThePlayerButNotSilentSets) {
    Show(R"(<Toggle name="Toggle" anchor="top" height="100"><Rect bind="on"/></Toggle>
            <Slider name="Slider" size="400 40" max="10" component="Image" color="black"><Rect bind="fill"/><Rect bind="handle" size="40"/></Slider>)");
    // Both widgets write to one list, so the order between them is checked too. The toggle's true
    // is stored as 1.
    std::vector<float> heard;
    Get<Toggle>("Toggle")->onValueChanged.AddListener([&](bool isOn) { heard.push_back(isOn); });
    Get<Slider>("Slider")->onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    Tap("Toggle");
    EXPECT_TRUE(Get("on")->IsActiveSelf());
    Get<Toggle>("Toggle")->SetOnWithoutNotify(false);
    Tap(kMiddle + base::Vec2(100, 0));
    // The slider spans x 340 to 740 and the tap lands at 640, so the fill is 300 wide and the
    // value is 300 / 400 * 10 = 7.5.
    EXPECT_EQ(BoxOf("fill"), (Box{340, 940, 300, 40}));
    Get<Slider>("Slider")->SetValue(NAN);
    // The silent set leaves no entry, while NAN is turned into 0 and reported as such.
    EXPECT_THAT(heard, testing::ElementsAre(1, 7.5f, 0));

    // A locked slider shows what it is given and ignores the finger.
    Get<Slider>("Slider")->SetInteractable(false);
    Tap(kMiddle + base::Vec2(100, 0));
    Drag(kMiddle, {150, 0}, 3);
    Get<Slider>("Slider")->SetValue(2);
    EXPECT_THAT(heard, testing::ElementsAre(1, 7.5f, 0, 2));
    Get<Slider>("Slider")->SetInteractable(true);
    Tap(kMiddle + base::Vec2(100, 0));
    EXPECT_EQ(Get<Slider>("Slider")->Value(), 7.5f);
}

TEST_F(UiInput, ATextInputEditsWholeCharactersWithinItsLimit) {
    Show(R"(<TextInput name="Field" size="600 100" limit="5"/>)");
    Input& input = Input::Get();
    const Ref<TextInput> field = Get<TextInput>("Field");
    input.FeedText("unheard");
    Tap("Field");
    input.FeedText("a한글");
    input.FeedEditKey(EditKey::Left);
    // The caret stands between the two Korean characters, so this removes the first one whole,
    // though it takes several bytes in UTF-8.
    input.FeedEditKey(EditKey::Backspace);
    // Two characters are left, so the limit of 5 has room for three. The line break is dropped
    // without using up room, "x", "y" and "<" go in, and the rest is cut off.
    input.writeClipboard("x\ny<u>z");
    input.FeedEditKey(EditKey::Paste);
    engine.Step();
    EXPECT_EQ(field->GetText(), "axy<글");

    // Nothing has been selected, and the cut takes the whole text.
    input.FeedEditKey(EditKey::Cut);
    input.FeedBackKey(true);
    engine.Step();
    EXPECT_EQ(input.readClipboard(), "axy<글");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_FALSE(field->IsFocused() || input.WasBackKeyPressed()) << "the back key only leaves the field";

    // With the field no longer focused, the key reaches the game, and it is reported for one step
    // only.
    input.FeedBackKey(true);
    engine.Step();
    EXPECT_TRUE(input.WasBackKeyPressed());
    engine.Step();
    EXPECT_FALSE(input.WasBackKeyPressed());
}

}  // namespace
}  // namespace engine
