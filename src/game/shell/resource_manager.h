// Finds art for the screens: sprites by bundle, and templates by address. The bundles are listed in its template.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "engine/assets/sprite.h"
#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace game {

enum class eItem;

QS_ENUM(eSpriteBundle, NONE, ITEM_ICON, ITEM_FRAME, EQUIPMENT_TYPE, CHIP_FRAME_SMALL = 5, CONTENT_ICON, ENEMY, ITEM_TYPE_FRAME);

class ResourceManager final : public framework::SingletonBehaviour<ResourceManager> {
public:
    static constexpr std::string_view SingletonPrefab = "ResourceManager";

    /// What it does not have is none, without an error.
    struct SpriteBundle {
        /// Names are unique across the atlases, so all of them are searched.
        engine::Sprite GetSprite(std::string_view name) const { return engine::Sprite::Find(name); }
        engine::Sprite GetSprite(int idx) const;
        bool HasSprite(std::string_view name) const { return engine::Sprite::Exists(name); }
        /// Logs each empty slot.
        void CheckSprite() const;

        eSpriteBundle BundleType = eSpriteBundle::NONE;
        std::vector<engine::Sprite> listSprite;
        /// The index of the list's first sprite.
        int firstIndex = 0;
    };

    /// A template that exists, or none. The library of templates keeps what it has loaded, so there is nothing to free.
    struct Prefab {
        explicit operator bool() const { return !address.empty(); }
        Ref<Node> Instantiate(Ref<Node> parent = {}) const;

        std::string address;
    };

    /// Null for a kind that the template does not list.
    static const SpriteBundle* Get(eSpriteBundle kind);
    /// None for an item without a row.
    static engine::Sprite ItemIcon(eItem item);
    static engine::Sprite ItemFrame(int rarity) { return Get(eSpriteBundle::ITEM_FRAME)->GetSprite(rarity); }

    /// An unknown address is logged and gives none.
    static Prefab GetPrefab(std::string_view address);
    /// An unknown address fails the task.
    static engine::Task<Prefab> GetPrefabAsync(std::string address);

    void Bind(engine::Binder& binder) override;

private:
    std::vector<SpriteBundle> listSpriteBundle;
};

}  // namespace game
