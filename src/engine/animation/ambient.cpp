#include "engine/animation/ambient.h"

#include "engine/animation/ease.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"

namespace engine {
namespace {

float Swing(float cycles) {
    return std::sin(cycles * 2 * base::kPi);
}

float Dip(float cycles) {
    return (Swing(cycles) - 1) / 2;
}

float Turn(float cycles) {
    return cycles - std::floor(cycles);
}

struct Kind {
    std::string_view attribute;
    Channel channel;
    Ambient::Wave wave;  ///< None: it wanders along the line of noise at `lane`.
    float lane = 0;
};

constexpr Kind kKinds[] = {
    {"bob", Channel::Y, Swing},           {"sway", Channel::X, Swing},       {"drift", Channel::X, nullptr, 0.5f},
    {"drift", Channel::Y, nullptr, 7.5f}, {"spin", Channel::Rotation, Turn}, {"flap", Channel::Rotation, Swing},
    {"pulse", Channel::ScaleX, Swing},    {"pulse", Channel::ScaleY, Swing}, {"twinkle", Channel::Alpha, Dip},
};

}  // namespace

QS_COMPONENT(Ambient);

void Ambient::Bind(Binder& binder) {
    binder.Field("phase", _phase);
    binder.Field("unscaled", _isUnscaled);
    const Element& element = binder.GetElement();
    for (const Kind& kind : kKinds) {
        // A spin gives its degrees a second, the others their amount and period.
        std::optional<base::Vec2> setting = binder.Attribute<base::Vec2>(kind.attribute);
        if (!setting || setting->x == 0) continue;
        if (kind.wave == Turn) setting = {360 * base::Sign(setting->x), 360 / std::abs(setting->x)};
        if (setting->y <= 0) element.FailToParse(kind.attribute, "amount and a period above 0");
        binder.WhenBuilt([this, &element, &kind, setting = *setting] {
            const AnimatedProperty property(*GetNode(), kind.channel);
            if (!property.IsValid()) element.Fail("nothing is drawn here that could twinkle");
            _motions.push_back({property, kind.wave, AnimatedProperty::Neutral(kind.channel), setting.x, setting.y,
                                NoiseLine(kind.lane)});
        });
    }
}

void Ambient::Start() {
    constexpr float kDifferentStarts = 64;
    if (!_phase) _phase = Engine::CosmeticRandom().Range(0.f, kDifferentStarts);
}

void Ambient::Update() {
    _time += Time::DeltaTime(_isUnscaled ? Clock::Unscaled : Clock::Scaled);
    for (Motion& motion : _motions) {
        const auto cycles = static_cast<float>(*_phase + _time / motion.period);
        const float share = motion.wave ? motion.wave(cycles) : 2 * motion.noise.At(cycles) - 1;
        motion.property.Set(motion.neutral + motion.amount * share);
    }
}

}  // namespace engine
