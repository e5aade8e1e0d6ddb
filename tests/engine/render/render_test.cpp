/*
 * Checks painting from the scene down to single vertices. The fixture tests build nodes with
 * renderers, paint a frame and read back the resulting draw list or the captured pixels; sprites
 * carry their number in their colour, so the order of vertices tells the order of painting. The
 * scene's painting lists are kept between frames, so these tests paint several frames and change
 * the tree in between. The DrawList tests need no engine: they add shapes directly and check how
 * these are grouped into batches, which may merge only where the picture stays the same.
 */
#include <algorithm>
#include <bit>
#include <functional>
#include <iterator>
#include <random>

#include "engine/assets/sprite_library.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/frame_painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/element.h"
#include "engine/scene/templates.h"
#include "support/log_capture.h"

namespace engine {
namespace {

using base::Color;
using base::Rect;
using base::Vec2;

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

MATCHER_P(IsNear, expected, "") {
    return base::Distance(arg, expected) < 0.001f;
}

/// An engine with one sprite, "Block": a red square of one world unit with a white silhouette.
class Render : public testing::Test {
protected:
    Render() {
        // Texels 0 to 3 are red and 4 to 7 white. The sprite shows texels 1 and 2 and its
        // silhouette 5 and 6, so a texel of the same colour lies on each side and sampling at the
        // edge does not mix in the other half.
        Bitmap& pixels = _texture.Edit({0, 0, 8, 1});
        for (int x = 0; x < 8; ++x) pixels.At(x, 0) = x < 4 ? kRed : kWhite;
        Engine::Service<SpriteLibrary>().Add({.name = "Block",
                                              .texture = &_texture,
                                              .uv = {{0.125f, 0.f}, {0.375f, 1.f}},
                                              .silhouetteUv = UvRect{{0.625f, 0.f}, {0.875f, 1.f}},
                                              .size = Vec2(kPixelsPerUnit)});
    }

    // Wraps the children in a template called Test and places one instance. The children keep the
    // order of the text, so tests can rely on it for painting order and for Child(i).
    static Ref<Node> Make(std::string_view children) {
        Templates::Get().LoadText(fmt::format(R"(<Node name="Test">{}</Node>)", children));
        return Instantiate("Test");
    }

    // Declared before the engine so that it is destroyed after it: the sprite library of the
    // engine holds a pointer to this texture.
    Texture _texture{8, 1};
    Engine _engine;
};

TEST_F(Render, ThousandsOfSpritesOfOneAtlasAreOneDrawCallWhateverTheirLook) {
    // The steps 7, 2, 5, 11 and 3 share no factor, so their combinations repeat only after 2310
    // sprites, and 3000 sprites cover every mix of order and look. One batch means that none of
    // these looks may need a draw state of its own.
    for (int i = 0; i < 3'000; ++i) {
        const Ref<SpriteRenderer> renderer = Node::Create("Sprite")->AddComponent<SpriteRenderer>();
        renderer->sprite = Sprite::Get("Block");
        renderer->sortingOrder = i % 7;
        renderer->additive = i % 2 == 0;
        renderer->outline = i % 5 == 0;
        renderer->hologram = i % 11 == 0;
        renderer->flash.a = i % 3 == 0 ? 1.f : 0.f;
    }
    EXPECT_EQ(PaintFrame().Batches().size(), 1u);
}

// A group takes its place in the scene by its own layer and order, here Default and 1. The layers
// and orders of its members count only among themselves: 2 comes before 3, and 3 stays below 4
// although its layer is Overlay. Sprite 4 has the group's order and follows it by its place in the
// tree. The inactive sprite would show as 255.
TEST_F(Render, PaintsByLayerThenOrderThenTreeAndKeepsGroupsTogether) {
    // Each sprite's red channel is its expected place.
    Make(R"(<Sprite sprite="Block" color="#060000" sortingLayer="Particle" order="-9"/>
            <Sprite sprite="Block" color="#050000" order="2"/>
            <SortingGroup order="1">
              <Sprite sprite="Block" color="#030000" sortingLayer="Overlay" order="99"/>
              <Sprite sprite="Block" color="#020000" order="-99"/>
            </SortingGroup>
            <Sprite sprite="Block" color="#040000" order="1"/>
            <Node active="false"><Sprite sprite="Block" color="#FF0000"/></Node>
            <Sprite sprite="Block" color="#010000" sortingLayer="Background" order="9"/>)");
    std::vector<int> painted;
    for (const Vertex& vertex : PaintFrame().Vertices()) {
        // The four corners of a sprite share its colour, so a new entry is made only where the
        // colour changes.
        if (painted.empty() || painted.back() != vertex.color.r) painted.push_back(vertex.color.r);
    }
    EXPECT_THAT(painted, testing::ElementsAre(1, 2, 3, 4, 5, 6));
}

// Long lists sort otherwise than short ones, in one pass or two by how many orders they span, and lists that span
// very many orders otherwise again: all paint alike.
TEST_F(Render, ManySpritesPaintByLayerThenOrderThenTreeHoweverManyOrdersTheyUse) {
    constexpr std::string_view kLayers[] = {"Background", "Default", "Unit", "Particle"};
    // With 600 sprites, 3 and 40 orders give many ties, which the tree must settle. With ten
    // million, the largest product, 599 * 7919 = 4743481, does not wrap, so each sprite has an
    // order of its own and they span millions.
    for (const int orders : {3, 40, 1'000, 10'000'000}) {
        SCOPED_TRACE(orders);
        const Ref<Node> root = Node::Create("Root");
        struct Placed {
            int layer;
            int order;
            int index;
        };
        std::vector<Placed> expected;
        for (int i = 0; i < 600; ++i) {
            // Nested a little, so that some of the tree is kept between frames.
            const Ref<Node> parent = i % 3 == 0 ? root : root->Child(root->ChildCount() - 1);
            const Ref<SpriteRenderer> renderer = Node::Create("Sprite", parent)->AddComponent<SpriteRenderer>();
            renderer->sprite = Sprite::Get("Block");
            renderer->sortingLayer = kLayers[i * 7 % 4];
            renderer->sortingOrder = i * 7'919 % orders - orders / 2;
            // The index is split over two channels, since one holds only 256 values: sprite 300
            // gets red 44 and green 1, read back as 44 + 1 * 256.
            renderer->color = Color::FromRgb(static_cast<uint32_t>(i % 256 << 16 | i / 256 << 8));
            expected.push_back({i * 7 % 4, renderer->sortingOrder, i});
        }
        // The tree order of the sprites is the order of their indices except where a sprite has children.
        std::vector<int> treeOrder;
        for (const Ref<Node>& child : root->Children()) {
            const auto indexOf = [](const Ref<Node>& node) {
                const Pixel pixel = Tint(node->GetComponent<SpriteRenderer>()->color);
                return pixel.r + pixel.g * 256;
            };
            treeOrder.push_back(indexOf(child));
            for (const Ref<Node>& grandchild : child->Children()) treeOrder.push_back(indexOf(grandchild));
        }
        std::vector<Placed> byTree;
        for (const int index : treeOrder) byTree.push_back(expected[index]);
        // The sort must be stable: sprites of equal layer and order keep the tree order in which
        // byTree was filled, which is the last of the three rules under test.
        std::ranges::stable_sort(byTree, {},
                                 [](const Placed& placed) { return std::pair(placed.layer, placed.order); });
        std::vector<int> wanted;
        for (const Placed& placed : byTree) wanted.push_back(placed.index);

        // Nothing changes between these frames, so the later ones may paint from what the first
        // one kept and must give the same order.
        for (int frame = 0; frame < 3; ++frame) {
            std::vector<int> painted;
            const std::span<const Vertex> vertices = PaintFrame().Vertices();
            // Each sprite is four vertices, so its first corner is enough. Unlike a comparison
            // with the previous colour, this also shows a sprite painted twice in a row.
            for (std::size_t v = 0; v < vertices.size(); v += 4)
                painted.push_back(vertices[v].color.r + vertices[v].color.g * 256);
            EXPECT_EQ(painted, wanted) << "frame " << frame;
        }
        // The next number of orders starts from an empty scene; otherwise these sprites would be
        // painted among its own.
        DestroyImmediate(root);
    }
}

/// The red channels of what was painted, in order: each sprite's red channel says which it is.
std::vector<int> PaintedMarks() {
    std::vector<int> painted;
    for (const Vertex& vertex : PaintFrame().Vertices()) {
        if (painted.empty() || painted.back() != vertex.color.r) painted.push_back(vertex.color.r);
    }
    return painted;
}

// Frames keep what a tree that stays the same paints; a change of any kind between two frames shows in the next.
TEST_F(Render, EveryChangeToTheTreeOrItsRenderersShowsInTheNextFrame) {
    // Unchanged, this tree paints 1, 2, 3, 4, 6, 5: the group comes last by its order of 1, and
    // within it 6 goes before 5 by its order of -1. Sprite 7 is hidden by its inactive node. Once
    // the group no longer holds them, the -1 counts against the whole scene and puts 6 in front of
    // 1.
    Templates::Get().LoadText(R"(
        <Node name="Tree">
          <Node name="A">
            <Sprite sprite="Block" color="#010000"/>
            <Node name="A2"><Sprite sprite="Block" color="#020000"/></Node>
          </Node>
          <Node name="B">
            <Sprite sprite="Block" color="#030000"/>
            <Node name="B2"><Sprite sprite="Block" color="#040000"/></Node>
            <Node name="Hidden" active="false"><Sprite sprite="Block" color="#070000"/></Node>
          </Node>
          <SortingGroup name="G" order="1">
            <Node name="Parts">
              <Sprite sprite="Block" color="#050000"/>
              <Sprite sprite="Block" color="#060000" order="-1"/>
            </Node>
          </SortingGroup>
        </Node>)");
    // A Sprite element without a name is found as "Sprite". Where two siblings share that name, as
    // under Parts, the cases count on getting the first, which is number 5.
    const auto sprite = [](Node& tree, std::string_view path) {
        return tree.Find(path)->GetComponent<SpriteRenderer>();
    };
    const auto group = [](Node& tree) { return tree.Find("G")->GetComponent<SortingGroup>(); };
    struct Case {
        std::string_view change;
        std::function<void(Node&)> make;
        std::vector<int> painted;
    };
    const Case cases[] = {
        {"a node moved to another parent",
         [](Node& tree) { tree.Find("B/B2")->SetParent(tree.Find("A")); },
         {1, 2, 4, 3, 6, 5}},
        {"a node moved first among its siblings",
         [](Node& tree) { tree.Find("B")->SetAsFirstSibling(); },
         {3, 4, 1, 2, 6, 5}},
        {"a node deactivated", [](Node& tree) { tree.Find("A/A2")->SetActive(false); }, {1, 3, 4, 6, 5}},
        {"a node activated", [](Node& tree) { tree.Find("B/Hidden")->SetActive(true); }, {1, 2, 3, 4, 7, 6, 5}},
        {"a node destroyed", [](Node& tree) { DestroyImmediate(tree.Find("A/A2")); }, {1, 3, 4, 6, 5}},
        {"a node with a renderer added",
         [](Node& tree) {
             // The new node becomes the last child of A, so 8 is painted after 2 and before B's
             // sprites.
             const Ref<SpriteRenderer> added = Node::Create("New", tree.Find("A"))->AddComponent<SpriteRenderer>();
             added->sprite = Sprite::Get("Block");
             added->color = Color::FromRgb(0x080000);
         },
         {1, 2, 8, 3, 4, 6, 5}},
        {"a renderer disabled", [&](Node& tree) { sprite(tree, "A/Sprite")->SetEnabled(false); }, {2, 3, 4, 6, 5}},
        {"a renderer destroyed", [&](Node& tree) { DestroyImmediate(sprite(tree, "B/Sprite")); }, {1, 2, 4, 6, 5}},
        {"a renderer's order changed",
         [&](Node& tree) { sprite(tree, "B/B2/Sprite")->sortingOrder = -2; },
         {4, 1, 2, 3, 6, 5}},
        {"a renderer's layer changed",
         [&](Node& tree) { sprite(tree, "A/A2/Sprite")->sortingLayer = "Overlay"; },
         {1, 3, 4, 6, 5, 2}},
        {"a group disabled", [&](Node& tree) { group(tree)->SetEnabled(false); }, {6, 1, 2, 3, 4, 5}},
        {"a group's parts moved out of it",
         [](Node& tree) { tree.Find("G/Parts")->SetParent(tree.Find("B")); },
         {6, 1, 2, 3, 4, 5}},
        {"a group's order changed", [&](Node& tree) { group(tree)->sortingOrder = -1; }, {6, 5, 1, 2, 3, 4}},
        {"a group's parts deactivated", [](Node& tree) { tree.Find("G/Parts")->SetActive(false); }, {1, 2, 3, 4}},
        {"a node with a renderer added inside a group",
         [](Node& tree) {
             const Ref<Node> added = Node::Create("New", tree.Find("G/Parts"));
             const Ref<SpriteRenderer> renderer = added->AddComponent<SpriteRenderer>();
             renderer->sprite = Sprite::Get("Block");
             renderer->color = Color::FromRgb(0x080000);
             renderer->sortingOrder = -2;
         },
         {1, 2, 3, 4, 8, 6, 5}},
        {"a group's parts destroyed", [](Node& tree) { DestroyImmediate(tree.Find("G/Parts")); }, {1, 2, 3, 4}},
        {"a group switched off and on again",
         [&](Node& tree) {
             // Both switches fall between two frames, so the tree ends as it began and must paint
             // as before, with 6 and 5 still held together after the rest.
             group(tree)->SetEnabled(false);
             group(tree)->SetEnabled(true);
         },
         {1, 2, 3, 4, 6, 5}},
        {"a group's node deactivated and its parts changed while it was off",
         [&](Node& tree) {
             // The changes are made while the group is inactive and must not be lost for that: 5
             // stays disabled, and 6, now under B and outside the group, is sorted with the scene
             // and comes first.
             tree.Find("G")->SetActive(false);
             sprite(tree, "G/Parts/Sprite")->SetEnabled(false);
             tree.Find("G/Parts")->SetParent(tree.Find("B"));
             tree.Find("G")->SetActive(true);
         },
         {6, 1, 2, 3, 4}},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        const Ref<Node> tree = Instantiate("Tree");
        // Three unchanged frames come first, so that the tree's lists are already being kept when
        // the change is made. A change right after Instantiate would meet nothing kept and prove
        // little.
        for (int frame = 0; frame < 3; ++frame) ASSERT_THAT(PaintedMarks(), testing::ElementsAre(1, 2, 3, 4, 6, 5));
        change.make(*tree);
        EXPECT_THAT(PaintedMarks(), testing::ElementsAreArray(change.painted)) << "in the first frame after it";
        // The frame after a change may build its lists anew; the ones after it may use what that
        // frame kept, so an error in keeping would only show here.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_THAT(PaintedMarks(), testing::ElementsAreArray(change.painted)) << "in the frames after that";
        }
        // Frames have now been painted without the group, so enabling it must gather its parts
        // again from lists kept while they belonged to the scene.
        if (change.change == "a group disabled") {
            group(*tree)->SetEnabled(true);
            EXPECT_THAT(PaintedMarks(), testing::ElementsAre(1, 2, 3, 4, 6, 5)) << "enabled again";
        }
        DestroyImmediate(tree);
    }
}

// Random changes between frames, each frame checked against one painted after every tree was made to change.
TEST_F(Render, KeptPaintingListsAgreeWithAFreshWalkAfterRandomChanges) {
    // The fixed seed repeats the same choices from run to run, so a step that fails can be reached
    // again.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
    // The root stays at index 0. Steps pick the node to change from index 1 on, so the root is not
    // moved or destroyed, though it may be chosen as a new parent.
    std::vector<Ref<Node>> nodes{Node::Create("Root")};
    int marks = 0;
    const auto addNode = [&] {
        const Ref<Node> node = Node::Create("N", nodes[pick(static_cast<int>(nodes.size()))]);
        // Two nodes in three get a sprite. The mark is stored in the red channel, one byte, so the
        // marks stop at 250 and no two sprites share one.
        if (pick(3) > 0 && marks < 250) {
            const Ref<SpriteRenderer> sprite = node->AddComponent<SpriteRenderer>();
            sprite->sprite = Sprite::Get("Block");
            sprite->color = Color::FromRgb(static_cast<uint32_t>(++marks) << 16);
            sprite->sortingOrder = pick(3);
        }
        nodes.push_back(node);
    };
    for (int i = 0; i < 40; ++i) addNode();
    const auto everyTreeChanged = [&] {
        // Switching a node and switching it back leaves its state as it was but counts as a
        // change, so the next frame has to walk the tree afresh. Destroyed nodes are still in the
        // list until the next step clears them out, hence the check.
        for (const Ref<Node>& node : nodes) {
            if (!node) continue;
            node->SetActive(!node->IsActiveSelf());
            node->SetActive(!node->IsActiveSelf());
        }
    };
    for (int step = 0; step < 3'000; ++step) {
        std::erase_if(nodes, [](const Ref<Node>& node) { return !node; });
        // At least one node besides the root is needed: with the root alone, the pick below would
        // ask for a number from an empty range.
        if (nodes.size() < 2) addNode();
        const Ref<Node> node = nodes[1 + pick(static_cast<int>(nodes.size()) - 1)];
        const Ref<Node> other = nodes[pick(static_cast<int>(nodes.size()))];
        const Ref<SpriteRenderer> sprite = node->GetComponent<SpriteRenderer>();
        const Ref<SortingGroup> group = node->GetComponent<SortingGroup>();
        switch (pick(10)) {
            case 0:
            case 1:
                // A node may not go under itself or one of its own descendants, as that would
                // close a loop in the tree.
                if (!other->IsChildOf(node) && other != node) node->SetParent(other);
                break;
            case 2: node->SetSiblingIndex(pick(4)); break;
            case 3: node->SetActive(pick(4) != 0); break;
            case 4:
                if (sprite) sprite->SetEnabled(pick(4) != 0);
                break;
            case 5:
                if (sprite) sprite->sortingOrder = pick(3);
                if (group) group->sortingOrder = pick(3);
                break;
            case 6:
                // A node holds at most one group here: one that exists is switched or destroyed
                // with equal chance, and a new one is added only where none is.
                if (group) {
                    pick(2) ? group->SetEnabled(!group->IsEnabled()) : DestroyImmediate(group);
                } else {
                    node->AddComponent<SortingGroup>()->sortingOrder = pick(3);
                }
                break;
            case 7:
            case 8: addNode(); break;
            default:
                // One step in 40 destroys a node, while one in five adds one. Destroying takes the
                // node's descendants along, so equal chances would soon empty the tree.
                if (pick(4) == 0) DestroyImmediate(node);
                break;
        }
        // The order matters: the first painting uses whatever is still kept after the step's
        // change, and only then is every tree marked as changed. The second painting is thus the
        // model for the first.
        const std::vector<int> kept = PaintedMarks();
        everyTreeChanged();
        ASSERT_EQ(kept, PaintedMarks()) << "after step " << step;
    }
}

TEST_F(Render, ARendererAddedOrRemovedAfterAFrameIsPaintedOrNotInTheNext) {
    const Ref<Node> node = Node::Create("Plain");
    // Painting the node while it has no renderer gives the pass a chance to note it as empty. The
    // renderer added next must undo that, and its removal must leave no quad behind.
    EXPECT_EQ(PaintFrame().Vertices().size(), 0u);
    const Ref<SpriteRenderer> renderer = node->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Get("Block");
    EXPECT_EQ(PaintFrame().Vertices().size(), 4u);
    DestroyImmediate(renderer);
    EXPECT_EQ(PaintFrame().Vertices().size(), 0u);
}

/// A plain square in its own colour, painted as renderers other than sprites are.
class Square final : public Renderer {
public:
    // The tint handed in is multiplied with the square's own colour, which carries the mark that
    // the test reads back.
    void Draw(DrawList& list, Color tint) const override {
        list.AddRect(nullptr, GetNode()->World(), {{-0.5f, -0.5f}, {0.5f, 0.5f}}, {}, Tint(tint * color));
    }
    Color color;
};

// The pass notes which of a node's components are sprites and which other renderers, for as many components as its
// note holds, and asks each component beyond that: each kind is painted as itself, in the node's order, either way.
TEST_F(Render, SpritesAndOtherRenderersOnOneNodePaintInTheirOrderHoweverManyItHolds) {
    for (const int count : {3, 8, 12, 13, 20}) {
        SCOPED_TRACE(count);
        const Ref<Node> node = Node::Create("Crowded");
        std::vector<int> expected;
        for (int i = 0; i < count; ++i) {
            const auto mark = static_cast<uint32_t>(i + 1) << 16;
            // Plain components take up places among the renderers without painting, so a place in
            // the node and a place in the painting differ. With 8 components the kinds are square,
            // sprite, plain, square, sprite, sprite, plain, sprite, and the marks expected are 1,
            // 2, 4, 5, 6 and 8.
            if (i % 4 == 2) {
                node->AddComponent<Component>();
            } else if (i % 3 == 0) {
                node->AddComponent<Square>()->color = Color::FromRgb(mark);
                expected.push_back(i + 1);
            } else {
                const Ref<SpriteRenderer> sprite = node->AddComponent<SpriteRenderer>();
                sprite->sprite = Sprite::Get("Block");
                sprite->color = Color::FromRgb(mark);
                expected.push_back(i + 1);
            }
        }
        // The first frame comes from a fresh look at the node and the second may use what was
        // kept; both must agree.
        for (int frame = 0; frame < 2; ++frame) {
            std::vector<int> painted;
            for (const Vertex& vertex : PaintFrame().Vertices()) {
                if (painted.empty() || painted.back() != vertex.color.r) painted.push_back(vertex.color.r);
            }
            EXPECT_EQ(painted, expected) << "frame " << frame;
        }
        DestroyImmediate(node);
    }
}

TEST_F(Render, CapturesBlendingFlashAndTheCamerasColumn) {
    Screen::Resize({200, 100});
    const Ref<Node> scene = Make(R"(<Camera background="#0000FF"/>
                                    <Sprite sprite="Block" size="2"/>
                                    <Sprite sprite="Block" size="2" additive="true"/>
                                    <Sprite sprite="Block" size="2" flash="#FFFFFF"/>
                                    <Sprite sprite="Block" size="2"/>)");
    // The picture has 10 pixels to the unit and the camera's centre at (100, 50), so y = 3 lands
    // at row 20 and y = -3 at row 80. Child 0 is the camera, hence i + 1.
    const Vec2 places[] = {{0, 3}, {0, 0}, {0, -3}, {5, 0}};
    for (int i = 0; i < 4; ++i) scene->Child(i + 1)->SetPosition(places[i]);
    // The middle half of 200 pixels is columns 50 to 150. The sprite at x = 5 covers 140 to 160,
    // so 145 shows it and 155 falls outside.
    Camera::Main()->viewport = {{0.25f, 0.f}, {0.75f, 1.f}};

    const Bitmap picture = Screen::Capture();
    EXPECT_EQ(picture.At(100, 20), kRed);
    // Additive red is added to the blue background instead of covering it, which gives magenta.
    EXPECT_EQ(picture.At(100, 50), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(picture.At(100, 80), kWhite);
    EXPECT_EQ(picture.At(145, 50), kRed);
    EXPECT_EQ(picture.At(155, 50), kBlack) << "the half of the sprite outside the viewport";

    _texture.Edit({0, 0, 4, 1}) = Bitmap(8, 1, kWhite);
    EXPECT_EQ(Screen::Capture().At(100, 20), kWhite) << "an edited texture is uploaded again";
}

TEST(WindowSize, AnAskedSizeThatTheDesktopCannotShowShrinksInItsShape) {
    const PixelSize desktop{540, 883};
    // The tighter side sets one scale for both, and fractions are cut off: 1080x1920 is scaled by
    // 883 / 1920, which gives 496.7 by 883 and so 496. A size that fits is left as it is. A side
    // that would come to 0, as 2 * 540 / 100000 does, is held at 1.
    const std::pair<PixelSize, PixelSize> cases[] = {
        {{540, 883}, {540, 883}},   {{300, 400}, {300, 400}},  {{1080, 1920}, {496, 883}},
        {{1920, 1080}, {540, 303}}, {{2000, 883}, {540, 238}}, {{100000, 2}, {540, 1}},
    };
    for (const auto& [asked, fitted] : cases) {
        EXPECT_EQ(FitWithin(asked, desktop), fitted) << asked.width << "x" << asked.height;
    }
}

TEST_F(Render, CameraConvertsBetweenWorldViewportScreenAndCanvas) {
    Screen::Resize({720, 960});
    Make(R"(<Camera size="6"/>)");
    const Ref<Camera> camera = Camera::Main();
    // The viewport is 540 by 960 pixels. Size 6 is half the height in world units, so half the
    // width is 6 * 540 / 960 = 3.375. Around the camera at (0, 1) this gives a top of 7 and a
    // bottom of -5.
    camera->viewport = {{0.125f, 0.f}, {0.875f, 1.f}};
    camera->SetPosition({0.f, 1.f});

    const Vec2 topRight{3.375f, 7.f};
    EXPECT_THAT(camera->ViewportToWorldPoint({0, 0}), IsNear(Vec2(-3.375f, -5.f)));
    EXPECT_THAT(camera->WorldToViewportPoint(topRight), IsNear(Vec2(1, 1)));
    // Screen points count from the whole window: the right edge of the viewport is 0.875 * 720 =
    // 630. Canvas points count from the viewport, whose corner is (1080, 1920) whatever its
    // pixels.
    EXPECT_THAT(camera->WorldToScreenPoint(topRight), IsNear(Vec2(630, 960)));
    EXPECT_THAT(camera->WorldToCanvasPoint(topRight), IsNear(Vec2(1080, 1920)));
    EXPECT_THAT(camera->CanvasToWorldPoint({540, 960}), IsNear(Vec2(0, 1)));
}

TEST_F(Render, AMissingSpriteIsAnErrorUnlessOnlyAskedAbout) {
    const support::LogCapture log;
    // Asking whether a sprite exists, or getting one by an empty name, logs nothing. Getting one
    // by an unknown name logs an error, and a template that names one fails to load or
    // instantiate.
    EXPECT_FALSE(Sprite::Exists("Nothing"));
    EXPECT_FALSE(Sprite::Get(""));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_FALSE(Sprite::Get("Nothing"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Nothing")));
    EXPECT_THROW(Make(R"(<Sprite sprite="Nothing"/>)"), TemplateError);
}

// Each channel is clamped, multiplied by the alpha and rounded to the nearest byte, whatever comes in.
TEST(DrawList, TintPremultipliesAndRoundsEachChannelLikeTheScalarFormula) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(base::Clamp01(channel) * 255.f + 0.5f); };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The values include both sides of the range, NaN and infinities, and 0.5 / 255, which lies on
    // the border between byte 0 and byte 1, where a different way of rounding would show.
    const float values[] = {0.f,
                            -0.f,
                            1.f,
                            0.5f,
                            0.2f,
                            1.f / 255,
                            0.5f / 255,
                            0.999f,
                            1.5f,
                            -0.25f,
                            nan,
                            base::kInfinity,
                            -base::kInfinity,
                            0.7f,
                            0.123456f};
    for (const float alpha : values) {
        for (const float channel : values) {
            for (const bool additive : {false, true}) {
                const Color color{channel, 1.f - channel, channel * 0.5f, alpha};
                const float a = base::Clamp01(alpha);
                // Additive colours are multiplied by alpha like others but carry alpha 0, so that
                // blending adds them and takes nothing from what lies below. The batching tests
                // tell light by that 0.
                const Pixel expected{byte(color.r * a), byte(color.g * a), byte(color.b * a), byte(additive ? 0 : a)};
                EXPECT_EQ(Tint(color, additive), expected) << channel << " at alpha " << alpha << " " << additive;
            }
        }
    }
}

TEST(DrawList, NestedClipsIntersectAndSplitBatches) {
    DrawList list;
    const auto addQuad = [&] { list.AddRect(nullptr, {}, {{0, 0}, {1, 1}}, {}, kWhite); };
    // The view doubles lengths and turns y over from 200. The two clips share x 40 to 50 and y 10
    // to 20, which becomes x 80 to 100 and y 160 to 180 in pixels, so the rectangle is 20 by 20 at
    // (80, 160).
    list.SetView({base::kRight * 2.f, base::kDown * 2.f, {0, 200}});
    list.PushClip({{10, 10}, {50, 50}});
    list.PushClip({{40, 0}, {90, 20}});
    addQuad();
    list.PopClip();
    addQuad();
    list.PopClip();
    addQuad();

    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].clip, (PixelRect{80, 160, 20, 20}));
    EXPECT_EQ(list.Batches()[1].clip, (PixelRect{20, 100, 80, 80}));
    EXPECT_EQ(list.Batches()[2].clip, std::nullopt);
}

TEST(DrawList, APieceGoesOnWithTheLastCallOnlyUnderItsClip) {
    DrawList list;
    const Rect area{{0, 0}, {10, 10}};
    const auto addQuad = [&](float left) { list.AddRect(nullptr, {}, {{left, 0}, {left + 1, 1}}, {}, kWhite); };
    addQuad(0);
    list.PushClip(area);
    addQuad(0);
    addQuad(2);
    list.PopClip();
    // This quad has the clip of the first call, but the clipped quad at 0 lies over that place.
    // Joining the first call would paint it underneath, so it starts a third one.
    addQuad(0);
    // The last call is not clipped, so this one looks back for the clipped call, which nothing since overlaps.
    list.PushClip(area);
    addQuad(5);

    std::vector<std::pair<bool, std::size_t>> batches;
    for (const DrawList::Batch& batch : list.Batches()) batches.emplace_back(batch.clip.has_value(), batch.vertexCount);
    EXPECT_EQ(batches, (std::vector<std::pair<bool, std::size_t>>{{false, 4}, {true, 12}, {false, 4}}));

    list.Clear();
    list.PushClip(area);
    addQuad(0);
    addQuad(2);
    EXPECT_EQ(list.Batches().size(), 1u);
}

TEST(DrawList, GeometryJoinsAnEarlierCallOfItsTextureOnlyWhereNothingSinceOverlapsIt) {
    // Two atlases, painted A, B, A: the second A may move under B when the two do not overlap, or when both are light,
    // which only adds to what lies below.
    const Texture a(4, 4), b(4, 4);
    const Pixel light = Tint(base::Color::White(), true);
    const auto quadsOf = [](const DrawList& list, const DrawList::Batch& batch) {
        std::vector<float> lefts;
        for (int i = 0; i < batch.indexCount; i += 6) {
            // Indices count from the first vertex of their own call, so that offset has to be
            // added before looking into the joined vertices. Every sixth index is the first corner
            // of a quad.
            lefts.push_back(list.Vertices()[batch.firstVertex + list.Indices()[batch.firstIndex + i]].position.x);
        }
        return lefts;
    };
    // The quad of B covers 20 to 30. At 50 the second A is clear of it and joins the first call.
    // At 25 it overlaps, and may join only if both are light, since adding gives the same sum in
    // either order; one opaque quad among the two forces a third call.
    const struct {
        float secondLeft;
        Pixel middle;
        Pixel second;
        std::vector<std::pair<const Texture*, std::vector<float>>> batches;
    } cases[] = {
        {50, kRed, kWhite, {{&a, {0, 50}}, {&b, {20}}}},
        {25, kRed, kWhite, {{&a, {0}}, {&b, {20}}, {&a, {25}}}},
        {25, light, light, {{&a, {0, 25}}, {&b, {20}}}},
        {25, kRed, light, {{&a, {0}}, {&b, {20}}, {&a, {25}}}},
        {25, light, kWhite, {{&a, {0}}, {&b, {20}}, {&a, {25}}}},
    };
    for (const auto& [secondLeft, middle, second, expected] : cases) {
        DrawList list;
        list.AddRect(&a, {}, {{0, 0}, {10, 10}}, {}, kWhite);
        list.AddRect(&b, {}, {{20, 0}, {30, 10}}, {}, middle);
        list.AddRect(&a, {}, {{secondLeft, 0}, {secondLeft + 10, 10}}, {}, second);

        std::vector<std::pair<const Texture*, std::vector<float>>> batches;
        for (const DrawList::Batch& batch : list.Batches()) batches.emplace_back(batch.texture, quadsOf(list, batch));
        EXPECT_EQ(batches, expected) << "with the second quad of A at " << secondLeft << ", light " << (second.a == 0)
                                     << " over light " << (middle.a == 0);
        // Grouping may change which call a quad belongs to, but the three quads keep their 12
        // vertices however the calls are split.
        EXPECT_EQ(list.Vertices().size(), 12u);
    }
}

// Pieces that join an earlier call one after another, as a ribbon's or a system's particles do over the sprites of
// another atlas, are each held to what lies above that call then, also after the call above it has grown.
TEST(DrawList, PiecesThatJoinAnEarlierCallInARowStopWhereALaterCallLies) {
    const Texture a(4, 4), b(4, 4);
    const Pixel light = Tint(base::Color::White(), true);
    struct Piece {
        const Texture* texture;
        float left;
        Pixel color;
    };
    const auto lefts = [](const DrawList::Batch& batch) {
        std::vector<float> found;
        for (int i = 0; i < batch.vertexCount; i += 4) found.push_back(batch.vertices[i].position.x);
        return found;
    };
    // In the first case 50 and 60 join A's first call, 25 meets B at 20 and opens a new one, and
    // 70 simply goes on with that. In the second, B has grown to cover 70 to 80, so A at 75 may no
    // longer go below it. In the third, light at 25 joins under light, while the opaque piece at
    // 26 may not.
    const struct {
        std::vector<Piece> pieces;
        std::vector<std::pair<const Texture*, std::vector<float>>> batches;
    } cases[] = {
        {{{&a, 0, kWhite}, {&b, 20, kRed}, {&a, 50, kWhite}, {&a, 60, kWhite}, {&a, 25, kWhite}, {&a, 70, kWhite}},
         {{&a, {0, 50, 60}}, {&b, {20}}, {&a, {25, 70}}}},
        {{{&a, 0, kWhite}, {&b, 20, kRed}, {&a, 50, kWhite}, {&b, 70, kRed}, {&a, 75, kWhite}},
         {{&a, {0, 50}}, {&b, {20, 70}}, {&a, {75}}}},
        {{{&a, 0, kWhite}, {&b, 20, light}, {&a, 50, light}, {&a, 25, light}, {&a, 26, kWhite}},
         {{&a, {0, 50, 25}}, {&b, {20}}, {&a, {26}}}},
    };
    for (const auto& [pieces, expected] : cases) {
        DrawList list;
        for (const Piece& piece : pieces)
            list.AddRect(piece.texture, {}, {{piece.left, 0}, {piece.left + 10, 10}}, {}, piece.color);
        std::vector<std::pair<const Texture*, std::vector<float>>> batches;
        for (const DrawList::Batch& batch : list.Batches()) batches.emplace_back(batch.texture, lefts(batch));
        EXPECT_EQ(batches, expected) << "case of " << pieces.size() << " pieces";
    }
}

TEST(DrawList, EachCallHoldsItsOwnGeometryAndTheJoinedListAgreesWithIt) {
    // A, B, A overlapping makes three calls; the crowd that follows grows each call's storage past its first room.
    const Texture a(4, 4), b(4, 4);
    DrawList list;
    // Compares the two views of the same geometry: the spans that each batch holds itself and the
    // lists joined from them, addressed through firstVertex and firstIndex.
    const auto check = [&](std::size_t calls) {
        const std::span<const DrawList::Batch> batches = list.Batches();
        ASSERT_EQ(batches.size(), calls);
        for (const DrawList::Batch& batch : batches) {
            ASSERT_EQ(batch.vertices.size(), static_cast<std::size_t>(batch.vertexCount));
            ASSERT_EQ(batch.indices.size(), static_cast<std::size_t>(batch.indexCount));
            for (int i = 0; i < batch.vertexCount; ++i) {
                const Vertex &own = batch.vertices[i], &joined = list.Vertices()[batch.firstVertex + i];
                EXPECT_EQ(std::tie(own.position, own.uv, own.color),
                          std::tie(joined.position, joined.uv, joined.color));
            }
            // The indices are equal without any offset, because in the joined list too they count
            // from the first vertex of their batch.
            for (int i = 0; i < batch.indexCount; ++i)
                EXPECT_EQ(batch.indices[i], list.Indices()[batch.firstIndex + i]);
        }
    };
    list.AddRect(&a, {}, {{0, 0}, {10, 10}}, {}, kWhite);
    list.AddRect(&b, {}, {{5, 0}, {15, 10}}, {}, kWhite);
    list.AddRect(&a, {}, {{10, 0}, {20, 10}}, {}, kRed);
    check(3);
    // These lie on the last quad and have its texture, so they extend the third call: 1 + 200
    // quads of four vertices.
    for (int i = 0; i < 200; ++i) list.AddRect(&a, {}, {{10, 0}, {20, 10}}, {}, kWhite);
    check(3);
    EXPECT_EQ(list.Batches()[2].vertexCount, 4 * 201);
}

TEST(DrawList, ACallThatOutgrowsItsMemoryTakesWhatALargerCallOfTheLastFrameLeft) {
    // A crowd of A and one quad of B, then the same in the other order: the crowd's call is the second now, and it
    // takes the first call's memory instead of asking for more, giving its own in exchange.
    const Texture a(4, 4), b(4, 4);
    DrawList list;
    const auto crowd = [&] {
        for (int i = 0; i < 1000; ++i) list.AddRect(&a, {}, {{0, 0}, {10, 10}}, {}, kWhite);
    };
    const auto single = [&] { list.AddRect(&b, {}, {{1, 2}, {3, 4}}, {}, kRed); };
    crowd();
    single();
    // The room after the first frame is enough for both calls. The frames below need the large
    // piece for the second call instead of the first, so the total stays the same only if the
    // memory is exchanged.
    const std::size_t room = list.VertexRoom();
    for (int frame = 0; frame < 3; ++frame) {
        list.Clear();
        single();
        single();
        crowd();
        const std::span<const DrawList::Batch> batches = list.Batches();
        ASSERT_EQ(batches.size(), 2u);
        EXPECT_EQ(batches[0].texture, &b);
        ASSERT_EQ(batches[0].vertexCount, 8);
        for (int corner = 0; corner < 8; ++corner) EXPECT_EQ(batches[0].vertices[corner].color, kRed);
        // Vertex 4 is the first corner of the second quad, which has the same place as the first.
        // Checking both shows that the small call kept its contents while the larger one took over
        // its memory.
        EXPECT_EQ(batches[0].vertices[4].position, batches[0].vertices[0].position);
        EXPECT_EQ(batches[1].texture, &a);
        EXPECT_EQ(batches[1].vertexCount, 4000);
        EXPECT_EQ(list.VertexRoom(), room) << "frame " << frame;
    }
}

// A call of quads alone stores no indices of its own; one that also takes other shapes indexes its earlier quads too.
// Each frame starts every call afresh.
TEST(DrawList, EveryCallIndexesEachPieceByItsOwnCornersWhateverShapesItHolds) {
    const Texture a(4, 4), b(4, 4), c(4, 4);
    // The two triangles of a quad share the diagonal from its first corner to its third: for first
    // = 4 they are 4, 5, 6 and 4, 6, 7.
    const auto quad = [](int first) {
        return std::vector<int>{first, first + 1, first + 2, first, first + 2, first + 3};
    };
    const auto quads = [&](int count) {
        std::vector<int> indices;
        for (int i = 0; i < count; ++i) std::ranges::copy(quad(4 * i), std::back_inserter(indices));
        return indices;
    };
    const auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> joined;
        for (const std::vector<int>& part : parts) joined.insert(joined.end(), part.begin(), part.end());
        return joined;
    };
    const auto indicesOf = [](const DrawList& list) {
        std::vector<std::vector<int>> calls;
        for (const DrawList::Batch& batch : list.Batches())
            calls.emplace_back(batch.indices.begin(), batch.indices.end());
        return calls;
    };
    const std::array<Vertex, 4> strip{
        {{{0, 0}, {}, kWhite}, {{0, 1}, {}, kWhite}, {{1, 0}, {}, kWhite}, {{1, 1}, {}, kWhite}}};

    DrawList list;
    for (int i = 0; i < 3; ++i) list.AddRect(&a, {}, {{0, 0}, {1, 1}}, {}, kWhite);
    list.AddRect(&b, {}, {{0, 0}, {1, 1}}, {}, kWhite);
    list.AddQuad(&b, {{{{0, 0}, {}, kWhite}, {{1, 0}, {}, kWhite}, {{1, 1}, {}, kWhite}, {{0, 1}, {}, kWhite}}});
    // The two quads before it use vertices 0 to 7, so the strip has 8 to 11. Its second triangle
    // is 9, 11, 10 and not 9, 10, 11, which keeps the turn of the first one. The rectangle after
    // it begins at 12.
    list.AddStrip(&b, strip);
    list.AddRect(&b, {}, {{0, 0}, {1, 1}}, {}, kWhite);
    for (int i = 0; i < 50; ++i) list.AddRect(&c, {}, {{0, 0}, {1, 1}}, {}, kWhite);
    EXPECT_THAT(indicesOf(list),
                testing::ElementsAre(quads(3), join({quads(2), {8, 9, 10, 9, 11, 10}, quad(12)}), quads(50)));
    EXPECT_EQ(std::vector<int>(list.Indices().begin(), list.Indices().begin() + 18), quads(3));

    list.Clear();
    // The calls come in the other order now, so nothing may remain of the indices that the last
    // frame stored.
    list.AddRect(&b, {}, {{0, 0}, {1, 1}}, {}, kWhite);
    list.AddRect(&a, {}, {{0, 0}, {1, 1}}, {}, kWhite);
    const std::array<int, 3> triangle{0, 2, 1};
    // The caller's indices 0, 2, 1 count from the triangle's own corners and are moved up by the
    // four vertices of the quad before it, to 4, 6, 5. With three corners added, the next quad
    // begins at 7, not at a multiple of 4.
    list.AddTriangles(&a, std::span(strip).first(3), triangle);
    list.AddRect(&a, {}, {{0, 0}, {1, 1}}, {}, kWhite);
    EXPECT_THAT(indicesOf(list), testing::ElementsAre(quads(1), join({quad(0), {4, 6, 5}, quad(7)})));
}

TEST(DrawList, ARectangleInPixelsLandsWhereTheSameRectangleThroughTheViewDoes) {
    const Texture texture(4, 4);
    // The view swaps the axes and mirrors, and the placement turns and scales unevenly, so mixing
    // up axes or multiplying in the wrong order would move the corners.
    const base::Affine view{Vec2(0.f, -3.f), Vec2(-3.f, 0.f), {400, 300}};
    const base::Affine placement = base::Affine::From({7, -2}, 30, {2, 0.5f});
    const Rect area{{-0.5f, -1}, {1.5f, 0.5f}};
    // The far edge at 1.25 lies beyond the texture, so this also checks that both ways cut it back
    // to 1.
    const UvRect uv{{0.25f, 0.5f}, {0.75f, 1.25f}};
    DrawList viaView, inPixels;
    viaView.SetView(view);
    viaView.AddRect(&texture, placement, area, uv, kRed);
    // The view is applied by the caller here, after the placement; the list's own view has not
    // been set.
    inPixels.AddRectInPixels(&texture, view * placement, area, uv, kRed);
    ASSERT_EQ(inPixels.Vertices().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_THAT(inPixels.Vertices()[i].position, IsNear(viaView.Vertices()[i].position)) << "corner " << i;
        EXPECT_EQ(inPixels.Vertices()[i].uv, viaView.Vertices()[i].uv) << "corner " << i;
        EXPECT_EQ(inPixels.Vertices()[i].color, kRed);
    }
    // The texture coordinates are kept on the texture.
    EXPECT_EQ(inPixels.Vertices()[0].uv, Vec2(0.25f, 1));
    EXPECT_EQ(std::vector<int>(inPixels.Indices().begin(), inPixels.Indices().end()),
              (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

// A transform packed in registers and composed there gives the corners that the composed transform gives, exactly.
TEST(DrawList, APackedTransformComposesAsTheTransformDoes) {
    const Texture texture(4, 4);
    const base::Affine view{Vec2(0.f, -3.f), Vec2(-3.f, 0.f), {400, 300}};
    const DrawList::ClampedUv uv{{0, 0}, {1, 1}};
    const Rect area = Rect::Around({}, {1, 1});
    for (const base::Affine& inner :
         {base::Affine::From({7, -2}, 30, {2, 0.5f}), base::Affine::From({-0.1f, 3}, 200, {0.3f, 1.7f}),
          base::Affine{Vec2(0.f, 1e-3f), Vec2(-2.5f, 0.f), {1e4f, -3}}}) {
        DrawList composed, packed;
        composed.AddRectInPixels(&texture, view * inner, area, uv, kRed);
        // _mm_setr_ps fills the register from its lowest element up, so the x axis takes the lower
        // half and the y axis the upper half, the layout that Then is given here.
        const __m128 innerAxes = _mm_setr_ps(inner.xAxis.x, inner.xAxis.y, inner.yAxis.x, inner.yAxis.y);
        packed.AddRectInPixels(
            &texture, DrawList::PackedAffine::Of(view).Then(innerAxes, DrawList::PackedAffine::Load(inner.origin)),
            area, uv, kRed);
        ASSERT_EQ(packed.Vertices().size(), 4u);
        for (int i = 0; i < 4; ++i) {
            // Compared for equality, not nearness: both ways have to round alike. The last
            // transform mixes 0.001 with 10000, where another order of the sums could give other
            // last digits.
            EXPECT_EQ(packed.Vertices()[i].position, composed.Vertices()[i].position)
                << "corner " << i << " of " << inner.origin.x;
        }
    }
}

// A particle and its core in one call give the list that two calls give, whatever came before: a fresh list, the call
// of their texture, one that an earlier call of it may take them into, a call that stores indices, light.
TEST(DrawList, TwoRectanglesAtOnceLandWhereTwoCallsPutThem) {
    const Texture a(4, 4), b(4, 4);
    // The rectangles land around pixel (40, 30). Of the cases below, the area from (30, 20) to
    // (50, 40) covers them and the one from (100, 100) on lies clear of them.
    const base::Affine toPixels{Vec2(0.f, -3.f), Vec2(3.f, 0.f), {40, 30}};
    const DrawList::ClampedUv uv{{0.25f, 0.5f}, {0.75f, 1}};
    const Rect whole = Rect::Around({}, {1, 1}), core = Rect::Around({}, Vec2(0.6f));
    const Pixel light = Tint(base::Color::White(), true), dimLight = Tint(base::Color(1, 0, 0, 0.5f), true);
    const std::array<Vertex, 3> triangle{{{{0, 0}, {}, kWhite}, {{0, 1}, {}, kWhite}, {{1, 0}, {}, kWhite}}};
    const std::array<int, 3> corners{0, 1, 2};
    // A call of their texture, then one of another texture at `where`.
    const auto theirsThenAnother = [&](Rect where, Pixel color) -> std::function<void(DrawList&)> {
        // The returned function runs after this one has ended, so the area and colour are captured
        // by copy. The textures belong to the test and outlive it, so references do, and their
        // addresses must stay the same for the comparison.
        return [&a, &b, where, color](DrawList& list) {
            list.AddRect(&a, {}, {{0, 0}, {5, 5}}, {}, kWhite);
            list.AddRect(&b, {}, where, {}, color);
        };
    };
    const struct {
        std::string_view before;
        std::function<void(DrawList&)> paint;
        Pixel under, over;
    } cases[] = {
        {"nothing", [](DrawList&) {}, kRed, kWhite},
        {"a call of their texture", [&](DrawList& list) { list.AddRect(&a, {}, {{0, 0}, {5, 5}}, {}, kWhite); }, kRed,
         kWhite},
        {"their texture, then another elsewhere", theirsThenAnother({{100, 100}, {110, 110}}, kWhite), kRed, kWhite},
        {"their texture, then another over them", theirsThenAnother({{30, 20}, {50, 40}}, kWhite), kRed, kWhite},
        {"a triangle of their texture", [&](DrawList& list) { list.AddTriangles(&a, triangle, corners); }, kRed,
         kWhite},
        {"light under light", theirsThenAnother({{30, 20}, {50, 40}}, light), dimLight, light},
    };
    // Copies each call's texture, vertices and indices into plain values, so that one comparison
    // covers the geometry and also how it is split into calls.
    const auto batchesOf = [](const DrawList& list) {
        std::vector<std::tuple<const Texture*, std::vector<float>, std::vector<int>>> batches;
        for (const DrawList::Batch& batch : list.Batches()) {
            std::vector<float> vertices;
            for (const Vertex& vertex : batch.vertices) {
                vertices.insert(vertices.end(), {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y,
                                                 static_cast<float>(std::bit_cast<std::uint32_t>(vertex.color))});
            }
            batches.emplace_back(batch.texture, vertices, std::vector<int>(batch.indices.begin(), batch.indices.end()));
        }
        return batches;
    };
    for (const auto& [before, paint, under, over] : cases) {
        DrawList apart, together;
        for (DrawList* list : {&apart, &together}) {
            list->SetView(base::Affine());
            paint(*list);
        }
        // The model is two calls in painting order, first the whole rectangle and then the core
        // over it; the joint call has to keep that order within its batch.
        apart.AddRectInPixels(&a, toPixels, whole, uv, under);
        apart.AddRectInPixels(&a, toPixels, core, uv, over);
        together.AddTwoRectsInPixels(&a, toPixels, uv, whole, under, core, over);
        EXPECT_EQ(batchesOf(together), batchesOf(apart)) << "after " << before;
        // And what follows goes on from the same state.
        apart.AddRect(&a, {}, {{39, 29}, {41, 31}}, {}, kWhite);
        // One more overlapping quad shows what the lists remember, such as the areas covered and
        // the last call: a difference there would not yet be visible in the batches compared
        // before.
        together.AddRect(&a, {}, {{39, 29}, {41, 31}}, {}, kWhite);
        EXPECT_EQ(batchesOf(together), batchesOf(apart)) << "after " << before << " and one more";
    }
}

TEST(DrawList, ANineSliceKeepsItsBorderUntilThereIsNoRoomForIt) {
    const SpriteData panel{.size = {100, 100}, .border = {.left = 10, .top = 0, .right = 30, .bottom = 0}};
    // At 400 the borders keep their size, giving inner columns at 10 and 400 - 30 = 370. At 20 the
    // borders' 40 do not fit, so both are halved to 5 and 15, and the inner columns meet at 5. The
    // set merges equal columns.
    const std::pair<float, std::set<float>> cases[] = {{400, {0, 10, 370, 400}}, {20, {0, 5, 20}}};
    for (const auto& [width, expected] : cases) {
        DrawList list;
        list.AddSliced(Sprite(panel), {}, {{0, 0}, {width, 50}}, kWhite);
        std::set<float> columns;
        for (const Vertex& vertex : list.Vertices()) columns.insert(vertex.position.x);
        EXPECT_EQ(columns, expected);
    }
}

}  // namespace
}  // namespace engine
