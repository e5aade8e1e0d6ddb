/*
 * Turns the text of template attributes into curves, gradients and intervals, and finds a
 * gradient's colour at a time. Key lists go through SplitKeys first, which settles the times and
 * leaves each value as a view into the caller's text, so that text must outlive the keys. The
 * Parse functions then read those values. One malformed piece fails the whole parse, and the
 * attribute then keeps what it held.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

/// Cuts the text up to the next separator off the front.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    // Without a separator the piece is the whole text and the rest becomes empty, so "5:" and "5"
    // look alike to callers.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

template <class Key>
auto FirstAfter(const std::vector<Key>& keys, float time) {
    // A key exactly at `time` counts as passed, so of several keys at one time the last one wins.
    return std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
}

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

template <class T>
bool ParseInto(std::string_view text, T& value) {
    std::optional<T> parsed = T::Parse(text);
    if (parsed) value = std::move(*parsed);
    return parsed.has_value();
}

}  // namespace

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character it cannot use and accepts "inf" and "nan", so the
    // end and finiteness are checked too.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<std::vector<KeyText>> SplitKeys(std::string_view text) {
    std::vector<KeyText> keys;
    while (!text.empty()) {
        if (const std::string_view word = TakeUntil(text, ' '); !word.empty()) keys.push_back({0, word});
    }
    if (keys.empty()) return std::nullopt;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The default time follows from the place in the list, even among timed keys: "1 0.8:2 3
        // 4" fails, as the third key falls at 2/3. A lone key would divide 0 by 0, hence the case
        // for the first.
        std::optional<float> time = i == 0 ? 0 : static_cast<float>(i) / static_cast<float>(keys.size() - 1);
        if (keys[i].value.find(':') != std::string_view::npos) time = ParseNumber(TakeUntil(keys[i].value, ':'));
        if (!time || (i > 0 && *time < keys[i - 1].time)) return std::nullopt;
        keys[i].time = *time;
    }
    return keys;
}

Curve Curve::Constant(float value) {
    return Curve(std::vector{Key{0, value}});
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    const float slope = Slope({fromTime, fromValue}, {toTime, toValue});
    // With both tangents equal to the slope, the cubic is a straight line.
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    // Level tangents leave only the smoothstep: a quarter of the way in time is about 0.156 of the
    // way in value.
    return Curve({{fromTime, fromValue}, {toTime, toValue}});
}

std::optional<Curve> Curve::Parse(std::string_view text) {
    const auto texts = SplitKeys(text);
    if (!texts) return std::nullopt;
    std::vector<Key> keys;
    std::vector<std::size_t> corners;
    for (auto [time, rest] : *texts) {
        const auto value = ParseNumber(TakeUntil(rest, ':'));
        if (rest.empty()) corners.push_back(keys.size());
        const auto in = rest.empty() ? 0.f : ParseNumber(TakeUntil(rest, ':'));
        // Each TakeUntil shortens `rest`, so these reads must stay in order. A single tangent
        // serves both sides: "0:1:2" has 2 in and 2 out.
        const auto out = rest.empty() ? in : ParseNumber(rest);
        if (!value || !in || !out) return std::nullopt;
        keys.push_back({time, *value, *in, *out});
    }
    // Corners wait until all keys are known, as they need the next one. In "0:0 0.2:1 1:0" the
    // middle key gets 5 in and -1.25 out.
    for (const std::size_t i : corners) {
        if (i > 0) keys[i].inTangent = Slope(keys[i - 1], keys[i]);
        if (i + 1 < keys.size()) keys[i].outTangent = Slope(keys[i], keys[i + 1]);
    }
    return Curve(std::move(keys));
}

std::optional<Gradient> Gradient::Parse(std::string_view text) {
    const auto texts = SplitKeys(text);
    if (!texts) return std::nullopt;
    std::vector<Stop> stops;
    for (const auto& [time, value] : *texts) {
        const auto color = base::Color::Parse(value);
        if (!color) return std::nullopt;
        stops.push_back({time, *color});
    }
    Gradient gradient;
    gradient._stops = SharedList<Stop>(std::move(stops));
    return gradient;
}

base::Color Gradient::Between(float time) const {
    const std::vector<Stop>& stops = _stops.Values();
    const auto next = FirstAfter(stops, time);
    // Needs at least one stop, which Evaluate ensures: with none, this would read past the end.
    if (next == stops.begin()) return next->color;
    const Stop& last = *(next - 1);
    if (next == stops.end()) return last.color;
    return base::Lerp(last.color, next->color, base::InverseLerp(last.time, next->time, time));
}

std::optional<Interval> Interval::Parse(std::string_view text) {
    constexpr std::string_view kSeparator = "..";
    const std::size_t at = text.find(kSeparator);
    const auto min = ParseNumber(text.substr(0, at));
    const auto max = at == std::string_view::npos ? min : ParseNumber(text.substr(at + kSeparator.size()));
    if (!min || !max) return std::nullopt;
    return Interval{*min, *max};
}

bool ParseAttribute(std::string_view text, Curve& curve) {
    return ParseInto(text, curve);
}

bool ParseAttribute(std::string_view text, Gradient& gradient) {
    return ParseInto(text, gradient);
}

bool ParseAttribute(std::string_view text, Interval& interval) {
    return ParseInto(text, interval);
}

}  // namespace engine
