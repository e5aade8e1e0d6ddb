/*
 * Keeps a table from each kind to the components registered under it, which enabling fills and
 * disabling or destruction empties. A component that leaves gives up its place without moving the
 * others, so the order of the rest is stable, and the lookups filter the empty places out.
 */
#include "framework/module/object_reference.h"

#include <map>

#include "engine/scene/binder.h"
#include "framework/pattern/static.h"

namespace framework {
namespace {

using engine::Ease;
using engine::Ref;
using engine::Tween;

/// The references of one kind. One that leaves frees its place; one that is destroyed reads as none in it.
struct Members {
    std::vector<Ref<ObjectReference>> places;
    std::vector<std::size_t> freePlaces;
};

Static<std::map<eObjectRefType, Members>> DicTypeReference;

}  // namespace

QS_COMPONENT(ObjectReference);

Ref<ObjectReference> ObjectReference::TryGetReference(eObjectRefType type) {
    const auto members = TryGetReferenceList(type);
    return members.empty() ? Ref<ObjectReference>() : members.front();
}

std::vector<Ref<ObjectReference>> ObjectReference::TryGetReferenceList(eObjectRefType type) {
    const auto found = DicTypeReference->find(type);
    if (found == DicTypeReference->end()) return {};
    std::vector<Ref<ObjectReference>> members = found->second.places;
    std::erase(members, nullptr);
    return members;
}

void ObjectReference::Bind(engine::Binder& binder) {
    binder.Field("referenceType", _type);
    binder.Field("bounceScale", _bounceScale);
    binder.Field("bounceDuration", _bounceDuration);
    binder.OptionalLink("bounceTarget", _bounceTarget);
}

void ObjectReference::OnEnable() {
    Add();
}

void ObjectReference::OnDisable() {
    Remove();
}

void ObjectReference::OnDestroy() {
    Remove();
}

// Remove looks under the current kind, so it has to run before the kind changes.
void ObjectReference::ChangeReferenceType(eObjectRefType type) {
    Remove();
    _type = type;
    Add();
}

void ObjectReference::Add() {
    auto& [places, freePlaces] = (*DicTypeReference)[_type];
    // A component can arrive here twice, for instance when its kind is changed while it is
    // disabled and it is enabled afterwards. It still gets one place.
    if (std::find(places.begin(), places.end(), this) != places.end()) return;
    if (freePlaces.empty()) {
        places.emplace_back(this);
    } else {
        // With A, B and C in places 0, 1 and 2, B leaving and then A gives the free list 1, 0. The
        // next newcomer takes place 0 and becomes the first of its kind.
        places[freePlaces.back()] = this;
        freePlaces.pop_back();
    }
}

void ObjectReference::Remove() {
    auto& [places, freePlaces] = (*DicTypeReference)[_type];
    if (const auto place = std::find(places.begin(), places.end(), this); place != places.end()) {
        *place = nullptr;
        freePlaces.push_back(place - places.begin());
    }
    // Once no live reference is left, the places and the free list go together. This also undoes
    // the empty entry that the lookup above makes for an unknown kind. It must stay last, since it
    // ends the life of what `places` and `freePlaces` refer to.
    if (TryGetReferenceList(_type).empty()) DicTypeReference->erase(_type);
}

void ObjectReference::Bounce() {
    constexpr float kRebound = 0.35f;
    const Ref<engine::Node> target = _bounceTarget ? _bounceTarget : GetNode();
    // With the default scale of 1.15 this is 1 - 0.15 * 0.35 = 0.9475. The node goes from 1 to
    // 1.15, to 0.9475 and back to 1, in 0.15 + 0.09 + 0.075 = 0.315 seconds.
    const float undershoot = 1 - (_bounceScale - 1) * kRebound;

    // A bounce that interrupts another starts from the full size again, not from wherever the last
    // one stood.
    _bounceSeq.Stop();
    target->SetLocalScale(1.f);
    _bounceSeq = Tween::Sequence(this)
                     .Unscaled()
                     .Chain(Tween::Scale(target, _bounceScale, _bounceDuration).WithEase(Ease::OutBack))
                     .Chain(Tween::Scale(target, undershoot, _bounceDuration * 0.6f).WithEase(Ease::InOutSine))
                     .Chain(Tween::Scale(target, 1.f, _bounceDuration * 0.5f).WithEase(Ease::OutSine));
}

}  // namespace framework
