// The hero tab: the six worn slots with their chips, the hero's attack, the hero in his skins, and below them the chip
// inventory, the equipment inventory or the trait chain. Equipping from a popup flies a glowing copy from the
// inventory cell to the slot, which flashes in the colour of what has landed.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/async/event.h"
#include "game/lobby/ui_lobby_content_base.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

enum class eEquipmentType;
class LobbyHeroChipInventoryView;
class LobbyHeroEquipmentInventoryView;
class LobbyHeroInfoView;
class LobbyHeroTraitView;
class SlotEquipmentInfo;
class UIConditionalButton;

class UILobbyHero final : public UILobbyContentBase {
public:
    enum class eViewType { CHIP, EQUIPMENT, TRAIT };

    /// Raised by a popup that has just equipped something, after BeginEquipAnim: the slot, where the flight starts
    /// (world units), its colour, and the chip place or -1 for the piece itself.
    using EquipAnimEvent = engine::Event<eEquipmentType, Vec2, Color, int>;
    static EquipAnimEvent& OnRequestEquipAnim();
    /// Plays the level-up effect of one slot.
    static engine::Event<eEquipmentType>& OnRequestEnhanceFx();
    /// From now until the flight lands, the tab and its slot cells skip their redraws.
    static void BeginEquipAnim();
    static bool IsPlayingEquipAnim();

    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Lands on the chip view, with every popup closed.
    void Show() override;
    void UpdateView() override;
    /// Keeps open popups, unlike the three view buttons.
    void SelectView(eViewType viewType);
    void InitView();

    eViewType ViewType() const { return _viewType; }
    Ref<LobbyHeroInfoView> InfoView() const { return infoView; }
    Ref<LobbyHeroChipInventoryView> ChipView() const { return chipView; }
    Ref<LobbyHeroEquipmentInventoryView> EquipmentView() const { return equipmentView; }

    void PlayEquipAnimation(eEquipmentType type, Vec2 startWorldPos, Color color, int chipIdx);
    void PlayEnhanceFx(eEquipmentType type);
    /// Every slot as far as the purse allows, cheapest slot first in the order of the types.
    void OnClickEquipmentLevel();

private:
    void OnClickChip();
    void OnClickEquipment();
    void OnClickTrait();
    void OnClickChipCategory(int index);
    void OnClickEquipmentCategory(int index);
    void OnClickHeroStat();
    void OnClickCharacterSkin();
    void OnClickWeaponSkin();
    void OnClickDomeSkin();
    void OnDataChangedHandler();
    void RequestEquipmentRedDot();
    void Listen(bool isListening);
    void ShowCategoryButtons(const std::vector<Ref<UIConditionalButton>>& buttons,
                             const std::optional<eEquipmentType>& filter);
    void ShowAtk();
    void StopFlight();
    void UpdateBezierPosition(float t);
    void OnEquipAnimComplete();

    Ref<LobbyHeroInfoView> infoView;
    Ref<LobbyHeroChipInventoryView> chipView;
    Ref<LobbyHeroEquipmentInventoryView> equipmentView;
    Ref<LobbyHeroTraitView> traitView;
    Ref<UIConditionalButton> btnChip;
    Ref<UIConditionalButton> btnEquipment;
    Ref<UIConditionalButton> btnTrait;
    Ref<engine::Text> txtAtk_Power;
    Ref<Node> _goUpgradeBtn;
    Ref<engine::Text> _txtChipCategory;
    Ref<engine::Text> _txtEquipmentCategory;
    std::vector<Ref<UIConditionalButton>> btnChipCategories;
    std::vector<Ref<UIConditionalButton>> btnEquipmentCategories;
    Ref<engine::RectTransform> rtFlyObject;
    Ref<engine::Image> _imgGlow;
    Ref<engine::ParticleSystem> _particleSystem;
    std::vector<Ref<engine::ParticleSystem>> _flyParticles;

    float _equipAnimSpeed = 2500;
    float _equipAnimEndScale = 0.5f;
    float _equipAnimCurveRatio = 0.3f;
    engine::Curve _equipAnimSpeedCurve = engine::Curve::EaseInOut(0, 0, 1, 1);

    eViewType _viewType = eViewType::CHIP;
    std::optional<eEquipmentType> _chipCategoryFilter;
    std::optional<eEquipmentType> _equipmentCategoryFilter;
    int64_t _cachedAtk = 0;
    Vec2 _bezierStart{};
    Vec2 _bezierControl{};
    Vec2 _bezierEnd{};
    eEquipmentType _animType{};
    int _animChipIdx = -1;
};

}  // namespace game
