#pragma once

#include <array>
#include <cstdint>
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
    void OnDisable() override;
    void OnDestroy() override;

    /// Moves on by this many seconds, times `speed`, and poses the nodes. With 0 it only catches up with requests.
    virtual void Advance(float deltaTime) = 0;

    bool HasClip(std::string_view name) const { return _clips->Find(name) != nullptr; }
    /// 0 for an unknown name.
    float ClipLength(std::string_view name) const;
    /// Whether the clip has an event with this name, or one that calls this handler. With no clip named, any will do.
    bool Raises(std::string_view event, std::string_view clip = {}) const;
    /// This node for no name; otherwise a path below it, or a name at any depth.
    Ref<Node> FindNode(std::string_view name) const;

protected:
    explicit ClipPlayer(bool isSkeleton) : _isSkeleton(isSkeleton) {}

    const ClipSet& Clips() const { return *_clips; }
    /// Named by the `default` attribute; may be null.
    const Clip* DefaultClip() const { return _defaultClip; }
    const Playback& PlaybackOn(int track) const { return _tracks.at(track).playback; }
    /// An animator's trigger; none drops it.
    void SetTriggered(const Clip* clip) {
        _triggered = clip;
        _hasTrigger = clip != nullptr;
    }
    bool IsMixing(int track) const { return _tracks.at(track).mixLeft > 0; }

    /// Blends from whatever the track shows now. No clip fades it out.
    void Begin(int track, Playback playback, float mixTime);
    /// Moves the track on and raises the events that it passes. Returns how often it reached the clip's end, which is 0
    /// when a listener has replaced the clip.
    int MoveOn(int track, float deltaTime);
    void Pose();
    /// Poses a plain clip that plays alone in one pass; false, having done nothing, for any other.
    bool PoseAlone();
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

    /// What each frame reads of a track. How long it blends, and what it blends from, lie elsewhere.
    struct Track {
        Playback playback;
        float mixLeft = 0;
        int pass = 0;
        uint32_t nextCue = 0;
        /// What it was at the last Pose.
        float posedTime = 0;
        uint16_t serial = 0;  ///< Changes with every Begin.
        uint16_t posedSerial = 0xFFFF;
        bool wasMixing = true;
        /// Nothing plays or fades out on it, and what it shows is all zeros: it has no say.
        bool isBlank = false;
    };

    /// One property that the clips move, with what each track shows of it: one line of memory for a pose to read.
    struct alignas(64) Target {
        AnimatedProperty property;
        std::array<Influence, kTrackCount> shown;
    };

    static const ClipSet kNoClips;

    void FindTargets();
    void Sample(int track);
    /// An animator never plays on the second track, which then stays blank and showing nothing.
    int TrackCount() const { return _isSkeleton ? kTrackCount : 1; }
    /// Calls `visit` with the index of each target that may have a say or be away from its rest, in order.
    template <class Visit>
    void ForEachBusy(Visit visit) const;
    /// Calls `take(target, value)` for each target that `clip` keys, with its value at `time`, a fraction of the clip.
    /// A stepped channel jumps from key to key, which only a clip that is not plain has.
    template <bool kMayStep, class Take>
    void SampleKeyed(const Clip& clip, float time, Take take);
    void Raise(const Clip::Cue& cue);
    /// For the loop over all players: calls the Advance of the class it is, from what that loop reads anyway.
    void AdvanceInLoop(float deltaTime);

    /// Starts to fetch what Advance reads of the player itself, and then, once that has come, what Pose reads
    /// elsewhere: for the loop over all players, which asks a few ahead.
    void PrefetchAdvance() const;
    void PrefetchPose() const;

    // What only events, starts and rebinds read fills the rest of the component's last line of memory.
    const ClipSet* _clips = &kNoClips;
    const Clip* _defaultClip = nullptr;
    std::vector<std::function<void(std::string_view)>> _handlers;

    // Thousands advance in a crowded frame, so all that an advance reads of the player itself lies in two lines of
    // its own, starting with what tells the loop over all players whether and how to advance it.
    // An animator plays on the first track only, and all that its advance reads of it lies in one line, starting with
    // what tells the loop over all players whether and how to advance it; a skeleton's second track lies in the next.
    alignas(64) bool _isAdvancing = false;  ///< Enabled, as the loop knows without asking the component.
    const bool _isSkeleton;

public:
    bool unscaled = false;

protected:
    /// Whether an animator holds a trigger, which it takes at its next Advance.
    bool _hasTrigger = false;

public:
    float speed = 1;

private:
    /// The elements of `_targetStore`, one for each of the clip set's targets.
    Target* _targets = nullptr;
    /// One bit for each of the first 32 targets: it may have a say, or be away from its rest. The others are all
    /// asked, so that a pose reads only the lines of what its clips move.
    uint32_t _busy = ~0u;
    uint32_t _targetCount = 0;
    std::array<Track, kTrackCount> _tracks;

protected:
    /// The trigger that `_hasTrigger` tells of.
    const Clip* _triggered = nullptr;

private:
    bool _isListed = false;
    std::array<float, kTrackCount> _mixTimes{};

    std::vector<Target> _targetStore;
    /// For each track, what each target showed when it began to blend.
    std::array<std::vector<Influence>, kTrackCount> _mixedFrom;

public:
    /// The named events of the clips.
    Event<const std::string&> OnEvent;
};

}  // namespace engine
