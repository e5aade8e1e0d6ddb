// The player's public face: the name, the avatars and frames that are owned, and the two that are worn.
#pragma once

#include <optional>

#include "game/save/item_data.h"

namespace game {

enum class eProfileType;
struct TAvatar;

class ItemProfile final : public CountedItemData {
public:
    explicit ItemProfile(eItem id = {}, int64_t amount = 0) : CountedItemData(eUserData::Profile, id, amount) {}

    QS_FIELDS(Id, Amount)
};

class PlayerProfile final : public IPlayerDataBase {
public:
    PlayerProfile() : IPlayerDataBase(eUserData::Profile) {}

    void InitData() override;
    void CreateData() override { EnsureDefaultItems(); }

    std::shared_ptr<ItemProfile> Get(eItem type) const;
    bool Exists(eItem type) const { return Get(type) != nullptr; }
    bool HasItem(eItem type) const;
    /// False when it was owned already.
    bool AddItem(eItem type);
    /// Grants the avatars whose condition is met. True when there was one.
    bool CheckUnlockAll();
    bool HasUnviewed() const;
    void MarkViewed(eProfileType kind);
    SharedList<ItemProfile> GetOwnedByType(eProfileType kind) const;
    bool Equip(eItem type);
    eItem GetEquippedAvatar() const { return EquippedAvatar; }
    eItem GetEquippedFrame() const { return EquippedFrame; }

    std::string GetDisplayName() const;
    bool IsFreeNameChange() const { return NameChangeCount == 0; }
    void SetNickName(std::string name);

    /// An item that is not owned has nothing to listen to.
    void AddListener(eItem type, auto* owner, auto method) {
        if (const auto item = Get(type)) item->AddListener(owner, method);
    }
    void RemoveListener(eItem type, auto* owner, auto method) {
        if (const auto item = Get(type)) item->RemoveListener(owner, method);
    }

    static std::optional<eItem> TryGetItemType(std::string_view itemName);
    static bool IsDefaultItem(eItem type);
    static bool IsDefaultCondition(const TAvatar& spec);

    SharedList<ItemProfile> ProfileItems;
    SharedList<ItemDataCurrency> Items;  ///< Where older saves kept the profile items.
    eItem EquippedAvatar{};
    eItem EquippedFrame{};
    std::string NickName;
    int NameChangeCount = 0;
    std::vector<eItem> ViewedItems;

    engine::Event<> OnProfileChanged;

    QS_FIELDS(ProfileItems, Items, EquippedAvatar, EquippedFrame, NickName, NameChangeCount, ViewedItems)

private:
    /// Creates the record of an owned item. False when there was one.
    bool CheckAndCreate(eItem type);
    void EnsureDefaultItems();
    void GrantDefaults(const std::vector<eItem>& defaults, eItem& equipped);
    void MigrateLegacyItems();
};

}  // namespace game
