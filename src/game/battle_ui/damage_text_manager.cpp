#include "game/battle_ui/damage_text_manager.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "framework/utils/kiv.h"
#include "game/battle_ui/effects/damage_text.h"
#include "game/gamedata/localize.h"
#include "game/helpers/pool_names.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"

namespace game {
namespace {

constexpr int kPreloadedTexts = 50;
constexpr int kPreloadedNumbersPerLevel = 2;
constexpr int kMaxPreloadedNumbers = 200;
/// With more texts than this on the field nobody can read any, so plain hits make way for the rest.
constexpr int kCrowdedTextCount = 40;
/// The same on one spot, such as a boss under fire from every tower.
constexpr int kCrowdedSpotCount = 3;
constexpr float kSpotRadius = 0.5f;
/// Past this even critical hits, enemies' heals and status words blur into one cloud, and a thick crowd under
/// top-rank towers asks for a thousand at once. The dome's own heals and hits always show.
constexpr int kFullFieldCount = 120;

engine::Pool& TextPool() {
    return engine::Pool::Get(base::EnumName(ePoolType::DAMAGE_TEXT));
}

std::string TemplateOf(eDamageTextType type) {
    return "DamageText_" + base::EnumName(type);
}

int64_t WholeSecondsNow() {
    return Time::UnixMilliseconds() / 1000;
}

// Asked for every plain hit, so it stops as soon as it knows. `onField` is the number of texts the pool holds.
bool IsCrowded(const engine::Pool& pool, Vec2 place, int onField) {
    if (onField >= kCrowdedTextCount) return true;
    int texts = 0;
    int near = 0;
    for (const Ref<Node>& text : pool.SpawnedInPlace()) {
        if (!text) continue;
        if (++texts >= kCrowdedTextCount) return true;
        if (base::Distance(text->Position(), place) < kSpotRadius && ++near >= kCrowdedSpotCount) return true;
    }
    return false;
}

bool MakesWay(eDamageTextType type) {
    return type == eDamageTextType::CRITICAL || type == eDamageTextType::HEAL_Enemy || type == eDamageTextType::STATUS;
}

void Preload(int userLevel) {
    const int numbers = std::min(kPreloadedNumbersPerLevel * userLevel + kPreloadedTexts, kMaxPreloadedNumbers);
    TextPool().Prewarm(TemplateOf(eDamageTextType::STATUS), kPreloadedTexts);
    TextPool().Prewarm(TemplateOf(eDamageTextType::NORMAL), numbers);
    TextPool().Prewarm(TemplateOf(eDamageTextType::CRITICAL), numbers);
}

}  // namespace

QS_COMPONENT(DamageTextManager);

bool DamageTextManager::Initialize() {
    Preload(PDManager::Data().Info->UserLevel);
    return _isInitialized = true;
}

void DamageTextManager::Clear() {
    Discard();
    _isInitialized = false;
}

void DamageTextManager::DespawnAll() {
    if (IsInstantiated()) Inst()->Discard();
}

void DamageTextManager::Discard() {
    TextPool().DespawnAll();
    requestQueue.clear();
    statusQueue.clear();
}

void DamageTextManager::CreateDamageText(const DamageData& data, Vec2 startPos) {
    RequestNumber(data.damageTextType, data.damage, startPos);
}

void DamageTextManager::CreateHealText(double value, Vec2 startPos, eDamageTextType healType) {
    RequestNumber(healType, value, startPos);
}

void DamageTextManager::CreateStatusText(std::string text, Vec2 startPos, float removeTime, Color color, Vec2 offset) {
    if (color == Color::Clear()) color = Color::White();
    Inst()->statusQueue.push_back({std::move(text), startPos + offset, removeTime, color});
}

void DamageTextManager::CreateLocalizedStatusText(std::string_view key, Vec2 startPos, float removeTime) {
    Inst()->statusQueue.push_back({std::string(key), startPos, removeTime, Color::White(), true});
}

void DamageTextManager::RequestNumber(eDamageTextType type, double value, Vec2 startPos) {
    if (type == eDamageTextType::NONE || type == eDamageTextType::STATUS) {
        return framework::kiv::LogErrorFormat("A number cannot be shown as {0}", base::EnumName(type));
    }
    Inst()->requestQueue.push_back({type, value, startPos, WholeSecondsNow()});
}

void DamageTextManager::Update() {
    const int64_t now = WholeSecondsNow();
    // Counted once: the pool's list is long when the field is full, and every text of the frame is added here.
    engine::Pool& pool = TextPool();
    int onField = pool.SpawnedCount();
    for (const DamageTextRequest& request : requestQueue) {
        if (request.timeSec >= now) onField += ShowNumber(pool, request, onField);
    }
    requestQueue.clear();
    for (const StatusTextRequest& request : statusQueue) onField += ShowStatus(pool, request, onField);
    statusQueue.clear();
}

bool DamageTextManager::ShowNumber(engine::Pool& pool, const DamageTextRequest& request, int onField) {
    const eDamageTextType type = request.damageTextType;
    if (type == eDamageTextType::NORMAL && IsCrowded(pool, request.startPos, onField)) return false;
    if (MakesWay(type) && onField >= kFullFieldCount) return false;
    pool.Spawn<DamageTextParticle>(TemplateOf(type), {.position = request.startPos})->Init(type, request.damage);
    return true;
}

bool DamageTextManager::ShowStatus(engine::Pool& pool, const StatusTextRequest& request, int onField) {
    if (onField >= kFullFieldCount) return false;
    const Ref<Node> root = pool.Spawn(TemplateOf(eDamageTextType::STATUS), {.position = request.startPos});
    root->GetComponentInChildren<DamageText>()->Init(request.isKey ? Localize(request.text) : request.text,
                                                     request.color, request.removeTime, root);
    return true;
}

}  // namespace game
