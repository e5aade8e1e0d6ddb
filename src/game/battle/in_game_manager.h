// Owns one battle from entry to exit. It lives in the scene "Game", starts the selected stage by making its battle
// mode, and is how every other part of the battle reaches the units, the dome, the waves and the cards taken.
// A retry is Dispose followed by Initialize.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "framework/pattern/manager_controller.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/battle/in_game_data.h"

namespace engine {
class Animator;
}

namespace game {

class Acter;
class BattleModeBase;
class Dome;
class Enemy;
class EnemyBoss;
class EnemySpawner;
class StageBackgroundEntry;
struct TStage;
struct TWave;

class InGameManager final : public framework::SingletonBehaviour<InGameManager>, public framework::IManager {
public:
    /// Inst() is none while the scene "Game" is not loaded.
    static constexpr bool NoneSingletonPrefab = true;

    using AbilityData = game::AbilityData;

    struct AbilityChoiceRecord {
        int wave;
        int abilityId;
        std::string choiceList;
    };

    /// Between Initialize and Dispose, which includes the result screen.
    static bool IsPlaying();

    void Bind(engine::Binder& binder) override;

    bool IsInitialized() const override { return _isInitialized; }
    /// Starts the selected stage. False when there is none.
    bool Initialize() override;
    void Dispose() override;
    void StartGame(std::shared_ptr<const TStage> stage);
    void PauseGame();

    /// Records the result, pays and opens the result popup. Only the first call of a battle does anything.
    void EndGame(bool isWin, bool isExit);
    /// An ending has begun: no more cards are offered.
    void MarkGameEnded();
    /// The stars that a win with this much of the dome left earns.
    static int CalcStageRank(eStageType type, int stageId, int hpRemaining);
    static std::string JoinAbilityIds(const CardList& abilities);

    // The running battle. Before the first one these are none or empty, and the two events must not be asked for.

    Ref<BattleModeBase> BattleMode() const { return _battleMode; }
    Ref<game::EnemySpawner> EnemySpawner() const { return _enemySpawner; }
    /// The hero, the towers and the dome, in the order of their placing.
    std::span<const Ref<Acter>> Towers() const;
    const TStage* Stage() const;
    Ref<game::Dome> Dome() const;
    Ref<Node> DomeObject() const;
    AbilityTable& TowerAbilities() const;
    CardList AllAbilities() const;
    int SelectedCardCount() const;
    engine::Stopwatch& PlayTime() const;
    /// Kills so far and kills needed for the next level.
    engine::Event<int, int>& OnTameEnemyKill() const;
    engine::Event<const TTowerAbility&>& OnAddedAbility() const;

    void CreateTower(eTowerType type);
    void AddAbility(const TTowerAbility& ability);
    float GetYOnDome(float currentX) const;
    void AddKillCount(Ref<Enemy> enemy);

    // Rerolls. A popup spends an extra one if it can, and else sets isUsedAbilityReroll.

    bool CanReroll() const { return RerollLeftCount() > 0; }
    int RerollLeftCount() const { return ExtraRerollLeft + (isUsedAbilityReroll ? 0 : 1); }
    int RerollTotalCount() const { return ExtraRerollTotal + 1; }
    bool TryConsumeExtraReroll();
    void RecordAbilityChoice(int wave, int abilityId, std::string choiceList);

    /// Weakens every unit of the player for a while. A new call replaces the running one.
    void RegisterAtkReduceDebuff(float reducePct, float duration);
    double GetAtkMultiplier() const;
    void MarkBattleStartTime();
    float BattleElapsedGameSeconds() const;
    int TurretCount() const;
    int NearFortressEnemyCount() const;

    void ShowBossHP(Ref<EnemyBoss> boss);
    void HideBossHP(Ref<EnemyBoss> boss);
    /// Introduces a kind of enemy, if the player has not met it yet.
    void AddEnemyToolTipQueue(int enemyUid);

    /// The floor that spent shells bounce on.
    Ref<Node> EjectShellColliderArea;
    /// The parent of every projectile and field.
    Ref<Node> TrProjectile;
    /// None when the scene has no backdrop for the stage.
    Ref<engine::Animator> BGAnimator;
    engine::Event<bool> OnEndGame;

    bool isShowBossRewardAd = false;
    bool isUsedAbilityReroll = false;
    int ExtraRerollLeft = 0;
    int ExtraRerollTotal = 0;
    bool IsGameEnded = false;

private:
    struct Outcome;

    static Ref<BattleModeBase> CreateBattleMode(eStageType stageType);
    void ResetBattleState();
    void SetUpBackground(eStageType type);
    void OnWaveStartForProgress(int waveIndex, const TWave& waveData);

    Outcome GatherOutcome(bool isWin, bool isExit) const;
    static void RecordWin(const Outcome& outcome);
    static void ShowResult(const Outcome& outcome);
    void SendEndLogs(const Outcome& outcome) const;
    void SendIngameChoiceLog(int stage, const std::string& result, const std::string& cards) const;

    Ref<game::EnemySpawner> _enemySpawner;
    /// The hero's, then the master tower's.
    std::vector<Ref<Node>> _spawnPoint;
    Ref<Node> _domeSpawnPoint;
    std::vector<Ref<StageBackgroundEntry>> _stageBackgrounds;

    Ref<BattleModeBase> _battleMode;
    std::vector<AbilityChoiceRecord> _abilityChoiceRecords;
    float _atkDebuffPct = 0;
    double _atkDebuffExpireTime = 0;
    double _battleStartTime = 0;
    double _stageEnterRealtime = 0;
    bool _isInitialized = false;
    bool _isResultSettled = false;
};

}  // namespace game
