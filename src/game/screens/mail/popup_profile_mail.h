// The mailbox: every mail the server holds for the player, those with rewards to claim first, each opened into its
// details, and a button that claims all of them at once. The mailbox service does the talking, granting and saving.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/async/event.h"
#include "engine/scene/component.h"
#include "game/shell/popups/popup_base.h"
#include "game/social/post_system.h"

namespace engine {
class Button;
class GridView;
class Image;
class Text;
}  // namespace engine

namespace game {

class PopupProfileMail final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;

    engine::Task<> RefreshAsync();
    void InitData();
    /// Rewards to claim first, then those not yet claimed, then the newest.
    static bool ComparePost(const PostSystem::Mail& a, const PostSystem::Mail& b);
    const std::vector<PostSystem::Mail>& ListData() const { return _listData; }

    void OnSlotClicked(int64_t postId);
    void OnDetailClaimed(int64_t postId);
    void OnClickClaimAll();

private:
    Ref<Node> MakeRow(int index);
    engine::Task<> ClaimAllAsync();
    engine::Task<> ScrollToTopAfterLayout();

    Ref<engine::GridView> loopGridView;
    Ref<engine::Button> btnClaimAll;
    Ref<Node> _goEmpty;
    std::vector<PostSystem::Mail> _listData;
    bool _isProcessing = false;
};

class SlotMail final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(PostSystem::Mail mail);

    engine::Event<int64_t> OnClickSlot;

private:
    void OnClick();

    Ref<engine::Image> _imgIcon;
    Ref<engine::Text> _txtTitle;
    Ref<engine::Text> _txtExpire;
    Ref<engine::Text> _txtDate;
    Ref<Node> _goNewMark;
    Ref<Node> _goDimmed;
    PostSystem::Mail _data;
};

namespace MailView {

/// Hides the line for a mail without that date.
void ShowDateLine(const Ref<engine::Text>& text, const std::optional<std::string>& date, bool isExpiry);
/// The icon of the item of the mail's first reward line; none when there is no such item.
engine::Sprite FirstRewardIcon(const PostSystem::Mail& mail);

}  // namespace MailView
}  // namespace game
