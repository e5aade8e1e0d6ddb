// A player whose game is killed at any moment. Each launch first checks that the save holds everything that the server
// acknowledged, then plays on: it claims, buys with currency and levels up, saves after each, and notes in a journal
// what it did and what the server said yes to. tools/kill_test.sh kills it again and again.

#include <fmt/format.h>

#include <chrono>
#include <fstream>

#include "game/economy/items/item_system.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/item_id.h"
#include "game/save/pd_manager.h"
#include "game/save/player_tower.h"
#include "game/save/player_trait.h"
#include "playtest/driver.h"
#include "playtest/player_steps.h"
#include "playtest/script.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using game::eItem;
using game::ItemSystem;
using game::PDManager;

/// What the journal compares: the currencies and levels that the actions change, and nothing that time changes.
std::string Snapshot() {
    const game::PlayerData& data = PDManager::Data();
    std::vector<int> towers;
    for (const auto& tower : data.Tower->Towers) towers.push_back(tower->Level);
    return base::Json(base::Json::Object{{"gold", ItemSystem::GetAmount(eItem::GOLD)},
                                         {"gem", ItemSystem::GetAmount(eItem::GEM)},
                                         {"stones", ItemSystem::GetAmount(eItem::TRAIT_STONE)},
                                         {"trait", data.Trait->Level},
                                         {"towers", base::Json::Array(towers.begin(), towers.end())}})
        .Dump();
}

/// Lines of "did SNAPSHOT", written before a change can reach the server, and "ack SNAPSHOT", once it has said yes.
class Journal {
public:
    explicit Journal(std::filesystem::path path) : _path(std::move(path)) {
        std::ifstream in(_path);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("ack ")) {
                _acknowledged = line.substr(4);
                _since.clear();
            } else if (line.starts_with("did ")) {
                _since.push_back(line.substr(4));
            }
        }
    }

    bool HasAcknowledged() const { return !_acknowledged.empty(); }

    /// The save may be the last that the server acknowledged, or one that it took but whose answer was cut off.
    void Check(const std::string& loaded) const {
        if (!HasAcknowledged() || loaded == _acknowledged) return;
        if (std::find(_since.begin(), _since.end(), loaded) != _since.end()) return;
        throw Failure(
            fmt::format("the save lost what the server had acknowledged:\n  loaded       {}\n  acknowledged {}", loaded,
                        _acknowledged));
    }

    void Write(std::string_view kind, const std::string& snapshot) {
        // Into the system at once: a killed process loses what it has not handed over.
        std::FILE* file = std::fopen(_path.c_str(), "a");
        if (!file) throw Failure("cannot write " + _path.string());
        fmt::print(file, "{} {}\n", kind, snapshot);
        std::fclose(file);
    }

private:
    std::filesystem::path _path;
    std::string _acknowledged;
    std::vector<std::string> _since;
};

/// One change through the game's own services. False when the player cannot afford it.
bool Act(base::Random& random) {
    game::PlayerData& data = PDManager::Data();
    switch (random.Range(0, 4)) {
        case 0: ItemSystem::Add(eItem::GEM, random.Range(10, 200), "endure", "claim"); return true;
        case 1: return game::ShopManager::CanPurchase("gold_1") && game::ShopManager::Purchase("gold_1").has_value();
        case 2: return data.Trait->TryLevelUp();
        default: {
            const auto& towers = data.Tower->Towers;
            return !towers.empty() && towers[random.Range(0, static_cast<int>(towers.size()))]->TryLevelUp();
        }
    }
}

void AwaitSave(Driver& driver) {
    bool isSaved = false;
    driver.Await(
        "the save",
        [&isSaved, save = std::make_shared<engine::Task<bool>>(PDManager::SaveImmediately())] {
            if (!save->IsCompleted()) return false;
            isSaved = save->Result();
            return true;
        },
        60);
    if (!isSaved) throw Failure("the server refused a save");
}

base::Json Endure(const Arguments& arguments) {
    app::AppOptions options = arguments.Options();
    options.dataFolder = arguments.Text("--data-dir");
    options.serverUrl = arguments.Text("--server");
    // Each launch goes on from the real time, as a relaunched game does.
    options.startUnixMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    Driver driver(options);
    Journal journal(arguments.Text("--journal"));

    AwaitPlayer(driver);
    journal.Check(Snapshot());
    RunStep(driver, "started");
    if (arguments.Text("--check-only") == "on") return base::Json::Object{{"checked", true}};

    if (!journal.HasAcknowledged()) {
        RunStep(driver, "veteran");
        AwaitSave(driver);
        journal.Write("ack", Snapshot());
    }
    base::Random random(arguments.Seed());
    int saves = 0;
    for (const int limit = arguments.Int("--saves"); limit == 0 || saves < limit; ++saves) {
        // No frame runs between the change and its line, so the server cannot have it before the journal does.
        if (Act(random)) journal.Write("did", Snapshot());
        AwaitSave(driver);
        journal.Write("ack", Snapshot());
        driver.Wait(random.Range(0.f, 0.5f));
    }
    driver.Quit();
    return base::Json::Object{{"saves", saves}};
}

const Verb kEndure{"endure",
                   "Checks the save against the journal, then plays and saves until it is killed",
                   {{"--data-dir", "The game's data folder, kept from launch to launch", ""},
                    {"--server", "The server's address", ""},
                    {"--journal", "What was done and acknowledged, kept from launch to launch", ""},
                    {"--saves", "How many saves before it quits; 0 plays until it is killed", "0"},
                    {"--check-only", "on checks, and plays no further", "off"}},
                   Endure};

}  // namespace
}  // namespace playtest
