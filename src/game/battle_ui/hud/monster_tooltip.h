// Introduces each kind of enemy the first time that the player meets it, on a card that slides in from the left. The
// cards come one at a time, in the order of meeting.
#pragma once

#include <deque>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

struct TEnemy;

class MonsterTooltip final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;
    void OnDisable() override { PutAway(); }

    void Init();
    void Enqueue(int enemyUid) { _queue.push_back(enemyUid); }
    /// Sends the card away early, once it has arrived.
    void OnClickButton();

private:
    void Show(const TEnemy& enemy);
    void Hide();
    void PutAway();
    engine::Tween SlideTo(Vec2 position, engine::Ease ease) const;
    Vec2 HiddenPos() const;

    Ref<engine::RectTransform> _rectTransform;
    /// Each portrait is the child of its frame.
    Ref<engine::Image> _imgNormal;
    Ref<engine::Image> _imgBoss;
    Ref<engine::Text> _nameText;
    Ref<engine::Text> _descText;
    Ref<engine::Text> _traitText;
    float _slideDuration = 1;
    float _autoHideDelay = 5;
    Vec2 _shownPos{};

    std::deque<int> _queue;
    bool _isShown = false;
    engine::Tween _motion;
};

}  // namespace game
