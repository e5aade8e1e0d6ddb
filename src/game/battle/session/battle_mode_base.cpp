// A mode's units, cards and staging. Kills, levels and the card queue are in kill_progression.cpp.

#include "game/battle/session/battle_mode_base.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/scene/pool.h"
#include "framework/utils/kiv.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/tower_spawn_manager.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/units/actor_stat_module.h"
#include "game/battle/units/character.h"
#include "game/battle/units/dome.h"
#include "game/battle/units/master_tower.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"
#include "game/helpers/pool_names.h"
#include "game/save/pd_manager.h"
#include "game/save/player_model.h"
#include "game/save/player_tower.h"
#include "game/shell/sound_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/toasts/toasts.h"

namespace game {
namespace {

using framework::kiv;

constexpr int kHeroStartingCard = 1000101;
constexpr int kHeroSpawnPoint = 0;
constexpr int kMasterTowerSpawnPoint = 1;
constexpr double TARGET_ARRIVAL_COOLDOWN_PROGRESS = 0.8;
constexpr double ESTIMATED_FLY_DURATION = 0.95;

constexpr float kDomeEntranceDelay = 0.5f;
constexpr float kDomeGrowSeconds = 0.8f;
constexpr float kCloseUpSeconds = 2.f;
constexpr float kToastSeconds = 3.f;

/// The first row that matches, or null.
template <class Row, class Predicate>
const Row* FindRow(std::span<const Row> rows, Predicate matches) {
    const auto row = std::ranges::find_if(rows, matches);
    return row == rows.end() ? nullptr : &*row;
}

/// The packer sees to it that every kind has its row.
const TTower& TowerRow(eTowerType type) {
    const TTower* row =
        FindRow(Facade::Spec()->TTower().All(), [type](const TTower& each) { return each.tower_type == type; });
    if (!row) throw std::out_of_range("TTower has no row of " + base::EnumName(type));
    return *row;
}

Ref<Acter> SpawnUnit(const TTower& row, std::shared_ptr<TowerData> record, Vec2 position) {
    const auto receipt = std::make_shared<TowerSpawnReceipt>(eEntityGroup::HERO, eUnitRole::HERO, &row,
                                                             std::move(record), Facade::Player);
    receipt->SetPos(position);
    return TowerSpawnManager::Inst()->SpawnActer(receipt);
}

// Adds an empty entry if the tower has none, and some callers use it for that alone. The draw
// turns down every upgrade of a tower without an entry.
AbilityData& CardsOf(eTowerType type) {
    AbilityData& cards = InGameData::Inst()->TowerAbilities[type];
    cards.TowerType = type;
    return cards;
}

StatController& BattleTimeStats() {
    return *Facade::Player->StatModule.VolatileController;
}

void TriggerBackground(std::string_view trigger) {
    if (const Ref<engine::Animator> background = InGameManager::Inst()->BGAnimator) background->SetTrigger(trigger);
}

// Being listed in boss_group is not enough: the enemy's own row must have the E_BOSS role, so a
// group made up of other roles counts as no boss.
bool HasBoss(const TWave& wave) {
    return FindRow(Facade::Spec()->TEnemy().All(), [&](const TEnemy& enemy) {
        return enemy.role == eUnitRole::E_BOSS && std::ranges::count(wave.boss_group, enemy.uid) > 0;
    });
}

}  // namespace

std::string_view BattleModeBase::MusicOf(eStageType type) {
    switch (type) {
        case eStageType::ELITE: return "BGM_Elite";
        case eStageType::EQUIP_DUNGEON: return "BGM_Dungeon";
        case eStageType::SHIELD_DUNGEON: return "BGM_ShieldDungeon";
        default: return "BGM_Game";
    }
}

// Must run before OnStart, whose setup reads the spawner and the spawn points. OnWaveStart and
// OnBossSpawn are virtual, so the listeners reach a mode's own overrides.
void BattleModeBase::Init(Ref<game::EnemySpawner> enemySpawner, std::vector<Ref<Node>> spawnPoints,
                          Ref<Node> domeSpawnPos) {
    _enemySpawner = enemySpawner;
    _spawnPoints = std::move(spawnPoints);
    _domeSpawnPoint = domeSpawnPos;
    TriggerBackground("StartGame");
    _enemySpawner->OnWaveStart.AddListener(this, &BattleModeBase::OnWaveStart);
    _enemySpawner->OnBossSpawn.AddListener(this, &BattleModeBase::OnBossSpawn);
    _enemySpawner->OnAllSpawned.AddListener(this, &BattleModeBase::EndIfComplete);
}

void BattleModeBase::OnDispose() {
    // Set first: the opening tests it after its waits and stops, instead of going on with a battle
    // whose units and cards are cleared below.
    _disposed = true;
    engine::Pool::Get(base::EnumName(ePoolType::MISSILE)).DespawnAll();
    if (_enemySpawner) _enemySpawner->StopWave();
    _acters.clear();
    _needLevelUpCount.clear();
    ClearAbilityPopupQueues();
    InGameData::Inst()->Reset();
}

int BattleModeBase::Level() const {
    return InGameData::Inst()->Level;
}

AbilityTable& BattleModeBase::TowerAbilities() const {
    return InGameData::Inst()->TowerAbilities;
}

Ref<Node> BattleModeBase::Dome() const {
    return _dome ? _dome->GetNode() : nullptr;
}

float BattleModeBase::GetYOnDome(float currentX) const {
    return RimHeight(_domeCenter, _domeRadius, currentX);
}

Ref<Acter> BattleModeBase::FindTower(eTowerType type) const {
    const auto unit = std::ranges::find_if(_acters, [type](Ref<Acter> each) { return each->TowerType() == type; });
    return unit == _acters.end() ? nullptr : *unit;
}

// Setting up

void BattleModeBase::InitCommonBattleSetup(std::shared_ptr<const TStage> stage) {
    // The order matters. ApplyGimmickStats reads _stage, SpawnMasterTower follows the hero and so
    // needs _character, and GrantCoreSkinTowers hangs its towers on the master tower.
    _stage = std::move(stage);
    ApplyGimmickStats();
    InGameData::Inst()->PlayTime.Start();
    InGameManager::Inst()->MarkBattleStartTime();
    InGameUIManager::Inst()->HideEnemyBuffInfo();

    SpawnHero();
    SpawnMasterTower();
    GrantCoreSkinTowers();
    if (const TTowerAbility* card = Facade::Spec()->TTowerAbility().Get(kHeroStartingCard)) {
        // Put straight into the list, so the steps of AddAbility do not run for it: no unit is
        // made, no towerStats are added and OnAddedAbility is not dispatched.
        CardsOf(eTowerType::HERO).AbilityList.push_back(card);
    }
    SpawnDome();
}

void BattleModeBase::ApplyGimmickStats() {
    const TGimmick* gimmick = FindRow(Facade::Spec()->TGimmick().All(), [this](const TGimmick& row) {
        return row.battleType == _stage->type && row.index == _stage->level;
    });
    if (!gimmick) return;
    // Pairs types with values by index and stops at the shorter list: three types with two values
    // give two stats. The enemy lists go to the spawner whole.
    for (size_t i = 0; i < std::min(gimmick->statType_ally.size(), gimmick->statValue_ally.size()); ++i) {
        BattleTimeStats().AddStat(gimmick->statType_ally[i], gimmick->statValue_ally[i], 0, "gimmick");
    }
    _enemySpawner->SetGimmickEnemyStats(gimmick->statType_enemy, gimmick->statValue_enemy);
}

void BattleModeBase::SpawnHero() {
    const TTower& row = TowerRow(eTowerType::HERO);
    const Vec2 position = _spawnPoints.at(kHeroSpawnPoint)->Position();
    _character = SpawnUnit(row, PDManager::Data().Tower->Get(row.id), position).As<Character>();
    _acters.push_back(_character);
    CardsOf(eTowerType::HERO);
}

void BattleModeBase::SpawnMasterTower() {
    _masterTower = TowerSpawnManager::Inst()->SpawnMasterTower().As<MasterTower>();
    _masterTower->SetPosition(_spawnPoints.at(kMasterTowerSpawnPoint)->Position());
    _masterTower->InitAnim();
    _masterTower->SetFollowTarget(_character);
    _masterTower->PlayStartAnimation();
}

void BattleModeBase::GrantCoreSkinTowers() {
    for (const eTowerType type : StatHelper::CoreSkinTowerTypes) {
        if (BattleTimeStats().Value(StatHelper::GetCoreSkinEquipStat(type)) <= 0) continue;
        const TTowerAbility* placement =
            FindRow(Facade::Spec()->TTowerAbility().All(),
                    [type](const TTowerAbility& card) { return card.tower_type == type && card.rank == 0; });
        if (placement) {
            // Takes the same path as a picked card, so the tower is made, gets its placement
            // bonuses and has the card in its list.
            AddAbility(*placement);
        } else {
            kiv::LogErrorFormat("[코어스킨 시작타워] {0}의 rank 0 어빌리티가 없어 지급 실패", base::EnumName(type));
        }
    }
}

void BattleModeBase::SpawnDome() {
    const TTower& row = TowerRow(eTowerType::DOME);
    const Ref<Acter> unit = SpawnUnit(row, std::make_shared<TowerData>(), _domeSpawnPoint->Position());
    // Added before the component is checked, so the unit takes one of the MAX_SPAWN_COUNT places
    // even without a Dome. In that case _domeRadius and _domeCenter keep their defaults.
    _acters.push_back(unit);
    _dome = unit->GetComponentInChildren<game::Dome>();
    if (!_dome) return kiv::LogErrorFormat("[BattleMode] 돔 생성 실패: {0}", row.id);

    if (_dome->ZoneRefPoint()) {
        CameraManager::RegisterZoneRefPoint(_dome->ZoneRefPoint());
    } else {
        kiv::LogWarning("[BattleMode] Dome.ZoneRefPoint 미설정 — 거리 보정 비활성화");
    }
    CardsOf(eTowerType::DOME);
    _domeRadius = _dome->DomeRadius();
    _domeCenter = _dome->DomeCenter();
}

void BattleModeBase::StageSetting() {
    for (const TWave& wave : _stage->waves) {
        // Bosses count as kills too: 10 enemies and 2 bosses ask for 12. The list is filled before
        // StartWave, so the targets stand when the first enemy dies. It is not cleared here, so a
        // second call would double it.
        _needLevelUpCount.push_back(wave.enemy_count + static_cast<int>(wave.boss_group.size()));
    }
    _enemySpawner->StartWave(_stage);
}

// Towers and cards

double BattleModeBase::GetAdjustedInitialCooldown(double attackDelay) {
    // A tower without a delay starts fully ready, and the division below never sees a zero.
    if (attackDelay <= 0) return 1;
    // Takes off the share of the cooldown that passes during the flight. A delay of 2 gives 0.8 -
    // 0.95 / 2 = 0.325, and the flight adds 0.475 to reach 0.8. Delays below 1.1875 come out
    // negative and are clamped to 0.
    return base::Clamp(TARGET_ARRIVAL_COOLDOWN_PROGRESS - ESTIMATED_FLY_DURATION / attackDelay, 0, 1);
}

void BattleModeBase::CreateTower(eTowerType type) {
    if (!_masterTower) SpawnMasterTower();
    // At six units nothing is made and no error is given, so a caller that needs the tower must
    // look it up and accept null, as ApplyPlacementBonuses does.
    if (_acters.size() >= MAX_SPAWN_COUNT) return;

    const TTower& row = TowerRow(type);
    const Ref<Acter> tower = SpawnUnit(row, PDManager::Data().Tower->Get(row.id), {});
    tower->SetInitialCooldownProgress(GetAdjustedInitialCooldown(row.attack_delay));

    _masterTower->EndAnimationCreateMasterTower();
    tower->GetNode()->SetParent(_masterTower->CreateTowerTr());
    // Comes after SetParent, because it is measured from the new parent: zero puts the tower right
    // on the master tower's mount.
    tower->GetNode()->SetLocalPosition({});
    if (tower->IsCheckTowerAttack()) _masterTower->RegisterAttackingTower(tower);
    _masterTower->RegisterTower(tower);
    _acters.push_back(tower);
}

// Keeps the card's address, so the argument must outlive the list, as a table row does. The card
// is recorded first and OnAddedAbility is dispatched last, so listeners find the list and the unit
// already changed. An upgrade for a tower that is not placed is still recorded, but adds no stats.
void BattleModeBase::AddAbility(const TTowerAbility& ability) {
    CardsOf(ability.tower_type).AbilityList.push_back(&ability);
    if (ability.rank == 0) {
        CreateTower(ability.tower_type);
        ApplyPlacementBonuses(ability.tower_type);
    } else if (const Ref<Acter> tower = FindTower(ability.tower_type)) {
        tower->StatModule->Controller.AddStat(ability.towerStats);
    }
    OnAddedAbility.Dispatch(ability);
}

void BattleModeBase::ApplyPlacementBonuses(eTowerType type) {
    const Ref<Acter> tower = FindTower(type);
    if (!tower) return;
    // The stars are read from the placed unit's stats, so this has to follow CreateTower. They are
    // kept in AdditionalCount, apart from the list of cards.
    if (const int stars = tower->StatCount(StatHelper::GetStarAddStat(type)); stars > 0) {
        CardsOf(type).AdditionalCount = stars;
    }
    if (type == eTowerType::HERO && tower->Item(eStat::T_1001_START_BULLET_EXPLOSION) > 0) {
        tower->StatModule->Controller.AddStat(eStat::T_1001_APPLY_EXPLOSION, 1, 0, "T_1001_START_BULLET_EXPLOSION");
    }
}

CardList BattleModeBase::AllAbilities() const {
    CardList all;
    for (const auto& [type, cards] : TowerAbilities()) {
        if (type != eTowerType::DOME) all.insert(all.end(), cards.AbilityList.begin(), cards.AbilityList.end());
    }
    return all;
}

int BattleModeBase::SelectedCardCount() const {
    int count = 0;
    for (const auto& [type, cards] : TowerAbilities()) {
        // Takes off the star bonus, which nobody picked: an EffectiveCount() of 5 with an
        // AdditionalCount of 2 adds 3.
        if (type != eTowerType::DOME) count += cards.EffectiveCount() - cards.AdditionalCount;
    }
    return count;
}

// Staging

void BattleModeBase::PoseForOpening() {
    // The flag belongs to the class, not to one hero. PlayStartCameraEffect is what lifts it, so a
    // caller that poses must go on to play the opening.
    Character::IsInputBlocked = true;
    InGameUIManager::Inst()->Hide();
    _masterTower->PlayIdleAnimation();
    _character->PlayIdleNoGunAnimation();
    _dome->SetActive(false);
    CameraManager::ApplyStartZoomInInstantly();
}

engine::Task<> BattleModeBase::PlayStartCameraEffect() {
    PoseForOpening();
    _masterTower->PlayStartAnimation();
    _character->PlayStartAnimation();
    co_await engine::Delay(kDomeEntranceDelay);
    if (_disposed) co_return;

    const Ref<Node> dome = Dome();
    // Read before the scale is set to zero, since this is the size that the tween grows back to.
    const Vec2 fullSize = dome->LocalScale();
    dome->SetActive(true);
    dome->SetLocalScale(0.f);
    // Not awaited: the growth runs inside the close-up, so the HUD comes 0.5 + 2 = 2.5 seconds
    // after the pose, with the dome at full size for the last 1.2.
    engine::Tween::Scale(dome, fullSize, kDomeGrowSeconds).WithEase(engine::Ease::OutElastic);
    SoundManager::PlaySFX("SFX_Dome_Init");
    _dome->OnBattleStart();
    co_await engine::Delay(kCloseUpSeconds);
    if (_disposed) co_return;

    InGameUIManager::Inst()->ShowWithEnterAnimation();
    co_await CameraManager::ResetStartZoomCameraEffect();
    if (!_disposed) Character::IsInputBlocked = false;
}

void BattleModeBase::OnWaveStart(int /*waveIndex*/, const TWave& wave) {
    ShowWaveToast(wave, /*isGameStart=*/false);
}

bool BattleModeBase::ShowWaveToast(const TWave& wave, bool isGameStart) {
    // A negative tt marks a wave without a toast; otherwise it completes the text key, so 3 asks
    // for InGameToastPopup_3. The result tells whether the wave has a toast, not whether Show
    // delivered one.
    if (wave.tt < 0) return false;
    using enum PopupBossToast::eBossToastBg;
    const auto background = isGameStart ? GAME_START : (HasBoss(wave) ? BOSS : NORMAL);
    if (const auto toast = ToastManager::Show<PopupBossToast>()) {
        toast->SetData(Localize(base::Format("InGameToastPopup_{0}", wave.tt)), background, kToastSeconds);
    }
    return true;
}

void BattleModeBase::OnBossSpawnBG() {
    SoundManager::PlayBGM("BGM_Boss");
    // The flag lets night fall once, however many bosses spawn before OnBossDeSpawnBG turns it
    // back.
    if (!std::exchange(_isSunsetToNightPlayed, true)) TriggerBackground("SunsetToNight");
}

void BattleModeBase::OnBossDeSpawnBG() {
    // Fires only if night had fallen. The stage's own music returns only while the battle goes on,
    // so the end of a battle is not talked over by it.
    if (std::exchange(_isSunsetToNightPlayed, false)) TriggerBackground("NightToSunset");
    if (!IsOver()) SoundManager::PlayBGM(MusicOf(Facade::CurrentStageType));
}

}  // namespace game
