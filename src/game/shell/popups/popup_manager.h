// TODO: the popups themselves, their stack, and the other popup types. Nothing opens yet.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/pattern/singleton.h"
#include "game/prelude.h"

namespace game {

enum class ePopupType { REWARD_COMMON = 11, FIRST_PAY_GIFT = 44, NEWBIE_PACKAGE = 45, STAGE_PACKAGE = 64 };

class PopupBase : public engine::Component {
public:
    void AddInstantCloseAction(std::function<void()>) {}
    void SetAppEventTrigger(std::string_view /*trigger*/, std::string_view /*context*/) {}
};

class PopupManager final : public framework::Singleton<PopupManager> {
public:
    Ref<PopupBase> Show(ePopupType) { return {}; }
    Ref<PopupBase> ShowByName(std::string_view) { return {}; }
    bool IsOpened(ePopupType) const { return false; }
    int AllStackCount() const { return 0; }
    template <class T>
    Ref<T> GetPopup() const {
        return {};
    }
};

}  // namespace game
