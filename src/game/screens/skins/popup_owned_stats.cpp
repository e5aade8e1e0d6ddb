/*
 * Adds up what the owned skins of a category give, and shows one block for each stat with its
 * total and a slot for each contribution. The data is first grouped by stat, then laid over
 * blocks, and each block lays its entries over slots in the same way. Blocks and slots are created
 * when needed and kept: a later, shorter set of data hides the surplus, so SetData can be called
 * again on the same popup.
 */
#include "game/screens/skins/popup_owned_stats.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/save/player_skin.h"
#include "game/save/skin_convert_util.h"
#include "game/shell/resource_manager.h"

namespace game {

QS_COMPONENT(PopupOwnedStats);
QS_COMPONENT(PopupOwnedStats_Category);
QS_COMPONENT(PopupOwnedStats_Slot);

namespace {

constexpr std::string_view kCategoryTemplate = "PopupOwnedStats_Category";
constexpr std::string_view kSlotTemplate = "PopupOwnedStats_Slot";

// The totals and the single contributions share this format, so their signs and units agree.
std::string ValueText(eStat stat, double value) {
    return StatHelper::GetValueForDisplay(stat, value, /*isAddSuffix=*/true, /*isAddPrefix=*/true);
}

}  // namespace

// Groups by stat in the order in which the stats are first met. If skin 1 gives A 5 and B 2, and
// skin 3 gives A 10, the result is A with entries for 1 and 3, then B with an entry for 1.
std::vector<std::pair<eStat, std::vector<PopupOwnedStats::SkinStatEntry>>> CollectOwnedSkinStats(
    eSkinCategory category) {
    std::vector<std::pair<eStat, std::vector<PopupOwnedStats::SkinStatEntry>>> blocks;
    const PlayerSkin& part = *SkinConvertUtil::GetPart(category);
    std::vector<int> owned = part.GetOwnedSkinIds();
    // Sorting by id fixes the order of the entries, and of the blocks too, since a block is made
    // by the first skin that has its stat.
    std::ranges::sort(owned);
    for (const int skinId : owned) {
        const auto skin = SkinTables::Get(category, skinId);
        const auto level = part.GetSpecLevel(skinId);
        // A skin for which the save part gives no level row contributes nothing.
        if (!level) continue;
        for (const SkinStat& stat : level->stats) {
            if (stat.stat == eStat::NONE) continue;
            auto block = std::ranges::find(blocks, stat.stat, [](const auto& entry) { return entry.first; });
            // Growing the vector can move its elements and invalidate iterators, so the one
            // returned by insert is used from here on.
            if (block == blocks.end()) block = blocks.insert(blocks.end(), {stat.stat, {}});
            block->second.push_back({.skinId = skinId,
                                     .level = part.GetLevel(skinId),
                                     .skinName = skin ? skin->name : std::string_view(),
                                     .value = stat.value});
        }
    }
    return blocks;
}

void PopupOwnedStats::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("trRoot", _trRoot);
    binder.OptionalLink("goEmpty", _goEmpty);
}

void PopupOwnedStats::SetData(eSkinCategory category) {
    BuildCategories(category);
}

void PopupOwnedStats::BuildCategories(eSkinCategory category) {
    const auto blocks = CollectOwnedSkinStats(category);
    // The notice for an empty collection is optional in the template. With no blocks, the loop
    // below hides whatever an earlier call left showing.
    if (_goEmpty) _goEmpty->SetActive(blocks.empty());
    for (int k = 0; k < std::ssize(blocks); ++k) {
        const Ref<PopupOwnedStats_Category> block = GetOrCreateCategory(k);
        block->GetNode()->SetActive(true);
        block->Initialize(category, blocks[k].first, blocks[k].second);
    }
    // After five blocks, a call with three hides those at indexes 3 and 4.
    for (int k = static_cast<int>(blocks.size()); k < std::ssize(_categories); ++k) {
        _categories[k]->GetNode()->SetActive(false);
    }
}

Ref<PopupOwnedStats_Category> PopupOwnedStats::GetOrCreateCategory(int index) {
    // Creates as many as are missing up to the index, so the vector's positions always match the
    // blocks' order under the root.
    while (std::ssize(_categories) <= index) {
        _categories.push_back(engine::Instantiate<PopupOwnedStats_Category>(kCategoryTemplate, _trRoot));
    }
    return _categories[index];
}

void PopupOwnedStats_Category::Bind(engine::Binder& binder) {
    binder.Link("txtStatName", _txtStatName);
    binder.Link("txtStatValue", _txtStatValue);
    binder.Link("trRoot", _trRoot);
}

void PopupOwnedStats_Category::Initialize(eSkinCategory category, eStat stat,
                                          const std::vector<PopupOwnedStats::SkinStatEntry>& entries) {
    _txtStatName->SetText(StatHelper::GetStatName(stat));
    // Summed afresh on each call, as the block may have shown another stat before: 5 and 10 make a
    // total of 15.
    float total = 0;
    for (const auto& entry : entries) total += entry.value;
    _txtStatValue->SetText(ValueText(stat, total));
    for (int j = 0; j < std::ssize(entries); ++j) {
        const Ref<PopupOwnedStats_Slot> slot = GetOrCreateSlot(j);
        slot->GetNode()->SetActive(true);
        const auto& entry = entries[j];
        slot->Initialize(category, entry.skinId, entry.level, entry.skinName, stat, entry.value);
    }
    // Slots from a longer list shown earlier are hidden, not destroyed, and serve again when
    // needed.
    for (int j = static_cast<int>(entries.size()); j < std::ssize(_slots); ++j) _slots[j]->GetNode()->SetActive(false);
}

Ref<PopupOwnedStats_Slot> PopupOwnedStats_Category::GetOrCreateSlot(int index) {
    while (std::ssize(_slots) <= index) {
        _slots.push_back(engine::Instantiate<PopupOwnedStats_Slot>(kSlotTemplate, _trRoot));
    }
    return _slots[index];
}

void PopupOwnedStats_Slot::Bind(engine::Binder& binder) {
    binder.Link("imgFrame", _imgFrame);
    binder.Link("imgImg", _imgImg);
    binder.Link("goStars", _goStars);
    binder.Link("txtName", _txtName);
    binder.Link("txtValue", _txtValue);
}

void PopupOwnedStats_Slot::Initialize(eSkinCategory category, int skinId, int level, std::string_view skinName,
                                      eStat stat, float value) {
    const TItem* item = SkinConvertUtil::GetSkinItemSpec(category, skinId);
    // A skin may have no piece item, so the pointer is tested, and the category's default icon
    // stands in for the item's.
    _imgImg->SetSprite(engine::Sprite::Find(item ? item->icon : SkinConvertUtil::GetDefaultSkinIcon(category)));
    // Without a piece the frame keeps what it showed.
    if (item) _imgFrame->SetSprite(ResourceManager::ItemFrame(item->rarity));
    _txtName->SetText(Localize(skinName));
    // Level 2 lights the stars at indexes 0 and 1; the rest are put out explicitly because the
    // slot may have shown a higher level before.
    for (int i = 0; i < std::ssize(_goStars); ++i) _goStars[i]->SetActive(i < level);
    _txtValue->SetText(ValueText(stat, value));
}

}  // namespace game
