/*
 * Keeps a sorted copy of the mailbox's mails and feeds it to a grid that asks for rows by index.
 * Showing the popup starts a refresh; when it succeeds, InitData rebuilds the copy, the visible
 * rows are redrawn and the grid scrolls to the top. A tap opens the mail's details, which report a
 * claim back through a callback, and claiming all goes through the mailbox service. After either
 * kind of claim the list is rebuilt too, because the state of a mail decides its place.
 */
#include "game/screens/mail/popup_profile_mail.h"

#include <algorithm>

#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/scoped_flag.h"
#include "game/screens/mail/popup_profile_mail_details.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"

namespace game {

namespace MailView {

// A missing date and an empty one are treated alike. The line is switched on again when a date is
// there, as rows are filled more than once.
void ShowDateLine(const Ref<engine::Text>& text, const std::optional<std::string>& date, bool isExpiry) {
    if (!text) return;
    const bool hasDate = date && !date->empty();
    text->SetActive(hasDate);
    if (hasDate) text->SetText(isExpiry ? PostTimeUtil::FormatExpire(date) : PostTimeUtil::FormatCreate(date));
}

// Only the first reward line is looked at: if its item is unknown, the result is an empty sprite
// even when later lines have known items.
engine::Sprite FirstRewardIcon(const PostSystem::Mail& mail) {
    if (!mail || mail->Rewards.empty()) return {};
    const std::optional<eItem> item = PostSystem::TryGetRewardType(mail->Rewards.front());
    const TItem* row = item ? SpecExtension::Get(*item) : nullptr;
    return row ? ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(row->icon) : engine::Sprite();
}

}  // namespace MailView

QS_COMPONENT(PopupProfileMail);
QS_COMPONENT(SlotMail);

void PopupProfileMail::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("loopGridView", loopGridView);
    binder.OptionalLink("btnClaimAll", btnClaimAll);
    binder.OptionalLink("goEmpty", _goEmpty);
    binder.Handler("OnClickClaimAll", &PopupProfileMail::OnClickClaimAll);
}

void PopupProfileMail::Awake() {
    // The provider is set before the count, so the grid has its source of rows before it is told
    // how many there are. The count stays 0 until InitData has mails to show.
    loopGridView->SetProvider([this](int index) { return MakeRow(index); });
    loopGridView->SetItemCount(0);
}

void PopupProfileMail::Show() {
    PopupBase::Show();
    RefreshAsync().Forget();
}

engine::Task<> PopupProfileMail::RefreshAsync() {
    const Ref self(this);
    // A failed refresh leaves the list as it was. The popup may also be gone when the reply
    // arrives, so it is checked before its members are used.
    if (!co_await PostSystem::Inst()->RefreshListAsync() || !self) co_return;
    InitData();
    loopGridView->RefreshShownItems();
    co_await ScrollToTopAfterLayout();
}

engine::Task<> PopupProfileMail::ScrollToTopAfterLayout() {
    const Ref self(this);
    // The new item count has to go through layout first; a position set earlier would be measured
    // against the old content. The vertical value 1 is the top.
    co_await engine::Yield(engine::Phase::AfterLateUpdate);
    if (self) loopGridView->SetNormalizedPosition({0, 1});
}

void PopupProfileMail::InitData() {
    _listData.clear();
    // Nulls are dropped here because ComparePost reads the id of both mails. Invalidated mails are
    // left out of the list as well.
    std::ranges::copy_if(PostSystem::Inst()->Posts, std::back_inserter(_listData),
                         [](const PostSystem::Mail& mail) { return mail && !PostSystem::IsInvalidated(mail); });
    std::ranges::stable_sort(_listData, &PopupProfileMail::ComparePost);
    loopGridView->SetItemCount(static_cast<int>(_listData.size()));
    if (btnClaimAll) btnClaimAll->SetInteractable(std::ranges::any_of(_listData, &PostSystem::IsRewardable));
    if (_goEmpty) _goEmpty->SetActive(_listData.empty());
}

// Three keys, each used only when the one before is equal. A claimable mail with id 3, one with id
// 9 that is neither claimable nor rewarded, and a rewarded one with id 12 come out as 3, 9, 12.
// Within a group the larger id goes first.
bool PopupProfileMail::ComparePost(const PostSystem::Mail& a, const PostSystem::Mail& b) {
    const bool rewardableA = PostSystem::IsRewardable(a);
    if (rewardableA != PostSystem::IsRewardable(b)) return rewardableA;
    const bool rewardedA = PostSystem::IsRewarded(a);
    if (rewardedA != PostSystem::IsRewarded(b)) return !rewardedA;
    return a->Id > b->Id;
}

Ref<Node> PopupProfileMail::MakeRow(int index) {
    // An index outside the list gives no row instead of reading past its end.
    if (index < 0 || index >= static_cast<int>(_listData.size()) || !_listData[index]) return nullptr;
    const auto row = loopGridView->NewItem<SlotMail>("SlotMail");
    // Removed first so that a row handed out again does not send one tap to this popup twice.
    row->OnClickSlot.RemoveListener(this, &PopupProfileMail::OnSlotClicked);
    row->OnClickSlot.AddListener(this, &PopupProfileMail::OnSlotClicked);
    row->SetData(_listData[index]);
    return row->GetNode();
}

void PopupProfileMail::OnSlotClicked(int64_t postId) {
    // Looked up by id in the service, not in the list, so a mail that is no longer there opens
    // nothing.
    const PostSystem::Mail mail = PostSystem::Inst()->FindPostPublic(postId);
    if (!mail) return;
    // Marking the mail as read is not waited for, so the details open without a delay.
    if (PostSystem::IsNew(mail)) PostSystem::Inst()->ReadAsync(postId).Forget();
    const auto details = PopupManager::Show<PopupProfileMailDetails>(ePopupType::PROFILE_MAIL_DETAILS);
    if (!details) return;
    details->SetData(mail, [self = Ref(this)](int64_t claimedId) {
        if (self) self->OnDetailClaimed(claimedId);
    });
}

void PopupProfileMail::OnDetailClaimed(int64_t /*postId*/) {
    InitData();
    loopGridView->RefreshShownItems();
}

void PopupProfileMail::OnClickClaimAll() {
    if (_isProcessing) return;
    ClaimAllAsync().Forget();
}

engine::Task<> PopupProfileMail::ClaimAllAsync() {
    const ScopedFlag processing(_isProcessing);
    const Ref self(this);
    // InitData sets the button again at the end, whatever the claim returned: it stays off when
    // nothing is left to claim and comes back on when something is.
    if (btnClaimAll) btnClaimAll->SetInteractable(false);
    co_await PostSystem::Inst()->ClaimAllAsync();
    if (!self) co_return;
    InitData();
    loopGridView->RefreshShownItems();
}

void SlotMail::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", _imgIcon);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("txtExpire", _txtExpire);
    binder.Link("txtDate", _txtDate);
    binder.Link("goNewMark", _goNewMark);
    binder.Link("goDimmed", _goDimmed);
    binder.Handler("OnClick", &SlotMail::OnClick);
}

void SlotMail::SetData(PostSystem::Mail mail) {
    _data = std::move(mail);
    _txtTitle->SetPlain(true);
    _txtTitle->SetText(PostSystem::GetTitle(_data));
    const engine::Sprite icon = MailView::FirstRewardIcon(_data);
    _imgIcon->SetActive(static_cast<bool>(icon));
    if (icon) _imgIcon->SetSprite(icon);
    MailView::ShowDateLine(_txtExpire, _data->ExpiredAt, /*isExpiry=*/true);
    MailView::ShowDateLine(_txtDate, _data->CreatedAt, /*isExpiry=*/false);
    const bool isNew = PostSystem::IsNew(_data);
    const bool hasReward = PostSystem::HasReward(_data);
    _goNewMark->SetActive(isNew);
    // Dimmed means nothing is left to do: a mail with a reward once it has been rewarded, one
    // without a reward once it is no longer new. A mail that was read but still holds an unclaimed
    // reward stays bright.
    _goDimmed->SetActive((hasReward && PostSystem::IsRewarded(_data)) || (!isNew && !hasReward));
}

void SlotMail::OnClick() {
    if (_data) OnClickSlot.Dispatch(_data->Id);
}

}  // namespace game
