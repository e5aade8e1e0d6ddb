// Tabs: one with its two looks, the group that knows which is selected, and a controller that lays an enumeration over
// a group.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

using UCTabEvent = engine::Event<int>;

class UCTab final : public engine::Button {
public:
    void Bind(engine::Binder& binder) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

    int Id() const { return id; }
    UCTabEvent& OnTabClickEvent() { return onTabEvent; }
    void SetSelect(bool isSelect);

private:
    int id = 0;
    Ref<Node> goActive;
    Ref<Node> goDeActive;
    UCTabEvent onTabEvent;
    bool isIgnoreSelectAgain = true;
    bool _isSelect = false;
};

QS_ENUM(eTabSelectorDirection, HORIZONTAL, VERTICAL);

/// With a `selector`, that highlight glides to the selected tab, and the tab can grow.
class UCTabGroup : public engine::Widget {
public:
    static constexpr int kNoTab = -1;

    void Bind(engine::Binder& binder) override;
    void Update() override;

    const std::vector<Ref<UCTab>>& Tabs() const { return tabs; }
    bool SelectorFlag() const { return static_cast<bool>(selector); }
    int CurId() const { return _id; }
    Ref<UCTab> FindTab(int id) const;

    /// Selects and reports, also if the tab was selected already. An unknown id does nothing.
    void Select(int id) { OnTabSelect(id); }
    /// Selects without reporting.
    void SelectTab(int id);
    /// Moves only the selector, and leaves the tabs' looks.
    void ForceMoveSelector(int id) { _id = id; }
    /// Every tab looks unselected.
    void Reset();

    /// Templates can name a handler in `select` instead.
    std::function<void(int)> OnTabSelectEvent;

protected:
    virtual void OnTabSelect(int id);

private:
    void MoveSelector(const UCTab& selected);
    void ScaleTabs();

    Ref<engine::RectTransform> selector;
    eTabSelectorDirection selectorDirection = eTabSelectorDirection::HORIZONTAL;
    std::vector<Ref<UCTab>> tabs;
    bool isChangeTabScale = false;
    float tabScaleFactor = 1.2f;
    UCTabEvent _onSelect;
    Vec2 _velocity{};
    std::vector<Vec2> _scaleVelocity;
    int _id = kNoTab;
};

/// The part of TabViewController that needs no enumeration: folding the strip open and shut.
class TabStrip : public engine::Object {
public:
    bool IsTabShowing() const { return _tabGroup->IsActiveInHierarchy(); }
    void UpdateOriginSizeDelta(Vec2 deltaSize) { _originSizeDelta = deltaSize; }
    void ShowTabView(bool isTween);
    void HideTabView(bool isTween);

protected:
    explicit TabStrip(Ref<UCTabGroup> tabGroup) : _tabGroup(tabGroup) {}

    Ref<UCTabGroup> _tabGroup;

private:
    void FoldTo(float shareOfHeight, bool isTween);

    Vec2 _originSizeDelta{};
    engine::Tween _fold;
};

/// The values of T are the tabs' ids. It selects nothing by itself. A screen keeps it in a std::optional.
template <class T>
class TabViewController final : public TabStrip {
public:
    TabViewController(Ref<UCTabGroup> tabGroup, std::function<void(T)> selectAction, T defaultValue = {})
        : TabStrip(tabGroup), ViewType(defaultValue) {
        tabGroup->OnTabSelectEvent = [self = Ref<TabViewController>(this), selectAction](int idx) {
            if (!self) return;
            self->ViewType = static_cast<T>(idx);
            if (selectAction) selectAction(self->ViewType);
        };
    }

    static int ParseInt(T type) { return static_cast<int>(type); }
    void SelectTab() { SelectTab(ViewType); }
    void SelectTab(T viewType) { _tabGroup->Select(ParseInt(viewType)); }

    T ViewType;
};

}  // namespace game
