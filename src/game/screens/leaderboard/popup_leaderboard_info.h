// Another player's card, as their game last sent it with a score: who they are, how strong, what they wear and every
// skin they own.
#pragma once

#include <optional>
#include <vector>

#include "game/shell/popups/popup_base.h"
#include "game/social/leaderboard_profile.h"
#include "game/social/leaderboard_system.h"

namespace engine {
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace game {

enum class eSkinCategory;
class SlotLeaderboardEquipment;
class SlotLeaderboardOwnedSkin;

class PopupLeaderboardInfo final : public PopupBase {
public:
    static constexpr int DEFAULT_SKIN_ID = 0;

    /// Opens the card of an entry of the board.
    static void Open(const LeaderboardSystem::Entry& entry);

    void Bind(engine::Binder& binder) override;
    /// Closes again when the entry's profile cannot be read.
    void SetData(LeaderboardSystem::Entry entry);

private:
    void UpdateView();
    /// False when the group has nothing but the default skin.
    bool ShowOwnedSkins(eSkinCategory category, const std::vector<LeaderboardProfile::OwnedSkin>& owned,
                        const Ref<Node>& root, std::vector<Ref<SlotLeaderboardOwnedSkin>>& cells);
    void ShowEquipment();

    Ref<engine::Image> _imgAvatar;
    Ref<engine::Image> _imgFrame;
    Ref<engine::Text> _txtNickname;
    Ref<engine::Text> _txtId;
    Ref<engine::Text> _txtLevel;
    Ref<engine::Text> _txtPower;
    Ref<engine::Skeleton> _skeletonGraphic;
    Ref<Node> _ownedCharacterRoot;
    Ref<Node> _ownedWeaponRoot;
    Ref<Node> _ownedCoreRoot;
    Ref<Node> _ownedDomeRoot;
    Ref<Node> _goNoSkins;
    std::vector<Ref<SlotLeaderboardEquipment>> _equipmentSlots;
    LeaderboardSystem::Entry _entry;
    std::optional<LeaderboardProfile> _profile;
    std::vector<Ref<SlotLeaderboardOwnedSkin>> _characterSkinCells;
    std::vector<Ref<SlotLeaderboardOwnedSkin>> _weaponSkinCells;
    std::vector<Ref<SlotLeaderboardOwnedSkin>> _coreSkinCells;
    std::vector<Ref<SlotLeaderboardOwnedSkin>> _domeSkinCells;
};

}  // namespace game
