/*
 * Runs a prize board with single and fivefold draws, a daily free draw and milestone rewards. Show
 * fixes the season and the options, then fills the board and the labels. A draw click goes through
 * the gem confirmation when it has a price; the prizes are then granted and a save is started
 * before RunGachaAnim plays anything, so the animation only acts out a settled result. _isPlaying
 * holds off further draws and the end panel until the result popup closes, which may ask for the
 * same draw again.
 */
#include "game/screens/event/popup_event_astral_vow.h"

#include <algorithm>
#include <string>

#include "base/format.h"
#include "engine/async/errors.h"
#include "engine/async/wait.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/economy/events/player_event.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/event_rows.h"
#include "game/helpers/facade.h"
#include "game/lobby/shop/popup_trade_shop.h"
#include "game/save/pd_manager.h"
#include "game/screens/event/progress_item_slot.h"
#include "game/screens/rewards/popup_reward_common.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/items/slot_reward_item.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using framework::TimeSystem;
using Popup = PopupEventAstralVow;

// The source name given with every prize added and every gem purchase confirmed here.
constexpr std::string_view kAt = "AstralVow";
constexpr int kFlyingPrizes = 3;

// The remainder of a negative number is negative in C++, so count is added once more: -1 with 12
// slots gives -1, then 11. The count must not be 0.
int Wrap(int value, int count) {
    return ((value % count) + count) % count;
}

}  // namespace

QS_COMPONENT(AstralBoardSlot);
QS_COMPONENT(EndPanelScaleAnim);
QS_COMPONENT(PopupEventAstralVow);

// All three effects are optional, so the setters below do nothing for one that is missing.
void AstralBoardSlot::Bind(engine::Binder& binder) {
    binder.OptionalLink("specialEffect", _specialEffect);
    binder.OptionalLink("activeEffect", _activeEffect);
    binder.OptionalLink("getFx", _getFx);
}

void AstralBoardSlot::SetSpecial(bool isOn) const {
    if (_specialEffect) _specialEffect->SetActive(isOn);
}

void AstralBoardSlot::SetActiveEffect(bool isOn) const {
    if (_activeEffect) _activeEffect->SetActive(isOn);
}

void AstralBoardSlot::SetGetFx(bool isOn) const {
    if (_getFx) _getFx->SetActive(isOn);
}

void EndPanelScaleAnim::Bind(engine::Binder& binder) {
    binder.OptionalLink("scaleTarget", _scaleTarget);
    binder.OptionalLink("clickArea", _clickArea);
    binder.Field("duration", _duration);
}

// Grows the panel from flat to full height and keeps its width. The click area stays off until the
// growth is complete, so a tap cannot land on a half-open panel.
void EndPanelScaleAnim::OnEnable() {
    if (_clickArea) _clickArea->SetActive(false);
    if (!_scaleTarget) return;
    const Vec2 scale = _scaleTarget->LocalScale();
    _scaleTarget->SetLocalScale({scale.x, 0});
    engine::Tween::Scale(_scaleTarget, {scale.x, 1}, _duration).OnComplete(this, [this] { OnAppearComplete(); });
}

void EndPanelScaleAnim::OnAppearComplete() const {
    if (_clickArea) _clickArea->SetActive(true);
}

void Popup::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("luckyStackText", _luckyStackText);
    binder.Link("countdownText", _countdownText);
    binder.Link("totalGachaCountText", _totalGachaCountText);
    binder.Link("nextFreeDrawText", _nextFreeDrawText);
    binder.Link("gachaDraw1PriceText", _gachaDraw1PriceText);
    binder.Link("gachaDraw5OriginalPriceText", _gachaDraw5OriginalPriceText);
    binder.Link("gachaDraw5DiscountedPriceText", _gachaDraw5DiscountedPriceText);
    binder.OptionalLink("discountText", _discountText);
    binder.OptionalLink("pityText", _pityText);
    binder.Link("boardSlots", _boardSlots);
    binder.Link("boardEffects", _boardEffects);
    binder.Link("progressSlots", _progressSlots);
    binder.Link("draw1FreeObj", _draw1FreeObj);
    binder.Link("draw1CostObj", _draw1CostObj);
    binder.Link("freeDrawTimerObj", _freeDrawTimerObj);
    binder.Link("blockPanel", _blockPanel);
    binder.Link("endPanel", _endPanel);
    binder.Link("skipAnimToggle", _skipAnimToggle);
    binder.Field("step1StartInterval", _step1StartInterval);
    binder.Field("step1MoveCount", _step1MoveCount);
    binder.Field("step2TotalTime", _step2TotalTime);
    binder.Field("step3StartInterval", _step3StartInterval);
    binder.Field("postRouletteDelay", _postRouletteDelay);
    binder.Field("resultPopupDelay", _resultPopupDelay);
    binder.Handler("OnClickDraw1", &Popup::OnClickDraw1);
    binder.Handler("OnClickDraw5", &Popup::OnClickDraw5);
    binder.Handler("OnClickOpenShop", &Popup::OnClickOpenShop);
    binder.Handler("OnClickOpenInfo", &Popup::OnClickOpenInfo);
    binder.Handler("OnClickCloseEnded", &Popup::OnClickCloseEnded);
}

// Looked up in the save on each call, not held. Both the event data and its AstralVow part must
// exist.
AstralVowEvent& Popup::Event() {
    return *PDManager::Data().Event->AstralVow;
}

void Popup::Show() {
    PopupBase::Show();
    _blockPanel->SetActive(false);
    _endPanel->SetActive(false);
    _skipAnim = false;
    // Set without notifying, so that resetting the toggle does not run its handler.
    _skipAnimToggle->SetOnWithoutNotify(false);
    _skipAnimToggle->onValueChanged.RemoveListener(this, &Popup::OnSkipToggleChanged);
    _skipAnimToggle->onValueChanged.AddListener(this, &Popup::OnSkipToggleChanged);

    Event().StartSeason();
    // Taken once and kept until the next Show: the milestones and the countdown stay with this
    // season even if another begins while the popup is open.
    _fixedSeasonInfo = Event().GetCurrentSeason(TimeSystem::Inst()->CurrentTime());
    _fixedSeason = _fixedSeasonInfo.SeasonNumber;
    // Loaded before the prices are shown, and the clicks charge from the same copy, so the price
    // on the button is the price asked.
    _options = AstralVowOptions::Load();
    InitEvent();
    RefreshAfterGacha();
    TimeSystem::Inst()->OnSecond.RemoveListener(this, &Popup::UpdateCountdown);
    // Shown again without being disabled, the popup would otherwise count down twice per tick;
    // hence the removal just before.
    TimeSystem::Inst()->OnSecond.AddListener(this, &Popup::UpdateCountdown);
    UpdateCountdown();
    ShowPrices();
}

void Popup::OnDisable() {
    // Asks first whether the clock exists, since it may be gone by the time the popup is disabled.
    if (TimeSystem::IsCreated()) TimeSystem::Inst()->OnSecond.RemoveListener(this, &Popup::UpdateCountdown);
    _skipAnimToggle->onValueChanged.RemoveListener(this, &Popup::OnSkipToggleChanged);
    PopupBase::OnDisable();
}

void Popup::ShowPrices() {
    _gachaDraw1PriceText->SetText(std::to_string(_options.drawCost1));
    _gachaDraw5OriginalPriceText->SetText(std::to_string(_options.drawCost1 * 5));
    _gachaDraw5DiscountedPriceText->SetText(std::to_string(_options.drawCost5));
    if (_pityText) {
        _pityText->SetText(_options.pity >= 1 ? Localize("EVENT_ASTRAL_PITY_DESC", _options.pity)
                                              : Localize("EVENT_ASTRAL_PITY_NONE"));
    }
    if (!_discountText) return;
    const int64_t fullPrice = _options.drawCost1 * 5;
    // The full price is tested first because the percentage below divides by it. At 100 for one
    // draw and 450 for five, the full price is 500 and the label says 10.
    const bool isCheaper = fullPrice > 0 && _options.drawCost5 < fullPrice;
    _discountText->SetActive(isCheaper);
    if (isCheaper) {
        const double saved =
            100.0 * static_cast<double>(fullPrice - _options.drawCost5) / static_cast<double>(fullPrice);
        _discountText->SetText(Localize("EVENT_DISCOUNT", base::Format("{0:0}", saved)));
    }
}

void Popup::OnClickOpenShop() {
    if (const auto shop = PopupManager::Show(ePopupType::TRADE_SHOP).As<PopupTradeShop>()) {
        shop->SetData(eShopCategory::AstralEvent);
    }
}

void Popup::OnClickOpenInfo() {
    PopupManager::Show(ePopupType::ASTRAL_VOW_INFO);
}

void Popup::OnClickCloseEnded() {
    Hide();
}

void Popup::InitEvent() {
    SplitBoardItems();
    InitBoardSlots();
}

// Parts the rows into the two pools that DrawOnceData chooses between: special rows for a jackpot,
// the others for an ordinary draw.
void Popup::SplitBoardItems() {
    _specialItems.clear();
    _normalItems.clear();
    for (const TAstralVow& row : Facade::Spec()->TAstralVow().All()) {
        (row.IsSpecial ? _specialItems : _normalItems).push_back(&row);
    }
}

void Popup::InitBoardSlots() {
    _boardItems.clear();
    for (const TAstralVow& row : Facade::Spec()->TAstralVow().All()) _boardItems.push_back(&row);
    // From here on a row's place in _boardItems is its slot on the board. Rows with the same
    // SlotIndex keep their order in the data.
    std::ranges::stable_sort(_boardItems, {}, &TAstralVow::SlotIndex);
    // Stops at the shorter list, so slots without a row are left as they are.
    for (size_t i = 0; i < _boardSlots.size() && i < _boardItems.size(); ++i) {
        _boardSlots[i]->SetData(RewardData(_boardItems[i]->ItemId, _boardItems[i]->ItemCount), false);
    }
    for (size_t i = 0; i < _boardEffects.size() && i < _boardItems.size(); ++i) {
        _boardEffects[i]->SetSpecial(_boardItems[i]->IsSpecial);
        _boardEffects[i]->SetActiveEffect(false);
        _boardEffects[i]->SetGetFx(false);
    }
}

// Gives the place in the sorted list, not SlotIndex itself: rows with SlotIndex 1, 2 and 5 sit at
// 0, 1 and 2. No row, or one not on the board, counts as slot 0, so the roulette still has
// somewhere to stop.
int Popup::GetSlotIndex(const TAstralVow* row) const {
    if (!row) return 0;
    const auto found = std::ranges::find(_boardItems, row->Id, &TAstralVow::Id);
    return found == _boardItems.end() ? 0 : static_cast<int>(found - _boardItems.begin());
}

bool Popup::BlockIfOffline() {
    return PopupGemConfirm::IsOfflineBlocked();
}

void Popup::OnClickDraw1() {
    if (_isPlaying || BlockIfOffline()) return;
    // A free draw goes before a paid one and skips the confirmation, as does a price of 0 or less.
    if (Event().CanFreeDraw()) return Draw1(true).Forget();
    const int64_t price = _options.drawCost1;
    if (price <= 0) return Draw1(false).Forget();
    PopupGemConfirm::Show(price, std::string(kAt), "DrawCost1",
                          [self = Ref<Popup>(this)] { self->Draw1(false).Forget(); });
}

// Never uses the free draw, even when one is waiting.
void Popup::OnClickDraw5() {
    if (_isPlaying || BlockIfOffline()) return;
    const int64_t price = _options.drawCost5;
    if (price <= 0) return Draw5().Forget();
    PopupGemConfirm::Show(price, std::string(kAt), "DrawCost5", [self = Ref<Popup>(this)] { self->Draw5().Forget(); });
}

// Makes one draw and books it at once: the count, the prize and the new lucky stack. Nothing here
// waits for the animation.
const TAstralVow* Popup::DrawOnceData(RewardBundle& bundle) {
    AstralVowEvent& event = Event();
    ++event.TotalGachaCount;
    RedDotManager::AddRequest(eRedDotFlag::ASTRAL_VOW);
    // Judged on the stack before this draw is added. With a pity of 80, a stack of 79 may still
    // miss and becomes 80, and the next draw is then certain.
    const bool isJackpot = AstralVowRules::IsJackpot(event.LuckyStack, _options, engine::Engine::Random());
    const TAstralVow* row =
        AstralVowRules::DrawByWeight(isJackpot ? _specialItems : _normalItems, engine::Engine::Random());
    // An empty pool gives no row and so no prize, yet the draw still counts.
    if (row) ItemSystem::Add(row->ItemId, row->ItemCount, std::string(kAt), "Gacha", &bundle);
    event.LuckyStack = isJackpot ? 0 : event.LuckyStack + 1;
    return row;
}

engine::Task<> Popup::Draw1(bool isFree) {
    // Tested again, because the gem confirmation stands between the click and this call.
    if (_isPlaying) co_return;
    RewardBundle bundle(true);
    std::vector<int> slots{GetSlotIndex(DrawOnceData(bundle))};
    if (isFree) {
        Event().UseFreeDraw();
    } else {
        PDManager::RequestSave(eUserData::Event);
    }
    // Started but not awaited, so the animation does not wait for the save to finish.
    PDManager::SaveImmediately().Forget();
    co_await RunGachaAnim(std::move(slots), std::move(bundle));
}

engine::Task<> Popup::Draw5() {
    if (_isPlaying) co_return;
    RewardBundle bundle(true);
    std::vector<int> slots;
    // The draws run in turn, each on the stack the last one left: a jackpot on the third puts the
    // fourth back at 0. All the prizes gather in one bundle.
    for (int draw = 0; draw < 5; ++draw) slots.push_back(GetSlotIndex(DrawOnceData(bundle)));
    PDManager::RequestSave(eUserData::Event);
    PDManager::SaveImmediately().Forget();
    co_await RunGachaAnim(std::move(slots), std::move(bundle));
}

engine::Task<> Popup::RunGachaAnim(std::vector<int> slots, RewardBundle bundle) {
    const Ref<Popup> self(this);
    // Read now, because the slots are moved away before the end, where this decides which draw to
    // repeat.
    const bool isFive = slots.size() > 4;
    {
        _isPlaying = true;
        // Clears a request left by an earlier run; only this run's result popup may set it.
        _redrawRequested = false;
        _blockPanel->SetActive(true);
        // The back key would leave the board half run; what was won is granted either way.
        const ePopupEscapeType escape = std::exchange(closeByEscapeType, ePopupEscapeType::BLOCK_ESCAPE);
        // Runs however the block is left, and before the redraw below it. With _isPlaying still
        // set, the repeated click would return at once.
        const engine::Defer settle([self, escape] {
            if (!self) return;
            self->_isPlaying = false;
            self->_blockPanel->SetActive(false);
            self->closeByEscapeType = escape;
        });
        co_await PresentDraw(std::move(slots), std::move(bundle));
    }
    // Again through the whole click path, with its checks and its price.
    if (!self || !_redrawRequested || !GetNode()->IsActiveInHierarchy()) co_return;
    isFive ? OnClickDraw5() : OnClickDraw1();
}

engine::Task<> Popup::PresentDraw(std::vector<int> slots, RewardBundle bundle) {
    const Ref<Popup> self(this);
    ResetAllActiveEffect();
    // Read once, before the first spin. Skipping goes straight to the refreshed labels and the
    // result popup.
    if (!_skipAnim) {
        // Shared by all the spins of one draw, so that slots already won stay lit while the next
        // spin passes over them.
        std::set<int> reached;
        for (const int slot : slots) co_await PlayRouletteOnce(slot, &reached);
        co_await engine::Delay(_resultPopupDelay);
        // The popup may have been destroyed during the wait, so its members are not touched until
        // this has been checked.
        if (!self) co_return;
        ResetAllActiveEffect();
    }
    // The draws were booked before the spin, but the labels show them only from here, so the
    // numbers do not give the result away.
    RefreshAfterGacha();
    // Lifted while the result popup is up; _isPlaying is still set, so the draw buttons stay
    // without effect until that popup closes.
    _blockPanel->SetActive(false);

    const auto rewards = PopupManager::Show(ePopupType::GACHA_REWAR).As<PopupGachaRewar>();
    if (!rewards) co_return;
    const int64_t price = slots.size() > 4 ? _options.drawCost5 : _options.drawCost1;
    rewards->SetData(bundle, static_cast<int>(slots.size()), base::SaturateCast<int>(static_cast<double>(price)),
                     [self] {
                         if (self) self->_redrawRequested = true;
                     });
    // Gone once it starts closing, so that a tap right after it reaches the board.
    co_await engine::WaitWhile(
        [rewards] { return rewards && rewards->GetNode()->IsActiveInHierarchy() && !rewards->IsHiding(); });
}

// Moves a light over the board in three phases and brings it to rest on the target. The light
// starts on the last slot and steps towards lower numbers, wrapping from 0 to the end. The opening
// moves have a fixed number, the steady phase absorbs whatever distance is left, and the last few
// moves end on the target.
engine::Task<> Popup::PlayRouletteOnce(int target, std::set<int>* reached) {
    const Ref<Popup> self(this);
    const int count = static_cast<int>(_boardEffects.size());
    if (count == 0) co_return;
    base::Random& random = engine::Engine::Random();
    const int stopMoves = random.Range(2, 6);
    int cursor = count - 1;
    // The slot where the last phase must begin. It lies above the target because the light counts
    // down: target 4 with 3 closing moves gives slot 7.
    const int stopPhaseStart = Wrap(target + stopMoves, count);
    _boardEffects[cursor]->SetActiveEffect(true);

    float wait = _step1StartInterval;
    for (int move = 0; move < _step1MoveCount; ++move) {
        co_await engine::Delay(wait);
        if (!self) co_return;
        MoveCursor(cursor, count, *reached);
        // Each wait is the last one times a random factor: below 1 the light quickens, above 1 it
        // slows.
        wait *= random.Range(_step1RateMin, _step1RateMax);
    }

    // The distance down to the start of the last phase, plus three full laps. With 12 slots, the
    // light on 6 and the start at 7, that is 11 + 36 = 47 moves, which end on 7.
    const int steady = Wrap(cursor - stopPhaseStart, count) + 3 * count;
    // The moves share one fixed time, so this phase lasts equally long whatever the distance: 47
    // moves in 2.35 seconds wait 0.05 each.
    const float stepWait = steady < 1 ? 0.f : _step2TotalTime / static_cast<float>(steady);
    for (int move = 0; move < steady; ++move) {
        co_await engine::Delay(stepWait);
        if (!self) co_return;
        MoveCursor(cursor, count, *reached);
    }

    wait = _step3StartInterval;
    for (int move = 0; move < stopMoves; ++move) {
        co_await engine::Delay(wait);
        if (!self) co_return;
        MoveCursor(cursor, count, *reached);
        wait *= random.Range(_step3RateMin, _step3RateMax);
    }

    // Added only after landing, so this slot stays lit from the next spin on.
    reached->insert(target);
    if (target >= 0 && target < count) {
        _boardEffects[target]->SetGetFx(true);
        CelebrateWin(target);
    }
    co_await engine::Delay(_postRouletteDelay);
}

// The slot must be a valid place among the board effects; the caller has checked it. The board may
// have more effects than rows, so the prize icon needs its own check.
void Popup::CelebrateWin(int slot) const {
    SoundManager::PlaySFX("SFX_Currency_Get");
    const Ref<Node> place = _boardEffects[slot]->GetNode();
    engine::Tween::PunchScale(place, {0.22f, 0.22f}, 0.35f);
    if (slot >= static_cast<int>(_boardItems.size())) return;
    // The prize flies into the heart of the board, where the draws are counted.
    const Vec2 from = place->GetComponent<engine::RectTransform>()->WorldCenter();
    const Vec2 to = _totalGachaCountText->GetRect()->WorldCenter();
    UIFxManager::SpawnFlyItems(ResourceManager::ItemIcon(_boardItems[slot]->ItemId), from, to, kFlyingPrizes, {},
                               eFlyMotion::PullbackDash);
}

void Popup::MoveCursor(int& cursor, int count, const std::set<int>& reached) const {
    // Adding count - 1 steps back by one without going negative: from slot 0 of 12 this gives 11.
    const int next = (cursor + count - 1) % count;
    _boardEffects[next]->SetActiveEffect(true);
    SoundManager::PlaySFX("SFX_MoveCursor");
    if (!reached.contains(cursor)) _boardEffects[cursor]->SetActiveEffect(false);
    cursor = next;
}

// Clears the lights and the win marks together, before a draw and again after its last spin, since
// won slots are left lit on purpose.
void Popup::ResetAllActiveEffect() const {
    for (const auto& effect : _boardEffects) {
        effect->SetActiveEffect(false);
        effect->SetGetFx(false);
    }
}

void Popup::RefreshAfterGacha() {
    _luckyStackText->SetText(std::to_string(Event().LuckyStack));
    RefreshTotalGachaCount();
    InitProgressSlots();
    RefreshDraw1Button();
    // Forced, because this also runs while _isPlaying is set, when an ordinary refresh would do
    // nothing.
    RefreshNextFreeDraw(TimeSystem::Inst()->CurrentTime(), true);
}

void Popup::RefreshTotalGachaCount() {
    _totalGachaCountText->SetText(std::to_string(Event().TotalGachaCount));
}

void Popup::InitProgressSlots() {
    // A season number below 1 means no season, and the empty list then hides every slot.
    const auto milestones =
        _fixedSeason < 1 ? std::vector<const TEventMilestoneReward*>{} : Event().GetMilestonesForSeason(_fixedSeason);
    for (size_t i = 0; i < _progressSlots.size(); ++i) {
        const bool isShown = i < milestones.size();
        _progressSlots[i]->GetNode()->SetActive(isShown);
        if (!isShown) continue;
        const TEventMilestoneReward* milestone = milestones[i];
        // The step before this one, 0 for the first. With milestones at 10 and 30, the second slot
        // gets 10 as its previous point.
        const int previous = i == 0 ? 0 : milestones[i - 1]->RequiredPoint;
        _progressSlots[i]->InitProgressItemSlot(
            milestone->ItemId, milestone->ItemCount, milestone->RequiredPoint, previous, Event().TotalGachaCount,
            Event().IsMilestoneClaimed(milestone->Id), [self = Ref<Popup>(this), milestone] {
                if (self) self->ClaimMilestone(milestone);
            });
    }
}

void Popup::ClaimMilestone(const TEventMilestoneReward* milestone) {
    AstralVowEvent& event = Event();
    // Checked against the live event, not the state the slot was drawn with, so a second tap
    // cannot pay twice.
    if (event.TotalGachaCount < milestone->RequiredPoint || event.IsMilestoneClaimed(milestone->Id)) return;
    RewardBundle bundle(true);
    ItemSystem::Add(milestone->ItemId, milestone->ItemCount, std::string(kAt), "Milestone", &bundle);
    // Marked before the save starts, so that the prize and its mark are both in place by then.
    event.ClaimMilestone(milestone->Id);
    PDManager::SaveImmediately().Forget();
    InitProgressSlots();
    if (const auto popup = PopupManager::Show(ePopupType::REWARD_COMMON).As<PopupRewardCommon>())
        popup->SetData(bundle);
}

void Popup::RefreshDraw1Button() {
    const bool isFree = Event().CanFreeDraw();
    _draw1FreeObj->SetActive(isFree);
    _draw1CostObj->SetActive(!isFree);
}

void Popup::UpdateCountdown() {
    const base::DateTime now = TimeSystem::Inst()->CurrentTime();
    const bool isValid = _fixedSeasonInfo.IsValid();
    // Stops at zero once the season is over, and a season that is not valid shows zero from the
    // start.
    const base::TimeSpan remaining =
        isValid ? std::max(_fixedSeasonInfo.SeasonEnd - now, base::TimeSpan::Zero()) : base::TimeSpan::Zero();
    _countdownText->SetText(Localize("EVENT_TIMER_COUNTDOWN") + " " + LocalizeCountdown(remaining));
    // Waits for a running draw: if the season ends in mid-spin, the panel opens on the first tick
    // after the result popup has closed. A season that is not valid opens it too.
    if ((!isValid || now >= _fixedSeasonInfo.SeasonEnd) && !_isPlaying && !_endPanel->IsActiveSelf()) {
        _endPanel->SetActive(true);
    }
    RefreshNextFreeDraw(now, false);
}

void Popup::RefreshNextFreeDraw(base::DateTime now, bool force) {
    // The clock must not change the free draw labels while a draw plays; RefreshAfterGacha does it
    // with force when the spins are over.
    if (_isPlaying && !force) return;
    const bool isFree = Event().CanFreeDraw();
    _freeDrawTimerObj->SetActive(!isFree);
    _nextFreeDrawText->SetActive(!isFree);
    if (isFree) return;
    // Counts down to the next midnight of the game clock: at 21:30:15 the label reads 02:29:45.
    const base::TimeSpan left = std::max(now.Date().AddDays(1) - now, base::TimeSpan::Zero());
    const int hours = static_cast<int>(left.TotalHours());
    _nextFreeDrawText->SetText(base::Format("{0:00}:{1:00}:{2:00} {3}", hours, left.Minutes(), left.Seconds(),
                                            Localize("EVENT_FREE_GACHA_TIME")));
}

}  // namespace game
