/*
 * Turns a chip's table row into a line of stat text and connects the links in its label to the
 * tooltip.
 */
#include "game/lobby/hero/equipment/chip_texts.h"

#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/rows/equipment_rows.h"
#include "game/helpers/text_extension.h"
#include "game/shell/ui_tooltip_manager.h"

namespace game::ChipTexts {

std::string StatText(const TChip* chip) {
    if (!chip) return {};
    return StatHelper::GetStatFullDesc(chip->stat, chip->value, Color(1, 1, 1, 1), 1, chip->value_sub);
}

void SetStatText(const Ref<engine::Text>& label, const TChip* chip) {
    if (!label) return;
    label->SetText(StatText(chip));
    // The handler captures nothing, so it depends on neither the chip nor the caller staying
    // alive.
    InsertLink(label, [](const std::string& link, Vec2 screenPos) { UITooltipManager::Inst()->Show(screenPos, link); });
}

}  // namespace game::ChipTexts
