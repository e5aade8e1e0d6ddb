/*
 * Writes small SVG files into a temporary content folder, packs them and inspects the result
 * through the same sprite library that reads atlases. The fixture supplies a palette of two ramps,
 * so a test only adds its sprites. Repeated packs within one test share the output folder, which
 * is how the tests see what is redone and what is kept.
 */
#include "engine/assets/sprite_library.h"
#include "pack/step.h"
#include "support/temp_folder.h"

namespace pack {
namespace {

using base::Vec2;
using engine::Pixel;
using testing::HasSubstr;

class PackArt : public testing::Test {
protected:
    PackArt() {
        Write("art/palette.svg", R"(<svg><ramp id="fire" top="#FF0000" bottom="#800000" edge="#000000"/>
                                         <ramp id="sea" top="#0000FF" bottom="#000080" edge="#000000"/></svg>)");
    }

    void Write(const fs::path& name, std::string_view text) { WriteFile(_folder / "content" / name, text); }
    void WriteSprites(const fs::path& name, std::string_view sprites) {
        Write("art" / name, fmt::format("<svg>\n{}</svg>", sprites));
    }

    /// Runs one step alone: the others would miss the rest of the game's content.
    std::string Pack(std::string_view step = "art", std::string_view packerVersion = "1") {
        // Returns just the first error, or an empty string when the step succeeds, so a test can
        // compare the result with "".
        const auto errors = RunSteps(_folder / "content", _folder / "out", packerVersion, step);
        return errors.empty() ? "" : errors.front();
    }

    // Reads one pixel of the saved page, at a fraction of the sprite's area. Fractions run
    // upwards: the shape in the top half of "Wings" is found at 0.9, not at 0.1.
    static Pixel PixelAt(const engine::Sprite sprite, const engine::UvRect& uv, Vec2 fraction) {
        const engine::Bitmap page = engine::Bitmap::LoadPacked(sprite.GetTexture()->PackedFile());
        const Vec2 point = uv.At(fraction) * Vec2(page.Width(), page.Height());
        return page.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    support::TempFolder _folder;
};

TEST_F(PackArt, PacksShapesVariantsPivotsAndBorders) {
    WriteSprites("units/wings.svg", R"(
        <sprite name="Wings" box="-20 0 40 80" pivot="-10 20">
          <mirror><rect x="10" width="10" height="40" fill="fire.top"/></mirror>
        </sprite>)");
    WriteSprites("ui/panel.svg", R"(<sprite name="Panel" from="Wings" swap="fire:sea" zoom="2" slice="1 2 3 4"/>)");
    ASSERT_EQ(Pack(), "");

    const engine::SpriteLibrary library(_folder / "out/art");
    const engine::Sprite wings = library.Find("Wings");
    // The pivot is a fraction of the box: x is (-10 + 20) / 40 = 0.25, and y is 20 of 80 from the
    // top, so 0.75 from the bottom.
    EXPECT_EQ(wings.Pivot(), Vec2(0.25f, 0.75f));
    // The rectangle covers x from 10 to 20. A fraction of 0.1 is x = -16, so this pixel is red
    // only if the mirrored copy was drawn.
    EXPECT_EQ(PixelAt(wings, wings.Uv(), {0.1f, 0.9f}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(wings, wings.Uv(), {0.1f, 0.1f}), Pixel{});
    EXPECT_EQ(PixelAt(wings, wings.SilhouetteUv().value(), {0.9f, 0.9f}), (Pixel{255, 255, 255, 255}));

    const engine::Sprite panel = library.Find("Panel");
    EXPECT_EQ(panel.Atlas(), "ui");
    // The zoom of 2 doubles the 40 by 80 box of "Wings", and the slice of 1 2 3 4 along with it.
    EXPECT_EQ(panel.Size(), Vec2(80, 160));
    EXPECT_EQ(panel.Border(), (engine::SpriteBorder{2, 4, 6, 8}));
    EXPECT_EQ(PixelAt(panel, panel.Uv(), {0.9f, 0.9f}), (Pixel{0, 0, 255, 255}));
}

TEST_F(PackArt, SpritesNeverOverlapAndSpillOntoFurtherPages) {
    constexpr int kCount = 60;
    std::string sprites;
    for (int i = 0; i < kCount; ++i) {
        // The remainders scatter the sizes over widths of 50 to 949 and heights of 30 to 1129, the
        // same on every run. Sprite 7, for example, is 109 by 827.
        sprites += fmt::format(R"(<sprite name="S{}" size="{} {}"/>)", i, 50 + i * 137 % 900, 30 + i * 271 % 1100);
    }
    WriteSprites("big/many.svg", sprites);
    ASSERT_EQ(Pack(), "");

    const engine::SpriteLibrary library(_folder / "out/art");
    EXPECT_GT(library.Pages().size(), 1u);
    std::vector<std::pair<const engine::Texture*, base::Rect>> taken;
    for (int i = 0; i < kCount; ++i) {
        const engine::Sprite sprite = library.Find(fmt::format("S{}", i));
        ASSERT_TRUE(sprite);
        for (const auto& uv : {std::optional(sprite.Uv()), sprite.SilhouetteUv()}) {
            // Sprites with a side over 900 have no silhouette.
            if (!uv) continue;
            const base::Rect area{uv->topLeft, uv->bottomRight};
            // Even the outermost sprite must stay short of the page's edge, since its gutter lies
            // between them.
            EXPECT_LT(std::max(area.max.x, area.max.y), 1.f);
            // Compares with everything placed so far, so a silhouette may not overlap its own
            // sprite either.
            for (const auto& [page, other] : taken) EXPECT_FALSE(page == sprite.GetTexture() && area.Overlaps(other));
            taken.emplace_back(sprite.GetTexture(), area);
        }
    }
}

TEST_F(PackArt, RedoesOnlyTheAtlasesThatAChangeShowsIn) {
    WriteSprites("a/a.svg", R"(<sprite name="A" size="8"><circle r="3" fill="fire"/></sprite>)");
    WriteSprites("b/b.svg", R"(<sprite name="B" size="8"><use href="#A"/></sprite>)");
    WriteSprites("c/c.svg", R"(<sprite name="C" size="8"/>)");
    WriteSprites("d/d.svg", R"(<sprite name="D" size="8"/>)");
    ASSERT_EQ(Pack(), "");
    // Building an atlas clears its folder first, so a marker file survives only where the atlas
    // was left alone.
    for (const char* atlas : {"a", "b", "c"}) WriteFile(_folder / "out/art" / atlas / "untouched", "");

    WriteSprites("a/a.svg", R"(<sprite name="A" size="8"><circle r="3" fill="sea"/></sprite>)");
    fs::remove_all(_folder / "content/art/d");
    // Atlas b must be redone as well, because its sprite draws A from the other file. Atlas c
    // stays although the packer's version differs, and the output of d goes with its source.
    ASSERT_EQ(Pack("art", "a relinked packer"), "");
    EXPECT_FALSE(fs::exists(_folder / "out/art/a/untouched"));
    EXPECT_FALSE(fs::exists(_folder / "out/art/b/untouched"));
    EXPECT_TRUE(fs::exists(_folder / "out/art/c/untouched"));
    EXPECT_FALSE(fs::exists(_folder / "out/art/d"));
}

TEST_F(PackArt, RefusesBrokenArtWithItsPlaceEveryTime) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<sprite name="A" size="8"><circle fill="fier"/></sprite>)", "no colour is named 'fier'"},
        {R"(<sprite name="A" size="8"><circle class="oo"/></sprite>)", "no class is named 'oo'"},
        {R"(<sprite name="A" size="8"><use href="#gone"/></sprite>)", "nothing is named '#gone'"},
        {R"(<sprite name="A" size="8"><use href="#A"/></sprite>)", "contains itself"},
        {R"(<sprite name="A" from="A"/>)", "contains itself"},
        {R"(<sprite name="A" size="8"/><sprite name="A" size="8"/>)", "already defined"},
        {R"(<sprite name="A"/>)", "needs a size"},
        {R"(<sprite name="A" size="8" slice="5"/>)", "slice is larger"},
        {R"(<sprite name="A" size="8" pivto="0 0"/>)", "no attribute 'pivto'"},
        {R"(<sprite name="A" size="8">)", "mismatch"},
    };
    for (const auto& [sprites, reason] : cases) {
        WriteSprites("a/a.svg", sprites);
        // The second run must report the same error again: a failed step may not pass for one that
        // is up to date.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(Pack(), testing::AllOf(HasSubstr("a.svg:2: "), HasSubstr(reason)));
    }
}

TEST_F(PackArt, RefusesATemplateThatNamesAMissingSprite) {
    WriteSprites("a/a.svg", R"(<sprite name="A" size="8"/>)");
    Write("templates/t.xml", "<Node name='T'>\n<Sprite sprite='A'/>\n<Sprite sprite='Typo'/></Node>");
    // Joining both results checks at once that neither step failed. Each call runs a single step,
    // so the test must run these itself before the templates.
    ASSERT_EQ(Pack() + Pack("copy"), "");
    EXPECT_THAT(Pack("templates"), testing::AllOf(HasSubstr("content/templates/t.xml:3"), HasSubstr("Typo")));
}

}  // namespace
}  // namespace pack
