/*
 * Checks what a saved player earns and spends: levels, unlocks, energy, towers, gear, chips, skins
 * and the dome. Tests usually replace table rows with SetRows or SetOptions, call ApplyTables,
 * then grant items and read back the save model or the stat totals. They share the player behind
 * Data() and Facade::Player, so stock set by Hold or Give carries on through the steps of a test
 * and their order matters. Some restart the player midway, to prove that a total can be rebuilt
 * from what was saved.
 */
#include "base/format.h"
#include "game/battle/damage.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/dome_rows.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/skin_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/player_chip.h"
#include "game/save/player_content.h"
#include "game/save/player_dome.h"
#include "game/save/player_energy.h"
#include "game/save/player_equipment.h"
#include "game/save/player_info.h"
#include "game/save/player_model.h"
#include "game/save/player_post.h"
#include "game/save/player_profile.h"
#include "game/save/player_skin.h"
#include "game/save/player_stage.h"
#include "game/save/player_tower.h"
#include "game/save/player_trait.h"
#include "game/save/skin_convert_util.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

using support::AdvanceClock;
using support::Give;
using testing::ElementsAre;

class Progression : public support::TunedPlayerTest {
protected:
    // Reads the lasting totals. Battle additions go to VolatileController and do not show here.
    static double Stat(eStat stat) { return Facade::Player->StatModule.Controller->Value(stat); }

    // Chips of one id share a stack, so the result is the whole stack and its Amount can exceed
    // count if some were held before. It is the save's own entry, which lets a test watch Amount
    // change after a merge.
    static std::shared_ptr<ItemDataChip> GiveChips(eItem type, int count = 1) {
        Give(type, count);
        return FindBy(Data().Chip->Items, &ItemDataChip::Id, type);
    }

    // The first number in a chip's id is its rarity. Rarity 2 has a single row and rarity 5 has
    // two, so three rarity 1 chips can merge only into CHIP_SHIELD_2_1, and CHIP_SHIELD_5_1 can be
    // refined only into CHIP_SHIELD_5_4. Another row at either rarity would make those results
    // random.
    void UseSmallChipTable() {
        SetRows<TChip>({{.id = 1, .item_id = eItem::CHIP_SHIELD_1_1, .stat = {eStat::ATK}, .value = {10}},
                        {.id = 2, .item_id = eItem::CHIP_SHIELD_1_4, .stat = {eStat::ATK, eStat::HP}, .value = {1, 1}},
                        {.id = 3, .item_id = eItem::CHIP_SHIELD_1_6, .stat = {eStat::CHIP_ATK_RATE}, .value = {50}},
                        {.id = 4, .item_id = eItem::CHIP_SHIELD_2_1, .stat = {eStat::ATK}, .value = {20}},
                        {.id = 5, .item_id = eItem::CHIP_SHIELD_5_1, .stat = {eStat::ATK}, .value = {90}},
                        {.id = 6, .item_id = eItem::CHIP_SHIELD_5_4, .stat = {eStat::HP}, .value = {90}}});
        SetOptions({{eOption::CHIP_MERGE_COUNT, 3}, {eOption::CHIP_REFINE_5, 10}});
        ApplyTables();
    }
};

// Levels 1 and 2 ask for 100 each, so 250 experience reaches level 3 with 50 left over, and the
// pending range 1 to 3 has to survive the restart.
TEST_F(Progression, LevelUpsStayPendingAcrossARestartUntilTheirRewardsAreGranted) {
    SetRows<TUserLevel>({{1, 1, 100}, {2, 2, 100}, {3, 3, 500}, {4, 4, 500}});
    ApplyTables();
    Give(eItem::EXP, 250);
    SaveAndRestart();
    PlayerInfo& info = *Data().Info;
    EXPECT_EQ(std::tuple(info.UserLevel, info.Exp, info.PendingLevelUpFrom, info.PendingLevelUpTo),
              std::tuple(3, 50, 1, 3));

    // One more level while the popup for the first two is up.
    Give(eItem::EXP, kUnlimited);
    // Settling takes the level whose rewards were granted, not the current one. The range
    // therefore shrinks to 3 to 4 and the level gained meanwhile is still owed. Experience beyond
    // the last row is dropped, hence the 0.
    info.SettlePendingLevelUp(3);
    EXPECT_EQ(std::tuple(info.UserLevel, info.Exp, info.PendingLevelUpFrom, info.PendingLevelUpTo),
              std::tuple(4, 0, 3, 4));
    info.SettlePendingLevelUp(4);
    EXPECT_FALSE(info.HasPendingLevelUp());
}

// A stage condition compares with the next stage to play: Hero asks for 3, so its message names
// stage 2 as the one to clear. Quest fails on both stage and level, and the level is what gets
// reported.
TEST_F(Progression, ContentsUnlockByLevelAndByTheNextStageToPlay) {
    SetRows<TContent>({{1, eContent::Shop}, {2, eContent::Hero, 3}, {3, eContent::Quest, 3, 2}});
    ApplyTables();
    PlayerContent& content = *Data().Content;
    EXPECT_THAT(content.CollectPendingUnlocks(), ElementsAre(eContent::Shop));
    EXPECT_EQ(content.GetLockConditionMessage(eContent::Hero), Localize("PopupToast_Content_Unlock_Stage", 2));
    EXPECT_EQ(content.GetLockConditionMessage(eContent::Quest), Localize("PopupToast_Content_Unlock_Level", 2));

    EXPECT_TRUE(content.Unlock(eContent::Shop));
    EXPECT_FALSE(content.Unlock(eContent::Shop));
    // Progress moves forward only: going back to 2 or past the last stage is refused. Quest still
    // lacks level 2 and Shop is already unlocked, which leaves Hero alone in the pending list.
    EXPECT_TRUE(Data().Stage->AdvanceNormalStage(3));
    EXPECT_FALSE(Data().Stage->AdvanceNormalStage(2));
    EXPECT_FALSE(Data().Stage->AdvanceNormalStage(PlayerStage::NormalMaxStage() + 1));
    EXPECT_THAT(content.CollectPendingUnlocks(), ElementsAre(eContent::Hero));
}

// Row 2 names a different scene and row 3 carries an extra condition of 5, so neither is marked.
// ElementsAre also fails if the restart records 1 or 4 a second time.
TEST_F(Progression, ATutorialIsMarkedOnceAndOnlyInItsScene) {
    SetRows<TTutorial>({{1, "SPLASH"}, {2, "INGAME"}, {3, "", 0, 5}, {4}});
    ApplyTables();
    EXPECT_TRUE(Data().Content->CheckAndPlayTutorials().IsCompleted());
    support::StopPlayer();
    ASSERT_TRUE(support::StartPlayer());
    EXPECT_THAT(Data().Content->CompletedTutorials, ElementsAre(1, 4));
}

TEST_F(Progression, StarsFollowTheBestResultAndAreClaimedOnce) {
    // Asking for progress must not add an entry to the save, yet the object handed out has to be
    // the one that later clears update, because the test keeps reading through this pointer.
    const auto stage = Data().StageProgress->GetOrCreateProgress(1001);
    EXPECT_FALSE(stage->CanReward(0));
    EXPECT_TRUE(Data().StageProgress->Progresses.empty());

    // The best result wins: 50 replaces 40, and the later 30 changes nothing. Reward 1 can then be
    // taken without taking 0 first; a second claim of 1 is refused, as are the other indexes
    // tried.
    for (const int hp : {40, 50, 30}) Data().StageProgress->TryClearStage(1001, hp);
    EXPECT_EQ(stage->HpRemaining, 50);
    EXPECT_TRUE(stage->TrySetReward(1));
    for (const int index : {-1, 1, 2, 3}) EXPECT_FALSE(stage->TrySetReward(index));
}

// Waits run one after another, A then B then C: with 60, 120 and 180 seconds the supplies appear
// at 60, 180 and 360. Each keeps for 900 seconds from its own creation.
TEST_F(Progression, SuppliesRipenOnTheirOwnScheduleAndNothingIsBankedBeyondTheSlots) {
    using enum eOption;
    SetOptions({{ENERGY_SUPPLY_MAX, 3},
                {ENERGY_SUPPLY_A_TIME_WAIT, 60},
                {ENERGY_SUPPLY_B_TIME_WAIT, 120},
                {ENERGY_SUPPLY_C_TIME_WAIT, 180},
                {ENERGY_SUPPLY_A_TIME_SAVE, 900},
                {ENERGY_SUPPLY_B_TIME_SAVE, 900},
                {ENERGY_SUPPLY_C_TIME_SAVE, 900},
                {ENERGY_SUPPLY_B_ENERGY_AMOUNT, 20},
                {ENERGY_SUPPLY_C_ENERGY_AMOUNT, 30}});
    ApplyTables();
    PlayerEnergy& energy = *Data().Energy;
    const int64_t start = Calendar::Now();

    // At 260 seconds A and B are there, and C is due at 180 + 180 = 360.
    AdvanceClock(260);
    ASSERT_EQ(energy.GetSupplySlots().size(), 2u);
    EXPECT_EQ(energy.SupplySlots[1].CreatedTimeSec, start + 180);
    EXPECT_EQ(energy.NextSupplyReadyTimeSec, start + 360);

    // At 940 seconds the three slots are full, so there is no countdown and -1 is returned. The
    // next supply's 60 second wait is measured from now, which means that time spent with full
    // slots earns nothing.
    AdvanceClock(680);
    EXPECT_EQ(energy.GetNextSupplyRemainSec(), -1);
    EXPECT_EQ(energy.NextSupplyReadyTimeSec, Calendar::Now() + 60);

    // At 960 seconds A, created at 60, reaches its 900 second limit and is lost. B and C remain
    // and pay 20 + 30 = 50.
    AdvanceClock(20);
    RewardBundle claimed;
    EXPECT_EQ(energy.TryClaimAllSupply(&claimed), 2) << "the first has expired";
    EXPECT_THAT(Contents(claimed), ElementsAre(ItemAmount{eItem::ENERGY, 50}));
}

// Ad purchases reset to their daily count, while gem purchases come back one a day up to the cap.
// After two days the ads stand at 2, not 4, and the gem stock at 2; five more days would make 7
// but stop at 3.
TEST_F(Progression, RefillsComeBackByTheDay) {
    SetOptions({{eOption::ENERGY_AD_PURCHASE_COUNT, 2}, {eOption::ENERGY_GEM_PURCHASE_SAVE_MAX, 3}});
    ApplyTables();
    PlayerEnergy& energy = *Data().Energy;
    for (const bool isAllowed : {true, true, false}) EXPECT_EQ(energy.TryUseAdPurchase(nullptr), isAllowed);
    for (const bool isAllowed : {true, true, true, false}) EXPECT_EQ(energy.TryUseGemPurchase(nullptr), isAllowed);

    AdvanceClock(2 * Calendar::kSecondsPerDay);
    EXPECT_EQ(energy.GetAdPurchaseRemainCount(), 2);
    EXPECT_EQ(energy.GetGemPurchaseStock(), 2);
    AdvanceClock(5 * Calendar::kSecondsPerDay);
    EXPECT_EQ(energy.GetGemPurchaseStock(), 3);
}

// The price comes from the row of the current level, so leaving level 1 costs 3 pieces and 100
// gold. The level 2 row supplies the new stats.
TEST_F(Progression, ATowerLevelCostsItsOwnRowAndGrowsOnlyTheStatsThatTheTowerHas) {
    constexpr eTowerType kType = eTowerType::TOWER1;
    SetRows<TTower>({{.id = 1002,
                      .tower_type = kType,
                      .attack = 2,
                      .attack_range = 5,
                      .attack_delay = 4,
                      .stat_a = eStat::ATK_DURATION,
                      .arg_a = 10}});
    SetRows<TTowerLevelUp>({{.index = 1, .tower_type = kType, .level = 1, .cost = 3, .gold_cost = 100, .attack = 1},
                            {.index = 2,
                             .tower_type = kType,
                             .level = 2,
                             .acc_cri_dmg = 7,
                             .attack = 1.5,
                             .attack_range = 1,
                             .attack_delay = 95,
                             .stat_a = eStat::ATK_DURATION_PCT,
                             .arg_a = 20,
                             .stat_b = eStat::PIERCE_COUNT,
                             .arg_b = 1}});
    ApplyTables();
    TowerData& tower = *Data().Tower->Get(kType);
    const double criticalDamage = Stat(eStat::CRI_DMG_RATE);
    // Brings the stack to exactly 3 whatever the player started with. The refused try at 99 gold
    // must leave these pieces alone, or the next try would fail.
    tower.Add(3 - tower.Amount);
    Hold(eItem::GOLD, 99);
    EXPECT_FALSE(tower.TryLevelUp());
    Hold(eItem::GOLD, 100);
    ASSERT_TRUE(tower.TryLevelUp());

    // Neither stock can go negative here, so a sum of 0 means that both were spent in full. No
    // level follows 2, which makes the next cost kUnlimited.
    EXPECT_EQ(tower.Amount + Held(eItem::GOLD), 0);
    EXPECT_EQ(tower.NeedLevelUpCost, kUnlimited);
    // Range is added, 5 + 1 = 6. Delay is cut by a percentage that has a limit: 95 percent off 4
    // would give 0.2, but 0.4 is expected. Duration grows by 20 percent, from 10 to 12. Pierce
    // count is not created, since the tower's own row lacks it, and critical damage goes to the
    // player's totals instead.
    EXPECT_DOUBLE_EQ(tower.DicStat[eStat::ATK_RANGE].ValueMain, 6);
    EXPECT_DOUBLE_EQ(tower.DicStat[eStat::ATK_DELAY].ValueMain, 0.4);
    EXPECT_DOUBLE_EQ(tower.DicStat[eStat::ATK_DURATION].ValueMain, 12);
    EXPECT_FALSE(tower.DicStat.contains(eStat::PIERCE_COUNT));
    EXPECT_EQ(Stat(eStat::CRI_DMG_RATE), criticalDamage + 7);

    // Gear stats are taken out by their source name so that they cannot alter the damage. The
    // tower's attack is 2 * 1.5 = 3, and the 50 percent attack rate multiplies that by 1.5.
    Facade::Player->StatModule.Controller->RemoveStat("EQUIPMENT");
    Facade::Player->StatModule.Controller->AddStat(eStat::ATK_RATE, 50, 0, "test");
    EXPECT_DOUBLE_EQ(tower.GetFinalDmg(eAttackType::IMPACT), Stat(eStat::ATK) * 3 * 1.5);
}

// The two rows cost 5 + 50 gold and 1 + 2 stones, so 55 gold is used up and 6 of the 9 stones
// stay. A third raise finds no row. Health adds up to 10 + 30 = 40.
TEST_F(Progression, TraitsAddUpAndReachABattlesUnitsButBattleStatsDoNotComeBack) {
    SetRows<TTrait>({{1, 1, eStat::HP, 10, 0, 0, 5, 1}, {2, 2, eStat::HP, 30, 0, 0, 50, 2}});
    ApplyTables();
    Hold(eItem::GOLD, 55);
    Hold(eItem::TRAIT_STONE, 9);
    for (const bool isRaised : {true, true, false}) EXPECT_EQ(Data().Trait->TryLevelUp(), isRaised);
    EXPECT_EQ(Held(eItem::TRAIT_STONE), 6);

    // AfterInit carries the lasting totals into the battle controller, giving 40 + 2 = 42 there.
    // Clearing the battle must leave the lasting 40 untouched.
    Facade::Player->AfterInit();
    Facade::Player->StatModule.VolatileController->AddStat(eStat::HP, 2, 0, "gimmick");
    EXPECT_EQ(Facade::Player->StatModule.VolatileController->Value(eStat::HP), 42);
    Facade::Player->Clear(PlayerModel::eProcessType::AFTER);
    EXPECT_EQ(Stat(eStat::HP), 40);
}

TEST_F(Progression, RerollsKeepLockedStatsAndStopAtTheMaximumAndSalvageRepaysThem) {
    // Fixing the starting value at 3 and the maximum at 9 makes the outcome after many rerolls
    // exact, although the choice between HP and DEF stays random.
    SetRows<TEquipmentOptionGrade>({{.id = 1,
                                     .rarity = 2,
                                     .grade = 1,
                                     .optionCount = 2,
                                     .maxOptionValue = 9,
                                     .startMinValue = 3,
                                     .startMaxValue = 3}});
    SetRows<TEquipmentOption>({{1, 201, eStat::HP}, {2, 201, eStat::DEF}});
    SetOptions({{eOption::EQUIPMENT_REFINE_REFUND, 30}});
    ApplyTables();
    PlayerEquipment& equipment = *Data().Equipment;
    Give(eItem::EQ_HELMET_2_1, 2);
    ASSERT_EQ(equipment.Items.size(), 8u) << "pieces with options do not stack";

    const auto helmet = equipment.Items.back();
    // A lock holds the stat, not the value: both options still climb from 3 to 9. The sum of 18
    // below holds whichever stat the second option ends on, even if it matches the first.
    helmet->OptionDatas[0].IsLocked = true;
    const eStat kept = helmet->OptionDatas[0].Stat;
    for (int i = 0; i < 50; ++i) {
        helmet->RerollOptions();
        ASSERT_EQ(helmet->OptionDatas[0].Stat, kept);
    }
    helmet->OptionDatas[1].IsLocked = true;
    EXPECT_FALSE(helmet->CanReroll());

    const auto previous = equipment.GetEquipped(eEquipmentType::HELMET);
    ASSERT_TRUE(equipment.EquipItem(helmet->Uid));
    EXPECT_EQ(Stat(eStat::HP) + Stat(eStat::DEF), 18);
    EXPECT_FALSE(equipment.DisassembleItem(helmet->Uid));

    // Worn gear cannot be salvaged, so the old helmet goes back on first. Of the 7 stones spent,
    // 30 percent is 2.1, which is rounded up to 3 and paid on top of the row's own amount.
    ASSERT_TRUE(equipment.EquipItem(previous->Uid));
    helmet->RefineSpentEnchantStone = 7;
    Hold(eItem::EQ_ENCHANT_STONE, 0);
    ASSERT_TRUE(equipment.DisassembleItem(helmet->Uid));
    EXPECT_EQ(Held(eItem::EQ_ENCHANT_STONE), helmet->SpecEquipment()->disassemble_count + 3);

    // The old helmet has no options and stacks to 5. One unit is worn, so 4 are salvaged; with the
    // earlier helmet that makes a count of 5, and the refused try is not counted.
    Give(previous->Id, 4);
    ASSERT_TRUE(equipment.DisassembleItem(previous->Uid));
    EXPECT_EQ(previous->Amount, 1) << "the worn unit of a stack stays";
    EXPECT_EQ(equipment.DisassembleCount, 5);
}

// Two equipped chips may not share a stat. CHIP_SHIELD_1_4 also gives attack and is no rarer than
// the chip in slot 3, so it is turned away even though slot 0 is free.
TEST_F(Progression, OfTwoChipsThatShareAStatTheRarerTakesThePlace) {
    UseSmallChipTable();
    PlayerChip& chips = *Data().Chip;
    const double attack = Stat(eStat::ATK);
    ASSERT_TRUE(chips.EquipItem(GiveChips(eItem::CHIP_SHIELD_1_1)->Uid, 3));
    EXPECT_FALSE(chips.EquipItem(GiveChips(eItem::CHIP_SHIELD_1_4)->Uid, 0));

    const auto rarer = GiveChips(eItem::CHIP_SHIELD_2_1);
    EXPECT_TRUE(chips.IsUpgradeAvailable(*rarer));
    // The requested slot 0 is overruled: the rarer chip takes over slot 3 from the one it
    // conflicts with.
    ASSERT_TRUE(chips.EquipItem(rarer->Uid, 0));
    EXPECT_EQ(chips.GetEquippedSlotIdx(*rarer), 3);

    const auto booster = GiveChips(eItem::CHIP_SHIELD_1_6);
    // Slot 5 has to be unlocked first, and that works once. The booster raises the attack from
    // chips by 50 percent, so 20 becomes 30, and the restart shows that the total is rebuilt from
    // the save.
    EXPECT_FALSE(chips.EquipItem(booster->Uid, 5));
    for (const bool isOpened : {true, false}) EXPECT_EQ(chips.UnlockSlot(eEquipmentType::SHIELD), isOpened);
    ASSERT_TRUE(chips.EquipItem(booster->Uid, 5));
    SaveAndRestart();
    EXPECT_EQ(Stat(eStat::ATK), attack + 30);
}

TEST_F(Progression, AMergeOrRefineThatIsRefusedConsumesNothing) {
    UseSmallChipTable();
    PlayerChip& chips = *Data().Chip;
    const auto two = GiveChips(eItem::CHIP_SHIELD_1_1, 2);
    const auto five = GiveChips(eItem::CHIP_SHIELD_1_4, 5);
    const auto highest = GiveChips(eItem::CHIP_SHIELD_2_1, 3);
    const auto legend = GiveChips(eItem::CHIP_SHIELD_5_1);
    Hold(eItem::CHIP_REFINE, 9);

    // Comparing the whole save as text catches any change, including counters that a refused call
    // might have touched.
    const std::string before = Data().ToJson();
    // In order: nothing offered; 4 instead of 3; more than the stack holds; one stack listed
    // twice, where each entry fits but the total of 3 does not; a negative count that brings the
    // sum to 3; mixed rarities; and a rarity with no chip above it in the table.
    const std::vector<ChipMaterial> refused[] = {{},
                                                 {{five, 4}},
                                                 {{two, 3}},
                                                 {{two, 2}, {two, 1}},
                                                 {{five, 4}, {two, -1}},
                                                 {{two, 2}, {highest, 1}},
                                                 {{highest, 3}}};
    for (const auto& materials : refused) EXPECT_EQ(chips.MergeItem(materials), nullptr);
    EXPECT_EQ(chips.RefineItem(legend->Uid), nullptr);
    EXPECT_EQ(chips.RefineItem(five->Uid), nullptr);
    EXPECT_EQ(Data().ToJson(), before);

    // The result joins the existing stack, so the same entry comes back. The emptied stack leaves
    // the save, while the other drops from 5 to 4.
    EXPECT_EQ(chips.MergeItem({{two, 2}, {five, 1}}), highest);
    EXPECT_FALSE(chips.HasUid(two->Uid));
    EXPECT_EQ(five->Amount, 4);
    EXPECT_EQ(chips.DailyMergeCount, 1);

    Hold(eItem::CHIP_REFINE, 10);
    EXPECT_EQ(chips.RefineItem(legend->Uid)->Id, eItem::CHIP_SHIELD_5_4);
    EXPECT_EQ(Held(eItem::CHIP_REFINE), 0);
}

// Pieces go first and currency fills the gap. Unlocking and the first level-up take 20 of the 59
// pieces, leaving 39, and the single currency is not touched.
TEST_F(Progression, ASkinRisesOnPiecesBeforeCurrencyAndTurnsItsSurplusIntoCurrency) {
    SetRows<TWeaponSkinLevel>(
        {{1, 1, {eStat::DEF}, {1}, {}, 10}, {2, 1, {eStat::DEF}, {2}, {}, 40}, {3, 1, {eStat::DEF}, {5}, {}, 99}});
    ApplyTables();
    PlayerSkin& skins = *Data().WeaponSkin;
    const eItem currency = skins.GetUpgradeCurrency(1);
    Give(currency);
    Give(eItem::WEAPON_SKIN_PIECE_1, 9);
    EXPECT_FALSE(skins.AddSkin(1));
    Give(eItem::WEAPON_SKIN_PIECE_1, 50);
    ASSERT_TRUE(skins.AddSkin(1));
    ASSERT_TRUE(skins.TryLevelUp(1));
    EXPECT_EQ(std::pair(skins.GetAmount(1), Held(currency)), std::pair(39L, 1L));
    EXPECT_EQ(skins.DrainPieceToUpgrade(1), 0);

    // This level asks for 40, one more than the 39 pieces, so the currency covers the missing one.
    // Defence is then 5, the value of the new level alone and not 1 + 2 + 5.
    ASSERT_TRUE(skins.TryLevelUp(1));
    EXPECT_EQ(Held(currency), 0);
    EXPECT_EQ(Stat(eStat::DEF), 5);
    EXPECT_EQ(skins.DrainPieceToUpgrade(1), 39);
    // At the top level, granted pieces turn into currency one for one, and the reward list shows
    // what was really received.
    EXPECT_THAT(Contents(Give(eItem::WEAPON_SKIN_PIECE_1, 5)), ElementsAre(ItemAmount{currency, 5}));
}

// Skin 7 belongs to no tower and is refused. Skins 1, 2 and 3 fill the three towers, so 4 would be
// a fourth. Skin 5 is the second for TOWER1 and fits; 6 would be the third and does not.
TEST_F(Progression, AbilitiesAreLimitedPerTowerAndToThreeTowers) {
    using enum eTowerType;
    SetRows<TCharacterSkin>(
        {{1, "", TOWER1}, {2, "", TOWER2}, {3, "", TOWER3}, {4, "", TOWER4}, {5, "", TOWER1}, {6, "", TOWER1}, {7}});
    SetRows<TCharacterSkinLevel>({{.id = 1, .skinId = 1, .abilityStatId = eStat::DEF, .abilityStatValue = 4}});
    ApplyTables();
    PlayerCharacterSkin& skins = *Data().CharacterSkin;
    for (int id = 1; id <= 7; ++id) ASSERT_TRUE(skins.AddSkin(id));
    for (const int id : {7, 1, 2, 3, 4, 5, 6}) skins.EquipAbility(id);
    EXPECT_THAT(skins.AbilityEquippedSkinIds, ElementsAre(1, 2, 3, 5));
    EXPECT_EQ(Stat(eStat::DEF), 4);
    EXPECT_TRUE(skins.UnequipAbility(1));
    EXPECT_EQ(Stat(eStat::DEF), 0);
}

// Runs on the tables as they are loaded, with no rows replaced, so it guards the data and the
// texts together. A skin that has a skill must also supply at least one value, because the first
// one is looked up in the text.
TEST_F(Progression, TheShippedDomeSkinsCarryEverySkillWithATextThatFitsItsNumbers) {
    std::vector<eStat> skills;
    for (const SkinSpec& skin : SkinTables::All(eSkinCategory::DOME)) {
        std::vector<float> values;
        const eStat skill = SkinConvertUtil::GetAbilityForDisplay(eSkinCategory::DOME, skin.id, values);
        if (skill == eStat::NONE) continue;
        skills.push_back(skill);
        const std::string text =
            LocalizeWith(SkinConvertUtil::GetSkillDescKey(skill), SkinConvertUtil::ToLocalizeArgs(values));
        EXPECT_THAT(text, testing::HasSubstr(base::ToString(values.front())));
    }
    EXPECT_THAT(skills, testing::IsSupersetOf(StatHelper::DomeSkinSkillKeys));
}

// A science opens at its dome level and starts at level 1 for free, so the costs of 99 are never
// charged. Before the first promotion science 1 is still closed.
TEST_F(Progression, EveryScienceLevelAddsAShareOfThePromotionsHealth) {
    SetRows<TDomePromotion>({{1, 0, {eStat::HP}, {400}, eItem::GEM, 1}, {2, 1, {eStat::HP}, {1000}, eItem::GEM, 2}});
    SetRows<TDomeScience>({{1, 1, eStat::DEF}, {2, 2, eStat::HP}, {3, 9, eStat::HP}});
    SetRows<eDomeScienceLevel>(
        {{1, 1, 5, eItem::GEM, 99}, {2, 1, 8, eItem::GEM, 4}, {3, 2, 7, eItem::GEM, 99}, {4, 3, 99, eItem::GEM, 1}});
    ApplyTables();
    PlayerDome& dome = *Data().Dome;
    Hold(eItem::GEM, 10);
    EXPECT_FALSE(dome.TryUpgradeScience(1));
    // Promotions cost 1 + 2 gems and raising science 1 costs 4, leaving 3 of the 10. Both
    // sequences end with a refusal because no further row exists.
    for (const bool isRaised : {true, true, false}) EXPECT_EQ(dome.TryLevelUp(), isRaised);
    for (const bool isRaised : {true, false}) EXPECT_EQ(dome.TryUpgradeScience(1), isRaised);

    SaveAndRestart();
    EXPECT_EQ(Held(eItem::GEM), 3);
    EXPECT_EQ(Stat(eStat::DEF), 8);
    // The newest promotion replaces the 400 with 1000, and science 2 adds 7. Science levels 2 and
    // 1 make 3, each worth 1 percent of 1000, hence the 30. Science 3 needs dome level 9 and adds
    // nothing.
    EXPECT_EQ(Stat(eStat::HP), 1000 + 7 + 30);
}

TEST_F(Progression, AScienceThatStandsTwiceInTheSaveKeepsItsLastLevelAndIsWrittenOnceWhenRaised) {
    SetRows<TDomePromotion>({{1, 0, {eStat::HP}, {0}, eItem::GEM, 1}});
    SetRows<TDomeScience>({{1, 1, eStat::DEF}, {2, 1, eStat::ATK}});
    SetRows<eDomeScienceLevel>({{1, 1, 5, eItem::GEM, 1}, {2, 1, 8, eItem::GEM, 1}, {3, 1, 12, eItem::GEM, 1}});
    ApplyTables();
    Data().Dome->Level = 1;
    // Science 1 appears twice, and its later entry wins with level 2. The -4 of science 2 is out
    // of range and reads as level 1, the least that an open science can have.
    Data().Dome->ItemDomeScience = {{1, 1}, {2, -4}, {1, 2}};
    SaveAndRestart();
    PlayerDome& dome = *Data().Dome;
    EXPECT_EQ(dome.GetScienceLevel(1), 2);
    EXPECT_EQ(dome.GetScienceLevel(2), 1);
    EXPECT_EQ(Stat(eStat::DEF), 8);

    Hold(eItem::GEM, 1);
    ASSERT_TRUE(dome.TryUpgradeScience(1));
    EXPECT_EQ(Stat(eStat::DEF), 12);
    std::vector<std::pair<int, int>> records;
    for (const ItemDomeScience& record : dome.ItemDomeScience) records.emplace_back(record.ScienceId, record.Level);
    // Raising merges the two entries into one at the first position. Science 2 is stored as 0
    // although it counts as level 1.
    EXPECT_THAT(records, ElementsAre(std::pair(1, 3), std::pair(2, 0)));
}

TEST_F(Progression, OnlyGrantedProfileItemsAreOwnedAndNew) {
    PlayerProfile& profile = *Data().Profile;
    EXPECT_TRUE(profile.HasItem(profile.EquippedAvatar) && profile.HasItem(profile.EquippedFrame));
    // Listening for an item must not make it owned or new, which the two checks after it confirm.
    ItemSystem::AddListener(eItem::PROFILE_FRAME_5, this, [] {});
    EXPECT_FALSE(profile.Equip(eItem::PROFILE_FRAME_5));
    EXPECT_FALSE(profile.HasUnviewed());

    // A profile item is owned once, so a grant of 5 is reported as 1. The new mark belongs to its
    // type: viewing avatars leaves the frame unviewed.
    EXPECT_THAT(Contents(Give(eItem::PROFILE_FRAME_5, 5)), ElementsAre(ItemAmount{eItem::PROFILE_FRAME_5, 1}));
    profile.MarkViewed(eProfileType::AVATAR);
    EXPECT_TRUE(profile.HasUnviewed());
    profile.MarkViewed(eProfileType::FRAME);
    EXPECT_FALSE(profile.HasUnviewed());
    EXPECT_TRUE(profile.Equip(eItem::PROFILE_FRAME_5));
}

// The ids run up to 1001 and the oldest are dropped, so 2 to 1001 remain. Marking 2 again must
// neither add it nor move it to the end, or the front would be 3.
TEST_F(Progression, TheNewestThousandMailReceiptsAreKept) {
    for (int64_t id = -1; id <= 1001; ++id) Data().Post->MarkClaimReceipt(id);
    Data().Post->MarkClaimReceipt(2);
    EXPECT_EQ(Data().Post->ClaimedPostIds.size(), 1000u);
    EXPECT_EQ(Data().Post->ClaimedPostIds.front(), 2);
}

}  // namespace
}  // namespace game
