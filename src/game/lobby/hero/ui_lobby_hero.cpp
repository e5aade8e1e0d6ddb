/*
 * Runs the hero tab: the switch between its three views, the attack figure, and the flight of
 * newly equipped gear to its slot. View buttons, category buttons and equipment or chip changes
 * lead to InitView, which switches and fills the views and then calls UpdateView to redraw. Other
 * code reaches the tab through static events and a flag, all kept in one shared HeroTabState. The
 * flag has to go up before the equipment changes, because the change handler skips its rebuild
 * only while it is set; the landing clears it and does the rebuild.
 */
#include "game/lobby/hero/ui_lobby_hero.h"

#include <glm/geometric.hpp>

#include "base/format.h"
#include "base/math.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/battle/stats/stat_controller.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/helpers/facade.h"
#include "game/lobby/hero/lobby_hero_chip_inventory_view.h"
#include "game/lobby/hero/lobby_hero_equipment_inventory_view.h"
#include "game/lobby/hero/lobby_hero_trait_view.h"
#include "game/lobby/hero/slot_equipment_info.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_content.h"
#include "game/save/player_equipment.h"
#include "game/save/player_model.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/toasts/toasts.h"
#include "game/shell/widgets/ui_conditional_button.h"

namespace game {
namespace {

// Kept outside the component so that the static functions work without a reference to the tab. The
// tab attaches to both events while it is enabled.
struct HeroTabState {
    UILobbyHero::EquipAnimEvent onRequestEquipAnim;
    engine::Event<eEquipmentType> onRequestEnhanceFx;
    bool isPlayingEquipAnim = false;
};

HeroTabState& State() {
    return engine::Engine::Service<HeroTabState>();
}

// Flight time used when _equipAnimSpeed is zero or negative and can't serve as a divisor.
constexpr float kFallbackFlightSeconds = 0.4f;

// The stat is a double; the saturating cast keeps a value beyond the int64_t range at its limit
// instead of overflowing. ShowAtk compares these whole numbers, so a change lost in the cast
// raises no toast.
int64_t HeroAtk() {
    return base::SaturateCast<int64_t>(Facade::Player->StatModule.Controller->Value(eStat::ATK));
}

// Button 0 means no filter, and any other index is taken as the enum value itself: button 3
// filters by the type whose value is 3. The buttons must therefore stay in the order of the enum.
std::optional<eEquipmentType> FilterOf(int index) {
    return index == 0 ? std::nullopt : std::optional(static_cast<eEquipmentType>(index));
}

// The label is an optional link, so it may be null. Index 0 shows the text for all types; index 2
// looks up "ItemName_EQ_2".
void ShowCategoryText(const Ref<engine::Text>& text, int index) {
    if (!text) return;
    if (index == 0) {
        TextLocalize(text, "UI_ALL");
    } else {
        TextLocalize(text, base::Format("ItemName_EQ_{0}", index));
    }
}

/// Moves a floating element so that its centre lies on a world point.
void PlaceCentreAt(engine::RectTransform& rect, Vec2 worldPoint) {
    // Adds the gap between the two world points to the anchored position, whatever the pivot. This
    // holds only where a step in anchored units moves the centre by the same step in world units.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + (worldPoint - rect.WorldCenter()));
}

}  // namespace

QS_COMPONENT(UILobbyHero);

UILobbyHero::EquipAnimEvent& UILobbyHero::OnRequestEquipAnim() {
    return State().onRequestEquipAnim;
}

engine::Event<eEquipmentType>& UILobbyHero::OnRequestEnhanceFx() {
    return State().onRequestEnhanceFx;
}

// Only sets the flag; PlayEquipAnimation doesn't set it by itself. It is cleared when the flight
// lands, when there is no object to fly, or when the tab is disabled.
void UILobbyHero::BeginEquipAnim() {
    State().isPlayingEquipAnim = true;
}

bool UILobbyHero::IsPlayingEquipAnim() {
    return State().isPlayingEquipAnim;
}

// The members bound with OptionalLink are the ones the code tests for null before use. The others
// are used without a test, except the entries of _flyParticles, which are tested one by one.
void UILobbyHero::Bind(engine::Binder& binder) {
    UILobbyContentBase::Bind(binder);
    binder.Link("infoView", infoView);
    binder.Link("chipView", chipView);
    binder.Link("equipmentView", equipmentView);
    binder.Link("traitView", traitView);
    binder.Link("btnChip", btnChip);
    binder.Link("btnEquipment", btnEquipment);
    binder.Link("btnTrait", btnTrait);
    binder.Link("txtAtk_Power", txtAtk_Power);
    binder.Link("goUpgradeBtn", _goUpgradeBtn);
    binder.OptionalLink("txtChipCategory", _txtChipCategory);
    binder.OptionalLink("txtEquipmentCategory", _txtEquipmentCategory);
    binder.Link("btnChipCategories", btnChipCategories);
    binder.Link("btnEquipmentCategories", btnEquipmentCategories);
    binder.OptionalLink("rtFlyObject", rtFlyObject);
    binder.OptionalLink("imgGlow", _imgGlow);
    binder.OptionalLink("particleSystem", _particleSystem);
    binder.Link("flyParticles", _flyParticles);
    binder.Field("equipAnimSpeed", _equipAnimSpeed);
    binder.Field("equipAnimEndScale", _equipAnimEndScale);
    binder.Field("equipAnimCurveRatio", _equipAnimCurveRatio);
    binder.Field("equipAnimSpeedCurve", _equipAnimSpeedCurve);
    binder.Handler("OnClickChip", &UILobbyHero::OnClickChip);
    binder.Handler("OnClickEquipment", &UILobbyHero::OnClickEquipment);
    binder.Handler("OnClickTrait", &UILobbyHero::OnClickTrait);
    binder.Handler("OnClickChipCategory", &UILobbyHero::OnClickChipCategory);
    binder.Handler("OnClickEquipmentCategory", &UILobbyHero::OnClickEquipmentCategory);
    binder.Handler("OnClickHeroStat", &UILobbyHero::OnClickHeroStat);
    binder.Handler("OnClickCharacterSkin", &UILobbyHero::OnClickCharacterSkin);
    binder.Handler("OnClickWeaponSkin", &UILobbyHero::OnClickWeaponSkin);
    binder.Handler("OnClickDomeSkin", &UILobbyHero::OnClickDomeSkin);
    binder.Handler("OnClickEquipmentLevel", &UILobbyHero::OnClickEquipmentLevel);
}

void UILobbyHero::OnEnable() {
    Listen(true);
}

void UILobbyHero::OnDisable() {
    Listen(false);
    // A flight cut short here doesn't reach its landing, so the flag is cleared by hand. Left set,
    // it would keep OnDataChangedHandler from rebuilding the view after the tab is opened again.
    State().isPlayingEquipAnim = false;
    if (rtFlyObject) {
        StopFlight();
        rtFlyObject->GetNode()->SetActive(false);
    }
}

// The position tween is bound to the rect and the scale tween to its node, so both targets have to
// be stopped. Callers check rtFlyObject first.
void UILobbyHero::StopFlight() {
    engine::Tween::StopAll(rtFlyObject);
    engine::Tween::StopAll(rtFlyObject->GetNode());
}

void UILobbyHero::Listen(bool isListening) {
    if (!PDManager::IsCreated()) return;
    PlayerEquipment& equipment = *PDManager::Data().Equipment;
    PlayerChip& chips = *PDManager::Data().Chip;
    if (isListening) {
        equipment.OnEquipChanged.AddListener(this, &UILobbyHero::OnDataChangedHandler);
        equipment.OnEquipChanged.AddListener(this, &UILobbyHero::RequestEquipmentRedDot);
        equipment.OnItemAddedOrRemoved.AddListener(this, &UILobbyHero::OnDataChangedHandler);
        // A level-up changes figures but not which items are listed, so it redraws without
        // refilling the inventory. It isn't held back by a running flight.
        equipment.OnLevelUpChanged.AddListener(this, &UILobbyHero::UpdateView);
        chips.OnEquipChanged.AddListener(this, &UILobbyHero::OnDataChangedHandler);
        chips.OnItemAddedOrRemoved.AddListener(this, &UILobbyHero::OnDataChangedHandler);
        OnRequestEquipAnim().AddListener(this, &UILobbyHero::PlayEquipAnimation);
        OnRequestEnhanceFx().AddListener(this, &UILobbyHero::PlayEnhanceFx);
    } else {
        // Must name every event attached above. RemoveListeners drops all handlers of this object
        // at once, which covers the two on the equipment's OnEquipChanged.
        for (engine::EventBase* event : std::initializer_list<engine::EventBase*>{
                 &equipment.OnEquipChanged, &equipment.OnItemAddedOrRemoved, &equipment.OnLevelUpChanged,
                 &chips.OnEquipChanged, &chips.OnItemAddedOrRemoved, &OnRequestEquipAnim(), &OnRequestEnhanceFx()}) {
            event->RemoveListeners(this);
        }
    }
}

void UILobbyHero::Show() {
    UILobbyContentBase::Show();
    // Taken before OnClickChip, whose redraw ends in ShowAtk. Otherwise an attack that changed
    // while the tab was closed would raise a toast on opening.
    _cachedAtk = HeroAtk();
    _goUpgradeBtn->SetActive(PDManager::Data().Content->IsUnlocked(eContent::UpgradeGear));
    OnClickChip();
}

void UILobbyHero::OnClickChip() {
    PopupManager::HideAll();
    SelectView(eViewType::CHIP);
}

void UILobbyHero::OnClickEquipment() {
    PopupManager::HideAll();
    SelectView(eViewType::EQUIPMENT);
}

void UILobbyHero::OnClickTrait() {
    PopupManager::HideAll();
    SelectView(eViewType::TRAIT);
}

// Goes through InitView even if the view is already selected, so its content is filled afresh.
void UILobbyHero::SelectView(eViewType viewType) {
    _viewType = viewType;
    InitView();
}

// Chips and equipment keep separate filters, so each inventory still has its own choice after a
// switch between the views.
void UILobbyHero::OnClickChipCategory(int index) {
    _chipCategoryFilter = FilterOf(index);
    InitView();
    ShowCategoryText(_txtChipCategory, index);
}

void UILobbyHero::OnClickEquipmentCategory(int index) {
    _equipmentCategoryFilter = FilterOf(index);
    InitView();
    ShowCategoryText(_txtEquipmentCategory, index);
}

void UILobbyHero::OnClickHeroStat() {
    PopupManager::Show(ePopupType::HERO_STAT);
}

void UILobbyHero::OnClickCharacterSkin() {
    PopupManager::Show(ePopupType::CHARACTER_SKIN);
}

void UILobbyHero::OnClickWeaponSkin() {
    PopupManager::Show(ePopupType::WEAPON_SKIN);
}

void UILobbyHero::OnClickDomeSkin() {
    PopupManager::Show(ePopupType::DOME_SKIN);
}

// Activates the chosen view before filling it, and fills only that one. The info view gives way to
// the trait view but stays up for the other two.
void UILobbyHero::InitView() {
    infoView->GetNode()->SetActive(_viewType != eViewType::TRAIT);
    chipView->GetNode()->SetActive(_viewType == eViewType::CHIP);
    equipmentView->GetNode()->SetActive(_viewType == eViewType::EQUIPMENT);
    traitView->GetNode()->SetActive(_viewType == eViewType::TRAIT);
    switch (_viewType) {
        case eViewType::CHIP: chipView->Init(_chipCategoryFilter); break;
        case eViewType::EQUIPMENT: equipmentView->Init(_equipmentCategoryFilter); break;
        case eViewType::TRAIT: traitView->Init(); break;
    }
    UpdateView();
}

// Redraws what is already filled, without calling Init. The info view is updated even while the
// trait view hides it.
void UILobbyHero::UpdateView() {
    infoView->UpdateView();
    switch (_viewType) {
        case eViewType::CHIP: chipView->UpdateView(); break;
        case eViewType::EQUIPMENT: equipmentView->UpdateView(); break;
        case eViewType::TRAIT: traitView->UpdateView(); break;
    }
    btnChip->SetState(_viewType == eViewType::CHIP);
    btnEquipment->SetState(_viewType == eViewType::EQUIPMENT);
    btnTrait->SetState(_viewType == eViewType::TRAIT);
    ShowCategoryButtons(btnChipCategories, _chipCategoryFilter);
    ShowCategoryButtons(btnEquipmentCategories, _equipmentCategoryFilter);
    ShowAtk();
}

// The inverse of FilterOf: with no filter button 0 is lit, and with a filter of value 4 button 4
// is lit.
void UILobbyHero::ShowCategoryButtons(const std::vector<Ref<UIConditionalButton>>& buttons,
                                      const std::optional<eEquipmentType>& filter) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int index = static_cast<int>(i);
        buttons[i]->SetState(filter ? static_cast<int>(*filter) == index : index == 0);
    }
}

void UILobbyHero::ShowAtk() {
    const int64_t atk = HeroAtk();
    txtAtk_Power->SetText(framework::Utils::GetThousandCommaText(static_cast<double>(atk)));
    // The toast appears only on a difference from the last value shown. The cache is replaced
    // before the toast is requested, so a rise from 1200 to 1350 is reported once, as that pair,
    // even if no toast can be shown.
    if (atk == _cachedAtk) return;
    const int64_t previous = std::exchange(_cachedAtk, atk);
    if (const auto toast = ToastManager::Show<PopupAtkPowerToast>()) toast->SetData(previous, atk);
}

// During a flight the new item must not appear in its slot before it lands. The skipped rebuild is
// made up for in OnEquipAnimComplete.
void UILobbyHero::OnDataChangedHandler() {
    if (!IsPlayingEquipAnim()) InitView();
}

void UILobbyHero::RequestEquipmentRedDot() {
    RedDotManager::AddRequest(eRedDotFlag::EQUIPMENT);
}

void UILobbyHero::PlayEnhanceFx(eEquipmentType type) {
    if (const auto slot = infoView->GetSlot(type)) slot->PlayFxSlotEnhance();
}

void UILobbyHero::OnClickEquipmentLevel() {
    PlayerEquipment& equipment = *PDManager::Data().Equipment;
    bool isAnyLevelUp = false;
    // Each level gained would otherwise redraw the whole tab and could raise its own attack toast.
    // Detached for the loop, the tab redraws once and the toast covers the total gain.
    equipment.OnLevelUpChanged.RemoveListener(this, &UILobbyHero::UpdateView);
    {
        // Listens again also when a level-up throws.
        const struct Relisten {
            UILobbyHero* self;
            PlayerEquipment& equipment;
            ~Relisten() { equipment.OnLevelUpChanged.AddListener(self, &UILobbyHero::UpdateView); }
        } relisten{this, equipment};
        // Raises each type until TryLevelUp refuses, then goes on to the next, so earlier types
        // draw first on whatever the levels cost. A slot that gains three levels plays its effect
        // once.
        for (const eEquipmentType type : base::EnumValues<eEquipmentType>()) {
            bool isRaised = false;
            while (equipment.TryLevelUp(type)) isRaised = true;
            if (!isRaised) continue;
            isAnyLevelUp = true;
            PlayEnhanceFx(type);
        }
    }
    // Runs after the inner block has attached the listener again. If nothing was raised there is
    // no redraw and no save, but the tutorial event below is still sent.
    if (isAnyLevelUp) {
        UpdateView();
        PDManager::SaveImmediately().Forget();
    }
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::HERO_EQUIP_UPGRADE);
}

// Sends the flying object from startWorldPos to the slot of the type, or to one of its chip places
// if chipIdx is not negative. Without a flying object it finishes at once: it clears the flag and
// does the rebuild that was held back.
void UILobbyHero::PlayEquipAnimation(eEquipmentType type, Vec2 startWorldPos, Color color, int chipIdx) {
    if (!rtFlyObject) {
        State().isPlayingEquipAnim = false;
        InitView();
        return;
    }
    const auto slot = infoView->GetSlot(type);
    // With no slot to aim at, the target is the start itself. The distance is then zero and the
    // object stays in place, but the completion still runs and clears the flag.
    const Vec2 target = !slot          ? startWorldPos
                        : chipIdx >= 0 ? slot->GetChipSlotWorldCenter(chipIdx)
                                       : slot->WorldCenter();

    const Ref<Node> fly = rtFlyObject->GetNode();
    // A request may come while an earlier flight is under way; its tweens must not go on moving
    // and scaling the same object.
    StopFlight();
    fly->SetActive(false);
    if (_particleSystem) _particleSystem->Clear();
    // The last flight left the object at its end scale. Scale is restored before placing, because
    // the centre that PlaceCentreAt measures can depend on it.
    fly->SetLocalScale(1.f);
    PlaceCentreAt(*rtFlyObject, startWorldPos);
    if (_imgGlow) _imgGlow->SetColor(color);
    for (const auto& particles : _flyParticles) {
        if (particles) particles->settings.colors = {color};
    }
    fly->SetActive(true);

    const Vec2 path = target - startWorldPos;
    const float distance = glm::length(path);
    // A unit vector at right angles to the path. The test avoids a division by zero when start and
    // target coincide.
    const Vec2 normal = distance > 0 ? Vec2(-path.y, path.x) / distance : Vec2(0);
    const float side = engine::Engine::CosmeticRandom().Range(0.f, 1.f) < 0.5f ? -1.f : 1.f;
    _bezierStart = startWorldPos;
    _bezierEnd = target;
    // The control point lies beside the middle of the path, on a side picked at random. From (0,
    // 0) to (1000, 0) with a ratio of 0.3 it is (500, 300) or (500, -300), and the curve itself
    // swings out half as far, 150 units.
    _bezierControl = (startWorldPos + target) * 0.5f + normal * distance * _equipAnimCurveRatio * side;
    _animType = type;
    _animChipIdx = chipIdx;

    // Time follows distance, so long and short flights have the same average speed: 1000 units at
    // 2500 per second take 0.4 seconds.
    const float duration = _equipAnimSpeed > 0 ? distance / _equipAnimSpeed : kFallbackFlightSeconds;
    // Bound to the flying object, so that the next flight stops this one.
    auto position = engine::Tween::Value(rtFlyObject, 0.f, 1.f, duration, [this](float t) { UpdateBezierPosition(t); });
    position = _equipAnimSpeedCurve.Keys().empty() ? position.WithEase(engine::Ease::InOutCubic)
                                                   : position.WithCurve(_equipAnimSpeedCurve);
    position.Unscaled();
    // Runs as long as the position tween and alone carries the completion, so the landing is
    // handled once.
    engine::Tween::Scale(fly, _equipAnimEndScale, duration)
        .WithEase(engine::Ease::InCubic)
        .Unscaled()
        .OnComplete(this, [this] { OnEquipAnimComplete(); });
}

// Quadratic Bezier: the weights of start, control and end are 0.25, 0.5 and 0.25 at t = 0.5, and
// always add up to 1.
void UILobbyHero::UpdateBezierPosition(float t) {
    const float u = 1 - t;
    PlaceCentreAt(*rtFlyObject, u * u * _bezierStart + 2 * u * t * _bezierControl + t * t * _bezierEnd);
}

// The flag is cleared before InitView, since slot cells also skip their redraws while it is set.
// The landing effect comes last, on a slot that already shows the new content.
void UILobbyHero::OnEquipAnimComplete() {
    rtFlyObject->GetNode()->SetActive(false);
    State().isPlayingEquipAnim = false;
    InitView();
    const auto slot = infoView->GetSlot(_animType);
    if (!slot) return;
    if (_animChipIdx >= 0) {
        slot->OnChangeEffectChip(_animChipIdx);
    } else {
        slot->OnChangeEffectEquipment();
    }
}

}  // namespace game
