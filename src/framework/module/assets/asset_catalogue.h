// What can be loaded by key or by label. Everything ships with the game: a template's key is its name, and the labels
// are the settings' section "assetLabels", each a list of {"type": "Template", "name": "..."}.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"

namespace framework {

QS_ENUM(AssetType, Template, Popup, SpriteAtlas, Font);

struct Asset {
    AssetType type = AssetType::Template;
    std::string name;
};

/// The result of loading a label. Copies are the same handle; a default one is not valid.
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::vector<Asset> assets)
        : _assets(std::make_shared<std::vector<Asset>>(std::move(assets))) {}

    bool IsValid() const { return _assets && !_assets->empty(); }
    /// Of a valid handle.
    const std::vector<Asset>& Result() const { return *_assets; }
    void Release() const {
        if (_assets) _assets->clear();
    }

private:
    std::shared_ptr<std::vector<Asset>> _assets;
};

class AssetCatalogue {
public:
    /// Throws when the settings' labels are malformed.
    static AssetCatalogue FromSettings();

    /// False when there is no such asset. Throws when there is one, but it is broken.
    static bool Load(const Asset& asset);

    bool HasLabel(std::string_view label) const { return _labels.contains(label); }
    std::vector<Asset> Locate(std::string_view label, AssetType type) const;

private:
    std::map<std::string, std::vector<Asset>, std::less<>> _labels;
};

}  // namespace framework
