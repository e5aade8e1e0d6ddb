/*
 * Turns the settings' label lists into a map and answers two separate questions: which assets of a
 * type a label names, and whether one asset can be had. Load is static and does not look at the
 * labels, so an asset needs no label to be loaded by name.
 */
#include "framework/module/assets/asset_catalogue.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "engine/ui/text/font.h"
#include "platform/platform.h"

namespace framework {

AssetCatalogue AssetCatalogue::FromSettings() {
    AssetCatalogue catalogue;
    const base::Json& labels = platform::Platform::Current().Settings()["assetLabels"];
    if (labels.IsNull()) return catalogue;

    for (const auto& [label, entries] : labels.AsObject()) {
        // The entry is made before its list is read, so a label with an empty list still counts
        // for HasLabel, while Locate finds nothing under it.
        std::vector<Asset>& assets = catalogue._labels[label];
        for (const base::Json& entry : entries.AsArray()) {
            assets.push_back({base::ParseEnum<AssetType>(entry["type"].AsString()).value(), entry["name"].AsString()});
        }
    }
    return catalogue;
}

bool AssetCatalogue::Load(const Asset& asset) {
    switch (asset.type) {
        case AssetType::Template:
        case AssetType::Popup:
            if (!engine::Templates::Get().Has(asset.name)) return false;
            // The result is dropped: the call is there so that a broken template throws now.
            engine::Templates::Get().Expanded(asset.name);
            return true;
        case AssetType::SpriteAtlas:
            // Only the file's presence is checked; nothing is read.
            return exists(std::filesystem::path(engine::Engine::Current().Config().contentFolder) / "art" / asset.name);
        case AssetType::Font:
            // The game has one typeface, whatever it is called.
            engine::Font::Get();
            return true;
    }
    return false;
}

std::vector<Asset> AssetCatalogue::Locate(std::string_view label, AssetType type) const {
    const auto found = _labels.find(label);
    if (found == _labels.end()) return {};
    std::vector<Asset> assets = found->second;
    std::erase_if(assets, [type](const Asset& asset) { return asset.type != type; });
    return assets;
}

}  // namespace framework
