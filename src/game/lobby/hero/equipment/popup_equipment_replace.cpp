/*
 * Compares a piece picked in the inventory with the one worn in the same place, and can equip it
 * or lead on to disassembly. SetData stores the pick, its place on screen and the inventory view,
 * then UpdateView fills both sides through the same helpers. On closing, the selection in the
 * inventory is cleared, whether or not Hide was called. Equipping changes and saves the data
 * first, then hides the popup and sends out the request for the animation.
 */
#include "game/lobby/hero/equipment/popup_equipment_replace.h"

#include <array>

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/helpers/item_extension.h"
#include "game/lobby/hero/lobby_hero_equipment_inventory_view.h"
#include "game/lobby/hero/slot_equipment_inventory.h"
#include "game/lobby/hero/ui_lobby_hero.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_equipment.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

std::string ValueText(eStat stat, double value) {
    return StatHelper::GetValueForDisplay(stat, value, true, true, -1);
}

}  // namespace

QS_COMPONENT(PopupEquipmentReplace);

void PopupEquipmentReplace::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    // The binder keeps the names, so they must outlive it.
    static const std::array<std::array<std::string, 12>, 2> kNames = [] {
        std::array<std::array<std::string, 12>, 2> names;
        // The order matters: index 0 must be the worn side and 1 the picked side, as the loop
        // below assigns them.
        const std::array<std::string, 2> suffixes = {"Current", "Select"};
        for (size_t i = 0; i < 2; ++i) {
            const std::string& x = suffixes[i];
            // The position of each name is its index in the links below, so both lists must change
            // together. For the first side, entry 1 is "txtNameCurrent".
            names[i] = {"slot" + x,        "txtName" + x,      "txtType" + x,       "goGrade" + x,
                        "goBaseStat" + x,  "goBaseStats" + x,  "txtBaseNames" + x,  "txtBaseValues" + x,
                        "goExtraStat" + x, "goExtraStats" + x, "txtExtraNames" + x, "txtExtraValues" + x};
        }
        return names;
    }();
    // Only the worn side has a root of its own, since it alone can be missing and is then switched
    // off.
    binder.Link("goCurrent", _current.root);
    for (size_t i = 0; i < 2; ++i) {
        Side& side = i == 0 ? _current : _selectSide;
        const auto& n = kNames[i];
        binder.Link(n[0], side.cell);
        binder.Link(n[1], side.txtName);
        binder.Link(n[2], side.txtType);
        binder.Link(n[3], side.goGrade);
        binder.OptionalLink(n[4], side.baseRoot);
        binder.Link(n[5], side.baseStats);
        binder.Link(n[6], side.baseNames);
        binder.Link(n[7], side.baseValues);
        binder.OptionalLink(n[8], side.extraRoot);
        binder.Link(n[9], side.extraStats);
        binder.Link(n[10], side.extraNames);
        binder.Link(n[11], side.extraValues);
    }
    binder.OptionalLink("goEquipButton", goEquipButton);
    binder.Handler("OnClickEquip", &PopupEquipmentReplace::OnClickEquip);
    binder.Handler("OnClickDissassemble", &PopupEquipmentReplace::OnClickDissassemble);
}

void PopupEquipmentReplace::Show() {
    PopupBase::Show();
}

void PopupEquipmentReplace::Hide() {
    // Clears while the view is still known; OnDisable may follow and then finds nothing left to
    // do.
    ClearInventorySelection();
    PopupBase::Hide();
}

void PopupEquipmentReplace::OnDisable() {
    // A change of tab closes it without Hide.
    ClearInventorySelection();
    PopupBase::OnDisable();
}

void PopupEquipmentReplace::ClearInventorySelection() {
    if (_inventoryView) _inventoryView->ClearSelectedItemId();
    // Forgetting the view makes a second call harmless and keeps a later close from clearing a
    // newer selection.
    _inventoryView = nullptr;
}

void PopupEquipmentReplace::SetData(std::shared_ptr<ItemDataEquipment> select, Vec2 inventorySlotWorldPos,
                                    Ref<LobbyHeroEquipmentInventoryView> inventoryView) {
    _select = std::move(select);
    // Kept until OnClickEquip, where it is the start point of the equip animation.
    _inventorySlotWorldPos = inventorySlotWorldPos;
    _inventoryView = inventoryView;
    UpdateView();
}

void PopupEquipmentReplace::UpdateView() {
    if (!_select) return;
    // Looks up by the pick's own type, so the two sides are comparable.
    const auto worn = PDManager::Data().Equipment->GetEquipped(_select->EquipmentType());
    _current.root->SetActive(static_cast<bool>(worn));
    // FillSide dereferences the item, so it must not run for an empty place. Old texts may remain,
    // but the root is off.
    if (worn) FillSide(_current, worn);
    FillSide(_selectSide, _select);
    // Hides the button when the pick is the piece already worn, judged by Uid. With nothing worn
    // it is shown.
    if (goEquipButton) goEquipButton->SetActive(!worn || worn->Uid != _select->Uid);
}

void PopupEquipmentReplace::FillSide(Side& side, const std::shared_ptr<ItemDataEquipment>& item) {
    side.cell->SetData(item);
    side.txtName->SetText(item->SpecItem() ? item->SpecItem()->GetNameLocalize() : std::string());
    side.txtType->SetText(Localize(base::Format("UI_EQUIPMENT_TYPE_{0}", item->EquipmentType())));
    ApplyGradeSlots(side.goGrade, item->Rarity());
    ApplyBaseStatSlots(side.baseRoot, side.baseStats, side.baseNames, side.baseValues, item->DicEqStat);
    ApplyExtraStatSlots(side.extraRoot, side.extraStats, side.extraNames, side.extraValues, item->DicEqStat);
}

void PopupEquipmentReplace::ApplyGradeSlots(const std::vector<Ref<Node>>& goGrades, int rarity) {
    // Rarity counts from 1 and the list from 0: rarity 3 turns on index 2 alone. A rarity of 0 or
    // beyond the list turns all of them off.
    for (int i = 0; i < std::ssize(goGrades); ++i) goGrades[i]->SetActive(rarity == i + 1);
}

void PopupEquipmentReplace::ApplyBaseStatSlots(const Ref<Node>& goRoot, const std::vector<Ref<Node>>& goStats,
                                               const std::vector<Ref<engine::Text>>& txtNames,
                                               const std::vector<Ref<engine::Text>>& txtValues,
                                               const StatMap& dicEqStat) {
    // Attack is the one base stat; ApplyExtraStatSlots leaves it out so that it isn't listed
    // twice.
    const bool hasAtk = dicEqStat.contains(eStat::ATK);
    if (goRoot) goRoot->SetActive(!goStats.empty() && hasAtk);
    // Runs before the early return so that slots left on by an earlier item are switched off even
    // without attack.
    for (size_t i = 0; i < goStats.size(); ++i) goStats[i]->SetActive(i == 0 && hasAtk);
    if (goStats.empty() || !hasAtk) return;
    // The text lists run parallel to the slots and must have an entry wherever a slot has one.
    txtNames[0]->SetText(StatHelper::GetStatName(eStat::ATK));
    txtValues[0]->SetText(ValueText(eStat::ATK, dicEqStat.GetOr(eStat::ATK).ValueMain));
}

void PopupEquipmentReplace::ApplyExtraStatSlots(const Ref<Node>& goRoot, const std::vector<Ref<Node>>& goStats,
                                                const std::vector<Ref<engine::Text>>& txtNames,
                                                const std::vector<Ref<engine::Text>>& txtValues,
                                                const StatMap& dicEqStat) {
    // Counts used slots apart from the map's entries, because attack takes none. With attack, two
    // other stats and four slots, slots 0 and 1 are filled and 2 and 3 are hidden.
    size_t filled = 0;
    for (const auto& [stat, value] : dicEqStat) {
        if (stat == eStat::ATK) continue;
        // Stats beyond the number of slots aren't shown; which ones these are depends on the map's
        // order.
        if (filled >= goStats.size()) break;
        goStats[filled]->SetActive(true);
        txtNames[filled]->SetText(StatHelper::GetStatName(stat));
        txtValues[filled]->SetText(ValueText(stat, value.ValueMain));
        ++filled;
    }
    // Refills happen on the same slots, so the rest must be switched off or they would show the
    // previous item's stats.
    for (size_t i = filled; i < goStats.size(); ++i) goStats[i]->SetActive(false);
    if (goRoot) goRoot->SetActive(filled > 0);
}

void PopupEquipmentReplace::OnClickEquip() {
    // EquipItem stands last because it acts: the tests before it keep a second click during hiding
    // from equipping again. If it fails, the popup stays open.
    if (!_select || IsHiding() || !PDManager::Data().Equipment->EquipItem(_select->Uid)) return;
    UILobbyHero::BeginEquipAnim();
    PDManager::SaveImmediately().Forget();
    // Item and start point are copied first, so the request below doesn't depend on what hiding
    // does to the members.
    const std::shared_ptr<ItemDataEquipment> select = _select;
    const Vec2 start = _inventorySlotWorldPos;
    Hide();
    UILobbyHero::OnRequestEquipAnim().Dispatch(select->EquipmentType(), start,
                                               CustomExtension::GetColor(select->Grade()), -1);
}

void PopupEquipmentReplace::OnClickDissassemble() {
    // A worn piece can't be taken to disassembly from here, and clicks while the popup is closing
    // are ignored.
    if (!_select || _select->IsEquipped || IsHiding()) return;
    // Hiding first also clears the inventory selection before the next popup opens.
    Hide();
    PopupManager::Show(ePopupType::EQUIPMENT_DISASSEMBLE);
}

}  // namespace game
