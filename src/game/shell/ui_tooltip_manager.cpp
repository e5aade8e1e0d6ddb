/*
 * Fills one shared bubble with a title, a description and rewards, places it beside a screen point
 * and closes it on the next input. The two public ways in decide whether there is anything to say,
 * and either close the bubble or pass on to Open. Open fills it first and places it afterwards,
 * because the placing reads the bubble's size. It also records the frame, which LateUpdate needs
 * to tell the opening tap from the next one.
 */
#include "game/shell/ui_tooltip_manager.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "game/gamedata/localize.h"
#include "game/helpers/facade.h"
#include "game/shell/items/reward_cells.h"

namespace game {
namespace {

constexpr float kUnfoldSeconds = 0.15f;
/// Between the arrow and the bubble's corner.
constexpr float kArrowClearance = 10;

void ShowIfAny(engine::Text& label, std::string text) {
    // An empty label is switched off, not just left blank.
    label.SetActive(!text.empty());
    label.SetText(std::move(text));
}

}  // namespace

QS_COMPONENT(UITooltipManager);

void UITooltipManager::Bind(engine::Binder& binder) {
    binder.Link("goRoot", _goRoot);
    binder.Link("rtBubble", _rtBubble);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("txtContent", _txtContent);
    binder.Link("rtArrowTop", _rtArrowTop);
    binder.Link("rtArrowBottom", _rtArrowBottom);
    binder.Link("rewardCells", _rewardCells);
    binder.Field("yOffset", _yOffset);
    binder.Field("screenPadding", _screenPadding);
}

void UITooltipManager::LateUpdate() {
    // The release that opened the bubble may still be reported in this same frame, and would close
    // it at once.
    if (!IsShowing() || Time::FrameCount() == _shownFrame) return;
    const engine::Input& input = engine::Input::Get();
    if (input.WasPointerReleased() || input.IsBackKeyDown() || input.WasBackKeyPressed()) Hide();
}

void UITooltipManager::Show(Vec2 screenPos, const std::string& linkId, const RewardBundle* rewardBundle) {
    if (const std::string descKey = linkId + "_desc"; Facade::Spec()->HasLocalizeKey(descKey)) {
        Open(screenPos, Localize(linkId), Localize(descKey), rewardBundle);
    } else if (rewardBundle && !rewardBundle->Empty()) {
        Open(screenPos, Localize("UI_REWARD"), {}, rewardBundle);
    } else {
        Hide();
    }
}

void UITooltipManager::ShowText(Vec2 screenPos, std::string title, std::string description) {
    if (description.empty()) return Hide();
    Open(screenPos, std::move(title), std::move(description), nullptr);
}

void UITooltipManager::Hide() {
    _goRoot->SetActive(false);
    CurrentOwner = nullptr;
}

void UITooltipManager::Open(Vec2 screenPos, std::string title, std::string description,
                            const RewardBundle* rewardBundle) {
    _goRoot->SetActive(true);
    _shownFrame = Time::FrameCount();
    ShowIfAny(*_txtTitle, std::move(title));
    ShowIfAny(*_txtContent, std::move(description));
    _rewardCells->SetActive(rewardBundle && !rewardBundle->Empty());
    // Without a bundle the cells keep their earlier data, but the line above has hidden them.
    if (rewardBundle) _rewardCells->SetData(*rewardBundle);
    PointAt(screenPos);

    const Ref<Node> bubble = _rtBubble->GetNode();
    // An unfolding left from the previous Open would otherwise go on writing the scale alongside
    // the new one.
    engine::Tween::StopAll(bubble);
    bubble->SetLocalScale({1, 0});
    engine::Tween::Scale(bubble, 1.f, kUnfoldSeconds).WithEase(engine::Ease::OutBack).Unscaled();
}

void UITooltipManager::PointAt(Vec2 screenPos) {
    const base::Rect screen = engine::Canvas::ScreenArea();
    // Measured from the screen area's corner, so that the tests below can compare with 0 and the
    // width.
    const Vec2 point = screenPos - screen.min;
    const Vec2 size = _rtBubble->Size();
    // Below is preferred, and above is taken when the bottom edge would leave the screen. With an
    // offset of 60 and a bubble 200 high, a point at y 300 leaves 40 and goes below; at 250 it
    // gives -10 and goes above.
    const bool isBelow = point.y - _yOffset - size.y >= 0;
    const float inset = _screenPadding + size.x / 2;
    // On a screen 1000 wide, a bubble of 400 with padding 20 has an inset of 220, so a point at
    // 980 gives x = 780. Nested min and max stay defined where std::clamp would not, when the
    // bubble is too wide and the limits cross; the right limit then wins.
    const float x = std::min(std::max(point.x, inset), screen.Width() - inset);

    // It unfolds from the edge that has the arrow.
    _rtBubble->SetPivot({0.5f, isBelow ? 1.f : 0.f});
    _rtBubble->SetAnchoredPosition({x, point.y + (isBelow ? -_yOffset : _yOffset)});
    _rtArrowTop->SetActive(isBelow);
    _rtArrowBottom->SetActive(!isBelow);

    engine::RectTransform& arrow = isBelow ? *_rtArrowTop : *_rtArrowBottom;
    // The arrow slides towards the point but stops short of the corners. In a bubble 400 wide, an
    // arrow 40 wide reaches 180 - 10 = 170 either way, so a point 200 from the centre gets 170.
    // The floor of 0 keeps the clamp's limits in order for a very narrow bubble.
    const float reach = std::max((size.x - arrow.Width()) / 2 - kArrowClearance, 0.f);
    arrow.SetAnchoredPosition({std::clamp(point.x - x, -reach, reach), arrow.AnchoredPosition().y});
}

}  // namespace game
