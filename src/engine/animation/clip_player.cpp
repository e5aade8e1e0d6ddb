#include "engine/animation/clip_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/async/errors.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"

namespace engine {

/// Advances the enabled players, in the order they were enabled.
class ClipPlayers {
public:
    ClipPlayers() { Engine::On(Phase::Animation).AddListener(this, &ClipPlayers::Advance); }

    void Add(ClipPlayer& player) {
        if (!std::exchange(player._isListed, true)) _players.push_back(&player);
    }

    /// For a player that ends while it is listed, whose memory goes with the frame.
    void Forget(const ClipPlayer& player) {
        const auto listed = std::find(_players.begin(), _players.end(), &player);
        if (listed != _players.end()) *listed = nullptr;
    }

private:
    void Advance() {
        // The list says where each player is, and a player says in its own lines whether and how to advance, so an
        // advance reads nothing of the component itself. The players lie all over memory, so each is asked for ahead
        // of its turn, and what its pose reads elsewhere once the player has come.
        constexpr std::size_t kAhead = 4;
        for (std::size_t i = 0, count = _players.size(); i < count; ++i) {
            if (i + kAhead < count) {
                if (const ClipPlayer* ahead = _players[i + kAhead]) ahead->PrefetchAdvance();
            }
            if (i + 1 < count) {
                if (const ClipPlayer* next = _players[i + 1]) next->PrefetchPose();
            }
            ClipPlayer* player = _players[i];
            if (!player || !player->_isAdvancing) continue;
            Guarded([player] {
                player->AdvanceInLoop(Time::DeltaTime(player->unscaled ? Clock::Unscaled : Clock::Scaled));
            });
        }
        std::erase_if(_players, [](ClipPlayer* player) {
            if (!player) return true;
            if (player->_isAdvancing) return false;
            player->_isListed = false;
            return true;
        });
    }

    /// Each one listed is enabled, or was since the last advance and has not ended.
    std::vector<ClipPlayer*> _players;
};

const ClipSet ClipPlayer::kNoClips;

namespace {

/// What std::fmod gives for a time past a loop's first pass, found in a few steps rather than a call: the time and the
/// whole passes are both whole multiples of the length's last bit, so the sums in double lose nothing, and a pass
/// more or less that the division rounds to is put right. Far times, and any that are not past it, go to std::fmod.
float WrapTime(float time, float length) {
    constexpr float kMostPasses = 0x1p20f;
    if (!(time >= length && time < length * kMostPasses)) return std::fmod(time, length);
    const double whole = time;
    const double pass = length;
    double rest = whole - static_cast<double>(static_cast<int64_t>(whole / pass)) * pass;
    if (rest < 0) {
        rest += pass;
    } else if (rest >= pass) {
        rest -= pass;
    }
    return static_cast<float>(rest);
}

}  // namespace

float ClipPlayer::Playback::ClipTime() const {
    if (!clip || !loops) return std::min(time, Length());
    // The first pass needs no division, and gives what it would give.
    return time >= 0 && time < clip->length ? time : WrapTime(time, clip->length);
}

void ClipPlayer::PrefetchAdvance() const {
    __builtin_prefetch(&_isAdvancing);
}

void ClipPlayer::PrefetchPose() const {
    for (uint32_t i = 0; i < std::min<uint32_t>(_targetCount, 2); ++i) __builtin_prefetch(&_targets[i]);
}

void ClipPlayer::AdvanceInLoop(float deltaTime) {
    // Both are final, so these calls need not read the component's first line to find the class.
    if (_isSkeleton) {
        static_cast<Skeleton*>(this)->Advance(deltaTime);
    } else {
        static_cast<Animator*>(this)->Advance(deltaTime);
    }
}

void ClipPlayer::Bind(Binder& binder) {
    binder.Field("speed", speed);
    binder.Field("unscaled", unscaled);
    _clips = &ClipSet::Of(binder.GetElement(), binder.Data("Clip"));
    if (const auto name = binder.Attribute<std::string>("default")) {
        _defaultClip = _clips->Find(*name);
        if (!_defaultClip) binder.GetElement().Fail(fmt::format("there is no clip named '{}'", *name));
    }
    _handlers.resize(_clips->handlers.size());
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        binder.FindHandler(_clips->handlers[i], [this, i](HandlerCall call) { _handlers[i] = std::move(call); });
    }
    for (std::vector<Influence>& mixedFrom : _mixedFrom) mixedFrom.resize(_clips->targets.size());
    binder.WhenBuilt([this] { FindTargets(); });
}

void ClipPlayer::FindTargets() {
    _targetStore.reserve(_clips->targets.size());
    for (const auto& [name, channel, element] : _clips->targets) {
        const Ref<Node> node = FindNode(name);
        if (!node) element->Fail(fmt::format("there is no node '{}' below '{}'", name, Name()));
        if (!_targetStore.emplace_back(Target{AnimatedProperty(*node, channel), {}}).property.IsValid()) {
            element->Fail(fmt::format("'{}' draws nothing with a channel {}", node->Name(), base::EnumName(channel)));
        }
        _targets = _targetStore.data();
        _targetCount = static_cast<uint32_t>(_targetStore.size());
    }
}

void ClipPlayer::OnEnable() {
    _isAdvancing = true;
    Engine::Service<ClipPlayers>().Add(*this);
    Pose();
}

void ClipPlayer::OnDisable() {
    _isAdvancing = false;
}

void ClipPlayer::OnDestroy() {
    if (!_isListed) return;
    if (ClipPlayers* players = Engine::FindService<ClipPlayers>()) players->Forget(*this);
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const Clip* clip = _clips->Find(name);
    return clip ? clip->length : 0;
}

bool ClipPlayer::Raises(std::string_view event, std::string_view clipName) const {
    const auto isTheEvent = [&](const Clip::Cue& cue) {
        return cue.name == event || (cue.handler >= 0 && _clips->handlers[cue.handler] == event);
    };
    return std::any_of(_clips->clips.begin(), _clips->clips.end(), [&](const Clip& clip) {
        return (clipName.empty() || clip.name == clipName) &&
               std::any_of(clip.cues.begin(), clip.cues.end(), isTheEvent);
    });
}

Ref<Node> ClipPlayer::FindNode(std::string_view name) const {
    if (name.empty()) return GetNode();
    const Ref<Node> byPath = GetNode()->Find(name);
    return byPath ? byPath : GetNode()->FindDescendant(name);
}

void ClipPlayer::Begin(int index, Playback playback, float mixTime) {
    Track& track = _tracks.at(index);
    track.playback = playback;
    // A target that is not busy shows nothing on any track, and its line need not be read to know.
    std::fill(_mixedFrom[index].begin(), _mixedFrom[index].end(), Influence{});
    ForEachBusy([&](uint32_t i) { _mixedFrom[index][i] = _targets[i].shown[index]; });
    _mixTimes[index] = track.mixLeft = mixTime;
    ++track.serial;
    track.pass = base::FloorToInt(playback.NormalizedTime());
    track.nextCue = 0;
    if (!playback) return;
    const float skipped = playback.NormalizedTime() - static_cast<float>(track.pass);
    while (track.nextCue < playback.clip->cues.size() && playback.clip->cues[track.nextCue].time < skipped)
        ++track.nextCue;
}

int ClipPlayer::MoveOn(int index, float deltaTime) {
    Track& track = _tracks.at(index);
    const float step = std::max(0.f, deltaTime * speed);
    track.mixLeft -= step;
    if (!track.playback) return 0;
    track.playback.time += step;

    const std::vector<Clip::Cue>& cues = track.playback.clip->cues;
    const uint16_t serial = track.serial;
    int ends = 0;
    while (track.playback.loops || track.pass == 0) {
        const float reached = track.playback.NormalizedTime() - static_cast<float>(track.pass);
        if (track.nextCue < cues.size() && cues[track.nextCue].time <= reached) {
            Raise(cues[track.nextCue++]);
            if (track.serial != serial || !IsActiveAndEnabled()) return 0;
        } else if (reached >= 1) {
            ++track.pass;
            track.nextCue = 0;
            ++ends;
        } else {
            break;
        }
    }
    return ends;
}

void ClipPlayer::Raise(const Clip::Cue& cue) {
    if (cue.handler >= 0) Guarded([&] { _handlers[cue.handler](cue.argument); });
    if (!cue.name.empty()) OnEvent.Dispatch(cue.name);
}

template <bool kMayStep, class Take>
[[gnu::always_inline]] inline void ClipPlayer::SampleKeyed(const Clip& clip, float time, Take take) {
    float value = 0;
    for (const Clip::Track& keyed : clip.tracks) {
        if (static_cast<uint32_t>(keyed.target) >= _targetCount) continue;
        Target& target = _targets[keyed.target];
        // A track that repeats the value of the one before it is not sampled again.
        if (!keyed.repeatsLast)
            value = keyed.Sample(time, kMayStep && AnimatedProperty::IsStepped(target.property.GetChannel()));
        take(target, value);
    }
}

void ClipPlayer::Sample(int index) {
    Track& track = _tracks[index];
    const bool isBlank = !track.playback.clip && track.mixLeft <= 0;
    if (isBlank && track.isBlank) return;
    track.isBlank = isBlank;
    ForEachBusy([&](uint32_t i) { _targets[i].shown[index] = {}; });
    if (const Clip* clip = track.playback.clip) {
        _busy |= clip->keyed;
        SampleKeyed<true>(*clip, track.playback.ClipTime() / clip->length,
                          [&](Target& target, float value) { target.shown[index] = {value, 1}; });
    }
    if (track.mixLeft <= 0) return;
    const float oldShare = track.mixLeft / _mixTimes[index];
    // What it blends from was busy when the blend began, and stays so while it has a say.
    const std::vector<Influence>& mixedFrom = _mixedFrom[index];
    ForEachBusy([&](uint32_t i) {
        Influence& shown = _targets[i].shown[index];
        if (AnimatedProperty::IsStepped(_targets[i].property.GetChannel())) return;
        shown = {base::Lerp(shown.value, mixedFrom[i].value, oldShare),
                 base::Lerp(shown.weight, mixedFrom[i].weight, oldShare)};
    });
}

bool ClipPlayer::IsPoseUnchanged() const {
    return std::all_of(_tracks.begin(), _tracks.begin() + TrackCount(), [](const Track& track) {
        const Playback& playback = track.playback;
        const bool isHeld = playback.clip && !playback.loops && track.posedTime >= playback.clip->length;
        return track.serial == track.posedSerial && !track.wasMixing && track.mixLeft <= 0 &&
               (playback.time == track.posedTime || isHeld);
    });
}

template <class Visit>
void ClipPlayer::ForEachBusy(Visit visit) const {
    constexpr uint32_t kMarked = 32;
    const uint32_t marked = std::min(_targetCount, kMarked);
    for (uint32_t bits = _busy & (marked == kMarked ? ~0u : (1u << marked) - 1); bits != 0; bits &= bits - 1) {
        visit(static_cast<uint32_t>(std::countr_zero(bits)));
    }
    for (uint32_t i = kMarked; i < _targetCount; ++i) visit(i);
}

// A plain clip playing alone on an animator, as almost every animator does almost always: each target that it keys is
// sampled and written in one pass, with the sums that Sample and the blend in Pose would make of one track's full say.
// Not while a target that it does not key is still busy, which has yet to be put back to rest.
bool ClipPlayer::PoseAlone() {
    Track& track = _tracks[0];
    const Clip* clip = track.playback.clip;
    constexpr uint32_t kMarked = 32;
    if (_isSkeleton || !clip || !clip->isPlain || track.mixLeft > 0 || _targetCount > kMarked) return false;
    const uint32_t all = _targetCount == kMarked ? ~0u : (1u << _targetCount) - 1;
    if ((_busy & ~clip->keyed & all) != 0) return false;
    track.isBlank = false;
    _busy |= clip->keyed;
    SampleKeyed<false>(*clip, track.playback.ClipTime() / clip->length, [](Target& target, float value) {
        target.shown[0] = {value, 1};
        // The blend's neutral value times no share, which is 0 for each channel, and then the track's value.
        target.property.Set(0.f + value);
    });
    track.posedSerial = track.serial;
    track.posedTime = track.playback.time;
    track.wasMixing = false;
    return true;
}

void ClipPlayer::Pose() {
    ForEachBusy([&](uint32_t i) { _targets[i].property.Prefetch(); });
    if (PoseAlone()) return;
    const int trackCount = TrackCount();
    for (int index = 0; index < trackCount; ++index) {
        Sample(index);
        Track& track = _tracks[index];
        track.posedSerial = track.serial;
        track.posedTime = track.playback.time;
        track.wasMixing = track.mixLeft > 0;
    }
    ForEachBusy([&](uint32_t i) {
        Target& target = _targets[i];
        const Channel channel = target.property.GetChannel();
        float value = AnimatedProperty::Neutral(channel);
        bool isKeyed = false;
        for (int index = 0; index < trackCount; ++index) {
            if (_tracks[index].isBlank) continue;
            const Influence& shown = target.shown[index];
            value = value * (1 - shown.weight) + shown.value;
            isKeyed |= shown.weight > 0;
        }
        if (!isKeyed) {
            // With no say on any track it shows nothing anywhere, so it rests until a clip keys it.
            target.property.Rest();
            if (i < 32) _busy &= ~(1u << i);
        } else if (channel == Channel::Sprite) {
            target.property.SetSprite(_clips->sprites[static_cast<std::size_t>(value)]);
        } else {
            target.property.Set(value);
        }
    });
}

}  // namespace engine
