/*
 * Colours, tints and sorts all the sprites of a unit's body together. The renderers are gathered
 * once, when the node is built, and each later call walks that list, skipping entries that are no
 * longer there.
 */
#include "game/battle_ui/animation/anim_model_base.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/binder.h"

namespace game {

void AnimModelBase::Bind(engine::Binder& binder) {
    binder.WhenBuilt([this] {
        _listRenderer = GetComponentsInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive);
        // Left out by exact name, so a shadow keeps its own colour, tint and sorting layer.
        std::erase_if(_listRenderer, [](const auto& renderer) { return renderer->Name() == "Shadow"; });
    });
}

void AnimModelBase::Init(Ref<UnitAnimModule> unitAnim) {
    _animModule = unitAnim;
    SetTimeScale(1);
    // Together with the tint below, clears what earlier calls left on the renderers.
    ChangeColor(Color::White().WithAlpha(0));
    ChangeTint(Color::White());
}

void AnimModelBase::ChangeColor(Color color) {
    for (const auto& renderer : _listRenderer) {
        // Light has no shape to fill.
        if (renderer && !renderer->additive) renderer->flash = color;
    }
}

void AnimModelBase::ChangeTint(Color color) {
    for (const auto& renderer : _listRenderer) {
        if (renderer) renderer->overtint = color;
    }
}

void AnimModelBase::ChangeSortLayer(std::string_view layerName) {
    const engine::SortingLayer layer(layerName);
    for (const auto& renderer : _listRenderer) {
        if (renderer) renderer->sortingLayer = layer;
    }
}

}  // namespace game
