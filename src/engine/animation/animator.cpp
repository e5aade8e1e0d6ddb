/*
 * Runs a state machine on track 0 of the player, with one clip as the current state. A trigger is
 * resolved to its clip when set and waits until Advance enters it, while Play and Rebind enter at
 * once. Both ways lead through Enter to Begin; MoveOn then moves the time and Pose writes the
 * nodes.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/scene/binder.h"

namespace engine {

QS_COMPONENT(Animator);

void Animator::Bind(Binder& binder) {
    ClipPlayer::Bind(binder);
    Rebind();
}

void Animator::Advance(float deltaTime) {
    // Read before it is cleared, so that the many frames without a trigger leave the line alone.
    const Clip* next = nullptr;
    if (_hasTrigger) {
        next = _triggered;
        SetTriggered(nullptr);
    }
    // Tested before MoveOn, so the frame that passes the end still shows this clip. The time
    // beyond the end is dropped, as the next state starts at 0.
    if (!next && NormalizedTime() > 1 && !PlaybackOn(0).clip->next.empty())
        next = Clips().Find(PlaybackOn(0).clip->next);
    if (next) Enter(*next, 0, next->mix);
    MoveOn(0, deltaTime);
    if (!IsPoseUnchanged()) Pose();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const Clip* clip = Clips().Find(state)) {
        Enter(*clip, normalizedTime, 0);
    } else {
        base::LogError(fmt::format("The animator of {} has no state '{}'", GetNode()->Path(), state));
    }
}

void Animator::Rebind() {
    ResetAllTriggers();
    if (!Clips().clips.empty()) Enter(DefaultClip() ? *DefaultClip() : Clips().clips.front(), 0, 0);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (const Clip* clip = FindByTrigger(trigger)) {
        SetTriggered(clip);
    } else {
        base::LogError(fmt::format("The animator of {} has no trigger '{}'", GetNode()->Path(), trigger));
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    if (_triggered && _triggered->trigger == trigger) SetTriggered(nullptr);
}

const Clip* Animator::FindByTrigger(std::string_view trigger) const {
    for (const Clip& clip : Clips().clips) {
        if (clip.trigger == trigger) return &clip;
    }
    return nullptr;
}

void Animator::Enter(const Clip& state, float normalizedTime, float mixTime) {
    // A playback counts time, not fractions: 0.5 of a clip of length 2 starts at 1.
    Begin(0, {&state, state.loops, normalizedTime * state.length}, mixTime);
}

}  // namespace engine
