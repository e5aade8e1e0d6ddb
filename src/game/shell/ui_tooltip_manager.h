// The one bubble that explains a tapped term or lists rewards. It points at a place on the canvas, keeps inside the
// screen, and goes with the next tap anywhere or the back key.
#pragma once

#include <string>

#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class RewardBundle;
class RewardCells;

class UITooltipManager final : public framework::SingletonBehaviour<UITooltipManager> {
public:
    static constexpr std::string_view SingletonPrefab = "UITooltipManager";

    void Bind(engine::Binder& binder) override;
    void LateUpdate() override;

    /// Shows the texts `linkId` and `linkId`_desc, or without the latter only the rewards. With neither it closes.
    void Show(Vec2 screenPos, const std::string& linkId, const RewardBundle* rewardBundle = nullptr);
    /// An empty description closes it.
    void ShowText(Vec2 screenPos, std::string title, std::string description);
    void Hide();
    bool IsShowing() const { return _goRoot->IsActiveSelf(); }

    /// Whoever opened it may say so here, to close it on a second tap. Hide clears it.
    Ref<engine::Object> CurrentOwner;

private:
    void Open(Vec2 screenPos, std::string title, std::string description, const RewardBundle* rewardBundle);
    void PointAt(Vec2 screenPos);

    Ref<Node> _goRoot;
    Ref<engine::RectTransform> _rtBubble;
    Ref<engine::Text> _txtTitle;
    Ref<engine::Text> _txtContent;
    Ref<engine::RectTransform> _rtArrowTop;
    Ref<engine::RectTransform> _rtArrowBottom;
    Ref<RewardCells> _rewardCells;
    float _yOffset = 60;
    float _screenPadding = 20;
    int64_t _shownFrame = 0;
};

}  // namespace game
