/*
 * Keeps one record per gacha id, created by the first draw or free draw that is counted. Lookups
 * treat a missing record as zero draws and an unused free draw, so reading never adds one.
 */
#include "game/save/player_gacha.h"

#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"

namespace game {

// The reference points into the Counts vector, so use it at once: adding another record can move
// it.
GachaCountData& PlayerGacha::GetOrCreate(int gachaId) {
    GachaCountData* counts = FindBy(Counts, &GachaCountData::Id, gachaId);
    return counts ? *counts : Counts.emplace_back(gachaId);
}

int PlayerGacha::GetCount(int gachaId) const {
    const GachaCountData* counts = FindBy(Counts, &GachaCountData::Id, gachaId);
    return counts ? counts->Count : 0;
}

void PlayerGacha::AddCount(int gachaId) {
    ++GetOrCreate(gachaId).Count;
    RequestSave();

    // A gacha is premium by its key, whatever the draw was paid with.
    const TGacha* spec = Facade::Spec()->TGacha().Get(gachaId);
    if (spec && spec->currencyA == eItem::GACHA_KEY_SPECIAL) Root().Info->Count(Root().Info->PremiumGachaCount);
}

void PlayerGacha::ResetCount(int gachaId) {
    GachaCountData* counts = FindBy(Counts, &GachaCountData::Id, gachaId);
    if (!counts) return;
    counts->Count = 0;
    RequestSave();
}

bool PlayerGacha::CanFreeGacha(int gachaId) const {
    const GachaCountData* counts = FindBy(Counts, &GachaCountData::Id, gachaId);
    return !counts || counts->DailyFreeCount < 1;
}

void PlayerGacha::UseFreeGacha(int gachaId) {
    ++GetOrCreate(gachaId).DailyFreeCount;
    RequestSave();
}

// Leaves Count alone, so the progress to the special reward survives the daily reset.
void PlayerGacha::ResetDailyFreeGacha() {
    for (GachaCountData& counts : Counts) counts.DailyFreeCount = 0;
    RequestSave();
}

int PlayerGacha::GetRemainCount(int gachaId, int specialRewardCount) const {
    // With an interval of 10, 13 draws leave 7, and exactly 10 draws start again at 10. An
    // interval below 1 returns 0, which also avoids a division by zero.
    return specialRewardCount < 1 ? 0 : specialRewardCount - GetCount(gachaId) % specialRewardCount;
}

}  // namespace game
