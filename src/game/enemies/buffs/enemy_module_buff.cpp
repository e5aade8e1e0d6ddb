/*
 * Runs the list of buffs on one enemy, from arrival to removal. RegisterBuff refuses what the
 * enemy cannot take, lets MakeRoomFor replace or refresh buffs of the same kind, then lists and
 * starts the new one. Removal goes through UnRegisterBuff, which delists a buff before clearing
 * it, so code that runs during the clearing no longer counts it. The counts are worked out from
 * the list on demand, and no separate tally has to be kept in step.
 */
#include "game/enemies/buffs/enemy_module_buff.h"

#include <algorithm>
#include <bitset>

#include "base/log.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/acter.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/buffs/buff_fx_base.h"
#include "game/enemies/buffs/enemy_buff.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {
namespace {

// A source with the stat raises the limit for DISRUPT: a nest_count of 3 and a stat count of 2
// allow 5 stacks. Without a source the row's own limit holds.
int StackLimit(const TBuff& row, Ref<Acter> source) {
    const bool isRaised = row.type == eBuff::DISRUPT && source && source->StatContains(eStat::T_1006_DISRUPT_STACK_ADD);
    return row.nest_count + (isRaised ? source->StatCount(eStat::T_1006_DISRUPT_STACK_ADD) : 0);
}

Ref<Acter> FindDeathBombOwner() {
    for (const Ref<Acter>& unit : InGameManager::Inst()->Towers()) {
        if (unit && unit->StatContains(eStat::T_1003_ENEMY_DEATH_EXPLOSION)) return unit;
    }
    return {};
}

}  // namespace

void EnemyModuleBuff::RegisterBuff(const BuffData& data) {
    const eBuff type = data.spec->type;
    if (_enemy.IsDead()) return;
    if (_enemy.IsBuffImmune(type)) return _enemy.OnBuffImmune(type);
    // A uid that is already listed is dropped here, before MakeRoomFor could refresh anything.
    if (HasBuff(data.uid) || !MakeRoomFor(data)) return;

    // Listed before it starts: if its start kills the host, the host's clean-up has to find it.
    const auto buff = std::make_shared<EnemyBuff>(data, *this);
    _buffs.push_back(buff);
    buff->Start();
    if (_enemy.IsDead()) return;

    ShowDebuffText(type);
    if (type == eBuff::BURN) _enemy.PlantDeathBomb(FindDeathBombOwner());
}

// With a limit of 3 and two stacks of the same level, both get their time back and a third may
// join. With three, they are refreshed all the same but the newcomer is refused. A higher level
// instead pushes out the oldest stack without a look at the limit, since one goes and one comes.
bool EnemyModuleBuff::MakeRoomFor(const BuffData& data) {
    const eBuff type = data.spec->type;
    const auto oldest = std::ranges::find(_buffs, type, &EnemyBuff::Type);
    if (oldest == _buffs.end()) return true;
    if ((*oldest)->Data().spec->level < data.spec->level) {
        UnRegisterBuff(**oldest);
        return true;
    }
    for (const auto& buff : _buffs) {
        if (buff->Type() == type) buff->ResetLeftTime();
    }
    return BuffStackCount(type) < StackLimit(*data.spec, data.acter);
}

void EnemyModuleBuff::UnRegisterBuff(const EnemyBuff& buff) {
    const auto listed = std::ranges::find(_buffs, &buff, &std::shared_ptr<EnemyBuff>::get);
    if (listed == _buffs.end()) return;
    // This copy keeps the buff alive once the list has let go of it; the parameter refers to the
    // same object.
    const std::shared_ptr<EnemyBuff> ending = *listed;
    _buffs.erase(listed);
    ending->Clear();
    // The bomb stays as long as another burn stack remains.
    if (ending->Type() == eBuff::BURN && !HasBuff(eBuff::BURN)) _enemy.ClearDeathBomb();
}

void EnemyModuleBuff::Clear() {
    while (!_buffs.empty()) {
        // Copied, because the buff may be gone by the time the handler logs it. An exception
        // cannot make the loop repeat itself, as the entry is erased before its Clear runs.
        const BuffData data = _buffs.front()->Data();
        try {
            UnRegisterBuff(*_buffs.front());
        } catch (const std::exception& error) {
            base::LogError("[EnemyModuleBuff] 버프 정리 중 예외 — uid=" + std::to_string(data.uid) +
                           " type=" + base::EnumName(data.spec->type) + ": " + error.what());
        }
    }
}

bool EnemyModuleBuff::HasBuff(int64_t uid) const {
    return std::ranges::any_of(_buffs, [uid](const auto& buff) { return buff->Data().uid == uid; });
}

int EnemyModuleBuff::BuffStackCount(eBuff type) const {
    return static_cast<int>(std::ranges::count(_buffs, type, &EnemyBuff::Type));
}

bool EnemyModuleBuff::IsBuffMaxCount(eBuff type, Ref<Acter> acter) const {
    const TBuff* row = TBuff::GetFirstByType(type);
    return row && BuffStackCount(type) >= StackLimit(*row, acter);
}

int EnemyModuleBuff::DebuffCount() const {
    return static_cast<int>(std::ranges::count_if(_buffs, EnemyBuff::IsDebuff, &EnemyBuff::Type));
}

int EnemyModuleBuff::DebuffTypeCount() const {
    // The enum value serves as the bit index, so debuff kinds must stay below 64; set throws
    // beyond that.
    std::bitset<64> kinds;
    for (const auto& buff : _buffs) {
        if (EnemyBuff::IsDebuff(buff->Type())) kinds.set(static_cast<size_t>(buff->Type()));
    }
    return static_cast<int>(kinds.count());
}

void EnemyModuleBuff::ShowDebuffText(eBuff buffType) const {
    switch (buffType) {
        case eBuff::BURN:
        case eBuff::SHORT_BURN: return _enemy.ShowStatusText("Buff_BURN");
        case eBuff::SLOWSTACK:
        case eBuff::SLOW:
        case eBuff::SHORT_SLOW: return _enemy.ShowStatusText("Buff_SLOW");
        case eBuff::PARALYZE:
        case eBuff::FRIEZE: return _enemy.ShowStatusText("Buff_PARALYZE");
        default: return;
    }
}

void EnemyModuleBuff::ShowDisruptStacks(int stackCount) {
    if (stackCount <= 0) {
        if (_debacleFx) FxManager::Despawn(std::exchange(_debacleFx, {})->GetNode());
        return;
    }
    if (!_debacleFx) _debacleFx = BuffFxBase::SpawnOn(_enemy, eFx::FX_Disarm);

    // The first child is the mark's base; child n shows n stacks.
    const Node& mark = *_debacleFx->GetNode();
    for (int child = 0; child < mark.ChildCount(); ++child)
        mark.Child(child)->SetActive(child == 0 || child == stackCount);
}

}  // namespace game
