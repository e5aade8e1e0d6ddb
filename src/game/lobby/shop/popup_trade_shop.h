// Trades an event's or a pass's currency for goods, outside the shop tab.
//
//     PopupManager::Show<PopupTradeShop>()->SetData(eShopCategory::StaminaPass);
#pragma once

#include "game/gamedata/lobby_enums.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class Text;
}  // namespace engine

namespace game {

enum class eItem;
struct TShop;
class UICurrencyView;

class PopupTradeShop final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    /// On the category of the last time, until SetData.
    void Show() override;
    void SetData(eShopCategory category);

private:
    struct CategoryConfig {
        eShopCategory category{};
        std::string slotCellName;
        std::vector<eItem> currencies;
    };

    /// The first one for a category that has none.
    const CategoryConfig& Config() const;
    void ApplyCategory();
    void InitData();
    Ref<Node> MakeCard(int index);
    void OnSlotPurchased() { RebuildNextFrame().Forget(); }
    engine::Task<> RebuildNextFrame();

    eShopCategory _category = eShopCategory::AstralEvent;
    Ref<engine::GridView> _loopGridView;
    std::vector<Ref<UICurrencyView>> _currencyViews;
    std::vector<CategoryConfig> _configs;
    Ref<engine::Text> _txtTitle;
    std::vector<const TShop*> _items;
};

}  // namespace game
