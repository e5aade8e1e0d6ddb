#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/gamedata/battle_enums.h"

namespace playtest {

class Driver;

/// Plays the running battle to its end as an unskilled player would: the hero is left to aim by himself, and cards are
/// picked by tapping, a new tower or a breakthrough first and otherwise the leftmost.
class BattleBot final : public engine::Object {
public:
    struct Result {
        bool isWin = false;
        /// On the battle's own clock, which stands still during card choices.
        double seconds = 0;
        int kills = 0;
        int cards = 0;
        int domePercent = 0;
        /// Of everything that moved, frame by frame. Two runs with the same digest went the same way.
        uint64_t digest = 0;
        /// What each unit but the dome did in all, as the result's report lists it.
        std::vector<std::pair<game::eTowerType, double>> damage;
    };

    explicit BattleBot(Driver& driver) : _driver(driver) {}

    /// Returns when the result popup has opened. A battle that does not end is a Failure.
    Result Play();
    /// Only until the waves have started and the hero is free.
    void PlayOpening();

private:
    void PlayUntil(const std::function<bool()>& isDone);
    void Observe();
    void Mix(double value);
    void OnEndGame(bool isWin);
    void AnswerPopup();
    bool TryTap(const std::string& selector);

    Driver& _driver;
    Result _result;
    bool _hasEnded = false;
};

}  // namespace playtest
