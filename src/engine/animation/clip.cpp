/*
 * Turns the clip elements of an owner into a ClipSet, kept per owner, and samples the tracks in
 * it. ClipSet::Of reads each clip in turn; tracks and cues refer to targets, sprites and handlers
 * by their index in lists that all clips of the set share, so those lists may only grow while
 * reading. What depends on the whole set, such as the names of next clips, is checked after the
 * last clip is read.
 */
#include "engine/animation/clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/animation/curve.h"
#include "engine/engine.h"
#include "engine/scene/element.h"

namespace engine {
namespace {

// A map never moves its values, so the references that Of returns stay good while sets for other
// owners are added.
struct ClipSets {
    std::map<const Element*, ClipSet> byOwner;
};

struct TrackAttribute {
    std::string_view name;
    std::vector<Channel> channels;
};

// Tracks follow this order, not that of the attributes in the element. With both scale and scaleX
// on one node, the scaleX track comes later and so overwrites the value from scale when sampled.
const TrackAttribute kTrackAttributes[] = {
    {"x", {Channel::X}},
    {"y", {Channel::Y}},
    {"rotation", {Channel::Rotation}},
    {"scale", {Channel::ScaleX, Channel::ScaleY}},
    {"scaleX", {Channel::ScaleX}},
    {"scaleY", {Channel::ScaleY}},
    {"color", {Channel::Red, Channel::Green, Channel::Blue}},
    {"alpha", {Channel::Alpha}},
    {"fill", {Channel::Fill}},
    {"active", {Channel::Active}},
    {"sprite", {Channel::Sprite}},
};

// A sprite key becomes its index in set.sprites, stored as a float and cast back in Pose: the
// set's first sprite key gives 0, the second 1. A colour is parsed whole for each of its three
// channels, and one part is kept.
std::optional<float> ReadValue(ClipSet& set, std::string_view text, Channel channel) {
    if (channel == Channel::Sprite) {
        if (!Sprite::Exists(text)) return std::nullopt;
        set.sprites.push_back(Sprite::Get(text));
        return static_cast<float>(set.sprites.size() - 1);
    }
    if (channel < Channel::Red || channel > Channel::Blue) return ParseNumber(text);
    const std::optional<base::Color> color = base::Color::Parse(text);
    if (!color) return std::nullopt;
    return channel == Channel::Red ? color->r : channel == Channel::Green ? color->g : color->b;
}

std::vector<Clip::Key> ReadKeys(ClipSet& set, const Element& track, std::string_view attribute, Channel channel) {
    const auto texts = SplitKeys(*track.Find(attribute));
    if (!texts) track.FailToParse(attribute, "list of keys in order of time");
    std::vector<Clip::Key> keys;
    for (const auto& [time, text] : *texts) {
        // The text '5:InOutSine' gives the value 5 with its own ease. Without a colon the whole
        // text is the value, and the track's ease holds.
        const std::size_t colon = text.find(':');
        Ease ease = track.Get("ease", Ease::InOutSine);
        const std::optional<float> value = ReadValue(set, text.substr(0, colon), channel);
        if (!value || time > 1 || (colon != std::string_view::npos && !ParseAttribute(text.substr(colon + 1), ease))) {
            track.Fail(fmt::format("'{}' has the bad key '{}:{}' (times go from 0 to 1)", attribute, time, text));
        }
        keys.push_back({time, *value, ease});
    }
    return keys;
}

// Clips that key the same channel of the same node get the same index, which lets the player blend
// one clip into another target by target. The element kept is the first to name the target, and
// errors about it are reported there.
int TargetIndex(ClipSet& set, std::string_view node, Channel channel, const Element& track) {
    const auto index =
        std::find_if(set.targets.begin(), set.targets.end(),
                     [&](const ClipSet::Target& target) { return target.node == node && target.channel == channel; }) -
        set.targets.begin();
    if (index == std::ssize(set.targets)) set.targets.push_back({std::string(node), channel, &track});
    return static_cast<int>(index);
}

void ReadTracks(ClipSet& set, Clip& clip, const Element& track) {
    const auto nodes = track.Get("node", std::vector<std::string>{""});
    for (const auto& [attribute, channels] : kTrackAttributes) {
        if (!track.Find(attribute)) continue;
        for (const Channel channel : channels) {
            const std::vector<Clip::Key> keys = ReadKeys(set, track, attribute, channel);
            for (const std::string& node : nodes) {
                // Equal keys are not enough: a stepped channel holds its value between keys where
                // others blend. For a scale on nodes A and B the tracks run ScaleX A, ScaleX B,
                // ScaleY A, ScaleY B, and the last three repeat the first. Reordering tracks later
                // would break this.
                const bool repeatsLast = !clip.tracks.empty() && clip.tracks.back().keys == keys &&
                                         AnimatedProperty::IsStepped(set.targets[clip.tracks.back().target].channel) ==
                                             AnimatedProperty::IsStepped(channel);
                clip.tracks.push_back({TargetIndex(set, node, channel, track), keys, repeatsLast});
                // A shift by 32 or more is undefined. Targets from 32 on need no bit, as
                // ForEachBusy visits them regardless.
                if (const int target = clip.tracks.back().target; target < 32) clip.keyed |= 1u << target;
            }
        }
    }
}

Clip::Cue ReadCue(ClipSet& set, const Element& event) {
    Clip::Cue cue{event.Require<float>("at"), event.Get<std::string>("name", "")};
    if (cue.time < 0 || cue.time > 1) event.Fail("'at' is a fraction of the clip, from 0 to 1");
    if (const std::string* call = event.Find("call")) {
        const std::size_t bracket = call->find('(');
        if (bracket != std::string::npos) {
            if (!call->ends_with(')')) event.FailToParse("call", "handler");
            // For 'Open(door)' the bracket is at 4 and the size is 10, so 4 characters from 5 on
            // are taken: 'door'.
            cue.argument = call->substr(bracket + 1, call->size() - bracket - 2);
        }
        cue.handler = static_cast<int>(set.handlers.size());
        set.handlers.push_back(call->substr(0, bracket));
    } else if (cue.name.empty()) {
        event.Fail("an event needs a 'name' or a 'call'");
    }
    return cue;
}

// Must come after all reads of the element, since an attribute not marked as read by then counts
// as unknown.
void RefuseUnread(const Element& element) {
    for (const Element::Attribute& attribute : element.attributes) {
        if (!attribute.isRead) element.Fail(fmt::format("<{}> has no attribute '{}'", element.tag, attribute.name));
    }
}

Clip ReadClip(ClipSet& set, const Element& element) {
    Clip clip{.name = element.Require<std::string>("name")};
    clip.trigger = element.Get("trigger", clip.name);
    element.Read("next", clip.next);
    element.Read("length", clip.length);
    element.Read("mix", clip.mix);
    element.Read("loop", clip.loops);
    RefuseUnread(element);
    // Written as a negation so that NaN is refused too; the player divides by the length.
    if (!(clip.length > 0)) element.Fail("a clip's length must be above 0");
    if (set.Find(clip.name)) element.Fail(fmt::format("there is already a clip named '{}'", clip.name));

    for (const Element& child : element.children) {
        if (child.tag == "Track") {
            ReadTracks(set, clip, child);
        } else if (child.tag == "Event") {
            clip.cues.push_back(ReadCue(set, child));
        } else {
            child.Fail(fmt::format("a clip holds <Track> and <Event>, not <{}>", child.tag));
        }
        RefuseUnread(child);
    }
    // MoveOn walks the cues with a single index and stops at the first that is not yet due, so
    // they must be in order of time. Cues at the same time keep their order in the element.
    std::stable_sort(clip.cues.begin(), clip.cues.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

// Needs at least one key, in order of time. Before the first key its value holds, and after the
// last key the last one does. With keys 0 at time 0 and 10 at 0.5, time 0.25 is half way, and an
// ease that gives 0.5 there yields 5. The span is never zero, as last.time <= time < next->time.
float Clip::Track::Sample(float time, bool isStepped) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || isStepped) return last.value;
    return base::LerpUnclamped(last.value, next->value,
                               Evaluate(next->ease, base::InverseLerp(last.time, next->time, time)));
}

const ClipSet& ClipSet::Of(const Element& owner, std::span<const Element* const> clips) {
    auto& sets = Engine::Service<ClipSets>().byOwner;
    if (const auto known = sets.find(&owner); known != sets.end()) return known->second;

    ClipSet set;
    for (const Element* element : clips) set.clips.push_back(ReadClip(set, *element));
    for (Clip& clip : set.clips) {
        // Each target must exceed the one before, starting from -1: targets 0, 2, 3 pass, while 0,
        // 0 or 2, 1 do not. A clip without tracks is plain.
        clip.isPlain = std::ranges::all_of(clip.tracks, [&, last = -1](const Clip::Track& track) mutable {
            return std::exchange(last, track.target) < track.target &&
                   !AnimatedProperty::IsStepped(set.targets[static_cast<std::size_t>(track.target)].channel);
        });
    }
    // Waits for all clips, as one may name a later one as its next.
    for (const Clip& clip : set.clips) {
        if (!clip.next.empty() && !set.Find(clip.next))
            owner.Fail(fmt::format("there is no clip named '{}'", clip.next));
    }
    return sets[&owner] = std::move(set);
}

// The pointer leads into the vector, so it holds only while no clip is added.
const Clip* ClipSet::Find(std::string_view name) const {
    const auto clip = std::find_if(clips.begin(), clips.end(), [name](const Clip& clip) { return clip.name == name; });
    return clip == clips.end() ? nullptr : &*clip;
}

}  // namespace engine
