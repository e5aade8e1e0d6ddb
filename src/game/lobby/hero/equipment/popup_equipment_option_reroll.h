// Rerolls the random options of a worn piece for a price, with single options locked for a further price, and reveals
// the result row by row until the player confirms it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class ParticleSystem;
class Slider;
class Text;
}  // namespace engine

namespace game {

enum class eEquipmentType;
enum class eItem;
enum class eStat;
class ItemDataEquipment;
class SlotEquipmentInventory;
struct EquipmentOptionData;
struct TEquipmentOptionPrice;

/// One option row before and after a reroll.
struct RerollSlotResult {
    eStat BeforeStat{};
    double BeforeValue = 0;
    eStat AfterStat{};
    double AfterValue = 0;

    bool Changed() const;
};

class SlotRerollStat final : public engine::Component {
public:
    static constexpr float RerollDuration = 0.6f;

    void Bind(engine::Binder& binder) override;

    /// `option` is the saved option itself: a lock changes the save.
    void SetData(EquipmentOptionData* option, double maxValue);
    void SetEmpty();
    /// Adds its part to the sequence; false when the row did not change.
    bool PlayReroll(const RerollSlotResult& result, const engine::Tween& sequence);
    void FinishReroll();
    void OnClickLock();

    const EquipmentOptionData* Option() const { return _option; }

    std::function<bool(EquipmentOptionData&, bool)> onTryLock;
    std::function<void()> onLockChanged;

private:
    float Ratio(double value) const;
    std::string ValueText(eStat stat, double value) const;
    void ShowState(eStat stat, double value);
    void HideNext();
    void UpdateLock();

    Ref<engine::Text> txtName;
    Ref<engine::Text> txtValue;
    Ref<engine::Slider> sliderValue;
    Ref<Node> goStar;
    Ref<Node> goNext;
    Ref<engine::Text> txtNext;
    Ref<Node> goNextValue;
    Ref<engine::Text> txtNextValue;
    Ref<engine::Slider> sliderNext;
    Ref<Node> goLockOn;
    Ref<Node> goLockOff;
    Ref<Node> layoutRoot;
    Ref<engine::ParticleSystem> fxReveal;

    EquipmentOptionData* _option = nullptr;
    double _maxValue = 0;
    RerollSlotResult _pendingResult;
};

class PopupEquipmentOptionReroll final : public PopupBase {
public:
    using Cost = std::vector<std::pair<eItem, int64_t>>;

    static const std::array<eEquipmentType, 6> PartOrder;

    void Bind(engine::Binder& binder) override;
    void Hide() override;
    void OnDisable() override;

    void SetData(std::shared_ptr<ItemDataEquipment> data);
    void UpdateView();

    bool IsBusy() const { return _isPlaying || _isWaitingConfirm; }
    const std::shared_ptr<ItemDataEquipment>& SelectedData() const { return _selectedData; }

    /// Base price plus each lock's price, one entry per currency in the order first met.
    static Cost BuildRerollCost(const ItemDataEquipment& item);
    static void AddCost(Cost& cost, const std::vector<eItem>* currencies, const std::vector<int>* prices,
                        int64_t multiplier);
    static const TEquipmentOptionPrice* GetPrice(const ItemDataEquipment& item);
    static int LockedCount(const ItemDataEquipment& item);
    static bool CanAfford(const Cost& cost);

private:
    void UpdatePartSlots();
    void UpdateDetailView();
    void UpdateCostView(const Cost& cost);
    void SetCostCell(const Ref<engine::Image>& icon, const Ref<engine::Text>& text, eItem currency, int64_t price);
    void UseCost(const Cost& cost, std::string_view at);

    void OnClickReroll();
    void Reroll();
    void PlayRerollAnim(const std::vector<std::pair<eStat, double>>& before);
    void OnRerollAnimFinished();
    void EndRerollAnim();
    void OnClickConfirm();
    void OnClickPart(std::shared_ptr<ItemDataEquipment> data, Vec2 worldPos);
    void OnClickType(int type);
    bool OnTryLock(EquipmentOptionData& option, bool toLocked) const;
    void OnLockChanged();
    void StopReveal();

    Ref<Node> goCanReroll;
    Ref<Node> goCannotReroll;
    Ref<SlotEquipmentInventory> slotItem;
    Ref<engine::Text> txtName;
    std::vector<Ref<SlotRerollStat>> rows;
    Ref<engine::Image> imgCost1;
    Ref<engine::Text> txtCost1;
    Ref<Node> goCost2;
    Ref<engine::Image> imgCost2;
    Ref<engine::Text> txtCost2;
    Ref<Node> goRerollOff;
    Ref<Node> goRerollButton;
    Ref<Node> goConfirmButton;
    std::vector<Ref<SlotEquipmentInventory>> partSlots;

    std::shared_ptr<ItemDataEquipment> _selectedData;
    engine::Tween _rerollSequence;
    bool _isPlaying = false;
    bool _isWaitingConfirm = false;
};

}  // namespace game
