#pragma once

#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"

/// Values that change along an axis, usually time from 0 to 1. In a template they are written as keys with spaces
/// between: "0:0 0.2:1 1:0". Keys without a time are spread evenly from 0 to 1: "0 1 0".
namespace engine {

struct KeyText {
    float time = 0;
    std::string_view value;
};

/// None for an empty list, a bad time or times that go backwards.
std::optional<std::vector<KeyText>> SplitKeys(std::string_view text);
std::optional<float> ParseNumber(std::string_view text);

/// A list that never changes once made, which copies share rather than duplicate. A curve or a gradient is read from a
/// template once and copied into every instance of it: sharing their keys keeps one copy of them in memory for all the
/// instances that draw in a frame, rather than one each, and makes the copy an increment. It is read as a vector is,
/// and changed only by putting another list in its place: `list = {a, b}`.
template <class T>
class SharedList {
public:
    SharedList() = default;
    SharedList(std::vector<T> values) : _block(values.empty() ? &kNone : new Block{{1}, std::move(values)}) {}
    SharedList(std::initializer_list<T> values) : SharedList(std::vector<T>(values)) {}
    SharedList(const SharedList& other) noexcept : _block(other._block) { Hold(); }
    SharedList& operator=(const SharedList& other) noexcept {
        SharedList copy(other);
        std::swap(_block, copy._block);
        return *this;
    }
    ~SharedList() {
        if (_block != &kNone && _block->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete _block;
    }

    const std::vector<T>& Values() const { return _block->values; }
    bool IsEmpty() const { return _block == &kNone; }

    bool empty() const { return IsEmpty(); }
    std::size_t size() const { return Values().size(); }
    const T& operator[](std::size_t index) const { return Values()[index]; }
    const T& back() const { return Values().back(); }
    auto begin() const { return Values().begin(); }
    auto end() const { return Values().end(); }

private:
    struct Block {
        mutable std::atomic<int> refs;
        std::vector<T> values;
    };
    /// Every empty list points here, so that reading the values needs no test. It is never counted.
    static inline const Block kNone{};

    void Hold() const {
        if (_block != &kNone) _block->refs.fetch_add(1, std::memory_order_relaxed);
    }

    const Block* _block = &kNone;
};

/// A cubic curve through its keys, level beyond both ends.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    /// Without keys it is 0 everywhere.
    Curve() = default;
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    static Curve Constant(float value);
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);
    /// A key is "time:value", "time:value:tangent" or "time:value:in:out". One without tangents is a corner between
    /// straight lines.
    static std::optional<Curve> Parse(std::string_view text);

    float Evaluate(float time) const { return Evaluate(Keys(), time); }
    /// The value at `time` of a curve of these keys. Those who evaluate one curve many times in a row keep its keys at
    /// hand and call this, which is inline, so that no call and no fetch of the keys comes between the values.
    [[gnu::always_inline]] static float Evaluate(std::span<const Key> keys, float time) {
        // Most curves are a constant or one span, such as a fade over a particle's life: particles ask one for every
        // particle they draw.
        if (keys.size() <= 1) return keys.empty() ? 0 : keys.front().value;
        if (keys.size() == 2) return Across(keys[0], keys[1], time);
        return Between(keys, time);
    }
    const std::vector<Key>& Keys() const { return _keys.Values(); }

private:
    /// A curve of three keys or more: the span of the first key after `time`, searched from the front, as curves have
    /// few keys.
    [[gnu::always_inline]] static float Between(std::span<const Key> keys, float time) {
        const Key* next = keys.data();
        const Key* const end = next + keys.size();
        while (next != end && !(next->time > time)) ++next;
        if (next == keys.data()) return next->value;
        if (next == end) return end[-1].value;
        return Along(next[-1], *next, time);
    }
    /// The value at `time` of a curve of these two keys alone.
    static float Across(const Key& first, const Key& second, float time) {
        if (first.time > time) return first.value;
        if (!(second.time > time)) return second.value;
        return Along(first, second, time);
    }
    /// Between two keys, `time` falling from the first up to before the second.
    static float Along(const Key& last, const Key& next, float time) {
        const float span = next.time - last.time;
        const float t = (time - last.time) / span;
        const float bend = t * (1 - t) * span * ((1 - t) * last.outTangent - t * next.inTangent);
        return base::LerpUnclamped(last.value, next.value, t * t * (3 - 2 * t)) + bend;
    }

    SharedList<Key> _keys;
};

/// Colours that blend into each other: "#fff 0.3:#fa0 #f000".
class Gradient {
public:
    static std::optional<Gradient> Parse(std::string_view text);

    /// Without stops it is white everywhere.
    base::Color Evaluate(float time) const { return _stops.IsEmpty() ? base::Color::White() : Between(time); }
    bool IsWhite() const { return _stops.IsEmpty(); }

private:
    base::Color Between(float time) const;

    struct Stop {
        float time = 0;
        base::Color color;
    };

    SharedList<Stop> _stops;
};

/// The bounds of a random number: "0.2..0.5", or just "0.3".
struct Interval {
    float min = 0;
    float max = min;

    static std::optional<Interval> Parse(std::string_view text);

    float At(float fraction) const { return base::LerpUnclamped(min, max, fraction); }
};

bool ParseAttribute(std::string_view text, Curve& curve);
bool ParseAttribute(std::string_view text, Gradient& gradient);
bool ParseAttribute(std::string_view text, Interval& interval);

}  // namespace engine
