// Beginners' packages. Each is bought once and pays out over three UTC days; a day stays claimable until it is claimed.
#pragma once

#include "engine/async/task.h"
#include "game/economy/items/reward_bundle.h"
#include "game/save/registered_manager.h"
#include "game/save/save_part.h"

namespace game {

struct NewbiePackageData {
    int PackageId = 0;
    int64_t PurchaseTimeSec = 0;
    std::vector<bool> DayClaimed;

    QS_FIELDS(PackageId, PurchaseTimeSec, DayClaimed)
};

/// Days count from 1.
class PlayerNewbiePackage final : public IPlayerDataBase {
public:
    static constexpr int DayCount = 3;

    PlayerNewbiePackage() : IPlayerDataBase(eUserData::NewbiePackage) {}

    void InitData() override;

    /// A second purchase changes nothing.
    void OnPurchased(int packageId);
    bool IsPurchased(int packageId) const;
    /// 0 until the package is bought.
    int GetUnlockedDay(int packageId) const;
    bool IsDayClaimed(int packageId, int day) const;
    bool CanClaimDay(int packageId, int day) const;
    void SetDayClaimed(int packageId, int day);
    bool IsAllClaimed(int packageId) const;

    std::vector<NewbiePackageData> Packages;

    QS_FIELDS(Packages)

private:
    NewbiePackageData& GetOrCreate(int packageId);
};

class NewbiePackageManager final : public RegisteredManager<NewbiePackageManager> {
public:
    static constexpr int PackageCurrencyBase = 320000;

    /// The item that stands for owning the package. The shop row that sells it has the item's name.
    static eItem ToCurrency(int packageId) { return static_cast<eItem>(PackageCurrencyBase + packageId); }
    /// None for any other item.
    static std::optional<int> ToPackageId(eItem type);

    static bool IsOwned(int packageId);
    static bool IsVisible(int packageId, std::string_view buyShopId);
    static bool HasVisiblePackage();
    static bool HasClaimable(int packageId);
    static int GetUnlockedDay(int packageId);
    static bool CanClaimDay(int packageId, int day);
    static bool IsDayClaimed(int packageId, int day);
    static std::vector<ItemAmount> GetDayReward(int packageId, int day);
    /// ItemSystem calls this when it grants the package's item.
    static void OnPurchased(int packageId);
    static void ClaimDay(int packageId, int day);

    bool TryShowPopup();
    /// At most once per launch.
    engine::Task<> ShowPopupAsync();

    bool ShowedNewbie = false;

private:
    bool _isShowing = false;
};

}  // namespace game
