/*
 * Deals a hand of cards while the battle is held, and turns one click into an added ability. Show
 * settles the number of cards, draws them and opens the popup; a reroll draws the same number
 * again into the same slots. The drawn list is kept until the pick, because the record of the
 * choice names everything that was offered. Hide gives the battle back on each way out, so it also
 * serves Show when there is nothing to choose.
 */
#include "game/battle_ui/popups/popup_ability_card_choice.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/cards/slot_ability_card.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr int kLevelUpChoiceCount = 3;
constexpr float kDealInterval = 0.1f;

}  // namespace

QS_COMPONENT(PopupAbilityCardChoice);

void PopupAbilityCardChoice::Bind(engine::Binder& binder) {
    CardChoicePopup::Bind(binder);
    binder.Link("slotAbilityCard", _slotAbilityCard);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("rerollBtn", _rerollBtn);
    binder.Link("txtRerollCount", _txtRerollCount);
    binder.Link("cardListBtn", _cardListBtn);
    binder.Link("btnNoAd", _btnNoAd);
    binder.Handler("OnClickRerollBtn", &PopupAbilityCardChoice::OnClickRerollBtn);
    binder.WhenBuilt([this] {
        for (const auto& slot : _slotAbilityCard) {
            // The slot is captured by value, so each listener keeps its own card.
            slot->onClick.AddListener(this, [this, slot] { OnClickAbilityCard(slot); });
        }
    });
}

void PopupAbilityCardChoice::Show() {
    // Taken before the first exit, so a count meant for a battle that has ended cannot leak into
    // the next opening.
    const int requested = std::exchange(*StageStartChoiceCount, 0);
    if (HasBattleEnded()) return Hide();

    CardChoicePopup::Show();
    // A request of 6 with five slots gives 4, the fixed maximum; with three slots it gives 3. A
    // request of 0 gives the level-up's three.
    _drawCount = requested < 1
                     ? kLevelUpChoiceCount
                     : std::min({requested, static_cast<int>(_slotAbilityCard.size()), MaxStageStartChoiceCount});
    InitData();
    // Checked before the sound and the hold, so an empty draw closes without a trace of either.
    if (_currentChoiceList.empty()) return Hide();

    SoundManager::PlaySFX("SFX_PopupAbilityCardChoice");
    HoldBattle(true);
    _txtTitle->SetKey(requested < 1 ? "UI_Choice_LevelUp" : "UI_Choice_StageStart");

    // Read once, before the tutorial sets the flag, so that all the buttons below agree. The first
    // choice offers neither reroll nor card list.
    const bool isFirstChoice = !PDManager::Data().Content->IsShowFirstChoice && !SpecCall::IsIapInspection();
    _rerollBtn->SetActive(!isFirstChoice && InGameManager::Inst()->CanReroll());
    _cardListBtn->SetActive(!isFirstChoice);
    _btnNoAd->Refresh(isFirstChoice);
    RefreshRerollCountText();
    StartRoutine(PlayOpeningDirection(_slotAbilityCard, kDealInterval));
    if (isFirstChoice) BeginFirstChoiceTutorial();
}

void PopupAbilityCardChoice::Hide() {
    CardChoicePopup::Hide();
    HoldBattle(false);
}

void PopupAbilityCardChoice::BeginFirstChoiceTutorial() {
    // Set as the tutorial starts and saved at once, without waiting for the save or for a pick, so
    // later openings are ordinary ones.
    PDManager::Data().Content->IsShowFirstChoice = true;
    TutorialManager::Inst()->StartSequence("TUTORIAL_FIRSTCHOICE");
    PDManager::SaveImmediately().Forget();
}

void PopupAbilityCardChoice::InitData() {
    // A reroll passes here too and replaces the list, so a record names the last hand only.
    _currentChoiceList = Draw(_drawCount);
    FillSlots(_slotAbilityCard, _currentChoiceList, &SlotAbilityCard::SetData);
}

void PopupAbilityCardChoice::OnClickRerollBtn() {
    Reroll("ability_reroll", [this] { DoReroll(); });
}

void PopupAbilityCardChoice::DoReroll() {
    // The button goes once the last reroll is used up.
    _rerollBtn->SetActive(InGameManager::Inst()->CanReroll());
    RefreshRerollCountText();
    InitData();
    // The opening deal is not played again; each slot is told directly that its animation is over.
    for (const auto& slot : _slotAbilityCard) slot->OnCardAnimComplete();
}

void PopupAbilityCardChoice::RefreshRerollCountText() {
    const auto battle = InGameManager::Inst();
    _txtRerollCount->SetText(Localize("UI_Choice_Refresh", battle->RerollLeftCount(), battle->RerollTotalCount()));
}

void PopupAbilityCardChoice::OnClickAbilityCard(Ref<SlotAbilityCard> slot) {
    CloseAfterFlights({slot});
    // Recorded and then added within the click itself, while the card is still to fly. What
    // follows is only the tutorial's event, sounds and the other cards' farewell.
    RecordIngameChoice(*slot->Ability());
    InGameManager::Inst()->AddAbility(*slot->Ability());
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::SELECTABILITY);
    SoundManager::PlaySFX("SFX_OnClickAbility");
    SoundManager::PlaySFX("SFX_OnClickAbilityGet");
    for (const auto& other : _slotAbilityCard) {
        if (other != slot) other->PlayPassedOverAnimation();
    }
}

void PopupAbilityCardChoice::RecordIngameChoice(const TTowerAbility& chosen) const {
    const auto battle = InGameManager::Inst();
    const auto waves = battle->EnemySpawner();
    // Waves are recorded from 1: a CurrentWave of 4 is stored as 5. 0 is left for a battle without
    // a spawner.
    battle->RecordAbilityChoice(waves ? waves->CurrentWave() + 1 : 0, chosen.id, BuildChoiceListString());
}

std::string PopupAbilityCardChoice::BuildChoiceListString() const {
    std::string ids;
    // Ids 101, 205 and 309 give "101;205;309", in the order of the hand. An empty list gives an
    // empty string.
    for (const TTowerAbility* card : _currentChoiceList) ids += (ids.empty() ? "" : ";") + std::to_string(card->id);
    return ids;
}

}  // namespace game
