// One mail opened: its words, its dates, what it brings, and the button that claims it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/shell/popups/popup_base.h"
#include "game/social/post_system.h"

namespace engine {
class Text;
}

namespace game {

class CellItemViewCommon;
enum class eItem;

class PopupProfileMailDetails final : public PopupBase {
public:
    using ClaimedAction = std::function<void(int64_t postId)>;

    void Bind(engine::Binder& binder) override;
    void SetData(PostSystem::Mail mail, ClaimedAction onClaimed);
    void OnClickClaim();

    /// The rewards as shown: a shop product's contents, times the line's count, in place of the product.
    static std::vector<std::pair<eItem, int64_t>> DisplayRewards(const PostSystem::Mail& mail);

private:
    void Redraw();
    void ShowRewards();
    void ShowButtons();
    engine::Task<> ClaimAsync(int64_t postId);

    Ref<engine::Text> _txtTitle;
    Ref<engine::Text> _txtMessage;
    Ref<engine::Text> _txtExpire;
    Ref<engine::Text> _txtDate;
    Ref<Node> _trRewardRoot;
    Ref<Node> _btnClaim;
    Ref<Node> _goClaimed;
    Ref<Node> _goNoRewards;
    PostSystem::Mail _data;
    ClaimedAction _onClaimed;
    std::vector<Ref<CellItemViewCommon>> _listRewardCell;
    std::vector<std::pair<eItem, int64_t>> _displayRewards;
    bool _isProcessing = false;
};

}  // namespace game
