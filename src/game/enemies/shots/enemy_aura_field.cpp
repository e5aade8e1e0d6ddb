/*
 * Spawns a node from the template, scales its effect and leaves the rest to a routine that hands
 * out the buff, waits a tick and despawns the node at the end. The routine counts in _elapsed,
 * which RefreshDuration resets from outside to prolong a running field.
 */
#include "game/enemies/shots/enemy_aura_field.h"

#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {

QS_COMPONENT(EnemyAuraField);

engine::SpawnRef<EnemyAuraField> EnemyAuraField::Raise(std::string_view templateName, Vec2 position,
                                                       const Settings& settings, Ref<Enemy> owner) {
    const Ref<EnemyAuraField> field =
        Battlefield::SpawnProjectile(templateName, position)->GetComponent<EnemyAuraField>();
    // Used at once and unchecked, so the template must carry this component and link auraEffect.
    field->_auraEffect->SetLocalScale(settings.viewScale);
    field->StartRoutine(field->FieldRoutine(settings, owner));
    return field;
}

void EnemyAuraField::Bind(engine::Binder& binder) {
    binder.Link("auraEffect", _auraEffect);
    binder.Field("buff", _buff);
    binder.Field("detectIgnoreStealth", _detectIgnoreStealth);
}

engine::Routine EnemyAuraField::FieldRoutine(Settings settings, Ref<Enemy> owner) {
    // Without a row for the buff the field still shows and runs its full time, but gives nothing.
    const TBuff* row = TBuff::GetFirstByType(_buff);
    // A tick of 0 lasts a frame, and has to count as one or the field would never end.
    for (_elapsed = 0; _elapsed < settings.duration;
         _elapsed += settings.tick > 0 ? settings.tick : Time::DeltaTime()) {
        for (const Ref<Enemy>& enemy :
             Battlefield::EnemiesWithin(Position(), settings.detectRadius, _detectIgnoreStealth)) {
            if (row && enemy != owner) enemy->BuffModule().RegisterBuff(BuffData(row, {}));
        }
        // With a tick of 0.5 and a duration of 2, passes start at 0, 0.5, 1 and 1.5. A refresh
        // during this wait is followed by the increment, so counting resumes at 0.5.
        co_await engine::Delay(settings.tick);
    }
    DespawnNow();
}

}  // namespace game
