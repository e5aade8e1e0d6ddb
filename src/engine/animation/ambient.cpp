#include "engine/animation/ambient.h"

#include <algorithm>
#include <iterator>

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

/// The waves that a first motion may follow, by their place here.
constexpr Ambient::Wave kWaves[] = {Swing, Dip, Turn};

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
            Node& node = *GetNode();
            const AnimatedProperty property(node, kind.channel);
            if (!property.IsValid()) element.Fail("nothing is drawn here that could twinkle");
            const auto wave = std::ranges::find(kWaves, kind.wave);
            // The first motion of the node's own place is kept with the component's flags, and a pulse's second
            // part joins it there, as it moves alike.
            if (_firstPlace == Place::Scale && _firstPart == 0 && kind.channel == Channel::ScaleY &&
                _first.amount == setting.x && _first.period == setting.y && kWaves[_firstWave] == kind.wave) {
                _firstPart = 2;
                _first.rest[1] = property.RestValue();
                return;
            }
            if (_firstPlace == Place::None && _motionCount == 0 && property.IsOn(node) && wave != std::end(kWaves) &&
                kind.channel <= Channel::ScaleY) {
                _firstPlace = kind.channel == Channel::X          ? Place::X
                              : kind.channel == Channel::Y        ? Place::Y
                              : kind.channel == Channel::Rotation ? Place::Rotation
                                                                  : Place::Scale;
                _firstPart = kind.channel == Channel::ScaleY ? 1 : 0;
                _firstWave = static_cast<uint8_t>(wave - std::begin(kWaves));
                _first = {&node, {property.RestValue(), 0}, setting.x, setting.y};
                return;
            }
            _isAllOnNode &= property.IsOn(node);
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
    _phaseValue = *_phase;
}

void Ambient::Update() {
    _time += Time::DeltaTime(_isUnscaled ? Clock::Unscaled : Clock::Scaled);
    if (_firstPlace != Place::None) MoveFirst();
    if (_motionCount == 0) return;
    std::size_t drifts = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(_motionCount, kInlineMotions); ++i) Move(_motions[i], drifts);
    if (_motionCount > kInlineMotions) {
        for (Motion& motion : _moreMotions) Move(motion, drifts);
    }
}

// The same steps as the property's own, to the bit: the value is its neutral plus the wave's share of the amount, and
// the rest is added to a position or a rotation and multiplied by a scale.
void Ambient::MoveFirst() {
    const auto cycles = static_cast<float>(_phaseValue + _time / _first.period);
    const float share = kWaves[_firstWave](cycles);
    Node& node = *_first.node;
    switch (_firstPlace) {
        case Place::X:
        case Place::Y: {
            base::Vec2 position = node.LocalPosition();
            position[_firstPlace == Place::X ? 0 : 1] = _first.rest[0] + (0.f + _first.amount * share);
            node.SetLocalPosition(position);
            break;
        }
        case Place::Rotation: node.SetLocalRotation(_first.rest[0] + (0.f + _first.amount * share)); break;
        case Place::Scale: {
            const float value = 1.f + _first.amount * share;
            base::Vec2 scale = node.LocalScale();
            if (_firstPart == 2) {
                scale = {_first.rest[0] * value, _first.rest[1] * value};
            } else {
                scale[_firstPart] = _first.rest[0] * value;
            }
            node.SetLocalScale(scale);
            break;
        }
        case Place::None: break;
    }
}

void Ambient::Move(Motion& motion, std::size_t& drifts) {
    const auto cycles = static_cast<float>(_phaseValue + _time / motion.period);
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
