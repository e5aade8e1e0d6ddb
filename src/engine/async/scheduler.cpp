#include "engine/async/scheduler.h"

#include <optional>

#include "engine/frame_costs.h"

namespace engine {
namespace {

// Offers each waiter that is in the list now, and keeps those that `resume` turns down. Waiters that are added
// meanwhile get their turn in the next frame.
template <class List, class Resume>
void ResumeDue(List& waiters, Resume resume) {
    const size_t count = waiters.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto waiter = waiters[i];
        if (!resume(waiter)) waiters[kept++] = waiter;
    }
    waiters.erase(waiters.begin() + kept, waiters.begin() + count);
}

}  // namespace

void Scheduler::Run(Phase phase) {
    std::optional<CostScope> cost(std::in_place, "tasks");
    ResumeDue(_tasks[IndexOf(phase)], [](const auto& waiter) {
        if (waiter.notBefore.IsEarly() || !waiter.wait->IsOver()) return false;
        waiter.coroutine.resume();
        return true;
    });
    cost.emplace("routines");
    // A stopped routine's wait is gone with it, and so is its place in the list.
    ResumeDue(_routines[IndexOf(phase)], [](const auto& waiter) {
        const Ref<RoutineRun>& run = waiter.coroutine;
        if (!run) return true;
        if (waiter.notBefore.IsEarly() || !waiter.wait->IsOver()) return false;
        run->Resume();
        return true;
    });
}

void Scheduler::Clear() {
    _tasks = {};
    _routines = {};
}

}  // namespace engine
