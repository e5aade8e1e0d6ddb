/*
 * Announces newly unlocked content and lets the caller await its end. PlayAsync fills the panel
 * and starts the animation; OnAnimFlyObjectUnlock then spawns a growing icon, and OnAnimFlyObject
 * sends it off, its arrival ending the announcement. Each announcement has its own completion
 * source, which is completed on arrival, on a restart or when the toast is disabled, so a waiter
 * is not left hanging.
 */
#include "game/shell/toasts/toast_content_unlock.h"

#include <algorithm>

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/helpers/facade.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr float kIconScale = 3;
constexpr float kIconGrowSeconds = 0.5f;

// Null if no row has this content. The panel is still shown then, but the flight is skipped.
const TContent* RowOf(eContent content) {
    const auto rows = Facade::Spec()->TContent().All();
    const auto row = std::ranges::find(rows, content, &TContent::contentType);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

QS_COMPONENT(ToastContentUnlock);

void ToastContentUnlock::Bind(engine::Binder& binder) {
    ToastBase::Bind(binder);
    binder.Link("goMainPanel", _goMainPanel);
    binder.Link("txtTitle", txtTitle);
    binder.Link("txtDesc", txtDesc);
    binder.Link("imgIcon", imgIcon);
    binder.Link("trItemAnchor", trItemAnchor);
    binder.Link("animator", animator);
    binder.Field("showStateName", showStateName);
    binder.Handler("OnAnimFlyObjectUnlock", &ToastContentUnlock::OnAnimFlyObjectUnlock);
    binder.Handler("OnAnimFlyObject", &ToastContentUnlock::OnAnimFlyObject);
}

void ToastContentUnlock::OnDisable() {
    ToastBase::OnDisable();
    // At shutdown the effects manager is left alone and no waiter is resumed.
    if (engine::Engine::IsShuttingDown()) return;
    UIFxManager::DespawnFlyItem(std::exchange(_spawnedFlyItem, nullptr));
    _utcs.TrySetResult();
}

engine::Task<> ToastContentUnlock::PlayAsync(eContent content) {
    UIFxManager::DespawnFlyItem(std::exchange(_spawnedFlyItem, nullptr));
    // A restart releases whoever awaited the earlier announcement and gives the new one a fresh
    // source.
    std::exchange(_utcs, {}).TrySetResult();
    _isFlyLaunched = false;
    _currentContent = content;
    _currentSpec = RowOf(content);

    Show();
    _goMainPanel->SetActive(true);
    const std::string name = base::EnumName(content);
    TextLocalize(txtTitle, "CONTENT_TITLE_" + name);
    TextLocalize(txtDesc, "CONTENT_DESC_" + name);
    imgIcon->SetSprite(ResourceManager::Get(eSpriteBundle::CONTENT_ICON)->GetSprite("Icon_Content_" + name));
    SoundManager::PlaySFX("SFX_Reward");
    animator->Play(showStateName);
    animator->Advance(0);
    return _utcs.GetTask();
}

void ToastContentUnlock::OnAnimFlyObjectUnlock() {
    // Lets one announcement spawn only one icon, however often the handler is called.
    if (std::exchange(_isFlyLaunched, true)) return;
    if (!_currentSpec) {
        base::LogWarning(
            base::Format("[ToastContentUnlock] TContent spec not found for {0}", base::EnumName(_currentContent)));
        // Without a row there is no objectRef to fly to, so the announcement ends here.
        return EndAnnouncement();
    }
    const Ref<Node> icon = UIFxManager::Spawn(ePoolUi::FlyObject);
    _spawnedFlyItem = icon->GetComponent<FXFlyItem>();
    _spawnedFlyItem->SetIcon(imgIcon->GetSprite());
    icon->SetPosition(trItemAnchor->WorldCenter());
    icon->SetLocalScale(0.f);
    // Grows from 0 to 3 in half a second, in unscaled time so that a stopped game clock does not
    // hold it.
    engine::Tween::Scale(icon, kIconScale, kIconGrowSeconds).WithEase(engine::Ease::OutBack).Unscaled();
}

void ToastContentUnlock::OnAnimFlyObject() {
    // Null if nothing was spawned or the icon has already left. A spawned icon also implies a row,
    // so _currentSpec can be dereferenced below.
    if (!_spawnedFlyItem) return;
    const Vec2 start = trItemAnchor->WorldCenter();
    _goMainPanel->SetActive(false);
    // The captured source ties the arrival to its own announcement. If a restart or OnDisable has
    // completed it, a late arrival cannot end the newer one.
    const auto onArrive = [self = Ref<ToastContentUnlock>(this), announcement = _utcs] {
        if (self && !announcement.IsCompleted()) self->EndAnnouncement();
    };
    // The exchange gives up the item, so a later OnDisable or PlayAsync does not despawn it in
    // flight.
    UIFxManager::PlayFlyItem(std::exchange(_spawnedFlyItem, nullptr), imgIcon->GetSprite(), start,
                             static_cast<eObjectRefType>(_currentSpec->objectRef), onArrive, eFlyMotion::PullbackDash);
}

// The source is taken out before Hide because disabling the toast completes whatever _utcs holds,
// which would resume the waiter too early.
void ToastContentUnlock::EndAnnouncement() {
    // Whoever waits resumes last, since they may begin the next announcement there and then.
    const engine::CompletionSource<> ended = std::exchange(_utcs, {});
    Hide();
    ended.TrySetResult();
}

}  // namespace game
