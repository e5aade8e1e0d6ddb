/*
 * Makes, stacks and closes popups. A request by type goes through GetOrCreate, which reuses a
 * popup or builds one from the template that the catalogue finds, and then through Open, which
 * stacks it before running its Show. _listActivePopup holds what has been made and _listStackPopup
 * what is open; the loops work on copies without null entries, because showing or hiding a popup
 * can change both lists. Apart from these, a queue of types waits as layers until ShowLayer opens
 * its head.
 */
#include "game/shell/popups/popup_manager.h"

#include <algorithm>

#include "engine/async/errors.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "framework/utils/kiv.h"
#include "framework/utils/node_extension.h"

namespace game {
namespace {

constexpr int kSortingOrderStep = 10;

/// Knows which template makes which popup. It reads templates only as far as a question needs, the likely ones first.
class PopupCatalogue {
public:
    struct Entry {
        std::string templateName;
        ePopupType type;
        // The root's tag and its component value with a space between, to be searched word by
        // word.
        std::string classes;
    };

    PopupCatalogue() : _names(engine::Templates::Get().Names()) {
        // Only the order changes: Hud, PopupA, Bar, PopupB becomes PopupA, PopupB, Hud, Bar. A
        // popup with another kind of name is still found, just later.
        std::ranges::stable_partition(_names, [](const std::string& name) { return name.starts_with("Popup"); });
    }

    static std::optional<Entry> Find(const std::function<bool(const Entry&)>& matches) {
        PopupCatalogue& catalogue = engine::Engine::Service<PopupCatalogue>();
        // Goes through the known entries first. When `i` reaches the end, ReadNextPopup adds
        // exactly one entry, which makes `i` valid again, or answers false when the names have run
        // out. A question that nothing matches therefore reads every remaining template.
        for (std::size_t i = 0; i < catalogue.listPopupData.size() || catalogue.ReadNextPopup(); ++i) {
            if (matches(catalogue.listPopupData[i])) return catalogue.listPopupData[i];
        }
        return std::nullopt;
    }

private:
    bool ReadNextPopup() {
        while (_readCount < _names.size()) {
            // The count moves on before the template is judged, so one that is no popup is not
            // read again by the next question.
            const std::string& name = _names[_readCount++];
            const engine::Element& root = engine::Templates::Get().Expanded(name);
            const ePopupType type = root.Get("popupType", ePopupType::NONE);
            if (type == ePopupType::NONE) continue;
            listPopupData.push_back({name, type, root.tag + " " + root.Get<std::string>("component", {})});
            return true;
        }
        return false;
    }

    std::vector<std::string> _names;
    std::size_t _readCount = 0;
    std::vector<Entry> listPopupData;
};

// Takes the list by value: the caller gets its own copy and can loop over it while popups are
// added or removed.
std::vector<Ref<PopupBase>> Living(std::vector<Ref<PopupBase>> popups) {
    std::erase(popups, nullptr);
    return popups;
}

}  // namespace

QS_COMPONENT(PopupManager);

void PopupManager::Bind(engine::Binder& binder) {
    binder.Link("trAnchor", trAnchor);
    binder.Link("goLockDim", _goLockDim);
}

void PopupManager::OnFireDestroy() {
    // The events are static members rather than part of this instance, so their listeners have to
    // be dropped here.
    HidePopupEvent->RemoveAllListeners();
    CompleteLayer->RemoveAllListeners();
}

Ref<PopupBase> PopupManager::Show(ePopupType type, bool isAddLayer) {
    // With [A] queued, adding B gives [B, A], and the caller gets B made but not opened, ready to
    // be filled. The empty Ref selects the overload that opens at once.
    if (!isAddLayer || type == ePopupType::NONE || LayerCount() == 0) return Show(type, Ref<Node>());
    InsertLayer(type);
    return CheckAndGetPopUp(type);
}

Ref<PopupBase> PopupManager::Show(ePopupType type, Ref<Node> parent) {
    const Ref<PopupManager> manager = Inst();
    // Asked before anything is made, so that a refused request leaves no new popup behind.
    if (!manager || !manager->CanOpenUnder(parent)) return {};
    const Ref<PopupBase> popup = manager->GetOrCreate(type, parent);
    return popup && manager->Open(popup) ? popup : nullptr;
}

Ref<PopupBase> PopupManager::ShowByName(std::string_view name) {
    const Ref<PopupManager> manager = Inst();
    if (name.empty() || !manager || !manager->CanOpenUnder({})) return {};
    const Ref<PopupBase> popup = manager->Create(name, {});
    if (!popup) {
        framework::kiv::LogError("[PopupManager] ShowPopupByName: 프리팹을 찾을 수 없습니다. " + std::string(name));
    }
    return popup && manager->Open(popup) ? popup : nullptr;
}

// A popup opened while its place is inactive or being torn down (a change of scene, a restart, the end of the game),
// typically by whatever waited for another popup that this is closing, could never wake. Showing it anyway would run
// its Show, and then the opener's SetData, on a popup that has not been set up, so none opens.
bool PopupManager::CanOpenUnder(Ref<Node> parent) const {
    const Ref<Node> place = parent ? parent : trAnchor;
    return place && place->IsActiveInHierarchy();
}

Ref<PopupBase> PopupManager::CheckAndGetPopUp(ePopupType type) {
    return Inst()->GetOrCreate(type, {});
}

ePopupType PopupManager::TypeOfClass(std::string_view className) {
    // For "game::PopupCommon" the last colon is at 5, so the name starts at 6. Without a colon,
    // rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view bareName = className.substr(className.rfind(':') + 1);
    const auto entry = PopupCatalogue::Find([&](const PopupCatalogue::Entry& candidate) {
        return std::ranges::count(engine::SplitWords(candidate.classes), bareName) > 0;
    });
    return entry ? entry->type : ePopupType::NONE;
}

Ref<PopupBase> PopupManager::GetOrCreate(ePopupType type, Ref<Node> parent) {
    if (type == ePopupType::NONE) return {};
    // A popup that exists already is returned where it is; `parent` counts only for one that is
    // made now.
    if (const Ref<PopupBase> created = FindCreated(type)) return created;
    const auto entry = PopupCatalogue::Find([&](const auto& candidate) { return candidate.type == type; });
    return entry ? Create(entry->templateName, parent) : nullptr;
}

Ref<PopupBase> PopupManager::Create(std::string_view templateName, Ref<Node> parent) {
    const auto popup = framework::KivEx::BuildIfItHas<PopupBase>(templateName, parent ? parent : trAnchor);
    if (popup) _listActivePopup.push_back(popup);
    return popup;
}

bool PopupManager::Open(Ref<PopupBase> popup) {
    const Ref<Node> place = popup->GetNode()->Parent();
    // Checked again on the popup's real parent, because a reused popup may sit elsewhere than the
    // place that CanOpenUnder looked at.
    if (!place || !place->IsActiveInHierarchy()) return false;
    // Stacked first, so that whatever its Show opens lies above it, and a Show that closes it leaves no entry behind.
    PlaceOnStack(popup);
    popup->SetActive(true);
    popup->Show();
    return true;
}

void PopupManager::PlaceOnStack(Ref<PopupBase> popup) {
    // A popup that is already open is taken out first, so that it moves to the top without being
    // listed twice or measured against itself.
    RemoveStack(popup);
    // With open popups at 10 and 30 the new one gets 40, and on an empty stack it gets 10. One
    // with a fixed layer keeps its own order but still counts for those that open after it, unless
    // it ignores the stack.
    if (!popup->isFixStackLayer) {
        int highest = 0;
        for (const Ref<PopupBase>& below : Stack()) {
            if (!below->isIgnoreStackLayer) highest = std::max(highest, below->_canvas->SortingOrder());
        }
        popup->_canvas->SetSortingOrder(highest + kSortingOrderStep);
    }
    _listStackPopup.push_back(popup);
}

void PopupManager::Hide(ePopupType type) {
    const std::vector<Ref<PopupBase>> stack = Stack();
    // ShowByName can make several popups of one type, so an open one is preferred to the first
    // that was made.
    const auto open = std::ranges::find(stack, type, [](const auto& popup) { return popup->PopupType(); });
    if (const Ref<PopupBase> popup = open != stack.end() ? *open : FindCreated(type)) popup->Hide();
}

void PopupManager::HidePopupData(Ref<PopupBase> popup) {
    const ePopupType type = popup->PopupType();
    if (type == ePopupType::NONE || !IsInstantiated()) return;
    // Reuse does not move a popup, so one that was opened under another parent has to go back to
    // the anchor here.
    if (popup->GetNode()->Parent() != Parent()) popup->GetNode()->SetParent(Parent());
    // Off the stack before the event is raised, so that a listener that asks IsOpened no longer
    // counts this popup.
    RemoveStack(popup);
    popup->HideAnim();
    HidePopupEvent->Dispatch(type);
}

void PopupManager::HideAll() {
    for (const Ref<PopupBase>& popup : Stack()) {
        if (popup) popup->HideAnim();
    }
}

void PopupManager::HideAllExcept(ePopupType type) {
    // The former value is put back rather than false, so that a nested call does not end the state
    // for the outer one.
    const bool wasClosingAll = std::exchange(Inst()->_isClosingAll, true);
    const engine::Defer restore([wasClosingAll] { Inst()->_isClosingAll = wasClosingAll; });
    // Hide may run close actions that open other popups. Those are not in this copy of the stack,
    // so the loop does not close them.
    for (const Ref<PopupBase>& popup : Stack()) {
        if (popup && popup->PopupType() != type) popup->Hide();
    }
}

void PopupManager::DestroyAll() {
    if (!IsInstantiated()) return;
    // Closed first, while the popups still exist, so that their close actions run. The lists are
    // emptied before the nodes are destroyed, so that nothing looks up a popup that is going away.
    CloseAll();
    Inst()->_listStackPopup.clear();
    for (const Ref<PopupBase>& popup : Living(std::exchange(Inst()->_listActivePopup, {}))) {
        engine::Destroy(popup->GetNode());
    }
}

void PopupManager::RemoveStack(ePopupType type) {
    for (const Ref<PopupBase>& popup : Stack()) {
        if (popup->PopupType() == type) RemoveStack(popup);
    }
}

void PopupManager::RemoveStack(Ref<PopupBase> popup) {
    if (IsInstantiated()) std::erase(Inst()->_listStackPopup, popup);
}

std::vector<Ref<PopupBase>> PopupManager::Stack() {
    return IsInstantiated() ? Living(Inst()->_listStackPopup) : std::vector<Ref<PopupBase>>();
}

std::vector<Ref<PopupBase>> PopupManager::Created() {
    return IsInstantiated() ? Living(Inst()->_listActivePopup) : std::vector<Ref<PopupBase>>();
}

Ref<PopupBase> PopupManager::FindCreated(ePopupType type) {
    for (const Ref<PopupBase>& popup : Created()) {
        if (popup->PopupType() == type) return popup;
    }
    return {};
}

bool PopupManager::IsOpened(ePopupType type) {
    return std::ranges::any_of(Stack(), [&](const auto& popup) { return popup->PopupType() == type; });
}

int PopupManager::StackCount() {
    return static_cast<int>(
        std::ranges::count_if(Stack(), [](const auto& popup) { return !popup->isIgnoreStackLayer; }));
}

int PopupManager::AllStackCount() {
    return static_cast<int>(Stack().size());
}

Ref<PopupBase> PopupManager::TopEscapablePopup() {
    Ref<PopupBase> top;
    for (const Ref<PopupBase>& popup : Stack()) {
        // The stack runs from bottom to top, so the last match is the uppermost. The result is
        // empty if all of them ignore the key.
        if (popup->CloseByEscapeType() != ePopupEscapeType::IGNORE) top = popup;
    }
    return top;
}

void PopupManager::RemoveLayer(ePopupType type) {
    // Takes out only the first match: [A, B, A] without A leaves [B, A].
    if (const auto queued = std::ranges::find(Layers(), type); queued != Layers().end()) Layers().erase(queued);
}

bool PopupManager::HasLayer(ePopupType type) {
    return std::ranges::count(Layers(), type) > 0;
}

bool PopupManager::ShowLayer() {
    if (Layers().empty()) {
        CompleteLayer->Dispatch();
        return false;
    }
    // Until RemoveLayer takes the head off, each further call opens the same type again.
    Show(Layers().front());
    return true;
}

void PopupManager::InitLayer() {
    // The queue is emptied before anything is hidden, so a close action can queue new layers
    // without disturbing this loop or losing them.
    for (const ePopupType type : std::exchange(Layers(), {})) Hide(type);
}

void PopupManager::LockRequest(const std::string& key) {
    // Keys form a set: the same key requested twice is released by one unlock, while two different
    // keys need one each. An empty key is not stored and only refreshes the dimming.
    if (!key.empty()) Inst()->_lockKeys.insert(key);
    Inst()->_goLockDim->SetActive(IsLocked());
}

void PopupManager::UnlockRequest(const std::string& key) {
    Inst()->_lockKeys.erase(key);
    Inst()->_goLockDim->SetActive(IsLocked());
}

}  // namespace game
