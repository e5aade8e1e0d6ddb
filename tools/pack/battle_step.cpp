// Checks the player's units for the animations that a battle waits on: without them it would never start or never end.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "game/battle/dome/dome_skin_view.h"
#include "pack/step.h"

namespace pack {
namespace {

using engine::Search;
using engine::Templates;

// Inactive children are searched too, since a unit may keep its skeleton switched off in the
// template. A unit without a skeleton fails like one without the clip.
bool HasEntrance(std::string_view unit) {
    const auto skeleton =
        Templates::Get().Build(unit)->GetComponentInChildren<engine::Skeleton>(Search::IncludeInactive);
    return skeleton && skeleton->HasClip("Start");
}

/// The battle stands still while the dome breaks.
bool CanEndTheBattle(std::string_view skin) {
    const auto view = Templates::Get().Build(skin)->GetComponent<game::DomeSkinView>();
    // A skin that plays no destroy clip gives the battle nothing to wait for, so it passes. This
    // test also guards the use of the relay below.
    if (!view || !view->CanPlayDestroy()) return true;
    const auto animator = view->DestroyRelay()->GetComponentInChildren<engine::Animator>(Search::IncludeInactive);
    // The animator has to run on unscaled time, because it must reach its event while the battle
    // stands still.
    return animator && animator->unscaled && animator->Raises("OnDestroyAnimationEnd");
}

void CheckUnits(Context& context) {
    // The helpers look templates up through Templates::Get(), so the engine is created first, over
    // the packed output. Errors point at the source folder instead, where the templates are
    // edited.
    const engine::Engine engine({.contentFolder = context.Output().string()});
    const auto refuse = [&](const std::string& reason) { context.Error(context.Source() / "templates", 0, reason); };

    for (const std::string_view unit : {"Hero", "MasterTower"}) {
        if (!HasEntrance(unit)) refuse(fmt::format("{} needs a skeleton with the clip 'Start'", unit));
    }
    // Only the skin's presence is tested here; the loop below checks its destroy clip with those
    // of the other skins.
    if (!Templates::Get().Has("DomeSkin_0")) refuse("the dome needs its default skin, DomeSkin_0");
    for (const auto& name : Templates::Get().Names()) {
        if (name.starts_with("DomeSkin_") && !CanEndTheBattle(name)) {
            refuse(fmt::format("{} needs an unscaled destroy clip that calls OnDestroyAnimationEnd", name));
        }
    }
}

const Step kBattleUnits{"battle-units", Phase::Check, {"templates"}, CheckUnits};

}  // namespace
}  // namespace pack
