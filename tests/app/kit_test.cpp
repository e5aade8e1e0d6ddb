/*
 * Builds a popup and icons from the app's real content folder and checks their layout and input.
 * The popup's handlers write to a string, so the test can see which clicks arrived and in what
 * order.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

struct TestDialog : Component {
    // These names are the ones that the template gives as close and dimClick.
    void Bind(Binder& binder) override {
        binder.Handler("Close", [this] { heard += "close "; });
        binder.Handler("Dismiss", [this] { heard += "dismiss "; });
    }

    std::string heard;
};
QS_COMPONENT(TestDialog);

TEST(Kit, APopupStaysOnTheScreenScrollsItsExcessAndHearsOnlyItsDimAndCloseButton) {
    Engine engine({.contentFolder = app::DefaultContentFolder()});
    Templates::Get().LoadText(R"(
        <Popup name="Dialog" component="TestDialog" titleLiteral="Title" close="Close" dimClick="Dismiss">
          <ScrollView name="Terms" height="auto"><Rect height="5000"/></ScrollView>
          <Button name="Accept" style="button.primary" literal="OK"/>
          <Sticker slot="window" anchor="top-left"/>
        </Popup>)");
    const Ref<TestDialog> dialog = Instantiate<TestDialog>("Dialog");
    // Looks the node up anew on each call and returns its bounds in world coordinates, the same
    // ones the pointer is fed.
    const auto boundsOf = [&](std::string_view name) {
        return dialog->GetNode()->FindDescendant(name)->GetComponent<RectTransform>()->WorldRect();
    };
    // The content alone is 5000 high, so the window can only stay below 1920 if the excess
    // scrolls.
    EXPECT_LT(boundsOf("Window").Height(), 1920);
    EXPECT_TRUE(boundsOf("Window").Contains(boundsOf("Accept").min));
    EXPECT_GT(dialog->GetComponentInChildren<ScrollView>()->MaxOffset(), 3000);

    // The title lies on the window and must trigger nothing, the close button gives "close ", and
    // the corner point, outside the window, hits the dim and gives "dismiss ".
    for (const base::Vec2& point : {boundsOf("Title").Center(), boundsOf("Close").Center(), base::Vec2(20, 20)}) {
        Input::Get().FeedPointerDown(point);
        Input::Get().FeedPointerUp(point);
    }
    // The result is read only after a frame has run.
    engine.Step();
    EXPECT_EQ(dialog->heard, "close dismiss ");
}

TEST(Kit, AnIconTakesItsAttributesWithOrWithoutAGlyph) {
    const Engine engine({.contentFolder = app::DefaultContentFolder()});
    Templates::Get().LoadText(
        R"(<Row name="Icons"><Icon glyph="lock" size="90"/><Icon sprite="knob" size="90"/></Row>)");
    const std::vector<Ref<Image>> icons = Instantiate("Icons")->GetComponentsInChildren<Image>();
    // Asserted, because the loop below would pass without checking anything if no icons were
    // found.
    ASSERT_EQ(icons.size(), 2);
    for (const Ref<Image>& icon : icons) EXPECT_TRUE(icon->GetSprite() && icon->GetRect()->Width() == 90);
}

}  // namespace
}  // namespace engine
