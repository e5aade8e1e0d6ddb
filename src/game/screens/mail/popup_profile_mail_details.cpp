/*
 * Shows one mail in full and claims its rewards. SetData stores the mail with the callback of
 * whoever opened the popup, and Redraw writes the texts, the reward cells and the buttons. Rewards
 * that are shop products are drawn as their contents. A successful claim runs the callback first,
 * so the opener can update its list, and then hides the popup; a failed one leaves it open with
 * the buttons brought up to date.
 */
#include "game/screens/mail/popup_profile_mail_details.h"

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "framework/helpers/ui_extension.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/helpers/pool_names.h"
#include "game/save/scoped_flag.h"
#include "game/screens/items/popup_item_info.h"
#include "game/screens/mail/popup_profile_mail.h"
#include "game/shell/items/cell_item_view.h"

namespace game {
namespace {

/// A product sent many times over must not wrap round into a debt.
int64_t Times(int64_t amount, int64_t count) {
    // The builtin returns true on overflow, and the result is then held at the limit on the side
    // of the true product. 100 times 3 gives 300, INT64_MAX times 2 stays INT64_MAX, and INT64_MAX
    // times -2 becomes INT64_MIN. A zero factor cannot overflow, so comparing the signs is enough.
    int64_t product = 0;
    if (!__builtin_mul_overflow(amount, count, &product)) return product;
    return (amount < 0) != (count < 0) ? INT64_MIN : INT64_MAX;
}

}  // namespace

QS_COMPONENT(PopupProfileMailDetails);

void PopupProfileMailDetails::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("txtMessage", _txtMessage);
    binder.Link("txtExpire", _txtExpire);
    binder.Link("txtDate", _txtDate);
    binder.Link("trRewardRoot", _trRewardRoot);
    binder.Link("btnClaim", _btnClaim);
    binder.OptionalLink("goClaimed", _goClaimed);
    binder.OptionalLink("goNoRewards", _goNoRewards);
    binder.Handler("OnClickClaim", &PopupProfileMailDetails::OnClickClaim);
}

void PopupProfileMailDetails::SetData(PostSystem::Mail mail, ClaimedAction onClaimed) {
    _data = std::move(mail);
    _onClaimed = std::move(onClaimed);
    Redraw();
}

void PopupProfileMailDetails::Redraw() {
    if (!_data) return;
    _txtTitle->SetPlain(true);
    _txtTitle->SetText(PostSystem::GetTitle(_data));
    _txtMessage->SetPlain(true);
    _txtMessage->SetText(PostSystem::GetMessage(_data));
    MailView::ShowDateLine(_txtExpire, _data->ExpiredAt, /*isExpiry=*/true);
    MailView::ShowDateLine(_txtDate, _data->CreatedAt, /*isExpiry=*/false);
    ShowRewards();
    ShowButtons();
}

// Turns reward lines into what the player sees. A line whose item is unknown or has no row is
// skipped, and equal items from different lines are not added together.
std::vector<std::pair<eItem, int64_t>> PopupProfileMailDetails::DisplayRewards(const PostSystem::Mail& mail) {
    std::vector<std::pair<eItem, int64_t>> shown;
    if (!mail) return shown;
    for (const api::DriftmarkPostRewardResponse& line : mail->Rewards) {
        const std::optional<eItem> item = PostSystem::TryGetRewardType(line);
        const TItem* row = item ? SpecExtension::Get(*item) : nullptr;
        if (!row) continue;
        if (row->main_type != eItemMainType::SHOP) {
            shown.emplace_back(*item, line.Count);
            continue;
        }
        // A product is replaced by its contents, each multiplied by the line's count: a product
        // holding 50 of an item, sent 3 times, shows 150. Only this one level is opened.
        for (const ItemAmount& content : ShopManager::GetReward(row->type_string)) {
            shown.emplace_back(content.type, Times(content.amount, line.Count));
        }
    }
    return shown;
}

void PopupProfileMailDetails::ShowRewards() {
    _displayRewards = DisplayRewards(_data);
    framework::Utils::SetCellListSize(_listRewardCell, static_cast<int>(_displayRewards.size()), _trRewardRoot,
                                      ePoolUi::CellItemViewCommon);
    if (_goNoRewards) _goNoRewards->SetActive(_displayRewards.empty());
    for (size_t i = 0; i < _listRewardCell.size(); ++i) {
        // Cells and rewards share an index, so the cell list must have been resized to the rewards
        // just above. The tap handler takes copies of both values, as the next redraw replaces the
        // reward list.
        const auto [item, amount] = _displayRewards[i];
        // The whole amount goes on: a count past two thousand million is no rarity in a mail of gold.
        _listRewardCell[i]->SetData(item, amount,
                                    [item, amount] { PopupItemInfo::Open(item, amount, eCountMode::Provided); });
    }
}

void PopupProfileMailDetails::ShowButtons() {
    _btnClaim->SetActive(PostSystem::IsRewardable(_data));
    if (_goClaimed) _goClaimed->SetActive(PostSystem::IsRewarded(_data));
}

void PopupProfileMailDetails::OnClickClaim() {
    // The reward state is asked again at the tap, since the button shows only what was true at the
    // last redraw.
    if (_isProcessing || !_data || !PostSystem::IsRewardable(_data)) return;
    ClaimAsync(_data->Id).Forget();
}

engine::Task<> PopupProfileMailDetails::ClaimAsync(int64_t postId) {
    const Ref self(this);
    bool isClaimed = false;
    {
        // The inner block ends the busy state as soon as the reply is in, before the callback and
        // Hide run.
        const ScopedFlag processing(_isProcessing);
        isClaimed = co_await PostSystem::Inst()->ClaimAsync(postId);
    }
    if (!self) co_return;
    if (isClaimed && _onClaimed) {
        // Called through a copy, so the function stays alive even if the callback leads to SetData
        // and replaces the stored one.
        const ClaimedAction onClaimed = _onClaimed;
        onClaimed(postId);
    }
    ShowButtons();
    if (isClaimed) Hide();
}

}  // namespace game
