/*
 * Binds a shop card to shop rows in a booted lobby, dispatches its buttons' click events and reads
 * the outcome from purchase counts, open popups, toasts and label texts. The helpers act on the
 * card held at the moment, so a test can swap in another template and keep using them. What a tap
 * does depends on the gem balance and on any box choice already made, so the tests set both up
 * before tapping. A purchase paid in gems counts only once the confirm popup's OK has been called.
 */
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/select_box.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/lobby/shop/popup_first_pay_gift.h"
#include "game/lobby/shop/shop_listing.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/support/booted_game_test.h"

namespace game {
namespace {

class ShopScreen : public support::BootedGameTest {
protected:
    void SetUp() override {
        EnterLobby();
        _card = engine::Instantiate<ItemShopSlot>("SlotShopProduct");
    }

    void TapBuy() const { Tap("btnBuy"); }
    // Dispatches the click event directly, so no pointer position or hit test plays a part. A name
    // that matches no button does nothing and reports nothing.
    void Tap(std::string_view name) const {
        for (const auto& button : _card->GetComponentsInChildren<engine::Button>()) {
            if (button->Name() == name) button->onClick.Dispatch();
        }
    }
    Ref<Node> Part(std::string_view name) const { return _card->GetNode()->FindDescendant(name); }
    // The node must exist under the card and carry a Text, because neither lookup is checked
    // before it is used.
    std::string TextOf(std::string_view name) const { return Part(name)->GetComponent<engine::Text>()->GetText(); }
    // An empty result stands for no toast on show, which lets a test assert that a tap stayed
    // silent.
    static std::string Toast() {
        const auto text = ToastManager::Inst()->GetComponentInChildren<engine::Text>();
        return text ? text->GetText() : "";
    }

    // Copies the ids in list order, so comparing two listings checks their order as well as their
    // contents.
    static std::vector<std::string> Ids(const std::vector<const TShop*>& rows) {
        std::vector<std::string> ids;
        for (const TShop* row : rows) ids.push_back(row->Id);
        return ids;
    }

    Ref<ItemShopSlot> _card;
};

TEST_F(ShopScreen, BuysTheRowThatWasTappedEvenIfTheCardHasBeenBoundAgain) {
    // The first gold row costs 80 gems, so this balance takes the tap to the confirm popup instead
    // of the shortage toast.
    ItemSystem::Add(eItem::GEM, 5000, "CHEAT", "test");
    _card->SetData("gold_1");
    TapBuy();
    // The popup is still open here. If it asked the card for its row on OK, the purchase would be
    // counted for gold_2.
    _card->SetData("gold_2");
    PopupManager::GetPopup<PopupGemConfirm>()->OnClickOk();

    EXPECT_EQ(ShopManager::GetPurchaseCount("gold_1"), 1);
    EXPECT_EQ(ShopManager::GetPurchaseCount("gold_2"), 0);
}

TEST_F(ShopScreen, ASecondTapDuringAnAdBuysNothingMore) {
    _card->SetData("gem_ad");
    TapBuy();
    // Lands while the first purchase is still under way, before any time has been run.
    TapBuy();
    ASSERT_TRUE(RunUntil([&] { return !_card->IsPurchasing(); }));
    // Gives a second purchase time to finish, so that a late one would still show in the count.
    RunFor(10);
    EXPECT_EQ(ShopManager::GetPurchaseCount("gem_ad"), 1);
}

TEST_F(ShopScreen, SoldOutRowsSinkOnTheTabKeepTheirPlaceInThePopupAndLeaveWhenUsedUp) {
    // Both orders are read before anything is bought; the popup's order is the baseline for the
    // comparison after the purchase.
    const std::vector<std::string> inPopup = Ids(ListShopRows(eShopCategory::Daily));
    const std::vector<std::string> onTab = Ids(ListShopRowsByOffer(eShopCategory::Daily));
    EXPECT_EQ(onTab.at(0), "daily_ad_key");
    EXPECT_EQ(onTab.at(1), "daily_free");

    ShopManager::Purchase("daily_free");
    // The free row drops from second place to last on the tab, while the popup's list stays
    // exactly as it was.
    EXPECT_EQ(Ids(ListShopRowsByOffer(eShopCategory::Daily)).back(), "daily_free");
    EXPECT_EQ(Ids(ListShopRows(eShopCategory::Daily)), inPopup);

    // The package is the only row of its category, so buying it leaves an empty list. The sold-out
    // daily row, by contrast, stays listed.
    EXPECT_EQ(Ids(ListShopRows(eShopCategory::Package)), std::vector<std::string>{"package_welcome"});
    ShopManager::Purchase("package_welcome");
    EXPECT_TRUE(ListShopRows(eShopCategory::Package).empty());
}

TEST_F(ShopScreen, AGiftRowWithoutRewardsIsLoggedAndThePopupStillCloses) {
    const Ref<PopupFirstPayGift> popup = PopupManager::Show<PopupFirstPayGift>();
    popup->SetData("no_such_gift");
    EXPECT_TRUE(_log.Contains("The gift no_such_gift has no reward."));
    popup->Hide();
    // The popup gets a second to leave the stack before the stack is counted.
    RunFor(1);
    EXPECT_EQ(PopupManager::AllStackCount(), 0);
}

// A lone store button, with a price part beside it that shows every kind of price.
constexpr std::string_view kSimpleCard = R"(<Templates>
  <Column name="SlotShopSimpleTest" component="ItemShopSlot">
    <ShopStoreButton/>
    <Rect component="ItemShopSlotComponent_Price">
      <Text name="Cash" bind="goCash txtPrice" literal=""/>
      <Rect name="Ad" bind="goAd"/>
      <Rect name="Currency" bind="goCurrency"><Image name="Cost" bind="imgCost"/><Text name="Amount" bind="txtCost" literal=""/></Rect>
    </Rect>
  </Column>
</Templates>)";

TEST_F(ShopScreen, ThePriceShowsTheRowsWayToPayAndTheLoneButtonBuysWithoutAskingForAChoice) {
    // The template has to be loaded before a card can be instantiated from it by name.
    engine::Templates::Get().LoadText(kSimpleCard);
    _card = engine::Instantiate<ItemShopSlot>("SlotShopSimpleTest");
    // Joins the names of all active price parts, so one comparison proves that the right part is
    // on and the others are off. Cash and Ad on together would read "CashAd".
    const auto shown = [&] {
        std::string kinds;
        for (const char* kind : {"Cash", "Ad", "Currency"}) kinds += Part(kind)->IsActiveSelf() ? kind : "";
        return kinds;
    };
    _card->SetData("pass_1_paid");
    EXPECT_EQ(shown(), "Cash");
    EXPECT_FALSE(TextOf("Cash").empty());
    EXPECT_EQ(TextOf("Cash"), _card->GetLocalizedPrice());
    // The template names no node txtPrice and uses the word only as a binding on Cash, so this
    // reads the store button's own label.
    EXPECT_EQ(TextOf("txtPrice"), _card->GetLocalizedPrice());
    _card->SetData("gem_ad");
    EXPECT_EQ(shown(), "Ad");
    // The label still held the cash price of the previous row, so binding an ad row has to clear
    // it.
    EXPECT_EQ(TextOf("txtPrice"), "");
    _card->SetData("gold_1");
    EXPECT_EQ(shown(), "Currency");
    EXPECT_EQ(TextOf("Amount"), "80");
    _card->SetData("daily_free");
    // A free row uses the currency part too, but with an empty amount and the icon disabled.
    EXPECT_EQ(shown(), "Currency");
    EXPECT_EQ(TextOf("Amount"), "");
    EXPECT_FALSE(Part("Cost")->GetComponent<engine::Image>()->IsEnabled());

    // Not enough gems: the toast says so. A box not yet chosen: nothing at all, and nothing is bought.
    ItemSystem::Use(eItem::GEM, ItemSystem::GetAmount(eItem::GEM), "CHEAT", "test");
    _card->SetData("gold_1");
    TapBuy();
    EXPECT_EQ(Toast(), Localize("PopupToast_Not_Enough_Currency"));
    // Removes the shortage toast and lets it go, so the empty toast text expected below speaks for
    // the next tap alone.
    ToastManager::DestroyAll();
    RunFor(0.1);
    // With gems in hand again, the missing choice is the only reason left for the purchase to be
    // held back.
    ItemSystem::Add(eItem::GEM, 5000, "CHEAT", "test");
    _card->SetData("monthly_pilot");
    ASSERT_EQ(_card->CheckCanPurchase(), eShopPurchaseResult::SELECT_NEEDED);
    TapBuy();
    EXPECT_EQ(Toast(), "");
    EXPECT_EQ(PopupManager::AllStackCount(), 0);

    // Chosen: the gems are asked for at once, with no look at the choice first.
    SelectBoxManager::Select(eItem::SELECT_CHARACTER_SKIN,
                             SelectBoxManager::GetOptions(eItem::SELECT_CHARACTER_SKIN).at(0)->id, "monthly_pilot");
    // The card is not bound again after the choice, so the tap has to read the selection as it
    // stands now.
    TapBuy();
    ASSERT_TRUE(PopupManager::GetPopup<PopupGemConfirm>());
    PopupManager::GetPopup<PopupGemConfirm>()->OnClickOk();
    EXPECT_EQ(ShopManager::GetPurchaseCount("monthly_pilot"), 1);
}

TEST_F(ShopScreen, TheSelectCardChoosesFromItsOwnBoxAndARowWithoutOneLeavesItsButtonIdle) {
    _card = engine::Instantiate<ItemShopSlot>("SlotShopSelect");
    _card->SetData("monthly_pilot");
    Tap("btnSelect");
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::SELECT_BOX));
    // Clears the stack, so the count of zero below can only mean that the second tap opened
    // nothing.
    PopupManager::CloseAll();
    RunFor(1);

    // The same card is bound again, so the box of the earlier row must not linger behind the
    // button.
    _card->SetData("gold_1");
    Tap("btnSelect");
    EXPECT_EQ(PopupManager::AllStackCount(), 0);
}

}  // namespace
}  // namespace game
