/*
 * Keeps its own copy of one reward and draws frame, icon, amount, grade and type mark from that
 * reward's item row. SetData decides whether there is anything to show, and UpdateView runs only
 * after that check. A tap reads the same copy to open the item's information.
 */
#include "game/shell/items/slot_reward_item.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/screens/items/popup_item_info.h"
#include "game/shell/resource_manager.h"

namespace game {
namespace {

/// Empty for an item without one. Unlike a cell, a slot knows a box of equipment by its name.
std::string GradeOf(const TItem& spec) {
    if (spec.main_type == eItemMainType::EQUIPMENT) return std::to_string(spec.arg_b);
    const auto isNamed = [&](std::string_view word) { return spec.type_string.find(word) != std::string::npos; };
    const bool isEquipmentBox =
        spec.main_type == eItemMainType::RANDOM_BOX && isNamed("EQUIPMENT") && !isNamed("SCROLL");
    // The last letter of the name is the grade, so a name ending in EQUIPMENT_A gives "A". The
    // word was found above, so the name is not empty.
    return isEquipmentBox ? std::string(1, spec.type_string.back()) : std::string();
}

}  // namespace

QS_COMPONENT(SlotRewardItem);

void SlotRewardItem::Bind(engine::Binder& binder) {
    binder.Link("imgFrame", imgFrame);
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtAmount", txtAmount);
    binder.Link("goDoubled", _goDoubled);
    binder.Link("goGrade", goGrade);
    binder.Link("txtGrade", txtGrade);
    binder.Link("goEqType", goEqType);
    binder.Link("imgEqType", imgEqType);
    binder.Handler("OnClickSlot", &SlotRewardItem::OnClickSlot);
}

void SlotRewardItem::SetData(const RewardData* rewardData, bool isDoubled) {
    // A reward whose item has no row counts as none, because UpdateView dereferences the row
    // unchecked. The copy lets the slot answer taps after the caller's reward is gone.
    _rewardData = rewardData && rewardData->Spec() ? std::optional(*rewardData) : std::nullopt;
    SetActive(_rewardData.has_value());
    if (!_rewardData) return;
    _goDoubled->SetActive(isDoubled);
    UpdateView();
}

void SlotRewardItem::OnClickSlot() {
    if (_rewardData) PopupItemInfo::Open(_rewardData->Type(), _rewardData->Amount(), eCountMode::Provided);
}

void SlotRewardItem::UpdateView() {
    const TItem& spec = *_rewardData->Spec();
    imgFrame->SetSprite(ResourceManager::ItemFrame(spec.rarity));
    imgIcon->SetSprite(ResourceManager::ItemIcon(spec.Type));
    txtAmount->SetText(framework::Utils::GetThousandCommaText(static_cast<double>(_rewardData->Amount())));
    UpdateTypeSpecificFields(spec);
}

void SlotRewardItem::UpdateTypeSpecificFields(const TItem& spec) {
    txtGrade->SetText(GradeOf(spec));
    // The text decides whether the mark shows, so a reused slot drops the grade of its previous
    // item.
    goGrade->SetActive(!txtGrade->GetText().empty());

    const bool isChip = spec.main_type == eItemMainType::CHIP;
    goEqType->SetActive(isChip);
    // For a chip, arg_a picks the sprite; other items leave the old one in the hidden node.
    if (isChip) imgEqType->SetSprite(ResourceManager::Get(eSpriteBundle::EQUIPMENT_TYPE)->GetSprite(spec.arg_a));
}

}  // namespace game
