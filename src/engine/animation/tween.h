#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "base/math.h"
#include "engine/animation/ease.h"
#include "engine/async/wait.h"
#include "engine/scene/node.h"

namespace engine {

class Curve;
struct TweenRun;

enum class LoopMode { Restart, Yoyo };

/// A value on its way somewhere, or a sequence of such. It runs from the moment it is made, in scaled time and easing
/// out, and reads its starting value when it first moves. Disabling its target does not stop it; destroying it does.
///
///     Tween::Scale(icon, 1.f, 0.3f).WithEase(Ease::OutBack).Unscaled().OnComplete(this, [this] { Land(); });
///     _pop = Tween::Sequence(this).Chain(Tween::Scale(node, 1.2f, 0.1f)).Group(Tween::Alpha(image, 0.f, 0.1f));
///
/// This is a handle. A default one, or one whose tween has ended, is not alive and ignores every request.
class Tween {
public:
    using Action = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween Position(Ref<Node> node, base::Vec2 to, float duration);
    static Tween LocalPosition(Ref<Node> node, base::Vec2 to, float duration);
    static Tween LocalRotation(Ref<Node> node, float toDegrees, float duration);
    static Tween Scale(Ref<Node> node, base::Vec2 to, float duration);
    static Tween Scale(Ref<Node> node, float to, float duration) { return Scale(node, base::Vec2(to), duration); }

    /// Any float, Vec2 or Color. `set` is never called once the target is destroyed.
    template <class T, class Setter>
    static Tween Value(Ref<Object> target, T from, std::type_identity_t<T> to, float duration, Setter set) {
        return Progress(target, duration, [=](float t) mutable { set(base::LerpUnclamped(from, to, t)); });
    }

    /// Any property: `Tween::Property(slider, &Slider::Value, &Slider::SetValue, 1.f, 0.5f)`.
    template <class Target, class Getter, class Setter, class T>
    static Tween Property(Ref<Target> target, Getter get, Setter set, T to, float duration) {
        return Progress(target, duration, [=, from = std::optional<T>()](float t) mutable {
            if (!from) from = std::invoke(get, *target);
            std::invoke(set, *target, base::LerpUnclamped(*from, to, t));
        });
    }

    /// For images, texts and canvas groups, and for renderers with their `color` field.
    template <class Target>
    static Tween Alpha(Ref<Target> target, float to, float duration) {
        if constexpr (requires { target->SetAlpha(to); }) {
            return Property(target, &Target::Alpha, &Target::SetAlpha, to, duration);
        } else {
            return Field(target, to, duration, [](Target& faded) -> float& { return faded.color.a; });
        }
    }

    template <class Target>
    static Tween Color(Ref<Target> target, base::Color to, float duration) {
        if constexpr (requires { target->GetColor(); }) {
            return Property(target, &Target::GetColor, &Target::SetColor, to, duration);
        } else {
            return Field(target, to, duration, [](Target& tinted) -> base::Color& { return tinted.color; });
        }
    }

    /// Hands `apply` the eased progress, from 0 to 1.
    static Tween Progress(Ref<Object> target, float duration, std::function<void(float)> apply);
    /// Only waits.
    static Tween Delay(Ref<Object> target, float duration);

    // These swing `frequency` times a second, ever less, and leave the node as it was, also when they are stopped or
    // overlap. A punch swings along its strength; a shake goes in all directions.
    static Tween PunchScale(Ref<Node> node, base::Vec2 strength, float duration, float frequency = 10);
    static Tween PunchLocalPosition(Ref<Node> node, base::Vec2 strength, float duration, float frequency = 10);
    static Tween ShakeLocalPosition(Ref<Node> node, base::Vec2 strength, float duration, float frequency = 10);

    /// An empty sequence. Its clock holds for all its parts, and it ends as a whole when one of them is stopped or
    /// loses its target.
    static Tween Sequence(Ref<Object> owner = {});
    /// Adds a part after everything so far.
    Tween Chain(Tween part) const;
    /// Adds a part that starts together with the last one.
    Tween Group(Tween part) const;
    Tween Insert(float atTime, Tween part) const;
    Tween ChainDelay(float seconds) const;
    Tween ChainCallback(Action callback) const;

    Tween WithEase(Ease ease) const;
    Tween WithCurve(const Curve& curve) const;
    Tween WithDelay(float seconds) const;
    /// A sequence always restarts.
    Tween WithLoops(int cycles, LoopMode mode = LoopMode::Restart) const;
    Tween Unscaled(bool isUnscaled = true) const;
    /// Runs when it reaches its end, unless `owner` is destroyed by then.
    Tween OnComplete(Ref<Object> owner, Action callback) const;
    /// For a callback that uses nothing but the tween's target.
    Tween OnComplete(Action callback) const;

    bool IsAlive() const;
    /// Leaves the value where it is, and does not complete.
    void Stop() const;
    /// Jumps to the end and completes.
    void Complete() const;
    /// Stops the tweens of exactly this object, and the sequences that hold one. Returns how many.
    static int StopAll(Ref<Object> target);

    /// Waits until it is no longer alive.
    Wait operator co_await() const;

private:
    explicit Tween(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}

    template <class Target, class T, class Access>
    static Tween Field(Ref<Target> target, T to, float duration, Access field) {
        return Property(target, field, [field](Target& owner, T value) { field(owner) = value; }, to, duration);
    }

    std::weak_ptr<TweenRun> _run;
};

}  // namespace engine
