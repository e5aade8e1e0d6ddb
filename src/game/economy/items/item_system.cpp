/*
 * Grants, spends and looks up items of every family. An Add call creates a Grant, which chooses a
 * handler by main type. Boxes, products and pieces of maxed skins feed their results back into
 * Grant::Add, so contents take the same route and land in the same bundle. Use spends currencies
 * only, and reports and counts the spending once the balance has really gone down. The lookups
 * serve currencies and profiles.
 */
#include "game/economy/items/item_system.h"

#include "base/format.h"
#include "framework/utils/kiv.h"
#include "game/economy/items/item_reports.h"
#include "game/economy/items/player_special.h"
#include "game/economy/items/random_box_manager.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/items/select_box.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/passes/player_pass.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_currency.h"
#include "game/save/player_equipment.h"
#include "game/save/player_info.h"
#include "game/save/player_profile.h"
#include "game/save/player_skin.h"
#include "game/save/player_tower.h"
#include "game/save/skin_convert_util.h"
#include "game/screens/rewards/popup_reward_common.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

using framework::kiv;

namespace {

/// Null for NONE, and, with a log line, for an item that the table lacks.
const TItem* FindSpec(eItem type) {
    if (type == eItem::NONE) return nullptr;
    const TItem* spec = SpecExtension::Get(type);
    if (!spec) kiv::LogError(base::Format("ItemSystem:: {0} has no item row.", type));
    return spec;
}

void LogInvalidFamily(const TItem& spec) {
    kiv::LogError(base::Format("ItemSystem::Invalid Id. type:{0}, MainType:{1}", spec.type_string, spec.main_type));
}

/// Only currencies can be spent. Asking it of a privilege is no mistake, only a no.
bool IsSpendable(const TItem& spec) {
    if (spec.main_type == eItemMainType::CURRENCY) return true;
    if (spec.main_type != eItemMainType::SPEICAL) LogInvalidFamily(spec);
    return false;
}

// Runs only after a successful spend, so a refused one moves no mission or pass. Energy feeds two
// missions and the pass, gems only the player's total.
void CountSpending(eItem type, int64_t count) {
    PlayerData& data = PDManager::Data();
    if (type == eItem::GEM) data.Info->Count(data.Info->ConsumeGemCount, count);
    if (type == eItem::ENERGY) {
        MissionConditionManager::ReportMission(eMissionType::USE_ENERGY_COUNT, count);
        MissionConditionManager::ReportMission(eMissionType::CONSUME_ENERGY, count);
        data.Pass->OnStaminaUsed(count);
    }
}

/// One call of ItemSystem::Add, with everything that it leads to: boxes, products and conversions.
class Grant {
public:
    Grant(std::string_view at, std::string_view atDetail, RewardBundle* bundle, bool isNoRedDotUpdate)
        : _at(at), _atDetail(atDetail), _bundle(bundle), _isNoRedDotUpdate(isNoRedDotUpdate) {}

    void Add(eItem type, int64_t count) {
        // Experience is handled before the row lookup, so it needs no item row and causes neither
        // a badge check nor an item report.
        if (type == eItem::EXP) {
            PDManager::Data().Info->AddExp(count);
            return Collect(type, count);
        }
        const TItem* spec = FindSpec(type);
        if (!spec) return;
        // Stops endless recursion. If box A holds B and B holds A, the list is A, B when A turns
        // up again; that inner A is refused and the rest of B is still granted.
        if (Contains(_openItems, type)) return kiv::LogError(base::Format("ItemSystem:: {0} contains itself.", type));

        if (!_isNoRedDotUpdate) RedDotManager::CheckByItemUpdate(*spec);
        ReportItemEarned({*spec, count, _at, _atDetail});
        // Listed only while its contents are being added, so the same item may come twice side by
        // side, just not inside itself.
        _openItems.push_back(type);
        AddByFamily(*spec, count);
        _openItems.pop_back();
    }

private:
    void AddByFamily(const TItem& spec, int64_t count) {
        PlayerData& data = PDManager::Data();
        // Each case has to return: whatever leaves the switch is logged as an invalid family.
        switch (spec.main_type) {
            using enum eItemMainType;
            case CURRENCY: return AddCurrency(spec, count);
            case EQUIPMENT: return AddInstances(*data.Equipment, eUserData::Equipment, spec, count);
            case CHIP: return AddInstances(*data.Chip, eUserData::Chip, spec, count);
            case SELECT_BOX: return AddInstances(*data.SelectBox, eUserData::SelectBox, spec, count);
            // A profile is granted once whatever the count, so a count of 5 still adds one.
            case PROFILE: return AddInstances(*data.Profile, eUserData::Profile, spec, 1);
            case TOWER_CARD: return AddTowerCards(spec, count);
            case CHARACTER_SKIN:
            case WEAPON_SKIN:
            case CORE_SKIN:
            case DOME_SKIN: return AddSkinPiece(spec, count);
            case PASS_UNLOCK:
                // The unlock itself ignores the count, which only goes into the bundle.
                data.Pass->Unlock(spec.arg_a, static_cast<ePassTrack>(spec.arg_b));
                return Collect(spec.Type, count);
            case SPEICAL: return AddPrivilege(spec.Type, count);
            case RANDOM_BOX: return OpenBoxes(spec, count);
            case SHOP: return OpenProducts(spec, count);
        }
        LogInvalidFamily(spec);
    }

    void Collect(eItem type, int64_t count) {
        // Callers that do not need a list of the gains pass null.
        if (_bundle) _bundle->Add(type, count);
    }

    void AddCurrency(const TItem& spec, int64_t count) {
        PlayerCurrency& currencies = *PDManager::Data().Currency;
        // Read before AddItem, because the report needs the balance from before the grant.
        const int64_t beforeAmount = currencies.GetAmount(spec.Type);
        currencies.AddItem(spec.Type, count);
        Collect(spec.Type, count);
        ReportCurrencyEarned({spec, count, _at, _atDetail}, beforeAmount);

        // Here and not at the buy button, which a payment that completes later never passes.
        const std::optional<int> packageId = NewbiePackageManager::ToPackageId(spec.Type);
        // Ordinary currencies map to no package, and a count of zero or less is not a purchase.
        if (packageId && count > 0) NewbiePackageManager::OnPurchased(*packageId);
    }

    void AddInstances(auto& part, eUserData savedAs, const TItem& spec, int64_t count) {
        // Each piece becomes its own entry: a count of 3 makes three AddItem calls and three
        // additions to the bundle, but only one save request after the loop.
        for (int64_t i = 0; i < count; ++i) {
            part.AddItem(spec.Type);
            Collect(spec.Type, 1);
        }
        PDManager::RequestSave(savedAs);
    }

    void AddTowerCards(const TItem& spec, int64_t count) {
        const auto tower = PDManager::Data().Tower->Get(spec.arg_a);
        // Without a record for the tower nothing is added, and the bundle does not list the cards.
        if (!tower) return;
        tower->Add(count);
        Collect(spec.Type, count);
    }

    /// Pieces of a skin at its highest level turn into its upgrade currency.
    void AddSkinPiece(const TItem& spec, int64_t count) {
        const eSkinCategory category = SkinConvertUtil::GetSkinCategory(spec.main_type);
        PlayerSkin& skins = *SkinConvertUtil::GetPart(category);
        // Tested once for the whole count. Five pieces of a maxed skin become five of the
        // currency, and going through Add makes the bundle show the currency instead of the skin.
        if (skins.IsMaxLevel(spec.arg_a))
            return Add(SkinConvertUtil::GetSkinUpgradeCurrency(category, spec.rarity), count);
        skins.AddAmount(spec.arg_a, count);
        Collect(spec.Type, count);
    }

    /// A negative duration is for good.
    void AddPrivilege(eItem type, int64_t seconds) {
        PlayerSpecial& privileges = *PDManager::Data().Special;
        // Remembered before the change, so the extra keys come only when the privilege turns
        // active. Extending one that is still running gives none.
        const bool wasActive = privileges.IsActive(type);
        if (seconds < 0) {
            privileges.SetUnlimited(type);
        } else {
            privileges.AddDuration(type, seconds);
        }
        // The bundle's amount is the duration in seconds, and it stays negative for a privilege
        // without an end.
        Collect(type, seconds);
        if (!wasActive && privileges.IsActive(type)) AddPrivilegeInstantDungeonKey(type);
    }

    /// The first day's extra keys, which the daily reset has come too early for.
    void AddPrivilegeInstantDungeonKey(eItem specialType) {
        int keys = 0;
        for (const TPrivilege* effect : SpecExtension::GetBySpecialItem(Facade::Spec()->TPrivilege(), specialType)) {
            if (effect->effectType == "dungeonKey") keys += effect->effectValue;
        }
        if (keys <= 0) return;
        // Both dungeons get the full sum: effects of 2 and 1 give three equipment keys and three
        // shield keys.
        Add(eItem::DUNGEON_KEY_EQUIPMENT, keys);
        Add(eItem::DUNGEON_KEY_SHIELD, keys);
    }

    void OpenBoxes(const TItem& spec, int64_t count) {
        // Ten boxes that are all alike are rolled as one and that result is added ten times.
        // Otherwise ten are rolled and each pick is added once.
        const bool areAllAlike = spec.arg_b == 1;
        for (const auto& pick : RandomBoxManager::Reward(spec.arg_a, areAllAlike ? 1 : count)) {
            for (int64_t i = 0; i < (areAllAlike ? count : 1); ++i)
                Add(pick.specBox->reward_id, pick.specBox->reward_count);
        }
    }

    void OpenProducts(const TItem& spec, int64_t count) {
        const std::vector<ItemAmount> contents = ShopManager::GetReward(spec.type_string);
        for (int64_t i = 0; i < count; ++i) {
            for (const auto& [type, amount] : contents) {
                // A product may list itself among its contents. That entry is passed over quietly
                // here, where Add would log it as containing itself.
                if (type != spec.Type) Add(type, amount);
            }
        }
    }

    // Views and a plain pointer, not copies. A Grant must not outlive the call that made it, since
    // the texts may be temporaries such as a freshly formatted string.
    std::string_view _at;
    std::string_view _atDetail;
    RewardBundle* _bundle;
    bool _isNoRedDotUpdate;
    /// What is being opened, outermost first.
    std::vector<eItem> _openItems;
};

}  // namespace

void ItemSystem::Add(eItem type, int64_t count, std::string_view at, std::string_view atDetail,
                     RewardBundle* rewardBundle, bool isNoRedDotUpdate) {
    Grant(at, atDetail, rewardBundle, isNoRedDotUpdate).Add(type, count);
}

RewardBundle ItemSystem::AddAll(std::span<const ItemAmount> items, std::string_view at, std::string_view atDetail) {
    RewardBundle granted;
    // Each item gets a Grant of its own but shares the bundle, so one that cannot be granted does
    // not stop the rest. Boxes and products appear as their contents, not as themselves.
    for (const auto& [type, amount] : items) Add(type, amount, at, atDetail, &granted);
    return granted;
}

bool ItemSystem::Use(eItem type, int64_t count, std::string_view at, std::string_view atDetail,
                     RewardBundle* rewardBundle, bool isNoRedDotUpdate) {
    const TItem* spec = FindSpec(type);
    // Zero is refused here, while CanUse accepts it.
    if (!spec || count <= 0) return false;
    if (!isNoRedDotUpdate) RedDotManager::CheckByItemUpdate(*spec);
    if (!IsSpendable(*spec)) return false;

    PlayerCurrency& currencies = *PDManager::Data().Currency;
    const int64_t beforeAmount = currencies.GetAmount(type);
    // Nothing has been spent up to this point. When the currency refuses, the bundle, the
    // analytics and the missions all stay untouched.
    if (!currencies.UseItem(type, count)) return false;

    if (rewardBundle) rewardBundle->Use(type, count);
    ReportCurrencySpent({*spec, count, at, atDetail}, beforeAmount);
    CountSpending(type, count);
    return true;
}

bool ItemSystem::CanUse(eItem type, int64_t count) {
    const TItem* spec = FindSpec(type);
    return spec && CanUse(*spec, count);
}

bool ItemSystem::CanUse(const TItem& spec, int64_t count) {
    // The family is tested first, so the balance is read for currencies only. Without the sign
    // check a negative count would pass, as any balance of 0 or more is at least -5.
    return IsSpendable(spec) && count >= 0 && PDManager::Data().Currency->GetAmount(spec.Type) >= count;
}

std::shared_ptr<IItemData> ItemSystem::Get(eItem type) {
    const TItem* spec = FindSpec(type);
    return spec ? Get(*spec) : nullptr;
}

std::shared_ptr<IItemData> ItemSystem::Get(const TItem& spec) {
    if (spec.main_type == eItemMainType::CURRENCY) return PDManager::Data().Currency->Get(spec.Type);
    if (spec.main_type == eItemMainType::PROFILE) return PDManager::Data().Profile->Get(spec.Type);
    LogInvalidFamily(spec);
    return nullptr;
}

// Also 0, after a log line, for families that Get does not serve, such as equipment or skins, so
// it says nothing about owning those.
int64_t ItemSystem::GetAmount(eItem type) {
    const auto item = Get(type);
    return item ? item->Amount : 0;
}

std::shared_ptr<IItemData> ItemSystem::GetForListening(eItem type) {
    const TItem* spec = FindSpec(type);
    if (!spec) return nullptr;
    // A currency the player has never held gets a record of 0 first, so that there is something to
    // listen to. Profiles are not created this way and may come back null.
    if (spec->main_type == eItemMainType::CURRENCY) PDManager::Data().Currency->CheckAndCreate(type, 0);
    return Get(*spec);
}

void ItemSystem::ShowReward(const RewardBundle& rewardBundle) {
    if (rewardBundle.Empty()) return;
    // The data is set only when the popup that was shown is really of this type.
    if (const auto popup = PopupManager::Show(ePopupType::REWARD_COMMON).As<PopupRewardCommon>())
        popup->SetData(rewardBundle);
}

}  // namespace game
