// What the HUD and the battle's popups all need to know about the running battle, and the ways of showing it that they
// share. Everything here also works with no battle running.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/battle/in_game_data.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BattleModeBase;
class SelectTowerView;
struct TShieldDungeonBuff;
struct TTower;

/// None outside a battle.
Ref<BattleModeBase> RunningBattleMode();
bool HasBattleEnded();
/// The HUD's row of towers; none without a HUD.
Ref<SelectTowerView> HudTowerBar();
std::vector<const TShieldDungeonBuff*> ActiveDungeonBuffs();
/// Stops the battle and its play time, or lets both go on.
void SetBattlePaused(bool isPaused);

/// The first row of the kind, or null.
const TTower* FindTowerRow(eTowerType type);
/// Null for a kind that has taken no card.
const AbilityData* FindAbilityData(eTowerType type);

/// A tower's rank, and its stars toward the next one.
struct TowerStanding {
    static TowerStanding Of(eTowerType type) { return Of(FindAbilityData(type)); }
    static TowerStanding Of(const AbilityData* data);

    void Show(Ref<engine::Text> rankText, const std::vector<Ref<Node>>& litStars) const;

    int rank = 1;
    int stars = 0;
};

/// A name that no atlas has shows nothing.
void ShowIcon(Ref<engine::Image> image, std::string_view sprite);
void ShowTowerIcon(Ref<engine::Image> image, eTowerType type);
void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive);

std::string CardName(const TTowerAbility& card);
/// With its terms made tappable.
void ShowCardDescription(Ref<engine::Text> text, const TTowerAbility& card);
std::string DungeonBuffDescription(const TShieldDungeonBuff& buff);
/// Opens the tooltip at the element, or closes it if that element has it open.
void ToggleTooltip(const engine::Component& owner, const std::string& title, const std::string& description);
void HideTooltip();

/// Shows item i in slot i through `fill`, and hides the slots that are left over. Items beyond the slots are not shown.
template <class Slot, class Items, class Fill>
void FillSlots(const std::vector<Ref<Slot>>& slots, const Items& items, Fill fill) {
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index]->SetActive(index < items.size());
        if (index < items.size()) std::invoke(fill, *slots[index], items[index]);
    }
}

}  // namespace game
