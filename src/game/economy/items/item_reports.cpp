/*
 * Turns one item movement into the analytics event for its kind. Energy, gold and gems are told
 * apart by item type. Other items go out through ReportItemEarned when gained and through the
 * default case of ReportCurrencySpent when spent. The currency functions take the earlier balance
 * from the caller, whereas ReportItemEarned looks up the owned amount itself.
 */
#include "game/economy/items/item_reports.h"

#include "game/analytics/log_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/save/amount.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"
#include "game/save/player_tower.h"
#include "game/save/skin_convert_util.h"

namespace game {
namespace {

constexpr std::string_view kCheat = "CHEAT";
constexpr std::string_view kEnergy = "energy";
constexpr std::string_view kSoftCurrency = "Coin";
constexpr std::string_view kHardCurrency = "blue_jewel";

// For tower cards and skins arg_a is the key of the record. A tower without a record, or a family
// without a skin part, counts as 0.
int64_t GetOwnedAmount(const TItem& spec) {
    if (spec.main_type == eItemMainType::TOWER_CARD) {
        const auto tower = PDManager::Data().Tower->Get(spec.arg_a);
        return tower ? tower->Amount : 0;
    }
    const PlayerSkin* skins = SkinConvertUtil::GetPart(SkinConvertUtil::GetSkinCategory(spec.main_type));
    return skins ? skins->GetAmount(spec.arg_a) : 0;
}

}  // namespace

void ReportItemEarned(const ItemMovement& movement) {
    // Currencies have their own events, and boxes and products are reported by their contents.
    constexpr eItemMainType kUnreported[] = {eItemMainType::CURRENCY, eItemMainType::RANDOM_BOX, eItemMainType::SHOP};
    // The names bind by position, so swapping at and atDetail in ItemMovement would swap them here
    // without a compile error.
    const auto& [spec, count, at, atDetail] = movement;
    if (at == kCheat || Contains(kUnreported, spec.main_type)) return;
    LogManager::Inst()->INGAME_ITEM_EARNED(count, GetOwnedAmount(spec), at, atDetail, base::EnumName(spec.main_type),
                                           spec.type_string);
}

void ReportCurrencyEarned(const ItemMovement& movement, int64_t beforeAmount) {
    const auto& [spec, count, at, atDetail] = movement;
    LogManager& log = *LogManager::Inst();
    switch (spec.Type) {
        case eItem::ENERGY:
            // The new balance is worked out here, since only the old one is passed: 40 and a gain
            // of 10 report 50. A sum too large for the type saturates instead of overflowing.
            return log.ENERGY_EARNED(std::to_string(count), std::to_string(beforeAmount),
                                     SaturatingAdd(beforeAmount, count), 0, 0, at, kEnergy);
        case eItem::GOLD: return log.SOFT_CURRENCY_EARNED(count, beforeAmount, at, atDetail, kSoftCurrency);
        case eItem::GEM: return log.HARD_CURRENCY_EARNED(count, beforeAmount, at, atDetail, kHardCurrency);
        // Other currencies send nothing when earned, as ReportItemEarned skips their family too.
        default: return;
    }
}

void ReportCurrencySpent(const ItemMovement& movement, int64_t beforeAmount) {
    const auto& [spec, count, at, atDetail] = movement;
    LogManager& log = *LogManager::Inst();
    switch (spec.Type) {
        case eItem::ENERGY:
            return log.ENERGY_USED(count, std::to_string(beforeAmount), beforeAmount - count, 0, at, kEnergy);
        case eItem::GOLD: return log.SOFT_CURRENCY_SPENT(count, beforeAmount, at, atDetail, kSoftCurrency);
        case eItem::GEM: return log.HARD_CURRENCY_SPENT(count, beforeAmount, at, atDetail, kHardCurrency);
        default:
            // The cheat mark silences only this case; energy, gold and gems are reported whatever
            // their source.
            if (at == kCheat) return;
            return log.INGAME_ITEM_USED(count, beforeAmount, at, atDetail, base::EnumName(spec.main_type),
                                        spec.type_string);
    }
}

}  // namespace game
