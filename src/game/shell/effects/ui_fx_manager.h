// Spawns pooled effects over the interface, and flies rewards to the counters and buttons that hold them. A flight that
// has no icon or no target does not start, and arrives at once, so nobody waits for it in vain.
#pragma once

#include <functional>
#include <map>

#include "game/helpers/pool_names.h"
#include "game/shell/effects/fx_fly_item.h"
#include "game/shell/scene_manager.h"

namespace game {

enum class eItem;
class RewardBundle;
struct TItem;

class UIFxManager final : public SceneManager<UIFxManager> {
public:
    using Action = std::function<void()>;
    enum class eFXLayerLevel { SHALLOW = 1, DEEP };

    static constexpr std::string_view SingletonPrefab = "UIFxManager";
    static constexpr float kUntilRemoved = -1;

    /// Times are scaled seconds.
    static Ref<Node> Spawn(ePoolUi name, float removeTime = kUntilRemoved,
                           eFXLayerLevel layerLevel = eFXLayerLevel::SHALLOW);
    /// Ignores what was not spawned here.
    static void Despawn(Ref<Node> fx, float delay = 0);
    static void DespawnFlyItem(Ref<FXFlyItem> flyItem);
    /// Takes back everything up to that level.
    static void Flush(eFXLayerLevel layerLevel);

    static eObjectRefType GetFlyTarget(const TItem& item);
    /// Flies rewards that have been granted: a shower for each currency, whose counters wait for it, else one icon.
    static void FlyRewards(const RewardBundle& bundle, Vec2 startWorldPos);
    /// From 1 to 20 icons fly; `onArrive` follows the last.
    static void SpawnFlyItems(eItem itemType, Vec2 startWorldPos, int count, Action onArrive = {},
                              eFlyMotion motion = eFlyMotion::ScatterCurve);
    static void SpawnFlyItems(engine::Sprite icon, Vec2 startWorldPos, eObjectRefType targetRefType, int count,
                              Action onArrive = {}, eFlyMotion motion = eFlyMotion::ScatterCurve);
    static void SpawnFlyItems(engine::Sprite icon, Vec2 startWorldPos, Vec2 targetWorldPos, int count,
                              Action onArrive = {}, eFlyMotion motion = eFlyMotion::ScatterCurve,
                              Action onEachArrive = {});
    /// Flies an icon that the caller has spawned, and takes it back.
    static void PlayFlyItem(Ref<FXFlyItem> flyItem, engine::Sprite icon, Vec2 startWorldPos,
                            eObjectRefType targetRefType, Action onArrive = {},
                            eFlyMotion motion = eFlyMotion::ScatterCurve);

    void Bind(engine::Binder& binder) override;

private:
    struct FXRun {
        engine::Tween run;
        eFXLayerLevel layerLevel;
    };

    /// Spawns the icons, and has `play` send each on its way.
    static void Launch(int count, Action onArrive, Action onEachArrive,
                       const std::function<void(FXFlyItem&, float delay, FXFlyItem::Completion)>& play);

    void OnDispose() override { Flush(eFXLayerLevel::DEEP); }
    engine::Tween DespawnAfter(Ref<Node> fx, float seconds);

    float flyItemSpawnInterval = 0.03f;
    std::map<Ref<Node>, FXRun> dicRun;
};

}  // namespace game
