// What other players see of a player. It travels as JSON beside each score, and the server hands it to whoever views
// the board, so a parsed one is a stranger's words: any id or number in it may be nonsense.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class FieldList;
}

namespace game {

struct LeaderboardProfile {
    struct OwnedSkin {
        int Id = 0;
        int Level = 0;

        void Fields(base::FieldList& fields);
    };

    struct SkinInfo {
        // The skins that are worn.
        int Character = 0;
        int Weapon = 0;
        int Core = 0;
        int Dome = 0;
        std::vector<OwnedSkin> OwnedCharacter;
        std::vector<OwnedSkin> OwnedWeapon;
        std::vector<OwnedSkin> OwnedCore;
        std::vector<OwnedSkin> OwnedDome;

        void Fields(base::FieldList& fields);
    };

    struct OptionData {
        int Stat = 0;  ///< An eStat.
        double Value = 0;
        bool IsLocked = false;

        void Fields(base::FieldList& fields);
    };

    struct EquipInfo {
        int Slot = 0;   ///< An eEquipmentType.
        int Id = 0;     ///< An eItem, like the chips.
        int Level = 0;  ///< The slot's.
        std::vector<OptionData> Options;
        std::vector<int> ChipIds;

        void Fields(base::FieldList& fields);
    };

    /// Of the player as they are now.
    static LeaderboardProfile Build();
    static std::string BuildJson();
    /// None for a text that is empty or does not parse.
    static std::optional<LeaderboardProfile> Parse(std::string_view text);

    void Fields(base::FieldList& fields);

    std::string PlayerId;
    std::string Nickname;
    int Level = 0;
    int Stage = 0;
    int64_t Power = 0;
    int Avatar = 0;
    int Frame = 0;
    SkinInfo Skin;
    std::vector<EquipInfo> Equips;
};

}  // namespace game
