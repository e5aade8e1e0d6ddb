/*
 * Keeps the tree of nodes and, for each node, whether it is active, where it is in the world and
 * which components it holds. Changes of parent go through MoveUnder, which edits both child lists,
 * marks paint stale and carries the watcher flags up. World transforms are made lazily: a move
 * only marks the node stale, and the next read compares counts up the tree and remakes what is out
 * of date. Activity is first written through a whole subtree and only then are components called.
 * TearDown disables first, then ends components, then children, and last unlinks the node.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

using base::Vec2;

// The components that activations under way have yet to call. Nested activations stack their own on top.
struct ActivationStack {
    // An activation owns the entries from the size it found on entry. A nested one appends above
    // them and cuts back to its own start, so the outer entries keep their indices even if the
    // vector moves in memory.
    std::vector<Component*> components;
};

// A scale of (-1, 1) gives a cross product of -1, so mirrored; (-1, -1) gives 1, which is only a
// half turn.
bool IsMirrored(const Node& node) {
    return base::Cross(node.World().xAxis, node.World().yAxis) < 0.f;
}

// With a divisor of zero no ratio exists, and the value is passed through as it is.
float SafeRatio(float value, float divisor) {
    return divisor == 0.f ? value : value / divisor;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent, bool isActive) {
    return Make(std::move(name), parent ? parent.Get() : Scenes::Get().ActiveScene(), isActive);
}

Node* Node::Make(std::string name, Node* parent, bool isActive) {
    Node* node = new Node;
    detail::Adopt(node);
    node->_name = std::move(name);
    node->_isActiveSelf = isActive;
    node->MoveUnder(parent);
    // Worked out after MoveUnder, because ShouldBeActive reads the parent's flag through _parent.
    node->_isActiveInHierarchy = node->ShouldBeActive();
    return node;
}

// ParentPointer hides the scene, so its name is left out: "gun" under the root "tank" gives
// "tank/gun".
std::string Node::Path() const {
    const Node* parent = ParentPointer();
    return parent ? parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool isActive) {
    if (std::exchange(_isActiveSelf, isActive) == isActive) return;
    // Needed even if the node stays inactive because of its parent: RefreshActivity returns early
    // then, and the nodes above would keep fresh paint flags.
    if (_parent) _parent->NotifyChildrenChanged();
    RefreshActivity();
}

// All flags in the subtree are settled before the first callback. Children's components are
// stacked before the node's own: with A on the node and B on its child, the stack is B, A. Both
// wake, then both are enabled in that order; switching off runs backwards, A then B.
void Node::RefreshActivity() {
    if (_isActiveInHierarchy == ShouldBeActive()) return;
    std::vector<Component*>& stack = Engine::Service<ActivationStack>().components;
    const size_t first = stack.size();
    SpreadActivity(stack, _parent ? _parent->_isActiveInHierarchy : _isScene);
    const size_t last = stack.size();
    if (_isActiveInHierarchy) {
        for (size_t i = first; i < last; ++i) stack[i]->WakeIfDue();
        for (size_t i = first; i < last; ++i) stack[i]->EnableIfDue();
    } else {
        for (size_t i = last; i > first; --i) stack[i - 1]->DisableIfDue();
    }
    stack.resize(first);
}

// Stops at a node whose state does not change, as what lies below depends only on that state and
// on its own flags. A child that is switched off itself therefore shields its whole subtree.
void Node::SpreadActivity(std::vector<Component*>& affected, bool isParentActive) {
    const bool shouldBeActive = _isActiveSelf && !_isDoomed && isParentActive;
    if (_isActiveInHierarchy == shouldBeActive) return;
    _isActiveInHierarchy = shouldBeActive;
    for (Node* child : _children) child->SpreadActivity(affected, shouldBeActive);
    // One at a time: a node has a few, and the general insert costs more than they do.
    for (Component* component : _components) {
        // The component holds a copy of the node's flag, first set in Attach, so the two must
        // change together.
        component->_isNodeActive = shouldBeActive;
        affected.push_back(component);
    }
}

Ref<Node> Node::Root() {
    Node* parent = ParentPointer();
    return parent ? parent->Root() : this;
}

// Does nothing for a node that is being torn down or has no parent, such as a scene.
void Node::SetParent(Ref<Node> parent, Keep keep) {
    if (_isDoomed || !_parent) return;
    // The _parent of the topmost node is the hidden scene, which ParentPointer does not show.
    Node* newParent = parent ? parent.Get() : Root()->_parent;
    if (newParent == _parent) return;
    // IsChildOf is true for the node itself as well, so both cases are refused. A loop in the tree
    // would leave the walks up through _parent without an end.
    if (parent && parent->IsChildOf(this)) throw std::logic_error("cannot put " + Path() + " under itself");

    if (keep == Keep::WorldTransform) {
        // Read before the move, since afterwards the same calls would answer relative to the new
        // parent.
        const Vec2 position = Position();
        const float rotation = Rotation();
        const Vec2 scale = WorldScale();
        MoveUnder(newParent);
        // MoveUnder tells no move watcher, and the setters below do so only when a local value
        // really changes.
        MarkMoved();
        const Vec2 parentScale = newParent->WorldScale();
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scale of 2 becomes a local 3.
        SetLocalScale({SafeRatio(scale.x, parentScale.x), SafeRatio(scale.y, parentScale.y)});
    } else {
        MoveUnder(newParent);
        MarkMoved();
    }
    NotifyParentChanged();
    RefreshActivity();
}

// A null parent leaves the node detached. The old list must be left before the new one is joined,
// because InsertChildAt overwrites the _siblingKey by which PlaceOfChild finds the node.
void Node::MoveUnder(Node* parent) {
    _seenVersion = kStaleVersion;
    // Ends the short cut in UpdateWorld, which trusts s_currentParent only while this count stands
    // still.
    ++s_worldChanges;
    if (Node* old = std::exchange(_parent, parent)) {
        old->EraseChildAt(old->PlaceOfChild(*this));
        old->NotifyChildrenChanged();
    }
    if (parent) {
        parent->InsertChildAt(parent->_children.size(), *this);
        // The nodes above the new place may not know of watchers in this subtree yet; without
        // these marks the walks down would skip it.
        if (_hasParentWatchers) parent->MarkParentWatchers();
        if (_worldVersion & kWatchedBit) parent->MarkMoveWatchers();
        parent->NotifyChildrenChanged();
    }
}

std::size_t Node::PlaceOfChild(const Node& child) const {
    std::size_t place = _children.size();
    // Keys 3, 5, 9 and a child with key 5 give place 1. The search halves the keys and does not
    // touch the siblings.
    if (_areChildKeysInOrder) {
        place = static_cast<std::size_t>(std::lower_bound(_childKeys.begin(), _childKeys.end(), child._siblingKey) -
                                         _childKeys.begin());
    } else {
        // From both ends at once: the short-lived children of a large parent are at the back, and a pool's resting
        // instances leave from the front, the longest rested first.
        place = _children.FindFromBothEnds([&child](const Node* sibling) { return sibling == &child; });
    }
    // Also catches a key search that ended on a different child, so a wrong entry is not erased.
    if (place >= _children.size() || _children[place] != &child)
        throw std::logic_error(child.Path() + " is not among its parent's children");
    return place;
}

// Both lists lose the same place, which keeps them parallel. Taking one out cannot disturb rising
// keys, but lost order comes back only once the list is empty.
void Node::EraseChildAt(std::size_t place) {
    _children.EraseAt(place);
    _childKeys.EraseAt(place);
    if (_children.empty()) _areChildKeysInOrder = true;
}

// The new key is larger than those given before, so adding at the end keeps the order. Putting a
// child at place 1 of keys 1, 2, 3 gives 1, 4, 2, 3, and PlaceOfChild has to scan from then on.
void Node::InsertChildAt(std::size_t place, Node& child) {
    child._siblingKey = ++_lastChildKey;
    if (place < _children.size()) _areChildKeysInOrder = false;
    _children.InsertAt(place, &child);
    _childKeys.InsertAt(place, child._siblingKey);
}

void Node::MarkParentWatchers() {
    // The condition does the work: it sets the flag and stops at the first node that had it, since
    // the nodes above that one have it too.
    for (Node* node = this; node && !std::exchange(node->_hasParentWatchers, true); node = node->_parent) {
    }
}

void Node::NotifyChildrenChanged() {
    MarkPaintStale();
    for (Component* component : _components) component->OnChildrenChanged();
}

void Node::MarkPaintStale() {
    // Goes all the way up without stopping at a stale node, because SetPaintFresh sets each node's
    // flag on its own.
    for (Node* node = this; node; node = node->_parent) node->_isPaintFresh = false;
}

// Only trees that hold a component that wants to know are walked.
void Node::NotifyParentChanged() {
    if (!_hasParentWatchers) return;
    for (Component* component : _components) component->OnParentChanged();
    for (Node* child : _children) child->NotifyParentChanged();
}

bool Node::IsChildOf(Ref<const Node> ancestor) const {
    return ancestor == this || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[index] : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    return {_children.begin(), _children.end()};
}

// Goes on to the next sibling of the same name if the rest of the path fails: for "a/b" with two
// children "a", the second is tried when the first has no "b".
Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    // Direct children come before deeper ones: a child "x" is found ahead of an "x" inside an
    // earlier sibling.
    if (const Ref<Node> found = Find(name)) return found;
    for (const Node* child : _children) {
        if (const Ref<Node> found = child->FindDescendant(name)) return found;
    }
    return {};
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(_parent->PlaceOfChild(*this)) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    _parent->EraseChildAt(_parent->PlaceOfChild(*this));
    // The count is read after the erase. Of three children, index 5 is clamped to 2, which is the
    // last place; SetAsLastSibling relies on this.
    _parent->InsertChildAt(static_cast<std::size_t>(base::Clamp(index, 0, _parent->ChildCount())), *this);
    _parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(_position, position) != position) MarkMoved();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) == degrees) return;
    // RefreshWorld reads this vector and not the angle, and watchers may read the world inside
    // MarkMoved, so it must be up to date first.
    _localRight = base::DirectionOf(degrees);
    MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) MarkMoved();
}

void Node::SetPosition(Vec2 position) {
    const Node* parent = ParentPointer();
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

float Node::Rotation() const {
    const Node* parent = ParentPointer();
    // A mirrored parent reverses the sense of turning: with the parent at 30 and a local 10, the
    // result is 20 and not 40.
    return parent ? parent->Rotation() + (IsMirrored(*parent) ? -_rotation : _rotation) : _rotation;
}

void Node::SetRotation(float degrees) {
    const Node* parent = ParentPointer();
    // The inverse of Rotation: 20 wanted under a mirrored parent at 30 gives (20 - 30) * -1 = 10.
    // The result is not wrapped into one turn.
    SetLocalRotation(parent ? (degrees - parent->Rotation()) * (IsMirrored(*parent) ? -1.f : 1.f) : degrees);
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetUp(Vec2 direction) {
    // A zero vector has no heading, so the rotation stays as it is.
    if (direction != Vec2{}) SetRotation(base::HeadingOf(direction));
}

// Only the trees that hold a component that wants to know are walked.
void Node::NotifyMoved() {
    if (_moveWatcher) {
        _moveWatcher->OnMoved();
        if (_hasMoreMoveWatchers) {
            for (std::size_t i = 1; i < _moveWatchers.size(); ++i) _moveWatchers[i]->OnMoved();
        }
    }
    if (!_hasMoveWatchersBelow) return;
    for (Node* child : _children) {
        if (child->_worldVersion & kWatchedBit) child->NotifyMoved();
    }
}

// Every node above one that is watched is watched too, so the walk up stops at the first that is.
void Node::MarkMoveWatchers() {
    for (Node* node = this; node; node = node->_parent) {
        // The bit alone may come from a watcher on the node itself, with the flag for those below
        // still unset, so only both together end the walk.
        const bool wasWatched = node->_hasMoveWatchersBelow && (node->_worldVersion & kWatchedBit);
        node->_hasMoveWatchersBelow = true;
        node->_worldVersion |= kWatchedBit;
        if (wasWatched) break;
    }
}

// A node one or two below the parent that the last walk up left current checks the way up only to it. Each way out
// is a jump, so that such a read costs no more than what it checks.
void Node::UpdateWorld() const {
    // While s_worldChanges stands still, s_currentParent is known to be current. If it is the
    // parent, one comparison is enough; if it is the grandparent, the parent is checked first;
    // otherwise the full walk runs.
    const Node* parent = _parent;
    if (s_currentParentChanges != s_worldChanges || !parent) return WalkUpWorld();
    if (const Node* current = s_currentParent; parent != current) {
        if (parent->_parent != current) return WalkUpWorld();
        if (parent->_seenVersion != (current->_worldVersion & kVersionMask)) return RefreshDownFrom(*parent);
    }
    if (const uint16_t seen = parent->_worldVersion & kVersionMask; _seenVersion != seen) RefreshWorld(parent, seen);
}

// The walk up from the node stops at the first root that is current, and notes the highest node whose world was made
// from what is no longer there: the worlds from that node down are made again.
void Node::WalkUpWorld() const {
    const Node* highestStale = nullptr;
    for (const Node* node = this; node->_seenVersion != kRootVersion;) {
        const Node* parent = node->_parent;
        if (!parent) {
            highestStale = node;
            break;
        }
        // A later match replaces an earlier one. Remaking the highest raises its count, which puts
        // the nodes below it on this path out of date even where their counts matched.
        if (node->_seenVersion != (parent->_worldVersion & kVersionMask)) highestStale = node;
        node = parent;
    }
    if (highestStale) RefreshDownFrom(*highestStale);
    // Noted after the refresh, which may itself raise s_worldChanges when a count goes round.
    if (const Node* worldParent = WorldParent()) {
        s_currentParent = worldParent;
        s_currentParentChanges = s_worldChanges;
    }
}

void Node::RefreshDownFrom(const Node& highest) const {
    const Node* parent = WorldParent();
    // Recurses up before it refreshes, because each world is multiplied from the parent's finished
    // one. It ends at a root as well, where WorldParent is null.
    if (this != &highest && parent) parent->RefreshDownFrom(highest);
    RefreshWorld(parent, parent ? parent->_worldVersion & kVersionMask : kRootVersion);
}

void Node::RefreshWorld(const Node* parent, uint16_t seen) const {
    const base::Affine local{_localRight * _scale.x, base::Perpendicular(_localRight) * _scale.y, _position};
    _world = parent ? parent->_world * local : local;
    _seenVersion = seen;
    uint16_t version = (_worldVersion & kVersionMask) + 1;
    // After 0x7FFF the count restarts at 0. A child that last saw an early count could later take
    // a new world for the old one, so the children are made to forget theirs.
    if (version > kVersionMask) {
        version = 0;
        ++s_worldChanges;
        for (Node* child : _children) child->_seenVersion = kStaleVersion;
    }
    _worldVersion = static_cast<uint16_t>((_worldVersion & kWatchedBit) | version);
}

Component& Node::Attach(const ComponentKind& kind) {
    if (IsDestroyed()) detail::ThrowNullReference("Node");
    Component* component = kind.make();
    detail::Adopt(component);
    component->_node = this;
    // Holds back the freeing of the node's memory until the component itself is freed.
    component->_nodePin = Pin(*this);
    component->_kind = &kind;
    component->_isNodeActive = _isActiveInHierarchy;
    _components.push_back(component);
    _paintNote = 0;
    MarkPaintStale();
    if (kind.watchesMoves) {
        _moveWatchers.push_back(component);
        _moveWatcher = _moveWatchers.front();
        _hasMoreMoveWatchers = _moveWatchers.size() > 1;
        _worldVersion |= kWatchedBit;
        if (_parent) _parent->MarkMoveWatchers();
    }
    if (kind.watchesParent) MarkParentWatchers();
    return *component;
}

// Attach only links the component; its first callbacks come from here, waking before enabling as
// in RefreshActivity.
void Node::Launch(Component& component) {
    component.WakeIfDue();
    component.EnableIfDue();
}

// Harmless if the component has already left, which TearDown relies on. The watched bits stay set
// here and above, so a later move may walk and find nobody to tell.
void Node::Detach(Component& component) {
    std::erase(_components, &component);
    _paintNote = 0;
    MarkPaintStale();
    std::erase(_moveWatchers, &component);
    _moveWatcher = _moveWatchers.empty() ? nullptr : _moveWatchers.front();
    _hasMoreMoveWatchers = _moveWatchers.size() > 1;
}

void Node::TearDown() {
    // Makes ShouldBeActive false, so the next line disables the whole subtree while its components
    // are still attached. It also makes SetParent refuse the node.
    _isDoomed = true;
    RefreshActivity();
    DoomComponents();
    // Each is taken out by hand too: one that is already ending, further up the stack, would not leave by itself.
    while (!_components.empty()) {
        Component* component = _components.back();
        DestroyImmediate(component);
        Detach(*component);
    }
    while (!_children.empty()) {
        Node* child = _children.back();
        DestroyImmediate(child);
        // A child that is already ending returns early from DestroyImmediate and would stay in the
        // list, so the loop would not end. For one that has unlinked itself this changes no list.
        child->MoveUnder(nullptr);
    }
    MoveUnder(nullptr);
}

void Node::DoomComponents() {
    // Copies keep the loops valid if the lists change on the way, and the parent check below
    // passes over children that have moved elsewhere.
    const std::vector<Component*> components = _components;
    for (Component* component : components) component->Doom();
    for (const Ref<Node>& child : Children()) {
        if (child && child->_parent == this) child->DoomComponents();
    }
}

}  // namespace engine
