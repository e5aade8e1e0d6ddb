/*
 * Keeps a stack of views, each with the action that closes it, and runs the topmost one on the
 * back key. Update polls the key, EscapeTopView lets a playing tutorial or a blocking popup
 * swallow the press, and DoTopEscapeStack picks the view.
 */
#include "game/shell/input_manager.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/input.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

QS_COMPONENT(InputManager);

void InputManager::AddEscapeStack(Ref<Node> source, std::function<void()> action) {
    const Ref<InputManager> manager = Inst();
    if (!manager) return;
    auto& stack = manager->_listStackInfo;
    const auto entry = std::ranges::find_if(stack, [&](const auto& info) { return info.source == source; });
    if (entry == stack.end()) {
        stack.push_back({source, std::move(action)});
    } else {
        // Moves this entry to the end and keeps the order of the rest: A B C becomes B C A when A
        // is added again.
        std::rotate(entry, entry + 1, stack.end());
    }
}

void InputManager::RemoveEscapeStack(Ref<Node> source) {
    if (!IsInstantiated()) return;
    std::erase_if(Inst()->_listStackInfo, [&](const auto& info) { return info.source == source; });
}

void InputManager::Update() {
    if (engine::Input::Get().WasBackKeyPressed()) EscapeTopView();
}

void InputManager::EscapeTopView() {
    if (TutorialManager::Inst()->IsPlaying()) return;
    const Ref<PopupBase> top = PopupManager::TopEscapablePopup();
    if (top && top->CloseByEscapeType() == ePopupEscapeType::BLOCK_ESCAPE) return;
    DoTopEscapeStack();
}

void InputManager::DoTopEscapeStack() {
    while (!_listStackInfo.empty()) {
        // A copy, since the action may remove its own entry and so destroy the function while it
        // runs.
        const EscapeStackInfo top = _listStackInfo.back();
        if (top.source && top.source->IsActiveInHierarchy()) {
            if (top.action) top.action();
            return;
        }
        // Gone for good: a view that was inactive at this moment has to add itself again.
        _listStackInfo.pop_back();
    }
}

}  // namespace game
