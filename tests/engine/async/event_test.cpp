/*
 * Checks whom an event calls, in what order, and what happens when listeners change the event
 * while it is calling them. Listeners write to the shared probe journal, so one expected list
 * shows both who heard a value and when.
 */
#include "engine/async/event.h"

#include "engine/scene/probe.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Events = CoreTest;

struct Ear : Component {
    void Hear(int value) { Probe::Journal().push_back(Name() + std::to_string(value)); }
    void Wake() { Probe::Journal().push_back(Name() + "!"); }
};

TEST_F(Events, AListenerIsItsObjectAndMethod) {
    Event<int> event;
    Ear* a = Make<Ear>("a").Get();
    Ear* b = Make<Ear>("b").Get();
    Ear* gone = Make<Ear>("gone").Get();
    // The second round for a adds nothing, as the same object and method count as one listener.
    for (Ear* ear : {a, a, b, gone}) {
        event.AddListener(ear, &Ear::Hear);
        event.AddListener(ear, &Ear::Wake);
    }
    event.RemoveListener(b, &Ear::Hear);
    DestroyImmediate(gone);
    engine.Step();
    event.Dispatch(1);
    EXPECT_THAT(Probe::Journal(), ElementsAre("a1", "a!", "b!"));
}

TEST_F(Events, DispatchSurvivesAddingRemovingReentryAndErrors) {
    Event<int> event;
    Ear* removed = Make<Ear>("removed").Get();
    Ear* added = Make<Ear>("added").Get();
    event.AddListener([&](int value) {
        if (value != 1) throw std::runtime_error("deaf");
        event.RemoveListener(removed, &Ear::Hear);
        event.AddListener(added, &Ear::Hear);
        // The nested dispatch sees both changes: this lambda throws on 2, then last and added hear
        // it. The outer one skips removed and does not reach added, which joined after it began.
        event.Dispatch(2);
    });
    event.AddListener(removed, &Ear::Hear);
    event.AddListener(Make<Ear>("last").Get(), &Ear::Hear);
    event.Dispatch(1);
    EXPECT_THAT(Probe::Journal(), ElementsAre("last2", "added2", "last1"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Events, AListenerMayDestroyTheEventsOwner) {
    auto event = std::make_unique<Event<int>>();
    event->AddListener([&] { event.reset(); });
    event->AddListener(Make<Ear>("next").Get(), &Ear::Hear);
    event->Dispatch(1);
    EXPECT_THAT(Probe::Journal(), ElementsAre("next1"));
}

}  // namespace
}  // namespace engine
