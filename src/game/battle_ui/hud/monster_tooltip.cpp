/*
 * Keeps waiting enemies as uids in a queue and feeds them one by one to a single card node. That
 * node's active flag is the lock: Update takes the next uid only while the node is inactive. Show
 * switches it on and runs the slide in and the wait, Hide slides it out, and PutAway switches it
 * off, which lets Update go on.
 */
#include "game/battle_ui/hud/monster_tooltip.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_ui/battle_views.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"

namespace game {
namespace {

using engine::Ease;
using engine::RectTransform;
using engine::Tween;

constexpr float kHiddenGap = 10;

}  // namespace

QS_COMPONENT(MonsterTooltip);

void MonsterTooltip::Bind(engine::Binder& binder) {
    binder.Link("rectTransform", _rectTransform);
    binder.Link("imgNormal", _imgNormal);
    binder.Link("imgBoss", _imgBoss);
    binder.Link("nameText", _nameText);
    binder.Link("descText", _descText);
    binder.Link("traitText", _traitText);
    binder.Field("slideDuration", _slideDuration);
    binder.Field("autoHideDelay", _autoHideDelay);
    binder.Field("shownPos", _shownPos);
    binder.Handler("OnClickButton", &MonsterTooltip::OnClickButton);
}

void MonsterTooltip::Init() {
    _queue.clear();
    PutAway();
}

void MonsterTooltip::Update() {
    // A uid without a row is dropped and the next is tried in the same frame. The loop ends once
    // Show has activated the node.
    while (!_queue.empty() && !_rectTransform->IsActiveSelf()) {
        const TEnemy* enemy = Facade::Spec()->TEnemy().Get(base::Format("enemy_{0}", _queue.front()));
        _queue.pop_front();
        if (enemy) Show(*enemy);
    }
}

void MonsterTooltip::OnClickButton() {
    // True only from the end of the slide in until Hide, so clicks during either slide do nothing.
    if (_isShown) Hide();
}

void MonsterTooltip::Show(const TEnemy& enemy) {
    PDManager::Data().Content->MarkEnemyShown(enemy.uid);

    const bool isBoss = enemy.role == eUnitRole::E_BOSS;
    _imgBoss->GetNode()->Parent()->SetActive(isBoss);
    _imgNormal->GetNode()->Parent()->SetActive(!isBoss);
    ShowIcon(isBoss ? _imgBoss : _imgNormal, enemy.icon);
    _nameText->SetKey(base::Format("Enemy_Name_{0}", enemy.uid));
    _descText->SetKey(base::Format("Enemy_Desc_{0}", enemy.uid));
    _traitText->SetKey(base::Format("Enemy_Trait_{0}", enemy.uid));

    _rectTransform->SetActive(true);
    _rectTransform->SetAnchoredPosition(HiddenPos());
    _motion = Tween::Sequence(this)
                  .Chain(SlideTo(_shownPos, Ease::OutCubic))
                  .ChainCallback([this] { _isShown = true; })
                  .ChainDelay(_autoHideDelay)
                  .OnComplete(this, [this] { Hide(); });
}

void MonsterTooltip::Hide() {
    _isShown = false;
    // After an early click the auto-hide delay is still running, and it would call Hide again
    // later.
    _motion.Stop();
    _motion = SlideTo(HiddenPos(), Ease::InCubic).OnComplete(this, [this] { PutAway(); });
}

// Ends a card at once, from any stage of its motion. Uids still queued stay there; only Init drops
// them.
void MonsterTooltip::PutAway() {
    _isShown = false;
    _motion.Stop();
    _rectTransform->SetActive(false);
}

Tween MonsterTooltip::SlideTo(Vec2 position, Ease ease) const {
    return Tween::Property(_rectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                           position, _slideDuration)
        .WithEase(ease);
}

Vec2 MonsterTooltip::HiddenPos() const {
    // A card 300 wide rests at x = -310. Its y is that of the shown position, so the slide is
    // purely horizontal.
    return {-(_rectTransform->Width() + kHiddenGap), _shownPos.y};
}

}  // namespace game
