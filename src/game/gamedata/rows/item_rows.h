// Items, the contents of boxes, the privileges and the profile pictures.
#pragma once

#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/spec_data.h"

namespace game {

/// Something that the player can own, receive or spend.
struct TItem {
    QS_COLUMNS(
        (std::string, type_string)  // the name of its eItem
        (eItemMainType, main_type)
        (int, rarity) (int, arg_a) (int, arg_b)  // an eRarity value
        (eItemStackType, stack_type)
        (std::string, icon)
        (std::vector<ePathType>, path)  // where to get more
        (int, unlockLevel)  // not read
        (int, unlockStage)  // not read
        (int, defaultAmount)  // what a new player starts with
    );

    eItem Type = eItem::NONE;

    /// Throws when type_string names no item.
    void Initialize();
    /// Equipment and chips are named by their slot.
    std::string NameKey() const;
    std::string GetNameLocalize() const;
};

/// One prize of a random box. A draw picks a run of rows by sub_group_prob and then a row of it by prob.
struct TChest {
    QS_COLUMNS(
        (int, id)
        (int, group_id)  // the box item's arg_a
        (int, sub_group_id)
        (int, sub_group_prob)  // counts on the first row of a run only
        (int, prob)
        (eItem, reward_id)
        (std::int64_t, reward_count)
    );

    const TItem* SpecItem = nullptr;

    void Initialize(SpecData<std::string_view, TItem> items);
};

/// One choice of a select box.
struct TSelectChest {
    QS_COLUMNS(
        (int, id)
        (int, group_id)  // the box item's arg_a
        (int, order)  // not read
        (eItem, reward_id)
        (std::int64_t, reward_count)
    );

    const TItem* SpecItem = nullptr;

    void Initialize(SpecData<std::string_view, TItem> items);
};

/// One effect of a privilege.
struct TPrivilege {
    QS_COLUMNS(
        (int, id)
        (int, privilegeType)  // 0 is SPEICAL_PREMIUM, 1 is SPEICAL_NORMAL
        (std::string, effectType)
        (int, effectValue)
    );
};

/// The daily reward of a privilege.
struct TPrivilegeReward {
    QS_COLUMNS(
        (int, id)  // the privilege type
        (std::vector<eItem>, rewardTypes)
        (std::vector<int>, rewardValues)
    );
};

/// How an avatar is earned.
struct TAvatar {
    QS_COLUMNS(
        (int, id)
        (std::string, itemName)
        (eConditionType, conditionType)  // None marks an avatar owned from the start
        (int, condtionValue)
    );
};

/// Loaded and not read: frames are granted as items.
struct TFrame {
    QS_COLUMNS(
        (int, id)
        (std::string, itemName)
        (eConditionType, conditionType)
        (int, condtionValue)
    );
};

}  // namespace game
