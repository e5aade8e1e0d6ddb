#include "framework/pattern/manager_controller.h"

#include "framework/helpers/collections.h"

namespace framework {

void ManagerController::Add(engine::Ref<IManager> manager) {
    ListExtension::AddUnique(_managers, manager);
}

void ManagerController::Remove(engine::Ref<IManager> manager) {
    ListExtension::TryRemove(_managers, manager);
}

void ManagerController::ClearAll() {
    // Over a copy, because each of them takes itself off the list.
    for (const auto& manager : std::vector(_managers)) {
        if (manager) manager->Dispose();
    }
    _managers.clear();
}

}  // namespace framework
