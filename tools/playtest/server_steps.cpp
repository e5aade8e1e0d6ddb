// Script steps that make the built-in server misbehave. They hold across restarts, and do not launch the game, so a
// script can set them before the first start.

#include "playtest/driver.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using local_server::AppUpdate;
using local_server::Switches;

// The options hold a pointer to the switches, so a change made through this reference is a change
// to the object itself and not to a copy in the driver.
Switches& SwitchesOf(Driver& driver) {
    return *driver.Options().localServer;
}

void SetState(Driver& driver, const Words& words) {
    Switches& switches = SwitchesOf(driver);
    const std::string& state = words[0];
    if (state == "up") {
        // Assigns a fresh set of switches, which clears the outage, maintenance, update, delay and
        // failing routes together. The folder and version offset are carried over, since they say
        // what content is offered and are no fault. Any other setting that should survive "up"
        // must be named here as well.
        switches = {.ServedFolder = switches.ServedFolder, .VersionOffset = switches.VersionOffset};
    } else if (state == "down") {
        // States add up. After "server down" and "server maintenance" both flags are set, and only
        // "up" clears them.
        switches.IsDown = true;
    } else if (state == "maintenance") {
        switches.IsUnderMaintenance = true;
    } else if (state == "optional-update" || state == "forced-update") {
        switches.Update = state == "forced-update" ? AppUpdate::Forced : AppUpdate::Optional;
    } else {
        throw Failure("The server has no state \"" + state + "\".");
    }
}

void FailRoute(Driver& driver, const Words& words) {
    // A default-made Failure supplies the status and the count that the line leaves out, so the
    // defaults stay in one place. Naming a route again replaces its earlier entry.
    const Switches::Failure usual;
    SwitchesOf(driver).FailingRoutes[words[0]] = {words.Int(1, usual.Status), words.Int(2, usual.Times)};
}

void ServeContent(Driver& driver, const Words& words) {
    SwitchesOf(driver).VersionOffset = words.Int(0);
    // Without a folder, the driver's own content folder is offered again under the shifted version
    // number.
    SwitchesOf(driver).ServedFolder = words.Has(1) ? std::filesystem::path(words[1]) : driver.Options().contentFolder;
}

const ScriptStep kSteps[] = {
    {"server STATE", "down, maintenance, optional-update or forced-update; up ends every fault", SetState},
    {"server-slow TIME", "Delays every answer",
     [](Driver& driver, const Words& words) { SwitchesOf(driver).DelaySeconds = words.Seconds(0); }},
    {"server-fail PATH [STATUS] [TIMES]", "Fails a route such as /api/player-data/set; status 0 is no connection",
     FailRoute},
    {"server-content NEWER [FOLDER]", "From the next launch, offers packed content as so many versions newer",
     ServeContent},
};

}  // namespace
}  // namespace playtest
