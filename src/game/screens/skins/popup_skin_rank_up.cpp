/*
 * Carries out a level-up and redraws the comparison around it. SetData fixes the category and skin
 * that the later steps read. UpdateView builds two LevelViews from the level tables, one for the
 * present level and one for the next, and fills the stars, texts and ability row from them.
 * OnClickUpgrade raises the saved skin first, then converts spare pieces at the cap, saves, and
 * opens the result popup. The conversion reward is handed to that popup, so that it appears after
 * the result.
 */
#include "game/screens/skins/popup_skin_rank_up.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/save/pd_manager.h"
#include "game/save/player_currency.h"
#include "game/save/player_skin.h"
#include "game/save/skin_convert_util.h"
#include "game/screens/skins/popup_unlock_skin.h"
#include "game/screens/skins/skin_preview.h"
#include "game/shell/items/cell_item_modules.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"

namespace game {

QS_COMPONENT(PopupSkinRankUp);

namespace {

struct CostEntry {
    eItem item{};
    int64_t need = 0;
    int64_t have = 0;
};

/// The stat that names the level's ability. A core's "placed at the start" stats only switch the ability on.
std::optional<SkinStat> FindAbility(eSkinCategory category, const SkinLevelSpec& level) {
    // Weapon skins are shown without an ability, whatever their level row holds.
    if (category == eSkinCategory::WEAPON) return std::nullopt;
    for (const SkinStat& ability : level.abilities) {
        if (ability.stat == eStat::NONE) continue;
        // Skipping instead of stopping lets a later entry supply the ability: with an equip stat
        // first and another stat second, the second is returned.
        if (category == eSkinCategory::CORE && StatHelper::IsCoreSkinEquipStat(ability.stat)) continue;
        return ability;
    }
    return std::nullopt;
}

void ShowStars(const std::vector<Ref<Node>>& stars, int level) {
    // The level counts from the first node: level 3 with five nodes lights indexes 0 to 2. A level
    // above the number of nodes lights them all.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < level);
}

}  // namespace

void PopupSkinRankUp::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("goBeforeStars", _goBeforeStars);
    binder.Link("goAfterStars", _goAfterStars);
    binder.Link("goStats1", _goStats1);
    binder.Link("txtBeforeStat1", _txtBeforeStat1);
    binder.Link("txtAfterStat1", _txtAfterStat1);
    binder.Link("goStats2", _goStats2);
    binder.Link("txtBeforeStat2", _txtBeforeStat2);
    binder.Link("txtAfterStat2", _txtAfterStat2);
    binder.Link("goSkills", _goSkills);
    binder.Link("txtBeforeSkillLevel", _txtBeforeSkillLevel);
    binder.Link("txtAfterSkillLevel", _txtAfterSkillLevel);
    binder.Link("imgTowerIcon", _imgTowerIcon);
    binder.Link("costs", _costs);
    binder.Link("goOr", _goOr);
    binder.Link("goUpgradeOff", _goUpgradeOff);
    binder.Link("preview", _preview);
    binder.Handler("OnClickUpgrade", &PopupSkinRankUp::OnClickUpgrade);
    binder.Handler("OnClickClose", &PopupSkinRankUp::Hide);
}

void PopupSkinRankUp::SetData(eSkinCategory category, int skinId) {
    _category = category;
    _skinId = skinId;
    // A reward left over from an earlier skin must not turn up under this one.
    _pendingConvertReward.reset();
    // The action runs later, at closing, so it tests its reference to the popup first. After an
    // upgrade to the cap the reward has already moved to the result popup, and the action finds
    // nothing to show.
    AddInstantCloseAction([self = Ref(this)] {
        if (self) self->ShowPendingConvertReward();
    });
    UpdatePreview();
    UpdateView();
}

void PopupSkinRankUp::ShowPendingConvertReward() {
    if (!_pendingConvertReward) return;
    const RewardBundle bundle = std::move(*_pendingConvertReward);
    // Emptied before the reward is shown, so that a second call cannot present the same bundle
    // again.
    _pendingConvertReward.reset();
    ItemSystem::ShowReward(bundle);
}

PopupSkinRankUp::LevelView PopupSkinRankUp::GetLevelView(int skinId, int level) const {
    LevelView view{.Level = level};
    const auto row = SkinTables::GetLevel(_category, skinId, level);
    // Without a table row the view keeps its level but has no stats and no ability, so its stat
    // texts are hidden.
    if (!row) return view;
    for (const SkinStat& stat : row->stats) {
        // Empty slots are dropped, so a position in Stats counts real stats: NONE followed by one
        // stat puts that stat at position 0.
        if (stat.stat != eStat::NONE) view.Stats.emplace_back(stat.stat, stat.value);
    }
    if (const auto ability = FindAbility(_category, *row)) {
        view.HasAbility = true;
        view.AbilityValue = static_cast<int>(ability->value);
    }
    return view;
}

void PopupSkinRankUp::UpdatePreview() {
    _preview->Show(_category, _skinId);
}

void PopupSkinRankUp::UpdateView() {
    const PlayerSkin& part = *SkinConvertUtil::GetPart(_category);
    const int level = part.GetLevel(_skinId);
    const int cap = part.GetMaxLevel(_skinId);
    const LevelView before = GetLevelView(_skinId, level);
    // Level 3 with a cap of 5 compares 3 and 4; at level 5 both sides show 5.
    const LevelView after = GetLevelView(_skinId, std::min(level + 1, cap));

    ShowStars(_goBeforeStars, before.Level);
    ShowStars(_goAfterStars, after.Level);
    _goStats1->SetActive(!before.Stats.empty() || !after.Stats.empty());
    // A row is kept if either side needs it. When the next level brings a second stat, this row
    // appears while UpdateStatText hides the text on the "before" side.
    _goStats2->SetActive(before.Stats.size() > 1 || after.Stats.size() > 1);
    UpdateStatText(_txtBeforeStat1, before, 0);
    UpdateStatText(_txtBeforeStat2, before, 1);
    UpdateStatText(_txtAfterStat1, after, 0);
    UpdateStatText(_txtAfterStat2, after, 1);

    const bool hasAbility = before.HasAbility || after.HasAbility;
    _goSkills->SetActive(hasAbility);
    if (hasAbility) {
        // The skill's level is the skin's.
        _txtBeforeSkillLevel->SetText(base::Format("Lv.{0}", before.Level));
        _txtAfterSkillLevel->SetText(base::Format("Lv.{0}", after.Level));
    }
    UpdateTowerIcon(hasAbility);
    UpdateCosts();
    _goUpgradeOff->SetActive(!part.CanLevelUp(_skinId));
}

void PopupSkinRankUp::UpdateStatText(const Ref<engine::Text>& text, const LevelView& view, int position) const {
    const bool isShown = position < std::ssize(view.Stats);
    text->GetNode()->SetActive(isShown);
    if (!isShown) return;
    const auto& [stat, value] = view.Stats[position];
    text->SetText(StatHelper::GetStatName(stat) + " " +
                  StatHelper::GetValueForDisplay(stat, value, /*isAddSuffix=*/true, /*isAddPrefix=*/true));
}

void PopupSkinRankUp::UpdateTowerIcon(bool hasAbility) {
    // The sprite stays empty for a weapon and for a skin without an ability. The images are then
    // hidden, so no icon of an earlier skin is left standing.
    engine::Sprite sprite;
    if (hasAbility && _category != eSkinCategory::WEAPON) {
        sprite = engine::Sprite::Find(SkinConvertUtil::GetSkillIconName(_category, _skinId));
    }
    for (const Ref<engine::Image>& image : _imgTowerIcon) {
        image->GetNode()->SetActive(static_cast<bool>(sprite));
        if (sprite) image->SetSprite(sprite);
    }
}

void PopupSkinRankUp::UpdateCosts() {
    const PlayerSkin& part = *SkinConvertUtil::GetPart(_category);
    // Up to two ways to pay are gathered, pieces first and then the currency. A way whose item is
    // NONE is left out, so the cells below fill without gaps.
    std::vector<CostEntry> entries;
    if (const eItem item = part.GetUpgradeItem(_skinId); item != eItem::NONE) {
        entries.push_back({item, part.GetNeedAmount(_skinId), part.GetAmount(_skinId)});
    }
    if (const eItem currency = part.GetUpgradeCurrency(_skinId); currency != eItem::NONE) {
        entries.push_back(
            {currency, SkinConvertUtil::UPGRADE_CURRENCY_COST, PDManager::Data().Currency->GetAmount(currency)});
    }
    for (int i = 0; i < std::ssize(_costs); ++i) {
        const Ref<CellItemViewBase>& cell = _costs[i];
        const bool isShown = i < std::ssize(entries);
        cell->GetNode()->SetActive(isShown);
        if (!isShown) continue;
        cell->SetData(RewardData(entries[i].item, entries[i].need));
        // The search includes inactive nodes, so the figures are set even if the amount is
        // switched off at that moment.
        const auto amount = cell->GetComponentInChildren<CellItemViewModuleAmount>(engine::Search::IncludeInactive);
        if (amount) amount->SetHaveNeed(entries[i].have, entries[i].need);
    }
    // The separator stands between two prices: two entries light one, a single entry lights none.
    // The signed size matters, because with no entries the bound is -1, where an unsigned size
    // would wrap to a huge number.
    for (int i = 0; i < std::ssize(_goOr); ++i) _goOr[i]->SetActive(i < std::ssize(entries) - 1);
}

void PopupSkinRankUp::OnClickUpgrade() {
    PlayerSkin& part = *SkinConvertUtil::GetPart(_category);
    // A refused upgrade ends here, with no sound, no save and no result popup.
    if (!part.TryLevelUp(_skinId)) return;
    SoundManager::PlaySFX("SFX_Upgrade");

    // Read after the level has been raised, so it is already true for the step that reaches the
    // top.
    const bool isAtCap = part.IsMaxLevel(_skinId);
    if (isAtCap) {
        // Pieces are of no more use to a skin at its top: one piece becomes one unit of the currency.
        if (const int64_t pieces = part.DrainPieceToUpgrade(_skinId); pieces > 0) {
            const eItem currency = SkinConvertUtil::GetSkinUpgradeCurrencyBySkinId(_category, _skinId);
            if (!_pendingConvertReward) _pendingConvertReward.emplace(/*stacking=*/true);
            if (currency != eItem::NONE) {
                // The bundle passed along is what the player sees later: seven leftover pieces are
                // added as seven units and presented after the result.
                ItemSystem::Add(currency, pieces, "skin_convert", base::EnumName(_category), &*_pendingConvertReward);
            }
        }
    }
    // Saving comes after the conversion, so the new level, the drained pieces and the added
    // currency belong to the same save. The call is not awaited.
    PDManager::SaveImmediately().Forget();

    const eSkinCategory category = _category;
    const int skinId = _skinId;
    if (isAtCap) {
        std::optional<RewardBundle> converted = std::move(_pendingConvertReward);
        // Moving from an optional leaves it filled, so it is reset by hand; otherwise the closing
        // action of this popup would still find a bundle, already emptied.
        _pendingConvertReward.reset();
        const Ref<PopupUnlockSkin> result = PopupManager::Show<PopupUnlockSkin>();
        result->SetData(category, skinId);
        if (converted) {
            // The result popup now owns the bundle, so the reward no longer depends on this popup,
            // which hides next.
            result->AddInstantCloseAction([bundle = std::move(*converted)] { ItemSystem::ShowReward(bundle); });
        }
        Hide();
        return;
    }
    // Below the cap this popup stays open, so it is redrawn for the next upgrade. The preview is
    // left alone, since the skin is the same.
    UpdateView();
    PopupManager::Show<PopupUnlockSkin>()->SetData(category, skinId);
}

}  // namespace game
