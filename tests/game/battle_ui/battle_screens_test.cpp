/*
 * Drives the battle's screens through their own click handlers and checks what reaches the battle:
 * cards taken, gold and keys, the stage, the time scale and the texts of the bars. Popups that
 * offer cards stop time by setting the scale to 0, so many tests end by asking that it is back at
 * 1 and that no popup is left. Waits between clicks let popups open, ads play and closing finish.
 * After each test the log must hold no errors, so a screen that merely complains fails as well.
 */
#include "engine/ui/text.h"
#include "game/battle/session/ability_card_draw_helper.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/character.h"
#include "game/battle_ui/cards/slot_ability_card.h"
#include "game/battle_ui/hud/hp_slider_view.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/battle_ui/hud/select_tower_view.h"
#include "game/battle_ui/hud/ui_in_game_bottom.h"
#include "game/battle_ui/hud/ui_in_game_top.h"
#include "game/battle_ui/popups/popup_ability_card_choice.h"
#include "game/battle_ui/popups/popup_in_game_boss_ability_card_choice.h"
#include "game/battle_ui/popups/popup_in_game_shield_dungeon_result.h"
#include "game/battle_ui/popups/popup_stage_clear.h"
#include "game/economy/items/item_system.h"
#include "game/enemies/enemy_boss.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"
#include "game/save/player_content.h"
#include "game/save/player_info.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/battle_test.h"

namespace game {
namespace {

class BattleScreens : public support::BattleTest {
protected:
    void SetUp() override {
        StartEmptyField();
        Data().Content->IsShowFirstChoice = true;
    }
    void TearDown() override { EXPECT_EQ(_log.Errors(), std::vector<std::string>{}); }

    static Ref<InGameUIManager> Hud() { return InGameUIManager::Inst(); }
    static std::string TextOf(const engine::Component& screen, std::string_view name) {
        return screen.GetNode()->FindDescendant(name)->GetComponent<engine::Text>()->GetText();
    }
    static std::vector<Ref<SlotAbilityCard>> CardsOf(Ref<PopupBase> popup) {
        return popup->GetComponentsInChildren<SlotAbilityCard>();
    }
    static int CardsTaken() { return static_cast<int>(Battle()->AllAbilities().size()); }

    /// Takes cards until the draw has none left to offer.
    static void TakeEveryCard() {
        // The pool is drawn anew after each card, because a card taken can change what is offered
        // next. The loop ends when the draw comes back empty.
        for (CardList pool; !(pool = AbilityCardDrawHelper::GetAbilityList(true, false)).empty();) {
            Battle()->AddAbility(*pool.front());
        }
    }
};

// Renewing "a" moves it behind "b", so 40 takes all 30 of "b" and 10 of "a", which keeps 40 of its
// 50. The total would read 40 in either order; the later steps tell the orders apart.
TEST_F(BattleScreens, ShieldsAreSpentOldestFirstAndARenewedOneLast) {
    const auto bar = Hud()->UIInGameBottom()->HPSliderView();
    bar->SetShield("a", 10);
    bar->SetShield("b", 30);
    bar->SetShield("a", 50);
    // A negative amount is ignored. Had it been added to a shield, the text below would show more
    // than 40.
    EXPECT_EQ(bar->ConsumeShield(-5), 0);
    EXPECT_EQ(bar->ConsumeShield(40), 0);
    EXPECT_TRUE(TextOf(*bar, "txtHp").ends_with("<color=#4DA6FF>(40)</color>"));

    // Ending "b" changes nothing, as it is already spent. The 40 left in "a" then absorb part of
    // 100, and the 60 returned is what no shield took; had "a" been spent first, only 10 would be
    // left here.
    bar->SetShield("b", 0);
    EXPECT_EQ(bar->ConsumeShield(100), 60);
    EXPECT_EQ(TextOf(*bar, "txtHp").find('('), std::string::npos);
}

TEST_F(BattleScreens, LevelUpCardsWaitUntilTheGaugeHasBeenSeenFull) {
    const TWave wave{.wave = 1, .enemy_group = {11001}, .enemy_count = 2, .spawn_batch = 1, .wave_interval = 1000};
    StartBattle(TStage{.level = 2, .id = 2, .waves = {wave, wave, wave}});
    // The hero is put into an active phase, which holds his cooldown, so that the two strikes
    // below supply the kills.
    Hero()->BeginActivePhase();
    AwaitOpening();
    RunFor(1);
    for (int kill = 0; kill < 2; ++kill) Strike(SpawnDummy({}, 1), 1000);

    // At 0.6 s the level is already earned but the choice must not be up yet; by 2.1 s it has to
    // be open.
    RunFor(0.6);
    EXPECT_FALSE(PopupManager::IsOpened(ePopupType::ABILITY_CARD_CHOICE));
    RunFor(1.5);
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::ABILITY_CARD_CHOICE));
    EXPECT_EQ(TextOf(*Hud()->UIInGameTop(), "txt"), "LV. 2");
}

TEST_F(BattleScreens, TheBossBarFollowsOneBossAndFallsBackToTheOther) {
    const auto rows = Facade::Spec()->TEnemy().All();
    const int uid =
        std::find_if(rows.begin(), rows.end(), [](auto& row) { return row.role == eUnitRole::E_BOSS; })->uid;
    const Ref<Enemy> first = Spawn(uid, {-1, 2});
    const Ref<Enemy> second = Spawn(uid, {1, 2});
    const auto top = Hud()->UIInGameTop();

    // OnHit carries just the amount of damage and does not lower health, so the test sets health
    // itself before it reports the hit.
    first->SetHealth(first->MaxHealth() * 0.65);
    first->OnHit.Dispatch(first->MaxHealth() * 0.35);
    EXPECT_EQ(TextOf(*top, "lineCountText"), "x10");
    second->OnHit.Dispatch(second->MaxHealth() * 5);
    EXPECT_EQ(TextOf(*top, "lineCountText"), "x1");

    // With the second boss gone the bar must show the first one's own state again: 65 percent of
    // ten lines is 6.5, shown as x7. Once he is hidden too, no boss is left to fall back to and
    // the bar goes away.
    top->HideBossHP(second.As<EnemyBoss>());
    EXPECT_EQ(TextOf(*top, "lineCountText"), "x7");
    top->HideBossHP(first.As<EnemyBoss>());
    EXPECT_FALSE(top->GetNode()->FindDescendant("BossBar")->IsActiveSelf());
}

TEST_F(BattleScreens, OnlyAClearedStageMayRunFast) {
    EXPECT_EQ(Facade::InGameData()->TimeScale, 1);

    StartBattle(eStageType::NORMAL, 1);
    EXPECT_GT(Facade::InGameData()->TimeScale, 1);
    // The click brings the raised speed back to 1, and the next start of the same stage must keep
    // that choice instead of raising it again.
    Hud()->UIInGameTop()->OnClickScaleUp();
    StartBattle(eStageType::NORMAL, 1);
    EXPECT_EQ(Facade::InGameData()->TimeScale, 1);
}

TEST_F(BattleScreens, APickIsAppliedOnceHoldsTheBattleAndReachesTheTowerBar) {
    const int before = CardsTaken();
    const auto popup = PopupManager::Show<PopupAbilityCardChoice>();
    RunFor(1);
    // The card list stops time as well. Hiding it may give back its own hold but not that of the
    // choice beneath it.
    PopupManager::Show(ePopupType::INGAME_CARD_LIST)->Hide();
    EXPECT_EQ(Time::TimeScale(), 0) << "the card list released the choice's hold";

    const auto card = CardsOf(popup).at(0);
    const TTowerAbility& picked = *card->Ability();
    card->OnClick();
    // The second click comes while the popup is still closing and must not take another card.
    card->OnClick();
    EXPECT_EQ(CardsTaken(), before + 1);

    RunFor(4);
    EXPECT_EQ(Time::TimeScale(), 1);
    const Ref<Node> slot = Hud()->UIInGameBottom()->SelectSkillView()->GetSlotTransform(picked.tower_type);
    ASSERT_TRUE(slot);
    // The tower's slot is lit exactly when the picked card has a rank above 0.
    EXPECT_EQ(slot->FindDescendant("Lit")->IsActiveSelf(), picked.rank > 0);
}

// The reverse nesting: the choice on top goes first, and time must stand still until the list
// below is hidden too.
TEST_F(BattleScreens, AChoiceThatOpensOverTheCardListLeavesItsHoldInPlace) {
    const auto list = PopupManager::Show(ePopupType::INGAME_CARD_LIST);
    PopupManager::Show(ePopupType::ABILITY_CARD_CHOICE)->Hide();
    EXPECT_EQ(Time::TimeScale(), 0);
    list->Hide();
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(BattleScreens, ARerollIsSpentOnlyByAnAdWatchedToItsEnd) {
    Battle()->ExtraRerollLeft = Battle()->ExtraRerollTotal = 1;
    const auto popup = PopupManager::Show<PopupAbilityCardChoice>();
    RunFor(1);
    popup->OnClickRerollBtn();
    RunFor(1);
    // One second in, the ad is still running and nothing is spent: the ordinary reroll and the
    // extra one make 2. When it has ended, the extra one is gone and the ordinary one is still
    // unused.
    EXPECT_EQ(Battle()->RerollLeftCount(), 2);
    RunFor(5);
    EXPECT_EQ(Battle()->ExtraRerollLeft, 0);
    EXPECT_FALSE(Battle()->isUsedAbilityReroll);
}

TEST_F(BattleScreens, EveryBlindPickIsInForceAndTheConfirmationEndsIt) {
    Battle()->isShowBossRewardAd = true;
    for (int round = 0; round < 4; ++round) {
        const int before = CardsTaken();
        const auto popup = PopupManager::Show<PopupInGameBossAbilityCardChoice>();
        for (const auto& card : CardsOf(popup)) {
            RunFor(1);
            card->OnClick();
        }
        RunFor(1);
        const auto shown = CardsOf(popup);
        // How many cards a round lets the player open is not fixed here, so the cards taken are
        // compared with those that show as opened. The next check rules out a round in which both
        // are 0.
        EXPECT_EQ(CardsTaken() - before,
                  std::count_if(shown.begin(), shown.end(), [](auto card) { return card->isOpened; }));
        EXPECT_GT(CardsTaken(), before);
        popup->OnConfirm();
        RunFor(2);
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

// With nothing to offer, each of these popups has to close by itself and give back its hold on
// time; otherwise the player would face a stopped battle with no card to click.
TEST_F(BattleScreens, NoChoiceFreezesABattleThatHasRunOutOfCards) {
    TakeEveryCard();
    for (const ePopupType type :
         {ePopupType::ABILITY_CARD_CHOICE, ePopupType::ABILITY_DUNGEON_CARD_CHOICE,
          ePopupType::ABILITY_BOSS_CARD_CHOICE, ePopupType::SHIELD_DUNGEON_INGAME_ABLILTY_POPUP}) {
        PopupManager::Show(type);
        RunFor(2);
        EXPECT_EQ(PopupManager::AllStackCount(), 0) << base::EnumName(type);
        EXPECT_EQ(Time::TimeScale(), 1) << base::EnumName(type);
    }
}

TEST_F(BattleScreens, AChoiceWithOneCardLeftOffersItAloneAndTakesIt) {
    CardList pool;
    while ((pool = AbilityCardDrawHelper::GetAbilityList(true, false)).size() > 1) Battle()->AddAbility(*pool.front());
    // Taking a card can remove more than one from the pool, so the loop may also end on an empty
    // one; the test makes sense with exactly one.
    ASSERT_EQ(pool.size(), 1u);
    const TTowerAbility& last = *pool.front();
    const int before = CardsTaken();

    const auto popup = PopupManager::Show<PopupAbilityCardChoice>();
    RunFor(2);
    std::vector<Ref<SlotAbilityCard>> shown = CardsOf(popup);
    // The popup's unused card slots are found too, as inactive nodes, and have to be left out
    // before counting.
    std::erase_if(shown, [](Ref<SlotAbilityCard> card) { return !card->GetNode()->IsActiveInHierarchy(); });
    ASSERT_EQ(shown.size(), 1u);
    // Compares addresses: the slot must point at the very row that the draw returned.
    EXPECT_EQ(shown.front()->Ability(), &last);
    shown.front()->OnClick();
    RunFor(4);
    EXPECT_EQ(CardsTaken(), before + 1);
    EXPECT_EQ(PopupManager::AllStackCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(BattleScreens, TheAdPaysTheResultASecondTimeAndNoThird) {
    const int64_t before = ItemSystem::GetAmount(eItem::GOLD);
    Battle()->EndGame(/*isWin=*/true, /*isExit=*/false);
    const int64_t paid = ItemSystem::GetAmount(eItem::GOLD) - before;
    // With nothing paid, the doubled amount below would match even if the ad did nothing.
    ASSERT_GT(paid, 0);

    for (int tap = 0; tap < 2; ++tap) {
        PopupManager::GetPopup<PopupStageClear>()->OnClickAdDoubleReward();
        RunFor(6);
    }
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GOLD), before + 2 * paid);
    EXPECT_EQ(Data().Info->GameRewardDoubleADCount, 1);
}

TEST_F(BattleScreens, AKeyTakesTheWinnerToTheNextFloorAndIsSpentOnce) {
    using Result = PopupInGameShieldDunGeonResult;
    constexpr eItem kKey = eItem::DUNGEON_KEY_SHIELD;
    // Any keys the player starts with are used up first, so that the refusal below is due to an
    // empty balance.
    ItemSystem::Use(kKey, ItemSystem::GetAmount(kKey), "test", "");
    StartBattle(eStageType::SHIELD_DUNGEON, 1);
    Battle()->EndGame(/*isWin=*/true, /*isExit=*/false);
    const auto result = PopupManager::GetPopup<Result>();
    EXPECT_EQ(result->TryGoNextStage(false), Result::NextStageResult::NoCurrency);

    // Two keys are given for one step up, so a second click that also paid would leave 0 instead
    // of 1.
    ItemSystem::Add(kKey, 2, "test", "");
    result->OnClickNextStage();
    result->OnClickNextStage();
    RunFor(2);
    EXPECT_EQ(ItemSystem::GetAmount(kKey), 1);
    EXPECT_EQ(Battle()->Stage()->id, 2);
}

}  // namespace
}  // namespace game
