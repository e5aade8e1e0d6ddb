#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/lobby/shop/popup_first_pay_gift.h"
#include "game/lobby/shop/shop_listing.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/booted_game_test.h"

namespace game {
namespace {

class ShopScreen : public support::BootedGameTest {
protected:
    void SetUp() override {
        EnterLobby();
        _card = engine::Instantiate<ItemShopSlot>("SlotShopProduct");
    }

    void TapBuy() const {
        for (const auto& button : _card->GetComponentsInChildren<engine::Button>()) {
            if (button->Name() == "btnBuy") button->onClick.Dispatch();
        }
    }

    static std::vector<std::string> Ids(const std::vector<const TShop*>& rows) {
        std::vector<std::string> ids;
        for (const TShop* row : rows) ids.push_back(row->Id);
        return ids;
    }

    Ref<ItemShopSlot> _card;
};

TEST_F(ShopScreen, BuysTheRowThatWasTappedEvenIfTheCardHasBeenBoundAgain) {
    ItemSystem::Add(eItem::GEM, 5000, "CHEAT", "test");
    _card->SetData("gold_1");
    TapBuy();
    _card->SetData("gold_2");
    PopupManager::GetPopup<PopupGemConfirm>()->OnClickOk();

    EXPECT_EQ(ShopManager::GetPurchaseCount("gold_1"), 1);
    EXPECT_EQ(ShopManager::GetPurchaseCount("gold_2"), 0);
}

TEST_F(ShopScreen, ASecondTapDuringAnAdBuysNothingMore) {
    _card->SetData("gem_ad");
    TapBuy();
    TapBuy();
    ASSERT_TRUE(RunUntil([&] { return !_card->IsPurchasing(); }));
    RunFor(10);
    EXPECT_EQ(ShopManager::GetPurchaseCount("gem_ad"), 1);
}

TEST_F(ShopScreen, SoldOutRowsSinkOnTheTabKeepTheirPlaceInThePopupAndLeaveWhenUsedUp) {
    const std::vector<std::string> inPopup = Ids(ListShopRows(eShopCategory::Daily));
    const std::vector<std::string> onTab = Ids(ListShopRowsByOffer(eShopCategory::Daily));
    EXPECT_EQ(onTab.at(0), "daily_ad_key");
    EXPECT_EQ(onTab.at(1), "daily_free");

    ShopManager::Purchase("daily_free");
    EXPECT_EQ(Ids(ListShopRowsByOffer(eShopCategory::Daily)).back(), "daily_free");
    EXPECT_EQ(Ids(ListShopRows(eShopCategory::Daily)), inPopup);

    EXPECT_EQ(Ids(ListShopRows(eShopCategory::Package)), std::vector<std::string>{"package_welcome"});
    ShopManager::Purchase("package_welcome");
    EXPECT_TRUE(ListShopRows(eShopCategory::Package).empty());
}

TEST_F(ShopScreen, AGiftRowWithoutRewardsIsLoggedAndThePopupStillCloses) {
    const Ref<PopupFirstPayGift> popup = PopupManager::Show<PopupFirstPayGift>();
    popup->SetData("no_such_gift");
    EXPECT_TRUE(_log.Contains("The gift no_such_gift has no reward."));
    popup->Hide();
    RunFor(1);
    EXPECT_EQ(PopupManager::AllStackCount(), 0);
}

}  // namespace
}  // namespace game
