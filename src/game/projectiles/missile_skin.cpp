/*
 * Holds the bullet looks of the equipped weapon skin and puts them on the slots of the
 * projectiles. Slots join a shared list when they awake and leave it when they are destroyed.
 * Prepare compares the equipped skin with the loaded one, and on a change LoadSkin collects the
 * templates that exist and refreshes the listed slots. A slot asks the provider for its look by
 * bullet kind and uses its own default when the answer is empty.
 */
#include "game/projectiles/missile_skin.h"

#include <map>

#include "base/format.h"
#include "base/log.h"
#include "engine/animation/particle_system.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "game/battle_ui/fx_manager.h"
#include "game/projectiles/missile_base.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_skin.h"

namespace game {

QS_COMPONENT(MissileSkinVisual);
QS_COMPONENT(MissileSkinSlot);

namespace {

constexpr std::string_view ADDRESS_FORMAT = "Missile_Visual_{0}_{1}";

struct PreparedSkin {
    // Empty until the first load. It then differs from every id, so the first Prepare loads
    // whatever skin is equipped.
    std::optional<int> skinId;
    std::map<eMissileSkinBullet, std::string> visuals;
    std::vector<Ref<MissileSkinSlot>> slots;
};

PreparedSkin& Prepared() {
    return engine::Engine::Service<PreparedSkin>();
}

}  // namespace

void MissileSkinVisual::Bind(engine::Binder& binder) {
    binder.Field("hitFxPrefab", _hitFxPrefab);
    binder.Link("variantParticles", _variantParticles);
}

void MissileSkinVisual::Awake() {
    for (const auto& variant : _variantParticles) variant->SetActive(false);
}

void MissileSkinSlot::Bind(engine::Binder& binder) {
    binder.Field("bulletId", _bulletId);
    binder.Field("defaultVisualPrefab", _defaultVisualPrefab);
    binder.Link("visualRoot", _visualRoot);
}

void MissileSkinSlot::Awake() {
    MissileSkinProvider::Register(this);
}

void MissileSkinSlot::OnDestroy() {
    // The list would otherwise keep a destroyed slot, and the next LoadSkin would refresh it.
    MissileSkinProvider::Unregister(this);
}

void MissileSkinSlot::Refresh() {
    const std::string& skinned = MissileSkinProvider::GetVisualPrefab(_bulletId);
    const std::string& prefab = skinned.empty() ? _defaultVisualPrefab : skinned;
    // The same name is not enough: a look that is gone has to be built again.
    if (prefab == _appliedPrefab && _visual) return;

    Show(prefab);
    // `_visual` is empty when the template's root carries no MissileSkinVisual. The slot then
    // shows its default look.
    if (_visual) return;
    base::LogError("[MissileSkin] 루트에 MissileSkinVisual 누락: " + prefab + " → Default 폴백");
    Show(_defaultVisualPrefab);
}

void MissileSkinSlot::Show(const std::string& prefab) {
    for (const auto& child : _visualRoot->Children()) engine::DestroyImmediate(child);
    _visual = engine::Instantiate<MissileSkinVisual>(prefab, _visualRoot);
    _appliedPrefab = prefab;
}

void MissileSkinSlot::SpawnHitFx(Vec2 position, eFx fallback) const {
    if (_visual && !_visual->HitFxPrefab().empty()) {
        MissileBase::Spawn<engine::Component>(_visual->HitFxPrefab(), position);
    } else {
        FxManager::SpawnAuto(fallback, position);
    }
}

void MissileSkinProvider::Prepare() {
    const int skinId = PDManager::Data().WeaponSkin->GetEquippedSkinId();
    if (skinId != Prepared().skinId) LoadSkin(skinId);
}

void MissileSkinProvider::LoadSkin(int skinId) {
    PreparedSkin& prepared = Prepared();
    prepared.skinId = skinId;
    prepared.visuals.clear();
    for (const eMissileSkinBullet kind : base::EnumValues<eMissileSkinBullet>()) {
        // Skin 3 and BASIC, whose value is 1, give "Missile_Visual_3_1".
        std::string address = base::Format(ADDRESS_FORMAT, skinId, static_cast<int>(kind));
        if (engine::Templates::Get().Has(address)) prepared.visuals[kind] = std::move(address);
    }

    for (const auto& slot : prepared.slots) {
        // A slot that throws is logged and passed over, so the slots after it still get the new
        // look.
        try {
            slot->Refresh();
        } catch (const std::exception& error) {
            base::LogError(std::string("[MissileSkin] 슬롯 Refresh 실패: ") + error.what());
        }
    }
}

const std::string& MissileSkinProvider::GetVisualPrefab(eMissileSkinBullet bulletId) {
    // For a kind without a look, operator[] adds an empty string, so there is something to refer
    // to. The reference holds only until LoadSkin clears the map.
    return Prepared().visuals[bulletId];
}

void MissileSkinProvider::Register(Ref<MissileSkinSlot> slot) {
    Prepared().slots.push_back(slot);
}

void MissileSkinProvider::Unregister(Ref<MissileSkinSlot> slot) {
    std::erase(Prepared().slots, slot);
}

}  // namespace game
