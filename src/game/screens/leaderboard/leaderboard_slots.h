// What the leaderboard screens are built from: a place on the podium with its like button, a row of the list, and an
// owned skin or a worn item on a rival's card. What they draw of a profile came from another player's game, so names
// are drawn as plain text and any id may be unknown.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/social/leaderboard_profile.h"
#include "game/social/leaderboard_system.h"

namespace engine {
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace game {

enum class eSkinCategory;

namespace LeaderboardView {

/// The stage board holds the next stage to play, so it shows one less; the shield board already holds the floor.
int64_t DisplayedScore(std::string_view rankId, float score);
/// Shows the icon of an avatar or frame; hides the image when the id has no item row.
void ShowProfileIcon(const Ref<engine::Image>& image, int itemId);
/// A stranger's words: never read as markup.
void SetPlainText(const Ref<engine::Text>& text, std::string value);
/// Dresses the hero in the worn skins and lets it breathe.
void DressHero(const Ref<engine::Skeleton>& skeleton, const LeaderboardProfile& profile);

}  // namespace LeaderboardView

class LeaderboardPodiumSlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(LeaderboardSystem::Entry entry, std::string rankId, bool isLikeVisible);

    /// With the player id of the entry.
    engine::Event<const std::string&> OnClickLike;

private:
    void UpdateView();
    void OnClickLikeButton();
    void OnClickInfo();

    Ref<engine::Text> _txtRank;
    Ref<engine::Text> _txtNickname;
    Ref<engine::Text> _txtLikeCount;
    Ref<engine::Text> _txtStage;
    Ref<engine::Text> _txtRankingKey;
    Ref<engine::Skeleton> _skeletonGraphic;
    Ref<Node> _goLike;
    Ref<Node> _goLikeButtonOff;
    Ref<Node> _goLikeButtonOn;
    Ref<Node> _goReddotLike;
    LeaderboardSystem::Entry _data;
    std::optional<LeaderboardProfile> _profile;
    std::string _playerRankId;
    bool _isLikeVisible = false;
};

class SlotLeaderboard final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(LeaderboardSystem::Entry entry, std::string rankId);

    engine::Event<const std::string&> OnClickSlot;

private:
    void UpdateView();
    void OnClick();

    Ref<engine::Text> _txtRank;
    Ref<engine::Image> _imgAvatar;
    Ref<engine::Image> _imgFrame;
    Ref<engine::Text> _txtNickname;
    Ref<engine::Text> _txtRankingKey;
    Ref<engine::Text> _txtLevel;
    /// Ranks 1, 2 and 3, then every other.
    std::vector<Ref<Node>> _goRanking;
    LeaderboardSystem::Entry _data;
    std::optional<LeaderboardProfile> _profile;
    std::string _playerRankId;
};

class SlotLeaderboardOwnedSkin final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(eSkinCategory category, int skinId, int level);

private:
    Ref<engine::Image> _imgRarityFrame;
    Ref<engine::Image> _imgIcon;
    Ref<Node> _goStarRoot;
    std::vector<Ref<Node>> _goStars;
};

/// One worn item of a rival, read-only: a tap shows the item as the rival has it.
class SlotLeaderboardEquipment final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(const LeaderboardProfile::EquipInfo& equip);

private:
    void OnClick();

    Ref<engine::Image> _imgFrame;
    Ref<engine::Image> _imgIcon;
    Ref<engine::Text> _txtLevel;
    Ref<Node> _goEmpty;
    std::optional<LeaderboardProfile::EquipInfo> _equip;
};

}  // namespace game
