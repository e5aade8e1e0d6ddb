/*
 * Fills two popups that only display cards and change none. The card list stops the ABILITY_CHOICE
 * time scale in Show and puts it back in HideAnim; a tap on a tower slot narrows its grid. The
 * combination popup is filled by Init, which finds the partners of one tower and opens the first,
 * and a tap on another partner goes through the same OnSlotClicked. Both take their cards from
 * tables or lists kept elsewhere and hold only pointers to the rows.
 */
#include "game/battle_ui/popups/popup_in_game_card_list.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "framework/helpers/collections.h"
#include "framework/module/time_system.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/ability_card_draw_helper.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/cards/slot_skill_card.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

using framework::eTimeScale;
using framework::TimeSystem;

// A tower without a row gets the largest value and so sorts behind the others.
int PlaceInTowerList(eTowerType type) {
    const TTower* row = FindTowerRow(type);
    return row ? row->sort : std::numeric_limits<int>::max();
}

}  // namespace

QS_COMPONENT(PopupInGameCardList);
QS_COMPONENT(PopupInGameSkillCombination);

void PopupInGameCardList::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("hasSkills", _hasSkills);
    binder.Link("cardGrid", _cardGrid);
    binder.WhenBuilt([this] {
        for (const auto& slot : _hasSkills) {
            slot->onSkillImageClicked.AddListener(this, &PopupInGameCardList::OnSkillSlotClicked);
        }
        // Reads _shownCards whenever the grid asks for an item, so the list must be in place
        // before the item count is set.
        _cardGrid->SetProvider([this](int index) {
            const auto card = _cardGrid->NewItem<SlotSkillCard>("SlotSkillCard");
            card->Init(_shownCards[index]);
            return card->GetNode();
        });
    });
}

void PopupInGameCardList::Show() {
    // Only the first Show saves the scale. A second one while the popup is open would read the 0
    // set below, and HideAnim would then leave time standing still.
    if (!_prevAbilityChoiceTimeScale) {
        _prevAbilityChoiceTimeScale = TimeSystem::Inst()->GetTimeScale(eTimeScale::ABILITY_CHOICE);
    }
    PopupBase::Show();
    TimeSystem::Inst()->SetTimeScale(eTimeScale::ABILITY_CHOICE, 0);
    InitHasSkills();
    FilterSkillCards(eTowerType::NONE);
}

void PopupInGameCardList::HideAnim() {
    PopupBase::HideAnim();
    // Tests whether a scale was saved, not its value, so a saved 0 is restored as well. The
    // exchange empties it, and a repeated HideAnim changes nothing.
    if (const auto before = std::exchange(_prevAbilityChoiceTimeScale, std::nullopt)) {
        TimeSystem::Inst()->SetTimeScale(eTimeScale::ABILITY_CHOICE, *before);
    }
}

void PopupInGameCardList::InitHasSkills() {
    std::vector<eTowerType> towers;
    for (const auto& [type, cards] : Facade::InGameData()->TowerAbilities) {
        // The dome gets no slot to filter by, but its cards still appear while the filter is NONE.
        if (type != eTowerType::DOME) towers.push_back(type);
    }
    FillSlots(_hasSkills, towers, &SlotHasSkill::SetData);
}

void PopupInGameCardList::OnSkillSlotClicked(Ref<SlotHasSkill> slot) {
    for (const auto& other : _hasSkills) {
        if (other != slot) other->SetSelectView(false);
    }
    // The tapped slot's own mark is read here, not set. If the tap left it unmarked, the filter
    // falls back to every tower.
    FilterSkillCards(slot->IsSelected() ? slot->TowerType() : eTowerType::NONE);
}

void PopupInGameCardList::FilterSkillCards(eTowerType towerType) {
    // Starts from the full list each time, so that changing the tower does not narrow the previous
    // result. Cards of rank 0 are dropped whatever the filter.
    _shownCards = InGameManager::Inst()->AllAbilities();
    std::erase_if(_shownCards, [towerType](const TTowerAbility* card) {
        return card->rank == 0 || (towerType != eTowerType::NONE && card->tower_type != towerType);
    });
    _cardGrid->SetItemCount(static_cast<int>(_shownCards.size()));
}

void PopupInGameSkillCombination::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("content", _content);
    binder.Link("emptyContent", _emptyContent);
    binder.Link("imgTowerA", _imgTowerA);
    binder.Link("txtRankA", _txtRankA);
    binder.Link("imgTowerB", _imgTowerB);
    binder.Link("txtRankB", _txtRankB);
    binder.Link("slotHasSkills", _slotHasSkills);
    binder.Link("skillCardSlots", _skillCardSlots);
    binder.WhenBuilt([this] {
        for (const auto& slot : _slotHasSkills) {
            slot->onSkillImageClicked.AddListener(this, &PopupInGameSkillCombination::OnSlotClicked);
        }
    });
}

void PopupInGameSkillCombination::Init(eTowerType towerType) {
    _towerTypeA = towerType;
    ShowTowerIcon(_imgTowerA, towerType);

    const std::vector<eTowerType> partners = FindPartners();
    FillSlots(_slotHasSkills, partners, [](SlotHasSkill& slot, eTowerType partner) {
        slot.SetData(partner);
        if (!AbilityCardDrawHelper::IsTowerUnlockedOrPlaced(partner)) slot.SetVisibilityLockFrame();
    });
    _content->SetActive(!partners.empty());
    _emptyContent->SetActive(partners.empty());
    // Without partners this must not run: InitComboCards would find no cards and at(0) would
    // throw. The tower B side then keeps its old contents.
    if (!partners.empty()) OnSlotClicked(_slotHasSkills.at(0));
}

// Collects each needed tower once, from rows with a positive weight, and then sorts. Rows that
// need C, B and C again, with B before C in the tower list, give B, C.
std::vector<eTowerType> PopupInGameSkillCombination::FindPartners() const {
    std::vector<eTowerType> partners;
    for (const TTowerAbility& card : Facade::Spec()->TTowerAbility().All()) {
        if (card.tower_type == _towerTypeA && card.need_tower != eTowerType::NONE && card.weight > 0) {
            framework::ListExtension::AddUnique(partners, card.need_tower);
        }
    }
    std::stable_sort(partners.begin(), partners.end(),
                     [](eTowerType a, eTowerType b) { return PlaceInTowerList(a) < PlaceInTowerList(b); });
    return partners;
}

void PopupInGameSkillCombination::OnSlotClicked(Ref<SlotHasSkill> slot) {
    // Unlike in the card list, a second tap on the same slot leaves it marked, so one partner is
    // always on show.
    for (const auto& partner : _slotHasSkills) partner->SetSelectView(partner == slot);
    InitComboCards(slot->TowerType());
}

void PopupInGameSkillCombination::InitComboCards(eTowerType towerTypeB) {
    CardList cards;
    for (const TTowerAbility& card : Facade::Spec()->TTowerAbility().All()) {
        // Weight is not checked here, so a row that FindPartners passed over can still be listed.
        // The row that made the tower a partner matches too, which is why at(0) below finds a
        // card.
        if (card.tower_type == _towerTypeA && card.need_tower == towerTypeB) cards.push_back(&card);
    }
    ShowTowerIcon(_imgTowerB, towerTypeB);
    // Both ranks come from the first matching row and stand for the whole set.
    _txtRankA->SetText(std::to_string(cards.at(0)->rank));
    _txtRankB->SetText(std::to_string(cards.at(0)->need_tower_rank));
    FillSlots(_skillCardSlots, cards, [&](SlotSkillCard& slot, const TTowerAbility* card) {
        slot.InitPlain(card);
        slot.SetLock(_towerTypeA, towerTypeB, *card);
    });
}

}  // namespace game
