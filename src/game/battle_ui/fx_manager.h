// Hands out the battle's effects from their pool, takes them back when their time is up, and knows which are out, so
// that the end of a battle can sweep the field. An effect's template is named as its member of eFx.
#pragma once

#include <unordered_map>

#include "base/enum.h"
#include "engine/animation/tween.h"
#include "framework/pattern/manager_controller.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

// Burn is another name for FX_Death_105, and has no template of its own.
QS_ENUM(eFx, NONE = -1, Hero_Hit = 1, Disrupt, Paralyze = 5, Vulnerable, Beam, Tower6_2_Hit, FX_Dome_01_Hit,
        FX_BasicHit, FX_PoisonExplosion, FX_PoisonExplosion_AOE, FX_PoisonGas, FX_Poisoned, FX_PoisonGas_Trail,
        FX_Drone_Hit, FX_EnergyMine_Explosion, FX_EjectShell, FX_Death_101, FX_Death_102, FX_Death_103, FX_Death_104,
        FX_Freeze, FX_Weakened, FX_Disarm, FX_EnemySpawn, FX_Death_105, Burn = FX_Death_105,
        FX_LightningBeam_Hit = 200, FX_LightningTargetBeam_Explosion, FX_EnergyBlast_Hit, FX_EnergyBlast_Unit_Hit,
        FX_PoisonMissile_Unit_Hit, FX_Drone_Create, FX_Drone_Destroy, FX_EnergyBlast_Hit_Parts, FX_Hero_Explosion,
        FX_Ice_Unit_Hit, FX_PoisonExplosion_2, FX_PulseWave, FX_SlowField_Explosion, FX_SlowField_Send_1, FX_Tower5_Hit,
        FX_Split_101204, FX_1010101_ShurikenSplit, FX_101231_ShurikenArmorBreak, FX_Shuriken_Unit_Hit,
        FX_LassoSendReady, FX_LassoSendIn, FX_LassoSendOut, FX_Dome_Mine_Explosion, FX_DomeNano_Unit_Hit,
        FX_DomeNano_Debuff, FX_Dome_Heal, FX_Dome_EagleKnockback, FX_Dome_SmartShield, FX_102301_Death = 1000,
        FX_102301_LaserStart, FX_102301_Laser, FX_102301_LaserHit, FX_103301_Attack, FX_103301_Death, FX_104301_Death,
        FX_104301_Attack = 1008, FX_103301_Teleport_In, FX_103301_Teleport_Out, FX_102301_Portal, FX_102105_AreaHeal,
        FX_105301_Death, FX_104205_Attack, FX_104205_Heal, FX_105204_DebuffSkill, END);

class FxManager final : public framework::SingletonBehaviour<FxManager>, public framework::IManager {
public:
    enum class eFXLayerLevel { SHALLOW = 1, DEEP };
    using enum eFXLayerLevel;

    /// As a remove time: the effect stays until it is despawned or flushed.
    static constexpr float kKeep = -1;

    bool IsInitialized() const override { return _isInitialized; }
    bool Initialize() override;
    void Dispose() override;

    /// Lasts as long as the template's first particle system; for ever if that loops.
    static Ref<Node> SpawnAuto(eFx type, Vec2 position, eFXLayerLevel layerLevel = SHALLOW, float size = 1);
    static Ref<Node> SpawnAuto(eFx type, Vec2 position, Vec2 direction, eFXLayerLevel layerLevel = SHALLOW);
    /// Any size but 1 counts tenfold.
    static Ref<Node> Spawn(eFx type, Vec2 position, float removeTime = kKeep, eFXLayerLevel layerLevel = SHALLOW,
                           float size = 1);
    static Ref<Node> Spawn(eFx type, Vec2 position, Vec2 direction, float removeTime = kKeep,
                           eFXLayerLevel layerLevel = SHALLOW);
    /// Ignores an effect that is not out.
    static void Despawn(Ref<Node> fx, float delay = -1);
    /// Takes back every effect of this level or a shallower one.
    static void Flush(eFXLayerLevel layerLevel);

    /// kKeep for an effect without an end.
    static float GetAutoDuration(eFx type, float safetyBuffer = 0.1f);
    /// The effects that have no template.
    static std::vector<eFx> MissingTemplates();
    /// Logs them.
    static void FullTest();

private:
    struct FXRun {
        engine::Tween run;
        eFXLayerLevel layerLevel;
    };

    struct Ledger {
        /// Looked up for every effect that comes and goes, so by hash; Flush takes them in the order they were made.
        std::unordered_map<Ref<Node>, FXRun> tracked;
        std::unordered_map<eFx, float> coreDurations;
        /// Pools live as long as the engine: the effects' one is looked up by name once, not for every effect.
        engine::Pool* pool = nullptr;
    };

    void OnFireDestroy() override { Flush(DEEP); }
    static Ledger& GetLedger();

    bool _isInitialized = false;
};

}  // namespace game
