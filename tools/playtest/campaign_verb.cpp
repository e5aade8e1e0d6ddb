// `campaign` lets the battle bot play a new save through every stage type, as a patient player who never pays would:
// it enters by the lobby's own calls, claims what is free, spends all it has on upgrades, and waits out the clock when
// it has no energy or keys left. The figures say whether the stages are tuned: how often it loses, and how long it is
// held at one stage.
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "game/battle/in_game_manager.h"
#include "game/economy/calendars/energy_recharge_manager.h"
#include "game/economy/calendars/guide_mission_manager.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/lobby/dungeon/popup_dungeon_info.h"
#include "game/lobby/lobby_manager.h"
#include "game/save/calendar.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_energy.h"
#include "game/save/player_guide_mission.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/screens/progress/popup_stage_progress.h"
#include "game/shell/popups/popup_manager.h"
#include "game/social/patrol_manager.h"
#include "playtest/battle_bot.h"
#include "playtest/par_player.h"
#include "playtest/player_steps.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using namespace game;

constexpr int64_t kDaySeconds = 86'400;
/// A claim chain that goes on longer than this is a fault of the game, not a reward.
constexpr int kMostClaimsInARow = 50;

struct StageTypeName {
    eStageType type;
    const char* name;
};

constexpr StageTypeName kStageTypes[] = {{eStageType::NORMAL, "normal"},
                                         {eStageType::ELITE, "elite"},
                                         {eStageType::EQUIP_DUNGEON, "equipment"},
                                         {eStageType::SHIELD_DUNGEON, "shield"}};

bool IsDungeon(eStageType type) {
    return type == eStageType::EQUIP_DUNGEON || type == eStageType::SHIELD_DUNGEON;
}

/// The stage that a win would move on to, which the save keeps under the name of the cleared one.
int NextStage(eStageType type) {
    const PlayerStage& stage = *PDManager::Data().Stage;
    switch (type) {
        case eStageType::NORMAL: return stage.NormalClearedStage;
        case eStageType::ELITE: return stage.EliteClearedStage;
        default: return stage.GetDungeonClearedStage(type);
    }
}

int Cleared(eStageType type) {
    return NextStage(type) - 1;
}

/// The last stage of a type can be won but never counts, so a type is done one before it.
bool IsDone(eStageType type) {
    return Cleared(type) >= Facade::GetMaxLevel(type) - 1;
}

bool IsOpen(eStageType type) {
    const PlayerContent& contents = *PDManager::Data().Content;
    switch (type) {
        case eStageType::NORMAL: return true;
        case eStageType::ELITE: return contents.IsUnlocked(eContent::StageElite);
        case eStageType::EQUIP_DUNGEON:
            return contents.IsUnlocked(eContent::Dungeon) &&
                   PopupDungeonInfo::BuildLockMessage(type, NextStage(type)).empty();
        default: return contents.IsUnlocked(eContent::ShieldDungeon);
    }
}

bool HasKey(eStageType type) {
    return ItemSystem::CanUse(PopupDungeonInfo::EntryCurrency(type), 1);
}

/// What each tower did in the battles that it was part of, against the average tower of the same battle.
class DamageLedger {
public:
    void AddWin(const std::vector<std::pair<eTowerType, double>>& damage) {
        std::vector<std::pair<eTowerType, double>> towers;
        std::ranges::copy_if(damage, std::back_inserter(towers), [](const auto& unit) { return IsTower(unit.first); });
        double total = 0;
        for (const auto& [type, amount] : towers) total += amount;
        if (towers.empty() || total <= 0) return;
        const double average = total / static_cast<double>(towers.size());
        for (const auto& [type, amount] : towers) {
            Entry& entry = _entries[type];
            ++entry.wins;
            entry.relative += amount / average;
        }
    }

    /// One line a tower, and the strongest against the median last.
    std::string Describe() const {
        std::string text = "tower     wins  damage against the battle's average tower\n";
        std::vector<double> means;
        for (const eTowerType type : base::EnumValues<eTowerType>()) {
            if (!IsTower(type)) continue;
            const auto found = _entries.find(type);
            const Entry entry = found == _entries.end() ? Entry{} : found->second;
            const double mean = entry.wins > 0 ? entry.relative / entry.wins : 0;
            means.push_back(mean);
            text += fmt::format("{:<9} {:>5}  {:.2f}\n", base::EnumName(type), entry.wins, mean);
        }
        std::ranges::sort(means);
        const double median = means.empty() ? 0 : means[means.size() / 2];
        text += fmt::format("strongest / median: {:.2f}\n", median > 0 ? means.back() / median : 0);
        return text;
    }

private:
    struct Entry {
        int wins = 0;
        double relative = 0;
    };

    static bool IsTower(eTowerType type) {
        return type != eTowerType::NONE && type != eTowerType::HERO && type != eTowerType::DOME;
    }

    std::map<eTowerType, Entry> _entries;
};

class Campaign {
public:
    Campaign(Driver& driver, const Arguments& arguments)
        : _driver(driver),
          _upgrades(arguments.Text("--no-upgrades") != "yes"),
          _untilNormal(arguments.Int("--until")),
          _giveUpAfter(arguments.Int("--give-up")),
          _isTelling(arguments.Text("--tell") == "yes") {}

    base::Json Play() {
        AwaitPlayer(_driver);
        RunStep(_driver, "skip-tutorials");
        RunStep(_driver, "started");
        const int64_t firstDay = Calendar::Now() / kDaySeconds;
        // A new save opens in its first battle.
        if (InGameManager::IsPlaying()) {
            Fight(eStageType::NORMAL);
        } else {
            RunStep(_driver, "expect-lobby");
            RunStep(_driver, "close-popups");
        }
        while (const std::optional<eStageType> type = NextBattle()) Fight(*type);
        fmt::print(stderr, "{}{}", DescribeTries(), _ledger.Describe());

        base::Json::Object cleared;
        for (const auto& [type, name] : kStageTypes) cleared.emplace_back(name, Cleared(type));
        return base::Json::Object{{"cleared", std::move(cleared)},
                                  {"battles", _battles},
                                  {"losses", _losses},
                                  {"days", static_cast<int>(Calendar::Now() / kDaySeconds - firstDay + 1)},
                                  {"longest_wall", _longestWall}};
    }

private:
    bool IsStopped(eStageType type) const {
        if (type == eStageType::NORMAL && _untilNormal > 0 && Cleared(type) >= _untilNormal) return true;
        if (_untilNormal > 0 && type != eStageType::NORMAL) return true;
        return IsDone(type) || _stuck.contains(type);
    }

    bool CanPlay(eStageType type) const { return !IsStopped(type) && IsOpen(type); }

    /// The dungeons whenever there is a key, since keys come back each day; else the campaign or its elite twin,
    /// whichever has held the bot back less; else the next day, when there are dungeons left.
    std::optional<eStageType> NextBattle() {
        for (;;) {
            for (const eStageType type : {eStageType::EQUIP_DUNGEON, eStageType::SHIELD_DUNGEON}) {
                if (CanPlay(type) && HasKey(type)) return type;
            }
            const bool normal = CanPlay(eStageType::NORMAL);
            const bool elite = CanPlay(eStageType::ELITE);
            if (normal && elite) {
                return _tries[eStageType::ELITE] < _tries[eStageType::NORMAL] ? eStageType::ELITE : eStageType::NORMAL;
            }
            if (normal) return eStageType::NORMAL;
            if (elite) return eStageType::ELITE;
            if (std::ranges::none_of(kStageTypes, [this](const auto& entry) { return CanPlay(entry.type); })) {
                return std::nullopt;
            }
            WaitForTomorrow();
        }
    }

    void Fight(eStageType type) {
        const int stage = NextStage(type);
        if (!InGameManager::IsPlaying()) Enter(type, stage);
        _driver.Await("the battle", [] { return InGameManager::IsPlaying(); }, kPatienceSeconds);
        if (Facade::CurrentStageType != type || Facade::CurrentStage != stage) {
            throw Failure(
                fmt::format("asked for {} {} and got stage {}", base::EnumName(type), stage, *Facade::CurrentStage));
        }
        const BattleBot::Result result = BattleBot(_driver).Play();
        ++_battles;
        ++_tries[type];
        if (_isTelling) {
            fmt::print(stderr, "{} {} {} dome {}% {:.0f} s, level {}\n", base::EnumName(type), stage,
                       result.isWin ? "win" : "loss", result.domePercent, result.seconds,
                       PDManager::Data().Info->UserLevel);
        }
        if (result.isWin) _ledger.AddWin(result.damage);
        if (!result.isWin) ++_losses;

        RunStep(_driver, "tap btnBack");
        RunStep(_driver, "expect-lobby");
        RunStep(_driver, "close-popups");
        ClaimAndUpgrade();

        if (NextStage(type) != stage) {
            Passed(type);
        } else if (_tries[type] >= _giveUpAfter) {
            _stuck.insert(type);
            _history[type].push_back(-_tries[type]);
        }
    }

    void Passed(eStageType type) {
        _longestWall = std::max(_longestWall, _tries[type]);
        _history[type].push_back(_tries[type]);
        _tries[type] = 0;
    }

    /// By the calls that the start button and the dungeons' enter buttons make.
    void Enter(eStageType type, int stage) {
        if (!IsDungeon(type)) {
            WaitForEnergy();
            Facade::CurrentStageType = type;
            if (!Facade::SetCurrentStage(stage)) throw Failure(fmt::format("there is no stage {}", stage));
            LobbyManager::PlayStage();
            return;
        }
        if (type == eStageType::SHIELD_DUNGEON) {
            PopupManager::Show(ePopupType::SHIELD_DUNGEON_INFO);
            RunStep(_driver, "tap PopupShieldDungeonInfo/btnEnter");
            return;
        }
        PopupManager::Show(ePopupType::DUNGEON_INFO).As<PopupDungeonInfo>()->Show(type);
        RunStep(_driver, "tap PopupDungeonInfo/btnEnter");
    }

    void WaitForEnergy() {
        const int cost = SpecCall::OptionInt(eOption::GAME_ENTER_ENERGY_COST);
        while (!ItemSystem::CanUse(eItem::ENERGY, cost)) {
            const int64_t missing = cost - ItemSystem::GetAmount(eItem::ENERGY);
            _driver.ShiftClock(static_cast<double>(EnergyRechargeManager::GetRemainRechargeTimeSec() +
                                                   (missing - 1) * EnergyRechargeManager::RechargeIntervalSec));
            _driver.Wait(1.5);
            ClaimAndUpgrade();
        }
    }

    void WaitForTomorrow() {
        _driver.ShiftClock(static_cast<double>(kDaySeconds - Calendar::Now() % kDaySeconds + 60));
        _driver.Wait(2);
        RunStep(_driver, "close-popups");
        ClaimAndUpgrade();
    }

    /// Only what costs nothing: the guide's missions, the stages' stars, the patrol and the free energy. The store is
    /// never visited.
    void ClaimAndUpgrade() {
        for (int claim = 0; claim < kMostClaimsInARow; ++claim) {
            RewardBundle reward;
            if (!PDManager::Data().GuideMission->TryGetReward(&reward)) break;
            GuideMissionManager::Inst()->UpdateMission();
        }
        ClaimStars();
        PatrolManager::TryClaimReward();
        RewardBundle supplies;
        PDManager::Data().Energy->TryClaimAllSupply(&supplies);
        if (_upgrades) SpendOnUpgrades();
        RunStep(_driver, "close-popups");
    }

    /// The stage list opens at the newest stages, where every star that the last battles earned is in sight.
    void ClaimStars() {
        const auto popup = PopupManager::Show(ePopupType::STAGE_PROGRESS).As<PopupStageProgress>();
        for (const eStageType type : {eStageType::NORMAL, eStageType::ELITE}) {
            popup->OnTabSelect(static_cast<int>(type));
            _driver.Wait(0.5);
            for (const Ref<SlotStageProgress> slot : popup->GetComponentsInChildren<SlotStageProgress>()) {
                slot->OnClickReward();
            }
        }
        RunStep(_driver, "close-popups");
    }

    /// The tries that each stage took, and a minus for the one where the bot gave up.
    std::string DescribeTries() {
        std::string text;
        for (const auto& [type, name] : kStageTypes) {
            text += fmt::format("{} tries:", name);
            for (const int tries : _history[type]) text += fmt::format(" {}", tries);
            text += "\n";
        }
        return text;
    }

    Driver& _driver;
    bool _upgrades;
    int _untilNormal;
    int _giveUpAfter;
    bool _isTelling;
    int _battles = 0;
    int _losses = 0;
    int _longestWall = 0;
    std::map<eStageType, int> _tries;
    std::map<eStageType, std::vector<int>> _history;
    std::set<eStageType> _stuck;
    DamageLedger _ledger;
};

base::Json PlayCampaign(const Arguments& arguments) {
    Driver driver(arguments.Options());
    return Campaign(driver, arguments).Play();
}

const Verb kCampaign{"campaign",
                     "Lets a bot play a new save's campaign and dungeons to their end, without the store",
                     {{"--no-upgrades", "yes for a bot that never spends on upgrades", "no"},
                      {"--until", "Stops after this many normal stages, and plays no other type; 0 for all", "0"},
                      {"--give-up", "Tries at one stage after which the bot leaves that type alone", "30"},
                      {"--tell", "yes to write each battle's result to stderr as it ends", "no"}},
                     PlayCampaign};

}  // namespace
}  // namespace playtest
