/*
 * Prices, pays for and plays back a reroll of one piece's options. SetData or a click on a part
 * picks the piece, and UpdateView fills the part cells, the option rows and the cost from it. A
 * reroll changes and saves the item first; only then do the rows animate from a copy of the old
 * values to the new ones. Two flags, playing and waiting for confirmation, together make the popup
 * busy, which blocks further rerolls, locks and changes of piece until the player confirms or the
 * popup closes.
 */
#include "game/lobby/hero/equipment/popup_equipment_option_reroll.h"

#include <cmath>
#include <limits>

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/item_extension.h"
#include "game/lobby/hero/slot_equipment_inventory.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_equipment.h"
#include "game/save/player_info.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"
#include "game/social/store_achievement_manager.h"

namespace game {
namespace {

// Dereferences without a check, so it may be called only once the player data holds its equipment.
PlayerEquipment& Equipment() {
    return *PDManager::Data().Equipment;
}

// Merges by currency: 50 gems and then 30 gems give one entry of 80. CanAfford tests each entry by
// itself, so two entries of one currency could both pass while their sum is too much.
void AddTo(PopupEquipmentOptionReroll::Cost& cost, eItem currency, int64_t amount) {
    for (auto& [item, total] : cost) {
        if (item == currency) {
            total += amount;
            return;
        }
    }
    // A new currency goes to the end, which fixes the order in which the cost cells show them.
    cost.emplace_back(currency, amount);
}

}  // namespace

QS_COMPONENT(SlotRerollStat);
QS_COMPONENT(PopupEquipmentOptionReroll);

// Index i here belongs to cell i of partSlots, so a change of order must match the layout of the
// cells.
const std::array<eEquipmentType, 6> PopupEquipmentOptionReroll::PartOrder = {
    eEquipmentType::SHIELD, eEquipmentType::HELMET, eEquipmentType::CHEST,
    eEquipmentType::WEAPON, eEquipmentType::CORE,   eEquipmentType::SHOES};

bool RerollSlotResult::Changed() const {
    // A new stat counts as a change even at an equal value. For an unchanged stat the threshold is
    // the smallest positive double, so practically every numeric difference counts.
    return BeforeStat != AfterStat || std::abs(AfterValue - BeforeValue) > std::numeric_limits<double>::denorm_min();
}

void SlotRerollStat::Bind(engine::Binder& binder) {
    binder.Link("txtName", txtName);
    binder.Link("txtValue", txtValue);
    binder.Link("sliderValue", sliderValue);
    binder.Link("goStar", goStar);
    binder.Link("goNext", goNext);
    binder.Link("txtNext", txtNext);
    binder.Link("goNextValue", goNextValue);
    binder.Link("txtNextValue", txtNextValue);
    binder.Link("sliderNext", sliderNext);
    binder.Link("goLockOn", goLockOn);
    binder.Link("goLockOff", goLockOff);
    binder.OptionalLink("layoutRoot", layoutRoot);
    binder.OptionalLink("fxReveal", fxReveal);
    binder.Handler("OnClickLock", &SlotRerollStat::OnClickLock);
}

float SlotRerollStat::Ratio(double value) const {
    // A maximum of 0 gives an empty bar instead of a division by zero. With a maximum of 120, a
    // value of 30 gives 0.25 and 150 is held at 1.
    return _maxValue > 0 ? std::clamp(static_cast<float>(value / _maxValue), 0.f, 1.f) : 0.f;
}

std::string SlotRerollStat::ValueText(eStat stat, double value) const {
    return StatHelper::GetValueForDisplay(stat, value, true, false, -1) + " / " +
           StatHelper::GetValueForDisplay(stat, _maxValue, true, false, -1);
}

void SlotRerollStat::ShowState(eStat stat, double value) {
    txtName->SetText(StatHelper::GetStatName(stat));
    txtValue->SetText(ValueText(stat, value));
    sliderValue->SetValueWithoutNotify(Ratio(value));
    goStar->SetActive(value >= _maxValue);
}

void SlotRerollStat::HideNext() {
    goNext->SetActive(false);
    goNextValue->SetActive(false);
    txtNext->SetText(std::string());
    txtNextValue->SetText(std::string());
    sliderNext->SetValueWithoutNotify(0);
}

void SlotRerollStat::UpdateLock() {
    // A row without an option shows as unlocked.
    const bool locked = _option && _option->IsLocked;
    goLockOn->SetActive(locked);
    goLockOff->SetActive(!locked);
}

// Keeps a bare pointer into the item's option list. The item must stay alive and the list must not
// move its elements while the row uses it; UpdateDetailView sets the pointer anew on each refresh.
void SlotRerollStat::SetData(EquipmentOptionData* option, double maxValue) {
    _option = option;
    _maxValue = maxValue;
    GetNode()->SetActive(true);
    ShowState(option->Stat, option->Value);
    HideNext();
    UpdateLock();
}

void SlotRerollStat::SetEmpty() {
    // The null pointer makes OnClickLock ignore the row and EndRerollAnim pass over it.
    _option = nullptr;
    GetNode()->SetActive(false);
}

bool SlotRerollStat::PlayReroll(const RerollSlotResult& result, const engine::Tween& sequence) {
    // By now the saved option already holds the new values, so the old ones must come from the
    // result. It is kept because FinishReroll needs the new state after the reveal.
    _pendingResult = result;
    ShowState(result.BeforeStat, result.BeforeValue);
    UpdateLock();
    if (!result.Changed()) {
        HideNext();
        return false;
    }
    goNext->SetActive(true);
    txtNext->SetText(StatHelper::GetStatName(result.AfterStat));
    const double diff = result.AfterValue - result.BeforeValue;
    // Only a gain gets a number: 10 to 14 shows a difference of 4, while 14 to 10 shows just the
    // stat name and the moving bar.
    const bool raised = diff > std::numeric_limits<double>::denorm_min();
    goNextValue->SetActive(raised);
    txtNextValue->SetText(raised ? StatHelper::GetValueForDisplay(result.AfterStat, diff, true, true, -1)
                                 : std::string());
    const float from = Ratio(result.BeforeValue);
    sliderNext->SetValueWithoutNotify(from);
    // A copy of the reference lets the callback work on the slider without reaching through the
    // row.
    const Ref<engine::Slider> slider = sliderNext;
    // Every changed row is inserted at time 0, so the rows move together and the reveal lasts one
    // RerollDuration, not one for each row.
    sequence.Insert(0, engine::Tween::Value(slider, from, Ratio(result.AfterValue), RerollDuration,
                                            [slider](float value) { slider->SetValueWithoutNotify(value); })
                           .WithEase(engine::Ease::OutCubic)
                           .Unscaled()
                           .OnComplete(this, [this] {
                               // The effect is an optional link and may be absent.
                               if (fxReveal) fxReveal->Play();
                           }));
    return true;
}

void SlotRerollStat::FinishReroll() {
    ShowState(_pendingResult.AfterStat, _pendingResult.AfterValue);
    HideNext();
}

void SlotRerollStat::OnClickLock() {
    if (!_option) return;
    // The owner can refuse before anything changes. With no callback set, the lock is allowed.
    if (onTryLock && !onTryLock(*_option, !_option->IsLocked)) return;
    // Writes straight to the item's option. The callback below comes last because it saves the
    // data and counts the locks again for the price.
    _option->IsLocked = !_option->IsLocked;
    UpdateLock();
    if (onLockChanged) onLockChanged();
}

void PopupEquipmentOptionReroll::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("goCanReroll", goCanReroll);
    binder.Link("goCannotReroll", goCannotReroll);
    binder.Link("slotItem", slotItem);
    binder.Link("txtName", txtName);
    binder.Link("rows", rows);
    binder.Link("imgCost1", imgCost1);
    binder.Link("txtCost1", txtCost1);
    binder.Link("goCost2", goCost2);
    binder.Link("imgCost2", imgCost2);
    binder.Link("txtCost2", txtCost2);
    binder.Link("goRerollOff", goRerollOff);
    binder.Link("goRerollButton", goRerollButton);
    binder.Link("goConfirmButton", goConfirmButton);
    binder.Link("partSlots", partSlots);
    binder.Handler("OnClickReroll", &PopupEquipmentOptionReroll::OnClickReroll);
    binder.Handler("OnClickConfirm", &PopupEquipmentOptionReroll::OnClickConfirm);
    binder.Handler("OnClickType", &PopupEquipmentOptionReroll::OnClickType);
}

// Dropping both flags ends the busy state, so the popup isn't stuck when it opens again. The
// reroll itself isn't undone: it was paid for and applied before the reveal began.
void PopupEquipmentOptionReroll::StopReveal() {
    if (_rerollSequence.IsAlive()) _rerollSequence.Stop();
    _isPlaying = false;
    _isWaitingConfirm = false;
}

void PopupEquipmentOptionReroll::Hide() {
    StopReveal();
    PopupBase::Hide();
}

// Repeats the cleanup for the case where the node is disabled without a call to Hide. Running it
// twice does no harm, as a dead sequence is skipped.
void PopupEquipmentOptionReroll::OnDisable() {
    StopReveal();
    PopupBase::OnDisable();
}

void PopupEquipmentOptionReroll::SetData(std::shared_ptr<ItemDataEquipment> data) {
    _selectedData = std::move(data);
    UpdateView();
}

void PopupEquipmentOptionReroll::UpdateView() {
    // No piece at all is treated like a piece without options.
    const bool hasOptions = _selectedData && _selectedData->HasOptions();
    // The other pieces stay within reach also from one without options.
    UpdatePartSlots();
    if (hasOptions) {
        UpdateDetailView();
        goRerollButton->SetActive(true);
        goConfirmButton->SetActive(false);
    }
    goCannotReroll->SetActive(!hasOptions);
    goCanReroll->SetActive(hasOptions);
}

const TEquipmentOptionPrice* PopupEquipmentOptionReroll::GetPrice(const ItemDataEquipment& item) {
    // May find no row and return null. BuildRerollCost then gives an empty cost, and OnClickReroll
    // refuses.
    return SpecExtension::GetByRarityGrade(Facade::Spec()->TEquipmentOptionPrice(), item.Grade(), item.OptionGrade());
}

int PopupEquipmentOptionReroll::LockedCount(const ItemDataEquipment& item) {
    return static_cast<int>(std::ranges::count_if(item.OptionDatas, &EquipmentOptionData::IsLocked));
}

void PopupEquipmentOptionReroll::AddCost(Cost& cost, const std::vector<eItem>* currencies,
                                         const std::vector<int>* prices, int64_t multiplier) {
    // With no locked option the multiplier is 0, so the lock price adds nothing.
    if (!currencies || !prices || multiplier <= 0) return;
    // Currencies and prices are paired by index; surplus entries in the longer list are ignored.
    for (size_t i = 0; i < currencies->size() && i < prices->size(); ++i) {
        // The 64-bit multiplier makes the product 64-bit too, so it isn't cut to int.
        const int64_t amount = multiplier * (*prices)[i];
        if (amount >= 1) AddTo(cost, (*currencies)[i], amount);
    }
}

PopupEquipmentOptionReroll::Cost PopupEquipmentOptionReroll::BuildRerollCost(const ItemDataEquipment& item) {
    Cost cost;
    const TEquipmentOptionPrice* price = GetPrice(item);
    if (!price) return cost;
    AddCost(cost, &price->currencyType, &price->defaultPrice, 1);
    // The lock price is charged once per locked option. A base of 100 and a lock price of 20 with
    // two locks give 100 and 40 in two currencies, or a single 140 if both use the same one.
    AddCost(cost, &price->lockCurrencyType, &price->lockPrice, LockedCount(item));
    return cost;
}

bool PopupEquipmentOptionReroll::CanAfford(const Cost& cost) {
    // An empty cost passes, so a missing price must be tested separately, as OnClickReroll does.
    return std::ranges::all_of(cost, [](const auto& entry) { return ItemSystem::CanUse(entry.first, entry.second); });
}

void PopupEquipmentOptionReroll::UseCost(const Cost& cost, std::string_view at) {
    // Results of the single payments aren't looked at, so the caller must check CanAfford on the
    // same cost just before.
    for (const auto& [item, amount] : cost) ItemSystem::Use(item, amount, at, "");
}

void PopupEquipmentOptionReroll::UpdatePartSlots() {
    for (size_t i = 0; i < partSlots.size() && i < PartOrder.size(); ++i) {
        const Ref<SlotEquipmentInventory>& cell = partSlots[i];
        const auto worn = Equipment().GetEquipped(PartOrder[i]);
        // Only the picture: the amount of a worn piece would read 0.
        if (worn) cell->SetDataReadonly(worn);
        // The first test keeps an empty cell unmarked when no piece is selected, since two null
        // pointers would compare equal.
        cell->SetSelected(worn && worn == _selectedData);
        // This runs on every refresh; without the removal the listeners would pile up and one
        // click would be handled several times.
        cell->onClick.RemoveAllListeners();
        cell->onClick.AddListener(this, &PopupEquipmentOptionReroll::OnClickPart);
    }
}

void PopupEquipmentOptionReroll::UpdateDetailView() {
    if (!_selectedData) return;
    ItemDataEquipment& item = *_selectedData;
    slotItem->SetDataReadonly(_selectedData);
    txtName->SetText(item.SpecItem() ? item.SpecItem()->GetNameLocalize() : std::string());
    // Without a grade row the maximum is 0, which Ratio turns into an empty bar.
    const double max = item.GradeSpec() ? item.GradeSpec()->maxOptionValue : 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Ref<SlotRerollStat>& row = rows[i];
        if (i < item.OptionDatas.size()) {
            // Passes the element's address, not a copy, so that a lock set in the row lands in the
            // item.
            row->SetData(&item.OptionDatas[i], max);
            row->onTryLock = [self = Ref<PopupEquipmentOptionReroll>(this)](EquipmentOptionData& option,
                                                                            bool toLocked) {
                return self && self->OnTryLock(option, toLocked);
            };
            row->onLockChanged = [self = Ref<PopupEquipmentOptionReroll>(this)] {
                if (self) self->OnLockChanged();
            };
        } else {
            // Rows beyond the item's options are hidden and lose their pointer to an earlier item.
            row->SetEmpty();
        }
    }
    const Cost cost = BuildRerollCost(item);
    UpdateCostView(cost);
    // Shown when either the money or the item's own condition rules out a reroll.
    goRerollOff->SetActive(!(CanAfford(cost) && item.CanReroll()));
}

void PopupEquipmentOptionReroll::UpdateCostView(const Cost& cost) {
    if (!cost.empty()) {
        imgCost1->GetNode()->SetActive(true);
        txtCost1->GetNode()->SetActive(true);
        SetCostCell(imgCost1, txtCost1, cost[0].first, cost[0].second);
    } else {
        imgCost1->GetNode()->SetActive(false);
        txtCost1->GetNode()->SetActive(false);
    }
    // The second cell appears only when the lock price adds another currency or the base price
    // itself has two.
    goCost2->SetActive(cost.size() >= 2);
    if (cost.size() >= 2) SetCostCell(imgCost2, txtCost2, cost[1].first, cost[1].second);
}

void PopupEquipmentOptionReroll::SetCostCell(const Ref<engine::Image>& icon, const Ref<engine::Text>& text,
                                             eItem currency, int64_t price) {
    icon->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(GetSpriteName(currency)));
    text->SetText(framework::Utils::GetHaveNeedText(static_cast<double>(ItemSystem::GetAmount(currency)),
                                                    static_cast<double>(price), true));
}

void PopupEquipmentOptionReroll::OnClickReroll() {
    // The price is tested here because an empty cost would count as affordable and make the reroll
    // free.
    if (!_selectedData || IsBusy() || !GetPrice(*_selectedData) || !_selectedData->CanReroll()) return;
    const Cost cost = BuildRerollCost(*_selectedData);
    if (!CanAfford(cost)) return;
    int64_t gems = 0;
    for (const auto& [item, amount] : cost) {
        // Plain assignment is enough, as AddTo leaves at most one entry per currency.
        if (item == eItem::GEM) gems = amount;
    }
    if (gems < 1) {
        Reroll();
        return;
    }
    // Gems are spent only after a confirmation. Time may pass until then, so Reroll checks
    // everything again and nothing is charged here.
    PopupGemConfirm::ShowConfirmOnly(gems, [self = Ref<PopupEquipmentOptionReroll>(this)] {
        if (self) self->Reroll();
    });
}

void PopupEquipmentOptionReroll::Reroll() {
    // The confirmation may come after a first reroll has begun, or after the popup closed.
    if (!_selectedData || IsBusy() || !GetNode()->IsActiveInHierarchy() || IsHiding()) return;
    ItemDataEquipment& item = *_selectedData;
    // Built anew instead of taken from the click, as locks or balances may have changed while the
    // confirmation was open.
    const Cost cost = BuildRerollCost(item);
    if (!CanAfford(cost)) return;
    UseCost(cost, "equipment_reroll");
    for (const auto& [currency, amount] : cost) {
        // Adds up over all rerolls of this piece, with the lock share included when it is paid in
        // the same currency.
        if (currency == eItem::EQ_ENCHANT_STONE) item.RefineSpentEnchantStone += amount;
    }
    std::vector<std::pair<eStat, double>> before;
    // Must be copied before RerollOptions, which changes the options; the reveal compares old and
    // new by index.
    for (const EquipmentOptionData& option : item.OptionDatas) before.emplace_back(option.Stat, option.Value);
    item.RerollOptions();
    PlayerInfo& info = *PDManager::Data().Info;
    info.Count(info.RefineMissionCount);
    StoreAchievementManager::Inst()->Report(eConditionType::RefineEquipment);
    // Comes after the reroll so that the stats take in the new options, and before the save.
    Equipment().RefreshStats();
    // Saving starts before the reveal, so closing the popup halfway doesn't hold it back. The
    // result isn't awaited.
    PDManager::SaveImmediately().Forget();
    SoundManager::PlaySFX("SFX_Upgrade");
    // Refreshes only the balance and price. A full UpdateView would put the new values into the
    // rows and spoil the reveal.
    UpdateCostView(BuildRerollCost(item));
    PlayRerollAnim(before);
}

void PopupEquipmentOptionReroll::PlayRerollAnim(const std::vector<std::pair<eStat, double>>& before) {
    // Set before the sequence is built, because OnRerollAnimFinished does nothing unless it is
    // true.
    _isPlaying = true;
    goRerollButton->SetActive(false);
    goConfirmButton->SetActive(true);
    _rerollSequence = engine::Tween::Sequence(this).WithLoops(1).WithEase(engine::Ease::Linear).Unscaled();
    bool anyPart = false;
    const auto& options = _selectedData->OptionDatas;
    for (size_t i = 0; i < rows.size() && i < options.size() && i < before.size(); ++i) {
        const RerollSlotResult result{before[i].first, before[i].second, options[i].Stat, options[i].Value};
        // PlayReroll must stand on the left of the ||. On the right it would be skipped after the
        // first changed row, and later rows would not animate.
        anyPart = rows[i]->PlayReroll(result, _rerollSequence) || anyPart;
    }
    _rerollSequence.OnComplete(this, [this] { OnRerollAnimFinished(); });
    // With no changed row the sequence is empty, so the end step is called directly instead of
    // waiting for it.
    if (!anyPart) {
        _rerollSequence.Stop();
        // Covers a sequence that is already dead while the flag still says playing; otherwise the
        // popup would stay busy.
        OnRerollAnimFinished();
    } else if (!_rerollSequence.IsAlive() && _isPlaying) {
        OnRerollAnimFinished();
    }
}

void PopupEquipmentOptionReroll::OnRerollAnimFinished() {
    // Lets the end step be reached by several paths but take effect once.
    if (!_isPlaying) return;
    _isPlaying = false;
    // Still busy after the animation: the new values stay beside the old until the player
    // confirms.
    _isWaitingConfirm = true;
}

void PopupEquipmentOptionReroll::EndRerollAnim() {
    _isPlaying = false;
    _isWaitingConfirm = false;
    for (const Ref<SlotRerollStat>& row : rows) {
        // Rows without an option never got a result, so they are left alone.
        if (row->Option()) row->FinishReroll();
    }
    goRerollButton->SetActive(true);
    goConfirmButton->SetActive(false);
    UpdateView();
}

// A press during the animation only brings it to its end; it takes another press, in the waiting
// state, to leave the reveal.
void PopupEquipmentOptionReroll::OnClickConfirm() {
    if (_isPlaying) {
        if (_rerollSequence.IsAlive()) {
            _rerollSequence.Complete();
        } else {
            // With the sequence gone nobody else would call the end step, so it is called by hand.
            OnRerollAnimFinished();
        }
        return;
    }
    if (_isWaitingConfirm) EndRerollAnim();
}

void PopupEquipmentOptionReroll::OnClickPart(std::shared_ptr<ItemDataEquipment> data, Vec2 /*worldPos*/) {
    // A piece without options is accepted here, and UpdateView then shows the other panel.
    // OnClickType refuses such a piece.
    if (IsBusy() || !data) return;
    _selectedData = std::move(data);
    UpdateView();
}

void PopupEquipmentOptionReroll::OnClickType(int type) {
    if (IsBusy()) return;
    const auto worn = Equipment().GetEquipped(static_cast<eEquipmentType>(type));
    if (!worn || !worn->HasOptions()) return;
    _selectedData = worn;
    for (size_t i = 0; i < partSlots.size(); ++i) partSlots[i]->SetSelected(type == static_cast<int>(i) + 1);
    UpdateView();
}

bool PopupEquipmentOptionReroll::OnTryLock(EquipmentOptionData& /*option*/, bool /*toLocked*/) const {
    // Locks stay fixed during the reveal, since a change would refresh the view and overwrite the
    // rows being shown.
    return !IsBusy();
}

void PopupEquipmentOptionReroll::OnLockChanged() {
    PDManager::RequestSave(eUserData::Equipment);
    // Each lock changes the price, so cost and button state must be worked out again.
    UpdateView();
}

}  // namespace game
