/*
 * Shows one chip with its stat and refine cost, and swaps it for the result when the player
 * refines it. SetData stores the chip and a callback, and a tap then runs the checks, asks the
 * player's chip save for the new chip, saves, tells the caller and redraws. The result becomes the
 * popup's own chip, so the player can go on refining without reopening it. The reveal tween
 * doubles as the lock against taps that come too soon.
 */
#include "game/lobby/hero/equipment/popup_refine.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/lobby/hero/equipment/chip_texts.h"
#include "game/lobby/hero/slot_chip_inventory.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_data.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr std::string_view kRarityToastKey = "PopupToast_Chip_Replace_Min_Rarity";
/// The new chip springs in for so long, and a second tap meanwhile refines nothing.
constexpr float kRevealSeconds = 0.45f;

}  // namespace

QS_COMPONENT(PopupRefine);

void PopupRefine::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("cellItem", cellItem);
    binder.OptionalLink("txtName", txtName);
    binder.Link("txtStat", txtStat);
    binder.OptionalLink("imgCost", imgCost);
    binder.Link("txtCost", txtCost);
    binder.OptionalLink("fxRefine", fxRefine);
    binder.Handler("OnClickRefine", &PopupRefine::OnClickRefine);
}

// A live _reveal makes OnClickRefine return at once, so the tween must not outlast the popup's
// active time.
void PopupRefine::OnDisable() {
    _reveal.Stop();
    PopupBase::OnDisable();
}

void PopupRefine::SetData(std::shared_ptr<ItemDataChip> data, OnRefinedAction onRefined) {
    _data = std::move(data);
    _onRefined = std::move(onRefined);
    UpdateView();
}

void PopupRefine::UpdateView() {
    if (!_data) return;
    cellItem->SetData(_data);
    // A chip without an item row gets an empty name rather than the one left from the chip before.
    if (txtName) txtName->SetText(_data->SpecItem() ? _data->SpecItem()->GetNameLocalize() : std::string());
    ChipTexts::SetStatText(txtStat, _data->SpecChip());
    UpdateCost();
}

// Reads _data without a check; UpdateView, its caller, has already returned if there is no chip.
void PopupRefine::UpdateCost() {
    const int64_t need = PlayerChip::GetRefineCost(_data->Rarity());
    const int64_t have = ItemSystem::GetAmount(eItem::CHIP_REFINE);
    txtCost->SetColor(Color(1, 1, 1, 1));
    txtCost->SetText(framework::Utils::GetHaveNeedText(static_cast<double>(have), static_cast<double>(need), true));
}

void PopupRefine::OnClickRefine() {
    if (!_data || _reveal.IsAlive()) return;
    // Rarity is checked before the currency, so a chip that can't be refined never logs a
    // shortfall.
    if (!PlayerChip::IsRefinable(*_data)) {
        ShowPlainToast(Localize(kRarityToastKey));
        return;
    }
    const int64_t need = PlayerChip::GetRefineCost(_data->Rarity());
    if (!ItemSystem::CanUse(eItem::CHIP_REFINE, need)) {
        LogManager::Inst()->CURRENCY_SHORTFALL(eItem::CHIP_REFINE, need, "chip_refine_popup");
        ShowPlainToast(Localize("PopupToast_Not_Enough_Currency"));
        return;
    }
    const std::shared_ptr<ItemDataChip> result = PDManager::Data().Chip->RefineItem(_data->Uid);
    // Without a result the popup keeps its chip, and nothing is saved, reported or animated.
    if (!result) return;

    // Must come before UpdateView, which draws _data, and before the next tap, which refines by
    // its Uid.
    _data = result;
    PDManager::SaveImmediately().Forget();
    SoundManager::PlaySFX("SFX_Upgrade");
    if (_onRefined) _onRefined(result);
    UpdateView();
    PlayReveal();
}

void PopupRefine::PlayReveal() {
    const Ref<Node> cell = cellItem->GetNode();
    cell->SetLocalScale(Vec2(0.6f, 0.6f));
    // The cell starts at 0.6 of its size, and OutBack carries it a little past 1 before it
    // settles. Keeping the tween in _reveal is what lets OnClickRefine see that it is still
    // running.
    _reveal = engine::Tween::Scale(cell, 1.f, kRevealSeconds).WithEase(engine::Ease::OutBack).Unscaled();
    if (fxRefine) fxRefine->Play();
}

}  // namespace game
