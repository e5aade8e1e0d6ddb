/*
 * Explains one trait, either a stat bonus or a card unlock, and sells it when it is the next one
 * after the player's trait level. SetData keeps the table row and redraws; the texts are written
 * first and their links attached afterwards. A purchase goes through the player's saved traits,
 * not through the shown row, then redraws, saves, closes this popup and announces a card if the
 * new level brings one.
 */
#include "game/lobby/tower/popup_trait_info.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "framework/utils/kiv.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle_ui/popups/popup_skill_info.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/text_extension.h"
#include "game/lobby/tower/popup_unlock_trait.h"
#include "game/lobby/tower/tower_texts.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_trait.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/ui_tooltip_manager.h"
#include "game/shell/widgets/ui_conditional_button.h"

namespace game {
namespace {

std::string HaveNeed(eItem currency, int64_t need) {
    return framework::Utils::GetHaveNeedText(static_cast<double>(ItemSystem::GetAmount(currency)),
                                             static_cast<double>(need));
}

}  // namespace

QS_COMPONENT(PopupTraitInfo);

void PopupTraitInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("goNormal", goNormal);
    binder.Link("goSpecial", goSpecial);
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtName", txtName);
    binder.Link("txtStatValue", txtStatValue);
    binder.Link("goUpgrade", goUpgrade);
    binder.Link("txtGold", txtGold);
    binder.Link("txtTraitStone", txtTraitStone);
    binder.Link("btnUpgrade", btnUpgrade);
    binder.Handler("OnClickUpgrade", &PopupTraitInfo::OnClickUpgrade);
}

void PopupTraitInfo::Show() {
    PopupBase::Show();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::TRAIT_POPUP_ON);
}

void PopupTraitInfo::SetData(const TTrait* trait) {
    spec = trait;
    UpdateView();
}

void PopupTraitInfo::UpdateView() {
    // Card id 0 means a stat trait. The two tests are opposites, so exactly one of the two nodes
    // is on.
    goNormal->SetActive(spec->card_id == 0);
    goSpecial->SetActive(spec->card_id != 0);
    imgIcon->SetSprite(engine::Sprite::Find(spec->icon));
    Describe();
    // Must follow Describe, so that the links are made for the new text. The callback reads the
    // trait at the time of the tap.
    InsertLink(txtStatValue, [this](const std::string& linkId, Vec2 position) { OnClickLink(linkId, position); });
    UpdateUpgrade();
}

void PopupTraitInfo::Describe() {
    if (spec->card_id == 0) {
        txtName->SetText(StatHelper::GetStatName(spec->stat));
        txtStatValue->SetText(StatHelper::GetStatFullDesc(spec->stat, spec->value, Color::FromRgb(0xFFFFFF)));
    } else if (Facade::Spec()->TTowerAbility().Get(spec->card_id)) {
        txtName->SetText(TowerTexts::GetCardName(spec->card_id));
        // For card 12 the text ends in ((TowerAbility_Name_12)), and it is this text that
        // InsertLink then receives.
        txtStatValue->SetText(base::Format("{0} ((TowerAbility_Name_{1}))", Localize("UI_Unlock_Word"), spec->card_id));
    } else {
        framework::kiv::LogError(base::Format("Trait {0} unlocks the unknown card {1}.", spec->index, spec->card_id));
        // Cleared so that the texts of a trait shown earlier don't stay on screen.
        txtName->SetText("");
        txtStatValue->SetText("");
    }
}

void PopupTraitInfo::UpdateUpgrade() {
    const PlayerTrait& traits = *PDManager::Data().Trait;
    // Traits are bought in order: at trait level 4 only the trait of level 5 offers the upgrade,
    // while reached and later ones just show their description.
    goUpgrade->SetActive(spec->level == traits.Level + 1);
    txtGold->SetText(HaveNeed(eItem::GOLD, spec->cost_gold));
    txtTraitStone->SetText(HaveNeed(eItem::TRAIT_STONE, spec->cost_trait_stone));
    btnUpgrade->SetState(traits.CanLevelUp());
}

void PopupTraitInfo::OnClickUpgrade() {
    PlayerTrait& traits = *PDManager::Data().Trait;
    // A refused upgrade leaves the popup open and unchanged, with no event, save or sound.
    if (!traits.TryLevelUp()) return;
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::TRAIT_UNLOCK);
    UpdateView();
    // The save is started but not awaited, so the popup closes without knowing its result.
    PDManager::SaveImmediately().Forget();
    SoundManager::PlaySFX("SFX_Upgrade");
    Hide();

    // The row is looked up by the level just reached. A stat trait ends here without a second
    // popup.
    const TTrait* reached = SpecExtension::GetByLevel(Facade::Spec()->TTrait(), traits.Level);
    if (reached && reached->card_id != 0) PopupManager::Show<PopupUnlockTrait>()->SetData(reached);
}

void PopupTraitInfo::OnClickLink(const std::string& linkId, Vec2 position) {
    // Links with this prefix are tooltips. Any other link opens this trait's own card, whatever
    // its id says, and a trait without a known card opens nothing.
    if (linkId.starts_with("Tooltip_")) {
        UITooltipManager::Inst()->Show(position, linkId);
    } else if (const TTowerAbility* card = Facade::Spec()->TTowerAbility().Get(spec->card_id)) {
        PopupManager::Show<PopupSkillInfo>()->SetData(card);
    }
}

}  // namespace game
