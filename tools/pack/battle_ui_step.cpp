// Checks what the battle's screens rely on and the templates' own check cannot see: the animation events without which
// the game would wait for ever, and a template for every effect.

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "game/battle_ui/fx_manager.h"
#include "pack/step.h"

namespace pack {
namespace {

struct AwaitedEvent {
    std::string_view templateName;
    std::string_view clip;
    std::string_view event;
};

constexpr AwaitedEvent kAwaitedEvents[] = {
    {"PopupAbilityCardChoice", "Select", "OnSelectAnimComplete"},
    {"PopupAbilityCardChoice", "Ability_LevelUp", "OnLevelUpRankUp"},
    {"PopupInGameDunGeonAbilityCardChoice", "Select", "OnSelectAnimComplete"},
    {"PopupInGameBossAbilityCardChoice", "Select", "OnSelectAnimComplete"},
    {"PopupInGameBossAbilityCardChoice", "Intro", "AnimatorDeActivate"},
    {"PopupInGameBossAbilityCardChoice", "Announce", "AnimationEnd"},
    {"PopupStageClear", "UI_PopupInGameClear", "OnAnimEventStar"},
    {"PopupStageClear", "UI_PopupInGameClear", "OnAnimEventPerfect"},
};

/// Some animator has the clip, and every one that has it raises the event.
bool IsRaised(const AwaitedEvent& awaited) {
    const auto root = engine::Templates::Get().Build(awaited.templateName);
    bool hasClip = false;
    for (const auto& animator : root->GetComponentsInChildren<engine::Animator>(engine::Search::IncludeInactive)) {
        if (!animator->HasClip(awaited.clip)) continue;
        if (!animator->Raises(awaited.event, awaited.clip)) return false;
        hasClip = true;
    }
    return hasClip;
}

void CheckBattleScreens(Context& context) {
    const engine::Engine engine({.contentFolder = context.Output().string()});
    const fs::path templates = context.Source() / "templates";
    for (const AwaitedEvent& awaited : kAwaitedEvents) {
        if (IsRaised(awaited)) continue;
        context.Error(
            templates, 0,
            fmt::format("{} needs a clip '{}' that calls {}", awaited.templateName, awaited.clip, awaited.event));
    }
    for (const game::eFx effect : game::FxManager::MissingTemplates()) {
        context.Error(templates, 0, fmt::format("the effect {} has no template", base::EnumName(effect)));
    }
}

const Step kBattleScreens{"battle-screens", Phase::Check, {"templates"}, CheckBattleScreens};

}  // namespace
}  // namespace pack
