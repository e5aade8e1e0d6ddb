/*
 * Checks what a painted frame looks like by searching its draw list on the CPU, without reading
 * back an image. TopmostAt paints a frame and returns the colour of the last triangle over a
 * point, so order, masks, fading and fills can be tested with single points. Other tests compare
 * vertices with the glyph atlas, a singleton that outlives a single test and starts afresh when it
 * is full.
 */
#include <limits>

#include "engine/render/debug_lines.h"
#include "engine/render/frame_painter.h"
#include "engine/render/screen.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_test.h"

namespace engine {
namespace {

using base::Vec2;

/// A blue square of one world unit.
struct TestSquare : Renderer {
    // The tint passed in is multiplied into the blue, so the alpha of the elements around the
    // square shows in its colour.
    void Draw(DrawList& list, base::Color tint) const override {
        list.AddRect(nullptr, GetNode()->World(), base::Rect::Around({}, {1, 1}), {},
                     Tint(tint * base::Color{0, 0, 1, 1}));
    }
};
QS_COMPONENT(TestSquare);

/// The colour of the last triangle over the point, which counts from the middle of the screen.
Pixel TopmostAt(Vec2 offset) {
    const DrawList& list = PaintFrame();
    const Vec2 point = Screen::ScreenToPixels().Point(Screen::Size() / 2.f + offset);
    Pixel topmost;
    for (const DrawList::Batch& batch : list.Batches()) {
        // A batch without a clip may paint on the whole screen.
        const PixelRect clip = batch.clip.value_or(PixelRect{0, 0, Screen::Width(), Screen::Height()});
        if (!base::Rect{{clip.x, clip.y}, {clip.x + clip.width, clip.y + clip.height}}.Contains(point)) continue;
        for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3) {
            const auto corner = [&](int i) {
                // The remainder lets the third side run from the last corner back to the first.
                return list.Vertices()[batch.firstVertex + list.Indices()[first + i % 3]];
            };
            const auto side = [&](int i) {
                return base::Cross(corner(i + 1).position - corner(i).position, point - corner(i).position);
            };
            // The point is inside when it lies on the same side of all three edges, whichever way
            // the triangle winds. On an edge the product is 0 and the triangle does not count, so
            // the tests use points like (3, 5): the exact middle would lie on the diagonal of a
            // centred rectangle. Later triangles overwrite earlier ones.
            if (side(0) * side(1) > 0 && side(1) * side(2) > 0) topmost = corner(0).color;
        }
    }
    return topmost;
}

constexpr Pixel kNothing;
constexpr Pixel kRed{255, 0, 0, 255};
using UiPainting = UiTest;

TEST_F(UiPainting, AFigureIsPaintedInTreeOrderMaskedAndFaded) {
    Show(R"(<Image color="red"/>
            <Rect size="400 100" mask="true" alpha="0.2"><Figure><TestSquare/></Figure></Rect>
            <Image color="red" size="20"/>)");
    // Colours come out premultiplied: an alpha of 0.2 turns blue 255 into 51, with alpha 51.
    EXPECT_EQ(TopmostAt({90, 30}), (Pixel{0, 0, 51, 51}));
    EXPECT_EQ(TopmostAt({100, 30}), kRed) << "a world unit is 192 across";
    // This is inside the square, which reaches 96 from the middle, but outside the mask, which
    // ends 50 above it.
    EXPECT_EQ(TopmostAt({30, 60}), kRed);
    EXPECT_EQ(TopmostAt({3, 5}), kRed);
}

TEST_F(UiPainting, AWorldCanvasIsSortedAmongTheSprites) {
    Show("", R"(<Node name="Unit"><WorldCanvas size="400 20" order="1"><Image color="red"/></WorldCanvas>
                <TestSquare/><TestSquare pos="1 0" order="2"/></Node>)");
    Instantiate("Unit");
    // The canvas reaches 200 to either side. It covers the first square, which has no order of its
    // own, but lies under the second one, which spans 96 to 288 and has order 2.
    EXPECT_EQ(TopmostAt({-190, 3}), kRed);
    EXPECT_EQ(TopmostAt({10, 3}), kRed);
    EXPECT_EQ(TopmostAt({190, 3}), (Pixel{0, 0, 255, 255}));
}

// A world unit is 192 pixels across, so the lines lie 48 pixels above and below the middle, and the image covers the
// middle 200 pixels of both.
TEST_F(UiPainting, DebugLinesLastTheirDurationAndOnlyThoseNotDepthTestedCoverTheCanvases) {
    constexpr Pixel kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
    Show(R"(<Image color="red" size="200"/>)");
    DebugLines& lines = DebugLines::Get();
    lines.Add({-2, 0.25f}, {2, 0.25f}, {0, 1, 0, 1}, 0.5f, true);
    lines.Add({-2, -0.25f}, {2, -0.25f}, {0, 0, 1, 1}, 0, false);
    lines.Add({-2, 0.375f}, {2, 0.375f}, {0, 0, 1, 1}, std::numeric_limits<float>::quiet_NaN(), false);
    // The depth-tested green line shows beside the image and is hidden by it, while the blue one
    // is painted over it. Painting again does not use up the blue line, though its duration is 0:
    // it takes a step to end it.
    EXPECT_EQ(TopmostAt({300, 48}), kGreen);
    EXPECT_EQ(TopmostAt({50, 48}), kRed);
    EXPECT_EQ(TopmostAt({50, -48}), kBlue);
    EXPECT_EQ(TopmostAt({300, -48}), kBlue);
    EXPECT_EQ(TopmostAt({300, 60}), kNothing) << "a line is a hairline";

    engine.Step();
    EXPECT_EQ(TopmostAt({300, -48}), kNothing) << "a line of no duration is painted in its own frame alone";
    EXPECT_EQ(TopmostAt({300, 72}), kNothing) << "nor does one whose duration is no number last for ever";
    EXPECT_EQ(TopmostAt({300, 48}), kGreen);
    engine.StepSeconds(0.5);
    EXPECT_EQ(TopmostAt({300, 48}), kNothing);
}

TEST_F(UiPainting, FilledImagesAndTheSpotlightLeaveOutTheRightParts) {
    // Each image reaches 100 from the middle. Filling 0.3 to the right paints from -100 to -40, so
    // -50 is painted and -30 is bare. Clockwise starts at the top and sweeps 108 degrees, which
    // ends 18 degrees below the horizontal: (90, -20) is about 13 degrees below it and (90, -40)
    // about 24. The spotlight is painted around its hole, whose rounded corner leaves (49, 48)
    // covered.
    const struct {
        std::string element;
        Vec2 painted, bare;
    } cases[] = {{"Image fillMode='right' fillAmount='0.3'", {-50, 7}, {-30, 7}},
                 {"Image fillMode='down' fillAmount='0.3'", {7, 50}, {7, 30}},
                 {"Image fillMode='clockwise' fillAmount='0.3'", {90, -20}, {90, -40}},
                 {"Image fillMode='counterClockwise' fillAmount='0.3'", {-90, 95}, {90, 95}},
                 {"Spotlight", {49, 48}, {45, 3}}};
    std::string children;
    for (const auto& each : cases) children += "<" + each.element + " color='red' size='200' active='false'/>";
    Show(children);
    // The elements start out inactive, so the search has to include those. They are switched on
    // one at a time below, because they all lie in the same place.
    screen->GetComponentInChildren<Spotlight>(Search::IncludeInactive)
        ->SetHole(base::Rect::Around({540, 960}, {100, 100}), 40);
    int index = 0;
    for (const auto& [element, painted, bare] : cases) {
        screen->Child(index)->SetActive(true);
        EXPECT_EQ(TopmostAt(painted), kRed) << element;
        EXPECT_EQ(TopmostAt(bare), kNothing) << element;
        screen->Child(index++)->SetActive(false);
    }
}

TEST_F(UiPainting, AButtonThatCannotBePressedIsGreyedUnlessItKeepsItsLook) {
    Show(R"(<Button name="Greyed" size="200" pos="-200 0" interactable="false"><Image color="red"/></Button>
            <Button name="Kept" size="200" pos="200 0" interactable="false" greyWhenDisabled="false"><Image color="red"/></Button>)");
    const Pixel greyed = TopmostAt({-230, 40});
    EXPECT_GT(greyed.r, 0);
    EXPECT_LT(greyed.r, 255);
    EXPECT_EQ(TopmostAt({170, 40}), kRed);
    // Keeping its look does not make the button pressable.
    EXPECT_FALSE(Get<Button>("Kept")->IsInteractable());

    Get<Button>("Greyed")->SetInteractable(true);
    EXPECT_EQ(TopmostAt({-230, 40}), kRed);
}

TEST_F(UiPainting, LabelsShareOneDrawCallAndAreRasterisedForTheWindow) {
    Show(R"(<Text literal="H" fontSize="100" outline="0"/><Text literal="한"/>)");
    for (const int width : {1080, 540, 1620}) {
        Screen::Resize({width, width * 16 / 9});
        const DrawList& list = PaintFrame();
        // Both labels take their glyphs from one atlas texture, which lets them share a batch.
        ASSERT_EQ(list.Batches().size(), 1);
        const Vertex &a = list.Vertices()[0], &b = list.Vertices()[2];
        // Corners 0 and 2 are opposite ones, so this is the height of the H in atlas texels. It
        // has to equal the height in pixels at each window size, or the glyph would be scaled and
        // blurred.
        const float texels = std::abs(a.uv.y - b.uv.y) * GlyphAtlas::Get().GetTexture().Pixels().Height();
        EXPECT_NEAR(texels, std::abs(a.position.y - b.position.y), 0.01f) << width;
    }
}

// A label keeps where its glyphs lie in the atlas from one frame to the next, and finds them again once the atlas has
// started afresh: here right of the first glyph that went in after the start.
TEST_F(UiPainting, ALabelFindsItsGlyphsAgainOnceTheAtlasStartsAfresh) {
    Show(R"(<Text literal="H" fontSize="100" outline="0"/>)");
    const auto cornerUv = [] { return PaintFrame().Vertices()[0].uv; };
    const Vec2 before = cornerUv();
    EXPECT_EQ(cornerUv(), before);

    GlyphAtlas& atlas = GlyphAtlas::Get();
    const int generation = atlas.Generation();
    UvRect first;
    // Large glyphs are added, each in a frame of its own, until the generation changes. The loop
    // stops right there, so first holds the place of the glyph that opened the new atlas. The
    // limit of 400 keeps a failure from looping for ever.
    for (char32_t letter = U'一'; atlas.Generation() == generation && letter < U'一' + 400; ++letter) {
        atlas.BeginFrame();
        first = atlas.Find(Font::Get().Find(letter), 190, 0).uv;
    }
    ASSERT_NE(atlas.Generation(), generation) << "the atlas never started afresh";
    const Vec2 after = cornerUv();
    EXPECT_NE(after, before);
    EXPECT_GE(after.x, first.bottomRight.x);
}

TEST_F(UiPainting, ACanvasGrowsWithATallerWindow) {
    Show(R"(<Image color="red"/>)");
    Screen::Resize({1080, 2400});
    // In a window taller than 9:16 the image reaches 1200 from the middle. In the square one the
    // canvas stays 1080 wide, so 560 is beyond its edge at 540.
    EXPECT_EQ(TopmostAt({7, 1190}), kRed);
    Screen::Resize({1920, 1920});
    EXPECT_EQ(TopmostAt({560, 7}), kNothing);
}

TEST(GlyphAtlas, StartsAfreshWhenItFillsUp) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    for (char32_t letter = U'一'; letter < U'一' + 400; ++letter) {
        atlas.BeginFrame();
        // The area has to stay valid for each letter, including the one that makes the atlas start
        // afresh.
        ASSERT_GT(atlas.Find(Font::Get().Find(letter), 190, 0).area.Width(), 0);
    }
}

// A glyph that was found before the atlas started afresh is drawn again at its place in the new atlas: here right of
// the first glyph that went in after the start.
TEST(GlyphAtlas, AGlyphFoundBeforeStartingAfreshTakesANewPlace) {
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const Glyph known = Font::Get().Find(U'A');
    atlas.Find(known, 190, 0);
    float lastTop = -1;
    for (char32_t letter = U'一'; letter < U'一' + 400; ++letter) {
        atlas.BeginFrame();
        const UvRect first = atlas.Find(Font::Get().Find(letter), 190, 0).uv;
        // Glyphs are placed in rows from the top down, so a top above the last one means that the
        // atlas has started afresh. Beginning at -1 lets the first letter pass, however full
        // earlier tests have left the atlas.
        if (first.topLeft.y >= lastTop) {
            lastTop = first.topLeft.y;
            continue;
        }
        const UvRect again = atlas.Find(known, 190, 0).uv;
        EXPECT_FLOAT_EQ(again.topLeft.y, first.topLeft.y);
        EXPECT_GE(again.topLeft.x, first.bottomRight.x);
        return;
    }
    FAIL() << "the atlas never started afresh";
}

}  // namespace
}  // namespace engine
