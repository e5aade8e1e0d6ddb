// The hero tab: the six worn slots with their chips, the hero's attack, the hero in his skins, and below them the chip
// inventory, the equipment inventory or the trait track. Equipping from a popup flies a glowing copy from the
// inventory cell to the slot.
// TODO: the tab's views, buttons and flight; for now only what the equipment popups call.
#pragma once

#include <optional>
#include <vector>

#include "engine/async/event.h"
#include "game/lobby/ui_lobby_content_base.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

enum class eEquipmentType;
class LobbyHeroChipInventoryView;
class LobbyHeroEquipmentInventoryView;
class LobbyHeroInfoView;
class LobbyHeroTraitView;
class UIConditionalButton;

class UILobbyHero final : public UILobbyContentBase {
public:
    enum class eViewType { CHIP, EQUIPMENT, TRAIT };

    /// Raised by a popup that has just equipped something, after BeginEquipAnim: the slot, where the flight starts
    /// (world units), its colour, and the chip place or -1 for the piece itself.
    using EquipAnimEvent = engine::Event<eEquipmentType, Vec2, Color, int>;
    static EquipAnimEvent& OnRequestEquipAnim();
    /// Plays the level-up effect of one slot.
    static engine::Event<eEquipmentType>& OnRequestEnhanceFx();
    /// From now until the flight lands, the tab and its slot cells skip their redraws.
    static void BeginEquipAnim();
    static bool IsPlayingEquipAnim();

    /// Keeps open popups, unlike the three view buttons.
    void SelectView(eViewType /*viewType*/) {}
};

}  // namespace game
