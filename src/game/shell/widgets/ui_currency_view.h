// Shows how much of a currency the player holds, and counts up to each new amount. While reward icons fly to it, it
// holds back what they carry.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/shell/popups/popup_type.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class eItem;
class IItemData;
class UIRedDot;

class UICurrencyView final : public engine::Component {
public:
    using Suffix = std::function<std::string()>;

    /// Icons worth this much, which has been credited already, start flying to every view of the item.
    static void BeginFlyPending(eItem itemType, int64_t rollbackAmount);
    /// They have arrived.
    static void PlayPendingTween(eItem itemType);
    /// Empty for an item that has no badge.
    static std::string GetRedDotKey(eItem itemType);
    static void RefreshRedDotValue(eItem itemType);

    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The suffix follows a slash.
    void ChangeTargetCurrency(eItem newType, Suffix suffixFunc = {});
    /// Shows this value, and follows no amount until the next ChangeTargetCurrency.
    void ForceChangeValue(eItem forceType, int64_t value);
    void SetTextColor(Color color);
    void SetUseFullNumber(bool useFullNumber) { _useFullNumber = useFullNumber; }
    eItem Type() const { return type; }
    Ref<engine::Image> ImgCurrency() const { return imgCurrency; }

    void OnClickCurrencyView();
    void OnClickGoBtn();

private:
    void Register();
    void UnRegister();
    void UpdateText();
    void HoldBack(int64_t rollbackAmount);
    void Release();
    void CountUp();
    void ShowValue(int64_t value);
    int64_t HeldAmount() const;
    std::string ToDisplayText(int64_t value) const;
    void UpdateGoBtnVisibility();
    void UpdateRedDotKey();

    eItem type{};
    Ref<engine::Image> imgCurrency;
    Ref<engine::Text> textCurrency;
    Ref<Node> _goBtn;
    ePopupType _popupType = ePopupType::NONE;
    Ref<UIRedDot> _redDot;
    Suffix _suffixFunc;
    bool _useFullNumber = false;

    std::shared_ptr<IItemData> _followed;
    bool _isForced = false;
    bool _isInitialized = false;
    bool _isFlyPending = false;
    int64_t _lastValue = 0;
    int64_t _pendingTargetValue = 0;
    int64_t _pendingRollbackTotal = 0;
};

}  // namespace game
