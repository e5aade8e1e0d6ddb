#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <typeinfo>
#include <unordered_map>

#include "engine/assets/sprite.h"
#include "engine/async/errors.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/shapes.h"

namespace engine {
namespace {

using Entry = Canvases::Entry;

/// How far outside its rectangle a graphic may paint, as the outline of a text does.
constexpr float kOverhang = 16;
constexpr float kPanelRim = 8;
constexpr base::Color kGreyedRendererTint{0.4f, 0.42f, 0.52f, 1.f};

/// What a class of component is to the canvas, remembered as casting each component in each frame costs more than
/// painting it.
struct CanvasRoles {
    bool isRect;
    bool isGraphic;
    bool isEffect;
    /// Other than a world canvas, which paints its own tree.
    bool isRenderer;
    bool isMask;
};

/// The map is asked for some thousands of components a frame, three times each, so a few classes are also kept at
/// hand, each in a place of its own picked by its address.
CanvasRoles RolesOf(const Component& component) {
    static std::unordered_map<const std::type_info*, CanvasRoles> rolesOfClass;
    static std::array<std::pair<const std::type_info*, CanvasRoles>, 64> recentRoles{};
    const std::type_info* type = &typeid(component);
    auto& [recent, roles] =
        recentRoles[reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info) % recentRoles.size()];
    if (recent == type) return roles;
    const auto [entry, isNew] = rolesOfClass.try_emplace(type);
    if (isNew) {
        entry->second = {dynamic_cast<const RectTransform*>(&component) != nullptr,
                         dynamic_cast<const Graphic*>(&component) != nullptr,
                         dynamic_cast<const ICanvasEffect*>(&component) != nullptr,
                         dynamic_cast<const Renderer*>(&component) && !dynamic_cast<const WorldCanvas*>(&component),
                         dynamic_cast<const Mask*>(&component) != nullptr};
    }
    recent = type;
    roles = entry->second;
    return roles;
}

void Collect(const Node& node, CanvasState state, std::vector<Entry>& entries) {
    if (!node.IsActiveInHierarchy()) return;
    // The roles of the node's first few components, asked once for the three loops below.
    const std::span<Component* const> components = node.ComponentPointers();
    std::array<CanvasRoles, 8> knownRoles;
    const std::size_t known = std::min(components.size(), knownRoles.size());
    for (std::size_t i = 0; i < known; ++i) knownRoles[i] = RolesOf(*components[i]);
    const auto rolesAt = [&](std::size_t i) { return i < known ? knownRoles[i] : RolesOf(*components[i]); };

    // Below a plain node a new tree of rectangles begins, which no parent has laid out.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!rolesAt(i).isRect) continue;
        if (auto* rect = static_cast<RectTransform*>(components[i]); rect->IsDirty()) rect->Refresh();
        break;
    }

    const size_t firstOfNode = entries.size();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i];
        const CanvasRoles roles = rolesAt(i);
        if (!component->IsActiveAndEnabled() || roles.isRect) continue;
        if (roles.isGraphic) {
            auto* graphic = static_cast<Graphic*>(component);
            entries.insert(graphic->IsBackground() ? entries.begin() + firstOfNode : entries.end(), {graphic, {}, {}});
        } else if (roles.isEffect) {
            dynamic_cast<const ICanvasEffect&>(*component).Apply(state);
        } else if (roles.isRenderer) {
            entries.push_back({nullptr, static_cast<Renderer*>(component), {}});
        }
    }
    for (size_t index = firstOfNode; index < entries.size(); ++index) entries[index].state = state;

    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!rolesAt(i).isMask) continue;
        if (const auto* mask = static_cast<Mask*>(components[i]); mask->IsEnabled()) {
            state.clip = state.clip ? state.clip->Intersection(mask->WorldArea()) : mask->WorldArea();
        }
        break;
    }
    for (const Node* child : node.ChildPointers()) Collect(*child, state, entries);
}

bool IsVisible(const Entry& entry) {
    if (entry.state.tint.a <= 0) return false;
    if (!entry.graphic || !entry.state.clip) return true;
    const base::Rect area = entry.graphic->GetRect()->LaidOutRect();
    return BoundsOf(entry.graphic->GetNode()->World(), {area.min - kOverhang, area.max + kOverhang})
        .Overlaps(*entry.state.clip);
}

void PaintEntry(const Entry& entry, DrawList& list, float pixelsPerUnit) {
    const CanvasState& state = entry.state;
    if (Graphic* graphic = entry.graphic) {
        graphic->Paint({list, state.warp * graphic->GetNode()->World(), graphic->GetRect()->LaidOutRect(), state.tint,
                        state.isGreyed, pixelsPerUnit});
        return;
    }
    const base::Affine view = list.View();
    const Defer restoreView([&] { list.SetView(view); });
    list.SetView(view * state.warp);
    entry.renderer->Draw(list, state.isGreyed ? state.tint * kGreyedRendererTint : state.tint);
}

void PaintEntries(const std::vector<Entry>& entries, DrawList& list) {
    const float pixelsPerUnit = Screen::CanvasScale();
    // Most entries have the clip of the one before them, which then stays in force: painting an entry leaves the
    // list's view and clips as it found them.
    std::optional<base::Rect> clip;
    for (const Entry& entry : entries) {
        if (!IsVisible(entry)) continue;
        if (entry.state.clip != clip) {
            if (clip) list.PopClip();
            clip = entry.state.clip;
            if (clip) list.PushClip(*clip);
        }
        Guarded([&] { PaintEntry(entry, list, pixelsPerUnit); });
    }
    if (clip) list.PopClip();
}

bool IsOutermost(const Canvas& canvas) {
    const Node* parent = canvas.GetNode()->ParentPointer();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

/// Sorts as the tree does. The ids tell apart the roots of different scenes.
std::vector<std::pair<int, int>> PlaceInTree(const Node* node) {
    std::vector<std::pair<int, int>> place;
    for (; node; node = node->ParentPointer()) place.emplace(place.begin(), node->SiblingIndex(), node->InstanceId());
    return place;
}

}  // namespace

QS_COMPONENT(Canvas);
QS_COMPONENT(WorldCanvas);
QS_COMPONENT(CanvasGroup);
QS_COMPONENT(Mask);

base::Rect Canvas::ScreenArea() {
    const base::Rect screen = Screen::AreaOnCanvas();
    const float extra = std::round((screen.Height() - Screen::kCanvasSize.y) / 2);
    return {{0, -extra}, Screen::kCanvasSize + base::Vec2(0, extra)};
}

void Canvas::Bind(Binder& binder) {
    Widget::Bind(binder);
    binder.Field("order", _order);
    binder.Field("input", _isInputEnabled);
}

void Canvas::OnEnable() {
    GetRect()->MarkDirty();
    Canvases::Get()._enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Canvases::Get()._enabled, this);
}

void Canvas::Apply(CanvasState& state) const {
    state.isTouchable &= _isInputEnabled;
    if (!_order) return;
    state.order = *_order;
    state.clip = ScreenArea();
}

void WorldCanvas::Bind(Binder& binder) {
    Renderer::Bind(binder);
    binder.Require<RectTransform>();
    GetNode()->SetLocalScale(GetNode()->LocalScale() / kPixelsPerUnit);
}

void WorldCanvas::Draw(DrawList& list, base::Color tint) const {
    std::vector<Entry>& entries = Engine::Service<std::vector<Entry>>();
    entries.clear();
    CanvasState state;
    state.tint = tint;
    Collect(*GetNode(), state, entries);
    PaintEntries(entries, list);
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* above = &node; above; above = above->ParentPointer()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->_isInteractable) return false;
    }
    return true;
}

void CanvasGroup::Bind(Binder& binder) {
    if (binder.GetElement().tag == "CanvasGroup") binder.Require<RectTransform>();
    binder.Field("alpha", _alpha);
    binder.Field("greyed", _isGreyed);
    binder.Field("blocksTouches", _blocksTouches);
}

void CanvasGroup::Apply(CanvasState& state) const {
    state.tint.a *= _alpha;
    state.isGreyed |= _isGreyed;
    state.isTouchable &= _blocksTouches;
}

base::Rect Mask::WorldArea() const {
    const Ref<Image> panel = GetComponent<Image>();
    const float rim = panel && panel->GetSprite().IsSliced() ? kPanelRim : 0;
    const base::Rect area = GetRect()->LaidOutRect();
    return BoundsOf(GetNode()->World(), {area.min + rim, area.max - rim});
}

Canvases& Canvases::Get() {
    return Engine::Service<Canvases>();
}

Canvases::Canvases() {
    Screen::OnResized().AddListener(this, &Canvases::FitToScreen);
}

void Canvases::FitToScreen() {
    for (const Ref<Canvas>& canvas : _enabled) canvas->GetRect()->MarkDirty();
}

const std::vector<Entry>& Canvases::Flatten() {
    // Each root's place in the tree is found once, and not again at each comparison that the sort makes.
    std::vector<std::pair<std::vector<std::pair<int, int>>, Ref<Canvas>>> roots;
    for (const Ref<Canvas>& canvas : _enabled) {
        if (IsOutermost(*canvas)) roots.emplace_back(PlaceInTree(canvas->GetNode()), canvas);
    }
    std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    _entries.clear();
    CanvasState state;
    state.clip = Canvas::ScreenArea();
    for (const auto& [place, root] : roots) Collect(*root->GetNode(), state, _entries);
    // Most frames have nothing to sort, and a stable sort would still take memory to find that out.
    const auto byOrder = [](const Entry& a, const Entry& b) { return a.state.order < b.state.order; };
    if (!std::is_sorted(_entries.begin(), _entries.end(), byOrder)) {
        std::stable_sort(_entries.begin(), _entries.end(), byOrder);
    }
    return _entries;
}

void Canvases::Paint(DrawList& list) {
    PaintEntries(Flatten(), list);
}

Ref<Graphic> Canvases::GraphicAt(base::Vec2 point) {
    const std::vector<Entry>& entries = Flatten();
    const auto hit = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& entry) {
        return entry.graphic && entry.graphic->IsTouchable() && entry.state.isTouchable &&
               entry.state.clip->Contains(point) && entry.graphic->Covers(point);
    });
    return hit == entries.rend() ? nullptr : hit->graphic;
}

std::vector<Ref<Graphic>> Canvases::VisibleGraphics() {
    std::vector<Ref<Graphic>> graphics;
    for (const Entry& entry : Flatten()) {
        if (entry.graphic && IsVisible(entry)) graphics.emplace_back(entry.graphic);
    }
    return graphics;
}

}  // namespace engine
