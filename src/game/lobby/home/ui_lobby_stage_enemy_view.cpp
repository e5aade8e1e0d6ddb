/*
 * Sorts the enemies of a stage's waves by grade into one boss and a row of others, and puts the
 * lobby model of each into a preview place. Refresh drives this: the boss is set at once, the
 * others by a routine that fills one place per step, or by a plain loop while the view is
 * inactive. A place loads its model asynchronously and drops a load that a newer request has
 * overtaken. The finished model then receives its facing, picture and fade. Enemy pointers are
 * held across these waits, so the rows they point to must stay alive meanwhile.
 */
#include "game/lobby/home/ui_lobby_stage_enemy_view.h"

#include <map>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/async/wait.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/helpers/collections.h"
#include "framework/module/assets/addressable_system.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/stage.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/shell/resource_manager.h"

namespace game {
namespace {

using engine::Tween;

constexpr int kRandomXUids[] = {11001, 11002, 11003};
constexpr float kRandomXStaggerSeconds = 0.4f;
constexpr double kSlotIntervalSeconds = 0.1;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeIntervalSeconds = 2.5f;

// A linear search by uid. An unknown uid gives null, which BuildSlotLists skips, so it takes up no
// place.
const TEnemy* FindEnemy(int uid) {
    for (const TEnemy& enemy : Facade::Spec()->TEnemy().All()) {
        if (enemy.uid == uid) return &enemy;
    }
    return nullptr;
}

}  // namespace

QS_COMPONENT(UILobbyUnitPreviewItem);
QS_COMPONENT(UILobbyUnitPreview);
QS_COMPONENT(UILobbyStageEnemyView);

void UILobbyUnitPreviewItem::Bind(engine::Binder& binder) {
    binder.OptionalLink("animator", _animator);
    binder.Field("animationName", _animationName);
    binder.Link("canvasGroup", _canvasGroup);
    binder.Field("isRandomX", _isRandomX);
    binder.OptionalLink("image", _image);
    binder.Field("isChangeImage", _isChangeImage);
}

// `forceFlipX` has no effect on a model whose `isRandomX` is off: that one keeps a scale of 1. The
// random value is drawn only when mirroring is allowed and the caller has not decided.
void UILobbyUnitPreviewItem::Initialize(const TEnemy& enemy, std::optional<bool> forceFlipX, float spawnDelay) {
    const bool isMirrored = _isRandomX && (forceFlipX ? *forceFlipX : engine::Engine::CosmeticRandom().Value() < 0.5f);
    GetNode()->SetLocalScale(Vec2(isMirrored ? -1 : 1, 1));
    if (_isChangeImage && _image) {
        const std::string picture = base::Format("Ingame_Enemy_{0}", enemy.uid);
        _image->SetSprite(ResourceManager::Get(eSpriteBundle::ENEMY)->GetSprite(picture));
    }

    Tween::Sequence(this).ChainDelay(spawnDelay).ChainCallback([this] { PlayAnimation(); });
    float delay = spawnDelay;
    // The groups fade in one after another, counted from the spawn delay. With a delay of 0.4 the
    // first starts at 0.4 s, the second at 2.9 s and the third at 5.4 s, each taking 0.5 s. Alpha
    // is set to 0 first, so a group stays invisible until its turn.
    for (const Ref<engine::CanvasGroup>& group : _canvasGroup) {
        group->SetAlpha(0);
        Tween::Alpha(group, 1.f, kFadeSeconds).WithDelay(delay);
        delay += kFadeIntervalSeconds;
    }
}

// Runs on every enable as well as at the end of the spawn delay. The animator is an optional link
// and the name may be empty; either one missing means that nothing is played.
void UILobbyUnitPreviewItem::PlayAnimation() {
    if (_animator && !_animationName.empty()) _animator->Play(_animationName);
}

void UILobbyUnitPreview::Bind(engine::Binder& binder) {
    binder.OptionalLink("root", _root);
    const Ref<engine::RectTransform> rect = binder.Require<engine::RectTransform>();
    // Remembered once, because SetEnemy moves the place to (0, 0) for some enemies and needs the
    // original position to bring it back for the others.
    binder.WhenBuilt([this, rect] { _originPos = rect->AnchoredPosition(); });
}

void UILobbyUnitPreview::SetEnemy(const TEnemy* enemy, std::optional<bool> forceFlipX, float spawnDelay) {
    if (!enemy) return Clear();
    // The same enemy keeps its standing model, without a reload or a new fade. While its load is
    // still pending `_instance` is empty, so a repeated request starts over and the token discards
    // the earlier load. Refresh clears the normal places beforehand, so there this shortcut only
    // helps the boss.
    if (_instance && _currentEnemyId == enemy->id) return;
    const bool isCentred = UILobbyStageEnemyView::IsRandomXEnemy(enemy);
    GetComponent<engine::RectTransform>()->SetAnchoredPosition(isCentred ? Vec2(0, 0) : _originPos);
    Load(enemy, forceFlipX, spawnDelay).Forget();
}

engine::Task<> UILobbyUnitPreview::Load(const TEnemy* enemy, std::optional<bool> forceFlipX, float spawnDelay) {
    Clear();
    // Must be read after Clear, which raises the counter. If A loads with token 1 and B is then
    // requested, the counter becomes 2; when A's model arrives, 1 no longer matches and the model
    // is released instead of standing next to B's.
    const int token = _loadToken;
    _currentEnemyId = enemy->id;
    if (enemy->lobbyPrefab.empty()) co_return;

    const Ref<Node> model =
        co_await framework::AddressableSystem::InstantiateAsync(enemy->lobbyPrefab, _root ? _root : GetNode());
    if (!model) co_return;
    if (token != _loadToken) co_return framework::AddressableSystem::ReleaseInstance(model);
    _instance = model;
    if (const auto item = model->GetComponent<UILobbyUnitPreviewItem>())
        item->Initialize(*enemy, forceFlipX, spawnDelay);
}

void UILobbyUnitPreview::Clear() {
    ++_loadToken;
    _currentEnemyId.clear();
    ReleaseInstance();
}

void UILobbyUnitPreview::ReleaseInstance() {
    // The member is emptied in the same step, so a second call, such as OnDestroy after Clear,
    // does not release the model twice.
    if (_instance) framework::AddressableSystem::ReleaseInstance(std::exchange(_instance, {}));
}

void UILobbyStageEnemyView::Bind(engine::Binder& binder) {
    binder.OptionalLink("bossPreview", _bossPreview);
    binder.Link("normalPreviews", _normalPreviews);
}

// Null counts as no, so ApplyNormal can ask this for an empty place too.
bool UILobbyStageEnemyView::IsRandomXEnemy(const TEnemy* enemy) {
    return enemy && Contains(kRandomXUids, enemy->uid);
}

// The grade is the thousands digit of the uid: 11001 / 1000 = 11 and 11 % 10 = 1, which is
// GRADE_NORMAL. Only the first boss found is used, and grades other than the three constants are
// collected but get no place. With special elites E1 and E2, a normal N1 and no boss, E1 becomes
// the boss and the others are E2, N1.
UILobbyStageEnemyView::LineUp UILobbyStageEnemyView::BuildSlotLists(const TStage* stage) {
    if (!stage) return {};
    std::map<int, std::vector<const TEnemy*>> byGrade;
    const auto collect = [&byGrade](const std::vector<int>& uids) {
        for (const int uid : uids) {
            if (const TEnemy* enemy = FindEnemy(uid))
                framework::ListExtension::AddUnique(byGrade[GetGrade(uid)], enemy);
        }
    };
    for (const TWave& wave : stage->waves) {
        collect(wave.boss_group);
        collect(wave.enemy_group);
    }

    LineUp lineUp{.others = byGrade[GRADE_SPECIAL_ELITE]};
    if (!byGrade[GRADE_BOSS].empty()) {
        lineUp.boss = byGrade[GRADE_BOSS].front();
    } else if (!lineUp.others.empty()) {
        lineUp.boss = lineUp.others.front();
        lineUp.others.erase(lineUp.others.begin());
    }
    lineUp.others.insert(lineUp.others.end(), byGrade[GRADE_NORMAL].begin(), byGrade[GRADE_NORMAL].end());
    return lineUp;
}

void UILobbyStageEnemyView::Refresh(const TStage* stage) {
    LineUp lineUp = BuildSlotLists(stage);
    ApplyBoss(lineUp.boss);
    // Comes before the clearing, since a routine still running from the last Refresh would go on
    // putting the former stage's enemies into the places.
    StopAllRoutines();
    for (const Ref<UILobbyUnitPreview>& slot : _normalPreviews) {
        if (slot) slot->Clear();
    }
    // Makes the list exactly as long as the places, which are indexed by it. With 3 enemies and 5
    // places the last two entries are null and switch their places off; with 7 enemies the last
    // two are dropped.
    lineUp.others.resize(_normalPreviews.size());
    if (GetNode()->IsActiveInHierarchy()) {
        StartRoutine(ApplyNormals(std::move(lineUp.others)));
        return;
    }
    // Out of sight the places are filled at once: a routine would not run, and nobody would see them come one by one.
    int randomXIndex = 0;
    for (size_t i = 0; i < lineUp.others.size(); ++i) ApplyNormal(i, lineUp.others[i], randomXIndex);
}

void UILobbyStageEnemyView::ApplyBoss(const TEnemy* boss) {
    if (!_bossPreview) return;
    _bossPreview->GetNode()->SetActive(boss != nullptr);
    _bossPreview->SetEnemy(boss);
}

// Takes the list by value, because the routine outlives the Refresh call that built it. A missing
// place is skipped without a pause, whereas a place left empty still takes its 0.1 s.
engine::Routine UILobbyStageEnemyView::ApplyNormals(std::vector<const TEnemy*> enemies) {
    int randomXIndex = 0;
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (!_normalPreviews[i]) continue;
        ApplyNormal(i, enemies[i], randomXIndex);
        co_await engine::DelayReal(kSlotIntervalSeconds);
    }
}

// `randomXIndex` counts only the enemies that IsRandomXEnemy accepts, not the places, so they
// alternate even with others between them. The first gets index 0, a forced flip and no delay; the
// second no flip and 0.4 s; the third a flip again and 0.8 s.
void UILobbyStageEnemyView::ApplyNormal(size_t index, const TEnemy* enemy, int& randomXIndex) {
    const Ref<UILobbyUnitPreview> slot = _normalPreviews[index];
    if (!slot) return;
    slot->GetNode()->SetActive(enemy != nullptr);
    if (IsRandomXEnemy(enemy)) {
        slot->SetEnemy(enemy, randomXIndex % 2 == 0, static_cast<float>(randomXIndex) * kRandomXStaggerSeconds);
        ++randomXIndex;
    } else {
        slot->SetEnemy(enemy);
    }
}

}  // namespace game
