// A battle's start and its services. Its end is in session/end_of_battle.cpp.

#include "game/battle/in_game_manager.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/battle/session/battle_modes.h"
#include "game/battle/session/tower_spawn_manager.h"
#include "game/battle/units/character.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/damage_text_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/hud/in_game_ui_manager.h"
#include "game/battle_ui/hud/monster_tooltip.h"
#include "game/battle_ui/hud/ui_in_game_top.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"
#include "game/helpers/pool_names.h"
#include "game/projectiles/towers/tower4_missiles.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_model.h"
#include "game/shell/sound_manager.h"

namespace game {

/// Marks a backdrop of the scene as that of one stage type.
class StageBackgroundEntry final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override {
        binder.Field("stageType", stageType);
        animator = binder.Require<engine::Animator>();
    }

    eStageType stageType = eStageType::NORMAL;
    Ref<engine::Animator> animator;
};

namespace {

using framework::kiv;

/// A developer's scene, which sets the rerolls itself.
constexpr std::string_view kTestScene = "TestScene";

/// Builds what the first seconds need in numbers. Nothing wakes, so nothing is heard.
void PrewarmPools() {
    struct Stock {
        ePoolType pool;
        std::string_view name;
        int count;
    };
    constexpr Stock kStocks[] = {{ePoolType::MISSILE, "Hero_Missile", 24},
                                 {ePoolType::FX, "Hero_Hit", 16},
                                 {ePoolType::FX, "FX_EjectShell", 12},
                                 {ePoolType::FX, "FX_EnemySpawn", 8}};
    for (const auto& [pool, name, count] : kStocks) {
        // A name without a template is passed over, so the list may hold more than is loaded.
        if (engine::Templates::Get().Has(name)) engine::Pool::Get(base::EnumName(pool)).Prewarm(name, count);
    }
    // A burst of kills spawns shots, effects and numbers by the dozen in one frame. Enemies are left out: queries
    // visit equally near enemies in the order they were built, which spares built ahead would change, and with it
    // which enemy each of a blast's rolls goes to, so seeded battles would no longer repeat their results.
    for (const ePoolType pool : {ePoolType::MISSILE, ePoolType::FX, ePoolType::DAMAGE_TEXT}) {
        engine::Pool::Get(base::EnumName(pool)).KeepSpares();
    }
}

/// Gives back what a busy battle built beyond the warmed stocks, so that a long session does not keep the most that any
/// battle ever needed. The units stay: there is one of each kind that the player has placed, however busy the battle.
void TrimPools() {
    for (const ePoolType pool : {ePoolType::MISSILE, ePoolType::FX, ePoolType::ENEMY, ePoolType::DAMAGE_TEXT}) {
        engine::Pool::Get(base::EnumName(pool)).Trim();
    }
}

// None while there is no HUD, so callers must test it; the boss bar calls then do nothing.
Ref<UIInGameTop> TopBar() {
    const Ref<InGameUIManager> hud = InGameUIManager::Inst();
    return hud ? hud->UIInGameTop() : nullptr;
}

}  // namespace

QS_COMPONENT(InGameManager);
QS_COMPONENT(StageBackgroundEntry);

// The instance is tested first, so Inst() is asked only when there is one, and the question may be
// put from outside a battle.
bool InGameManager::IsPlaying() {
    return IsInstantiated() && Inst()->IsInitialized();
}

void InGameManager::Bind(engine::Binder& binder) {
    binder.Link("enemySpawner", _enemySpawner);
    binder.Link("spawnPoint", _spawnPoint);
    binder.Link("domeSpawnPoint", _domeSpawnPoint);
    binder.Link("ejectShellColliderArea", EjectShellColliderArea);
    binder.Link("stageBackgrounds", _stageBackgrounds);
    binder.Link("projectiles", TrProjectile);
    // Lasts only in the test scene; elsewhere ResetBattleState replaces it with the player's stat.
    binder.Field("extraRerolls", ExtraRerollLeft);
}

// Starting and leaving

bool InGameManager::Initialize() {
    framework::ManagerController::Inst()->Add(this);
    // Set before the steps below, so that whatever they call already sees IsPlaying() as true.
    _isInitialized = true;
    ResetBattleState();

    DamageTextManager::DespawnAll();
    EnemySpawnManager::Inst()->Initialize();
    TowerSpawnManager::Inst()->Initialize();
    CameraManager::InitCamera();
    PrewarmPools();
    // The stage is not known yet. StartGame calls this again with the stage's own type, and the
    // normal backdrop stands if no stage is found.
    SetUpBackground(eStageType::NORMAL);
    Facade::Player->AfterInit();

    const std::shared_ptr<const TStage> stage = Facade::GetSelectedStage();
    if (!stage) {
        kiv::LogErrorFormat("[InGameManager] 스테이지를 찾을 수 없음 (id:{0}, type:{1}).", *Facade::CurrentStage,
                            base::EnumName(*Facade::CurrentStageType));
        return false;
    }
    StartGame(stage);
    // The HUD comes after StartGame, when _battleMode exists: OnTameEnemyKill() and
    // OnAddedAbility() dereference it without a test.
    InGameUIManager::Inst()->Init();
    return true;
}

// A retry keeps this same object, so whatever must not pass from one battle to the next has to be
// cleared here.
void InGameManager::ResetBattleState() {
    isShowBossRewardAd = isUsedAbilityReroll = IsGameEnded = _isResultSettled = false;
    if (engine::Scenes::Get().ActiveName() != kTestScene) {
        ExtraRerollLeft =
            base::SaturateCast<int>(Facade::Player->StatModule.Controller->Value(eStat::REFRESH_COUNT_ADD));
    }
    // The total is fixed here while ExtraRerollLeft goes down. With 2 extra rerolls,
    // RerollLeftCount() and RerollTotalCount() both start at 3, the free one included; after one
    // is spent they read 2 and 3.
    ExtraRerollTotal = ExtraRerollLeft;
    _abilityChoiceRecords.clear();
    // An expiry of 0 lies in the past, so GetAtkMultiplier() gives 1 whatever percentage is left
    // over in _atkDebuffPct.
    _atkDebuffExpireTime = 0;
    Character::IsInputBlocked = false;
    MarkBattleStartTime();
    TowerAbilities().clear();
    Missile_Tower4::ResetTargetedEnemies();
}

void InGameManager::StartGame(std::shared_ptr<const TStage> stage) {
    SetUpBackground(stage->type);
    // The new mode is made and stored before the old one is destroyed, so _battleMode does not
    // point at a destroyed mode in between. The old one has lived on since Dispose, which does not
    // destroy it.
    engine::Destroy(std::exchange(_battleMode, CreateBattleMode(stage->type)));
    _battleMode->Init(_enemySpawner, _spawnPoint, _domeSpawnPoint);
    // The start is not awaited: the mission, the music and the logs below do not wait for it to
    // finish.
    _battleMode->OnStart(stage).Forget();

    // Entering the stage is what counts for this mission, whatever the result.
    if (stage->type == eStageType::ELITE) MissionConditionManager::ReportMission(eMissionType::CHALLENGE_ELITE, 1);
    SoundManager::PlayBGM(BattleModeBase::MusicOf(stage->type));

    const Ref<LogManager> log = LogManager::Inst();
    log->STAGE_START(stage->level, static_cast<int>(stage->type));
    log->PLAY_COUNT();
    log->ProgressOnStageEnter(stage->level, stage->type == eStageType::NORMAL);
    _enemySpawner->OnWaveStart.AddListener(this, &InGameManager::OnWaveStartForProgress);
    // Kept on the real clock, unlike _battleStartTime, which uses the default clock of
    // Time::Now().
    _stageEnterRealtime = Time::Now(engine::Clock::Real);
}

Ref<BattleModeBase> InGameManager::CreateBattleMode(eStageType stageType) {
    switch (stageType) {
        case eStageType::NORMAL: return engine::Create<BattleModeNormal>();
        case eStageType::ELITE: return engine::Create<BattleModeElite>();
        case eStageType::EQUIP_DUNGEON: return engine::Create<BattleModeEquipmentDungeon>();
        case eStageType::SHIELD_DUNGEON: return engine::Create<BattleModeShieldDungeon>();
    }
    // Reached only by a value that matches no case above. The battle then runs by the normal rules
    // instead of failing to start.
    kiv::LogWarningFormat("[InGameManager] 정의되지 않은 스테이지 타입: {0}, 기본 모드(NORMAL)로 시작합니다.",
                          base::EnumName(stageType));
    return engine::Create<BattleModeNormal>();
}

void InGameManager::SetUpBackground(eStageType type) {
    // Gives the first backdrop in scene order that has the wanted type, or null.
    const auto backgroundOf = [this](eStageType wanted) {
        const auto entry = std::ranges::find(_stageBackgrounds, wanted, [](auto each) { return each->stageType; });
        return entry == _stageBackgrounds.end() ? nullptr : (*entry)->animator;
    };
    BGAnimator = backgroundOf(type);
    if (!BGAnimator) BGAnimator = backgroundOf(eStageType::NORMAL);
    // Leaves before anything is hidden, so the backdrops stay as they were.
    if (!BGAnimator) {
        return kiv::LogWarningFormat("[InGameManager] {0} 배경 매핑 없음 + NORMAL fallback도 없음. BGAnimator = null.",
                                     base::EnumName(type));
    }
    // All are hidden first, the chosen one among them, so that the backdrop of an earlier stage
    // does not stay on behind the new one.
    for (const Ref<StageBackgroundEntry> entry : _stageBackgrounds) entry->SetActive(false);
    BGAnimator->SetActive(true);
}

// Undoes Initialize. The battle mode is told to clean up but stays in _battleMode, so the getters
// below still answer from it until the next StartGame replaces it.
void InGameManager::Dispose() {
    framework::ManagerController::Inst()->Remove(this);
    // Cleared before the teardown, so that whatever the steps below call already sees IsPlaying()
    // as false.
    _isInitialized = false;
    DamageTextManager::DespawnAll();
    FxManager::Flush(FxManager::DEEP);
    if (_battleMode) _battleMode->OnDispose();
    EnemySpawnManager::Inst()->Clear();
    TowerSpawnManager::Inst()->Clear();
    Facade::Player->Clear(PlayerModel::eProcessType::AFTER);
    // Comes last, so that whatever the steps above return to the pools can be trimmed as well.
    TrimPools();
}

void InGameManager::PauseGame() {
    PlayTime().Stop();
}

/// The start of a wave counts as the clearing of the one before.
void InGameManager::OnWaveStartForProgress(int waveIndex, const TWave&) {
    const TStage* stage = Stage();
    // The first wave, index 0, has none before it. With indexes counted from 0, the start of index
    // 3 logs 3 waves cleared. The last wave is not logged here, since no start follows it.
    if (waveIndex > 0 && stage) {
        LogManager::Inst()->ProgressOnWaveClear(stage->level, waveIndex, stage->type == eStageType::NORMAL);
    }
}

// The running battle

std::span<const Ref<Acter>> InGameManager::Towers() const {
    return _battleMode ? _battleMode->Towers() : std::span<const Ref<Acter>>();
}

const TStage* InGameManager::Stage() const {
    return _battleMode ? _battleMode->Stage() : nullptr;
}

Ref<Dome> InGameManager::Dome() const {
    return _battleMode ? _battleMode->DomeComponent() : nullptr;
}

// The names cross here: the mode's Dome() is the node, and its DomeComponent() is what Dome() of
// this class returns.
Ref<Node> InGameManager::DomeObject() const {
    return _battleMode ? _battleMode->Dome() : nullptr;
}

// Lives in InGameData and not in the mode, so it can be reached before the first battle, as
// PlayTime() can.
AbilityTable& InGameManager::TowerAbilities() const {
    return InGameData::Inst()->TowerAbilities;
}

CardList InGameManager::AllAbilities() const {
    return _battleMode ? _battleMode->AllAbilities() : CardList();
}

int InGameManager::SelectedCardCount() const {
    return _battleMode ? _battleMode->SelectedCardCount() : 0;
}

engine::Stopwatch& InGameManager::PlayTime() const {
    return InGameData::Inst()->PlayTime;
}

engine::Event<int, int>& InGameManager::OnTameEnemyKill() const {
    return _battleMode->OnTameEnemyKill;
}

engine::Event<const TTowerAbility&>& InGameManager::OnAddedAbility() const {
    return _battleMode->OnAddedAbility;
}

// This call and the next three go to the mode without a test, unlike the getters above, so they
// may be made only once StartGame has set one.
void InGameManager::CreateTower(eTowerType type) {
    _battleMode->CreateTower(type);
}

void InGameManager::AddAbility(const TTowerAbility& ability) {
    _battleMode->AddAbility(ability);
}

float InGameManager::GetYOnDome(float currentX) const {
    return _battleMode->GetYOnDome(currentX);
}

void InGameManager::AddKillCount(Ref<Enemy> enemy) {
    _battleMode->AddKillCount(enemy);
}

// Never takes the count below 0. The free reroll is not touched: on false, the caller decides
// whether to set isUsedAbilityReroll.
bool InGameManager::TryConsumeExtraReroll() {
    if (ExtraRerollLeft <= 0) return false;
    --ExtraRerollLeft;
    return true;
}

// The records outlast Dispose and are dropped by the next ResetBattleState.
void InGameManager::RecordAbilityChoice(int wave, int abilityId, std::string choiceList) {
    _abilityChoiceRecords.push_back({wave, abilityId, std::move(choiceList)});
}

// What the damage formula asks

void InGameManager::RegisterAtkReduceDebuff(float reducePct, float duration) {
    _atkDebuffPct = reducePct;
    // Stored as a moment and not as a countdown, so nothing has to tick; GetAtkMultiplier()
    // compares it with the same clock.
    _atkDebuffExpireTime = Time::Now() + duration;
}

double InGameManager::GetAtkMultiplier() const {
    // A debuff of 30 gives 0.7. One of more than 100 is held at 0, since a negative factor would
    // turn damage around.
    return Time::Now() < _atkDebuffExpireTime ? std::max(0.0, 1 - _atkDebuffPct / 100.0) : 1;
}

void InGameManager::MarkBattleStartTime() {
    _battleStartTime = Time::Now();
}

float InGameManager::BattleElapsedGameSeconds() const {
    // Subtracted as double and narrowed only afterwards, so a large clock value does not cost the
    // difference its precision.
    return static_cast<float>(Time::Now() - _battleStartTime);
}

// Only the dome is left out, so the hero counts as well: a hero, two towers and the dome give 3.
int InGameManager::TurretCount() const {
    return static_cast<int>(
        std::ranges::count_if(Towers(), [](Ref<Acter> unit) { return unit->TowerType() != eTowerType::DOME; }));
}

int InGameManager::NearFortressEnemyCount() const {
    const double radius = SpecCall::Option(eOption::NEAR_FORTRESS);
    // Without a dome there is no centre to measure from, and a radius of 0 or less means that no
    // enemy counts.
    if (!Dome() || radius <= 0) return 0;

    EnemyList enemies;
    _enemySpawner->FindAliveEnemies(enemies);
    const Vec2 centre = Dome()->DomeCenter();
    // Squares are compared to spare the root. The edge belongs to the circle: with a radius of 5,
    // an enemy 3 across and 4 up from the centre gives 25 against 25 and counts. What is measured
    // is its position, not its outline.
    return static_cast<int>(std::ranges::count_if(
        enemies, [&](Ref<Enemy> enemy) { return base::SqrLength(enemy->Position() - centre) <= radius * radius; }));
}

// The HUD

void InGameManager::ShowBossHP(Ref<EnemyBoss> boss) {
    if (const Ref<UIInGameTop> top = TopBar()) top->ShowBossHP(boss);
}

void InGameManager::HideBossHP(Ref<EnemyBoss> boss) {
    if (const Ref<UIInGameTop> top = TopBar()) top->HideBossHP(boss);
}

void InGameManager::AddEnemyToolTipQueue(int enemyUid) {
    PlayerContent& content = *PDManager::Data().Content;
    if (!content.IsNewEnemy(enemyUid)) return;
    // Rows are keyed by text, so uid 12 is looked up as enemy_12.
    const TEnemy* row = Facade::Spec()->TEnemy().Get(base::Format("enemy_{0}", enemyUid));
    const Ref<InGameUIManager> hud = InGameUIManager::Inst();
    if (!row || !row->isShowToolTip || !hud || !hud->MonsterTooltip()) return;

    // Marked only after every test has passed, so a kind met while the HUD or its tooltip is
    // absent can still be introduced at a later call.
    content.MarkEnemyRuntimeShown(enemyUid);
    hud->MonsterTooltip()->Enqueue(enemyUid);
}

}  // namespace game
