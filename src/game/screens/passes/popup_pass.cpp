/*
 * Switches between the panels of the running passes, one tab per kind. SetData stores the kinds to
 * show, brings the pass data up to date, sets up the tabs and selects the first kind. SelectType
 * then shows that kind's panel, building it on first use, and gives it the pass to display. Claims
 * inside a panel come back through a callback that refreshes the red dots.
 */
#include "game/screens/passes/popup_pass.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "framework/utils/node_extension.h"
#include "game/economy/passes/player_pass.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/screens/passes/pass_panel.h"

namespace game {

QS_COMPONENT(PassTabButton);
QS_COMPONENT(PopupPass);

void PassTabButton::Bind(engine::Binder& binder) {
    binder.Field("passType", _passType);
    binder.Link("button", _button);
    binder.Link("goSelected", _goSelected);
    binder.Link("goNormal", _goNormal);
    binder.Link("goRedDot", _goRedDot);
}

// Safe to repeat: the old listener is removed first, as SetData calls this on each opening.
void PassTabButton::Init(std::function<void(ePassType)> onClick) {
    _onClick = std::move(onClick);
    _button->onClick.RemoveListeners(this);
    _button->onClick.AddListener(this, [this] {
        // A copy is called, so the handler may run Init again without destroying itself.
        if (const auto onClick = _onClick) onClick(_passType);
    });
}

void PassTabButton::SetSelected(bool isSelected) {
    _goSelected->SetActive(isSelected);
    _goNormal->SetActive(!isSelected);
}

void PassTabButton::SetRedDot(bool isOn) {
    _goRedDot->SetActive(isOn);
}

void PopupPass::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("tabButtons", _tabButtons);
    binder.Link("panelParent", _panelParent);
    binder.Handler("OnClickClose", &PopupPass::OnClickClose);
    // Only the kind and the template name are read here; the panel itself is built when its tab is
    // first selected.
    for (const engine::Element* prefab : binder.Data("PanelPrefab")) {
        _panelPrefabs.push_back({prefab->Require<ePassType>("passType"), prefab->Require<std::string>("template")});
    }
}

void PopupPass::OnDisable() {
    _activeTypes.clear();
    PopupBase::OnDisable();
}

Ref<PopupPass> PopupPass::SetData(std::span<const ePassType> types) {
    _activeTypes.assign(types.begin(), types.end());

    PlayerPass& passes = *PDManager::Data().Pass;
    // Progress and pending rewards are settled before the red dots and the panel read the passes.
    passes.SyncProgress();
    passes.GrantPendingExpiredRewards();

    for (const Ref<PassTabButton>& tab : _tabButtons) {
        const bool isShown = IsActiveType(tab->PassType());
        tab->SetActive(isShown);
        if (isShown) tab->Init([this](ePassType type) { SelectType(type); });
    }
    RefreshRedDots();
    if (!_activeTypes.empty()) SelectType(_activeTypes.front());
    return this;
}

bool PopupPass::IsActiveType(ePassType type) const {
    return std::ranges::find(_activeTypes, type) != _activeTypes.end();
}

void PopupPass::SelectType(ePassType type) {
    _currentType = type;
    for (const Ref<PassTabButton>& tab : _tabButtons) {
        // SetData has already hidden the tabs of other kinds, so they are skipped.
        if (tab->IsActiveSelf()) tab->SetSelected(tab->PassType() == type);
    }
    for (const auto& [panelType, panel] : _spawnedPanels) {
        if (panelType != type && panel) panel->SetActivePanel(false);
    }
    const Ref<PassPanel> panel = GetOrSpawnPanel(type);
    if (!panel) return;
    panel->SetActivePanel(true);
    panel->SetData(PDManager::Data().Pass->GetActivePassByType(type), [this] { RefreshRedDots(); });
}

// Keeps one panel per kind and reuses it. An entry whose panel is gone is built again, and a kind
// without a prefab gives an empty Ref, on which SelectType stops.
Ref<PassPanel> PopupPass::GetOrSpawnPanel(ePassType type) {
    if (const auto spawned = _spawnedPanels.find(type); spawned != _spawnedPanels.end() && spawned->second)
        return spawned->second;
    const auto prefab = std::ranges::find(_panelPrefabs, type, &PanelPrefab::passType);
    if (prefab == _panelPrefabs.end()) return {};
    const auto panel = framework::KivEx::BuildIfItHas<PassPanel>(prefab->templateName, _panelParent);
    if (panel) _spawnedPanels[type] = panel;
    return panel;
}

void PopupPass::RefreshRedDots() {
    const PlayerPass& passes = *PDManager::Data().Pass;
    for (const Ref<PassTabButton>& tab : _tabButtons) {
        if (!tab->IsActiveSelf()) continue;
        const auto pass = passes.GetActivePassByType(tab->PassType());
        // A kind without an active pass shows no dot.
        tab->SetRedDot(pass && pass->HasClaimable());
    }
}

}  // namespace game
