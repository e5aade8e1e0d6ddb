/*
 * Fills a fixed row of slots with tower kinds and redraws each slot's cooldown every frame. The
 * kind stored in a slot is the key to everything: NONE marks it as free, and lookups by kind are a
 * search through the row. SelectTowerView decides which slot a kind gets, and the slot then reads
 * its linked unit by itself. Init has to come first, as it empties the slots and seats the hero.
 */
#include "game/battle_ui/hud/select_tower_view.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utils/kiv.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/character.h"
#include "game/battle_ui/battle_views.h"
#include "game/gamedata/rows/tower_rows.h"

namespace game {
namespace {

constexpr float kSkillUpFxSeconds = 1;
/// A fall of the cooldown's progress by more than this means that the tower has fired.
constexpr float kNewCycleDrop = 0.5f;

Ref<Acter> FindUnit(eTowerType type) {
    // Gives null when no battle is running, so callers have to test the result.
    const auto mode = RunningBattleMode();
    return mode ? mode->FindTower(type) : nullptr;
}

Ref<Character> Hero() {
    return FindUnit(eTowerType::HERO).As<Character>();
}

}  // namespace

QS_COMPONENT(InGameSelectSkillSlot);
QS_COMPONENT(SelectTowerView);

void InGameSelectSkillSlot::Bind(engine::Binder& binder) {
    binder.Link("deActive", _DeActive);
    binder.Link("active", _Active);
    binder.Link("slotImage", _slotImage);
    binder.Link("coolTime", _coolTime);
    binder.Link("cooldownReadyParticle", _cooldownReadyParticle);
    binder.Link("fxSkillUp", _fxSkillUp);
    binder.Link("txtRank", _txtRank);
    binder.Link("starOn", _starOn);
}

void InGameSelectSkillSlot::Update() {
    if (!IsActive()) return;
    const float progress = CooldownProgress();
    // A tower with a target fires in the very frame that it is ready, and so is never seen at 1.
    const bool hasBecomeReady = progress >= 1 || _prevProgress - progress > kNewCycleDrop;
    // A step from 0.95 to 0.02 drops by 0.93 and plays the effect. A tower that waits at 1 has
    // played it on arrival, and the test of the previous value keeps it from playing again each
    // frame or on the later shot.
    if (_prevProgress < 1 && hasBecomeReady) _cooldownReadyParticle->Play();
    DrawCooldown(progress);
}

void InGameSelectSkillSlot::OnPointerDown(const engine::PointerEvent&) {
    // The range is that of the slot's own kind, but the circle is drawn by the hero, whichever
    // tower the slot holds.
    if (const auto hero = Hero(); hero && IsActive()) hero->ShowAttackRange(attackRange);
}

void InGameSelectSkillSlot::OnPointerUp(const engine::PointerEvent&) {
    // Does not ask for an active slot, so the circle also goes if the slot was cleared while held.
    if (const auto hero = Hero()) hero->HideAttackRange();
}

void InGameSelectSkillSlot::Clear() {
    towerType = eTowerType::NONE;
    _linkedTower = nullptr;
    _DeActive->SetActive(true);
    _Active->SetActive(false);
    // A timer left running would switch off an effect started after the clearing.
    _fxSkillUpTimer.Stop();
    _fxSkillUp->SetActive(false);
}

void InGameSelectSkillSlot::SetSkillSlot(eTowerType type, Ref<Acter> linkedTower) {
    const TTower* row = FindTowerRow(type);
    // A kind without a row is logged but still takes the slot, with a range of 0.
    if (!row)
        framework::kiv::LogErrorFormat("[InGameSelectTowerSlot] {0} 타입을 가진 타워가 없습니다.",
                                       base::EnumName(type));

    towerType = type;
    _linkedTower = linkedTower;
    attackRange = row ? static_cast<float>(row->attack_range) : 0;
    _DeActive->SetActive(false);
    _Active->SetActive(true);
    ShowTowerIcon(_slotImage, type);
    // Also resets the previous progress, so the next Update does not compare the new tower with
    // what the slot showed before.
    DrawCooldown(CooldownProgress());
    RefreshRank(FindAbilityData(type));
}

void InGameSelectSkillSlot::RefreshRank(const AbilityData* abilityData) {
    TowerStanding::Of(abilityData).Show(_txtRank, _starOn);
}

void InGameSelectSkillSlot::SetIgnoreCooldown(bool ignore) {
    _ignoreCooldown = ignore;
    // Drawing at once stores 1 as the previous progress when the cooldown is ignored, so Update
    // does not take the jump for a tower becoming ready.
    DrawCooldown(CooldownProgress());
}

void InGameSelectSkillSlot::PlaySkillUpFx() {
    // Off and on again, so that a second card restarts an effect that is still showing. The old
    // timer is stopped for the same reason: it would cut the new effect short.
    _fxSkillUp->SetActive(false);
    _fxSkillUp->SetActive(true);
    _fxSkillUpTimer.Stop();
    _fxSkillUpTimer =
        engine::Tween::Delay(this, kSkillUpFxSeconds).OnComplete([this] { _fxSkillUp->SetActive(false); });
}

float InGameSelectSkillSlot::CooldownProgress() const {
    // Without a linked unit, or with cooldowns ignored, the slot counts as ready.
    return _linkedTower && !_ignoreCooldown ? static_cast<float>(_linkedTower->GetCooldownProgress()) : 1;
}

void InGameSelectSkillSlot::DrawCooldown(float progress) {
    _prevProgress = progress;
    // The image covers what is left to wait: a progress of 0.25 leaves 0.75 filled.
    _coolTime->SetFillAmount(1 - progress);
}

void SelectTowerView::Bind(engine::Binder& binder) {
    binder.Link("towerList", _towerList);
}

void SelectTowerView::Init() {
    for (const auto& slot : _towerList) slot->Clear();
    // Seated before the others so that the hero gets index 0. It has no linked unit, so its slot
    // shows no cooldown. The row needs at least one slot, or at() throws.
    _towerList.at(0)->SetSkillSlot(eTowerType::HERO, nullptr);
    RestoreOwnedTowers();
}

void SelectTowerView::RestoreOwnedTowers() {
    const auto mode = RunningBattleMode();
    if (!mode) return;
    for (const Ref<Acter>& unit : mode->Towers()) {
        // The dome gets no slot. The hero is passed over because it already has one, and several
        // units of one kind share the first one's slot.
        if (unit->TowerType() != eTowerType::DOME) SetHasTower(unit->TowerType());
    }
}

void SelectTowerView::SetHasTower(eTowerType type) {
    if (type == eTowerType::NONE || FindSlot(type)) return;
    // Free slots hold NONE, so this search gives the leftmost of them.
    if (const auto empty = FindSlot(eTowerType::NONE)) empty->SetSkillSlot(type, FindUnit(type));
}

void SelectTowerView::RefreshTowerRank(eTowerType type) {
    if (const auto slot = FindSlot(type)) slot->RefreshRank(FindAbilityData(type));
}

void SelectTowerView::ReceiveCard(eTowerType type) {
    // The slot must be taken first, or the next two steps would find nothing for a new kind. When
    // the row is full, a new kind shows nothing.
    SetHasTower(type);
    RefreshTowerRank(type);
    if (const auto slot = FindSlot(type); slot && slot->IsActive()) slot->PlaySkillUpFx();
}

void SelectTowerView::SetIgnoreCooldown(bool ignore) {
    for (const auto& slot : _towerList) slot->SetIgnoreCooldown(ignore);
}

int SelectTowerView::GetSlotIndex(eTowerType type) const {
    for (int index = 0; index < std::ssize(_towerList); ++index) {
        if (_towerList[index]->TowerType() == type) return index;
    }
    return -1;
}

Ref<InGameSelectSkillSlot> SelectTowerView::FindSlot(eTowerType type) const {
    const int index = GetSlotIndex(type);
    return index < 0 ? nullptr : _towerList[index];
}

Ref<Node> SelectTowerView::GetSlotTransform(eTowerType type) const {
    const auto slot = FindSlot(type);
    return slot ? slot->GetNode() : nullptr;
}

// Through `excluded` a caller can pass over slots it has already promised to other cards. Gives
// null when no free slot is left.
Ref<Node> SelectTowerView::GetNextInactiveSlotTransform(const std::set<Ref<Node>>& excluded) const {
    for (const auto& slot : _towerList) {
        if (!slot->IsActive() && !excluded.contains(slot->GetNode())) return slot->GetNode();
    }
    return {};
}

}  // namespace game
