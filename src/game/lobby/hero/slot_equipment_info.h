// One of the hero's six equipment slots: the piece worn there, the slot's level, the option stars and the six chip
// places. It also shows a slot of another player's profile, read-only.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/social/leaderboard_profile.h"

namespace engine {
class Image;
class ParticleSystem;
class Skeleton;
class Text;
}  // namespace engine

namespace game {

enum class eEquipmentType;
struct TItem;

/// One chip place of a slot.
class SlotEquipmentChipInfo final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    Ref<Node> goChip;
    Ref<engine::Image> imgChipFrame;
    Ref<engine::ParticleSystem> particleGlow;
    Ref<engine::ParticleSystem> particlePtc;
    Ref<Node> goLock;
};

class SlotEquipmentInfo final : public engine::Component {
public:
    using ChipInfo = SlotEquipmentChipInfo;

    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetData(eEquipmentType type);
    /// Another player's slot. It no longer follows the save.
    void SetData(const LeaderboardProfile::EquipInfo& equip);
    void UpdateView();

    eEquipmentType Type() const { return _type; }
    bool IsReadonly() const { return _isReadonly; }
    /// The centre of a chip place, or of the cell for a place that it does not have.
    Vec2 GetChipSlotWorldCenter(int chipIdx) const;
    Vec2 WorldCenter() const;
    void PlayFxSlotEnhance();
    /// The landings of the equip flight: a flash in the colour of the piece's grade, or of the chip's rarity.
    void OnChangeEffectEquipment();
    void OnChangeEffectChip(int chipIdx);

private:
    void OnClick();
    void OnDataChanged();
    void Listen(bool isListening);
    void UpdateViewFromSnapshot();
    void ShowItem(const TItem* row);
    void ShowLevel(int level);

    Ref<Node> goSlot;
    Ref<engine::Image> imgFrame;
    Ref<engine::Image> imgIcon;
    Ref<engine::Text> txtGrade;
    Ref<engine::Text> txtLevel;
    std::vector<Ref<ChipInfo>> chipInfos;
    Ref<engine::ParticleSystem> _particleSystem;
    Ref<engine::ParticleSystem> _particleSystemColorFrame;
    Ref<engine::ParticleSystem> _particleSystemColorOutLine;
    Ref<Node> goFxSlotEnhance;
    Ref<engine::ParticleSystem> _particleSystemSlotEnhance;
    Ref<Node> _goStarsRoot;
    std::vector<Ref<Node>> _goStarRoot;
    std::vector<Ref<Node>> _goStarOn;

    eEquipmentType _type{};
    bool _isReadonly = false;
    std::optional<LeaderboardProfile::EquipInfo> _readonlyEquip;
};

/// The six slots of the hero tab, the cell of a type at the type's place less one.
class LobbyHeroInfoView final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void UpdateView();
    Ref<SlotEquipmentInfo> GetSlot(eEquipmentType type) const;

private:
    std::vector<Ref<SlotEquipmentInfo>> slotInfos;
};

/// The hero, in the character and weapon skins that the player wears.
class LobbyHeroSpine final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplyEquippedSkin();

private:
    Ref<engine::Skeleton> _skeletonGraphic;
};

}  // namespace game
