#include "engine/animation/clip_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/async/errors.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"

namespace engine {

/// Advances the enabled players, in the order they were enabled.
class ClipPlayers {
public:
    ClipPlayers() { Engine::On(Phase::Animation).AddListener(this, &ClipPlayers::Advance); }

    void Add(ClipPlayer& player) {
        if (!std::exchange(player._isListed, true)) _players.emplace_back(&player);
    }

private:
    void Advance() {
        // The players, and what they move, lie all over memory, so each is asked for in stages ahead of its turn: its
        // first line, then the rest of what Advance reads, then what Pose reads elsewhere, each once the stage before
        // has had time to come.
        constexpr std::size_t kAhead = 4;
        for (std::size_t i = 0, count = _players.size(); i < count; ++i) {
            if (i + kAhead < count) _players[i + kAhead].Prefetch();
            if (i + kAhead / 2 < count) {
                if (const ClipPlayer* ahead = _players[i + kAhead / 2].Get()) ahead->PrefetchAdvance();
            }
            if (i + 1 < count) {
                if (const ClipPlayer* next = _players[i + 1].Get()) next->PrefetchPose();
            }
            ClipPlayer* player = _players[i].Get();
            if (!player || !player->IsActiveAndEnabled()) continue;
            Guarded([player] { player->Advance(Time::DeltaTime(player->unscaled ? Clock::Unscaled : Clock::Scaled)); });
        }
        std::erase_if(_players, [](Ref<ClipPlayer> player) {
            return !player || !(player->_isListed = player->IsActiveAndEnabled());
        });
    }

    std::vector<Ref<ClipPlayer>> _players;
};

const ClipSet ClipPlayer::kNoClips;

float ClipPlayer::Playback::ClipTime() const {
    if (!clip || !loops) return std::min(time, Length());
    // The first pass needs no division, and gives what it would give.
    return time >= 0 && time < clip->length ? time : std::fmod(time, clip->length);
}

void ClipPlayer::PrefetchAdvance() const {
    constexpr std::ptrdiff_t kLine = 64;
    // From the component's flags, just before the player's own fields, to the end of the second track's state.
    const char* first = reinterpret_cast<const char*>(&speed) - sizeof(float);
    const char* last = reinterpret_cast<const char*>(&_tracks.back().isBlank);
    for (const char* line = first; line < last; line += kLine) __builtin_prefetch(line);
    __builtin_prefetch(last);
}

void ClipPlayer::PrefetchPose() const {
    __builtin_prefetch(_properties.data());
    __builtin_prefetch(_tracks.front().shown.data());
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
    for (Track& track : _tracks) {
        track.shown.resize(_clips->targets.size());
        track.mixedFrom.resize(_clips->targets.size());
    }
    binder.WhenBuilt([this] { FindTargets(); });
}

void ClipPlayer::FindTargets() {
    for (const auto& [name, channel, element] : _clips->targets) {
        const Ref<Node> node = FindNode(name);
        if (!node) element->Fail(fmt::format("there is no node '{}' below '{}'", name, Name()));
        if (!_properties.emplace_back(*node, channel).IsValid()) {
            element->Fail(fmt::format("'{}' draws nothing with a channel {}", node->Name(), base::EnumName(channel)));
        }
    }
}

void ClipPlayer::OnEnable() {
    Engine::Service<ClipPlayers>().Add(*this);
    Pose();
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
    track.mixedFrom = track.shown;
    track.mixTime = track.mixLeft = mixTime;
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
    const int serial = track.serial;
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

void ClipPlayer::Sample(Track& track) const {
    const bool isBlank = !track.playback.clip && track.mixLeft <= 0;
    if (isBlank && track.isBlank) return;
    track.isBlank = isBlank;
    std::fill(track.shown.begin(), track.shown.end(), Influence{});
    if (const Clip* clip = track.playback.clip) {
        const float time = track.playback.ClipTime() / clip->length;
        float value = 0;
        for (const Clip::Track& keyed : clip->tracks) {
            if (!keyed.repeatsLast) {
                value = keyed.Sample(time, AnimatedProperty::IsStepped(_clips->targets[keyed.target].channel));
            }
            track.shown[keyed.target] = {value, 1};
        }
    }
    if (track.mixLeft <= 0) return;
    const float oldShare = track.mixLeft / track.mixTime;
    for (std::size_t i = 0; i < track.shown.size(); ++i) {
        if (AnimatedProperty::IsStepped(_clips->targets[i].channel)) continue;
        track.shown[i] = {base::Lerp(track.shown[i].value, track.mixedFrom[i].value, oldShare),
                          base::Lerp(track.shown[i].weight, track.mixedFrom[i].weight, oldShare)};
    }
}

bool ClipPlayer::IsPoseUnchanged() const {
    return std::ranges::all_of(_tracks, [](const Track& track) {
        const Playback& playback = track.playback;
        const bool isHeld = playback.clip && !playback.loops && track.posedTime >= playback.clip->length;
        return track.serial == track.posedSerial && !track.wasMixing && track.mixLeft <= 0 &&
               (playback.time == track.posedTime || isHeld);
    });
}

void ClipPlayer::Pose() {
    for (const AnimatedProperty& property : _properties) property.Prefetch();
    for (Track& track : _tracks) {
        Sample(track);
        track.posedSerial = track.serial;
        track.posedTime = track.playback.time;
        track.wasMixing = track.mixLeft > 0;
    }
    for (std::size_t i = 0; i < _properties.size(); ++i) {
        const Channel channel = _clips->targets[i].channel;
        float value = AnimatedProperty::Neutral(channel);
        bool isKeyed = false;
        for (const Track& track : _tracks) {
            if (track.isBlank) continue;
            value = value * (1 - track.shown[i].weight) + track.shown[i].value;
            isKeyed |= track.shown[i].weight > 0;
        }
        if (!isKeyed) {
            _properties[i].Rest();
        } else if (channel == Channel::Sprite) {
            _properties[i].SetSprite(_clips->sprites[static_cast<std::size_t>(value)]);
        } else {
            _properties[i].Set(value);
        }
    }
}

}  // namespace engine
