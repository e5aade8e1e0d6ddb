// Offers each of the shop's stage packages once, in a popup, when the player has cleared its stage.
#pragma once

#include "engine/async/task.h"
#include "game/save/registered_manager.h"

namespace game {

struct TShop;

class StageClearPackageManager final : public RegisteredManager<StageClearPackageManager> {
public:
    static bool ShouldShowPopup(const TShop& spec);
    engine::Task<> ShowPopupAsync();
};

}  // namespace game
