// The rules that every kind of stage shares. One mode is made for each battle: it places the player's units, applies
// the cards that are picked, starts the waves, turns kills into levels and card choices, and plays the opening and the
// winning finish. The four kinds differ in how they begin and in a few settings.
#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "game/battle/in_game_data.h"

namespace game {

class Acter;
class Character;
class Dome;
class Enemy;
class EnemySpawner;
class MasterTower;
enum class ePopupType;
struct TStage;
struct TWave;

class BattleModeBase : public engine::Object {
public:
    /// The hero and the dome count, which leaves room for four towers.
    static constexpr int MAX_SPAWN_COUNT = 6;

    static std::string_view MusicOf(eStageType type);
    /// How much of its cooldown a new tower starts with, so that it is nearly ready when its card has flown home.
    static double GetAdjustedInitialCooldown(double attackDelay);

    virtual void Init(Ref<game::EnemySpawner> enemySpawner, std::vector<Ref<Node>> spawnPoints, Ref<Node> domeSpawnPos);
    /// Places the units before its first wait.
    virtual engine::Task<> OnStart(std::shared_ptr<const TStage> stage) = 0;
    virtual void OnEnd(bool /*isWin*/) {}
    virtual void OnDispose();

    virtual ePopupType LevelUpPopupType() const;
    virtual bool ShowLevelUpAbilityPopup() const { return true; }
    /// The draw offers cards that the player's traits and tower levels have not unlocked.
    virtual bool IgnoreAbilityProgressionLocks() const { return false; }
    /// A loss pays for the waves reached.
    virtual bool UsesWaveFailReward() const { return true; }

    bool IsDisposed() const { return _disposed; }
    int Level() const;
    AbilityTable& TowerAbilities() const;
    Ref<game::EnemySpawner> EnemySpawner() const { return _enemySpawner; }
    std::span<const Ref<Acter>> Towers() const { return _acters; }
    /// None when no unit of the kind is placed.
    Ref<Acter> FindTower(eTowerType type) const;
    const TStage* Stage() const { return _stage.get(); }
    Ref<game::Dome> DomeComponent() const { return _dome; }
    Ref<Node> Dome() const;
    CardList AllAbilities() const;
    int SelectedCardCount() const;
    /// The height of the dome's rim above a world x.
    float GetYOnDome(float currentX) const;

    void CreateTower(eTowerType type);
    void AddAbility(const TTowerAbility& ability);

    virtual void AddKillCount(Ref<Enemy> enemy);
    /// For a boss or elite that split: its card comes when the last fragment dies.
    virtual void RequestDeferredAbilityPopup(ePopupType type);
    /// A count of 0 leaves the number of cards to the popup.
    void EnqueueAbilityPopup(ePopupType type, int choiceCount);
    /// The HUD calls this when its gauge has filled, so that the cards come after the level has been seen.
    void FlushPendingLevelUpPopups();
    void ClearAbilityPopupQueues();

    void OnBossSpawnBG();
    void OnBossDeSpawnBG();
    void MarkPullBackCameraEffectPlayed() { _isPullBackCameraEffectPlayed = true; }
    bool IsPullBackCameraEffectPlayed() const { return _isPullBackCameraEffectPlayed; }

    engine::Event<int, int> OnTameEnemyKill;
    engine::Event<const TTowerAbility&> OnAddedAbility;

protected:
    virtual void OnWaveStart(int waveIndex, const TWave& wave);
    virtual void OnBossSpawn(int /*waveIndex*/, const TWave& /*wave*/) {}
    virtual int GetProgressAtMaxLevel(int lastWaveKillTarget) const { return lastWaveKillTarget; }

    void InitCommonBattleSetup(std::shared_ptr<const TStage> stage);
    /// Starts the waves.
    void StageSetting();
    /// The close-up that a battle begins with: no HUD, no dome, no input.
    void PoseForOpening();
    engine::Task<> PlayStartCameraEffect();
    /// False for a wave that has no toast.
    static bool ShowWaveToast(const TWave& wave, bool isGameStart);
    void EnqueueStageStartCardSelect();
    engine::Task<> WaitForCardChoices();

private:
    struct QueuedPopup {
        ePopupType type;
        int choiceCount;
    };

    void ApplyGimmickStats();
    void SpawnHero();
    void SpawnMasterTower();
    void GrantCoreSkinTowers();
    void SpawnDome();
    void ApplyPlacementBonuses(eTowerType type);

    void CountKill(Ref<Enemy> enemy);
    void CheckLevelUp();
    void ReportKillProgress();
    void EnqueuePendingAbilityPopup(ePopupType type);
    bool IsOver() const;
    engine::Task<> ProcessPopupQueue();
    engine::Task<> ShowCardPopup(QueuedPopup entry);
    void EndIfComplete();
    engine::Task<> PlayLastKillEffect();

    Ref<game::EnemySpawner> _enemySpawner;
    std::vector<Ref<Node>> _spawnPoints;
    Ref<Node> _domeSpawnPoint;
    std::shared_ptr<const TStage> _stage;

    /// The master tower is not among them.
    std::vector<Ref<Acter>> _acters;
    Ref<Character> _character;
    Ref<MasterTower> _masterTower;
    Ref<game::Dome> _dome;
    /// Taken once, since the dome itself grows from nothing in the opening.
    float _domeRadius = 10.f;
    Vec2 _domeCenter{};

    /// The kills that each level needs: one entry for each wave.
    std::vector<int> _needLevelUpCount;
    int _killCount = 0;
    std::deque<QueuedPopup> _abilityPopupQueue;
    std::vector<ePopupType> _pendingLevelUpPopups;
    bool _isProcessingPopupQueue = false;

    bool _isPullBackCameraEffectPlayed = false;
    bool _isSunsetToNightPlayed = false;
    bool _disposed = false;
};

}  // namespace game
