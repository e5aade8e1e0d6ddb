// What the owned skins of one category add to the stats: a block for each stat with its total, and in it a row for each
// skin with its share. Blocks and rows are made as needed and kept for the next opening.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/save/skin_tables.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PopupOwnedStats_Slot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Initialize(eSkinCategory category, int skinId, int level, std::string_view skinName, eStat stat, float value);

private:
    Ref<engine::Image> _imgFrame;
    Ref<engine::Image> _imgImg;
    std::vector<Ref<Node>> _goStars;
    Ref<engine::Text> _txtName;
    Ref<engine::Text> _txtValue;
};

class PopupOwnedStats final : public PopupBase {
public:
    struct SkinStatEntry {
        int skinId = 0;
        int level = 0;
        std::string_view skinName;
        float value = 0;
    };

    void Bind(engine::Binder& binder) override;
    void SetData(eSkinCategory category);

private:
    void BuildCategories(eSkinCategory category);
    Ref<class PopupOwnedStats_Category> GetOrCreateCategory(int index);

    Ref<Node> _trRoot;
    /// Says that nothing owned adds a stat yet.
    Ref<Node> _goEmpty;
    std::vector<Ref<PopupOwnedStats_Category>> _categories;
};

class PopupOwnedStats_Category final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Initialize(eSkinCategory category, eStat stat, const std::vector<PopupOwnedStats::SkinStatEntry>& entries);

private:
    Ref<PopupOwnedStats_Slot> GetOrCreateSlot(int index);

    Ref<engine::Text> _txtStatName;
    Ref<engine::Text> _txtStatValue;
    Ref<Node> _trRoot;
    std::vector<Ref<PopupOwnedStats_Slot>> _slots;
};

/// Gathers every stat of the owned skins, in the order in which each first appears, with the shares in skin order.
std::vector<std::pair<eStat, std::vector<PopupOwnedStats::SkinStatEntry>>> CollectOwnedSkinStats(
    eSkinCategory category);

}  // namespace game
