#include "game/screens/dungeon/popup_shield_dungeon_info.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/helpers/ui_extension.h"
#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/battle_ui/popups/popup_in_game_enemy_info.h"
#include "game/economy/calendars/player_shield_dungeon_reward.h"
#include "game/economy/items/item_system.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/stage.h"
#include "game/gamedata/stage_manager.h"
#include "game/helpers/facade.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_stage.h"
#include "game/screens/items/popup_item_info.h"
#include "game/screens/passes/popup_pass.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/universal_scene_handler.h"
#include "game/shell/widgets/ui_currency_view.h"
#include "game/social/leaderboard_system.h"

namespace game {
namespace {

using Popup = PopupShieldDungeonInfo;

constexpr eStageType STAGE_TYPE = eStageType::SHIELD_DUNGEON;
constexpr eItem ENTRY_CURRENCY = eItem::DUNGEON_KEY_SHIELD;
constexpr std::string_view kProgressSlot = "SlotShieldDungeonProgress";
constexpr float kRightEnd = 0.999f;
constexpr float kAnimJitter = 0.08f;

PlayerShieldDungeonReward& Rewards() {
    return *PDManager::Data().ShieldDungeonReward;
}

void ShowNoKey(std::string_view at) {
    LogManager::Inst()->CURRENCY_SHORTFALL(ENTRY_CURRENCY, 1, at);
    ToastManager::ShowKey("PopupToast_Not_Enough_Currency");
}

}  // namespace

QS_COMPONENT(SlotShieldDungeonProgress);
QS_COMPONENT(PopupShieldDungeonInfo);
QS_COMPONENT(PopupShieldDungeonDailyReward);

void SlotShieldDungeonProgress::Bind(engine::Binder& binder) {
    binder.Link("itemCell", _itemCell);
    binder.Link("txtRequiredStage", _txtRequiredStage);
    binder.Link("sliderFirst", _sliderFirst);
    binder.Link("sliderSecond", _sliderSecond);
    binder.Link("claimedObj", _claimedObj);
}

void SlotShieldDungeonProgress::SetData(const TShieldDungeonProgressReward* spec, int clearedFloor, int previousFloor,
                                        int nextFloor, bool claimed, ClaimAction onClaim) {
    _spec = spec;
    _onClaim = std::move(onClaim);
    _claimed = claimed;
    _claimedObj->SetActive(false);
    if (!spec) return;
    EnsureCellClickable();
    _itemCell->SetData(spec->ItemId, spec->ItemCount, [this] { OnClickReward(); });
    const int required = spec->RequiredClearStage;
    _txtRequiredStage->SetText(std::to_string(required));
    SetSliderRatio(_sliderFirst, CalcFirstRatio(clearedFloor, required, previousFloor));
    SetSliderRatio(_sliderSecond, CalcSecondRatio(clearedFloor, required, nextFloor));
    _claimable = !claimed && clearedFloor >= required;
    _claimedObj->SetActive(claimed);
    _itemCell->SetRewardable(_claimable);
}

float SlotShieldDungeonProgress::CalcFirstRatio(int cleared, int required, int previousFloor) {
    if (cleared >= required) return 1;
    const float start = previousFloor < 0 ? 0.f : static_cast<float>(required + previousFloor) / 2;
    if (start >= static_cast<float>(cleared) || start >= static_cast<float>(required)) return 0;
    return std::clamp((static_cast<float>(cleared) - start) / (static_cast<float>(required) - start), 0.f, 1.f);
}

float SlotShieldDungeonProgress::CalcSecondRatio(int cleared, int required, int nextFloor) {
    if (cleared < required) return 0;
    if (nextFloor < 0) return 1;
    const float end = static_cast<float>(required + nextFloor) / 2;
    if (end <= static_cast<float>(required) || end <= static_cast<float>(cleared)) return 1;
    return std::clamp(
        (static_cast<float>(cleared) - static_cast<float>(required)) / (end - static_cast<float>(required)), 0.f, 1.f);
}

void SlotShieldDungeonProgress::SetSliderRatio(const Ref<engine::Slider>& slider, float ratio) {
    slider->SetInteractable(false);
    slider->SetRange(0, 1);
    slider->SetValueWithoutNotify(ratio);
}

void SlotShieldDungeonProgress::EnsureCellClickable() {
    if (std::exchange(_cellClickableEnsured, true)) return;
    if (const auto image = _itemCell->GetComponent<engine::Image>()) image->SetTouchable(true);
}

void SlotShieldDungeonProgress::OnClickReward() {
    if (!_spec) return;
    if (_claimable) {
        if (const ClaimAction claim = _onClaim) claim(_spec);
        return;
    }
    if (_spec->ItemId != eItem{}) PopupItemInfo::Open(_spec->ItemId, _spec->ItemCount, eCountMode::Provided);
}

void Popup::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("txtFloor", _txtFloor);
    binder.Link("goClear", _goClear);
    binder.Link("textCurrency", _textCurrency);
    binder.Link("goEnter", _goEnter);
    binder.Link("goEnterDisable", _goEnterDisable);
    binder.Link("goReddot", _goReddot);
    binder.Link("goBuyEntryCurrency", _goBuyEntryCurrency);
    binder.Link("goSweep", _goSweep);
    binder.Link("enemySlots", _enemySlots);
    binder.Link("currency", _currency);
    binder.Link("progressGrid", _progressGrid);
    binder.Link("pinRoot", _pinRoot);
    binder.Link("pinSlot", _pinSlot);
    binder.Link("goDomeDungeonPass", _goDomeDungeonPass);
    binder.Handler("OnClickEnter", &Popup::OnClickEnter);
    binder.Handler("OnClickSweep", &Popup::OnClickSweep);
    binder.Handler("OnClickBuyEntryCurrency", &Popup::OnClickBuyEntryCurrency);
    binder.Handler("OnClickDungeonRule", &Popup::OnClickDungeonRule);
    binder.Handler("OnClickDailyReward", &Popup::OnClickDailyReward);
    binder.Handler("OnClickDomeDungeonPass", &Popup::OnClickDomeDungeonPass);
    binder.Handler("OnClickDomeDungeonRanking", &Popup::OnClickDomeDungeonRanking);
    binder.Handler("OnClickEnemyInfo", &Popup::OnClickEnemyInfo);
}

int Popup::MaxStageLevel() {
    return StageManager::Inst()->GetMaxLevel(STAGE_TYPE);
}

int Popup::ReachedFloor() {
    return PDManager::Data().Stage->GetDungeonClearedStage(STAGE_TYPE);
}

int Popup::GetChallengeableStageId() {
    return std::min(std::max(ReachedFloor(), 1), MaxStageLevel());
}

void Popup::Show() {
    _isEntering = false;
    SelectStage(GetChallengeableStageId());
    PopupBase::Show();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::DUNGEON_ENTER);
    ItemSystem::RemoveListener(ENTRY_CURRENCY, this, &Popup::RefreshEnter);
    ItemSystem::AddListener(ENTRY_CURRENCY, this, &Popup::RefreshEnter);
    _goDomeDungeonPass->SetActive(PDManager::Data().Pass->GetActivePassByType(ePassType::DungeonDome) &&
                                  !SpecCall::IsIapInspection());
    RedDotManager::AddRequest(eRedDotFlag::SHIELD_DUNGEON_DAILY | eRedDotFlag::PASS);
    RefreshSweep();
    RefreshProgressGrid();
}

void Popup::OnDisable() {
    PopupBase::OnDisable();
    if (PDManager::IsCreated() && Facade::Player)
        ItemSystem::RemoveListener(ENTRY_CURRENCY, this, &Popup::RefreshEnter);
    if (_pinListenersBound) {
        _progressGrid->onScrolled.RemoveListener(this, &Popup::OnProgressScroll);
        _pinListenersBound = false;
    }
    _specialIndices.clear();
}

void Popup::SelectStage(int floor) {
    _stageId = floor < 1 ? 1 : std::min(floor, GetChallengeableStageId());
    _isCleared = _stageId < ReachedFloor();
    UpdateView();
}

void Popup::UpdateView() {
    RefreshTitle();
    _goClear->SetActive(_isCleared);
    RefreshEnter();
    RefreshEnemyPreviews();
    _currency->ChangeTargetCurrency(ENTRY_CURRENCY);
}

void Popup::RefreshTitle() {
    TextLocalize(_txtTitle, "DUNGEON_TITLE_SHIELD_DUNGEON");
    TextLocalize(_txtFloor, "UI_SHIELD_DUNGEON_FLOOR_TEXT", _stageId);
}

void Popup::RefreshEnter() {
    const int64_t keys = ItemSystem::GetAmount(ENTRY_CURRENCY);
    _textCurrency->SetText(
        base::Format("{0}/{1}", keys, SpecCall::OptionInt(eOption::CURRENCY_RESET_DUNGEON_KEY_SHIELD)));
    // The count sits in a row that takes its width.
    if (_textCurrency->GetNode()->IsActiveInHierarchy())
        framework::Utils::ForceLayoutRebuild(_textCurrency->GetNode()->Parent());
    _goEnter->SetActive(keys > 0);
    _goReddot->SetActive(keys > 0);
    _goEnterDisable->SetActive(keys < 1);
    _goBuyEntryCurrency->SetActive(Rewards().CanBuyKeyToday());
}

void Popup::RefreshSweep() {
    _goSweep->SetActive(PDManager::Data().Stage->IsShieldDungeonEverEntered());
}

void Popup::OnClickEnter() {
    if (_isEntering) return;
    const std::string detail = base::Format("dungeon_{0}_{1}", base::EnumName(STAGE_TYPE), _stageId);
    if (!ItemSystem::CanUse(ENTRY_CURRENCY, 1)) return ShowNoKey(detail);
    _isEntering = true;
    ItemSystem::Use(ENTRY_CURRENCY, 1, "dungeon_enter", detail);
    PDManager::Data().Stage->AddDungeonChallengeCount(STAGE_TYPE, 1);
    Facade::CurrentStageType = STAGE_TYPE;
    Facade::SetCurrentStage(_stageId);
    UniversalSceneHandler::GoToInGame();
    Hide();
}

void Popup::OnClickSweep() {
    if (_isEntering) return;
    const int floor = std::min(std::max(ReachedFloor() - 1, 1), MaxStageLevel());
    if (!ItemSystem::CanUse(ENTRY_CURRENCY, 1)) return ShowNoKey("shield_dungeon_sweep");

    const TStageReward* row = nullptr;
    for (const TStageReward& candidate : Facade::Spec()->TStageReward().All()) {
        if (candidate.type != STAGE_TYPE || candidate.stage_id > floor) continue;
        if (!row || candidate.stage_id > row->stage_id) row = &candidate;
    }
    if (!row) return;

    _isEntering = true;
    const std::string detail = base::Format("shield_dungeon_{0}", floor);
    ItemSystem::Use(ENTRY_CURRENCY, 1, "shield_dungeon_sweep", detail);
    PDManager::Data().Stage->AddDungeonChallengeCount(STAGE_TYPE, 1);
    PDManager::Data().Pass->OnPlayDomeDungeon();
    RewardBundle bundle(true);
    for (const RewardData& reward :
         RewardBundleUtil::CreateRewardBundle(row->stage_reward_type, row->stage_reward_value).rewards) {
        ItemSystem::Add(reward.Type(), reward.Amount(), "shield_dungeon_sweep", detail, &bundle);
    }
    ItemSystem::ShowReward(bundle);
    PDManager::SaveImmediately().Forget();
    _isEntering = false;
}

void Popup::OnClickBuyEntryCurrency() {
    if (!Rewards().CanBuyKeyToday()) return ToastManager::ShowKey("UI_DAILY_PURCHASE_LIMIT_REACHED");
    PopupGemConfirm::ShowForce(SpecCall::OptionInt(eOption::DUNGEON_KEY_SHIELD_PRICE), "shield_dungeon",
                               "buy_entry_key", [self = Ref<Popup>(this)] {
                                   ItemSystem::Add(ENTRY_CURRENCY, 1, "gem_buy", "shield_dungeon_entry_key");
                                   Rewards().MarkKeyBought();
                                   if (self) self->RefreshEnter();
                               });
}

void Popup::OnClickDungeonRule() {
    PopupManager::Show(ePopupType::SHIELD_DUNGEON_RULE);
}

void Popup::OnClickDailyReward() {
    PopupManager::Show(ePopupType::SHIELD_DUNGEON_DAILY_REWARD);
}

void Popup::OnClickDomeDungeonPass() {
    if (SpecCall::IsIapInspection() || !PDManager::Data().Pass->GetActivePassByType(ePassType::DungeonDome)) return;
    constexpr ePassType kDungeonPass[] = {ePassType::DungeonDome};
    if (const auto pass = PopupManager::Show(ePopupType::PASS).As<PopupPass>()) pass->SetData(kDungeonPass);
}

void Popup::OnClickDomeDungeonRanking() {
    LeaderboardSystem::Inst()->OpenPopup("leaderboard_dungeon_shield");
}

void Popup::OnClickEnemyInfo() {
    PopupInGameEnemyInfo::Open(_stageId, STAGE_TYPE);
}

void Popup::CollectNormalEnemies(const TStage* stage, std::vector<const TEnemy*>& result, int maximum) {
    if (!stage || maximum <= 0 || stage->waves.empty()) return;
    for (const TWave& wave : stage->waves) {
        for (const int uid : wave.enemy_group) {
            if (static_cast<int>(result.size()) >= maximum) return;
            const TEnemy* enemy = nullptr;
            for (const TEnemy& row : Facade::Spec()->TEnemy().All()) {
                if (row.uid == uid) {
                    enemy = &row;
                    break;
                }
            }
            if (!enemy || enemy->role != eUnitRole::E_NORMAL || enemy->icon.empty()) continue;
            if (std::ranges::any_of(result, [enemy](const TEnemy* taken) { return taken->icon == enemy->icon; })) {
                continue;
            }
            result.push_back(enemy);
        }
    }
}

void Popup::RefreshEnemyPreviews() {
    if (_enemySlots.empty()) return;
    const auto stage = StageManager::Inst()->GetStage(STAGE_TYPE, _stageId);
    std::vector<const TEnemy*> enemies;
    CollectNormalEnemies(stage.get(), enemies, static_cast<int>(_enemySlots.size()));
    _enemySlotBoxSize.resize(_enemySlots.size());
    for (size_t i = 0; i < _enemySlots.size(); ++i) {
        const Ref<engine::Image>& image = _enemySlots[i];
        if (!image) continue;
        if (i >= enemies.size()) {
            image->GetNode()->SetActive(false);
            continue;
        }
        image->SetSprite(ResourceManager::Get(eSpriteBundle::ENEMY)->GetSprite(enemies[i]->icon));
        FitSpriteKeepAspect(image);
        image->GetNode()->SetActive(true);
        ApplyAnimOffset(image, static_cast<int>(i), static_cast<int>(enemies.size()));
    }
}

void Popup::FitSpriteKeepAspect(const Ref<engine::Image>& image) {
    const engine::Sprite sprite = image->GetSprite();
    if (!sprite) return;
    const auto found = std::ranges::find(_enemySlots, image);
    auto& box = _enemySlotBoxSize[static_cast<size_t>(found - _enemySlots.begin())];
    if (!box) box = image->GetRect()->Size();
    const Vec2 spriteSize = sprite.Size();
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || box->x <= 0 || box->y <= 0) return;
    image->GetRect()->SetSize(spriteSize * std::min(box->x / spriteSize.x, box->y / spriteSize.y));
}

void Popup::ApplyAnimOffset(const Ref<engine::Image>& image, int index, int total) {
    const auto animator = image->GetComponentInParent<engine::Animator>();
    if (!animator) return;
    const float jitter = engine::Engine::CosmeticRandom().Range(-kAnimJitter, kAnimJitter);
    const float start = static_cast<float>(index) / static_cast<float>(total >= 2 ? total : 1) + jitter + 1;
    animator->Play(animator->StateName(), std::fmod(start, 1.f));
    animator->Advance(0);
}

void Popup::RefreshProgressGrid() {
    _progressRows.clear();
    for (const TShieldDungeonProgressReward& row : Facade::Spec()->TShieldDungeonProgressReward().All()) {
        _progressRows.push_back(&row);
    }
    std::ranges::stable_sort(_progressRows, [](const auto* a, const auto* b) {
        return a->RequiredClearStage != b->RequiredClearStage ? a->RequiredClearStage < b->RequiredClearStage
                                                              : a->Order < b->Order;
    });
    if (!std::exchange(_progressGridInited, true)) {
        _progressGrid->SetProvider([this](int index) { return OnGetProgressItem(index); });
    }
    BindPinListeners();
    BuildSpecialIndices();
    _progressGrid->SetItemCount(static_cast<int>(_progressRows.size()), true);
    _progressGrid->RefreshShownItems();
    _pinSlotIndex = kUnsetPin;
    EvaluatePin();
}

Ref<Node> Popup::OnGetProgressItem(int index) {
    if (index < 0 || index >= static_cast<int>(_progressRows.size())) return {};
    const Ref<Node> item = _progressGrid->NewItem(kProgressSlot);
    const auto slot = item->GetComponent<SlotShieldDungeonProgress>();
    if (!slot) {
        framework::kiv::LogError("[ShieldDungeon] 아이템 템플릿에 SlotShieldDungeonProgress 컴포넌트가 없습니다.");
        return item;
    }
    BindSlot(*slot, index);
    return item;
}

void Popup::BindSlot(SlotShieldDungeonProgress& slot, int index) {
    const TShieldDungeonProgressReward* row = _progressRows[index];
    const int previous = index > 0 ? _progressRows[index - 1]->RequiredClearStage : -1;
    const int next =
        index + 1 < static_cast<int>(_progressRows.size()) ? _progressRows[index + 1]->RequiredClearStage : -1;
    slot.SetData(row, ReachedFloor() - 1, previous, next, Rewards().IsProgressClaimed(row->Id),
                 [self = Ref<Popup>(this)](const TShieldDungeonProgressReward* tapped) {
                     if (self) self->OnClaimProgressBatch(tapped);
                 });
}

void Popup::OnClaimProgressBatch(const TShieldDungeonProgressReward*) {
    if (_progressRows.empty()) return;
    const int cleared = ReachedFloor() - 1;
    std::vector<const TShieldDungeonProgressReward*> claimable;
    for (const auto* row : _progressRows) {
        if (Rewards().CanClaimProgress(row, cleared)) claimable.push_back(row);
    }
    if (claimable.empty()) return;
    RewardBundle bundle(true);
    std::vector<std::string> ids;
    for (const auto* row : claimable) {
        ItemSystem::Add(row->ItemId, row->ItemCount, "shield_dungeon_progress", row->Id, &bundle);
        ids.push_back(row->Id);
    }
    Rewards().MarkProgressClaimed(ids);
    ItemSystem::ShowReward(bundle);
    _progressGrid->RefreshShownItems();
    _pinSlotIndex = kUnsetPin;
    EvaluatePin();
}

void Popup::BindPinListeners() {
    if (std::exchange(_pinListenersBound, true)) return;
    _progressGrid->onScrolled.AddListener(this, &Popup::OnProgressScroll);
}

void Popup::BuildSpecialIndices() {
    _specialIndices.clear();
    for (int i = 0; i < static_cast<int>(_progressRows.size()); ++i) {
        if (_progressRows[i]->IsSpecial) _specialIndices.push_back(i);
    }
}

void Popup::OnProgressScroll(Vec2) {
    EvaluatePin();
}

bool Popup::IsPinShown() const {
    return _pinRoot->IsActiveSelf();
}

void Popup::EvaluatePin() {
    if (!_pinRoot || _progressRows.empty() || _specialIndices.empty()) return;
    const int target = ComputePinTargetIndex();
    if (target == _pinSlotIndex) return;
    _pinSlotIndex = target;
    if (target < 0) return _pinRoot->SetActive(false);
    BindPin(target);
}

int Popup::ComputePinTargetIndex() {
    if (_progressGrid->NormalizedPosition().x >= kRightEnd) return -1;
    const int maxShown = MaxShownItemIndex();
    const float pinLeft = PinLeftViewportX();
    for (const int k : _specialIndices) {
        if (const auto left = SlotLeftViewportX(k)) {
            if (*left >= pinLeft) return k;
        } else if (k > maxShown) {
            return k;
        }
    }
    return _specialIndices.empty() ? -1 : _specialIndices.back();
}

void Popup::BindPin(int index) {
    _pinRoot->SetActive(true);
    if (_pinSlot) BindSlot(*_pinSlot, index);
}

int Popup::MaxShownItemIndex() const {
    return _progressGrid->LastShownIndex();
}

float Popup::ViewportX(Vec2 worldPoint) const {
    const base::Rect viewport = _progressGrid->GetRect()->WorldRect();
    if (viewport.Width() <= 0) return 1;
    return (worldPoint.x - viewport.min.x) / viewport.Width();
}

float Popup::PinLeftViewportX() const {
    if (!_pinRoot) return 1;
    const base::Rect pin = _pinRoot->GetComponent<engine::RectTransform>()->WorldRect();
    return ViewportX({pin.min.x, pin.Center().y});
}

std::optional<float> Popup::SlotLeftViewportX(int index) const {
    const Ref<Node> item = _progressGrid->ShownItem(index);
    if (!item) return std::nullopt;
    const base::Rect rect = item->GetComponent<engine::RectTransform>()->WorldRect();
    return ViewportX({rect.min.x, rect.Center().y});
}

void PopupShieldDungeonDailyReward::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtCurrentFloor", _txtCurrentFloor);
    binder.Link("currentRewardCells", _currentRewardCells);
    binder.Link("txtNextFloor", _txtNextFloor);
    binder.Link("nextRewardCells", _nextRewardCells);
    binder.Link("nextInfoObj", _nextInfoObj);
    binder.Link("maxFloorViewObj", _maxFloorViewObj);
    binder.Link("btnClaimOn", _btnClaimOn);
    binder.Link("btnClaimOff", _btnClaimOff);
    binder.Link("claimedMarkObj", _claimedMarkObj);
    binder.OptionalLink("noneNote", _noneNote);
    binder.Handler("OnClickClaim", &PopupShieldDungeonDailyReward::OnClickClaim);
}

void PopupShieldDungeonDailyReward::Show() {
    PopupBase::Show();
    Refresh();
}

void PopupShieldDungeonDailyReward::Refresh() {
    const int cleared = Popup::ReachedFloor() - 1;
    std::vector<const TShieldDungeonDailyReward*> rows;
    for (const TShieldDungeonDailyReward& row : Facade::Spec()->TShieldDungeonDailyReward().All()) rows.push_back(&row);
    std::ranges::stable_sort(rows, {}, &TShieldDungeonDailyReward::require_floor);

    _currentSpec = nullptr;
    for (const auto* row : rows) {
        if (row->require_floor <= cleared) _currentSpec = row;
    }
    const TShieldDungeonDailyReward* next = nullptr;
    if (_currentSpec) {
        for (const auto* row : rows) {
            if (row->require_floor > _currentSpec->require_floor) {
                next = row;
                break;
            }
        }
    } else if (!rows.empty()) {
        next = rows.front();
    }

    RefreshFloorText(_txtCurrentFloor, _currentSpec);
    RefreshRewardCells(_currentRewardCells, _currentSpec);
    if (_noneNote) _noneNote->SetActive(!_currentSpec);
    _nextInfoObj->SetActive(next != nullptr);
    _maxFloorViewObj->SetActive(next == nullptr);
    if (next) {
        RefreshFloorText(_txtNextFloor, next);
        RefreshRewardCells(_nextRewardCells, next);
    }
    RefreshClaimButton();
}

void PopupShieldDungeonDailyReward::RefreshFloorText(const Ref<engine::Text>& text,
                                                     const TShieldDungeonDailyReward* row) {
    if (!text || !row) return;
    TextLocalize(text, "UI_SHIELD_DUNGEON_FLOOR_TEXT", row->require_floor);
}

void PopupShieldDungeonDailyReward::RefreshRewardCells(const std::vector<Ref<CellItemViewCommon>>& cells,
                                                       const TShieldDungeonDailyReward* row) {
    std::vector<std::pair<eItem, int>> entries;
    if (row) {
        const size_t count = std::min({row->reward_type.size(), row->reward_value.size(), row->display_flag.size()});
        for (size_t i = 0; i < count; ++i) {
            if (row->display_flag[i] == 1 && row->reward_type[i] != eItem{}) {
                entries.emplace_back(row->reward_type[i], row->reward_value[i]);
            }
        }
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        if (i < entries.size()) cells[i]->SetData(entries[i].first, entries[i].second);
        cells[i]->GetNode()->SetActive(i < entries.size());
    }
}

void PopupShieldDungeonDailyReward::RefreshClaimButton() {
    const bool claimable = Rewards().CanClaimDaily();
    _btnClaimOn->SetActive(claimable);
    _btnClaimOff->SetActive(!claimable);
    _claimedMarkObj->SetActive(!claimable);
    for (const auto& cell : _currentRewardCells) {
        if (cell) cell->SetRewardable(claimable);
    }
}

void PopupShieldDungeonDailyReward::OnClickClaim() {
    if (!Rewards().CanClaimDaily() || !_currentSpec) return;
    RewardBundle bundle(true);
    const std::string detail = base::Format("floor_{0}", _currentSpec->require_floor);
    for (const RewardData& reward :
         RewardBundleUtil::CreateRewardBundle(_currentSpec->reward_type, _currentSpec->reward_value).rewards) {
        ItemSystem::Add(reward.Type(), reward.Amount(), "shield_dungeon_daily", detail, &bundle);
    }
    Rewards().MarkDailyClaimed();
    ItemSystem::ShowReward(bundle);
    RefreshClaimButton();
}

}  // namespace game
