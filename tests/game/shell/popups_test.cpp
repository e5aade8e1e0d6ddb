/*
 * Opens popups through PopupManager on a simulated engine and checks which of them stay open,
 * their sorting orders and the callbacks that run on the way out. The Popups fixture writes small
 * templates for the stack and animation tests, while the message and gem tests go through the
 * static Show functions of PopupCommon and PopupGemConfirm. Time moves on only where a test steps
 * the engine, so an expectation placed right after a call checks what that call did at once.
 * JournalPopup adds a record of waking and showing, kept in one list for all its instances.
 */
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/shell/popups/popup_common.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/shell_test.h"
#include "platform/platform.h"

namespace game {

/// Writes down when it wakes and when it is shown.
class JournalPopup final : public PopupBase {
public:
    // The list belongs to an engine service, not to an instance, so entries from different popups
    // land in one sequence and outlive the popups that wrote them.
    static std::vector<std::string>& Journal() { return engine::Engine::Service<Shared>().journal; }

    void Awake() override { Journal().push_back(GetNode()->Name() + ".Awake"); }
    void Show() override {
        // The entry is written before the base class runs, so whatever PopupBase::Show sets off is
        // journalled after it.
        Journal().push_back(GetNode()->Name() + ".Show");
        PopupBase::Show();
    }

private:
    struct Shared {
        std::vector<std::string> journal;
    };
};

QS_COMPONENT(JournalPopup);

namespace {

class Popups : public ShellTest {
protected:
    // Loads a one-off TOAST template and shows it by name. The counter gives each call its own
    // name (TestPopup1, TestPopup2), so several popups of one type can be open together. The
    // attributes go inside the Popup tag and the children between its tags.
    Ref<PopupBase> Open(const std::string& attributes = "", const std::string& children = "") {
        const std::string name = "TestPopup" + std::to_string(++_count);
        Load("<Popup name='" + name + "' component='PopupBase' popupType='TOAST' " + attributes + ">" + children +
             "</Popup>");
        return PopupManager::ShowByName(name);
    }
    static int OrderOf(Ref<PopupBase> popup) { return popup->GetComponent<engine::Canvas>()->SortingOrder(); }

    int _count = 0;
};

TEST_F(Popups, StackInStepsOfTenAboveThoseThatCount) {
    const auto message = PopupCommon::ShowInfo("", "");
    EXPECT_EQ(OrderOf(message), 10);
    // Order 500 belongs to a popup that the stack ignores, so the next one gets 10 + 10 = 20, not
    // 510.
    Open("isIgnoreStackLayer='true' isFixStackLayer='true' order='500'");
    EXPECT_EQ(OrderOf(Open()), 20);
    // Showing the message again gives back the same instance and lifts it above the newest counted
    // popup: 20 + 10 = 30.
    EXPECT_EQ(PopupManager::Show<PopupCommon>(), message);
    EXPECT_EQ(OrderOf(message), 30);
    // This one keeps its fixed order of 100 but does count, so the next popup gets 110.
    Open("isFixStackLayer='true' order='100'");
    EXPECT_EQ(OrderOf(Open()), 110);
    // Four count: the message, the one at 20, the one at 100 and the one at 110. The total of five
    // adds the ignored popup at 500.
    EXPECT_EQ(PopupManager::StackCount(), 4);
    EXPECT_EQ(PopupManager::AllStackCount(), 5);
    EXPECT_FALSE(PopupManager::Show(ePopupType::BOSS_TOAST));
}

TEST_F(Popups, EveryAnimationClosesOnceAndReopensCleanlyWhileTimeStandsStill) {
    // With game time stopped, an animation that ran on scaled time would never reach its end.
    Time::SetTimeScale(0);
    for (const std::string animType : {"None", "Fade", "Bubble", "Slide_Bounce", "Slide_Cubic", "FullScreen_Bubble"}) {
        SCOPED_TRACE(animType);
        const auto popup = Open("animType='" + animType + "'");
        const auto window = Part(popup, "Window")->GetComponent<engine::RectTransform>();
        int closings = 0;
        popup->AddInstantCloseAction([&] { ++closings; });
        _engine.StepSeconds(0.1);
        // The second Hide comes while the first is already under way and must not run the close
        // action again.
        popup->Hide();
        popup->Hide();
        _engine.StepSeconds(0.1);
        EXPECT_EQ(closings, 1);

        // Reopening comes 0.1 s after hiding. Half a second later the popup must still be active
        // with full alpha, scale 1 and a centred window, so nothing left over from the closing may
        // switch it off or stay in its transform.
        popup->Show();
        _engine.StepSeconds(0.5);
        EXPECT_TRUE(popup->IsActiveSelf());
        EXPECT_EQ(popup->GetComponent<engine::CanvasGroup>()->Alpha(), 1);
        EXPECT_NEAR(base::Length(window->WorldCenter() - Vec2(540, 960)), 0, 0.5);
        EXPECT_NEAR(window->GetNode()->LocalScale().x, 1, 1e-4);

        popup->Hide();
        _engine.StepSeconds(0.5);
        EXPECT_FALSE(popup->IsActiveSelf());
        // The count stays at 1 through a second full closing, because a close action serves one
        // closing and is not kept for the reopened popup.
        EXPECT_EQ(closings, 1);
    }
}

TEST_F(Popups, AnAnimatorOpensFromItsStartAndClosesByItsTrigger) {
    const auto popup =
        Open("animType='Animator'",
             "<Animator bind='animator'><Clip name='Open' length='0.3'/><Clip name='Close' length='0.3'/></Animator>");
    const auto animator = popup->GetComponentInChildren<engine::Animator>();
    popup->Hide();
    _engine.StepSeconds(0.1);
    EXPECT_EQ(animator->StateName(), "Close");
    // Show arrives 0.1 s into the 0.3 s Close clip. The 0.5 s that follow outlast either clip, so
    // an old closing that still ran to its end would leave the popup inactive.
    popup->Show();
    _engine.StepSeconds(0.5);
    EXPECT_EQ(animator->StateName(), "Open");
    EXPECT_TRUE(popup->IsActiveSelf());
}

// Whatever waited for a popup to close runs inside its closing, and may open the next popup from there: it must wake
// before it is shown, and where it cannot wake (the shell is being torn down) it must not be shown at all.
TEST_F(Popups, APopupOpenedFromAnotherOnesClosingWakesBeforeItIsShownOrDoesNotOpen) {
    Load(
        "<Popup name='PopupFirst' component='JournalPopup' popupType='TOAST' animType='None'/>"
        "<Popup name='PopupNext' component='JournalPopup' popupType='BOSS_TOAST'/>");
    // Each case holds a way to end the first popup and the journal expected from it. An empty
    // journal also means that Show must give back no popup.
    const std::vector<std::tuple<std::string, std::function<void(Ref<PopupBase>)>, std::vector<std::string>>> cases = {
        {"closed", [](Ref<PopupBase> first) { first->Hide(); }, {"PopupNext.Awake", "PopupNext.Show"}},
        {"switched off", [](Ref<PopupBase> first) { first->SetActive(false); }, {"PopupNext.Awake", "PopupNext.Show"}},
        {"shell torn down",
         [](Ref<PopupBase>) { engine::DestroyImmediate(PopupManager::Inst()->GetNode()->Root()); },
         {}},
    };
    for (const auto& [name, close, expected] : cases) {
        SCOPED_TRACE(name);
        const auto first = PopupManager::Show(ePopupType::TOAST);
        // Showing the first popup wrote its own entries, which would otherwise stand in front of
        // the expected ones.
        JournalPopup::Journal().clear();
        Ref<PopupBase> next;
        // This runs inside close(first), so next is already set when that call returns, with no
        // engine step between.
        first->AddInstantCloseAction([&] { next = PopupManager::Show(ePopupType::BOSS_TOAST); });
        close(first);
        EXPECT_EQ(JournalPopup::Journal(), expected);
        EXPECT_EQ(next != nullptr, !expected.empty());
        // The second case expects PopupNext to wake again, so the instance from the case before
        // has to be gone first.
        PopupManager::DestroyAll();
        _engine.Step();
    }
}

TEST_F(Popups, TwoOfOneTypeCloseOnTheirOwn) {
    Open()->Hide();
    const auto second = Open();
    // The task is taken while the first popup may still be closing. It must complete with the
    // second popup's own Hide, at once and without a step.
    const engine::Task<> closed = second->WaitForClose();
    _engine.StepSeconds(0.5);
    EXPECT_EQ(PopupManager::AllStackCount(), 1) << "the end of the first one's closing took the second off the stack";
    second->Hide();
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_EQ(PopupManager::AllStackCount(), 0);
}

TEST_F(Popups, BackKeyClosesTheNewestUnlessOneBlocks) {
    const auto older = Open();
    Open();
    const auto blocker = Open("closeByEscapeType='BLOCK_ESCAPE'");
    const auto ignored = Open("closeByEscapeType='IGNORE'");
    // Going down from the newest, the key passes over the ignoring popup and stops at the blocker,
    // so all four stay.
    PressBack();
    EXPECT_EQ(PopupManager::AllStackCount(), 4);

    blocker->Hide();
    // With the blocker gone, the unnamed popup is the newest that accepts the key.
    PressBack();
    EXPECT_THAT(PopupManager::Stack(), testing::ElementsAre(older, ignored));
    // Switching a popup off takes it off the stack too, so the next press closes the older one
    // instead of being spent on this one.
    Open()->SetActive(false);
    PressBack();
    EXPECT_THAT(PopupManager::Stack(), testing::ElementsAre(ignored));
}

TEST_F(Popups, CloseActionRunsOnceForEveryWayOutButOk) {
    // The last three ways never touch the popup's own buttons: it is hidden with the rest, has its
    // content replaced by a new message, or is destroyed.
    const std::pair<std::function<void(PopupCommon&)>, std::string> waysOut[] = {
        {&PopupCommon::OnClickOk, "ok"},
        {&PopupCommon::OnClickClose, "close"},
        {[&](PopupCommon&) { PressBack(); }, "close"},
        {[](PopupCommon&) { PopupManager::HideAll(); }, "close"},
        {[](PopupCommon&) { PopupCommon::ShowInfo("", "next"); }, "close"},
        {[](PopupCommon&) { PopupManager::DestroyAll(); }, "close"}};
    for (const auto& [leave, expected] : waysOut) {
        // Both actions append to one string, so a double run would read "closeclose" and a wrong
        // one would show as well.
        std::string ran;
        leave(*PopupCommon::ShowConfirm("", "", [&] { ran += "ok"; }, [&] { ran += "close"; }));
        _engine.StepSeconds(0.5);
        EXPECT_EQ(ran, expected);
    }
}

TEST_F(Popups, AMessageOpenedByAButtonStaysOpen) {
    const auto next = [] { PopupCommon::ShowInfo("", "next"); };
    for (const char* button : {"btnOk", "btnClose"}) {
        const auto popup = PopupCommon::ShowConfirm("", "first", next, next);
        _engine.StepSeconds(0.5);
        Tap(Part(popup, button));
        _engine.StepSeconds(0.5);
        EXPECT_TRUE(PopupManager::IsOpened(ePopupType::COMMON));
        // The text is read through the reference to the first popup, because the new message
        // reuses that instance. Its closing must therefore not take the new message along.
        EXPECT_EQ(TextOf(popup, "txtDesc"), "next");
    }
}

TEST_F(Popups, ServerErrorsAreShownInWordsWhereThereAreAny) {
    EXPECT_THAT(TextOf(PopupCommon::ShowNetworkError("Maintenance", "x"), "txtDesc"),
                testing::HasSubstr("maintenance"));
    // A code without words of its own is shown as "[code] message". The brackets stay when the
    // code is empty, and an empty message leaves no trailing space.
    EXPECT_EQ(TextOf(PopupCommon::ShowNetworkError("E1", "Server busy"), "txtDesc"), "[E1] Server busy");
    EXPECT_EQ(TextOf(PopupCommon::ShowNetworkError("E1", ""), "txtDesc"), "[E1]");
    EXPECT_EQ(TextOf(PopupCommon::ShowNetworkError("", "timeout"), "txtDesc"), "[] timeout");
}

TEST_F(Popups, AFatalMessageStaysAndQuits) {
    const auto popup = PopupCommon::ShowMaintenance();
    PressBack();
    // Ok asks the engine to quit but leaves the message up, so the player can't return to the game
    // behind it.
    popup->OnClickOk();
    EXPECT_TRUE(_engine.IsQuitRequested());
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::COMMON));
}

TEST_F(Popups, GemsAreSpentOnlyWhenConfirmedAffordableAndOnline) {
    const int64_t gems = Held(eItem::GEM);
    int bought = 0;
    const auto ask = [&](int64_t cost) { return PopupGemConfirm::Show(cost, "test", "test", [&] { ++bought; }); };

    ask(10)->OnClickClose();
    ask(gems + 1)->OnClickOk();
    platform::Platform::Current().SetReachable(false);
    ask(10)->OnClickOk();
    platform::Platform::Current().SetReachable(true);
    // No callback is given here, so the check is that Ok takes no gems by itself and copes with an
    // empty action.
    PopupGemConfirm::ShowConfirmOnly(10, {})->OnClickOk();
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(Held(eItem::GEM), gems);

    const auto popup = ask(10);
    popup->GetComponentInChildren<engine::Toggle>()->SetOn(true);
    popup->OnClickOk();
    // With the toggle set, the next request skips the question and spends directly. That makes two
    // purchases of 10, hence 2 bought and 20 gems fewer.
    EXPECT_FALSE(ask(10)) << "it asked again on the same day";
    EXPECT_EQ(bought, 2);
    EXPECT_EQ(Held(eItem::GEM), gems - 20);
    // The forced variant opens in spite of the toggle.
    EXPECT_TRUE(PopupGemConfirm::ShowForce(10, "test", "test", {}));
    support::AdvanceClock(12 * 60 * 60);
    EXPECT_TRUE(ask(10));
}

}  // namespace
}  // namespace game
