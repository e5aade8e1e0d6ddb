#include "engine/render/frame_painter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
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

    /// The painting order packed into one number: the layer, the order, the place in the walk, and whether the
    /// component is a group. The walk goes in tree order, so ordering by the number orders as the rule says.
    struct Item {
        uint64_t key;
        const Sorted* component;

        bool IsGroup() const { return (key & 1) != 0; }
        bool operator<(const Item& other) const { return key < other.key; }
    };
    static constexpr int kPlaceBits = 27;
    static constexpr int kOrderShift = kPlaceBits + 1;
    static constexpr int kLayerShift = kOrderShift + 32;

    static uint64_t KeyOf(const Sorted& sorted, std::size_t place, bool isGroup) {
        const uint32_t order = static_cast<uint32_t>(sorted.sortingOrder) ^ 0x8000'0000u;
        return static_cast<uint64_t>(sorted.sortingLayer.Rank()) << kLayerShift |
               static_cast<uint64_t>(order) << kOrderShift |
               (static_cast<uint64_t>(place) & ((uint64_t{1} << kPlaceBits) - 1)) << 1 | (isGroup ? 1 : 0);
    }

    /// Remembered for each class, as casting every component in every frame would cost more than drawing it. The
    /// few classes seen last are kept at hand, as nodes of one kind tend to come together.
    Roles RolesOf(const Component& component) {
        const std::type_info* type = &typeid(component);
        for (const auto& [recent, roles] : _recentRoles) {
            if (recent == type) return roles;
        }
        const auto [entry, isNew] = _rolesOfClass.try_emplace(type);
        if (isNew) {
            entry->second = {dynamic_cast<const Renderer*>(&component) != nullptr,
                             dynamic_cast<const SortingGroup*>(&component) != nullptr,
                             dynamic_cast<const PaintsOwnTree*>(&component) != nullptr};
        }
        _recentRoles[_nextRecent] = {type, entry->second};
        _nextRecent = (_nextRecent + 1) % _recentRoles.size();
        return entry->second;
    }

    void Add(const Component& component, bool isGroup) {
        if (!component.IsActiveAndEnabled()) return;
        const auto& sorted = static_cast<const Sorted&>(component);
        _items.push_back({KeyOf(sorted, _items.size(), isGroup), &sorted});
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

    /// The walk spends most of its time waiting for nodes to come from memory, so it asks for a few ahead at once:
    /// the part of a node that it reads, and the components of a node that paints.
    static void Prefetch(const Node* node) {
        const char* bytes = reinterpret_cast<const char*>(node);
        __builtin_prefetch(bytes + sizeof(Node) / 4);
        __builtin_prefetch(bytes + sizeof(Node) / 2);
    }
    static constexpr std::size_t kLookAhead = 4;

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
        const std::span<Node* const> children = node.ChildPointers();
        for (std::size_t i = 0; i < std::min(kLookAhead, children.size()); ++i) Prefetch(children[i]);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + kLookAhead < children.size()) Prefetch(children[i + kLookAhead]);
            Collect(*children[i]);
        }
    }

    /// Small runs, such as a unit's own parts, come nearly in order, and sort fastest by insertion.
    static void Sort(std::span<Item> items) {
        constexpr std::size_t kInsertionSortLimit = 24;
        if (items.size() > kInsertionSortLimit) {
            std::sort(items.begin(), items.end());
            return;
        }
        for (std::size_t i = 1; i < items.size(); ++i) {
            const Item item = items[i];
            std::size_t j = i;
            for (; j > 0 && item < items[j - 1]; --j) items[j] = items[j - 1];
            items[j] = item;
        }
    }

    /// Paints and removes the items from `first` on. A group's own items go on top of the stack while it is painted.
    void PaintFrom(std::size_t first, DrawList& list) {
        const std::size_t end = _items.size();
        Sort(std::span(_items).subspan(first));
        for (std::size_t i = first; i < end; ++i) {
            if (i + kLookAhead < end) __builtin_prefetch(_items[i + kLookAhead].component);
            const Sorted& component = *_items[i].component;
            if (_items[i].IsGroup()) {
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
    std::array<std::pair<const std::type_info*, Roles>, 8> _recentRoles{};
    std::size_t _nextRecent = 0;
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
