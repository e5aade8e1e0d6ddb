#include "engine/animation/tween.h"

#include <algorithm>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/async/errors.h"
#include "engine/engine.h"

namespace engine {

using base::Vec2;

struct TweenRun {
    enum class State { Running, Completed, Stopped };

    bool IsAlive() const { return state == State::Running && !IsBroken(); }
    float Length() const { return delay + (cycles < 0 ? base::kInfinity : duration * static_cast<float>(cycles)); }

    /// Whether it, or a part that it has yet to finish, was stopped or has lost its target.
    bool IsBroken() const {
        if (state != State::Running) return state == State::Stopped;
        if (needsTarget && !target) return true;
        return std::any_of(parts.begin(), parts.end(), [](const auto& part) { return part->IsBroken(); });
    }

    bool Involves(Ref<Object> object) const {
        return target == object ||
               std::any_of(parts.begin(), parts.end(), [&](const auto& part) { return part->Involves(object); });
    }

    void Stop() {
        if (state != State::Running) return;
        state = State::Stopped;
        if (onStop && target) onStop();
        for (const auto& part : parts) part->Stop();
    }

    /// Brings it to `time` seconds after its start. Every callback on the way may stop it.
    void Seek(float time) {
        if (IsBroken()) Stop();
        if (state != State::Running || time < delay) return;
        const bool isAtEnd = time >= Length() || duration <= 0;
        const float position = isAtEnd ? 0 : (time - delay) / duration;
        const int lastCycle = cycles < 0 ? cycle : cycles - 1;
        const int dueCycle = isAtEnd ? lastCycle : base::SaturateCast<int>(position);
        for (; cycle < dueCycle; ++cycle) {
            SeekParts(base::kInfinity);
            RewindParts();
        }
        const float progress = isAtEnd ? 1 : position - static_cast<float>(cycle);
        SeekParts(isAtEnd ? base::kInfinity : progress * duration);
        if (apply) apply(Eased(loopMode == LoopMode::Yoyo && cycle % 2 == 1 ? 1 - progress : progress));
        if (!isAtEnd || !IsAlive()) return;
        state = State::Completed;
        if (onComplete) onComplete();
    }

    void SeekParts(float time) {
        // By index: a callback may add parts.
        for (std::size_t i = 0; i < parts.size() && IsAlive(); ++i) parts[i]->Seek(time - parts[i]->startInSequence);
    }

    void RewindParts() {
        if (state != State::Running) return;
        for (const auto& part : parts) {
            if (part->state == State::Completed) part->state = State::Running;
            part->cycle = 0;
            part->RewindParts();
        }
    }

    float Eased(float progress) const { return curve ? curve->Evaluate(progress) : Evaluate(ease, progress); }

    /// Before this time a Seek does nothing that could be seen: a run that only waits, with no parts and nothing to
    /// do when stopped, has nothing to do until its end. A run whose target has gone may hear of it late, as a stop
    /// does nothing for it and IsAlive asks anew. Never for the others.
    float WakeTime() const {
        const bool isWaiting = !apply && !onStop && parts.empty() && !isPart && cycles > 0;
        return isWaiting ? (duration <= 0 ? delay : Length()) : -base::kInfinity;
    }

    Ref<Object> target;
    bool needsTarget = true;
    float duration = 0;
    std::function<void(float)> apply;
    Tween::Action onComplete;
    Tween::Action onStop;
    Ease ease = Ease::Default;
    std::optional<Curve> curve;
    Clock clock = Clock::Scaled;
    float delay = 0;
    int cycles = 1;
    LoopMode loopMode = LoopMode::Restart;

    std::vector<std::shared_ptr<TweenRun>> parts;
    bool isPart = false;
    float startInSequence = 0;

    State state = State::Running;
    int cycle = 0;
    /// Whether the loop over all runs may pass over it until its end.
    bool isAsleep = false;
};

namespace {

class Tweens {
public:
    Tweens() { Engine::On(Phase::Animation).AddListener(this, &Tweens::Advance); }

    void Start(std::shared_ptr<TweenRun> run) {
        clocks.emplace_back();
        runs.push_back(std::move(run));
    }

    /// For a change to the timing of a run that may be asleep: every run is looked at again in the next frame.
    static void Wake(const TweenRun& run) {
        if (run.isAsleep) Engine::Service<Tweens>()._isAnyChanged = true;
    }

    std::vector<std::shared_ptr<TweenRun>> runs;

private:
    /// The clock of the run at the same place in `runs`. A run with nothing to do before some time sleeps until
    /// then: its clock moves on here, and the loop leaves the run itself alone.
    struct RunClock {
        double elapsed = 0;
        float wakeAt = -base::kInfinity;
        Clock clock = Clock::Scaled;  ///< A copy of the run's while it sleeps.
        bool isDone = false;
    };

    void Advance() {
        if (std::exchange(_isAnyChanged, false)) {
            for (RunClock& clock : clocks) clock.wakeAt = -base::kInfinity;
        }
        bool isAnyDone = false;
        // Those made on the way start in the next frame.
        for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
            RunClock& clock = clocks[i];
            if (clock.isDone) continue;
            if (clock.wakeAt > -base::kInfinity) {
                clock.elapsed += Time::DeltaTime(clock.clock);
                if (static_cast<float>(clock.elapsed) < clock.wakeAt) continue;
            }
            TweenRun& run = *runs[i];
            if (run.isPart) {
                clock.isDone = isAnyDone = true;
                continue;
            }
            if (clock.wakeAt == -base::kInfinity) clock.elapsed += Time::DeltaTime(run.clock);
            try {
                run.Seek(static_cast<float>(clock.elapsed));
            } catch (...) {
                LogError(std::current_exception(), "a tween");
                run.Stop();
            }
            // What the run called may have started tweens, which moves the clocks: its own is found again.
            RunClock& after = clocks[i];
            if (run.state != TweenRun::State::Running) {
                after.isDone = isAnyDone = true;
                continue;
            }
            after.wakeAt = run.WakeTime();
            after.clock = run.clock;
            run.isAsleep = after.wakeAt > -base::kInfinity;
        }
        if (!isAnyDone) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (clocks[i].isDone) continue;
            runs[kept] = std::move(runs[i]);
            clocks[kept++] = clocks[i];
        }
        runs.resize(kept);
        clocks.resize(kept);
    }

    std::vector<RunClock> clocks;
    bool _isAnyChanged = false;
};

/// An offset laid over a property of a node, which others may change meanwhile.
class Overlay {
public:
    using Getter = Vec2 (Node::*)() const;
    using Setter = void (Node::*)(Vec2);

    Overlay(Ref<Node> node, Getter get, Setter set) : _node(node), _get(get), _set(set) {}

    void SetOffset(Vec2 offset) {
        if (!IsUntouched()) _rest = (*_node.*_get)() - _offset;
        _offset = offset;
        (*_node.*_set)(_rest + _offset);
    }

    void Lift() {
        if (IsUntouched()) SetOffset({});
    }

private:
    bool IsUntouched() const { return (*_node.*_get)() == _rest + _offset; }

    Ref<Node> _node;
    Getter _get;
    Setter _set;
    Vec2 _rest;
    Vec2 _offset;
};

/// Gives the offset at full strength, after so many swings.
using Swing = std::function<Vec2(float swings)>;

Swing Punch(Vec2 strength) {
    return [strength](float swings) { return strength * std::sin(swings * base::kPi); };
}

Swing Shake(Vec2 strength) {
    // Each swing turns by the golden angle, so that no two go the same way.
    constexpr float kTurn = 137.5f;
    return [strength, start = Engine::CosmeticRandom().Range(0.f, 360.f)](float swings) {
        const float whole = std::floor(swings);
        const Vec2 from = whole == 0 ? Vec2() : base::DirectionOf(start + whole * kTurn);
        return strength * base::Lerp(from, base::DirectionOf(start + (whole + 1) * kTurn), swings - whole);
    };
}

std::shared_ptr<TweenRun> StartRun(Ref<Object> target, float duration) {
    Tweens& tweens = Engine::Service<Tweens>();
    tweens.Start(std::make_shared<TweenRun>(TweenRun{.target = target, .duration = std::max(0.f, duration)}));
    return tweens.runs.back();
}

std::shared_ptr<TweenRun> StartSwinging(Ref<Node> node, Overlay::Getter get, Overlay::Setter set, Swing swing,
                                        float duration, float frequency) {
    const auto overlay = std::make_shared<Overlay>(node, get, set);
    const auto run = StartRun(node, duration);
    run->ease = Ease::Linear;
    run->apply = [=](float t) {
        overlay->SetOffset(swing(t * duration * frequency) * (1 - Evaluate(Ease::Default, t)));
    };
    run->onStop = [overlay] { overlay->Lift(); };
    return run;
}

}  // namespace

Tween Tween::Position(Ref<Node> node, Vec2 to, float duration) {
    return Property(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween Tween::LocalPosition(Ref<Node> node, Vec2 to, float duration) {
    return Property(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween Tween::LocalRotation(Ref<Node> node, float toDegrees, float duration) {
    return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, toDegrees, duration);
}

Tween Tween::Scale(Ref<Node> node, Vec2 to, float duration) {
    return Property(node, &Node::LocalScale, static_cast<Overlay::Setter>(&Node::SetLocalScale), to, duration);
}

Tween Tween::Progress(Ref<Object> target, float duration, std::function<void(float)> apply) {
    const auto run = StartRun(target, duration);
    run->apply = std::move(apply);
    return Tween(run);
}

Tween Tween::Delay(Ref<Object> target, float duration) {
    const auto run = StartRun(target, duration);
    run->needsTarget = target.Id() != 0;
    return Tween(run);
}

Tween Tween::PunchScale(Ref<Node> node, Vec2 strength, float duration, float frequency) {
    return Tween(StartSwinging(node, &Node::LocalScale, &Node::SetLocalScale, Punch(strength), duration, frequency));
}

Tween Tween::PunchLocalPosition(Ref<Node> node, Vec2 strength, float duration, float frequency) {
    return Tween(
        StartSwinging(node, &Node::LocalPosition, &Node::SetLocalPosition, Punch(strength), duration, frequency));
}

Tween Tween::ShakeLocalPosition(Ref<Node> node, Vec2 strength, float duration, float frequency) {
    return Tween(
        StartSwinging(node, &Node::LocalPosition, &Node::SetLocalPosition, Shake(strength), duration, frequency));
}

Tween Tween::Sequence(Ref<Object> owner) {
    return Delay(owner, 0);
}

Tween Tween::Chain(Tween part) const {
    const auto run = _run.lock();
    return Insert(run ? run->duration : 0, part);
}

Tween Tween::Group(Tween part) const {
    const auto run = _run.lock();
    return Insert(run && !run->parts.empty() ? run->parts.back()->startInSequence : 0, part);
}

Tween Tween::Insert(float atTime, Tween part) const {
    const auto run = _run.lock();
    const auto added = part._run.lock();
    // A part without a target is left out, where one that loses it later ends the sequence.
    if (!run || !part.IsAlive() || added->isPart || added == run) return *this;
    if (added->cycles < 0) throw std::logic_error("A sequence cannot hold a tween that loops for ever");
    Tweens::Wake(*run);
    added->isPart = true;
    added->startInSequence = atTime;
    run->duration = std::max(run->duration, atTime + added->Length());
    run->parts.push_back(added);
    return *this;
}

Tween Tween::ChainDelay(float seconds) const {
    return Chain(Delay({}, seconds));
}

Tween Tween::ChainCallback(Action callback) const {
    return Chain(Delay({}, 0).OnComplete(std::move(callback)));
}

Tween Tween::WithEase(Ease ease) const {
    if (const auto run = _run.lock()) run->ease = ease;
    return *this;
}

Tween Tween::WithCurve(const Curve& curve) const {
    if (const auto run = _run.lock()) run->curve = curve;
    return *this;
}

Tween Tween::WithDelay(float seconds) const {
    if (const auto run = _run.lock()) {
        Tweens::Wake(*run);
        run->delay = seconds;
    }
    return *this;
}

Tween Tween::WithLoops(int cycles, LoopMode mode) const {
    if (const auto run = _run.lock()) {
        Tweens::Wake(*run);
        run->cycles = cycles == 0 ? 1 : cycles;
        run->loopMode = mode;
    }
    return *this;
}

Tween Tween::Unscaled(bool isUnscaled) const {
    if (const auto run = _run.lock()) {
        Tweens::Wake(*run);
        run->clock = isUnscaled ? Clock::Unscaled : Clock::Scaled;
    }
    return *this;
}

Tween Tween::OnComplete(Ref<Object> owner, Action callback) const {
    return OnComplete([owner, callback = std::move(callback)] {
        if (owner && callback) callback();
    });
}

Tween Tween::OnComplete(Action callback) const {
    if (const auto run = _run.lock()) run->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsAlive() const {
    const auto run = _run.lock();
    return run && run->IsAlive();
}

void Tween::Stop() const {
    if (const auto run = _run.lock()) run->Stop();
}

void Tween::Complete() const {
    if (const auto run = _run.lock()) run->Seek(base::kInfinity);
}

int Tween::StopAll(Ref<Object> target) {
    Tweens* tweens = Engine::FindService<Tweens>();
    if (!tweens || !target) return 0;
    int stopped = 0;
    for (const auto& run : tweens->runs) {
        if (!Tween(run).IsAlive() || !run->Involves(target)) continue;
        run->Stop();
        ++stopped;
    }
    return stopped;
}

Wait Tween::operator co_await() const {
    return WaitWhile([tween = *this] { return tween.IsAlive(); });
}

}  // namespace engine
