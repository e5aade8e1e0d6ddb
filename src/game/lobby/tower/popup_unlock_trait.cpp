/*
 * Announces a newly unlocked card with its icon and name, and opens the card's details on a tap.
 * Both SetData forms end in UpdateView and differ in where the card and the icon come from. The
 * card is remembered there for the later tap.
 */
#include "game/lobby/tower/popup_unlock_trait.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_ui/popups/popup_skill_info.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/lobby/tower/tower_texts.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"

namespace game {

QS_COMPONENT(PopupUnlockTrait);

void PopupUnlockTrait::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtName", txtName);
    binder.Handler("OnClickDetail", &PopupUnlockTrait::OnClickDetail);
}

void PopupUnlockTrait::Show() {
    PopupBase::Show();
    SoundManager::PlaySFX("SFX_Reward");
}

void PopupUnlockTrait::HideComplete() {
    PopupBase::HideComplete();
    // Sent on closing for a tower's card as well as for a trait's.
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::TRAIT_ABILITY_OFF);
}

void PopupUnlockTrait::SetData(const TTowerAbility* card) {
    UpdateView(card, card->icon);
}

void PopupUnlockTrait::SetData(const TTrait* trait) {
    // The lookup may find no card, a case that UpdateView handles; the trait itself must not be
    // null.
    UpdateView(Facade::Spec()->TTowerAbility().Get(trait->card_id), trait->icon);
}

void PopupUnlockTrait::UpdateView(const TTowerAbility* card, std::string_view iconName) {
    // Stored before the null test, so that after a failed lookup a tap opens nothing instead of
    // the card shown earlier. The icon and name are then left as they were.
    specAbility = card;
    if (!card) return;
    imgIcon->SetSprite(engine::Sprite::Find(iconName));
    txtName->SetText(TowerTexts::GetCardName(card->id));
}

void PopupUnlockTrait::OnClickDetail() {
    if (specAbility) PopupManager::Show<PopupSkillInfo>()->SetData(specAbility);
}

}  // namespace game
