#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/async/event.h"
#include "engine/scene/component.h"

namespace engine {

/// What Animator and Skeleton have in common: the clips of their template, played on two tracks of which the second
/// lies over the first, and blended whenever a track changes its clip. They advance in the frame's animation phase.
class ClipPlayer : public Component {
public:
    static constexpr int kTrackCount = 2;

    /// What a track is playing.
    struct Playback {
        const Clip* clip = nullptr;
        bool loops = false;
        float time = 0;  ///< Seconds since it began, which go on past its end.

        explicit operator bool() const { return clip != nullptr; }
        std::string_view Name() const { return clip ? std::string_view(clip->name) : ""; }
        float Length() const { return clip ? clip->length : 0; }
        /// Whole passes, plus the fraction of this one.
        float NormalizedTime() const { return clip ? time / clip->length : 0; }
        /// Seconds into the clip: wrapped in a loop, and otherwise held at the end.
        float ClipTime() const;
        float RemainingTime() const { return Length() - ClipTime(); }
        /// A loop is complete after its first pass.
        bool IsComplete() const { return clip && time >= clip->length; }
    };

    void Bind(Binder& binder) override;
    void OnEnable() override;

    /// Moves on by this many seconds, times `speed`, and poses the nodes. With 0 it only catches up with requests.
    virtual void Advance(float deltaTime) = 0;

    bool HasClip(std::string_view name) const { return _clips->Find(name) != nullptr; }
    /// 0 for an unknown name.
    float ClipLength(std::string_view name) const;
    /// Whether the clip has an event with this name, or one that calls this handler. With no clip named, any will do.
    bool Raises(std::string_view event, std::string_view clip = {}) const;
    /// This node for no name; otherwise a path below it, or a name at any depth.
    Ref<Node> FindNode(std::string_view name) const;

    float speed = 1;
    bool unscaled = false;

protected:
    const ClipSet& Clips() const { return *_clips; }
    /// Named by the `default` attribute; may be null.
    const Clip* DefaultClip() const { return _defaultClip; }
    const Playback& PlaybackOn(int track) const { return _tracks.at(track).playback; }
    bool IsMixing(int track) const { return _tracks.at(track).mixLeft > 0; }

    /// Blends from whatever the track shows now. No clip fades it out.
    void Begin(int track, Playback playback, float mixTime);
    /// Moves the track on and raises the events that it passes. Returns how often it reached the clip's end, which is 0
    /// when a listener has replaced the clip.
    int MoveOn(int track, float deltaTime);
    void Pose();
    /// True when Pose would write just what it wrote last time: no track has begun anew, moved on or blended since,
    /// as with a clip that holds its last pose or a player whose speed is 0.
    bool IsPoseUnchanged() const;

private:
    friend class ClipPlayers;

    /// A track's say in one property. The value is already multiplied by the weight, so both blend alike.
    struct Influence {
        float value = 0;
        float weight = 0;
    };

    /// What each frame reads comes first, so that a blank second track costs one line of memory to pass over.
    struct Track {
        Playback playback;
        float mixTime = 0;
        float mixLeft = 0;
        int serial = 0;  ///< Changes with every Begin.
        int pass = 0;
        std::size_t nextCue = 0;
        /// What it was at the last Pose.
        int posedSerial = -1;
        float posedTime = 0;
        bool wasMixing = true;
        /// Nothing plays or fades out on it, and `shown` is all zeros: it has no say.
        bool isBlank = false;
        std::vector<Influence> shown;
        std::vector<Influence> mixedFrom;
    };

    static const ClipSet kNoClips;

    void FindTargets();
    void Sample(Track& track) const;
    void Raise(const Clip::Cue& cue);

    /// Starts to fetch what Advance reads of the player itself, and then, once that has come, what Pose reads
    /// elsewhere: for the loop over all players, which asks a few ahead.
    void PrefetchAdvance() const;
    void PrefetchPose() const;

    // Thousands advance in a crowded frame, so what that reads sits together behind the component's own fields, and
    // what only events, starts and rebinds need comes last.
    bool _isListed = false;
    const ClipSet* _clips = &kNoClips;

protected:
    /// An animator's trigger, which it takes at its next Advance. Kept here, among what every Advance reads.
    const Clip* _triggered = nullptr;

private:
    std::vector<AnimatedProperty> _properties;
    std::array<Track, kTrackCount> _tracks;
    const Clip* _defaultClip = nullptr;
    std::vector<std::function<void(std::string_view)>> _handlers;

public:
    /// The named events of the clips.
    Event<const std::string&> OnEvent;
};

}  // namespace engine
