/*
 * Handles tab clicks and keeps one tab of a group selected. A click flips the tab's own look and
 * dispatches its id; the group listens, stores the id, updates the tabs' looks if the id changed,
 * and then reports to OnTabSelectEvent and the select signal. Update reads the stored id to glide
 * the selector and scale the tabs. TabStrip folds the whole group open or shut by its height.
 */
#include "game/shell/widgets/uc_tab.h"

#include "engine/scene/binder.h"
#include "framework/utils/node_extension.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using engine::RectTransform;

constexpr float kSelectorSmoothSeconds = 0.1f;
constexpr float kScaleSmoothSeconds = 0.03f;
constexpr float kFoldSeconds = 0.2f;

}  // namespace

QS_COMPONENT(UCTab);
QS_COMPONENT(UCTabGroup);

void UCTab::Bind(engine::Binder& binder) {
    Button::Bind(binder);
    binder.Field("id", id);
    binder.Field("isIgnoreSelectAgain", isIgnoreSelectAgain);
    binder.OptionalLink("goActive", goActive);
    binder.OptionalLink("goDeActive", goDeActive);
    binder.WhenBuilt([this] { SetSelect(false); });
}

void UCTab::SetSelect(bool isSelect) {
    _isSelect = isSelect;
    framework::CommonExtension::SetActiveGo(goActive, isSelect);
    framework::CommonExtension::SetActiveGo(goDeActive, !isSelect);
}

void UCTab::OnPointerClick(const engine::PointerEvent&) {
    if (!IsInteractable() || (_isSelect && isIgnoreSelectAgain)) return;
    // Flipped here because the group skips the looks when its id has not changed. After Reset, a
    // click on the tab of the current id lights it up again only through this line.
    SetSelect(!_isSelect);
    onTabEvent.Dispatch(id);
    SoundManager::PlaySFX("SFX_Click");
}

void UCTabGroup::Bind(engine::Binder& binder) {
    Widget::Bind(binder);
    binder.Link("tabs", tabs);
    binder.OptionalLink("selector", selector);
    binder.Field("selectorDirection", selectorDirection);
    binder.Field("isChangeTabScale", isChangeTabScale);
    binder.Field("tabScaleFactor", tabScaleFactor);
    binder.Signal("select", _onSelect);
    binder.WhenBuilt([this] {
        for (const Ref<UCTab>& tab : tabs) tab->OnTabClickEvent().AddListener(this, &UCTabGroup::Select);
    });
}

Ref<UCTab> UCTabGroup::FindTab(int id) const {
    for (const Ref<UCTab>& tab : tabs) {
        if (tab->Id() == id) return tab;
    }
    return {};
}

void UCTabGroup::OnTabSelect(int id) {
    if (!FindTab(id)) return;
    SelectTab(id);
    // Calls a copy, so the handler may replace or clear OnTabSelectEvent while it runs.
    if (const auto report = OnTabSelectEvent) report(id);
    _onSelect.Dispatch(id);
}

void UCTabGroup::SelectTab(int id) {
    if (std::exchange(_id, id) == id) return;
    for (const Ref<UCTab>& tab : tabs) tab->SetSelect(tab->Id() == id);
}

void UCTabGroup::Reset() {
    for (const Ref<UCTab>& tab : tabs) tab->SetSelect(false);
}

void UCTabGroup::Update() {
    if (_id == kNoTab || !selector) return;
    if (const Ref<UCTab> selected = FindTab(_id)) MoveSelector(*selected);
    if (isChangeTabScale) ScaleTabs();
}

void UCTabGroup::MoveSelector(const UCTab& selected) {
    const Ref<Node> space = selector->GetNode()->Parent();
    // Both centres are brought into the space of the selector's parent, so their difference can be
    // added to the anchored position. With a horizontal axis, a gap of (120, 15) at position (40,
    // 0) gives the target (160, 0).
    const Vec2 gap =
        space->WorldToLocal(selected.GetRect()->WorldCenter()) - space->WorldToLocal(selector->WorldCenter());
    const Vec2 axis = selectorDirection == eTabSelectorDirection::HORIZONTAL ? Vec2(1, 0) : Vec2(0, 1);
    const Vec2 position = selector->AnchoredPosition();
    selector->SetAnchoredPosition(base::SmoothDamp(position, position + gap * axis, _velocity, kSelectorSmoothSeconds,
                                                   Time::UnscaledDeltaTime()));
}

void UCTabGroup::ScaleTabs() {
    _scaleVelocity.resize(tabs.size());
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const UCTab& tab = *tabs[i];
        const Vec2 target(tab.Id() == _id ? tabScaleFactor : 1.f);
        const Vec2 scale = base::SmoothDamp(tab.GetNode()->LocalScale(), target, _scaleVelocity[i], kScaleSmoothSeconds,
                                            Time::UnscaledDeltaTime());
        tab.GetNode()->SetLocalScale(scale);
        if (tab.GetRect()->Grow()) tab.GetRect()->SetGrow(scale.x);
    }
}

void TabStrip::ShowTabView(bool isTween) {
    _tabGroup->SetActive(true);
    if (isTween) FoldTo(0, false);
    FoldTo(1, isTween);
}

void TabStrip::HideTabView(bool isTween) {
    FoldTo(0, isTween);
    if (isTween) {
        _fold.OnComplete([group = _tabGroup] { group->SetActive(false); });
    } else {
        _tabGroup->SetActive(false);
    }
}

void TabStrip::FoldTo(float shareOfHeight, bool isTween) {
    const Ref<RectTransform> rect = _tabGroup->GetRect();
    // A zero origin means that it is not known yet. The size is read only then: after a 600 by 80
    // strip has folded to 0, a second reading would give 600 by 0, and it could not open again.
    if (_originSizeDelta == Vec2(0)) _originSizeDelta = rect->Size();
    const Vec2 size = _originSizeDelta * Vec2(1, shareOfHeight);
    // Stopped also for an instant change, or a running fold would go on overwriting the size.
    _fold.Stop();
    if (!isTween) return rect->SetSize(size);
    _fold = engine::Tween::Property(rect, &RectTransform::Size, &RectTransform::SetSize, size, kFoldSeconds)
                .WithEase(engine::Ease::OutCubic)
                .Unscaled();
}

}  // namespace game
