// Merges every set of spare chips that it can, at once: so many copies of one equipment slot and rarity make one chip
// of the next rarity. It shows the copies that it will use first, and changes nothing until it is confirmed.
#pragma once

#include <memory>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
class GridView;
class Text;
}  // namespace engine

namespace game {

class ItemDataChip;

class PopupChipAutoMerge final : public PopupBase {
public:
    struct TempItemData {
        std::shared_ptr<ItemDataChip> item;
        int64_t amount = 0;

        void AddAmount(int64_t n) { amount += n; }
        void UseAmount(int64_t n) { amount -= n; }
    };

    /// Copies whose amounts add up to one merge.
    struct MergeGroupInfo {
        std::vector<TempItemData> items;
    };

    /// The merges that the chips in this order allow, and the copies that they use.
    static std::vector<MergeGroupInfo> FindMergeGroups(const std::vector<std::shared_ptr<ItemDataChip>>& chips,
                                                       int maxRarity, int mergeCount, int materialLimit);

    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;
    void Hide() override;

    void UpdateView();
    const std::vector<MergeGroupInfo>& MergeGroups() const { return _mergeGroups; }

private:
    void InitData();
    void OnClickConfirm();

    Ref<engine::GridView> grid;
    Ref<engine::Text> txtSummary;

    std::vector<MergeGroupInfo> _mergeGroups;
    std::vector<TempItemData> _listData;
};

}  // namespace game
