/*
 * Plays a battle by polling: it waits a moment for the wanted condition, answers the popup on top
 * by tapping reachable points, and waits again. Meanwhile one listener folds the state of the dome
 * and the enemies into a digest at the end of each frame, and another takes down the result when
 * the battle ends. That second listener also raises the flag that stops both the polling and the
 * digest. Flag and result are never reset, so each battle needs a bot of its own.
 */
#include "playtest/battle_bot.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <bit>

#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/acter.h"
#include "game/battle/units/character.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle_ui/cards/card_face.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/shell/popups/popup_base.h"
#include "game/shell/popups/popup_manager.h"
#include "playtest/driver.h"
#include "playtest/finger.h"
#include "playtest/inspection.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kLongestBattleSeconds = 30 * 60;
constexpr double kThinkingSeconds = 0.5;
/// Where several cards are taken at once.
constexpr int kCardsPerTake = 2;

int AppealOf(Ref<CardFace> face) {
    const TTowerAbility* card = face->Ability();
    if (!card) return 0;
    // A card of rank 0 scores 2, a breakthrough 1 and the rest 0, as does a card without a face.
    return card->rank == 0 ? 2 : card->abilityType == eAbilityType::BREAKTHROUGH;
}

}  // namespace

BattleBot::Result BattleBot::Play() {
    // Both must listen before the wait begins: OnEndGame alone sets the flag that ends it.
    InGameManager::Inst()->OnEndGame.AddListener(this, &BattleBot::OnEndGame);
    engine::Engine::On(engine::Phase::EndOfFrame).AddListener(this, &BattleBot::Observe);
    PlayUntil([this] { return _hasEnded; });
    return _result;
}

void BattleBot::PlayOpening() {
    PlayUntil([] { return InGameData::Inst()->SpawnCount > 0 && !Character::IsInputBlocked; });
}

void BattleBot::PlayUntil(const std::function<bool()>& isDone) {
    // Taken on the real clock, because the battle's own stands still during card choices and would
    // never run out on a stuck popup.
    const double deadline = Time::Now(engine::Clock::Real) + kLongestBattleSeconds;
    while (!_driver.WaitUntil(isDone, kThinkingSeconds)) {
        if (Time::Now(engine::Clock::Real) > deadline) {
            throw Failure(fmt::format("the battle does not end: {} enemies, popups [{}]",
                                      EnemySpawnManager::Inst()->ListAllUnit.size(), fmt::join(OpenPopupTypes(), " ")));
        }
        if (PopupManager::StackCount() > 0) AnswerPopup();
    }
}

void BattleBot::Observe() {
    if (_hasEnded) return;
    Mix(InGameManager::Inst()->Dome()->Health());
    for (const Ref<Enemy> enemy : EnemySpawnManager::Inst()->ListAllUnit) {
        for (const double value : {enemy->Health(), double{enemy->Position().x}, double{enemy->Position().y}})
            Mix(value);
    }
}

void BattleBot::Mix(double value) {
    constexpr uint64_t kOddMultiplier = 0x9E3779B97F4A7C15;
    // The rotation makes the order of the values count, and the raw bits let even the smallest
    // difference through. Multiplying by an odd number modulo 2^64 can be undone, so this step
    // loses nothing of the state.
    _result.digest = (std::rotl(_result.digest, 23) ^ std::bit_cast<uint64_t>(value)) * kOddMultiplier;
}

void BattleBot::OnEndGame(bool isWin) {
    const Ref<InGameManager> battle = InGameManager::Inst();
    _hasEnded = true;
    _result.isWin = isWin;
    _result.seconds = battle->BattleElapsedGameSeconds();
    _result.kills = InGameData::Inst()->KillCount;
    _result.domePercent = battle->Dome()->HpPercent();
    for (const Ref<Acter>& unit : battle->BattleMode()->Towers()) {
        if (unit->TowerType() != eTowerType::DOME) _result.damage.emplace_back(unit->TowerType(), unit->TotalDamage);
    }
    // The hero's first card is given, not picked.
    _result.cards = static_cast<int>(battle->AllAbilities().size()) - 1;
}

void BattleBot::AnswerPopup() {
    // These buttons go before any card. After a tap the popup may have changed, so the rest waits
    // for the next round.
    if (TryTap("btnNextStep") || TryTap("btnConfirm")) return;

    const Ref<PopupBase> popup = PopupManager::Stack().back();
    // A popup without cards passes the check below too, and then no card is tapped.
    std::vector<Ref<CardFace>> cards = popup->GetComponentsInChildren<CardFace>();
    // Until the deal is over, some cannot be reached.
    if (!std::ranges::all_of(cards, [](Ref<CardFace> card) { return ReachFor(card->GetNode()).point.has_value(); }))
        return;
    // Highest appeal first. Being stable, the sort keeps equals in the order they were found:
    // appeals 0, 2, 1, 0 become 2, 1, 0, 0 with the first 0 still ahead.
    std::ranges::stable_sort(cards, std::greater(), AppealOf);

    const bool takesSeveral = popup->GetNode()->FindDescendant("btnGet") != nullptr;
    // The button is in the popup although the tap above found none within reach, which marks a
    // pick that is still under way.
    if (popup->GetNode()->FindDescendant("btnConfirm")) {
        // A blind pick: whatever has a face has been won already.
        std::ranges::stable_partition(cards, [](Ref<CardFace> card) { return !card->Ability(); });
    }
    cards.resize(std::min<size_t>(cards.size(), takesSeveral ? kCardsPerTake : 1));
    for (const Ref<CardFace> card : cards) {
        // Reach is asked again for each card, since the tap before may have moved or covered it.
        if (const auto point = ReachFor(card->GetNode()).point) Finger(_driver).TapAt(*point);
    }
    if (takesSeveral) TryTap("btnGet");
}

// Taps the first match that can be reached, and returns false when there is none.
bool BattleBot::TryTap(const std::string& selector) {
    for (const Ref<Node> button : Select(selector)) {
        if (const auto point = ReachFor(button).point) {
            Finger(_driver).TapAt(*point);
            return true;
        }
    }
    return false;
}

}  // namespace playtest
