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
    // A countdown's step moves its wait to the end of the list, where the waiter's next wait would have gone.
    TaskList& tasks = _tasks[IndexOf(phase)];
    ResumeDue(tasks, [&tasks](auto waiter) {
        if (waiter.notBefore.IsEarly()) return false;
        if (waiter.notBefore.CountsDown()) {
            tasks.push_back(waiter);
            return true;
        }
        if (!waiter.notBefore.isOnlyTimed && !waiter.wait->IsOver()) return false;
        waiter.coroutine.resume();
        return true;
    });
    cost.emplace("routines");
    // A stopped routine's wait is gone with it, and so is its place in the list once that wait would have been due:
    // those that are not due are passed over without looking up their runs.
    RoutineList& routines = _routines[IndexOf(phase)];
    ResumeDue(routines, [&routines](auto waiter) {
        if (waiter.notBefore.IsEarly()) return false;
        const Ref<RoutineRun>& run = waiter.coroutine;
        if (!run) return true;
        if (waiter.notBefore.CountsDown()) {
            routines.push_back(waiter);
            return true;
        }
        if (!waiter.notBefore.isOnlyTimed && !run->WaitingFor().IsOver()) return false;
        run->Resume();
        return true;
    });
}

void Scheduler::Clear() {
    _tasks = {};
    _routines = {};
}

}  // namespace engine
