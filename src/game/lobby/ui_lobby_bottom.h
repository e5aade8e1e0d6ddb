// The lobby's tab bar. It switches between the five tab views, and has the top bar dress for each.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class UCTabGroup;
class UILobbyContentBase;
class UILobbyHome;
template <class T>
class TabViewController;

class UILobbyBottom final : public engine::Component {
public:
    /// Shop, hero, home, towers, dungeons.
    enum class eViewType { TAB_1, TAB_2, TAB_3, TAB_4, TAB_5 };

    void Bind(engine::Binder& binder) override;
    void Awake() override;

    void Init();
    /// A tab whose content is locked changes nothing.
    void Select(eViewType viewType);
    Ref<UILobbyContentBase> View(eViewType viewType) const { return _views[static_cast<size_t>(viewType)]; }
    Ref<UILobbyContentBase> Hero() const { return View(eViewType::TAB_2); }
    Ref<UILobbyHome> Home() const;
    // These two act only on a view that is showing.
    void RefreshHome() const;
    void RefreshTower() const;

private:
    void OnTabSelect(eViewType viewType);
    void SetActiveView(Ref<UILobbyContentBase> shown) const;

    std::array<Ref<UILobbyContentBase>, 5> _views;
    Ref<UCTabGroup> tabGroup;
    std::shared_ptr<TabViewController<eViewType>> tabView;
};

}  // namespace game
