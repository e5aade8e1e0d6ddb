// Owns every popup: makes each from its template at first use, keeps it for the next, and stacks the open ones in the
// order in which they are painted. There is no list of popups: a template declares its `popupType` and is found by it.
//
//     PopupManager::Show<PopupTowerInfo>()->SetData(tower);
#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/pattern/static.h"
#include "game/shell/popups/popup_base.h"
#include "game/shell/scene_manager.h"

namespace game {

class PopupManager final : public SceneManager<PopupManager> {
public:
    static constexpr std::string_view SingletonPrefab = "PopupManager";

    /// Puts the popup on top, and plays its opening also if it is open. None for a type that has no template, and
    /// while the popups' place is inactive or being torn down.
    /// With `isAddLayer`, while layers are queued, it only goes to the head of that queue.
    static Ref<PopupBase> Show(ePopupType type, bool isAddLayer = false);
    static Ref<PopupBase> Show(ePopupType type, Ref<Node> parent);
    /// The popup whose template has the class T on its root.
    template <std::derived_from<PopupBase> T>
    static Ref<T> Show() {
        return Show<T>(TypeOfClass(base::TypeName<T>()));
    }
    /// For a class that serves several types.
    template <std::derived_from<PopupBase> T>
    static Ref<T> Show(ePopupType type) {
        return Show(type).As<T>();
    }
    /// Makes a new popup on every call.
    static Ref<PopupBase> ShowByName(std::string_view name);

    static void Hide(ePopupType type);
    /// The manager's part of PopupBase::Hide.
    static void HidePopupData(Ref<PopupBase> popup);
    /// Only plays the closings: no override of Hide runs.
    static void HideAll();
    static void HideAllExcept(ePopupType type);
    static void CloseAll() { HideAllExcept(ePopupType::END); }
    static void DestroyAll();
    /// While every popup is being closed or destroyed at once: a popup that opens another when it closes stays shut.
    static bool IsClosingAll() { return IsInstantiated() && Inst()->_isClosingAll; }
    /// Without any animation.
    static void RemoveStack(ePopupType type);
    static void RemoveStack(Ref<PopupBase> popup);

    static bool IsOpened(ePopupType type);
    /// The open popups, the top one last.
    static std::vector<Ref<PopupBase>> Stack();
    /// Leaves out the popups that ignore the stack's layers.
    static int StackCount();
    static int AllStackCount();
    static Ref<PopupBase> TopEscapablePopup();
    /// A popup that has been made, open or not.
    template <class T>
    static Ref<T> GetPopup() {
        for (const Ref<PopupBase>& popup : Created()) {
            if (const Ref<T> found = popup->GetComponent<T>()) return found;
        }
        return {};
    }
    /// Makes the popup, hidden, if there is none yet.
    static Ref<PopupBase> CheckAndGetPopUp(ePopupType type);
    static Ref<Node> Parent() { return Inst()->trAnchor; }

    // The layer queue: popups that wait for their turn.
    static void AddLayer(ePopupType type) { Layers().push_back(type); }
    static void InsertLayer(ePopupType type) { Layers().insert(Layers().begin(), type); }
    static void RemoveLayer(ePopupType type);
    static void RemoveAllLayer() { Layers().clear(); }
    static bool HasLayer(ePopupType type);
    static int LayerCount() { return static_cast<int>(Layers().size()); }
    /// Opens the head, which stays queued. With none queued, raises CompleteLayer and answers false.
    static bool ShowLayer();
    /// Hides the queued popups and empties the queue.
    static void InitLayer();

    // The screen is dimmed while any key is held.
    static void LockRequest(const std::string& key);
    static void UnlockRequest(const std::string& key);
    static bool IsLocked() { return !Inst()->_lockKeys.empty(); }

    static inline framework::Static<engine::Event<ePopupType>> HidePopupEvent;
    static inline framework::Static<engine::Event<>> CompleteLayer;

    void Bind(engine::Binder& binder) override;

private:
    static ePopupType TypeOfClass(std::string_view className);
    static std::vector<Ref<PopupBase>> Created();
    static std::vector<ePopupType>& Layers() { return Inst()->_listPopupLayer; }
    static Ref<PopupBase> FindCreated(ePopupType type);

    void OnDispose() override { DestroyAll(); }
    void OnFireDestroy() override;
    Ref<PopupBase> GetOrCreate(ePopupType type, Ref<Node> parent);
    Ref<PopupBase> Create(std::string_view templateName, Ref<Node> parent);
    bool CanOpenUnder(Ref<Node> parent) const;
    /// Activates and shows it; false, and nothing done, when it could not wake where it is.
    bool Open(Ref<PopupBase> popup);
    void PlaceOnStack(Ref<PopupBase> popup);

    Ref<Node> trAnchor;
    Ref<Node> _goLockDim;
    std::vector<Ref<PopupBase>> _listActivePopup;
    std::vector<Ref<PopupBase>> _listStackPopup;
    std::vector<ePopupType> _listPopupLayer;
    std::set<std::string> _lockKeys;
    bool _isClosingAll = false;
};

}  // namespace game
