/*
 * Looks up sprites and templates for the screens. Bind fills the bundle list from the data in the
 * manager's own template, and the static getters search that list. A prefab is no more than an
 * address in the engine's template library, and becomes a node only in Instantiate.
 */
#include "game/shell/resource_manager.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "framework/utils/kiv.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"

namespace game {

QS_COMPONENT(ResourceManager);

engine::Sprite ResourceManager::SpriteBundle::GetSprite(int idx) const {
    // With a first index of 1 and three sprites, 1 to 3 map to slots 0 to 2, while 0 and 4 give an
    // empty sprite.
    const bool isListed = idx >= firstIndex && idx - firstIndex < std::ssize(listSprite);
    return isListed ? listSprite[idx - firstIndex] : engine::Sprite();
}

void ResourceManager::SpriteBundle::CheckSprite() const {
    for (const engine::Sprite& sprite : listSprite) {
        if (!sprite) framework::kiv::LogErrorFormat("bundleType {0} has null sprite!!", base::EnumName(BundleType));
    }
}

Ref<Node> ResourceManager::Prefab::Instantiate(Ref<Node> parent) const {
    return engine::Instantiate(address, parent);
}

void ResourceManager::Bind(engine::Binder& binder) {
    for (const engine::Element* element : binder.Data("SpriteBundle")) {
        SpriteBundle& bundle = listSpriteBundle.emplace_back();
        bundle.BundleType = element->Require<eSpriteBundle>("bundleType");
        element->Read("sprites", bundle.listSprite);
        element->Read("firstIndex", bundle.firstIndex);
    }
}

const ResourceManager::SpriteBundle* ResourceManager::Get(eSpriteBundle kind) {
    const std::vector<SpriteBundle>& bundles = Inst()->listSpriteBundle;
    // The first bundle of a kind wins. The pointer leads into the list itself, so it holds only
    // while no bundle is added.
    const auto found = std::ranges::find(bundles, kind, &SpriteBundle::BundleType);
    return found == bundles.end() ? nullptr : &*found;
}

engine::Sprite ResourceManager::ItemIcon(eItem item) {
    const TItem* row = SpecExtension::Get(item);
    // The row's icon is a bundle index, not a position in the list, so it is shifted by the
    // bundle's first index.
    return row ? Get(eSpriteBundle::ITEM_ICON)->GetSprite(row->icon) : engine::Sprite();
}

ResourceManager::Prefab ResourceManager::GetPrefab(std::string_view address) {
    if (engine::Templates::Get().Has(address)) return {std::string(address)};
    framework::kiv::LogErrorFormat("Cache Fail : return null. Key: {0} Type : {1}", address, "Prefab");
    return {};
}

engine::Task<ResourceManager::Prefab> ResourceManager::GetPrefabAsync(std::string address) {
    // The result is not needed: the call makes an unknown address fail here, before a prefab is
    // handed out. The address is taken by value because the task may outlive the caller's string.
    engine::Templates::Get().Expanded(address);
    co_return Prefab{std::move(address)};
}

}  // namespace game
