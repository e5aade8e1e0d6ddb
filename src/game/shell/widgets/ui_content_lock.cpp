/*
 * Follows the unlock state of one content and keeps the parent's tab or button usable only while
 * that is unlocked, hiding itself then.
 */
#include "game/shell/widgets/ui_content_lock.h"

#include "engine/scene/binder.h"
#include "game/gamedata/lobby_enums.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/shell/widgets/uc_tab.h"

namespace game {

QS_COMPONENT(UIContentLock);

void UIContentLock::Bind(engine::Binder& binder) {
    contentType = binder.GetElement().Require<eContent>("contentType");
}

void UIContentLock::OnEnable() {
    // Held so that OnDisable removes the listener from the same object that OnEnable added it to.
    _playerContent = PDManager::Data().Content;
    _playerContent->OnContentUnlocked.AddListener(this, &UIContentLock::UpdateView);
    UpdateView();
}

void UIContentLock::OnDisable() {
    if (_playerContent) _playerContent->OnContentUnlocked.RemoveListeners(this);
}

void UIContentLock::OnPointerClick(const engine::PointerEvent&) {
    _playerContent->CheckUnlockedOrShowToast(contentType);
}

void UIContentLock::UpdateView() {
    const bool isUnlocked = _playerContent->IsUnlocked(contentType);
    const Ref<Node> guarded = GetNode()->Parent();
    // UCTab is itself a Button, so it is tested first; a tab is enabled as a whole, while a plain
    // button only changes its interactable flag.
    if (const auto tab = guarded->GetComponent<UCTab>()) {
        tab->SetEnabled(isUnlocked);
    } else if (const auto button = guarded->GetComponent<engine::Button>()) {
        button->SetInteractable(isUnlocked);
    }
    SetActive(!isUnlocked);
}

}  // namespace game
