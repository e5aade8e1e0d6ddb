/*
 * Draws one pass as a scrolling list of levels and takes the claims made on it. PassPanel::SetData
 * loads the level rows, hands them to the scroller and binds each cell through BindCell; the cell
 * passes level and state on to its track slots. A tap on a claimable reward travels back through
 * the claim callback to OnClaim, and a successful claim refreshes cells, components and the
 * opener. The cells, the pinned cell and the components all share the panel's PassData, and
 * SetData has to run before any of them shows anything.
 */
#include "game/screens/passes/pass_panel.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/passes/pass_spec_extension.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/lobby/shop/popup_trade_shop.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/screens/items/popup_item_info.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

/// The level pass never ends, and a pass that has not started has no end either: neither has a countdown.
bool HasCountdown(const PassData* data) {
    // The null test comes first, so a panel without a pass can ask too and simply gets no
    // countdown.
    return data && data->IsStarted() && !data->IsPermanent();
}

}  // namespace

QS_COMPONENT(PassTrackSlot);
QS_COMPONENT(PassLevelCell);
QS_COMPONENT(PassCurrentLevelComponent);
QS_COMPONENT(PassExpProgressComponent);
QS_COMPONENT(PassTradeComponent);
QS_COMPONENT(PassPanel);

// ---- PassTrackSlot

void PassTrackSlot::Bind(engine::Binder& binder) {
    // The track comes from the layout, not from the panel: PassLevelCell asks each slot for it
    // before it looks up the slot's state.
    binder.Field("track", _track);
    binder.Link("goRoot", _goRoot);
    binder.Link("rewardItems", _rewardItems);
    binder.Link("goClaimedSlots", _goClaimedSlots);
    binder.Link("goDimmed", _goDimmed);
    binder.Link("goLocked", _goLocked);
}

// Level and state are kept because a tap arrives later, when OnClickReward needs both to choose
// between a claim and the item info.
void PassTrackSlot::SetData(int level, const TPassLevel& row, ePassSlotState state, bool unreached) {
    _level = level;
    _state = state;
    BindRewards(row);
    ApplyState(state, unreached);
}

// Pairs items with amounts by index and stops at the shorter array: three items with two amounts
// fill two views. Views past that are cleared, as a reused cell may still show the rewards of
// another level. Rewards beyond the number of views are not shown.
void PassTrackSlot::BindRewards(const TPassLevel& row) {
    const auto [items, amounts] = PassSpecExtension::GetRewardArrays(row, _track);
    const size_t count = std::min(items.size(), amounts.size());
    for (size_t j = 0; j < _rewardItems.size(); ++j) {
        if (j >= count) {
            _rewardItems[j]->SetData(nullptr);
            continue;
        }
        const RewardData entry(items[j], amounts[j]);
        _rewardItems[j]->SetActive(true);
        // The closure holds its own copy of the reward, so a later tap does not depend on the
        // local arrays.
        _rewardItems[j]->SetData(entry, [this, entry] { OnClickReward(entry); });
    }
}

// NONE hides the whole slot and leaves its children untouched. They need no reset, since every
// other state sets all of them again.
void PassTrackSlot::ApplyState(ePassSlotState state, bool unreached) {
    _goRoot->SetActive(state != ePassSlotState::NONE);
    if (state == ePassSlotState::NONE) return;
    // A slot is dimmed for either reason: its state is locked, or the player's level is still
    // below the row's.
    const bool isDim = state == ePassSlotState::LOCKED || unreached;
    _goDimmed->SetActive(isDim);
    for (const Ref<Node>& lock : _goLocked) lock->SetActive(isDim);
    for (const Ref<CellItemViewCommon>& cell : _rewardItems) cell->SetRewardable(state == ePassSlotState::CLAIMABLE);
    for (const Ref<Node>& claimed : _goClaimedSlots) claimed->SetActive(state == ePassSlotState::CLAIMED);
}

// A claimable reward is claimed on tap; in any other state the tap opens the item's info instead.
void PassTrackSlot::OnClickReward(std::optional<RewardData> entry) {
    if (_state == ePassSlotState::CLAIMABLE) {
        // The claim rebinds this slot: keep what it needs first.
        const PassClaimCallback onClaim = _onClaim;
        if (onClaim) onClaim(_track, _level);
        return;
    }
    if (entry) PopupItemInfo::Open(entry->Type(), entry->Amount(), eCountMode::Provided);
}

// ---- PassLevelCell

void PassLevelCell::Bind(engine::Binder& binder) {
    binder.Link("txtLevel", _txtLevel);
    binder.Link("trackSlots", _trackSlots);
    binder.Link("imgGaugeFillBefore", _imgGaugeFillBefore);
    binder.Link("imgGaugeFillAfter", _imgGaugeFillAfter);
    binder.Link("goBefore", _goBefore);
    binder.Link("goAfter", _goAfter);
}

// Every slot gets the same callback and adds its own track and level when it calls. A slot without
// a callback ignores a claim tap.
void PassLevelCell::Init(PassClaimCallback onClaim) {
    for (const Ref<PassTrackSlot>& slot : _trackSlots) slot->Init(onClaim);
}

// Keeps a pointer to the row, not a copy, so the row must outlive the binding. Without a pass the
// level counts as 0 and every slot gets NONE, which hides it.
void PassLevelCell::SetData(std::shared_ptr<PassData> data, const TPassLevel& row, float gaugeBefore,
                            float gaugeAfter) {
    _data = std::move(data);
    _levelSpec = &row;
    _gaugeBefore = gaugeBefore;
    _gaugeAfter = gaugeAfter;

    _txtLevel->SetText(std::to_string(row.level));
    _imgGaugeFillBefore->SetFillAmount(gaugeBefore);
    _imgGaugeFillAfter->SetFillAmount(gaugeAfter);
    const int currentLevel = _data ? _data->GetCurrentLevel() : 0;
    for (const Ref<PassTrackSlot>& slot : _trackSlots) {
        const ePassSlotState state = _data ? _data->GetSlotState(slot->Track(), &row) : ePassSlotState::NONE;
        // The row of the current level counts as reached: at level 5, row 5 is passed as reached
        // and row 6 as unreached.
        slot->SetData(row.level, row, state, currentLevel < row.level);
    }
    // The gauge has no piece before level 1 and none after the last level, as there is nothing to
    // connect to.
    _goBefore->SetActive(row.level > 1);
    _goAfter->SetActive(_data && row.level < _data->MaxLevel());
}

// A cell bound by the panel asks it to bind again, so that the gauges are computed afresh. A cell
// without that callback repeats its last binding with the stored gauges, and an unbound cell does
// nothing.
void PassLevelCell::RefreshCellView() {
    if (_rebind) {
        // Called through a copy, because BindCell assigns a new function to _rebind while this one
        // is still running.
        const auto rebind = _rebind;
        rebind(*this);
    } else if (_levelSpec) {
        SetData(_data, *_levelSpec, _gaugeBefore, _gaugeAfter);
    }
}

// Returns 0 while no row is bound.
int PassLevelCell::Level() const {
    return _levelSpec ? _levelSpec->level : 0;
}

// ---- Components

void PassPanelComponent::SetData(std::shared_ptr<PassData> data) {
    Data = std::move(data);
    SetActive(Data != nullptr);
    if (Data) OnSetData();
}

void PassCurrentLevelComponent::Bind(engine::Binder& binder) {
    binder.Link("txtLevel", _txtLevel);
}

// Refresh comes here directly, past the null test in SetData, so the pass is tested again.
void PassCurrentLevelComponent::OnSetData() {
    if (Data) _txtLevel->SetText(std::to_string(Data->GetCurrentLevel()));
}

void PassExpProgressComponent::Bind(engine::Binder& binder) {
    binder.Link("txtExp", _txtExp);
    binder.Link("sliderExp", _sliderExp);
}

// Shows the experience within the current level, while the rows hold running totals and are
// expected in rising level order. With totals 0, 100 and 250, level 2 and 160 experience, reached
// is 100 and next is 250: the text reads 60/150 and the slider stands at 0.4.
void PassExpProgressComponent::OnSetData() {
    if (!Data) return;
    const int currentLevel = Data->GetCurrentLevel();
    int64_t reached = 0;
    int64_t beforeReached = 0;
    std::optional<int64_t> next;
    for (const TPassLevel* row : SpecExtension::GetByPassId(Facade::Spec()->TPassLevel(), Data->PassId)) {
        if (row->level > currentLevel) {
            next = row->exp;
            break;
        }
        // The previous total is kept for the last level, which has no next row: with totals 0, 100
        // and 250 it shows its own step as 150/150.
        beforeReached = reached;
        reached = row->exp;
    }
    _sliderExp->SetRange(0, 1);
    if (next) {
        const int64_t have = Data->CurrentExp - reached;
        const int64_t need = *next - reached;
        _txtExp->SetText(base::Format("{0}/{1}", have, need));
        // The comparison also keeps the division away from a need of zero, when two neighbouring
        // rows have the same total.
        _sliderExp->SetValueWithoutNotify(
            reached >= *next ? 0.f : std::clamp(static_cast<float>(have) / static_cast<float>(need), 0.f, 1.f));
    } else {
        const int64_t step = reached - beforeReached;
        _txtExp->SetText(base::Format("{0}/{1}", step, step));
        _sliderExp->SetValueWithoutNotify(1);
    }
}

void PassTradeComponent::Bind(engine::Binder& binder) {
    binder.Link("button", _button);
}

// Looks up the trade shop that belongs to the pass type. A pass without a table row, or a type
// without a shop, leaves the category empty and the button without effect.
void PassTradeComponent::OnSetData() {
    const TPass* spec = Data ? Data->Spec() : nullptr;
    _category = spec ? PassSpecExtension::GetTradeShopCategory(spec->passType) : std::nullopt;
    _hasTradeShop = _category.has_value();
    // The panel calls SetData again after a purchase, so the old listener goes first; otherwise
    // one tap would open the shop several times.
    _button->onClick.RemoveListeners(this);
    _button->onClick.AddListener(this, &PassTradeComponent::OnClickTrade);
}

void PassTradeComponent::OnClickTrade() {
    // Guards the dereference of the category below, which is empty when there is no shop.
    if (!_hasTradeShop) return;
    if (const auto shop = PopupManager::Show<PopupTradeShop>(ePopupType::TRADE_SHOP)) shop->SetData(*_category);
}

// ---- PassPanel

void PassPanel::Bind(engine::Binder& binder) {
    binder.Field("passType", _passType);
    binder.Field("cellPrefab", _cellPrefab);
    binder.Link("scroller", _scroller);
    binder.Link("goPaid", _goPaid);
    binder.Link("goPremium", _goPremium);
    binder.Link("slotPaid", _slotPaid);
    binder.Link("slotPremium", _slotPremium);
    binder.Link("goTime", _goTime);
    binder.Link("txtRemainTime", _txtRemainTime);
    binder.Link("txtNormalTitle", _txtNormalTitle);
    binder.Link("txtPaidTitle", _txtPaidTitle);
    binder.Link("txtPremiumTitle", _txtPremiumTitle);
    binder.Link("goLockPaid", _goLockPaid);
    binder.Link("goLockPremium", _goLockPremium);
    // A layout may do without the pinned cell, so Prepare and UpdateBottomCell test for it.
    binder.OptionalLink("cellLevelBottom", _cellLevelBottom);
    binder.Handler("OnClaimAll", &PassPanel::OnClaimAll);
}

void PassPanel::Awake() {
    Prepare();
}

// Also on first use: a popup that opens while another one closes can be used before it has woken.
void PassPanel::Prepare() {
    // Sets the flag and reads its old value in one step: whichever of Awake and SetData comes
    // first does the work, and the purchase listeners are added once.
    if (std::exchange(_isPrepared, true)) return;
    // Inactive parts have to be found too, as a component switches itself off while there is no
    // pass and must still receive the next one.
    _components = GetNode()->GetComponentsInChildren<PassPanelComponent>(engine::Search::IncludeInactive);
    _slotPaid->OnPurchased.AddListener(this, &PassPanel::OnTrackPurchased);
    _slotPremium->OnPurchased.AddListener(this, &PassPanel::OnTrackPurchased);
    if (_cellLevelBottom) _cellLevelBottom->Init([this](ePassTrack track, int level) { OnClaim(track, level); });
}

void PassPanel::Update() {
    UpdateRemainTime();
    for (const Ref<PassPanelComponent>& component : _components) component->Tick();
}

// Rebuilds the whole panel for a pass, or empties it for null. Both arguments are taken by value,
// which lets OnTrackPurchased pass in the panel's own members.
void PassPanel::SetData(std::shared_ptr<PassData> data, std::function<void()> onClaimed) {
    Prepare();
    _data = std::move(data);
    _onClaimed = std::move(onClaimed);
    _levels.clear();
    _highlightLevels.clear();
    if (_data && _data->PassId > 0) _levels = SpecExtension::GetByPassId(Facade::Spec()->TPassLevel(), _data->PassId);
    for (const TPassLevel* row : _levels) {
        if (row->highlight) _highlightLevels.push_back(row);
    }

    // A track's column appears if at least one level has a reward on it.
    const auto hasReward = [this](ePassTrack track) {
        return std::ranges::any_of(
            _levels, [track](const TPassLevel* row) { return PassSpecExtension::HasReward(*row, track); });
    };
    _goPaid->SetActive(hasReward(ePassTrack::PAID));
    _goPremium->SetActive(hasReward(ePassTrack::PREMIUM));
    _goLockPaid->SetActive(!_data || !_data->IsTrackUnlocked(ePassTrack::PAID));
    _goLockPremium->SetActive(!_data || !_data->IsTrackUnlocked(ePassTrack::PREMIUM));
    const std::string typeName = base::EnumName(_passType);
    TextLocalize(_txtNormalTitle, base::Format("UI_PASS_{0}_NORMAL", typeName));
    TextLocalize(_txtPaidTitle, base::Format("UI_PASS_{0}_PAID", typeName));
    TextLocalize(_txtPremiumTitle, base::Format("UI_PASS_{0}_PREMIUM", typeName));

    _scroller->Initialize<PassLevelCell>(_cellPrefab, _levels,
                                         [this](PassLevelCell& cell, const TPassLevel* row) { BindCell(cell, row); });
    // SetData can run many times on one panel, so the flag keeps the scroll listener from being
    // added again.
    if (!std::exchange(_scrolledBound, true)) _scroller->OnScrolled.AddListener(this, &PassPanel::UpdateBottomCell);
    // The jump comes before the pinned cell is chosen, because that choice depends on the last row
    // the scroller shows.
    JumpToCurrentLevel();
    UpdateBottomCell();

    const TPass* spec = _data ? _data->Spec() : nullptr;
    const bool isPaidLocked = _data && !_data->IsTrackUnlocked(ePassTrack::PAID);
    // The paid product is on offer only while its track is locked, and only with a table row to
    // name the product.
    _slotPaid->SetActive(isPaidLocked && spec);
    if (isPaidLocked && spec) _slotPaid->SetData(spec->paidShopId);
    // A pass without premium rewards still offers the product, as the table has it.
    const bool isPremiumOpen = hasReward(ePassTrack::PREMIUM) && _data && _data->IsTrackUnlocked(ePassTrack::PREMIUM);
    const bool showPremium = _data && spec && !isPremiumOpen;
    _slotPremium->SetActive(showPremium);
    if (showPremium) _slotPremium->SetData(spec->premiumShopId);

    UpdateRemainTime();
    for (const Ref<PassPanelComponent>& component : _components) component->SetData(_data);
}

// Rows below the current level are full and rows above it empty; the current one is filled by its
// share of the step. With totals 100 and 250 and 160 experience that is 60 of 150, or 0.4. The
// last row gives 0, as does index -1, which BindCell passes for the row before the first.
float PassPanel::GaugeFill(const PassData* data, const std::vector<const TPassLevel*>& levels, int index) {
    if (index < 0 || !data || index + 1 >= std::ssize(levels)) return 0;
    const int currentLevel = data->GetCurrentLevel();
    const TPassLevel& row = *levels[index];
    if (row.level < currentLevel) return 1;
    if (row.level > currentLevel) return 0;
    const int64_t span = static_cast<int64_t>(levels[index + 1]->exp) - row.exp;
    // Two rows with equal or falling totals have no step to divide by.
    if (span <= 0) return 0;
    return std::clamp(static_cast<float>(data->CurrentExp - row.exp) / static_cast<float>(span), 0.f, 1.f);
}

// Binds a list cell or the pinned cell, and leaves it a way to be bound again with fresh gauges.
void PassPanel::BindCell(PassLevelCell& cell, const TPassLevel* row) {
    cell.Init([this](ePassTrack track, int level) { OnClaim(track, level); });
    cell._rebind = [this, row](PassLevelCell& self) { BindCell(self, row); };
    const auto found = std::ranges::find(_levels, row);
    const int index = found == _levels.end() ? -1 : static_cast<int>(found - _levels.begin());
    // The stretch between two levels is drawn by two cells, half each: the lower cell's after
    // gauge fills first, then the upper cell's before gauge. A fill of 0.4 gives 0.8 and 0; a fill
    // of 0.75 gives 1 and 0.5.
    const float before = index < 0 ? 0 : std::clamp(2 * GaugeFill(_data.get(), _levels, index - 1) - 1, 0.f, 1.f);
    const float after = index < 0 ? 0 : std::clamp(2 * GaugeFill(_data.get(), _levels, index), 0.f, 1.f);
    cell.SetData(_data, *row, before, after);
}

// Goes to the row of the current level, or to the last row if the player is past it. With no match
// otherwise, such as a level below the first row, the list starts at the top.
void PassPanel::JumpToCurrentLevel() {
    if (!_data || _levels.empty()) return;
    const int currentLevel = _data->GetCurrentLevel();
    const auto found = std::ranges::find(_levels, currentLevel, &TPassLevel::level);
    int index = 0;
    if (found != _levels.end()) {
        index = static_cast<int>(found - _levels.begin());
    } else if (_levels.back()->level < currentLevel) {
        index = static_cast<int>(_levels.size()) - 1;
    }
    _scroller->JumpToIndex(index, 0.5f, 0.5f);
}

// Pins the first highlighted level that is neither reached nor scrolled to yet. With rows from
// level 1, highlights at 10, 20 and 30, current level 7 and level 12 as the last one shown, level
// 20 is pinned. Without a candidate the cell is hidden.
void PassPanel::UpdateBottomCell() {
    if (!_data || !_cellLevelBottom) return;
    const int currentLevel = _data->GetCurrentLevel();
    const int lastShown = _scroller->EndDataIndex();
    const TPassLevel* target = nullptr;
    for (const TPassLevel* row : _highlightLevels) {
        const auto index = std::ranges::find(_levels, row) - _levels.begin();
        if (row->level > currentLevel && index > lastShown) {
            target = row;
            break;
        }
    }
    _cellLevelBottom->SetActive(target != nullptr);
    if (target) BindCell(*_cellLevelBottom, target);
}

void PassPanel::UpdateRemainTime() {
    if (!HasCountdown(_data.get())) {
        // Forgetting the last value makes the next pass with a countdown write its text at once.
        _lastRemainSec = -1;
        _goTime->SetActive(false);
        return;
    }
    _goTime->SetActive(true);
    const int64_t remain = std::max<int64_t>(0, _data->GetRemainSec(Calendar::Now()));
    // Update calls this every frame, but the text is built again only when the second changes.
    if (remain == _lastRemainSec) return;
    _lastRemainSec = remain;
    _txtRemainTime->SetText(LocalizeCountdown(base::TimeSpan::FromSeconds(static_cast<double>(remain))));
}

// Claims go by level, so the track that was tapped plays no part here.
void PassPanel::OnClaim(ePassTrack /*track*/, int level) {
    // The claim may rebuild the cell that asked: hold the pass.
    const std::shared_ptr<PassData> data = _data;
    // A refused claim (a season that has ended, among others) leaves the screen as it is.
    if (data && data->TryClaimLevel(level)) RefreshAfterClaim();
}

void PassPanel::OnClaimAll() {
    const std::shared_ptr<PassData> data = _data;
    if (data && data->TryClaimAll()) RefreshAfterClaim();
}

// Updates the panel in place: unlike SetData, it does not jump to the current level.
void PassPanel::RefreshAfterClaim() {
    _scroller->Refresh();
    UpdateBottomCell();
    for (const Ref<PassPanelComponent>& component : _components) component->Refresh();
    // Runs a copy, so that a callback that ends in SetData does not replace the function while it
    // is running.
    if (const auto onClaimed = _onClaimed) onClaimed();
}

// A purchase can change locks, slot states and the products on offer, so the panel is bound again
// from the start with the same pass and callback.
void PassPanel::OnTrackPurchased(const RewardBundle& /*bundle*/) {
    if (!_data) return;
    SetData(_data, _onClaimed);
    if (const auto onClaimed = _onClaimed) onClaimed();
}

}  // namespace game
