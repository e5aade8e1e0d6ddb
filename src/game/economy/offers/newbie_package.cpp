/*
 * Runs packages that pay out day by day: buying stores the time, each further UTC day unlocks
 * another reward, and claimed days are marked one by one. `PlayerNewbiePackage` keeps the records
 * and does the day arithmetic; `NewbiePackageManager` joins it with the tables, the shop
 * conditions, the grant, the badge and the popup. Once all days are claimed, the package is no
 * longer visible.
 */
#include "game/economy/offers/newbie_package.h"

#include "base/format.h"
#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/offers/presentation.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_currency.h"
#include "game/save/scoped_flag.h"
#include "game/screens/offers/popup_newbie_package.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

using framework::kiv;

namespace {

constexpr int kPackageCount = 5;

PlayerNewbiePackage& Part() {
    return *PDManager::Data().NewbiePackage;
}

bool IsContentUnlocked() {
    return PDManager::Data().Content->IsUnlocked(eContent::NewbiePackage);
}

Ref<PopupNewbiePackage> OpenPopup() {
    return PopupManager::Show(ePopupType::NEWBIE_PACKAGE).As<PopupNewbiePackage>();
}

}  // namespace

void PlayerNewbiePackage::InitData() {
    for (NewbiePackageData& package : Packages) {
        // Replaces a short list by one of `DayCount` unclaimed days; `IsDayClaimed` and
        // `SetDayClaimed` index by day and rely on that length.
        if (std::ssize(package.DayClaimed) < DayCount) package.DayClaimed.assign(DayCount, false);
    }
}

NewbiePackageData& PlayerNewbiePackage::GetOrCreate(int packageId) {
    NewbiePackageData* package = FindBy(Packages, &NewbiePackageData::PackageId, packageId);
    // A new record has purchase time 0, which `GetUnlockedDay` takes for not bought.
    return package ? *package : Packages.emplace_back(packageId, 0, std::vector<bool>(DayCount));
}

void PlayerNewbiePackage::OnPurchased(int packageId) {
    // A repeated call keeps the first purchase time, so the days don't start over.
    if (IsPurchased(packageId)) return;
    GetOrCreate(packageId).PurchaseTimeSec = Calendar::Now();
    RequestSave();
}

bool PlayerNewbiePackage::IsPurchased(int packageId) const {
    return GetUnlockedDay(packageId) > 0;
}

int PlayerNewbiePackage::GetUnlockedDay(int packageId) const {
    const NewbiePackageData* package = FindBy(Packages, &NewbiePackageData::PackageId, packageId);
    if (!package || package->PurchaseTimeSec <= 0) return 0;
    // Counts calendar days, not spans of 24 hours: bought at 23:50 UTC, day 2 opens ten minutes
    // later. Three days on gives 3 + 1 = 4, if `DayCount` reaches that far. The lower limit keeps
    // day 1 open when the clock has gone back.
    const int64_t daysSince = Calendar::UtcToday() - Calendar::UtcDay(package->PurchaseTimeSec);
    return static_cast<int>(base::Clamp(daysSince + 1, 1, DayCount));
}

bool PlayerNewbiePackage::IsDayClaimed(int packageId, int day) const {
    const NewbiePackageData* package = FindBy(Packages, &NewbiePackageData::PackageId, packageId);
    return package && day >= 1 && day <= DayCount && package->DayClaimed[day - 1];
}

bool PlayerNewbiePackage::CanClaimDay(int packageId, int day) const {
    // Without a purchase the unlocked day is 0, so no day passes.
    return day >= 1 && day <= GetUnlockedDay(packageId) && !IsDayClaimed(packageId, day);
}

void PlayerNewbiePackage::SetDayClaimed(int packageId, int day) {
    if (day < 1 || day > DayCount) return;
    GetOrCreate(packageId).DayClaimed[day - 1] = true;
    RequestSave();
}

bool PlayerNewbiePackage::IsAllClaimed(int packageId) const {
    for (int day = 1; day <= DayCount; ++day) {
        if (!IsDayClaimed(packageId, day)) return false;
    }
    return true;
}

std::optional<int> NewbiePackageManager::ToPackageId(eItem type) {
    // Package currencies follow the base in order: base + 3 is package 3, while the base itself
    // and base + 6 give nothing.
    const int packageId = static_cast<int>(type) - PackageCurrencyBase;
    return packageId >= 1 && packageId <= kPackageCount ? std::optional(packageId) : std::nullopt;
}

bool NewbiePackageManager::IsOwned(int packageId) {
    // A held package currency counts as owned even without a purchase record.
    return Part().IsPurchased(packageId) || PDManager::Data().Currency->GetAmount(ToCurrency(packageId)) > 0;
}

bool NewbiePackageManager::IsVisible(int packageId, std::string_view buyShopId) {
    // An owned package stays visible when the shop condition no longer holds, so its remaining
    // days can still be claimed.
    return !Part().IsAllClaimed(packageId) && (IsOwned(packageId) || ShopManager::IsConditionMet(buyShopId));
}

bool NewbiePackageManager::HasVisiblePackage() {
    return std::ranges::any_of(Facade::Spec()->TNewbiePackage().All(), [](const TNewbiePackage& row) {
        // The name of the package's currency serves as the shop id.
        return IsVisible(row.packageId, base::EnumName<eItem>(ToCurrency(row.packageId)));
    });
}

bool NewbiePackageManager::HasClaimable(int packageId) {
    for (int day = 1; day <= PlayerNewbiePackage::DayCount; ++day) {
        if (CanClaimDay(packageId, day)) return true;
    }
    return false;
}

int NewbiePackageManager::GetUnlockedDay(int packageId) {
    return Part().GetUnlockedDay(packageId);
}

bool NewbiePackageManager::CanClaimDay(int packageId, int day) {
    return Part().CanClaimDay(packageId, day);
}

bool NewbiePackageManager::IsDayClaimed(int packageId, int day) {
    return Part().IsDayClaimed(packageId, day);
}

// A day without a row gives an empty list.
std::vector<ItemAmount> NewbiePackageManager::GetDayReward(int packageId, int day) {
    std::vector<ItemAmount> rewards;
    // The last row of a day holds.
    for (const TNewbiePackage& row : Facade::Spec()->TNewbiePackage().All()) {
        if (row.packageId == packageId && row.day == day)
            rewards = RewardBundleUtil::Pair(row.rewardType, row.rewardAmount);
    }
    return rewards;
}

void NewbiePackageManager::OnPurchased(int packageId) {
    Part().OnPurchased(packageId);
    RequestBadgeCheck(eRedDotFlag::NEWBIE_PACKAGE);
}

void NewbiePackageManager::ClaimDay(int packageId, int day) {
    if (!CanClaimDay(packageId, day)) {
        return kiv::LogError(
            base::Format("[NewbiePackageManager] ClaimDay 불가: package {0}, day {1}", packageId, day));
    }
    const RewardBundle granted =
        ItemSystem::AddAll(GetDayReward(packageId, day), "newbie_package", base::Format("{0}_d{1}", packageId, day));
    // Requests the save itself. It has to come before the badge request, so that the check finds
    // this day claimed.
    Part().SetDayClaimed(packageId, day);
    RequestBadgeCheck(eRedDotFlag::NEWBIE_PACKAGE);
    ItemSystem::ShowReward(granted);
}

bool NewbiePackageManager::TryShowPopup() {
    // Opens whatever `ShowedNewbie` says, and sets it at once, so that a later `ShowPopupAsync`
    // doesn't bring the popup up again.
    const auto popup = IsContentUnlocked() ? OpenPopup() : nullptr;
    if (!popup) return false;
    popup->SetData();
    ShowedNewbie = true;
    return true;
}

engine::Task<> NewbiePackageManager::ShowPopupAsync() {
    // `ShowPopupAsync` sets `ShowedNewbie` only when the popup has closed. Until then `_isShowing`
    // turns away a second call, which would otherwise wait as well and open another popup.
    if (ShowedNewbie || _isShowing || !IsContentUnlocked()) co_return;
    const ScopedFlag showing(_isShowing);

    co_await WaitForFreeScreen();
    const auto popup = OpenPopup();
    // Leaves `ShowedNewbie` as it was, so a later call can try again.
    if (!popup) co_return;
    popup->SetAppEventTrigger(LogManager::TRIGGER_AUTO, LogManager::CONTEXT_APP_LAUNCH);
    popup->SetData();
    co_await popup->WaitForClose();
    ShowedNewbie = true;
}

}  // namespace game
