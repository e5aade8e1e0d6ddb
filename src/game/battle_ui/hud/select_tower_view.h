// The row of towers in play: the hero first, then each kind in the order of its placing. A slot shows rank, stars and
// cooldown, and its tower's range while it is held down. Picked cards fly to these slots.
#pragma once

#include <set>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/battle/in_game_data.h"
#include "game/prelude.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class Acter;

class InGameSelectSkillSlot final : public engine::Component, public engine::IPressHandler {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;

    /// Whether it holds a tower.
    bool IsActive() const { return towerType != eTowerType::NONE; }
    eTowerType TowerType() const { return towerType; }

    void Clear();
    /// `linkedTower` is the unit whose cooldown is shown; may be none.
    void SetSkillSlot(eTowerType type, Ref<Acter> linkedTower);
    void RefreshRank(const AbilityData* abilityData);
    void SetIgnoreCooldown(bool ignore);
    void PlaySkillUpFx();

private:
    float CooldownProgress() const;
    void DrawCooldown(float progress);

    Ref<Node> _DeActive;
    Ref<Node> _Active;
    Ref<engine::Image> _slotImage;
    Ref<engine::Image> _coolTime;
    Ref<engine::ParticleSystem> _cooldownReadyParticle;
    Ref<Node> _fxSkillUp;
    Ref<engine::Text> _txtRank;
    std::vector<Ref<Node>> _starOn;

    eTowerType towerType = eTowerType::NONE;
    Ref<Acter> _linkedTower;
    float attackRange = 0;
    float _prevProgress = 1;
    bool _ignoreCooldown = false;
    engine::Tween _fxSkillUpTimer;
};

class SelectTowerView final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void Init();
    /// Gives the kind the next empty slot, unless it has one or none is left.
    void SetHasTower(eTowerType type);
    void RefreshTowerRank(eTowerType type);
    /// What the arrival of a card does: its tower gets a slot, shows its new standing and lights up.
    void ReceiveCard(eTowerType type);
    void SetIgnoreCooldown(bool ignore);

    /// -1 for a kind without a slot.
    int GetSlotIndex(eTowerType type) const;
    Ref<Node> GetSlotTransform(eTowerType type) const;
    Ref<Node> GetNextInactiveSlotTransform(const std::set<Ref<Node>>& excluded = {}) const;

private:
    void RestoreOwnedTowers();
    Ref<InGameSelectSkillSlot> FindSlot(eTowerType type) const;

    std::vector<Ref<InGameSelectSkillSlot>> _towerList;
};

}  // namespace game
