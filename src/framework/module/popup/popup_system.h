// The framework's own popups: a registry by key, and a stack in which only the top one takes input. Show and Hide
// return the popup at once and take effect over the next frames; a failure is logged and gives none. (The game's popups
// are game::PopupManager's.)
#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/async/event.h"
#include "framework/module/popup/popup_roles.h"
#include "framework/pattern/singleton_behaviour.h"

namespace framework {

class PopupSystem final : public SingletonBehaviour<PopupSystem> {
public:
    using Popup = engine::Ref<IPopupBase>;
    using Notice = engine::Event<const std::string&, Popup>;

    static void Register(const std::string& key, Popup popupBase);
    /// Destroys a popup that the system made from a template.
    static void Unregister(const std::string& key);

    /// A key that is not registered is tried as a template's name.
    static Popup Show(const std::string& key);
    static Popup Hide(const std::string& key);
    static Popup Hide(Popup popupBase);
    /// From the top down, one after another, all but those of these names.
    static engine::RoutineHandle HideAll(std::set<std::string> excepts = {});

    template <class T>
    static engine::Ref<T> Show(const std::string& key) {
        return Show(key).As<T>();
    }
    template <class T, class KeyOrPopup>
    static engine::Ref<T> Hide(const KeyOrPopup& popup) {
        return Hide(popup).template As<T>();
    }
    /// The first registered popup that is a T.
    template <class T>
    static engine::Ref<T> Get() {
        for (const auto& [key, popup] : Inst()->_popupTable) {
            if (const engine::Ref<T> found = popup.template As<T>()) return found;
        }
        return {};
    }

    /// Popups come from templates only, never through the asset service: this always throws a not-implemented error.
    static Popup LoadFromAddressable(const std::string& key);

    static bool IsShow(const std::string& key);
    static Popup Current();
    static bool IsAnyPopupShow() { return static_cast<bool>(Current()); }

    /// The canvas under the popups, which takes no input while one is open.
    static engine::Ref<engine::Canvas>& MainCanvas() { return Inst()->_mainCanvas; }
    /// The order of the first popup when there is no main canvas.
    static int& BaseSortingOrder() { return Inst()->_baseSortingOrder; }
    /// Real seconds after one press of the back key in which another is ignored.
    static float& EscapeMinInterval() { return Inst()->_escapeMinInterval; }
    static inline Static<bool> EscapeEnabled{true};

    /// After a show or hide has ended. The observables are the same notices, heard after the events' listeners.
    static Notice& OnPopupShow() { return Inst()->_onPopupShow; }
    static Notice& OnPopupHide() { return Inst()->_onPopupHide; }
    static Notice& OnPopupShowObservable() { return Inst()->_onPopupShowObservable; }
    static Notice& OnPopupHideObservable() { return Inst()->_onPopupHideObservable; }

    void LateUpdate() override;

private:
    void OnFireAwake() override;
    void OnFireDestroy() override;
    Popup LoadFromBuiltIn(const std::string& key);
    engine::Routine CoShowPopup(Popup popup);
    engine::Routine CoHidePopup(Popup popup);
    engine::Routine CoHideAll(std::set<std::string> excepts);
    int NextSortingOrder() const;
    void SetTopInteractable(bool isInteractable);
    void Escape();

    engine::Ref<engine::Canvas> _mainCanvas;
    int _baseSortingOrder = 10;
    float _escapeMinInterval = 1;
    double _escapePressedTime = 0;
    bool _isBackKeyDown = false;
    /// The open ones, bottom first.
    std::vector<Popup> _popups;
    std::set<std::string> _builtInKeys;
    base::OrderedMap<std::string, Popup> _popupTable;
    Notice _onPopupShow;
    Notice _onPopupHide;
    Notice _onPopupShowObservable;
    Notice _onPopupHideObservable;
};

}  // namespace framework
