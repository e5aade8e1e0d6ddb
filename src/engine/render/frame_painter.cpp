#include "engine/render/frame_painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "engine/animation/particle_system.h"
#include "engine/async/errors.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

/// Walks the scene trees and paints their renderers in sorted order. It keeps its memory from frame to frame.
///
/// Most trees look the same from one frame to the next, so the pass keeps, for a node whose tree has not changed
/// since the last frame, the list of what that tree could paint, and reads the list in place of the tree. What the
/// nodes keep themselves tells it when a tree has changed. Whether each component is enabled, and its layer and
/// order, are looked at again in every frame.
class WorldPass {
public:
    void Paint(DrawList& list) {
        ++_frame;
        _entries.clear();
        for (const Ref<Node>& root : Scenes::Get().AllRoots()) GatherTree(*root, _entries);
        _items.clear();
        AddEntries(0);
        PaintFrom(0, list);
        if (_frame % kSlotSweepFrames == 0) SweepSlots();
    }

private:
    struct Roles {
        bool isRenderer;
        bool isGroup;
        bool paintsOwnTree;
        bool isSprite;
        bool isParticles;
    };

    /// A list of plain values that grows like a vector and is appended to inline, as the walk appends to one for
    /// nearly every node: a few entries at a time, too few for a call to be worth it.
    template <class T>
    class List {
    public:
        List() = default;
        List(const List&) = delete;
        List& operator=(const List&) = delete;
        ~List() { FreeHeap(); }

        std::size_t size() const { return _size; }
        bool empty() const { return _size == 0; }
        T* data() { return _data; }
        const T* data() const { return _data; }
        T& operator[](std::size_t index) { return _data[index]; }
        const T& operator[](std::size_t index) const { return _data[index]; }
        operator std::span<T>() { return {data(), _size}; }
        operator std::span<const T>() const { return {data(), _size}; }
        void clear() { _size = 0; }
        /// Grows without setting what comes in.
        void resize(std::size_t size) {
            if (size > _capacity) Grow(size);
            _size = static_cast<uint32_t>(size);
        }
        void push_back(const T& value) {
            if (_size == _capacity) Grow(_size + 1);
            _data[_size++] = value;
        }
        void append(std::span<const T> values) {
            if (_size + values.size() > _capacity) Grow(_size + values.size());
            T* to = data() + _size;
            for (const T& value : values) *to++ = value;
            _size += static_cast<uint32_t>(values.size());
        }
        /// Gives back the memory that it took.
        void release() {
            FreeHeap();
            _data = nullptr;
            _size = _capacity = 0;
        }

    protected:
        /// Room taken from the heap is never less than this, and room held elsewhere always less.
        static constexpr std::size_t kLeastTaken = 8;

        /// Starts out in room that is held elsewhere and outlives the list.
        void Hold(T* room, std::size_t count) {
            _data = room;
            _capacity = static_cast<uint32_t>(count);
        }

    private:
        void FreeHeap() {
            if (_capacity >= kLeastTaken) delete[] _data;
        }
        [[gnu::noinline]] void Grow(std::size_t size) {
            const std::size_t capacity = std::max({size, 2 * std::size_t{_capacity}, kLeastTaken});
            T* data = new T[capacity];
            std::copy_n(_data, _size, data);
            FreeHeap();
            _data = data;
            _capacity = static_cast<uint32_t>(capacity);
        }

        T* _data = nullptr;
        uint32_t _size = 0;
        uint32_t _capacity = 0;
    };
    /// A list that holds its first few values itself, so that a short list kept beside what it belongs to is read
    /// with it. It stays where it is made.
    template <class T, std::size_t kHeld>
    class HeldList : public List<T> {
        static_assert(kHeld < List<T>::kLeastTaken);

    public:
        HeldList() { this->Hold(_held.data(), kHeld); }
        void release() {
            List<T>::release();
            this->Hold(_held.data(), kHeld);
        }

    private:
        std::array<T, kHeld> _held;
    };

    /// Something that a tree could paint: a renderer, a sprite, or a group that paints its own tree. It names the
    /// component's node too, in the bits of the pointer that the node's alignment leaves free, so that painting a
    /// sprite and asking ahead for its node's place read nothing of the component's first line.
    enum class Kind : std::uintptr_t { kRenderer, kGroup, kSprite, kParticles };
    struct Entry {
        const Sorted* component;
        std::uintptr_t nodeAndKind;

        static constexpr std::uintptr_t kKindMask = 3;
        static_assert(alignof(Node) > kKindMask);

        static Entry Of(const Component* component, const Node& node, Kind kind) {
            return {static_cast<const Sorted*>(component),
                    reinterpret_cast<std::uintptr_t>(&node) | static_cast<std::uintptr_t>(kind)};
        }
        const Node& GetNode() const { return *reinterpret_cast<const Node*>(nodeAndKind & ~kKindMask); }
        Kind GetKind() const { return static_cast<Kind>(nodeAndKind & kKindMask); }
        bool IsGroup() const { return GetKind() == Kind::kGroup; }
    };

    /// The painting order packed into one number: the layer, the order, the place in the walk, and whether the
    /// component is a group. The walk goes in tree order, so ordering by the number orders as the rule says. The item
    /// names its entry, which holds until the item is painted.
    struct Item {
        uint64_t key;
        uint32_t entry;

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

    /// What the pass keeps for one node. The node holds the slot's number; the slot names the node back, so that a
    /// slot that was swept and given to another node is not taken for its own. A node that holds a group keeps a
    /// second list: what the group paints when its turn comes.
    ///
    /// A slot takes two lines of memory: the first holds all but the group's list, with room for one entry, as the
    /// tree of a unit paints one group and a walk over the crowd reads that line alone; the second holds the group's
    /// list, with room for a unit's few parts, which its turn reads after the first.
    struct alignas(64) Slot {
        const Node* owner = nullptr;
        /// The frame's number, going round.
        uint32_t lastUse = 0;
        bool isKept = false;
        bool isGroupKept = false;
        HeldList<Entry, 1> entries;
        HeldList<Entry, 4> groupEntries;
    };
    static_assert(sizeof(Slot) == 128);
    /// Slots stay where they are as more are added, since a walk holds its own while it makes its children's; they
    /// come in blocks of a size that finds a slot by a shift, as the walk looks up one for nearly every node.
    class Slots {
    public:
        std::size_t size() const { return _size; }
        Slot& operator[](std::size_t index) { return _blocks[index >> kBlockBits][index & kBlockMask]; }
        const Slot& operator[](std::size_t index) const { return _blocks[index >> kBlockBits][index & kBlockMask]; }
        void emplace_back() {
            if (_size == _blocks.size() << kBlockBits) _blocks.push_back(std::make_unique<Slot[]>(kBlockMask + 1));
            ++_size;
        }

    private:
        static constexpr int kBlockBits = 8;
        static constexpr std::size_t kBlockMask = (std::size_t{1} << kBlockBits) - 1;
        std::vector<std::unique_ptr<Slot[]>> _blocks;
        std::size_t _size = 0;
    };
    /// Slots that no walk has reached for this many frames go back for others to use.
    static constexpr uint64_t kSlotSweepFrames = 64;

    /// Remembered for each class, as casting every component in every frame would cost more than drawing it. A few
    /// classes are kept at hand, each in a place of its own picked by its address, as the map costs more to ask.
    Roles RolesOf(const Component& component) {
        const std::type_info* type = &typeid(component);
        auto& [recent, roles] =
            _recentRoles[reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info) % _recentRoles.size()];
        if (recent == type) return roles;
        const auto [entry, isNew] = _rolesOfClass.try_emplace(type);
        if (isNew) {
            entry->second = {dynamic_cast<const Renderer*>(&component) != nullptr,
                             dynamic_cast<const SortingGroup*>(&component) != nullptr,
                             dynamic_cast<const PaintsOwnTree*>(&component) != nullptr,
                             dynamic_cast<const SpriteRenderer*>(&component) != nullptr,
                             dynamic_cast<const ParticleSystem*>(&component) != nullptr};
        }
        recent = type;
        roles = entry->second;
        return roles;
    }

    /// What a node's note says once the pass has looked at its components: whether any of them paints, and, when the
    /// node holds only plain renderers among its first few components, which of them those are and which of those
    /// are sprites or particle systems.
    enum Note : uint32_t { kNoted = 1, kPaints = 2, kPlain = 4 };
    static constexpr int kFirstRendererBit = 3;
    static constexpr std::size_t kNotedComponents = 9;
    static constexpr int kFirstSpriteBit = kFirstRendererBit + kNotedComponents;
    static constexpr int kFirstParticlesBit = kFirstSpriteBit + kNotedComponents;
    static_assert(kFirstParticlesBit + kNotedComponents <= 32);

    uint32_t NoteOf(const Node& node) {
        if (const uint32_t note = node.PaintNote(); note != 0) return note;
        const std::span<Component* const> components = node.ComponentPointers();
        uint32_t note = kNoted | (components.size() <= kNotedComponents ? kPlain : 0);
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Roles roles = RolesOf(*components[i]);
            if (roles.isRenderer || roles.isGroup || roles.paintsOwnTree) note |= kPaints;
            if (roles.isGroup || roles.paintsOwnTree) note &= ~kPlain;
            if (roles.isRenderer && i < kNotedComponents) note |= 1u << (kFirstRendererBit + i);
            if (roles.isSprite && i < kNotedComponents) note |= 1u << (kFirstSpriteBit + i);
            if (roles.isParticles && i < kNotedComponents) note |= 1u << (kFirstParticlesBit + i);
        }
        node.SetPaintNote(note);
        return note;
    }

    /// The walk spends most of its time waiting for nodes and components to come from memory, so it asks for a few
    /// ahead at once: the parts of a node that it reads, and the flags, layer and order of a component.
    static void PrefetchNode(const Node* node) { node->PrefetchWalked(); }
    static void PrefetchComponent(const Component* component) {
        const char* bytes = reinterpret_cast<const char*>(component);
        __builtin_prefetch(bytes + sizeof(Component) - 8);
        __builtin_prefetch(bytes + sizeof(Component) + 8);
    }
    /// What drawing reads: a renderer's class, node and fields, and its node's place in the world; of a sprite, only
    /// the two lines after its first.
    static void PrefetchRenderer(const Entry& entry) {
        const char* bytes = reinterpret_cast<const char*>(entry.component);
        if (entry.GetKind() == Kind::kSprite) {
            __builtin_prefetch(bytes + 64);
            __builtin_prefetch(bytes + 128);
            return;
        }
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + sizeof(Component) + 8);
        __builtin_prefetch(bytes + sizeof(Component) + 72);
    }
    static void PrefetchPlace(const Node* node) { node->PrefetchPlace(); }
    static constexpr std::size_t kLookAhead = 4;

    /// A node keeps the number of its slot even if another pass, with slots of its own, comes to paint it.
    bool IsSlot(uint32_t number) const { return number != 0 && number <= _slots.size(); }

    void PrefetchSlot(const Node& node) const {
        if (const uint32_t number = node.PaintCache(); IsSlot(number)) __builtin_prefetch(&_slots[number - 1]);
    }
    void PrefetchList(const Node& node) const {
        const uint32_t number = node.PaintCache();
        if (!IsSlot(number)) return;
        const Slot& slot = _slots[number - 1];
        if (slot.owner == &node && slot.isKept && !slot.entries.empty()) __builtin_prefetch(slot.entries.data());
    }

    /// What a group's turn reads, in the order it reads it: its node's slot, the slot's kept list of what the group
    /// paints, and the components in that list. Each is asked for an item or two before the next stage needs it.
    const Slot* KeptGroupSlot(const Node& node) const {
        const uint32_t number = node.PaintCache();
        if (!IsSlot(number)) return nullptr;
        const Slot& slot = _slots[number - 1];
        return slot.owner == &node && slot.isGroupKept && !slot.groupEntries.empty() ? &slot : nullptr;
    }
    void PrefetchGroupList(const Node& node) const {
        if (const Slot* slot = KeptGroupSlot(node)) __builtin_prefetch(slot->groupEntries.data());
    }
    void PrefetchGroupComponents(const Node& node) const {
        if (const Slot* slot = KeptGroupSlot(node)) {
            for (const Entry& entry : std::span<const Entry>(slot->groupEntries)) PrefetchComponent(entry.component);
        }
    }

    Slot* SlotOf(const Node& node) {
        const uint32_t number = node.PaintCache();
        if (!IsSlot(number)) return nullptr;
        Slot& slot = _slots[number - 1];
        if (slot.owner != &node) return nullptr;
        slot.lastUse = static_cast<uint32_t>(_frame);
        return &slot;
    }

    Slot& NewSlot(const Node& node) {
        if (_freeSlots.empty()) {
            _slots.emplace_back();
            _freeSlots.push_back(static_cast<uint32_t>(_slots.size()));
        }
        const uint32_t number = _freeSlots.back();
        _freeSlots.pop_back();
        Slot& slot = _slots[number - 1];
        slot.owner = &node;
        slot.lastUse = static_cast<uint32_t>(_frame);
        slot.isKept = false;
        slot.isGroupKept = false;
        node.SetPaintCache(number);
        return slot;
    }

    void SweepSlots() {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            Slot& slot = _slots[i];
            if (!slot.owner || static_cast<uint32_t>(_frame) - slot.lastUse < kSlotSweepFrames) continue;
            slot.owner = nullptr;
            slot.entries.release();
            slot.groupEntries.release();
            _freeSlots.push_back(static_cast<uint32_t>(i + 1));
        }
    }

    /// Adds what the tree at `node` could paint to `out`, from the kept list where the tree is as it was. A node
    /// that is walked is fresh from then on, and its list is kept the next time the walk comes to it still fresh:
    /// nodes whose trees change in every frame, such as the holder of all shots, are walked without copying. A group
    /// that is switched on or off makes its node stale, so a kept list names only groups that were on when it was
    /// made. False if what was added may not be kept, because a disabled group is in it.
    bool GatherTree(const Node& node, List<Entry>& out) {
        if (!node.IsActiveInHierarchy()) return true;
        if (node.ChildPointers().empty()) return GatherNode(node, out);
        Slot* slot = SlotOf(node);
        if (!node.IsPaintFresh()) {
            node.SetPaintFresh(true);
            if (slot) slot->isKept = slot->isGroupKept = false;
            return GatherNode(node, out);
        }
        if (slot && slot->isKept) {
            out.append(slot->entries);
            return true;
        }
        if (!slot) slot = &NewSlot(node);
        slot->entries.clear();
        slot->isKept = GatherNode(node, slot->entries);
        out.append(slot->entries);
        return slot->isKept;
    }

    // Most nodes only move or animate what lies below them, and most of the rest hold nothing but renderers: the note
    // lets the walk pass the first without loading their components, and take the second without asking their class.
    bool GatherNode(const Node& node, List<Entry>& out, bool isOpenGroup = false) {
        if (!node.IsActiveInHierarchy()) return true;
        bool isKeepable = true;
        const uint32_t note = NoteOf(node);
        if ((note & kPaints) && (note & kPlain)) {
            const std::span<Component* const> components = node.ComponentPointers();
            for (std::size_t i = 0; i < components.size(); ++i) {
                if (note & (1u << (kFirstRendererBit + i))) {
                    static_assert(static_cast<int>(Kind::kRenderer) == 0 && static_cast<int>(Kind::kSprite) == 2 &&
                                  static_cast<int>(Kind::kParticles) == 3);
                    const uint32_t kind =
                        (note >> (kFirstSpriteBit + i) & 1) << 1 | (note >> (kFirstParticlesBit + i) & 1) * 3;
                    out.push_back(Entry::Of(components[i], node, static_cast<Kind>(kind)));
                }
            }
        } else if (note & kPaints) {
            const std::size_t firstOfNode = out.size();
            for (const Component* component : node.ComponentPointers()) {
                const Roles roles = RolesOf(*component);
                const bool startsGroup = roles.isGroup && !isOpenGroup && component->IsActiveAndEnabled();
                if (roles.isGroup && !isOpenGroup && !startsGroup) isKeepable = false;
                const bool takesOver = startsGroup || roles.paintsOwnTree;
                if (takesOver) out.resize(firstOfNode);
                if (startsGroup || roles.isRenderer) {
                    const Kind kind = startsGroup         ? Kind::kGroup
                                      : roles.isSprite    ? Kind::kSprite
                                      : roles.isParticles ? Kind::kParticles
                                                          : Kind::kRenderer;
                    out.push_back(Entry::Of(component, node, kind));
                }
                if (takesOver) return isKeepable;
            }
        }
        // The children come in stages: a node, then its slot, then the slot's list, each a few children ahead of the
        // one being gathered, so that each load has come by the time that the next stage needs it.
        const std::span<Node* const> children = node.ChildPointers();
        const std::size_t count = children.size();
        for (std::size_t i = 0; i < std::min(2 * kLookAhead, count); ++i) PrefetchNode(children[i]);
        for (std::size_t i = 0; i < count; ++i) {
            if (i + 2 * kLookAhead < count) PrefetchNode(children[i + 2 * kLookAhead]);
            if (i + kLookAhead < count) PrefetchSlot(*children[i + kLookAhead]);
            if (i + kLookAhead / 2 < count) PrefetchList(*children[i + kLookAhead / 2]);
            isKeepable &= GatherTree(*children[i], out);
        }
        return isKeepable;
    }

    /// Adds what the group on `node` paints to the entries, from the node's kept list where its tree is as it was.
    /// The walk that found the group this frame has already looked at whether it is.
    void GatherGroup(const Node& node) {
        Slot* slot = node.ChildPointers().empty() ? nullptr : SlotOf(node);
        if (!slot || !node.IsPaintFresh()) {
            GatherNode(node, _entries, true);
            return;
        }
        if (!slot->isGroupKept) {
            slot->groupEntries.clear();
            slot->isGroupKept = GatherNode(node, slot->groupEntries, true);
        }
        _entries.append(slot->groupEntries);
    }

    /// Makes items of the entries from `first` on, leaving out the components that are not enabled now.
    void AddEntries(std::size_t first) {
        const std::size_t end = _entries.size();
        for (std::size_t i = first; i < end; ++i) {
            if (i + kLookAhead < end) PrefetchComponent(_entries[i + kLookAhead].component);
            const Entry& entry = _entries[i];
            if (!entry.component->IsActiveAndEnabled()) continue;
            _items.push_back({KeyOf(*entry.component, _items.size(), entry.IsGroup()), static_cast<uint32_t>(i)});
        }
    }

    /// Small runs, such as a unit's own parts, come nearly in order and sort fastest by insertion. The walk made the
    /// long ones in tree order, so they only need a stable sort by layer and order: the pair is numbered densely from
    /// the layers in use and the span of orders, and sorted by its digits, lowest first: they are all counted in one
    /// pass, then placed in a pass each. A crowd of units ordered by depth spans some ten thousand orders, which takes
    /// two passes of seven-bit digits.
    void Sort(std::span<Item> items) {
        constexpr std::size_t kInsertionSortLimit = 24;
        if (items.size() <= kInsertionSortLimit) {
            for (std::size_t i = 1; i < items.size(); ++i) {
                const Item item = items[i];
                std::size_t j = i;
                for (; j > 0 && item < items[j - 1]; --j) items[j] = items[j - 1];
                items[j] = item;
            }
            return;
        }
        uint32_t lowest = UINT32_MAX;
        uint32_t highest = 0;
        uint32_t layers = 0;
        for (const Item& item : items) {
            lowest = std::min(lowest, OrderOf(item));
            highest = std::max(highest, OrderOf(item));
            layers |= 1u << LayerOf(item);
        }
        const uint64_t span = uint64_t{highest} - lowest + 1;
        const uint64_t numbers = span * static_cast<uint64_t>(std::popcount(layers));
        if (numbers > (uint64_t{1} << (2 * kDigitBits))) {
            std::sort(items.begin(), items.end());
            return;
        }
        // Each layer's numbers start where those of the layers in use below it end. The digits are as wide as the
        // numbers need, in one pass or two, and both passes are counted while the numbers are made. The number takes
        // the place of the layer, order and place in the item's key, which from then on is read only for whether the
        // item is a group.
        std::array<uint32_t, 32> layerStarts{};
        uint32_t layersBelow = 0;
        for (std::size_t layer = 0; layer < layerStarts.size(); ++layer) {
            layerStarts[layer] = static_cast<uint32_t>(layersBelow * span);
            layersBelow += layers >> layer & 1;
        }
        const int bits = std::bit_width(numbers - 1);
        const int passes = bits > kDigitBits ? 2 : 1;
        const int digitBits = (bits + passes - 1) / passes;
        const uint32_t digitMask = (1u << digitBits) - 1;
        const std::size_t digits = std::size_t{1} << digitBits;
        std::fill_n(_digitStarts[0].begin(), digits, 0);
        std::fill_n(_digitStarts[1].begin(), digits, 0);
        for (Item& item : items) {
            const uint32_t number = layerStarts[LayerOf(item)] + (OrderOf(item) - lowest);
            item.key = uint64_t{number} << 1 | (item.key & 1);
            ++_digitStarts[0][number & digitMask];
            ++_digitStarts[1][number >> digitBits & digitMask];
        }
        _sorted.resize(items.size());
        std::span<Item> from = items;
        std::span<Item> to = _sorted;
        for (int pass = 0; pass < passes && bits > 0; ++pass) {
            const int shift = 1 + pass * digitBits;
            const std::span<uint32_t> starts = std::span(_digitStarts[pass]).first(digits);
            uint32_t start = 0;
            for (uint32_t& digit : starts) start += std::exchange(digit, start);
            for (const Item& item : from) to[starts[item.key >> shift & digitMask]++] = item;
            std::swap(from, to);
        }
        if (from.data() != items.data()) std::ranges::copy(from, items.begin());
    }

    static uint32_t OrderOf(const Item& item) { return static_cast<uint32_t>(item.key >> kOrderShift); }
    static int LayerOf(const Item& item) { return static_cast<int>(item.key >> kLayerShift); }

    /// Paints and removes the items from `first` on. A group's own items go on top of the stack while it is painted.
    void PaintFrom(std::size_t first, DrawList& list) {
        const std::size_t end = _items.size();
        // A renderer reads itself, then the place of its node. A group's few items, such as a unit's parts, are too
        // few to ask ahead within the loop, so they are all asked for at once, before they are sorted.
        const bool isShort = end - first <= 2 * kLookAhead;
        // Gathering and painting a group adds to both lists, which may move them.
        const Item* items = _items.data();
        const Entry* entries = _entries.data();
        const auto entryOf = [&](std::size_t item) -> const Entry& { return entries[items[item].entry]; };
        if (isShort) {
            for (std::size_t i = first; i < end; ++i) {
                const Entry& entry = entryOf(i);
                PrefetchRenderer(entry);
                PrefetchPlace(&entry.GetNode());
            }
        }
        Sort(std::span<Item>(_items).subspan(first));
        for (std::size_t i = first; i < end; ++i) {
            if (!isShort) {
                if (i + 2 * kLookAhead < end) PrefetchRenderer(entryOf(i + 2 * kLookAhead));
                if (i + kLookAhead < end) {
                    const Entry& ahead = entryOf(i + kLookAhead);
                    PrefetchPlace(&ahead.GetNode());
                    // Its own line was asked for as far again ahead.
                    if (ahead.GetKind() == Kind::kParticles)
                        static_cast<const ParticleSystem&>(*ahead.component).PrefetchDrawn();
                }
                if (i + 3 < end && items[i + 3].IsGroup()) PrefetchSlot(entryOf(i + 3).GetNode());
                if (i + 2 < end && items[i + 2].IsGroup()) PrefetchGroupList(entryOf(i + 2).GetNode());
                if (i + 1 < end && items[i + 1].IsGroup()) PrefetchGroupComponents(entryOf(i + 1).GetNode());
            }
            const Entry entry = entryOf(i);
            if (items[i].IsGroup()) {
                const std::size_t firstEntry = _entries.size();
                GatherGroup(entry.GetNode());
                AddEntries(firstEntry);
                PaintFrom(end, list);
                _entries.resize(firstEntry);
                items = _items.data();
                entries = _entries.data();
            } else if (entry.GetKind() == Kind::kSprite) {
                Guarded([&] { static_cast<const SpriteRenderer&>(*entry.component).DrawOn(list, entry.GetNode()); });
            } else if (entry.GetKind() == Kind::kParticles) {
                // Called as its own class, the system's table of functions is not read: one that lives in the world's
                // space reads nothing of its first line.
                Guarded([&] { static_cast<const ParticleSystem&>(*entry.component).Draw(list, base::Color::White()); });
            } else {
                Guarded([&] { static_cast<const Renderer&>(*entry.component).Draw(list, base::Color::White()); });
            }
        }
        _items.resize(first);
    }

    List<Entry> _entries;
    List<Item> _items;

    static constexpr int kDigitBits = 11;
    std::array<std::array<uint32_t, std::size_t{1} << kDigitBits>, 2> _digitStarts{};
    List<Item> _sorted;
    Slots _slots;
    std::vector<uint32_t> _freeSlots;
    uint64_t _frame = 0;
    std::unordered_map<const std::type_info*, Roles> _rolesOfClass;
    std::array<std::pair<const std::type_info*, Roles>, 16> _recentRoles{};
};

base::Rect ViewedArea(const Ref<Camera>& camera) {
    return camera ? camera->ScreenRect() : base::Rect{{}, Screen::Size()};
}

void PaintWorld(DrawList& list, const Ref<Camera>& camera) {
    list.SetView(Screen::ScreenToPixels());
    list.PushClip(ViewedArea(camera));
    if (camera && camera->background != base::Color::Black()) {
        list.AddRect(nullptr, {}, camera->ScreenRect(), {}, Tint(camera->background));
    }
    const base::Affine worldToPixels = Screen::ScreenToPixels() * Camera::MainWorldToScreen();
    list.SetView(worldToPixels);
    Engine::Service<WorldPass>().Paint(list);
    if (DebugLines* lines = Engine::FindService<DebugLines>()) lines->Paint(list, worldToPixels, true);
    list.PopClip();
}

/// The debug lines that nothing may hide, over the canvases but still only where the camera looks.
void PaintLinesOnTop(DrawList& list, const Ref<Camera>& camera) {
    DebugLines* lines = Engine::FindService<DebugLines>();
    if (!lines) return;
    list.SetView(Screen::ScreenToPixels());
    list.PushClip(ViewedArea(camera));
    lines->Paint(list, Screen::ScreenToPixels() * Camera::MainWorldToScreen(), false);
    list.PopClip();
}

}  // namespace

const DrawList& PaintFrame() {
    DrawList& list = Engine::Service<DrawList>();
    list.Clear();
    GlyphAtlas::Get().BeginFrame();
    const Ref<Camera> camera = Camera::Main();
    PaintWorld(list, camera);
    list.SetView(Screen::ScreenToPixels() * Screen::CanvasToScreen());
    Canvases::Get().Paint(list);
    PaintLinesOnTop(list, camera);
    return list;
}

}  // namespace engine
