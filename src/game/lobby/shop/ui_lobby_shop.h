// The lobby's shop tab: a row of top tabs, each of which stacks its categories or puts them behind sub-tabs.
#pragma once

#include <vector>

#include "engine/async/event.h"
#include "game/lobby/ui_lobby_content_base.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

enum class eItem;
class UILobbyShop_ADRemove;
class UILobbyShop_CategoryBase;
class UILobbyShop_Gacha;

/// A row of tab buttons, each with a face for when it is selected and one for when it is not.
class ShopTabButtons {
public:
    static constexpr int kNone = -1;

    void Bind(engine::Binder& binder);
    int Selected() const { return _selected; }
    void Select(int index);
    Ref<engine::Button> operator[](size_t index) const { return _buttons.at(index); }

private:
    std::vector<Ref<engine::Button>> _buttons;
    std::vector<Ref<Node>> _goOn;
    std::vector<Ref<Node>> _goOff;
    int _selected = kNone;
};

class UILobbyShopTabBase : public engine::Component {
public:
    virtual bool IsAvailable() const { return true; }
    void Show();
    void Hide() { SetActive(false); }

private:
    virtual void Refresh() = 0;
};

class UILobbyShop final : public UILobbyContentBase {
public:
    void Bind(engine::Binder& binder) override;
    /// Always on the first tab.
    void Show() override;
    void SelectTab(int index);

private:
    ShopTabButtons _buttons;
    std::vector<Ref<UILobbyShopTabBase>> _tabs;
};

class UILobbyShopMainTab final : public UILobbyShopTabBase {
public:
    void Bind(engine::Binder& binder) override;

private:
    void Refresh() override;

    Ref<UILobbyShop_Gacha> _gacha;
    Ref<UILobbyShop_CategoryBase> _package;
    Ref<UILobbyShop_CategoryBase> _gem;
    Ref<UILobbyShop_CategoryBase> _material;
    Ref<UILobbyShop_CategoryBase> _coin;
    Ref<UILobbyShop_ADRemove> _adRemove;
    Ref<UILobbyShop_CategoryBase> _dummy;
    Ref<engine::ScrollView> _scrollRect;
};

class UILobbyShopSubEntryTab final : public UILobbyShopTabBase {
public:
    void Bind(engine::Binder& binder) override;
    bool IsAvailable() const override { return FirstAvailable() != ShopTabButtons::kNone; }
    int CurrentIndex() const { return _buttons.Selected(); }
    void SelectSubTab(int index);

    /// With -1 when no sub-tab is available.
    engine::Event<int> OnSubTabSelected;

private:
    void Refresh() override;
    void ShowSubTab(int index);
    bool IsSubTabAvailable(size_t index) const;
    int FirstAvailable() const;

    ShopTabButtons _buttons;
    std::vector<Ref<UILobbyShop_CategoryBase>> _categories;
    /// A button that the template switches off stays unavailable for good.
    std::vector<bool> _designActives;
};

/// The amount of the currency that the selected sub-tab trades in.
class ShopSubTabCurrencyView final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(int subTab);
    void Subscribe(eItem currency);
    void UpdateAmount();

    Ref<UILobbyShopSubEntryTab> _tab;
    std::vector<eItem> _currencies;
    Ref<Node> _goRoot;
    Ref<engine::Image> _imgCurrency;
    Ref<engine::Text> _txtAmount;
    eItem _subscribedCurrency{};
};

}  // namespace game
