// Owns the toasts, one of each kind.
//
//     ToastManager::ShowKey("PopupToast_Not_Enough_Currency");
//     ToastManager::Show<PopupAtkPowerToast>()->SetData(before, after);
#pragma once

#include <string>
#include <vector>

#include "game/shell/scene_manager.h"
#include "game/shell/toasts/toasts.h"

namespace game {

class ToastManager final : public SceneManager<ToastManager> {
public:
    static constexpr std::string_view SingletonPrefab = "ToastManager";

    static Ref<ToastBase> Show(eToastType type);
    template <std::derived_from<ToastBase> T>
    static Ref<T> Show() {
        return Show(T::kType).template As<T>();
    }
    /// The plain toast, for the usual time.
    static void ShowText(std::string_view message);
    static void ShowKey(std::string_view key);

    static void Hide(eToastType type);
    /// The manager's part of ToastBase::Hide.
    static void HideToastData(Ref<ToastBase> toast) { toast->HideAnim(); }
    static void DestroyAll();

    void Bind(engine::Binder& binder) override;

private:
    void OnDispose() override { DestroyAll(); }
    Ref<ToastBase> Find(eToastType type) const;
    Ref<ToastBase> Create(eToastType type);

    std::vector<std::string> listToastData;
    std::vector<Ref<ToastBase>> _listActiveToast;
};

}  // namespace game
