/*
 * Takes a tree of managers through initialise, start and dispose. The root alone collects the
 * managers below it, in one flat list, and passes itself to each as parent. Members initialise
 * before the root's own hook runs, and start hooks wait until the whole tree is initialised.
 */
#include "framework/pattern/manager_tree.h"

#include "base/format.h"
#include "base/log.h"

namespace framework {

using engine::Ref;
using engine::Task;

void Manager::Initialize(Ref<Manager> parent) {
    if (_initialized) return;
    BeginInitializing(parent);
    for (const Ref<Manager>& member : _managers) member->Initialize(this);
    OnInitialize();
    EndInitializing();

    for (const Ref<Manager>& member : _managers) member->OnFireStart();
    // A member leaves its start to the root's loop; otherwise it would start before its siblings
    // are ready, and then a second time.
    if (!parent) OnFireStart();
}

Task<> Manager::InitializeAsync(Ref<Manager> parent) {
    if (_initialized) co_return;
    BeginInitializing(parent);
    // The coroutine suspends between members, so it walks a copy that a refill of _managers cannot
    // invalidate.
    const std::vector<Ref<Manager>> members = _managers;
    for (const Ref<Manager>& member : members) co_await member->InitializeAsync(this);
    co_await OnInitializeAsync();
    EndInitializing();

    for (const Ref<Manager>& member : members) co_await member->OnFireStartAsync();
    if (!parent) co_await OnFireStartAsync();
}

void Manager::Dispose() {
    if (!_initialized) return;
    for (const Ref<Manager>& member : _managers) {
        if (member) member->Dispose();
    }
    OnDispose();
    _initialized = false;
}

Task<> Manager::OnInitializeAsync() {
    co_await engine::NextFrame();
}

Task<> Manager::OnFireStartAsync() {
    co_await engine::NextFrame();
}

void Manager::DestroyAsDuplicate() {
    engine::Destroy(this);
    base::LogError(base::Format("[Mangaer] Initialize : {0} has been registered multiple times.", TypeName()));
}

void Manager::BeginInitializing(Ref<Manager> parent) {
    _parent = parent;
    _isInitializing = true;
    if (!parent) FindManagers();
}

void Manager::FindManagers() {
    _managers = GetComponentsInChildren<Manager>(engine::Search::IncludeInactive);
    // The search also finds the root itself; left in the list, it would call its own Initialize
    // without end.
    std::erase(_managers, this);
}

void Manager::EndInitializing() {
    _isInitializing = false;
    _initialized = true;
}

bool Manager::MayLookUp() const {
    // A member that is done has cleared its own flag, but its Get passes on to the root, which
    // refuses until the whole tree is ready.
    if (_isInitializing) base::LogError("[Mangaer] Get : Do not refer to other managers during initialization.");
    return !_isInitializing;
}

}  // namespace framework
