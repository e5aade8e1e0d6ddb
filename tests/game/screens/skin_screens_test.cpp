#include <gmock/gmock.h>

#include "engine/async/cancellation.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/helpers/facade.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_dome.h"
#include "game/save/player_skin.h"
#include "game/save/skin_tables.h"
#include "game/screens/dome/dome_skin_preview.h"
#include "game/screens/dome/popup_dome_owned_stats.h"
#include "game/screens/skins/panel_skin.h"
#include "game/screens/skins/popup_owned_stats.h"
#include "game/screens/skins/popup_skin.h"
#include "game/screens/skins/popup_skin_effect.h"
#include "game/screens/skins/popup_unlock_skin.h"
#include "game/screens/skins/skin_carousels.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/booted_game_test.h"

namespace game {
namespace {

class SkinScreens : public support::BootedGameTest {
protected:
    void SetUp() override {
        EnterLobby();
        Data().Content->ForceUnlockAll();
    }

    static Ref<PanelSkin> OpenCollection(ePopupType type) {
        return PopupManager::Show<PopupSkin>(type)->GetComponentInChildren<PanelSkin>();
    }
};

// Closing the effects goes back to the skin popup of the tab last shown; closing everything at once opens nothing.
TEST_F(SkinScreens, TheEffectsReopenTheirSkinPopupOnlyWhenTheyAloneAreClosed) {
    const Ref<PopupSkinEffect> effects = PopupManager::Show<PopupSkinEffect>();
    effects->SetData(eSkinCategory::CORE);
    RunFor(0.5);
    effects->Hide();
    RunFor(0.5);
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::CORE_SKIN));
    EXPECT_FALSE(PopupManager::IsOpened(ePopupType::SKIN_EFFECT));

    PopupManager::CloseAll();
    RunFor(0.5);
    PopupManager::Show<PopupSkinEffect>()->SetData(eSkinCategory::CHARACTER);
    RunFor(0.5);
    PopupManager::CloseAll();
    RunFor(0.5);
    EXPECT_EQ(PopupManager::StackCount(), 0);
}

// The skin tutorial belongs to a popup that the player has closed, once for each category, and not to one that goes
// with its scene.
TEST_F(SkinScreens, TheSkinTutorialStartsOnceAndOnlyWhenTheUnlockPopupIsClosed) {
    PopupManager::Show<PopupUnlockSkin>()->SetData(eSkinCategory::DOME, 1);
    RunFor(0.5);
    PopupManager::DestroyAll();
    RunFor(0.5);
    EXPECT_FALSE(Data().Content->IsSkinUnlockTutorialShown(eSkinCategory::DOME));
    EXPECT_FALSE(TutorialManager::Inst()->IsPlaying());

    const auto closeUnlock = [this](eSkinCategory category) {
        const Ref<PopupUnlockSkin> popup = PopupManager::Show<PopupUnlockSkin>();
        popup->SetData(category, 1);
        RunFor(0.5);
        popup->Hide();
        RunFor(1);
    };
    closeUnlock(eSkinCategory::WEAPON);
    EXPECT_FALSE(TutorialManager::Inst()->IsPlaying());
    closeUnlock(eSkinCategory::DOME);
    EXPECT_TRUE(Data().Content->IsSkinUnlockTutorialShown(eSkinCategory::DOME));
    EXPECT_TRUE(TutorialManager::Inst()->IsPlaying());
}

// Next and previous wrap at both ends; a selection that is not in the list counts as the first.
TEST_F(SkinScreens, NextAndPreviousWrapAroundTheSortedList) {
    const Ref<PanelSkin> panel = OpenCollection(ePopupType::CHARACTER_SKIN);
    RunFor(0.3);
    const std::vector<int> ids = panel->ListSkinIds();
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids.front(), PlayerSkin::DEFAULT_SKIN_ID);  // The only owned skin leads.

    panel->OnClickSlot(ids[1]);
    panel->SelectByOffset(-1);
    EXPECT_EQ(panel->SelectedSkinId(), ids[0]);
    panel->SelectByOffset(-1);
    EXPECT_EQ(panel->SelectedSkinId(), ids.back());
    panel->SelectByOffset(+1);
    EXPECT_EQ(panel->SelectedSkinId(), ids[0]);

    panel->OnClickSlot(999);
    panel->SelectByOffset(+1);
    EXPECT_EQ(panel->SelectedSkinId(), ids[1]);
}

// An unlock sorts the grid again, so that the new skin joins the owned ones; a level-up keeps the order.
TEST_F(SkinScreens, OnlyAnUnlockSortsTheGridAgain) {
    PlayerCharacterSkin& skins = *Data().CharacterSkin;
    skins.AddAmount(3, 500);
    const Ref<PanelSkin> panel = OpenCollection(ePopupType::CHARACTER_SKIN);
    RunFor(0.3);
    const std::vector<int> before = panel->ListSkinIds();
    EXPECT_EQ(before[1], 3);  // It can be unlocked, so it comes right after the owned.

    panel->OnClickSlot(3);
    panel->OnClickUnlock();
    RunFor(0.3);
    ASSERT_TRUE(skins.HasSkin(3));
    const std::vector<int> unlocked = panel->ListSkinIds();
    EXPECT_EQ(unlocked.front(), 3);  // Owned, and rarer than the default.

    ASSERT_TRUE(skins.TryLevelUp(3));
    panel->UpdateView();
    EXPECT_EQ(panel->ListSkinIds(), unlocked);
}

// Loads that overlap: only the one asked for last is shown, and a clear drops the one that is running.
TEST_F(SkinScreens, TheDomePreviewShowsOnlyTheLastSkinAskedFor) {
    const Ref<Node> host = engine::Instantiate("UIDomeSkin_0", PopupManager::Parent());
    const Ref<DomeSkinPreview> preview = host->AddComponent<DomeSkinPreview>();
    preview->ShowSkin(3);
    preview->ShowSkin(5);
    RunFor(0.2);
    EXPECT_EQ(preview->CurrentSkinId(), 5);
    ASSERT_TRUE(preview->IsShowing());
    EXPECT_EQ(host->ChildCount(), 2);  // Its own picture, and skin 5's.

    preview->ShowSkin(2);
    preview->Clear();
    RunFor(0.2);
    EXPECT_FALSE(preview->IsShowing());
    EXPECT_EQ(preview->CurrentSkinId(), -1);
}

// A build that ends early must not stay "running", or the strip would never be built again.
TEST_F(SkinScreens, AStoppedBuildOfTheScrollerCanBeRunAgain) {
    const Ref<Node> strips = engine::Instantiate("SkinCarousels", PopupManager::Parent());
    const Ref<SkinAutoScroller> scroller = strips->GetComponentInChildren<SkinAutoScroller>();
    RunFor(0.2);
    // A strip 1000 wide, with steps of 360: three cells fill it and two wait at the ends.
    EXPECT_TRUE(scroller->IsBuilt());
    EXPECT_EQ(scroller->CellCount(), 5);

    scroller->ReleaseAll();
    engine::CancellationSource stopped;
    stopped.Cancel();
    Await(scroller->Build(stopped.Token()));
    EXPECT_FALSE(scroller->IsBuilding());
    EXPECT_FALSE(scroller->IsBuilt());

    scroller->GetNode()->SetActive(false);
    scroller->GetNode()->SetActive(true);
    RunFor(0.2);
    EXPECT_TRUE(scroller->IsBuilt());
    EXPECT_EQ(scroller->CellCount(), 5);
}

namespace {

float XOf(const Ref<CharacterSkinPreview>& cell) {
    return cell->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
}

std::vector<float> XsOf(const std::vector<Ref<CharacterSkinPreview>>& cells) {
    std::vector<float> xs;
    for (const auto& cell : cells) xs.push_back(XOf(cell));
    return xs;
}

}  // namespace

// The strip counts its cells by its own width, also while it is drawn smaller; each step moves every cell one stride
// left, and the cell that passes the left end comes back at the right with the next hero.
TEST_F(SkinScreens, TheScrollerFillsItsOwnWidthAndWrapsTheLeftmostCellWithTheNextSkin) {
    const Ref<Node> strips = engine::Instantiate("SkinCarousels", PopupManager::Parent());
    const Ref<SkinAutoScroller> scroller = strips->GetComponentInChildren<SkinAutoScroller>();
    RunFor(0.2);
    scroller->GetNode()->SetActive(false);
    scroller->ReleaseAll();
    strips->FindDescendant("Strips")->SetLocalScale(0.5f);
    scroller->GetNode()->SetActive(true);
    RunFor(0.2);
    const auto cells = scroller->GetComponentsInChildren<CharacterSkinPreview>();
    ASSERT_EQ(cells.size(), 5u);  // 1000 wide in steps of 360, drawn at half size.
    EXPECT_THAT(XsOf(cells), testing::ElementsAre(0, 360, 720, 1080, 1440));

    std::vector<int> skinIds;
    for (const SkinSpec& skin : SkinTables::All(eSkinCategory::CHARACTER)) skinIds.push_back(skin.id);
    std::ranges::sort(skinIds);
    const int equippedWeapon = Data().WeaponSkin->GetEquippedSkinId();
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->CharacterSkinId(), skinIds[i % skinIds.size()]);
        EXPECT_EQ(cells[i]->WeaponSkinId(), equippedWeapon);
    }

    RunFor(2 * 2.4 + 1);  // Two steps: the first cell stands at -720, still inside the limit of -(500 + 360).
    EXPECT_THAT(XsOf(cells), testing::ElementsAre(-720, -360, 0, 360, 720));
    RunFor(2.4);  // At -1080 it has passed it, and moves right by five strides.
    EXPECT_THAT(XsOf(cells), testing::ElementsAre(720, -720, -360, 0, 360));
    EXPECT_EQ(cells[0]->CharacterSkinId(), skinIds[5 % skinIds.size()]);
    EXPECT_EQ(cells[1]->CharacterSkinId(), skinIds[1]);
}

// Two cells take turns over the banner's list; a hero past the end of the weapon list holds the player's own weapon.
// Stopped in the middle of a step the cells stay put, and the next enabling sets them out afresh.
TEST_F(SkinScreens, TheBannerTurnsTwoCellsOverItsListAndStartsAfreshWhenEnabled) {
    const Ref<Node> strips = engine::Instantiate("SkinCarousels", PopupManager::Parent());
    const Ref<CharacterSkinBanner> banner = strips->GetComponentInChildren<CharacterSkinBanner>();
    const Ref<CharacterSkinPreview> cellA =
        banner->GetNode()->FindDescendant("CellA")->GetComponent<CharacterSkinPreview>();
    const Ref<CharacterSkinPreview> cellB =
        banner->GetNode()->FindDescendant("CellB")->GetComponent<CharacterSkinPreview>();
    // As the template sets it out: skins 1 to 4, weapons 1 and 2 for the first two, steps of 1000.
    const std::vector<int> skinIds{1, 2, 3, 4};
    const int equippedWeapon = Data().WeaponSkin->GetEquippedSkinId();
    const auto weaponAt = [&](int index) { return index < 2 ? index + 1 : equippedWeapon; };
    const auto indexOf = [&](const Ref<CharacterSkinPreview>& cell) {
        return static_cast<int>(std::ranges::find(skinIds, cell->CharacterSkinId()) - skinIds.begin());
    };
    RunFor(0.2);
    EXPECT_EQ(XOf(cellA), 0);
    EXPECT_EQ(XOf(cellB), 1000);
    const int start = indexOf(cellA);
    ASSERT_LT(start, 4);
    EXPECT_EQ(indexOf(cellB), (start + 1) % 4);
    EXPECT_EQ(cellA->WeaponSkinId(), weaponAt(start));
    EXPECT_EQ(cellB->WeaponSkinId(), weaponAt((start + 1) % 4));

    RunFor(2.4);
    EXPECT_EQ(XOf(cellA), 1000);
    EXPECT_EQ(XOf(cellB), 0);
    EXPECT_EQ(indexOf(cellA), (start + 2) % 4);
    EXPECT_EQ(cellA->WeaponSkinId(), weaponAt((start + 2) % 4));

    RunFor(1.95);  // Halfway through the next step.
    banner->SetEnabled(false);
    const float stoppedAt = XOf(cellB);
    EXPECT_GT(stoppedAt, -1000);
    EXPECT_LT(stoppedAt, 0);
    RunFor(3);
    EXPECT_EQ(XOf(cellB), stoppedAt);
    banner->SetEnabled(true);
    RunFor(0.1);
    EXPECT_EQ(XOf(cellA), 0);
    EXPECT_EQ(XOf(cellB), 1000);
}

// A strip whose cell cannot be made says so once for each cell and stays empty; a banner of one skin shows it in both
// of its cells, step after step.
TEST_F(SkinScreens, AStripWithoutItsCellStaysEmptyAndABannerOfOneSkinKeepsIt) {
    engine::Templates::Get().LoadText(R"(<Templates>
      <Canvas name="SkinStripsFaulty">
        <Column anchor="center" size="1080 1080" gap="24" padding="0 40">
          <Rect component="CharacterSkinBanner" height="480" skinIds="3" pageWidth="1000" link.cellA="CellA"
                link.cellB="CellB">
            <Include template="CharacterSkinPreview" name="CellA"/>
            <Include template="CharacterSkinPreview" name="CellB"/>
          </Rect>
          <Rect component="SkinAutoScroller" height="480" pageWidth="360" prefabKey="NoSuchCell"/>
        </Column>
      </Canvas>
    </Templates>)",
                                      "skin_strips_faulty.xml");
    const Ref<Node> strips = engine::Instantiate("SkinStripsFaulty", PopupManager::Parent());
    const Ref<SkinAutoScroller> scroller = strips->GetComponentInChildren<SkinAutoScroller>();
    const auto cells =
        strips->GetComponentInChildren<CharacterSkinBanner>()->GetComponentsInChildren<CharacterSkinPreview>();
    const auto failures = [&] {
        return std::ranges::count_if(_log.Errors(), [](const std::string& error) {
            return error.find("[SkinAutoScroller] 프리팹 로드 실패 — NoSuchCell") != std::string::npos;
        });
    };
    RunFor(0.2);
    EXPECT_EQ(failures(), 5);
    EXPECT_FALSE(scroller->IsBuilt());
    EXPECT_FALSE(scroller->IsBuilding());
    EXPECT_EQ(scroller->CellCount(), 0);
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) EXPECT_EQ(cell->CharacterSkinId(), 3);

    RunFor(3 * 2.4);
    EXPECT_EQ(failures(), 5);
    EXPECT_EQ(scroller->CellCount(), 0);
    for (const auto& cell : cells) EXPECT_EQ(cell->CharacterSkinId(), 3);
    EXPECT_THAT(XsOf(cells), testing::UnorderedElementsAre(0, 1000));
}

// The dome's tab waits for the dome upgrade: asked for, it falls back to the first tab, and tapped, it stays
// unselected.
TEST_F(SkinScreens, ALockedDomeTabIsNeverSelected) {
    Launch();
    EnterLobby();
    ASSERT_FALSE(Data().Content->IsUnlocked(eContent::DomeUpgrade));
    const Ref<PopupSkinEffect> effects = PopupManager::Show<PopupSkinEffect>();
    effects->SetData(eSkinCategory::DOME);
    EXPECT_EQ(effects->SelectedTab(), 0);
    EXPECT_EQ(effects->GetSelectedCategory(), eSkinCategory::CHARACTER);

    effects->SelectTab(1);
    ASSERT_EQ(effects->GetSelectedCategory(), eSkinCategory::CORE);
    effects->SelectTab(2);
    EXPECT_EQ(effects->GetSelectedCategory(), eSkinCategory::CORE);
}

// A block for each stat in the order of its first appearance, and in it the skins in the order of their ids, whatever
// the order in which they were unlocked.
TEST_F(SkinScreens, OwnedStatsGoStatByStatAndSkinBySkin) {
    PlayerDomeSkin& skins = *Data().DomeSkin;
    for (const int skinId : {4, 1}) {
        skins.AddAmount(skinId, 10);
        ASSERT_TRUE(skins.AddSkin(skinId));
    }
    const auto blocks = CollectOwnedSkinStats(eSkinCategory::DOME);
    ASSERT_EQ(blocks.size(), 2u);  // The default skin adds nothing.
    EXPECT_EQ(blocks[0].first, eStat::HP);
    EXPECT_EQ(blocks[1].first, eStat::ATK);
    ASSERT_EQ(blocks[0].second.size(), 2u);
    EXPECT_EQ(blocks[0].second[0].skinId, 1);
    EXPECT_EQ(blocks[0].second[1].skinId, 4);
    EXPECT_FLOAT_EQ(blocks[0].second[0].value + blocks[0].second[1].value,
                    PopupDomeOwnedStats::GetValue(eDomeStatSource::SKIN, eStat::HP));
}

// The dome's health by source: a promotion row holds the whole stats of its level, and the research bonus is a share of
// the promotion's health; a research that is still locked adds nothing.
TEST_F(SkinScreens, TheDomeDefenceCountsEachSourceOnce) {
    PlayerDome& dome = *Data().Dome;
    ASSERT_EQ(dome.GetLevel(), 0);
    EXPECT_EQ(PopupDomeOwnedStats::GetValue(eDomeStatSource::PROMOTION, eStat::HP), 0);
    EXPECT_EQ(PopupDomeOwnedStats::GetValue(eDomeStatSource::SCIENCE, eStat::HP), 0);
    EXPECT_EQ(PopupDomeOwnedStats::GetValue(eDomeStatSource::BASE, eStat::DOME_DMG_REDUCE_ADD), 0);
    EXPECT_GT(PopupDomeOwnedStats::GetValue(eDomeStatSource::BASE, eStat::HP), 0);

    dome.Level = 3;
    dome.UpdateStat();
    const double promotionHp = dome.GetPromotionHp();
    EXPECT_DOUBLE_EQ(PopupDomeOwnedStats::GetValue(eDomeStatSource::PROMOTION, eStat::HP), promotionHp);
    // Two researches are open at level 3, each at its free first level: 2% of the promotion's health.
    EXPECT_NEAR(PopupDomeOwnedStats::GetValue(eDomeStatSource::SCIENCE, eStat::HP), promotionHp * 0.02, 1e-4);
    EXPECT_DOUBLE_EQ(PopupDomeOwnedStats::GetValue(eDomeStatSource::SCIENCE, eStat::DOME_DMG_REDUCE_ADD),
                     PlayerDome::GetScienceStatValue(2, 1));
}

}  // namespace
}  // namespace game
