// Boxes that the player opens by choosing one reward. The choice is stored under a key until the box is claimed: a shop
// product's id, or, when the key is empty, the box's own name.
#pragma once

#include "game/save/save_part.h"

namespace game {

class RewardBundle;
struct TSelectChest;

struct ItemDataSelectBox {
    int64_t Uid = 0;
    eItem Id{};

    QS_FIELDS(Uid, Id)
};

struct SelectBoxSelectData {
    std::string Key;
    eItem Id{};
    int ChestId = 0;

    QS_FIELDS(Key, Id, ChestId)
};

/// Its callers request the save.
class PlayerSelectBox final : public IPlayerDataBase {
public:
    PlayerSelectBox() : IPlayerDataBase(eUserData::SelectBox) {}

    void InitData() override;

    ItemDataSelectBox AddItem(eItem type);
    bool RemoveItem(int64_t uid);
    std::optional<ItemDataSelectBox> GetFirstInstance(eItem type) const;
    int GetCount(eItem type) const;
    void SetSelect(std::string_view key, eItem type, int chestId);
    /// 0 without a choice.
    int GetSelect(std::string_view key) const;
    void ClearSelect(std::string_view key);

    std::vector<ItemDataSelectBox> Items;  ///< Oldest first.
    std::vector<SelectBoxSelectData> Selections;

    QS_FIELDS(Items, Selections)
};

namespace SelectBoxManager {

bool IsSelectBox(eItem type);
/// Rarest first, then by item id.
bool SortByOrder(const TSelectChest* a, const TSelectChest* b);
std::vector<const TSelectChest*> GetOptions(eItem boxType);
bool Select(eItem boxType, int chestId, std::string_view key = {});
/// Forgets a choice that the tables no longer allow.
const TSelectChest* GetSelected(eItem boxType, std::string_view key = {});
bool HasSelected(eItem boxType, std::string_view key = {});
/// Trades the oldest box of the kind for the chosen reward.
bool TryClaim(eItem boxType, std::string_view at, std::string_view atDetail, RewardBundle* rewardBundle = nullptr,
              std::string_view key = {});

}  // namespace SelectBoxManager
}  // namespace game
