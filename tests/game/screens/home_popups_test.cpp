/*
 * Opens the patrol, energy refill and stage progress popups for a test player, drives them through
 * their click handlers, and compares what they display with what the save data then holds. A test
 * first sets the player's items or the tables, then shows the popup and steps simulated time
 * before it reads labels or claims. Where an amount changes behind an open popup, UpdateView has
 * to be called before the labels are read again. Costs and rewards are mostly read from the same
 * managers and options that the game uses, while the few literal amounts are tied to the tables in
 * force.
 */
#include "engine/animation/particle_system.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/save/pd_manager.h"
#include "game/save/player_energy.h"
#include "game/save/player_stage.h"
#include "game/screens/energy/popup_energy_refill.h"
#include "game/screens/patrol/popup_patrol.h"
#include "game/screens/progress/popup_stage_progress.h"
#include "game/shell/popups/popup_manager.h"
#include "game/social/patrol_manager.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

using enum eItem;

class HomePopups : public support::TunedPlayerTest {
protected:
    // Steps half a second before handing the popup over, so that a test acts on one that has
    // already run for some frames.
    template <class T>
    Ref<T> Open(ePopupType type) {
        const auto popup = PopupManager::Show<T>(type);
        _engine.StepSeconds(0.5);
        return popup;
    }
    // The lookup is not checked, so the name must belong to a descendant that carries a Text.
    static Ref<engine::Text> Label(const Ref<PopupBase>& popup, std::string_view name) {
        return popup->GetNode()->FindDescendant(name)->GetComponent<engine::Text>();
    }
};

TEST_F(HomePopups, AQuickPatrolCostIsWhiteOnlyWhileTheEnergyIsMoreThanIt) {
    const int cost = PatrolManager::GetFastPatrolEnergyCost(1);
    const auto popup = Open<PopupPatrol>(ePopupType::PATROL);
    // The comparison is strict: with a cost of 5, holding 4 or 5 shows red and only 6 shows white.
    const std::pair<int64_t, bool> cases[] = {{cost - 1, true}, {cost, true}, {cost + 1, false}};
    for (const auto& [energy, isRed] : cases) {
        Hold(ENERGY, energy);
        popup->UpdateView();
        EXPECT_EQ(Label(popup, "txtEnergyCount")->GetColor(), isRed ? Color(1, 0, 0, 1) : Color::FromRgb(0xFFFFFF))
            << energy;
    }
    // Exactly enough pays, though it shows red.
    Hold(ENERGY, cost);
    EXPECT_TRUE(PatrolManager::CanQuickPatrolNormal(1));
}

TEST_F(HomePopups, APremiumPlayerMultipliesTheQuickPatrolOnlyAsFarAsTheEnergyPays) {
    support::Give(SPEICAL_PREMIUM);
    const int tenfold = PatrolManager::GetFastPatrolEnergyCost(10);
    // Takes the larger of the price of ten runs and the automatic threshold, so that the popup
    // opens at ten without a click.
    Hold(ENERGY, std::max<int64_t>(tenfold, PatrolManager::AutoMultPatrolEnergy()));
    const auto popup = Open<PopupPatrol>(ePopupType::PATROL);
    EXPECT_EQ(popup->SelectedMultiplier(), 10);
    EXPECT_EQ(popup->GetEffectiveMultiplier(), 10);

    // One short of ten runs: the refresh drops the selection to one, not to five, although a click
    // can still reach five.
    Hold(ENERGY, tenfold - 1);
    // The multiplier has to stay enabled at this energy, or the falls back to one would say
    // nothing about the price of ten.
    ASSERT_GE(tenfold - 1, PatrolManager::EnableMultPatrolEnergy());
    popup->UpdateView();
    EXPECT_EQ(popup->SelectedMultiplier(), 1);
    popup->OnClickMultiplier();
    EXPECT_EQ(popup->SelectedMultiplier(), 5);
    popup->OnClickMultiplier();  // ten cannot be paid, so it goes back to one
    EXPECT_EQ(popup->SelectedMultiplier(), 1);
    EXPECT_EQ(Label(popup, "txtMultiplier")->GetText(), "X1");
}

TEST_F(HomePopups, AnAdThatEndsAfterItsPopupIsGoneStillRefills) {
    AdNetworkManager::Inst()->AdNetworkInit();
    _engine.StepSeconds(2);
    Hold(ENERGY, 0);
    // No time is stepped between this click and DestroyAll, so the reward has to arrive without
    // the popup that asked for it.
    Open<PopupEnergyRefill>(ePopupType::ENERGY_REFILL)->OnClickAdPurchase();
    PopupManager::DestroyAll();
    // Energy starts at 0, so the first positive amount ends the wait, and the check after it shows
    // that the amount is exactly one refill.
    _engine.StepUntil([] { return Held(ENERGY) > 0; }, 30);
    EXPECT_EQ(Held(ENERGY), SpecCall::OptionInt(eOption::ENERGY_AD_PURCHASE_COUNT));
    EXPECT_EQ(Data().Energy->AdPurchaseUsedCount, 1);
}

// The amounts are bare numbers, and a claim leaves its saving to the parts that it changed rather than writing every
// part.
TEST_F(HomePopups, AnEnergyClaimShowsBareAmountsAndAsksOnlyForTheSaveOfWhatItChanged) {
    const int64_t now = framework::TimeSystem::Inst()->CurrentUnixTimestamp();
    // The slot's times run from now to 3600 seconds ahead, well beyond the single second that this
    // test steps.
    Data().Energy->SupplySlots = {{eEnergySupplyGrade::A, now, now + 3600}};
    const auto popup = Open<PopupEnergyRefill>(ePopupType::ENERGY_REFILL);
    EXPECT_EQ(Label(popup, "txtAdRewardAmount")->GetText(),
              std::to_string(SpecCall::OptionInt(eOption::ENERGY_AD_PURCHASE_COUNT)));
    EXPECT_EQ(Label(popup, "txtGemRewardAmount")->GetText(),
              std::to_string(SpecCall::OptionInt(eOption::ENERGY_GEM_PURCHASE_COUNT)));
    const Ref<Node> cells = popup->GetNode()->FindDescendant("Supplies");
    // Cells are one ahead of the slots: cell 0 is the coming supply, so SupplySlots[0] appears in
    // cell 1 and is claimed below as slot 0.
    const auto amountOf = [&](int cell) {
        return cells->Child(cell)->FindDescendant("txtAmount")->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(amountOf(0), "15");  // the next supply, in front
    EXPECT_EQ(amountOf(1), std::to_string(PlayerEnergy::GetSupplyClaimAmount(eEnergySupplyGrade::A)));

    // Any requests made earlier must be gone before the claim, or those found after it could not
    // be put down to it.
    _engine.StepSeconds(0.5);
    ASSERT_THAT(PDManager::SaveRequests(), testing::IsEmpty());
    const int64_t energy = Held(ENERGY);
    popup->OnClickSupplySlot(0);
    EXPECT_EQ(Held(ENERGY), energy + PlayerEnergy::GetSupplyClaimAmount(eEnergySupplyGrade::A));
    EXPECT_THAT(PDManager::SaveRequests(), testing::IsSupersetOf({eUserData::Energy, eUserData::Info}));
    // A save of every part would include the tower, which an energy claim does not touch.
    EXPECT_THAT(PDManager::SaveRequests(), testing::Not(testing::Contains(eUserData::Tower)));
}

TEST_F(HomePopups, OneTapClaimsEveryEarnedStarOfAStageOnce) {
    // A result of 60 earns the first two stars but not the third, which is why only two effects
    // play below.
    Data().StageProgress->TryClearStage(PlayerStageProgress::KeyOf(eStageType::NORMAL, 1), 60);
    Hold(GEM, 0);
    const auto popup = Open<PopupStageProgress>(ePopupType::STAGE_PROGRESS);
    ASSERT_FALSE(popup->StageRewards().empty());
    const auto slot = popup->GetComponentInChildren<SlotStageProgress>();
    ASSERT_TRUE(slot);
    // A star's effect is shown by its claim, even when the row holds it hidden.
    const auto effects =
        slot->GetNode()->GetComponentsInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive);
    ASSERT_EQ(effects.size(), 3u);
    for (const auto& effect : effects) effect->GetNode()->SetActive(false);
    slot->OnClickReward();
    // The second tap must add nothing: the total stays at 20 + 30 = 50.
    slot->OnClickReward();
    // The first two stars of the table: 20 and 30 gems.
    EXPECT_EQ(Held(GEM), 50);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(effects[k]->GetNode()->IsActiveInHierarchy() && effects[k]->IsPlaying(), k < 2) << k;
    }

    // The claims must be part of the save, so the same tap after a restart pays nothing more.
    SaveAndRestart();
    const auto again = Open<PopupStageProgress>(ePopupType::STAGE_PROGRESS);
    again->GetComponentInChildren<SlotStageProgress>()->OnClickReward();
    EXPECT_EQ(Held(GEM), 50);
    EXPECT_EQ(again->FindIncompleteStageIndex(), 0);
}

TEST_F(HomePopups, AStarWithoutAPremiseInTheTableIsNeitherLitNorPaid) {
    // The third star has a reward but no premise. The values 1, 2 and 4 make each sum name the
    // stars paid: 1 + 2 = 3 is expected, and a paid third star would make it 7.
    SetRows<TStageProgressReward>({{.id = 1,
                                    .type = eStageType::NORMAL,
                                    .reward_star_premise = {0, 50},
                                    .reward_star1_type = {GEM},
                                    .reward_star1_value = {1},
                                    .reward_star2_type = {GEM},
                                    .reward_star2_value = {2},
                                    .reward_star3_type = {GEM},
                                    .reward_star3_value = {4}}});
    ApplyTables();
    Data().StageProgress->TryClearStage(PlayerStageProgress::KeyOf(eStageType::NORMAL, 1), 100);
    Hold(GEM, 0);
    const auto slot = Open<PopupStageProgress>(ePopupType::STAGE_PROGRESS)->GetComponentInChildren<SlotStageProgress>();
    ASSERT_TRUE(slot);
    const Ref<Node> stars = slot->GetNode()->FindDescendant("Stars");
    // The first child of a star is the part that is switched on when it is lit; children 1 and 2
    // are the second and third stars.
    EXPECT_TRUE(stars->Child(1)->Child(0)->IsActiveSelf());
    EXPECT_FALSE(stars->Child(2)->Child(0)->IsActiveSelf());
    slot->OnClickReward();
    EXPECT_EQ(Held(GEM), 3);
}

}  // namespace
}  // namespace game
