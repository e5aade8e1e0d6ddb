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

template <int Lane>
float Wander(float cycles) {
    return 2 * Noise(cycles, Lane + 0.5f) - 1;
}

struct Kind {
    std::string_view attribute;
    Channel channel;
    Ambient::Wave wave;
};

constexpr Kind kKinds[] = {
    {"bob", Channel::Y, Swing},        {"sway", Channel::X, Swing},       {"drift", Channel::X, Wander<0>},
    {"drift", Channel::Y, Wander<7>},  {"spin", Channel::Rotation, Turn}, {"flap", Channel::Rotation, Swing},
    {"pulse", Channel::ScaleX, Swing}, {"pulse", Channel::ScaleY, Swing}, {"twinkle", Channel::Alpha, Dip},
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
            _motions.push_back({property, kind.wave, AnimatedProperty::Neutral(kind.channel), setting.x, setting.y});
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
        motion.property.Set(motion.neutral +
                            motion.amount * motion.wave(static_cast<float>(*_phase + _time / motion.period)));
    }
}

}  // namespace engine
