#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/two_ended_array.h"
#include "engine/scene/object.h"

namespace engine {

class Component;
class Node;
class Pool;

/// A node's children, in their order.
using ChildList = base::TwoEndedArray<Node*>;

enum class Search { ActiveOnly, IncludeInactive };

/// What the engine knows about one class of component.
struct ComponentKind {
    std::string_view name;
    Component* (*make)();
    bool hasUpdate;
    bool hasLateUpdate;
    bool watchesMoves;
    bool watchesParent;
    /// Whether switching it on or off changes how the world pass takes its node's tree.
    bool groupsPainting;
    /// The class's own Update and LateUpdate, called without reading the component's table of functions; null where
    /// the class hides its override, and the passes call it as any other then.
    void (*update)(Component&) = nullptr;
    void (*lateUpdate)(Component&) = nullptr;
    /// The class's Awake, OnEnable, OnDisable, OnSpawned and OnDespawned in the same way, so that switching a pooled
    /// object on or off need not read the line of each component that holds its table of functions; null where the
    /// class keeps Component's own, which does nothing, so there is nothing to call.
    void (*awake)(Component&) = nullptr;
    void (*onEnable)(Component&) = nullptr;
    void (*onDisable)(Component&) = nullptr;
    void (*onSpawned)(Component&) = nullptr;
    void (*onDespawned)(Component&) = nullptr;
};

/// A named object in a scene's tree: a place in the world, an active flag, children, and the components that give it
/// behaviour. Include component.h to add or look up components.
class alignas(64) Node final : public Object {
public:
    /// Without a parent it becomes a root of the active scene.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {}, bool isActive = true);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The layer that queries find the node's colliders on.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer) { _layer = std::move(layer); }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    // The tree

    enum class Keep { LocalTransform, WorldTransform };

    /// None for a root.
    Ref<Node> Parent() const { return ParentPointer(); }
    Ref<Node> Root();
    /// Becomes the last child. With no parent it becomes a root of the scene that it is in.
    void SetParent(Ref<Node> parent, Keep keep = Keep::LocalTransform);
    /// True for the node itself too.
    bool IsChildOf(Ref<const Node> ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// None when out of range.
    Ref<Node> Child(int index) const;
    /// A copy, so the loop over it may change the tree.
    std::vector<Ref<Node>> Children() const;
    /// Follows names separated by "/", through inactive nodes too.
    Ref<Node> Find(std::string_view path) const;
    /// The first node of this name at any depth below.
    Ref<Node> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// For walks that run no callbacks and change nothing.
    Node* ParentPointer() const { return _parent && !_parent->_isScene ? _parent : nullptr; }
    std::span<Node* const> ChildPointers() const { return _children; }
    std::span<Component* const> ComponentPointers() const { return _components; }

    // The transform. Rotations are degrees, counter-clockwise; a negative scale mirrors.

    base::Vec2 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    base::Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(base::Vec2 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(base::Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    /// From the node's space to the world's.
    const base::Affine& World() const {
        if (_seenVersion != kRootVersion) UpdateWorld();
        return _world;
    }
    base::Vec2 Position() const { return World().origin; }
    void SetPosition(base::Vec2 position);
    void Translate(base::Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the root down.
    base::Vec2 WorldScale() const;
    /// Unit vectors that follow the rotation only. Units and shots face up.
    base::Vec2 Up() const { return base::Perpendicular(Right()); }
    base::Vec2 Right() const { return base::DirectionOf(Rotation()); }
    void SetUp(base::Vec2 direction);
    base::Vec2 LocalToWorld(base::Vec2 point) const { return World().Point(point); }
    base::Vec2 WorldToLocal(base::Vec2 point) const { return World().Inverse().Point(point); }

    // Components. T is a component class or an interface.

    /// On an active node the component wakes and is enabled inside this call.
    template <class T>
    Ref<T> AddComponent();

    template <class T>
    Ref<T> GetComponent() const {
        for (Component* component : _components) {
            if (T* found = Cast<T>(component)) return found;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this node or the nearest one above it, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->_parent) {
            if (const Ref<T> found = node->GetComponent<T>()) return found;
        }
        return {};
    }

    /// On this node or below it, depth first. ActiveOnly leaves out children whose own flag is off.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> found = GetComponent<T>()) return found;
        for (const Node* child : _children) {
            if (!child->IsSearched(search)) continue;
            if (const Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, search);
        return found;
    }

    /// Kept here for the world pass, which notes what the node's components paint so that its next walk need not
    /// look at them. Zero whenever components have come or gone since.
    uint32_t PaintNote() const { return _paintNote; }
    void SetPaintNote(uint32_t note) const { _paintNote = note; }
    /// Also for the world pass: a place where it keeps what the node's tree paints, and whether the tree is as it was
    /// when the pass last looked. Whatever changes which components of the tree are there or active (a node added,
    /// removed, moved, reordered, activated or deactivated, a component added or removed) makes the node and every
    /// node above it stale.
    uint32_t PaintCache() const { return _paintCache; }
    /// For walks that visit thousands of nodes, to ask ahead for what they read: the flags, the children, the
    /// components and the world pass's notes; or the place in the world, whether it is stale, and what refreshing it
    /// reads.
    void PrefetchWalked() const {
        __builtin_prefetch(&_isActiveSelf);
        __builtin_prefetch(&_components);
    }
    void PrefetchPlace() const { __builtin_prefetch(&_world); }
    void SetPaintCache(uint32_t place) const { _paintCache = place; }
    bool IsPaintFresh() const { return _isPaintFresh; }
    void SetPaintFresh(bool isFresh) const { _isPaintFresh = isFresh; }

    // Pools

    /// The pool that this is the root of an instance of; null for other nodes.
    Pool* OwningPool() const { return _pool; }
    bool IsSpawned() const { return _spawnIndex >= 0; }
    /// Differs for every spawn, so that a holder can tell one use from the next.
    int SpawnSerial() const { return _spawnSerial; }

private:
    friend Component;
    friend Pool;
    friend class Scenes;
    friend class TemplateBuilder;

    Node() = default;

    template <class T>
    static T* Cast(Component* component);

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (Component* component : _components) {
            if (T* match = Cast<T>(component)) found.push_back(match);
        }
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const Node* child : _children) {
            if (child->IsSearched(search)) child->CollectBelow(found, search);
        }
    }

    bool IsSearched(Search search) const { return _isActiveSelf || search == Search::IncludeInactive; }

    static Node* Make(std::string name, Node* parent, bool isActive);
    void TearDown() override;
    void DoomComponents();
    Component& Attach(const ComponentKind& kind);
    void Launch(Component& component);
    void Detach(Component& component);
    void MoveUnder(Node* parent);
    /// The child's place in `_children`; throws if it is not there.
    std::size_t PlaceOfChild(const Node& child) const;
    void EraseChildAt(std::size_t place);
    /// Before the child at `place`, or last for a place of the count of children.
    void InsertChildAt(std::size_t place, Node& child);
    void RefreshActivity();
    bool ShouldBeActive() const {
        return _isActiveSelf && !_isDoomed && (_parent ? _parent->_isActiveInHierarchy : _isScene);
    }
    /// Given whether the parent is now active in the hierarchy, so that a node below need not read its parent.
    void SpreadActivity(std::vector<Component*>& affected, bool isParentActive);
    void NotifyChildrenChanged();
    void MarkPaintStale();
    void NotifyParentChanged();
    void MarkParentWatchers();
    void MarkMoved() {
        _seenVersion = kStaleVersion;
        ++s_worldChanges;
        if (_worldVersion & kWatchedBit) NotifyMoved();
    }
    void NotifyMoved();
    void MarkMoveWatchers();
    /// A scene is no parent in the world: its roots' places are their own.
    const Node* WorldParent() const {
        const Node* parent = _parent;
        return parent && (parent->_parent || !parent->_isScene) ? parent : nullptr;
    }
    void UpdateWorld() const;
    [[gnu::noinline]] void WalkUpWorld() const;
    void RefreshDownFrom(const Node& highest) const;
    void RefreshWorld(const Node* parent, uint16_t seen) const;

    static constexpr std::size_t kLineSize = 64;
    /// A node's world is made from its parent's and its own place. Each node counts the worlds that it has made, and
    /// keeps the count of its parent's that its own was made from: a world is current when that count is still the
    /// parent's and the node's own place has not changed since, which a move notes by forgetting the count. So a
    /// move touches only the node that moves, and not what lies below it. The counts go round; when a node's goes
    /// round, its children forget theirs.
    static constexpr uint16_t kVersionMask = 0x7FFF;
    /// In the node's count, apart from it: a component on the node or below it wants OnMoved.
    static constexpr uint16_t kWatchedBit = 0x8000;
    /// As the parent's count for a node whose place in the world is its own.
    static constexpr uint16_t kRootVersion = 0x8000;
    static constexpr uint16_t kStaleVersion = 0xFFFF;
    /// Counts whatever may leave a world out of date: a move, a new parent, a count that came round. While it stays
    /// the same, the parent of the node that the last full walk up found current is current still, so a read of the
    /// world of a node that lies one or two below it checks only the way up to it: the parts of one unit, read one
    /// after another, or the units of one crowd, walk up once and not once each.
    static inline uint64_t s_worldChanges = 0;
    static inline const Node* s_currentParent = nullptr;
    static inline uint64_t s_currentParentChanges = ~uint64_t{0};

    // Nodes begin on a line of memory of their own. The first holds the flags, the world pass's notes and the
    // children, which the world pass reads; the second holds the place in the world and all that a move, a read of
    // the world and refreshing it read. What only painting nodes, watched moves and pools read comes after.
    // PrefetchWalked and PrefetchPlace name the lines.
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    /// A scene is the hidden parent of its roots.
    bool _isScene = false;
    bool _isDoomed = false;
    mutable uint32_t _paintNote = 0;
    mutable bool _isPaintFresh = false;
    /// Whether a component on this node or below may want OnParentChanged. Once set it stays, and it is set on every
    /// node above one that has it.
    bool _hasParentWatchers = false;
    /// Whether `_moveWatchers` holds more than `_moveWatcher`, so that a move's walk need not load the list.
    bool _hasMoreMoveWatchers = false;
    /// Whether a node below this one has a component that wants OnMoved. Once set it stays.
    bool _hasMoveWatchersBelow = false;
    mutable uint32_t _paintCache = 0;
    ChildList _children;

    alignas(kLineSize) mutable base::Affine _world;
    base::Vec2 _position;
    base::Vec2 _scale{1.f, 1.f};
    base::Vec2 _localRight = base::kRight;
    Node* _parent = nullptr;
    float _rotation = 0.f;
    /// The count of worlds made, with kWatchedBit.
    mutable uint16_t _worldVersion = 0;
    /// The parent's count when the world was made, kRootVersion for a root, or kStaleVersion.
    mutable uint16_t _seenVersion = kStaleVersion;

    alignas(kLineSize) std::vector<Component*> _components;
    std::vector<Component*> _moveWatchers;
    /// The first of `_moveWatchers`, beside the list, so that a move of a node with one reads nothing of the list's.
    Component* _moveWatcher = nullptr;

    /// Beside the children, in the same order: the key that each was given as it was added at the end. Keys rise
    /// along the list until a child is put in the middle, so a child that leaves a parent of thousands is found by
    /// halving the keys, without reading the other children. `_siblingKey` is this node's own among its siblings.
    base::TwoEndedArray<uint64_t> _childKeys;
    uint64_t _lastChildKey = 0;
    uint64_t _siblingKey = 0;
    bool _areChildKeysInOrder = true;

    Pool* _pool = nullptr;
    int _poolStock = -1;
    int _spawnIndex = -1;
    int _spawnSerial = 0;

    std::string _name;
    std::string _tag;
    std::string _layer;
};

}  // namespace engine
