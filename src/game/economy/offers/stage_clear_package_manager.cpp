/*
 * Collects the stage packages that are due and shows them one at a time, in the shop's sort order.
 * ShouldShowPopup is asked twice for each package, once when collecting and again just before its
 * turn, because the popups shown in between change the record it reads.
 */
#include "game/economy/offers/stage_clear_package_manager.h"

#include "game/analytics/log_manager.h"
#include "game/economy/offers/presentation.h"
#include "game/economy/shop/player_shop.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/screens/offers/popup_stage_clear_package.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

bool StageClearPackageManager::ShouldShowPopup(const TShop& spec) {
    return spec.Category == eShopCategory::Package && spec.stageCondition > 0 &&
           !PDManager::Data().Shop->IsStagePackageShown(spec.stageCondition) && ShopManager::IsConditionMet(spec.Id);
}

engine::Task<> StageClearPackageManager::ShowPopupAsync() {
    std::vector<const TShop*> due;
    for (const TShop& spec : Facade::Spec()->TShop().All()) {
        if (ShouldShowPopup(spec)) due.push_back(&spec);
    }
    std::ranges::stable_sort(due, {}, &TShop::sortOrder);

    for (const TShop* spec : due) {
        // Showing a package marks those of all earlier stages as shown.
        if (!ShouldShowPopup(*spec)) continue;

        co_await WaitForFreeScreen();
        const auto popup = PopupManager::Show(ePopupType::STAGE_PACKAGE).As<PopupStageClearPackage>();
        // A popup that did not open leaves its package unmarked, so a later run can offer it.
        if (!popup) continue;
        popup->SetAppEventTrigger(LogManager::TRIGGER_AUTO, LogManager::CONTEXT_STAGE_CLEAR);
        popup->SetData(*spec);
        co_await popup->WaitForClose();
        // Marking waits for the close, so a session that ends with the popup open does not use up
        // the showing.
        PDManager::Data().Shop->MarkStagePackageShown(spec->stageCondition);
    }
}

}  // namespace game
