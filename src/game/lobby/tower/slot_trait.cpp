/*
 * Draws one trait of the chain as reached or not and opens its popup on a tap. SetData must come
 * before UpdateView or a tap can be of use, since both work from the stored row. UpdateView puts
 * the slot in its final state at once, and PlayUnlockFx then replays the filling of the bar on top
 * of that.
 */
#include "game/lobby/tower/slot_trait.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/lobby/tower/popup_trait_info.h"
#include "game/lobby/tutorial/tutorial_target.h"
#include "game/save/pd_manager.h"
#include "game/save/player_trait.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

QS_COMPONENT(SlotTrait);

void SlotTrait::Bind(engine::Binder& binder) {
    binder.Link("goOnNormal", goOnNormal);
    binder.Link("goOffNormal", goOffNormal);
    binder.Link("goOnSpecial", goOnSpecial);
    binder.Link("goOffSpecial", goOffSpecial);
    binder.Link("imgIcons", imgIcons);
    binder.Link("txtLevel", txtLevel);
    binder.Link("goBar", goBar);
    binder.Link("goBarFill", goBarFill);
    binder.Link("goReddot", goReddot);
    binder.Link("goFxUnlockNormal", goFxUnlockNormal);
    binder.Link("goFxUnlockSpecial", goFxUnlockSpecial);
    binder.Link("barParticle", barParticle);
    binder.Field("fillDuration", fillDuration);
    binder.OptionalLink("target", target);
    binder.Handler("OnClick", &SlotTrait::OnClick);
}

void SlotTrait::SetData(const TTrait* spec) {
    _spec = spec;
    UpdateView();
    // Only the trait with index 1 serves as the tutorial's target. Setting it both ways also
    // switches it off when the slot is given another trait.
    if (target) target->SetEnabled(spec->index == 1);
}

void SlotTrait::UpdateView() {
    // A fill still running would go on changing the amount that is set to full below.
    fillTween.Stop();
    const PlayerTrait& traits = *PDManager::Data().Trait;
    const bool isReached = traits.Level >= _spec->level;
    const bool isCard = _spec->card_id != 0;
    // Card or stat, reached or not: of these four nodes exactly one is on.
    goOnNormal->SetActive(!isCard && isReached);
    goOffNormal->SetActive(!isCard && !isReached);
    goOnSpecial->SetActive(isCard && isReached);
    goOffSpecial->SetActive(isCard && !isReached);
    for (const auto& icon : imgIcons) icon->SetSprite(engine::Sprite::Find(_spec->icon));
    txtLevel->SetText(std::to_string(_spec->level));

    // The trait at the maximum level has no bar, as none follows it.
    goBar->SetActive(_spec->level != traits.MaxLevel);
    goBarFill->SetActive(isReached);
    goBarFill->SetFillAmount(1);
    // At trait level 4 only the slot of level 5 can show the dot, and only while the upgrade is
    // possible.
    goReddot->SetActive(_spec->level == traits.Level + 1 && traits.CanLevelUp());
}

void SlotTrait::PlayUnlockFx() {
    if (!_spec) return;
    (_spec->card_id != 0 ? goFxUnlockSpecial : goFxUnlockNormal)->Play();
    barParticle->Play();

    // The old tween is stopped before the bar is emptied, so two never drive it together. Call
    // this after UpdateView: that call stops the tween, and the fill is visible only once it has
    // marked the trait as reached.
    fillTween.Stop();
    goBarFill->SetFillAmount(0);
    fillTween =
        engine::Tween::Value(this, 0.f, 1.f, fillDuration, [this](float fill) { goBarFill->SetFillAmount(fill); });
}

void SlotTrait::OnClick() {
    PopupManager::Show<PopupTraitInfo>()->SetData(_spec);
}

}  // namespace game
