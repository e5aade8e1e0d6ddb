#pragma once

#include <initializer_list>
#include <map>
#include <optional>

#include "engine/animation/clip_player.h"

namespace engine {

struct Element;

/// A figure whose bones are the nodes below it. Code starts its clips on two tracks, dresses it in skins, and pulls a
/// bone towards a point, which other bones can turn to follow.
class Skeleton final : public ClipPlayer {
public:
    Skeleton() : ClipPlayer(true) {}

    void Bind(Binder& binder) override;
    void Advance(float deltaTime) override;

    /// Always restarts. An unknown name is logged.
    void SetAnimation(int track, std::string_view name, bool loop, float mixTime = 0);
    /// Fades the track out.
    void SetEmptyAnimation(int track, float mixTime = 0);
    /// The same, once the track's clip is complete.
    void AddEmptyAnimation(int track, float mixTime) { _queuedFades.at(track) = mixTime; }
    const Playback& Current(int track) const { return PlaybackOn(track); }
    /// Back to how the template left it, but for its skins.
    void Reset();

    bool HasSkin(std::string_view name) const;
    /// Undresses it, then puts these on one over the other. Unknown names are skipped.
    void SetSkins(std::initializer_list<std::string_view> names);
    /// Tints every sprite of the figure, apart from their alpha.
    void SetColor(base::Color color);

    /// For a listener of OnPosed, and for that frame only: puts the bone on the point, or with `release` towards 1 ever
    /// nearer to its place in the template. An unknown bone is ignored.
    void PullBone(std::string_view name, base::Vec2 worldPoint, float release = 0);

    /// These two carry the track. A loop completes at the end of every pass.
    Event<int> OnStart;
    Event<int> OnComplete;
    /// Each frame, after the clips have posed the bones and before bones turn to their targets.
    Event<> OnPosed;

private:
    struct Bone {
        Ref<Node> node;
        base::Vec2 setupPosition;
        base::Color setupColor;
    };

    struct Attachment {
        std::string_view skin;
        AnimatedProperty* slot;
        Sprite sprite;
    };

    /// Turns a bone by as much as its target has swung round it, and may stretch it along its y axis to keep reaching.
    struct Aim {
        Ref<Node> bone;
        Ref<Node> target;
        base::Vec2 setupOffset;
        float limit = 180;
        bool stretches = false;
    };

    /// A bone as the clips left it, before it was pulled or turned.
    struct SavedPose {
        Ref<Node> bone;
        base::Vec2 position;
        float rotation;
        base::Vec2 scale;
    };

    void ReadSkin(const Element& skin);
    void ReadAim(const Element& aim);
    Ref<Node> RequireNode(const Element& user, std::string_view name) const;
    void AddBones(const Node& parent);
    void Turn(const Aim& aim);
    void SavePose(Node& bone);
    void RestorePoses();

    std::vector<Bone> _bones;
    std::map<std::string_view, AnimatedProperty> _slots;
    std::vector<std::string_view> _skins;
    std::vector<Attachment> _attachments;
    std::vector<Aim> _aims;
    std::vector<SavedPose> _savedPoses;
    std::array<std::optional<float>, kTrackCount> _queuedFades;
};

}  // namespace engine
