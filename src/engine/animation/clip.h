#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/ease.h"

namespace engine {

struct Element;

/// One named animation: keyed tracks, and events along the way. All its times are fractions of its length.
struct Clip {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::InOutSine;  ///< Of the way to this key.

        bool operator==(const Key&) const = default;
    };

    struct Track {
        int target = 0;  ///< Into ClipSet::targets.
        std::vector<Key> keys;
        /// It has the keys of the track before it, as the parts of a scale and the nodes of one <Track> do, and so
        /// its value too.
        bool repeatsLast = false;

        float Sample(float time, bool isStepped) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
        int handler = -1;  ///< Into ClipSet::handlers.
        std::string argument;
    };

    std::string name;
    std::string trigger;
    std::string next;
    float length = 1;
    float mix = 0;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
    /// A bit for each of the first 32 targets that a track keys.
    uint32_t keyed = 0;
    /// Its tracks key targets in rising order, each once, and none switches nodes or swaps sprites: played alone, it
    /// may be sampled and written target by target, as writing one changes nothing that the next is sampled from.
    bool isPlain = false;
};

/// The <Clip> elements of one animator or skeleton, read once and shared by all instances of its template.
struct ClipSet {
    struct Target {
        std::string node;  ///< Empty: the player's own.
        Channel channel;
        const Element* element;
    };

    static const ClipSet& Of(const Element& owner, std::span<const Element* const> clips);

    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
    std::vector<Target> targets;
    std::vector<std::string> handlers;
    std::vector<Sprite> sprites;  ///< The keys of a sprite track index these.
};

}  // namespace engine
