// The sections of the shop tab. Most list one category of the shop table as pooled product cards.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "game/gamedata/lobby_enums.h"
#include "game/prelude.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class EventBase;
class ItemShopSlot;
class PackageIndicatorDot;
class PassData;
class SlotGacha;
struct TShop;

/// As it stands it serves the categories with no rule of their own (gems, materials, coins), and those that reset with
/// the day, the week or the month. Its template names the `category`.
class UILobbyShop_CategoryBase : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { DespawnAll(); }

    eShopCategory Category() const { return category; }
    virtual bool IsAvailable() const { return true; }
    /// Rebuilds the list. The view is active only if it has rows.
    virtual void Initialize();

protected:
    virtual std::vector<const TShop*> BuildList() const;
    virtual void BuildSlots(const std::vector<const TShop*>& rows);
    /// None hides the countdown.
    virtual std::optional<base::TimeSpan> GetRemainTime() const;
    virtual std::string FormatRemainTime(base::TimeSpan remaining) const;

    std::vector<Ref<ItemShopSlot>> _slots;

private:
    void DespawnAll();
    void OnSlotPurchased() { RefreshNextFrame().Forget(); }
    engine::Task<> RefreshNextFrame();
    void UpdateRemainTime();

    eShopCategory category{};
    Ref<Node> _slotRoot;
    Ref<engine::Text> _txtRemainTime;
    Ref<engine::ScrollView> _scrollRect;
};

/// Shows one card at a time. The page survives a rebuild.
class UILobbyShop_Package final : public UILobbyShop_CategoryBase {
public:
    static constexpr size_t MAX_PACKAGE_COUNT = 9;

    void Bind(engine::Binder& binder) override;
    void OnClickPrev() { ShowPage(_currentIndex - 1); }
    void OnClickNext() { ShowPage(_currentIndex + 1); }

private:
    std::vector<const TShop*> BuildList() const override;
    void BuildSlots(const std::vector<const TShop*>& rows) override;
    void ShowPage(int page);

    Ref<engine::Button> _prevButton;
    Ref<engine::Button> _nextButton;
    std::vector<Ref<PackageIndicatorDot>> _indicatorDots;
    int _currentIndex = 0;
};

/// Trades a live event's currency for as long as the event runs.
class UILobbyShop_Event final : public UILobbyShop_CategoryBase {
public:
    void Bind(engine::Binder& binder) override;
    bool IsAvailable() const override;
    void Initialize() override;

private:
    std::shared_ptr<EventBase> Event() const;
    std::optional<base::TimeSpan> GetRemainTime() const override;
    std::string FormatRemainTime(base::TimeSpan remaining) const override;

    eEventType _eventType{};
};

/// Trades a pass's currency for as long as its season runs.
class UILobbyShop_Pass final : public UILobbyShop_CategoryBase {
public:
    void Bind(engine::Binder& binder) override;
    bool IsAvailable() const override;
    void Initialize() override;

private:
    std::shared_ptr<PassData> Pass() const;
    std::optional<base::TimeSpan> GetRemainTime() const override;
    std::string FormatRemainTime(base::TimeSpan remaining) const override;

    ePassType _passType{};
};

/// Stands in for the store's products while a store reviews the build.
class UILobbyShop_Dummy final : public UILobbyShop_CategoryBase {
public:
    void Initialize() override;
};

class UILobbyShop_Gacha final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Initialize();

private:
    Ref<SlotGacha> _gachaNormal;
    Ref<SlotGacha> _gachaSpecial;
};

/// The banner that leads to the privileges.
class UILobbyShop_ADRemove final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Initialize();
    void OnClick();
};

}  // namespace game
