/*
 * Keeps a record of each effect it spawns from the UI pool, with its layer level and an optional
 * removal timer, and sends showers of icons to their targets. FlyRewards and the item overload of
 * SpawnFlyItems work out icon and target, the other overloads check them, and Launch spawns the
 * icons and counts them in. Callers rely on onArrive even when nothing can fly, so the early exits
 * run it too.
 */
#include "game/shell/effects/ui_fx_manager.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/shell/resource_manager.h"
#include "game/shell/widgets/ui_currency_view.h"

namespace game {
namespace {

constexpr int kMostIcons = 20;
constexpr int kIconsOfCurrency = 8;

void RunIfSet(const UIFxManager::Action& action) {
    if (action) action();
}

bool IsRegistered(eObjectRefType target) {
    return static_cast<bool>(framework::ObjectReference::TryGetReference(target));
}

eObjectRefType FlyTargetOfCurrency(eItem currency) {
    // A range test on enum values, so it depends on the order of eItem: an entry added between
    // these two flies to the hero as well.
    if (currency >= eItem::TRAIT_STONE && currency <= eItem::EQ_LEVEL_SCROLL_SHOES) return eObjectRefType::LOBBY_HERO;
    switch (currency) {
        case eItem::GEM: return eObjectRefType::CURRENCY_GEM;
        case eItem::GOLD: return eObjectRefType::CURRENCY_GOLD;
        case eItem::ENERGY: return eObjectRefType::CURRENCY_ENERGY;
        case eItem::GACHA_KEY_NORMAL: return eObjectRefType::CURRENCY_GACHANORMAL;
        case eItem::GACHA_KEY_SPECIAL: return eObjectRefType::CURRENCY_GACHASPECIAL;
        case eItem::DUNGEON_KEY_EQUIPMENT: return eObjectRefType::CURRENCY_EQUIPDUNGEON;
        default: return eObjectRefType::LOBBY_HOME;
    }
}

}  // namespace

QS_COMPONENT(UIFxManager);

void UIFxManager::Bind(engine::Binder& binder) {
    binder.Field("flyItemSpawnInterval", flyItemSpawnInterval);
}

Ref<Node> UIFxManager::Spawn(ePoolUi name, float removeTime, eFXLayerLevel layerLevel) {
    UIFxManager& manager = *Inst();
    const Ref<Node> fx =
        engine::Pool::Get(base::EnumName(ePoolType::UI)).Spawn(base::EnumName(name), {.parent = manager.GetNode()});
    fx->SetLocalScale(1.f);
    // Laid out now, or the layout would move it from wherever the caller puts it.
    if (const auto rect = fx->GetComponent<engine::RectTransform>()) rect->RebuildLayout();
    // The default of -1 yields an empty tween, and the effect stays until Despawn or Flush. A time
    // of 0 still gets a timer.
    manager.dicRun[fx] = {removeTime > kUntilRemoved ? manager.DespawnAfter(fx, removeTime) : engine::Tween(),
                          layerLevel};
    return fx;
}

engine::Tween UIFxManager::DespawnAfter(Ref<Node> fx, float seconds) {
    return engine::Tween::Delay(this, seconds).OnComplete([fx] { Despawn(fx); });
}

void UIFxManager::Despawn(Ref<Node> fx, float delay) {
    if (!IsInstantiated()) return;
    UIFxManager& manager = *Inst();
    const auto record = manager.dicRun.find(fx);
    // No record means that the effect was not spawned here or is already gone, so a repeated call
    // does no harm.
    if (record == manager.dicRun.end()) return;
    // The old timer goes first, or it could still fire after a longer delay has been set.
    record->second.run.Stop();
    if (delay > 0) {
        record->second.run = manager.DespawnAfter(fx, delay);
    } else {
        // The record goes before the node, so that it never points to a node that is back in the
        // pool.
        manager.dicRun.erase(record);
        engine::Despawn(fx);
    }
}

void UIFxManager::DespawnFlyItem(Ref<FXFlyItem> flyItem) {
    if (!flyItem) return;
    // This clears the record and timer of an icon from Spawn. An icon that the caller spawned, as
    // for PlayFlyItem, has no record, and the next call is what returns it.
    Despawn(flyItem->GetNode());
    engine::Despawn(flyItem->GetNode());
}

void UIFxManager::Flush(eFXLayerLevel layerLevel) {
    // Walks a copy, because Despawn erases from dicRun and would invalidate the iterator.
    for (const auto& [fx, record] : std::map(Inst()->dicRun)) {
        if (record.layerLevel <= layerLevel) Despawn(fx);
    }
}

eObjectRefType UIFxManager::GetFlyTarget(const TItem& item) {
    // Tested before the main type, so experience goes to its own target whatever its main type is.
    if (item.Type == eItem::EXP) return eObjectRefType::LOBBY_EXP;
    switch (item.main_type) {
        case eItemMainType::CURRENCY: return FlyTargetOfCurrency(item.Type);
        case eItemMainType::EQUIPMENT:
        case eItemMainType::CHIP:
        case eItemMainType::CHARACTER_SKIN:
        case eItemMainType::WEAPON_SKIN:
        case eItemMainType::CORE_SKIN:
        case eItemMainType::DOME_SKIN: return eObjectRefType::LOBBY_HERO;
        case eItemMainType::TOWER_CARD: return eObjectRefType::LOBBY_SKILL;
        default: return eObjectRefType::LOBBY_HOME;
    }
}

void UIFxManager::FlyRewards(const RewardBundle& bundle, Vec2 startWorldPos) {
    for (const RewardData& reward : bundle.rewards) {
        const bool isCurrency = reward.Spec()->main_type == eItemMainType::CURRENCY;
        // Must come before the icons: if they cannot fly, the arrival runs inside SpawnFlyItems
        // and plays the pending tween at once. The row is read unchecked, so each reward needs
        // one.
        if (isCurrency) UICurrencyView::BeginFlyPending(reward.Type(), reward.Amount());
        SpawnFlyItems(reward.Type(), startWorldPos, isCurrency ? kIconsOfCurrency : 1);
    }
}

void UIFxManager::SpawnFlyItems(eItem itemType, Vec2 startWorldPos, int count, Action onArrive, eFlyMotion motion) {
    const TItem* row = SpecExtension::Get(itemType);
    if (!row) return RunIfSet(onArrive);
    // Runs once, after the last icon, so the counter starts moving when the whole shower is in.
    // The row is held by pointer and has to outlive the flight.
    const auto arrive = [row, onArrive = std::move(onArrive)] {
        if (row->main_type == eItemMainType::CURRENCY) UICurrencyView::PlayPendingTween(row->Type);
        RunIfSet(onArrive);
    };
    SpawnFlyItems(ResourceManager::ItemIcon(itemType), startWorldPos, GetFlyTarget(*row), count, arrive, motion);
}

void UIFxManager::SpawnFlyItems(engine::Sprite icon, Vec2 startWorldPos, eObjectRefType targetRefType, int count,
                                Action onArrive, eFlyMotion motion) {
    // Checked before anything is spawned; otherwise each icon would be taken from the pool just to
    // land at once.
    if (!icon || !IsRegistered(targetRefType) || !Inst()) return RunIfSet(onArrive);
    Launch(count, std::move(onArrive), {}, [&](FXFlyItem& item, float delay, FXFlyItem::Completion land) {
        item.Play(icon, startWorldPos, targetRefType, delay, std::move(land), motion);
    });
}

void UIFxManager::SpawnFlyItems(engine::Sprite icon, Vec2 startWorldPos, Vec2 targetWorldPos, int count,
                                Action onArrive, eFlyMotion motion, Action onEachArrive) {
    // When nothing flies, onArrive still runs once, but onEachArrive does not run.
    if (!icon || !Inst()) return RunIfSet(onArrive);
    Launch(count, std::move(onArrive), std::move(onEachArrive),
           [&](FXFlyItem& item, float delay, FXFlyItem::Completion land) {
               item.Play(icon, startWorldPos, targetWorldPos, delay, std::move(land), motion);
           });
}

void UIFxManager::Launch(int count, Action onArrive, Action onEachArrive,
                         const std::function<void(FXFlyItem&, float, FXFlyItem::Completion)>& play) {
    // A count of 0 gives 1 icon and a count of 50 gives 20, so there is a last icon to run
    // onArrive.
    const int total = std::clamp(count, 1, kMostIcons);
    // Each icon gets a copy of this function, and the shared counter lets the copies count down
    // together. Flight times are random, so the last to land need not be the last launched. An
    // icon taken back in flight never counts down, and onArrive then does not run.
    const auto land = [onArrive, onEachArrive, stillFlying = std::make_shared<int>(total)](Ref<FXFlyItem> item) {
        DespawnFlyItem(item);
        RunIfSet(onEachArrive);
        if (--*stillFlying == 0) RunIfSet(onArrive);
    };
    for (int i = 0; i < total; ++i) {
        // Start delays grow by one interval per icon: at the default 0.03 seconds, the 20th leaves
        // after 0.57.
        play(*Spawn(ePoolUi::FlyObject)->GetComponent<FXFlyItem>(),
             Inst()->flyItemSpawnInterval * static_cast<float>(i), land);
    }
}

void UIFxManager::PlayFlyItem(Ref<FXFlyItem> flyItem, engine::Sprite icon, Vec2 startWorldPos,
                              eObjectRefType targetRefType, Action onArrive, eFlyMotion motion) {
    const auto land = [onArrive = std::move(onArrive)](Ref<FXFlyItem> item) {
        DespawnFlyItem(item);
        RunIfSet(onArrive);
    };
    // Also fits a null item: DespawnFlyItem ignores it and onArrive still runs.
    if (!flyItem || !icon) return land(flyItem);
    flyItem->Play(icon, startWorldPos, targetRefType, 0, land, motion);
}

}  // namespace game
