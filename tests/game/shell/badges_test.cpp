/*
 * Tests the tree of red dots, the passes that recompute it, and the conditions and shortcuts of a
 * new player. Dots are addressed by slash-separated paths, and a group is lit through the leaves
 * below it. A request marks which checks to run, and the manager works through them as the engine
 * steps, so a test makes its request and then steps before it reads a dot. The checks and the
 * clock can be replaced, which lets one test measure a pass exactly.
 */
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/condition_helper.h"
#include "game/helpers/item_extension.h"
#include "game/helpers/path_shortcut.h"
#include "game/save/player_content.h"
#include "game/save/player_stage.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/badges/ui_red_dot.h"
#include "game/shell/popups/popup_common.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/shell_test.h"
#include "support/log_capture.h"

namespace game {
namespace {

class Badges : public ShellTest {
protected:
    static bool IsLit(std::string_view path) { return RedDotManager::GetRedDot(path)->value; }
};

TEST_F(Badges, AGroupIsLitWhileAnyLeafIs) {
    RedDotManager::Inst()->Initialize();
    const auto view = Show<UIRedDot>("<BadgeDot key='A'/>");
    _engine.Step();
    RedDotManager::SetRedDot("A/B/C", true);
    RedDotManager::SetRedDot("A/B/D", true);
    RedDotManager::SetRedDot("A/B/C", false);
    // On the group key, Hide leaves the dot on because D below it is still lit. On the leaf key
    // further down it clears the leaf, and A goes dark with it.
    view->Hide();
    EXPECT_TRUE(view->IsActive());

    view->SetKey("A/B/D");
    view->Hide();
    EXPECT_FALSE(view->IsActive());
    EXPECT_FALSE(IsLit("A"));

    RedDotManager::Inst()->Dispose();
    RedDotManager::SetRedDot("A/B/D", true);
    EXPECT_FALSE(view->IsActive()) << "it belongs to the tree that was dropped";
}

TEST_F(Badges, APassYieldsWhenSlowAndSurvivesAFailingCheck) {
    // The checks and the clock are lambdas without captures, so the counter they share has to be
    // static.
    static framework::Static<int64_t> microseconds;
    // The order matters: 1999 plus 1 makes 2000 microseconds by the third check, with the failing
    // one in between. The pass yields there, which leaves the fourth check for the next step.
    static constexpr BadgeCheck kChecks[] = {{eRedDotFlag::TOWER, [](bool) { *microseconds += 1999; }},
                                             {eRedDotFlag::CHIP, [](bool) { throw std::runtime_error("broken"); }},
                                             {eRedDotFlag::QUEST, [](bool) { *microseconds += 1; }},
                                             {eRedDotFlag::PASS, [](bool) { RedDotManager::SetRedDot("LAST", true); }}};
    const support::LogCapture log;
    const auto manager = RedDotManager::Inst();
    manager->checks = kChecks;
    manager->readMicroseconds = [] { return *microseconds; };
    ASSERT_FALSE(IsLit("LAST"));

    RedDotManager::AddRequest(eRedDotFlag::ALL);
    manager->Initialize();
    EXPECT_EQ(*microseconds, 2000);
    EXPECT_FALSE(IsLit("LAST"));
    // Arrives while the first pass is unfinished. Served once, it takes the clock from 2000 to
    // 3999; lost, it would stay at 2000, and served twice it would reach 5998.
    RedDotManager::AddRequest(eRedDotFlag::TOWER);
    _engine.Step();
    EXPECT_TRUE(IsLit("LAST"));
    EXPECT_TRUE(log.Contains("broken"));

    _engine.StepSeconds(1);
    EXPECT_EQ(*microseconds, 3999) << "a request that came during the pass was lost, or served twice";
    RedDotManager::SetRedDot("LAST", false);
    // Nothing was requested, so the dot can come back just because the manager runs its checks
    // again on its own within this time.
    _engine.StepSeconds(60);
    EXPECT_TRUE(IsLit("LAST"));
}

TEST_F(Badges, FollowTheSaveOnceTheirContentIsOpen) {
    const support::LogCapture log;
    const char* const paths[] = {"HERO/TRAIT",
                                 "HERO/EQUIPMENT/EQUIP_BETTER",
                                 "HERO/EQUIPMENT/ENHANCE/HELMET",
                                 "TOWER/TOWER_1",
                                 "HOME/STAGEPROGRESS/NORMAL",
                                 "HOME/PATROL",
                                 "SHIELD_DUNGEON/DAILY",
                                 "SHOP"};
    const auto recheck = [&] {
        RedDotManager::AddRequest(eRedDotFlag::ALL);
        _engine.StepSeconds(0.4);
    };
    RedDotManager::Inst()->Initialize();
    // All that the eight paths need is granted while their content is still locked. The dark dots
    // of the first recheck and the lit ones of the second therefore differ by the unlock alone.
    for (const eItem item : {eItem::GOLD, eItem::TRAIT_STONE, eItem::EQ_LEVEL_SCROLL_HELMET})
        support::Give(item, 100'000);
    support::Give(ToEnhanceItem(eTowerType::TOWER1), 100);
    support::Give(SpecExtension::GetByMainType(Facade::Spec()->TItem(), eItemMainType::EQUIPMENT).back()->Type);
    Data().StageProgress->TryClearStage(1001, 100);
    support::AdvanceClock(60 * 60);
    ASSERT_FALSE(IsLit("HOME"));
    recheck();
    for (const char* path : paths) EXPECT_FALSE(IsLit(path)) << path;

    Data().Content->ForceUnlockAll();
    recheck();
    for (const char* path : paths) EXPECT_TRUE(IsLit(path)) << path;
    // Guards against an unlock that lights everything: these two are open as well, but nothing was
    // granted for them, such as a scroll for the shoes.
    EXPECT_FALSE(IsLit("HOME/STAGEPROGRESS/ELITE"));
    EXPECT_FALSE(IsLit("HERO/EQUIPMENT/ENHANCE/SHOES"));

    // No request is made after the gold is spent, so the change of the amount itself has to bring
    // on the recheck.
    ItemSystem::Use(eItem::GOLD, Held(eItem::GOLD), "test", "test");
    _engine.StepSeconds(0.4);
    EXPECT_FALSE(IsLit("TOWER/TOWER_1"));
    EXPECT_FALSE(IsLit("HERO/TRAIT"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

using Conditions = ShellTest;

TEST_F(Conditions, OfANewPlayer) {
    using enum eConditionType;
    // None holds whatever its value, here 999. Stage holds at 0, but AdWatch and UnlockSkinDome
    // fail at 0, so a zero value does not satisfy a condition by itself.
    const std::tuple<eConditionType, int, bool> cases[] = {
        {None, 999, true},          {Stage, 0, true},     {Stage, 1, false},    {AdWatch, 0, false},
        {UnlockSkinDome, 0, false}, {KillBoss, 1, false}, {FirstLogin, 1, true}};
    for (const auto& [condition, value, holds] : cases) {
        EXPECT_EQ(ConditionHelper::IsSatisfied(condition, value), holds) << base::EnumName(condition);
    }
}

TEST_F(Conditions, AShortcutThatLeadsNowhereClosesNoPopup) {
    PopupCommon::ShowInfo("", "");
    PathShortcut::Go(ePathType::TOWER);
    PathShortcut::Go(ePathType::DAILY_QUEST);
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::COMMON));
    // The counterpart: this shortcut does lead somewhere for a new player and closes the popup, so
    // the two before it left it open because they were refused.
    PathShortcut::Go(ePathType::ENERGY_REFILL);
    EXPECT_FALSE(PopupManager::IsOpened(ePopupType::COMMON));
}

}  // namespace
}  // namespace game
