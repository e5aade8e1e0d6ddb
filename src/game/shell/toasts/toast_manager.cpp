/*
 * Looks a toast up by its type among those already built, builds it from a template on first use,
 * and shows it. The built toasts stay in one list that showing, hiding and destroying share, so a
 * second Show of a type reuses the same node. Hiding and destroying first check that the manager
 * exists, and do nothing if it does not.
 */
#include "game/shell/toasts/toast_manager.h"

#include "base/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "game/gamedata/localize.h"

namespace game {

QS_COMPONENT(ToastManager);

void ToastManager::Bind(engine::Binder& binder) {
    binder.Field("listToastData", listToastData);
}

Ref<ToastBase> ToastManager::Show(eToastType type) {
    const Ref<ToastManager> manager = Inst();
    if (!manager || type == eToastType::NONE) return {};
    Ref<ToastBase> toast = manager->Find(type);
    if (!toast) toast = manager->Create(type);
    if (toast) toast->Show();
    return toast;
}

void ToastManager::ShowText(std::string_view message) {
    if (const Ref<PopupToast> toast = Show<PopupToast>()) toast->SetData(message);
}

void ToastManager::ShowKey(std::string_view key) {
    ShowText(Localize(key));
}

void ToastManager::Hide(eToastType type) {
    if (const Ref<ToastBase> toast = IsInstantiated() ? Inst()->Find(type) : nullptr) toast->Hide();
}

void ToastManager::DestroyAll() {
    if (!IsInstantiated()) return;
    // The list is emptied before the first node goes, so the loop runs over a detached list and
    // Find cannot return a toast that is being destroyed.
    for (const Ref<ToastBase>& toast : std::exchange(Inst()->_listActiveToast, {})) {
        if (toast) engine::Destroy(toast->GetNode());
    }
}

Ref<ToastBase> ToastManager::Find(eToastType type) const {
    for (const Ref<ToastBase>& toast : _listActiveToast) {
        if (toast && toast->ToastType() == type) return toast;
    }
    return {};
}

Ref<ToastBase> ToastManager::Create(eToastType type) {
    engine::Templates& templates = engine::Templates::Get();
    for (const std::string& name : listToastData) {
        // Reads the type from the template's fields, so only a match gets built; the first match
        // wins.
        if (templates.Expanded(name).Get("toastType", eToastType::NONE) != type) continue;
        return _listActiveToast.emplace_back(templates.Build(name, GetNode())->GetComponent<ToastBase>());
    }
    base::LogError(base::Format("[ToastManager] Toast prefab not found: {0}", base::EnumName(type)));
    return {};
}

}  // namespace game
