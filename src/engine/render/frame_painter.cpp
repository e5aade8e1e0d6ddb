#include "engine/render/frame_painter.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/async/errors.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

/// Walks the scene trees and paints their renderers in sorted order. It keeps its memory from frame to frame.
class WorldPass {
public:
    void Paint(DrawList& list) {
        _items.clear();
        for (const Ref<Node>& root : Scenes::Get().AllRoots()) Collect(*root);
        PaintFrom(0, list);
    }

private:
    struct Roles {
        bool isRenderer;
        bool isGroup;
        bool paintsOwnTree;
    };

    struct Item {
        SortingLayer layer;
        int order;
        std::size_t placeInTree;
        const Sorted* component;
        bool isGroup;

        bool operator<(const Item& other) const {
            return std::tie(layer, order, placeInTree) < std::tie(other.layer, other.order, other.placeInTree);
        }
    };

    /// Remembered for each class, as casting every component in every frame would cost more than drawing it.
    Roles RolesOf(const Component& component) {
        const auto [entry, isNew] = _rolesOfClass.try_emplace(&typeid(component));
        if (isNew) {
            entry->second = {dynamic_cast<const Renderer*>(&component) != nullptr,
                             dynamic_cast<const SortingGroup*>(&component) != nullptr,
                             dynamic_cast<const PaintsOwnTree*>(&component) != nullptr};
        }
        return entry->second;
    }

    void Add(const Component& component, bool isGroup) {
        if (!component.IsActiveAndEnabled()) return;
        const auto& sorted = static_cast<const Sorted&>(component);
        _items.push_back({sorted.sortingLayer, sorted.sortingOrder, _items.size(), &sorted, isGroup});
    }

    /// What a node's note says once the pass has looked at its components: whether any of them paints, and, when the
    /// node holds only plain renderers among its first few components, which of them those are.
    enum Note : uint8_t { kNoted = 1, kPaints = 2, kPlain = 4 };
    static constexpr int kFirstRendererBit = 3;
    static constexpr std::size_t kNotedComponents = 8 - kFirstRendererBit;

    uint8_t NoteOf(const Node& node) {
        if (const uint8_t note = node.PaintNote(); note != 0) return note;
        const std::span<Component* const> components = node.ComponentPointers();
        uint8_t note = kNoted | (components.size() <= kNotedComponents ? kPlain : 0);
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Roles roles = RolesOf(*components[i]);
            if (roles.isRenderer || roles.isGroup || roles.paintsOwnTree) note |= kPaints;
            if (roles.isGroup || roles.paintsOwnTree) note &= ~kPlain;
            if (roles.isRenderer && i < kNotedComponents) note |= 1 << (kFirstRendererBit + i);
        }
        node.SetPaintNote(note);
        return note;
    }

    // Most nodes only move or animate what lies below them, and most of the rest hold nothing but renderers: the note
    // lets the walk pass the first without loading their components, and take the second without asking their class.
    void Collect(const Node& node, bool isOpenGroup = false) {
        if (!node.IsActiveInHierarchy()) return;
        const uint8_t note = NoteOf(node);
        if ((note & kPaints) && (note & kPlain)) {
            const std::span<Component* const> components = node.ComponentPointers();
            for (std::size_t i = 0; i < components.size(); ++i) {
                if (note & (1 << (kFirstRendererBit + i))) Add(*components[i], false);
            }
        } else if (note & kPaints) {
            const std::size_t firstOfNode = _items.size();
            for (const Component* component : node.ComponentPointers()) {
                const Roles roles = RolesOf(*component);
                const bool startsGroup = roles.isGroup && !isOpenGroup && component->IsActiveAndEnabled();
                const bool takesOver = startsGroup || roles.paintsOwnTree;
                if (takesOver) _items.resize(firstOfNode);
                if (startsGroup || roles.isRenderer) Add(*component, startsGroup);
                if (takesOver) return;
            }
        }
        for (const Node* child : node.ChildPointers()) Collect(*child);
    }

    /// Paints and removes the items from `first` on. A group's own items go on top of the stack while it is painted.
    void PaintFrom(std::size_t first, DrawList& list) {
        const std::size_t end = _items.size();
        std::sort(_items.begin() + static_cast<std::ptrdiff_t>(first), _items.end());
        for (std::size_t i = first; i < end; ++i) {
            const Sorted& component = *_items[i].component;
            if (_items[i].isGroup) {
                Collect(*component.GetNode(), true);
                PaintFrom(end, list);
            } else {
                Guarded([&] { static_cast<const Renderer&>(component).Draw(list, base::Color::White()); });
            }
        }
        _items.resize(first);
    }

    std::vector<Item> _items;
    std::unordered_map<const std::type_info*, Roles> _rolesOfClass;
};

void PaintWorld(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    list.SetView(Screen::ScreenToPixels());
    list.PushClip(camera ? camera->ScreenRect() : base::Rect{{}, Screen::Size()});
    if (camera && camera->background != base::Color::Black()) {
        list.AddRect(nullptr, {}, camera->ScreenRect(), {}, Tint(camera->background));
    }
    list.SetView(Screen::ScreenToPixels() * Camera::MainWorldToScreen());
    Engine::Service<WorldPass>().Paint(list);
    list.PopClip();
}

}  // namespace

const DrawList& PaintFrame() {
    DrawList& list = Engine::Service<DrawList>();
    list.Clear();
    GlyphAtlas::Get().BeginFrame();
    PaintWorld(list);
    list.SetView(Screen::ScreenToPixels() * Screen::CanvasToScreen());
    Canvases::Get().Paint(list);
    return list;
}

}  // namespace engine
