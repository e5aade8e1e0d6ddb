/*
 * Draws the hero's equipment slots and keeps the hero's skeleton in the worn skins. A slot cell
 * runs in one of two modes: live, where it reads the save by its type and redraws on the save's
 * events, or read-only, where it draws a stored profile snapshot and listens to nothing. Each
 * SetData overload picks the mode, and both paths share ShowItem, ShowLevel and the star drawing.
 * LobbyHeroInfoView hands each type to its cell, and LobbyHeroSpine follows the two skin events on
 * its own.
 */
#include "game/lobby/hero/slot_equipment_info.h"

#include <string>

#include "base/format.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/battle_ui/animation/spine_skin_util.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/item_extension.h"
#include "game/lobby/hero/equipment/popup_equipment_info.h"
#include "game/lobby/hero/equipment_stars.h"
#include "game/lobby/hero/ui_lobby_hero.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_equipment.h"
#include "game/save/player_skin.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"

namespace game {
namespace {

// The colour is set before the restart so that the new run begins with it, and Stop comes before
// Play so that a run still in progress starts over.
void Replay(const Ref<engine::ParticleSystem>& particles, Color color) {
    if (!particles) return;
    particles->settings.colors = {color};
    particles->Stop();
    particles->Play();
}

// A node without a RectTransform has no centre to ask for, so its position stands in.
Vec2 CentreOf(const Node& node) {
    const auto rect = node.GetComponent<engine::RectTransform>();
    return rect ? rect->WorldCenter() : node.Position();
}

}  // namespace

QS_COMPONENT(SlotEquipmentChipInfo);
QS_COMPONENT(SlotEquipmentInfo);
QS_COMPONENT(LobbyHeroInfoView);
QS_COMPONENT(LobbyHeroSpine);

void SlotEquipmentChipInfo::Bind(engine::Binder& binder) {
    binder.Link("goChip", goChip);
    binder.Link("imgChipFrame", imgChipFrame);
    binder.OptionalLink("particleGlow", particleGlow);
    binder.OptionalLink("particlePtc", particlePtc);
    binder.OptionalLink("goLock", goLock);
}

void SlotEquipmentInfo::Bind(engine::Binder& binder) {
    binder.Link("goSlot", goSlot);
    binder.Link("imgFrame", imgFrame);
    binder.Link("imgIcon", imgIcon);
    binder.Link("txtGrade", txtGrade);
    binder.Link("txtLevel", txtLevel);
    binder.Link("chipInfos", chipInfos);
    binder.OptionalLink("particleSystem", _particleSystem);
    binder.OptionalLink("particleSystemColorFrame", _particleSystemColorFrame);
    binder.OptionalLink("particleSystemColorOutLine", _particleSystemColorOutLine);
    binder.OptionalLink("goFxSlotEnhance", goFxSlotEnhance);
    binder.OptionalLink("particleSystemSlotEnhance", _particleSystemSlotEnhance);
    binder.OptionalLink("goStarsRoot", _goStarsRoot);
    binder.Link("goStarRoot", _goStarRoot);
    binder.Link("goStarOn", _goStarOn);
    binder.Field("type", _type);
    binder.Handler("OnClick", &SlotEquipmentInfo::OnClick);
}

void SlotEquipmentInfo::OnEnable() {
    // A read-only cell must not subscribe again when its node is switched back on.
    if (!_isReadonly) Listen(true);
}

void SlotEquipmentInfo::OnDisable() {
    Listen(false);
}

// Adds or removes the same four listeners from one list, which keeps the two directions matched.
// An event added to the list is covered both ways.
void SlotEquipmentInfo::Listen(bool isListening) {
    // A cell can be disabled when the save manager does not exist, and then there is no event to
    // reach.
    if (!PDManager::IsCreated()) return;
    PlayerData& data = PDManager::Data();
    for (engine::Event<>* event : {&data.Equipment->OnItemAddedOrRemoved, &data.Equipment->OnEquipChanged,
                                   &data.Chip->OnItemAddedOrRemoved, &data.Chip->OnEquipChanged}) {
        if (isListening) {
            event->AddListener(this, &SlotEquipmentInfo::OnDataChanged);
        } else {
            event->RemoveListener(this, &SlotEquipmentInfo::OnDataChanged);
        }
    }
}

void SlotEquipmentInfo::SetData(eEquipmentType type) {
    _isReadonly = false;
    _readonlyEquip.reset();
    _type = type;
    // An inactive cell is left alone here, as OnEnable subscribes it once it becomes active.
    if (GetNode()->IsActiveInHierarchy()) Listen(true);
    UpdateView();
}

void SlotEquipmentInfo::SetData(const LeaderboardProfile::EquipInfo& equip) {
    // The snapshot is copied into the cell, so the caller's profile need not outlive this call. It
    // is stored before the flag is set, because the read-only paths dereference it without a test.
    _readonlyEquip = equip;
    _isReadonly = true;
    _type = static_cast<eEquipmentType>(equip.Slot);
    Listen(false);
    UpdateViewFromSnapshot();
}

void SlotEquipmentInfo::OnDataChanged() {
    // A change that comes in during the equip animation is dropped, not queued: the cell shows it
    // only at the next UpdateView.
    if (!_isReadonly && !UILobbyHero::IsPlayingEquipAnim()) UpdateView();
}

void SlotEquipmentInfo::OnClick() {
    if (_isReadonly) {
        if (const auto popup = PopupManager::Show<PopupEquipmentInfo>()) popup->SetDataReadonly(*_readonlyEquip);
        return;
    }
    // A click on an empty slot opens nothing.
    if (!PDManager::Data().Equipment->GetEquipped(_type)) return;
    if (const auto popup = PopupManager::Show<PopupEquipmentInfo>()) popup->SetData(_type);
}

// A null row hides the whole picture node and leaves the old sprites and grade text under it
// untouched, since they are set again before the node is next shown with a row.
void SlotEquipmentInfo::ShowItem(const TItem* row) {
    goSlot->SetActive(row != nullptr);
    if (!row) return;
    imgFrame->SetSprite(ResourceManager::ItemFrame(row->rarity));
    imgIcon->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(row->icon));
    txtGrade->SetText(std::to_string(row->arg_b));
}

void SlotEquipmentInfo::ShowLevel(int level) {
    txtLevel->SetText(base::Format("Lv.{0}", level));
}

void SlotEquipmentInfo::UpdateView() {
    // UpdateView is public, so a call from outside may reach a read-only cell. It must not draw
    // the player's own save over the other player's slot.
    if (_isReadonly) {
        UpdateViewFromSnapshot();
        return;
    }
    const PlayerEquipment& equipment = *PDManager::Data().Equipment;
    const auto item = equipment.GetEquipped(_type);
    ShowItem(item ? item->SpecItem() : nullptr);
    // The level is stored by slot type, not by piece, so an empty slot still shows its level. A
    // type with no entry, or with a null one, reads Lv.0.
    const auto level = equipment.DicSpecLevel.find(_type);
    ShowLevel(level != equipment.DicSpecLevel.end() && level->second ? level->second->level : 0);

    // Without a worn piece the list stays empty and the maximum is 0, and the stars' root, if
    // linked, is hidden.
    std::vector<double> values;
    if (item) {
        for (const EquipmentOptionData& option : item->OptionDatas) values.push_back(option.Value);
    }
    const TEquipmentOptionGrade* grade = item ? item->GradeSpec() : nullptr;
    ShowOptionStars(_goStarRoot, _goStarOn, values, grade ? grade->maxOptionValue : 0);
    if (_goStarsRoot) _goStarsRoot->SetActive(!values.empty());

    const ChipSlotData* slots = PDManager::Data().Chip->GetSlots(_type);
    for (size_t i = 0; i < chipInfos.size(); ++i) {
        const ChipInfo& place = *chipInfos[i];
        const int idx = static_cast<int>(i);
        const bool isUnlocked = slots && slots->IsSlotUnlocked(idx);
        if (place.goLock) place.goLock->SetActive(!isUnlocked);
        // The unlock test comes first because it also proves that slots is not null. The index
        // must then lie within both Equipped and MAX_COUNT before DicEquipped is read; a locked
        // place shows no chip whatever is stored for it.
        const ItemDataChip* chip = isUnlocked && i < slots->Equipped.size() && i < ChipSlotData::MAX_COUNT
                                       ? slots->DicEquipped[i].get()
                                       : nullptr;
        place.goChip->SetActive(chip != nullptr);
        if (chip)
            place.imgChipFrame->SetSprite(
                ResourceManager::Get(eSpriteBundle::CHIP_FRAME_SMALL)->GetSprite(chip->Rarity()));
    }
}

// The read-only twin of UpdateView, which takes everything from the stored snapshot and the spec
// tables. It needs _readonlyEquip to be set.
void SlotEquipmentInfo::UpdateViewFromSnapshot() {
    const LeaderboardProfile::EquipInfo& equip = *_readonlyEquip;
    const TItem* row = SpecExtension::Get(static_cast<eItem>(equip.Id));
    ShowItem(row);
    ShowLevel(equip.Level);

    std::vector<double> values;
    for (const auto& option : equip.Options) values.push_back(option.Value);
    // The snapshot has no item object to ask for its grade row, so the row is looked up by the
    // spec's rarity and arg_b.
    const TEquipmentOptionGrade* grade =
        row ? SpecExtension::GetByRarityGrade(Facade::Spec()->TEquipmentOptionGrade(), row->rarity, row->arg_b)
            : nullptr;
    ShowOptionStars(_goStarRoot, _goStarOn, values, grade ? grade->maxOptionValue : 0);
    if (_goStarsRoot) _goStarsRoot->SetActive(!values.empty());

    for (size_t i = 0; i < chipInfos.size(); ++i) {
        const ChipInfo& place = *chipInfos[i];
        if (place.goLock) place.goLock->SetActive(false);
        // The chip ids may be fewer than the places: with two ids, places 0 and 1 look theirs up
        // and the others show no chip. An id without a spec row also leaves its place empty.
        const TItem* chip =
            i < equip.ChipIds.size() ? SpecExtension::Get(static_cast<eItem>(equip.ChipIds[i])) : nullptr;
        place.goChip->SetActive(chip != nullptr);
        if (chip)
            place.imgChipFrame->SetSprite(
                ResourceManager::Get(eSpriteBundle::CHIP_FRAME_SMALL)->GetSprite(chip->rarity));
    }
}

Vec2 SlotEquipmentInfo::WorldCenter() const {
    return CentreOf(*GetNode());
}

Vec2 SlotEquipmentInfo::GetChipSlotWorldCenter(int chipIdx) const {
    if (chipIdx < 0 || chipIdx >= static_cast<int>(chipInfos.size())) return GetNode()->Position();
    return CentreOf(*chipInfos[static_cast<size_t>(chipIdx)]->goChip);
}

void SlotEquipmentInfo::PlayFxSlotEnhance() {
    if (goFxSlotEnhance) goFxSlotEnhance->SetActive(true);
    if (_particleSystemSlotEnhance) _particleSystemSlotEnhance->Play();
}

// The colour comes from the piece the save holds at this moment, so the new piece must be equipped
// before this is called. The frame and outline systems are only recoloured; _particleSystem is the
// one that is restarted, after them.
void SlotEquipmentInfo::OnChangeEffectEquipment() {
    const auto item = PDManager::Data().Equipment->GetEquipped(_type);
    if (!item) return;
    const Color color = CustomExtension::GetColor(item->Grade());
    for (const auto& particles : {_particleSystemColorFrame, _particleSystemColorOutLine}) {
        if (particles) particles->settings.colors = {color};
    }
    Replay(_particleSystem, color);
}

void SlotEquipmentInfo::OnChangeEffectChip(int chipIdx) {
    // The index is checked twice, here against the cell's places and below against MAX_COUNT,
    // because it indexes two separate containers.
    if (chipIdx < 0 || chipIdx >= static_cast<int>(chipInfos.size())) return;
    const ChipSlotData* slots = PDManager::Data().Chip->GetSlots(_type);
    const ItemDataChip* chip =
        slots && chipIdx < ChipSlotData::MAX_COUNT ? slots->DicEquipped[static_cast<size_t>(chipIdx)].get() : nullptr;
    if (!chip) return;
    const Color color = CustomExtension::GetColor(chip->Rarity());
    const ChipInfo& place = *chipInfos[static_cast<size_t>(chipIdx)];
    Replay(place.particleGlow, color);
    Replay(place.particlePtc, color);
}

void LobbyHeroInfoView::Bind(engine::Binder& binder) {
    binder.Link("slotInfos", slotInfos);
}

void LobbyHeroInfoView::UpdateView() {
    for (const eEquipmentType type : base::EnumValues<eEquipmentType>()) {
        // SetData also puts the cell back into live mode. A type that has no cell is skipped.
        if (const auto slot = GetSlot(type)) slot->SetData(type);
    }
}

Ref<SlotEquipmentInfo> LobbyHeroInfoView::GetSlot(eEquipmentType type) const {
    // Type values start at 1 for the cells: value 3 reads slotInfos[2], while value 0 becomes -1
    // and returns an empty Ref.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(slotInfos.size()) ? slotInfos[static_cast<size_t>(index)]
                                                                    : Ref<SlotEquipmentInfo>();
}

void LobbyHeroSpine::Bind(engine::Binder& binder) {
    // The skeleton is searched for among the children, so the lookup waits until the node is
    // built. Inactive children count too, as the skeleton may be switched off at that time.
    binder.WhenBuilt(
        [this] { _skeletonGraphic = GetComponentInChildren<engine::Skeleton>(engine::Search::IncludeInactive); });
}

void LobbyHeroSpine::OnEnable() {
    PDManager::Data().CharacterSkin->OnEquipChanged.AddListener(this, &LobbyHeroSpine::ApplyEquippedSkin);
    PDManager::Data().WeaponSkin->OnEquipChanged.AddListener(this, &LobbyHeroSpine::ApplyEquippedSkin);
    // The skins may have changed while this component was disabled and not listening, so they are
    // applied once right away.
    ApplyEquippedSkin();
}

void LobbyHeroSpine::OnDisable() {
    // The save manager may already be gone when the node is disabled, and then there is nothing to
    // unsubscribe from.
    if (!PDManager::IsCreated()) return;
    PDManager::Data().CharacterSkin->OnEquipChanged.RemoveListener(this, &LobbyHeroSpine::ApplyEquippedSkin);
    PDManager::Data().WeaponSkin->OnEquipChanged.RemoveListener(this, &LobbyHeroSpine::ApplyEquippedSkin);
}

// Both skin events land here, and the two skins are applied together whichever of them changed.
void LobbyHeroSpine::ApplyEquippedSkin() {
    SpineSkinUtil::ApplyCharacterAndGun(_skeletonGraphic, PDManager::Data().CharacterSkin->EquippedSkinId,
                                        PDManager::Data().WeaponSkin->EquippedSkinId);
}

}  // namespace game
