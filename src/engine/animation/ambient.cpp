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
            _isAllOnNode &= property.IsOn(*GetNode());
            const Motion motion{property, setting.x, setting.y, kind.wave};
            if (_motionCount < kInlineMotions) {
                _motions[_motionCount] = motion;
            } else {
                _moreMotions.push_back(motion);
            }
            if (!kind.wave) {
                std::size_t drifts = 0;
                for (std::size_t i = 0; i < _motionCount; ++i) {
                    drifts += !(i < kInlineMotions ? _motions[i] : _moreMotions[i - kInlineMotions]).wave;
                }
                _noises.at(drifts) = NoiseLine(kind.lane);
            }
            ++_motionCount;
        });
    }
}

void Ambient::Start() {
    constexpr float kDifferentStarts = 64;
    if (!_phase) _phase = Engine::CosmeticRandom().Range(0.f, kDifferentStarts);
}

void Ambient::Update() {
    _time += Time::DeltaTime(_isUnscaled ? Clock::Unscaled : Clock::Scaled);
    std::size_t drifts = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(_motionCount, kInlineMotions); ++i) Move(_motions[i], drifts);
    if (_motionCount > kInlineMotions) {
        for (Motion& motion : _moreMotions) Move(motion, drifts);
    }
}

void Ambient::Move(Motion& motion, std::size_t& drifts) {
    const auto cycles = static_cast<float>(*_phase + _time / motion.period);
    const float share = motion.wave ? motion.wave(cycles) : 2 * _noises[drifts++].At(cycles) - 1;
    const float value = AnimatedProperty::Neutral(motion.property.GetChannel()) + motion.amount * share;
    // While this runs its node lives, so a property there needs no asking whether its owner does.
    if (_isAllOnNode) {
        motion.property.SetOnLivingOwner(value);
    } else {
        motion.property.Set(value);
    }
}

}  // namespace engine
