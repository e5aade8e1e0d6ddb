/*
 * Turns the three buttons into marks in the player's save and then hides the popup.
 * ReviewTrigger::ShouldShow reads these marks to decide whether to ask again.
 */
#include "game/screens/review/popup_review.h"

#include "engine/scene/binder.h"
#include "framework/module/store/in_app_review.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"

namespace game {

QS_COMPONENT(PopupReview);

void PopupReview::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Handler("OnClickLike", &PopupReview::OnClickLike);
    binder.Handler("OnClickDislike", &PopupReview::OnClickDislike);
    binder.Handler("OnClickClose", &PopupReview::OnClickClose);
}

void PopupReview::Consume() {
    PDManager::Data().Info->ReviewConsumed = true;
    PDManager::RequestSave(eUserData::Info);
}

void PopupReview::OnClickLike() {
    // Recorded before the rating request, so the answer counts whatever the store does with it.
    Consume();
    framework::InAppReview().RequestReview();
    Hide();
}

void PopupReview::OnClickDislike() {
    Consume();
    Hide();
}

void PopupReview::OnClickClose() {
    // ShouldShow refuses above 1: the first close leaves 1, the second makes 2.
    ++PDManager::Data().Info->ReviewCloseCount;
    PDManager::RequestSave(eUserData::Info);
    Hide();
}

}  // namespace game
