/*
 * Exercises the shell's shared services: the loading overlay, sound, reminders, screen fader,
 * toasts, flying icons and tooltips. Each test calls a service, steps the engine and looks at the
 * outcome from outside, through hit tests, sound handles, scheduled notifications or scene nodes.
 * The step lengths sit just before and just after the moment a change is due, so altering a
 * duration in a service can break a test here. Sound and reminders need their managers initialized
 * before use.
 */
#include "engine/ui/image.h"
#include "framework/module/time_system.h"
#include "game/economy/calendars/energy_recharge_manager.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/loading_manager.h"
#include "game/shell/notification_manager.h"
#include "game/shell/option_manager.h"
#include "game/shell/screen_fade_in_out.h"
#include "game/shell/shell_test.h"
#include "game/shell/sound_manager.h"
#include "game/shell/toasts/toast_content_unlock.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/ui_tooltip_manager.h"
#include "platform/notifications/notification_center.h"

namespace game {
namespace {

using ShellServices = ShellTest;

TEST_F(ShellServices, OverlayDimsAtOnceOrTenSecondsAfterTheLastChange) {
    // The overlay takes touches before it is visible, so blocking is tested by what lies under a
    // point, apart from IsShowingLoading.
    const auto isBlocked = [] { return static_cast<bool>(engine::Input::HitTest({100, 100})); };
    LoadingManager::AddRequest("a", eLoadingType::SOFT_WAIT_BLOCK);
    EXPECT_TRUE(isBlocked());
    _engine.StepSeconds(6);
    LoadingManager::AddRequest("b", eLoadingType::JUST_WAIT_BLOCK);
    // The key "b" is already held, and HARD_BLOCK under it does not dim at once, unlike the same
    // type under the new key "c" further down.
    LoadingManager::AddRequest("b", eLoadingType::HARD_BLOCK);
    // This is 15.9 s after "a" but 9.9 s after "b". The wait starts over with the later request,
    // so nothing is dimmed until 10 s after it.
    _engine.StepSeconds(9.9);
    EXPECT_FALSE(LoadingManager::IsShowingLoading());
    _engine.StepSeconds(0.2);
    EXPECT_TRUE(LoadingManager::IsShowingLoading());

    // One removal is enough for a key that was added twice. The dimming goes although "a" is still
    // waiting.
    LoadingManager::RemoveRequest("b");
    EXPECT_FALSE(LoadingManager::IsShowingLoading());
    LoadingManager::AddRequest("c", eLoadingType::HARD_BLOCK);
    EXPECT_TRUE(LoadingManager::IsShowingLoading());
    LoadingManager::Clear();
    _engine.Step();
    EXPECT_FALSE(isBlocked());
}

TEST_F(ShellServices, SoundFollowsTheSwitchesAndThePause) {
    const auto options = OptionManager::Inst();
    options->Initialize();
    SoundManager::Inst()->Initialize();

    SoundManager::PlayBGM("BGM_Lobby");
    const engine::Sound music = engine::Audio::Get().Music();
    // Asking for the track that is already playing must not restart it: the handle taken before
    // this call still has to be valid below.
    SoundManager::PlayBGM("BGM_Lobby");
    const engine::Sound hit = SoundManager::PlaySFX("SFX_Hit");
    const engine::Sound click = SoundManager::PlaySFX("SFX_Click");
    // The pause reaches the hit sound, while the click and the music play on.
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::PAUSE, 0);
    EXPECT_TRUE(hit.IsPaused());
    EXPECT_TRUE(click && !click.IsPaused());
    EXPECT_TRUE(music && !music.IsPaused());

    SoundManager::PlayUIBGM("BGM_Boss");
    // The lobby music is paused, not stopped, so the same handle can carry on once the boss track
    // ends.
    EXPECT_TRUE(music.IsPaused());
    SoundManager::StopAndPlayPrevUIBGM("BGM_Boss");
    EXPECT_FALSE(music.IsPaused());

    options->Music = options->Sfx = false;
    options->Save();
    // Loading puts the saved switches into effect: a new sound gives an empty handle, and the
    // running music drops to volume 0.
    options->Load();
    EXPECT_FALSE(SoundManager::PlaySFX("SFX_Popup"));
    EXPECT_EQ(music.Volume(), 0);
    // A track asked for while music is off is remembered, and it is the one heard when the switch
    // comes back on.
    SoundManager::PlayBGM("BGM_Game");
    options->Music = true;
    options->Apply();
    EXPECT_EQ(engine::Audio::Get().Music().Name(), "BGM_Game");
}

TEST_F(ShellServices, RemindersAreScheduledOnlyWhileAway) {
    // This is a reference to the live list, so each check below sees what the latest pause or
    // resume did to it.
    const auto& scheduled = platform::NotificationCenter::Get().Scheduled();
    const auto now = [] { return base::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).ToLocalTime(); };
    NotificationManager::Inst()->Initialize().Forget();
    // With energy filled up there is no recharge to announce, which leaves the daily reminder as
    // the only entry.
    support::Give(eItem::ENERGY, 1000);
    _engine.SetPaused(true);
    ASSERT_EQ(scheduled.size(), 1);
    const base::DateTime daily = scheduled.at(1100).fireTime;
    EXPECT_EQ(daily.ToString("HH:mm:ss"), "19:00:00");
    // The reminder takes the next 19:00 to come. Pausing at 20:00, for example, must give
    // tomorrow's, not one already past.
    EXPECT_TRUE(daily > now() && daily <= now().AddDays(1));
    _engine.SetPaused(false);
    EXPECT_TRUE(scheduled.empty());

    ItemSystem::Use(eItem::ENERGY, Held(eItem::ENERGY), "test", "test");
    _engine.SetPaused(true);
    // With all energy spent, a second reminder falls due at the moment the recharge will be full.
    EXPECT_EQ(scheduled.at(1110).fireTime, now().AddSeconds(EnergyRechargeManager::GetRemainFullChargeTimeSec()));
}

TEST_F(ShellServices, FaderRunsItsActionWhileTheScreenIsCovered) {
    const auto fader = Show<ScreenFadeInOut>("<Rect component='ScreenFadeInOut'><Image bind='bgScreenUI'/></Rect>");
    const auto cover = fader->GetComponentInChildren<engine::Image>();
    // Starting from 0 makes the check fail too if the action never runs.
    float alphaAtAction = 0;
    fader->FadeOutIn({0, 0, 0, 1}, [&] { alphaAtAction = cover->Alpha(); });
    _engine.StepSeconds(0.9);
    // The alpha was read inside the action, so 1 means the scene behind could change unseen. The
    // cover is still up at 0.9 s and gone by 1.1 s.
    EXPECT_EQ(alphaAtAction, 1);
    EXPECT_TRUE(cover->IsActiveSelf());
    _engine.StepSeconds(0.2);
    EXPECT_FALSE(cover->IsActiveSelf());
}

TEST_F(ShellServices, ASecondToastGetsItsFullTime) {
    ToastManager::ShowText("first");
    _engine.StepSeconds(1);
    const auto toast = ToastManager::Show<PopupToast>();
    toast->SetData("second");
    // This is 3.3 s after the first toast but 2.3 s after the second. A timer left over from the
    // first would have ended the toast by now, since a toast is gone 2.5 s after it is shown.
    _engine.StepSeconds(2.3);
    EXPECT_TRUE(toast->IsActiveSelf());
    _engine.StepSeconds(0.2);
    EXPECT_FALSE(toast->IsActiveSelf());
}

TEST_F(ShellServices, AnUnlockAnnouncementAlwaysEnds) {
    const auto announce = [] { return ToastManager::Show<ToastContentUnlock>()->PlayAsync(eContent::Hero); };
    // The limit turns an announcement that never finishes into a failed expectation instead of an
    // endless wait.
    const auto ends = [&](engine::Task<> task) { return _engine.StepUntil([&] { return task.IsCompleted(); }, 5); };

    EXPECT_TRUE(ends(announce())) << "with no button to fly to";
    Show<engine::RectTransform>("<Rect component='ObjectReference' referenceType='LOBBY_HERO'/>");
    EXPECT_TRUE(ends(announce()));

    const engine::Task<> interrupted = announce();
    _engine.StepSeconds(1.5);
    EXPECT_FALSE(interrupted.IsCompleted());
    // Destroying the toast in mid-flight must still complete the task, or whoever awaits it would
    // hang, and must leave no flying icon behind.
    ToastManager::DestroyAll();
    _engine.Step();
    EXPECT_TRUE(interrupted.IsCompleted());
    EXPECT_FALSE(UIFxManager::Inst()->GetComponentInChildren<FXFlyItem>());
}

TEST_F(ShellServices, AFlightHasOneToTwentyIconsAndArrivesOnce) {
    // The request is held between 1 and 20: 0 becomes 1, 8 stays and 50 becomes 20.
    for (const auto& [asked, flown] : {std::pair(0, 1), {8, 8}, {50, 20}}) {
        int landed = 0;
        std::vector<int> arrivals;
        // The arrival callback stores how many icons have landed so far. A single element equal to
        // the icon count proves that it ran once, and after the last landing.
        UIFxManager::SpawnFlyItems(
            engine::Sprite::Get("Icon_Item_GEM"), {}, Vec2(500, 500), asked, [&] { arrivals.push_back(landed); },
            eFlyMotion::ScatterCurve, [&] { ++landed; });
        _engine.StepSeconds(2);
        EXPECT_THAT(arrivals, testing::ElementsAre(flown));
    }
    bool hasArrived = false;
    // Without a target there is nothing to fly to, so the callback runs inside the call and no
    // reward display is left waiting.
    UIFxManager::SpawnFlyItems(eItem::GEM, {}, 8, [&] { hasArrived = true; });
    EXPECT_TRUE(hasArrived) << "with no counter on the screen";
}

TEST_F(ShellServices, TooltipStaysOnTheScreenAndGoesWithTheNextTap) {
    const auto tooltip = UITooltipManager::Inst();
    // The two places lie near opposite corners of the 1080 by 1920 screen, where a wide bubble
    // centred on them would stick out.
    for (const Vec2& place : {Vec2(1040, 1800), Vec2(40, 80)}) {
        tooltip->ShowText(place, "Term", "A text that is long enough to make a wide bubble.");
        _engine.StepSeconds(0.3);
        const base::Rect bubble = Part(tooltip, "rtBubble")->GetComponent<engine::RectTransform>()->WorldRect();
        EXPECT_TRUE(bubble.min.x > 19 && bubble.max.x < 1061 && bubble.min.y > 0 && bubble.max.y < 1920);
        // The bubble lies wholly to one side of the place vertically, so it never covers what it
        // explains.
        EXPECT_TRUE(place.y > bubble.max.y || place.y < bubble.min.y);
    }
    // Even a tap on the bubble itself dismisses it.
    Tap(Part(tooltip, "rtBubble"));
    EXPECT_FALSE(tooltip->IsShowing());
    tooltip->Show({}, "NoSuchTerm");
    EXPECT_FALSE(tooltip->IsShowing());
}

}  // namespace
}  // namespace game
