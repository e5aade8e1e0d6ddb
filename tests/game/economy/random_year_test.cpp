/*
 * Puts one player's save through up to 365 simulated days of randomly chosen economy actions and
 * checks rules that must hold whatever was drawn. A day opens with the lobby routines, then eight
 * actions are picked from a table. The save's JSON is compared around each action, so one that
 * reports a refusal must leave no trace. At the end of the day the ledgers must balance, and every
 * 28th day the save must also survive a restart. The draws share one seeded generator, so a new
 * action or an extra draw shifts everything drawn after it.
 */
#include "game/battle/stats/stat_id.h"
#include "game/economy/calendars/player_attendance_7day.h"
#include "game/economy/calendars/player_monthly_reward.h"
#include "game/economy/events/player_event.h"
#include "game/economy/items/gacha_system.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/select_box.h"
#include "game/economy/offers/offer_manager.h"
#include "game/economy/passes/player_pass.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_content.h"
#include "game/save/player_currency.h"
#include "game/save/player_dome.h"
#include "game/save/player_energy.h"
#include "game/save/player_equipment.h"
#include "game/save/player_model.h"
#include "game/save/player_quest.h"
#include "game/save/player_skin.h"
#include "game/save/player_stage.h"
#include "game/save/player_tower.h"
#include "game/save/player_trait.h"
#include "game/save/skin_convert_util.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

/// Plays the shipped economy at random. An action says whether it was accepted.
class RandomYear : public support::TunedPlayerTest {
protected:
    // The name is also the key in the tally of accepted actions, so two actions with the same name
    // would be counted as one.
    struct Action {
        const char* name;
        std::function<bool()> run;
    };

    // Range leaves out its upper bound, so the size can be passed as it is, but the list must not
    // be empty. The result refers into the list: when that is a temporary array, the element has
    // to be copied or used within the same expression.
    const auto& Any(const auto& list) { return list[_random.Range(0, static_cast<int>(std::size(list)))]; }
    // The bound is included: UpTo(2) yields 0, 1 or 2.
    int UpTo(int last) { return _random.Range(0, last + 1); }
    // With nothing held, the action is still tried, with 0 in place of an item's uid.
    int64_t AnyUid(const auto& items) { return items.empty() ? 0 : Any(items)->Uid; }
    eEquipmentType AnySlot() { return static_cast<eEquipmentType>(1 + UpTo(5)); }
    eSkinCategory AnyCategory() { return static_cast<eSkinCategory>(1 + UpTo(3)); }
    const std::string& AnyShopId() { return Any(Facade::Spec()->TShop().All()).Id; }

    // Brings in the income that the spending actions live on. It always reports acceptance, so the
    // rule about refusals does not bind it.
    bool WinAStage() {
        for (const auto& [item, most] : {std::pair(eItem::GOLD, 9000),
                                         {eItem::GEM, 200},
                                         {eItem::EXP, 400},
                                         {eItem::RANDOM_TOWER, 20},
                                         {eItem::TRAIT_STONE, 9},
                                         {eItem::RANDOM_EQUIPMENT_SCROLL, 9},
                                         {eItem::DOME_LEVEL_STONE, 40},
                                         {eItem::DOME_SKILL_STONE, 20}}) {
            // The amount may be anything from zero to the listed maximum, both included.
            support::Give(item, UpTo(most));
        }
        support::Give(eItem::RANDOM_EQUIPMENT_BUNDLE_2_1);
        Data().Stage->AdvanceNormalStage(Data().Stage->NormalClearedStage + 1);
        Data().Content->CheckAndUnlockAll();
        return true;
    }

    // Draws one chip and gathers entries of the same rarity and equipment type, up to
    // CHIP_MERGE_COUNT. Too short a list is passed on all the same, which leaves the refusal to
    // MergeItem.
    bool MergeChips() {
        const SharedList<ItemDataChip>& chips = Data().Chip->Items;
        if (chips.empty()) return false;
        const auto first = Any(chips);
        std::vector<ChipMaterial> materials;
        for (const auto& chip : chips) {
            if (chip->Rarity() != first->Rarity() || chip->EquipmentType() != first->EquipmentType()) continue;
            // UpTo(9) is 0 in one draw out of ten, and then two pieces of that chip are asked for
            // instead of one.
            if (std::ssize(materials) < SpecCall::OptionInt(eOption::CHIP_MERGE_COUNT))
                materials.push_back({chip, UpTo(9) ? 1 : 2});
        }
        return Data().Chip->MergeItem(materials) != nullptr;
    }

    bool OpenASelectBox() {
        const eItem box =
            Any(std::array{eItem::SELECT_CORE_SKIN, eItem::SELECT_DOME_SKIN, eItem::SELECT_CHARACTER_SKIN});
        // Granting the box already changes the save. If the selection or the claim below returned
        // false, the test would see a refusal that left a trace, so both have to succeed for
        // whichever option is drawn.
        support::Give(box);
        return SelectBoxManager::Select(box, Any(SelectBoxManager::GetOptions(box))->id) &&
               SelectBoxManager::TryClaim(box, "test", "test");
    }

    // The lambdas call Data() afresh each time and keep no pointer into the save, so a list built
    // once stays usable across the restarts during the year.
    std::vector<Action> Actions() {
        return {
            {"win", [this] { return WinAStage(); }},
            {"gift", [this] { return support::Give(Any(Facade::Spec()->TItem().All()).Type, 1 + UpTo(2)), true; }},
            {"select box", [this] { return OpenASelectBox(); }},
            {"spend",
             [this] {
                 // The amount runs from -10 to 70, so zero and negative spending are tried too.
                 return ItemSystem::Use(Any(std::array{eItem::ENERGY, eItem::GEM}), UpTo(80) - 10, "test", "test");
             }},
            {"buy", [this] { return ShopManager::Purchase(AnyShopId()).has_value(); }},
            {"pay",
             [this] {
                 // A row that is not sold for cash, or cannot be bought now, counts as a refusal
                 // before any payment is made.
                 const std::string& id = AnyShopId();
                 return ShopManager::IsCashShop(id) && ShopManager::CanPurchase(id) && ShopManager::PurchaseWithIap(id);
             }},
            {"gacha", [this] { return !GachaSystem::ExecuteGachaB(1 + UpTo(1)).Empty(); }},
            {"tower", [this] { return Any(Data().Tower->Towers)->TryLevelUp(); }},
            {"trait", [] { return Data().Trait->TryLevelUp(); }},
            {"gear level", [this] { return Data().Equipment->TryLevelUp(AnySlot()); }},
            {"wear", [this] { return Data().Equipment->EquipItem(AnyUid(Data().Equipment->Items)); }},
            {"salvage", [this] { return Data().Equipment->DisassembleItem(AnyUid(Data().Equipment->Items)); }},
            {"chip", [this] { return Data().Chip->EquipItem(AnyUid(Data().Chip->Items), UpTo(7) - 1); }},
            {"merge", [this] { return MergeChips(); }},
            {"unlock skin", [this] { return SkinConvertUtil::GetPart(AnyCategory())->AddSkin(UpTo(4)); }},
            {"skin level", [this] { return SkinConvertUtil::GetPart(AnyCategory())->TryLevelUp(UpTo(4)); }},
            {"ability", [this] { return Data().DomeSkin->EquipAbility(UpTo(6)); }},
            {"dome", [] { return Data().Dome->TryLevelUp(); }},
            {"science", [this] { return Data().Dome->TryUpgradeScience(UpTo(8)); }},
            {"quest", [this] { return Any(Data().Quest->Quests)->SetRewarded(nullptr); }},
            {"pass", [this] { return Any(Data().Pass->Passes)->TryClaimAll(); }},
            {"monthly", [] { return Data().MonthlyReward->TryRenewCycle() || Data().MonthlyReward->TryClaimDay(); }},
        };
    }

    // Runs before the day's first snapshot, so what these calls grant is never blamed on an
    // action.
    static void EnterLobby() {
        Data().Pass->OnEnterLobby();
        Data().Pass->SyncProgress();
        Data().Pass->GrantPendingExpiredRewards();
        Data().Attendance7Day->EnsureStarted();
        Data().Event->AstralVow->StartSeason();
        Data().Energy->TryClaimAllSupply(nullptr);
        OfferManager::Inst()->OnEnterLobby();
    }

    // A record with 90 added and 30 used must hold exactly 60. An amount changed without its
    // running totals shows up here even while it is still positive.
    static void ExpectBooksToBalance() {
        const auto check = [](const auto& records) {
            for (const auto& record : records) {
                EXPECT_GE(record->Amount, 0);
                EXPECT_EQ(record->Amount, record->AccAdd - record->AccUse);
            }
        };
        check(Data().Currency->Items);
        check(Data().Tower->Towers);
        check(Data().Equipment->Items);
        check(Data().Chip->Items);
        for (const auto category : base::EnumValues<eSkinCategory>()) {
            EXPECT_THAT(SkinConvertUtil::GetPart(category)->Amounts, testing::Each(testing::Ge(0)));
        }
    }

    static void ExpectRestartToChangeNothing() {
        const auto stats = [] {
            const StatController& player = *Facade::Player->StatModule.Controller;
            return std::pair(player.Value(eStat::ATK), player.Value(eStat::HP));
        };
        const std::string saved = Data().ToJson();
        // Loading and writing again must give the same text, so a field that is written but not
        // read back is caught here.
        EXPECT_EQ(PlayerData::FromJson(saved)->ToJson(), saved);

        const auto before = stats();
        // The daily loop holds the save lock. It has to be released first, or the restart could
        // not be relied on to find the current state on file.
        PDManager::SetSaveLock(false);
        SaveAndRestart();
        // The lambda looks up the controller again, so these are the stats rebuilt from the loaded
        // save.
        EXPECT_EQ(stats(), before);
    }

    // With a fixed seed, a failing day comes up again on the next run.
    base::Random _random{2026};
};

TEST_F(RandomYear, NothingGoesNegativeRefusalsChangeNothingAndTheSaveRoundTrips) {
    const std::vector<Action> actions = Actions();
    std::map<std::string, int> accepted;
    // A failure ends the year after the current day, since later days would build on a broken
    // state.
    for (int day = 0; day < 365 && !HasFailure(); ++day) {
        // Writing the file at every claim would only slow the year down.
        PDManager::SetSaveLock(true);
        support::AdvanceClock(Calendar::kSecondsPerDay);
        EnterLobby();

        std::string state = Data().ToJson();
        for (int i = 0; i < 8; ++i) {
            const Action& action = Any(actions);
            const bool isAccepted = action.run();
            // The state after one action serves as the state before the next, so each action costs
            // one serialization and no change between two actions goes unseen.
            const std::string before = std::exchange(state, Data().ToJson());
            accepted[action.name] += isAccepted;
            EXPECT_TRUE(isAccepted || state == before) << action.name << " on day " << day;
        }
        ExpectBooksToBalance();
        // Day 0 counts as well: the restart is checked on days 0, 28, 56 and so on to 364, 14
        // times in a full year.
        if (day % 28 == 0) ExpectRestartToChangeNothing();
        _log.Clear();
    }
    // An action that was refused all year would satisfy the checks above without testing much.
    // After an early stop, rare actions may be reported here as well.
    for (const Action& action : actions) EXPECT_GT(accepted[action.name], 0) << action.name << " was never exercised";
}

}  // namespace
}  // namespace game
