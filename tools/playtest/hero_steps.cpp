// A bag full of gear for the hero tab, and the bench that scrolls through it.
#include <algorithm>

#include "engine/render/frame_painter.h"
#include "engine/scene/node.h"
#include "engine/ui/list_view.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/hero/ui_lobby_hero.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/ui_lobby_bottom.h"
#include "playtest/player_steps.h"
#include "playtest/script.h"
#include "playtest/timing.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using engine::Node;
using engine::Ref;
using game::eItemMainType;

/// One of each kind in the table's order, then more copies of the same kinds, until there are `count` in all.
void GiveGear(eItemMainType kind, int count) {
    const auto rows = game::SpecExtension::GetByMainType(game::Facade::Spec()->TItem(), kind);
    if (rows.empty()) throw Failure("the table has no such items");
    for (int i = 0; i < count; ++i) {
        game::ItemSystem::Add(rows[static_cast<size_t>(i) % rows.size()]->Type, 1, "playtest", "playtest");
    }
}

const ScriptStep kGiveGear{"give-gear chips|equipment COUNT",
                           "Grants that many chips or pieces of equipment, one of each kind before any second copy",
                           [](Driver& driver, const Words& words) {
                               AwaitPlayer(driver);
                               if (words[0] != "chips" && words[0] != "equipment") throw Failure("chips or equipment");
                               GiveGear(words[0] == "chips" ? eItemMainType::CHIP : eItemMainType::EQUIPMENT,
                                        words.Int(1));
                           }};

Ref<engine::GridView> ChipGrid() {
    const auto hero = game::LobbyUI::Inst()->Bottom()->Hero();
    const Ref<Node> grid = hero->GetNode()->FindDescendant("Chips");
    if (!grid) throw Failure("the hero tab has no chip grid");
    return grid->GetComponent<engine::GridView>();
}

/// Glides the chip grid from end to end and back at the speed of a hard fling, and times every frame.
base::Json BenchHeroChips(const Arguments& arguments) {
    constexpr int kWarmUpFrames = 60;
    constexpr float kFlingPerFrame = 60;  // canvas units, 3,600 a second
    Driver driver(arguments.Options());
    for (const char* line : {"veteran", "skip-tutorials", "skip-offers", "started", "close-popups"})
        RunStep(driver, line);
    GiveGear(eItemMainType::CHIP, arguments.Int("--chips"));
    RunStep(driver, "tap TabHero");
    driver.Wait(0.5);

    const Ref<engine::GridView> grid = ChipGrid();
    float offset = 0;
    float direction = 1;
    std::vector<double> frames;
    int deepest = 0;
    for (int frame = -kWarmUpFrames; frame < std::max(arguments.Int("--frames"), 1); ++frame) {
        offset += direction * kFlingPerFrame;
        if (offset <= 0 || offset >= grid->MaxOffset()) direction = -direction;
        const double milliseconds = Milliseconds([&] {
            grid->SetOffset(std::clamp(offset, 0.f, grid->MaxOffset()));
            driver.Step();
            engine::PaintFrame();
        });
        if (frame >= 0) frames.push_back(milliseconds);
        deepest = std::max(deepest, grid->LastShownIndex());
    }
    // What every change of the save costs while the tab is open: the groups are built anew.
    const auto hero = game::LobbyUI::Inst()->Bottom()->Hero().As<game::UILobbyHero>();
    const double rebuild = Milliseconds([&] { hero->InitView(); });
    driver.CheckLog();
    return base::Json::Object{{"cells", grid->ItemCount()},
                              {"rebuild_ms", rebuild},
                              {"deepest_cell_shown", deepest},
                              {"frame_median_ms", Median(frames)},
                              {"frame_p99_ms", Percentile(frames, 99)},
                              {"frame_max_ms", *std::ranges::max_element(frames)}};
}

const Verb kBenchHeroChips{
    "bench hero-chips",
    "Times the hero tab's chip grid while it is flung from end to end",
    {{"--chips", "How many chips the player holds", "2000"}, {"--frames", "How many to time", "600"}},
    BenchHeroChips};

}  // namespace
}  // namespace playtest
