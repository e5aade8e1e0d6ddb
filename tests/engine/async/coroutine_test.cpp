/*
 * Checks when tasks and routines run, what ends them and in which order they wake. Actor holds the
 * coroutines under test; they write what they reach into its steps, which a test compares after
 * moving the engine on by frames. A routine is bound to its host and ends with it, while a plain
 * task goes on after its object is destroyed. Stepper drives a routine through a function called
 * once a frame, so that its order and endings can be compared with those of a coroutine.
 */
#include "engine/async/task.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/scene/probe.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Coroutines = CoreTest;

struct Actor : Component {
    // The name and Name() are read after the wait, possibly once the component is destroyed, so
    // both must still be readable then. Cancelling the token ends the wait and the task with it.
    Task<std::string> ReadLater(double seconds, Clock clock, CancellationToken token = {}) {
        steps.push_back("began");
        co_await Delay(seconds, clock, token);
        co_return name + Name();
    }

    Task<> Fail() {
        co_await NextFrame();
        throw std::runtime_error("out of fuel");
    }

    Task<> Relay(Task<int> source) { steps.push_back(std::to_string(co_await source)); }

    // Outer and Inner each register a finishing step through Finally, so the order in steps shows
    // that the inner routine is finished before the outer one.
    Routine Outer(std::function<void()> inside) {
        co_await Finally([this] { steps.push_back("outer finished"); });
        co_await Inner(inside);
        steps.push_back("outer went on");
    }

    Routine Inner(std::function<void()> inside) {
        const std::string local = "inner went on, with its locals still there";
        co_await Finally([this] { steps.push_back("inner finished"); });
        co_await NextFrame();
        // This may deactivate, stop or destroy the host, yet unless it throws the body goes on to
        // its next wait, so the local and the actor's fields must last until then.
        inside();
        steps.push_back(local.substr(0, 13));
        co_await NextFrame();
    }

    Routine VisitPhases() {
        steps.push_back(std::to_string(co_await ReadNumber()));
        co_await Yield(Phase::AfterLateUpdate);
        steps.push_back("after late");
        co_await EndOfFrame();
        steps.push_back("end");
    }

    Task<int> ReadNumber() {
        co_await NextFrame();
        co_return 7;
    }

    Routine Refuel(std::function<bool()> hasFuel) {
        co_await WaitUntil(hasFuel);
        steps.push_back("fuelled");
        co_await WaitWhile(hasFuel);
        steps.push_back("empty");
    }

    /// Fires once a frame and gives itself back to its pool after the last shot, as a bolt does.
    Routine Volley(int shots) {
        const std::string local = "a local that is too long to be stored inside the string";
        for (int shot = 1;; ++shot) {
            steps.push_back("shot " + std::to_string(shot));
            if (shot == shots) {
                // Despawning does not cut the body short: the next line still reads a local and a
                // field. The loop has no exit of its own, so the routine ends at the wait below.
                Despawn(GetNode());
                steps.push_back("despawned, with " + local.substr(0, 7) + " and " + name.substr(0, 6));
            }
            co_await NextFrame();
        }
    }

    // The referenced value belongs to the caller and must outlive the wait, during which both
    // sides change it. One frame's time is taken off before waiting, just as LoopDownFrom does,
    // and CountDown takes off the rest.
    Routine CountDownFrom(double& seconds) {
        if (seconds > 0) {
            seconds -= Time::DeltaTime();
            co_await CountDown(seconds);
        }
        steps.push_back("counted down");
    }

    Routine LoopDownFrom(double& seconds) {
        while (seconds > 0) {
            seconds -= Time::DeltaTime();
            co_await NextFrame();
        }
        steps.push_back("looped down");
    }

    Routine NoteAfter(double seconds, std::string note) {
        co_await Delay(seconds);
        steps.push_back(std::move(note));
    }

    Routine NoteAfterFrames(int frames) {
        co_await DelayFrames(frames);
        steps.push_back("delayed");
    }

    /// Notes each of its frames, as a Stepper does.
    Routine NoteFrames(std::string label, int frames) {
        // The count must be at least 1, as the loop ends on equality. The last note and the end
        // fall into the same frame.
        for (int frame = 1;; ++frame) {
            steps.push_back(label + " " + std::to_string(frame));
            if (frame == frames) co_return;
            co_await NextFrame();
        }
    }

    std::string name = "a name that is too long to be stored inside the string: ";
    std::vector<std::string> steps;
};

/// The context of a routine of steps: notes each frame in its actor, and does what `inside` says in its second.
struct Stepper {
    Actor* actor = nullptr;
    std::string label;
    int frames = 0;
    std::function<void()> inside = [] {};
    int taken = 0;

    // The routine is given the bare address of this Stepper, which must therefore stay in place
    // and alive while it runs. The first Step happens inside this call.
    RoutineHandle Start() {
        return actor->StartStep([](void* context) { return static_cast<Stepper*>(context)->Step(); }, this);
    }
    bool Step() {
        actor->steps.push_back(label + " " + std::to_string(++taken));
        // The action waits for the second step because the first runs before Start has returned a
        // handle. It may destroy the actor, so the line after it reads nothing but the Stepper's
        // own fields.
        if (taken == 2) inside();
        return taken < frames;
    }
};

TEST_F(Coroutines, ATaskRunsAtOnceAndResumesSafelyAfterItsObjectIsDestroyed) {
    const Ref<Actor> actor = Make<Actor>("ghost");
    const Task<std::string> task = actor->ReadLater(1.0, Clock::Scaled);
    EXPECT_THAT(actor->steps, ElementsAre("began"));
    // The 1 s wait goes on without the node and ends on the 60th step, not the 59th; the result is
    // then put together from the destroyed component.
    DestroyImmediate(actor->GetNode());
    engine.StepFrames(59);
    EXPECT_FALSE(task.IsCompleted());
    engine.Step();
    EXPECT_THAT(task.Result(), testing::EndsWith("string: ghost"));
}

TEST_F(Coroutines, EachClockKeepsItsOwnTime) {
    const Ref<Actor> actor = Make<Actor>("actor");
    Time::SetTimeScale(0.f);
    const Task<std::string> scaled = actor->ReadLater(0.5, Clock::Scaled);
    const Task<std::string> unscaled = actor->ReadLater(0.5, Clock::Unscaled);
    const Task<std::string> real = actor->ReadLater(0.5, Clock::Real);
    // A single frame of 5 s is enough for the real clock but counts for less than 0.5 s on the
    // unscaled one.
    engine.Step(5.0);
    EXPECT_TRUE(real.IsCompleted());
    EXPECT_FALSE(unscaled.IsCompleted());
    engine.StepSeconds(0.5);
    EXPECT_TRUE(unscaled.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());
}

TEST_F(Coroutines, AnUnawaitedErrorIsLoggedAndACancellationIsNot) {
    const Ref<Actor> actor = Make<Actor>("actor");
    CancellationSource owner;
    const CancellationSource linked = CancellationSource::Linked(owner.Token());
    const Task<std::string> cancelled = actor->ReadLater(9.0, Clock::Real, linked.Token());
    actor->ReadLater(9.0, Clock::Real, owner.Token()).Forget();
    actor->Fail().Forget();
    // Renew cancels the token handed out before, and through it the linked one, and returns a
    // fresh token. The single logged error comes from Fail and carries both its message and the
    // coroutine's name.
    EXPECT_FALSE(owner.Renew().IsCancelled());
    engine.Step();
    EXPECT_TRUE(cancelled.IsCancelled());
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("out of fuel"), HasSubstr("Actor::Fail"))));
}

TEST_F(Coroutines, ACompletionSourceResumesInsideTheCallAndTheFirstResultWins) {
    const Ref<Actor> actor = Make<Actor>("actor");
    const CompletionSource<int> source;
    actor->Relay(source.GetTask()).Forget();
    // No engine step is made here: the first Relay resumes within this call. The second awaits a
    // task that is already complete and runs straight through with the same 1.
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    actor->Relay(source.GetTask()).Forget();
    EXPECT_THAT(actor->steps, ElementsAre("1", "1"));
}

// On deactivation both finishing steps run within SetActive, hence before "inner went on"; on a
// stop they are skipped. A throw leaves Inner before its note, but the finishing steps still run
// and the error is logged once.
TEST_F(Coroutines, FinishingStepsRunOnEndAndDeactivationButNotOnAStop) {
    using Steps = std::vector<std::string>;
    const std::pair<std::function<void(Actor&)>, Steps> cases[] = {
        {[](Actor&) {}, {"inner went on", "inner finished", "outer went on", "outer finished"}},
        {[](Actor& host) { host.SetActive(false); }, {"inner finished", "outer finished", "inner went on"}},
        {[](Actor& host) { host.StopAllRoutines(); }, {"inner went on"}},
        {[](Actor&) { throw std::runtime_error("broken"); }, {"inner finished", "outer finished"}},
    };
    for (const auto& [inside, expected] : cases) {
        const Ref<Actor> actor = Make<Actor>("actor");
        const RoutineHandle handle = actor->StartRoutine(actor->Outer([&] { inside(*actor); }));
        EXPECT_TRUE(handle.IsRunning());
        engine.StepFrames(4);
        EXPECT_EQ(actor->steps, expected);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Coroutines, ARoutineMayDestroyItsOwnHost) {
    const Ref<Actor> actor = Make<Actor>("actor");
    actor->StartRoutine(actor->Outer([&] { DestroyImmediate(actor->GetNode()); }));
    engine.StepFrames(3);
    EXPECT_FALSE(actor);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// Makes Actor known under the element name that the template text below uses.
QS_COMPONENT_AS(Actor, "CoroutineActor");

TEST_F(Coroutines, ARoutineMayDespawnItsOwnHostAndTheHostServesAgain) {
    Templates::Get().LoadText(R"(<CoroutineActor name="Bolt"/>)");
    const Ref<Actor> bolt = Pool::Get("MISSILE").Spawn<Actor>("Bolt");
    bolt->StartRoutine(bolt->Volley(2));
    engine.StepFrames(4);
    EXPECT_THAT(bolt->steps, ElementsAre("shot 1", "shot 2", "despawned, with a local and a name"));
    EXPECT_FALSE(bolt->GetNode()->IsSpawned());

    // The pool hands out the same object again, so the steps of its first life are cleared. With
    // one shot the host despawns inside StartRoutine, before the routine has reached a wait.
    EXPECT_EQ(Pool::Get("MISSILE").Spawn<Actor>("Bolt"), bolt);
    bolt->steps.clear();
    bolt->StartRoutine(bolt->Volley(1));
    engine.StepFrames(2);
    EXPECT_THAT(bolt->steps, ElementsAre("shot 1", "despawned, with a local and a name"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Coroutines, AConditionIsAskedUntilItHoldsButNotAfterAStopAndItsErrorGoesToTheRoutine) {
    const Ref<Actor> actor = Make<Actor>("actor");
    bool fuel = true;
    int asked = 0;
    actor->StartRoutine(actor->Refuel([&] { return ++asked, fuel; }));
    EXPECT_THAT(actor->steps, ElementsAre("fuelled"));
    engine.StepFrames(2);
    fuel = false;
    engine.Step();
    EXPECT_THAT(actor->steps, ElementsAre("fuelled", "empty"));

    const RoutineHandle stopped = actor->StartRoutine(actor->Refuel([&] { return ++asked, fuel; }));
    engine.Step();
    stopped.Stop();
    const int askedBeforeTheStop = asked;
    // The condition would hold from here on, so a stopped routine that was still being asked would
    // raise the count and note "fuelled".
    fuel = true;
    engine.StepFrames(2);
    EXPECT_EQ(asked, askedBeforeTheStop);
    EXPECT_EQ(actor->steps.size(), 2u);

    actor->StartRoutine(actor->Refuel([&]() -> bool { throw std::runtime_error("gauge broken"); }));
    EXPECT_THAT(log.Errors(), ElementsAre(AllOf(HasSubstr("gauge broken"), HasSubstr("Refuel"))));
}

TEST_F(Coroutines, ARoutineAwaitsATaskAndThenLaterPhasesOfTheSameFrame) {
    const Ref<Actor> actor = Make<Actor>("actor");
    actor->StartRoutine(actor->VisitPhases());
    engine.Step();
    EXPECT_THAT(actor->steps, ElementsAre("7", "after late", "end"));
}

// A countdown ends in the frame in which a loop of frames would, with the same sums, also when its time is changed on
// the way, and its waiter comes where the loop's would: behind one that began to wait before the last step.
TEST_F(Coroutines, ACountdownEndsAsALoopOfFramesWould) {
    const Ref<Actor> actor = Make<Actor>("actor");
    const double frame = Engine::kFrameSeconds;
    double counted = 2.5 * frame;
    double looped = counted;
    actor->StartRoutine(actor->CountDownFrom(counted));
    actor->StartRoutine(actor->LoopDownFrom(looped));
    actor->StartRoutine(actor->NoteAfterFrames(6));
    engine.Step();
    counted += 2 * frame;
    looped += 2 * frame;
    // Stops at the first note and then expects three, so the three routines have to end in the
    // same step. The bound keeps a countdown that does not end from hanging the test.
    for (int frames = 2; actor->steps.empty() && frames < 10; ++frames) engine.Step();
    EXPECT_THAT(actor->steps, ElementsAre("delayed", "counted down", "looped down"));
    // Exact equality needs both ways to subtract the same frame times in the same order.
    EXPECT_EQ(counted, looped);
}

// The routines that wait for their time are passed over without a look at their runs until it comes, so one that was
// stopped, or lost its host, in the meantime must still read as gone then.
TEST_F(Coroutines, ARoutineStoppedInADelayNeverWakesAndTheOthersWakeInTheirOrder) {
    const Ref<Actor> actor = Make<Actor>("actor");
    const Ref<Actor> doomed = Make<Actor>("doomed");
    const RoutineHandle stopped = actor->StartRoutine(actor->NoteAfter(0.5, "stopped"));
    doomed->StartRoutine(doomed->NoteAfter(0.5, "doomed"));
    actor->StartRoutine(actor->NoteAfter(0.5, "first"));
    actor->StartRoutine(actor->NoteAfter(0.25, "sooner"));
    actor->StartRoutine(actor->NoteAfter(0.5, "second"));
    // One frame passes first, so the stop and the destruction hit routines that are already
    // waiting. Of those left, the 0.25 s wait ends first and the two of 0.5 s keep their starting
    // order.
    engine.Step();
    stopped.Stop();
    DestroyImmediate(doomed->GetNode());
    engine.StepSeconds(1.0);
    EXPECT_THAT(actor->steps, ElementsAre("sooner", "first", "second"));
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// A routine of steps takes the place among the routines that a loop awaiting the next frame would.
TEST_F(Coroutines, AStepRunsAtOnceAndThenWhereALoopOfFramesWould) {
    const Ref<Actor> actor = Make<Actor>("actor");
    actor->StartRoutine(actor->NoteFrames("a", 3));
    Stepper stepper{actor.Get(), "s", 3};
    const RoutineHandle handle = stepper.Start();
    actor->StartRoutine(actor->NoteFrames("b", 2));
    EXPECT_THAT(actor->steps, ElementsAre("a 1", "s 1", "b 1"));
    actor->steps.clear();
    engine.StepFrames(4);
    EXPECT_THAT(actor->steps, ElementsAre("a 2", "s 2", "b 2", "a 3", "s 3"));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(stepper.taken, 3);
}

// It ends as a routine does: when its host is deactivated or destroyed, when it is stopped, also from inside, or on an
// error, which is logged; and it never runs again.
TEST_F(Coroutines, AStepEndsAsARoutineDoes) {
    // Errors add up in the log from row to row, so the throwing row has to be last: placed
    // earlier, it would spoil the count of 0 expected after it.
    const std::pair<std::function<void(Actor&, RoutineHandle&)>, bool> cases[] = {
        {[](Actor& host, RoutineHandle&) { host.SetActive(false); }, false},
        {[](Actor& host, RoutineHandle&) { DestroyImmediate(host.GetNode()); }, false},
        {[](Actor&, RoutineHandle& handle) { handle.Stop(); }, false},
        {[](Actor&, RoutineHandle&) { throw std::runtime_error("broken"); }, true},
    };
    for (const auto& [inside, isLogged] : cases) {
        const Ref<Actor> actor = Make<Actor>("actor");
        RoutineHandle handle;
        Stepper stepper{actor.Get(), "s", 5, [&] { inside(*actor, handle); }};
        handle = stepper.Start();
        EXPECT_TRUE(handle.IsRunning());
        engine.StepFrames(2);
        // An actor that still exists is activated again and given two more frames, to show that
        // the ended routine does not come back.
        if (actor) {
            actor->SetActive(true);
            engine.StepFrames(2);
        }
        EXPECT_EQ(stepper.taken, 2);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(log.Errors().size(), isLogged ? 1u : 0u);
    }
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("broken")));
}

TEST(EngineEnd, DropsWaitingTasksSoThatALateResultFindsNobody) {
    const CompletionSource<int> source;
    Ref<Actor> actor;
    {
        // The engine ends with this block while the source outlives it. At that moment Relay waits
        // for the source and VisitPhases for a frame; setting the result afterwards still succeeds
        // but resumes nobody.
        const Engine engine;
        actor = Node::Create("actor")->AddComponent<Actor>();
        actor->Relay(source.GetTask()).Forget();
        actor->StartRoutine(actor->VisitPhases());
    }
    EXPECT_FALSE(actor);
    EXPECT_TRUE(source.TrySetResult(1));
}

}  // namespace
}  // namespace engine
