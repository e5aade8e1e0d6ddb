/*
 * Poses a figure of nodes frame by frame: clips set the bones, listeners may pull some of them,
 * and aimed bones then turn after their targets. Bones, skin slots and aims are gathered from the
 * nodes below once those are built. Pulls and turns lie on top of the clips' pose, so the bone's
 * pose is saved before each one, and the saved poses are put back before the clips pose again.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"

namespace engine {
namespace {

/// From a bone to its target, in the space that the bone's rotation counts in.
base::Vec2 OffsetOf(const Node& bone, const Node& target) {
    // Measuring in the parent's space leaves out the bone's own rotation and scale. The bone must
    // have a parent, as a node below the skeleton does.
    return bone.Parent()->WorldToLocal(target.Position()) - bone.LocalPosition();
}

}  // namespace

QS_COMPONENT(Skeleton);

void Skeleton::Bind(Binder& binder) {
    ClipPlayer::Bind(binder);
    binder.WhenBuilt([this, skins = binder.Data("Skin"), aims = binder.Data("Aim")] {
        AddBones(*GetNode());
        for (const Element* skin : skins) ReadSkin(*skin);
        for (const Element* aim : aims) ReadAim(*aim);
    });
    Reset();
}

void Skeleton::AddBones(const Node& parent) {
    for (Node* node : parent.ChildPointers()) {
        const Ref<SpriteRenderer> sprite = node->GetComponent<SpriteRenderer>();
        _bones.push_back({node, node->LocalPosition(), sprite ? sprite->color : base::Color::White()});
        AddBones(*node);
    }
}

void Skeleton::ReadSkin(const Element& skin) {
    const std::string* name = skin.Find("name");
    if (!name) skin.FailAsMissing("name");
    // Only a view of the name is kept, as with the keys of the slots, so the element's text must
    // outlast its use here.
    _skins.emplace_back(*name);
    for (const Element::Attribute& attribute : skin.attributes) {
        if (attribute.name == "name") continue;
        // Skins that dress the same node share one slot. A map does not move its values, so the
        // pointer in each attachment stays good as slots are added.
        AnimatedProperty& slot =
            _slots.try_emplace(attribute.name, *RequireNode(skin, attribute.name), Channel::Sprite).first->second;
        if (!slot.IsValid()) skin.Fail(fmt::format("'{}' shows no sprite", attribute.name));
        _attachments.push_back({*name, &slot, skin.Require<Sprite>(attribute.name)});
    }
}

void Skeleton::ReadAim(const Element& element) {
    Aim aim{RequireNode(element, element.Require<std::string>("bone")),
            RequireNode(element, element.Require<std::string>("at"))};
    element.Read("limit", aim.limit);
    element.Read("stretch", aim.stretches);
    aim.setupOffset = OffsetOf(*aim.bone, *aim.target);
    // A zero offset has no direction to measure a swing from, and Turn divides by its length.
    if (aim.setupOffset == base::Vec2()) element.Fail("the target must rest some way off the bone");
    _aims.push_back(aim);
}

Ref<Node> Skeleton::RequireNode(const Element& user, std::string_view name) const {
    const Ref<Node> node = FindNode(name);
    if (!node) user.Fail(fmt::format("there is no node '{}' below '{}'", name, Name()));
    return node;
}

void Skeleton::Advance(float deltaTime) {
    for (int track = 0; track < kTrackCount; ++track) {
        if (MoveOn(track, deltaTime) > 0) OnComplete.Dispatch(track);
        // Checked after the listeners have run, as one that starts another clip drops the queued
        // fade. The fade's length is passed by value, so it outlives the reset in
        // SetEmptyAnimation.
        if (_queuedFades[track] && Current(track).IsComplete()) SetEmptyAnimation(track, *_queuedFades[track]);
    }
    // Without this, turns would pile up on a bone whose rotation no clip sets: a steady swing of
    // 10 degrees would give 10, then 20, then 30.
    RestorePoses();
    Pose();
    OnPosed.Dispatch();
    for (const Aim& aim : _aims) Turn(aim);
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop, float mixTime) {
    const Clip* clip = Clips().Find(name);
    // Returns before anything changes, so the track keeps its clip and its queued fade.
    if (!clip) return base::LogError(fmt::format("The skeleton of {} has no clip '{}'", GetNode()->Path(), name));
    // Drops the fade meant for the clip being replaced, so AddEmptyAnimation has to follow this
    // call. A track out of range throws.
    _queuedFades.at(track).reset();
    Begin(track, {clip, loop}, mixTime);
    OnStart.Dispatch(track);
}

void Skeleton::SetEmptyAnimation(int track, float mixTime) {
    _queuedFades.at(track).reset();
    Begin(track, {}, mixTime);
}

void Skeleton::Reset() {
    for (int track = 0; track < kTrackCount; ++track) SetEmptyAnimation(track);
    // Goes straight to Begin, so OnStart is not dispatched.
    if (const Clip* clip = DefaultClip()) Begin(0, {clip, clip->loops}, 0);
    RestorePoses();
    Pose();
}

bool Skeleton::HasSkin(std::string_view name) const {
    return std::find(_skins.begin(), _skins.end(), name) != _skins.end();
}

void Skeleton::SetSkins(std::initializer_list<std::string_view> names) {
    for (auto& [name, slot] : _slots) slot.Rest();
    // Where two skins dress the same node, the one named last wins.
    for (const std::string_view name : names) {
        for (const Attachment& attachment : _attachments) {
            if (attachment.skin == name) attachment.slot->SetSprite(attachment.sprite);
        }
    }
}

void Skeleton::SetColor(base::Color color) {
    for (const Bone& bone : _bones) {
        const Ref<SpriteRenderer> sprite = bone.node ? bone.node->GetComponent<SpriteRenderer>() : nullptr;
        // Starts from the setup colour, so repeated calls do not multiply: 0.8 tinted by 0.5 gives
        // 0.4 each time.
        if (sprite) sprite->color = (bone.setupColor * color).WithAlpha(sprite->color.a);
    }
}

void Skeleton::PullBone(std::string_view name, base::Vec2 worldPoint, float release) {
    const auto bone = std::find_if(_bones.begin(), _bones.end(),
                                   [name](const Bone& bone) { return bone.node && bone.node->Name() == name; });
    if (bone == _bones.end()) return;
    SavePose(*bone->node);
    // Release leads to the template's place, not the clip's: from a point at x 10 to a setup x of
    // 2, a release of 0.25 gives 8.
    bone->node->SetLocalPosition(
        base::Lerp(bone->node->Parent()->WorldToLocal(worldPoint), bone->setupPosition, release));
}

void Skeleton::Turn(const Aim& aim) {
    if (!aim.bone || !aim.target) return;
    const base::Vec2 offset = OffsetOf(*aim.bone, *aim.target);
    const float swing = base::Clamp(base::SignedAngle(aim.setupOffset, offset), -aim.limit, aim.limit);
    SavePose(*aim.bone);
    aim.bone->SetLocalRotation(aim.bone->LocalRotation() + swing);
    if (aim.stretches) {
        // The limit holds back the turn but not the stretch: a distance of 3 against 2 in the
        // setup multiplies y by 1.5.
        aim.bone->SetLocalScale(aim.bone->LocalScale() *
                                base::Vec2(1, base::Length(offset) / base::Length(aim.setupOffset)));
    }
}

void Skeleton::SavePose(Node& bone) {
    _savedPoses.push_back({&bone, bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()});
}

void Skeleton::RestorePoses() {
    // Goes from last to first, as a bone both pulled and turned is saved twice and its earlier
    // entry holds the clips' pose.
    for (; !_savedPoses.empty(); _savedPoses.pop_back()) {
        const auto& [bone, position, rotation, scale] = _savedPoses.back();
        if (!bone) continue;
        bone->SetLocalPosition(position);
        bone->SetLocalRotation(rotation);
        bone->SetLocalScale(scale);
    }
}

}  // namespace engine
