// TODO: the toasts themselves. Nothing shows yet.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/pattern/singleton.h"
#include "game/prelude.h"

namespace game {

enum class eToastType { NONE = -1, NORMAL, BOSS, ATK_POWER, CONTENT_UNLOCK };

class ToastBase : public engine::Component {};

class PopupToast final : public ToastBase {
public:
    void SetData(std::string_view /*message*/, float /*hideDelay*/) {}
};

class ToastManager final : public framework::Singleton<ToastManager> {
public:
    Ref<ToastBase> Show(eToastType) { return {}; }
};

}  // namespace game
