/*
 * Draws a beam by giving its lines the same two points and keeping an effect at each end. Show
 * lights it, SetTip moves it and Hide empties the lines. The missile drives itself: Init starts
 * Burn, which grows the beam, hits the dome at intervals and then puts itself away.
 */
#include "game/enemies/bosses/boss_beam.h"

#include "engine/animation/ribbon.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "game/battle/damage.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/enemies/bosses/skeletal_boss.h"

namespace game {

QS_COMPONENT(BossBeam);
QS_COMPONENT(AerospaceCarrier_Missile);

void BossBeam::Bind(engine::Binder& binder) {
    binder.Link("lineRenderers", _lineRenderers);
    binder.Link("startPointFx", _startPointFx);
    binder.Link("endPointFx", _endPointFx);
}

void BossBeam::Show(Vec2 origin) {
    SetTip(origin, origin);
    _startPointFx->SetActive(true);
    ShowEndPoint(true);
}

void BossBeam::SetTip(Vec2 origin, Vec2 tip) {
    for (const Ref<engine::LineRenderer>& line : _lineRenderers) line->points.assign({origin, tip});
    _startPointFx->SetPosition(origin);
    _endPointFx->SetPosition(tip);
}

void BossBeam::Hide() {
    for (const Ref<engine::LineRenderer>& line : _lineRenderers) line->points.clear();
    _startPointFx->SetActive(false);
    ShowEndPoint(false);
}

void BossBeam::ShowEndPoint(bool isShown) {
    _endPointFx->SetActive(isShown);
}

void AerospaceCarrier_Missile::Init(double atk, float atkInterval, float laserDuration) {
    // An earlier Burn would go on moving the same lines and hitting the dome beside the new one.
    StopAllRoutines();
    StartRoutine(Burn(atk, atkInterval, laserDuration));
}

engine::Routine AerospaceCarrier_Missile::Burn(double atk, float atkInterval, float laserDuration) {
    const Vec2 start = Position();
    const Vec2 end = RimAt(start.x);
    Show(start);
    // Show has just lit the far end, which should stay dark until the beam touches the dome.
    ShowEndPoint(false);
    for (float grown = 0.f; grown < ReachDuration;) {
        grown += Time::DeltaTime();
        SetTip(start, base::Lerp(start, end, grown / ReachDuration));
        co_await engine::NextFrame();
    }

    ShowEndPoint(true);
    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    // The timer starts full, so the first burning frame hits. No frame hits twice.
    float tickTimer = atkInterval;
    for (float burnt = 0.f; burnt < laserDuration; burnt += Time::DeltaTime()) {
        tickTimer += Time::DeltaTime();
        if (dome && tickTimer >= atkInterval) {
            // Subtracting keeps the remainder, so hits hold their average pace: with an interval
            // of 0.5, a timer at 0.52 goes on from 0.02.
            tickTimer -= atkInterval;
            Damage damage({}, {}, atk);
            damage.IsBossAttack = true;
            dome->Hit(damage, end);
        }
        co_await engine::NextFrame();
    }
    Hide();
    // A beam that no pool owns just stays hidden and can be started again.
    if (GetNode()->OwningPool()) engine::Despawn(GetNode());
}

}  // namespace game
