/*
 * Checks the sentences that skin and dome cells show, read from the text component on their
 * txtDesc node. Character skin 1 is bound to a cell made from a template and to the tooltip inside
 * an opened popup, and both have to give the same sentence. A dome research at level 1 is then
 * checked in the same way.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "game/save/player_dome.h"
#include "game/save/player_skin.h"
#include "game/screens/dome/slot_dome_science.h"
#include "game/screens/skins/panel_skin_effect.h"
#include "game/screens/skins/popup_skin.h"
#include "game/screens/skins/skin_skill_tooltip.h"
#include "game/shell/popups/popup_manager.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

class SkinTexts : public support::TunedPlayerTest {
protected:
    static std::string DescOf(const Ref<Node>& cell) {
        return cell->FindDescendant("txtDesc")->GetComponent<engine::Text>()->GetText();
    }
};

// An ability or a research is a sentence with its value where the text puts it, not a name with the value after it.
TEST_F(SkinTexts, CellsBindTheirValueIntoTheText) {
    PlayerCharacterSkin& characters = *Data().CharacterSkin;
    // Credits exactly one upgrade price of skin 1 before AddSkin, whose success is asserted
    // because both cells below describe that skin.
    characters.AddAmount(1, characters.GetUpgradePrice(1));
    ASSERT_TRUE(characters.AddSkin(1));
    const auto effect = engine::Instantiate<SlotSkinEffect>("SlotSkinEffect", PopupManager::Parent());
    effect->SetData(eSkinCategory::CHARACTER, 1);
    EXPECT_EQ(DescOf(effect->GetNode()), "Starblade: 1 bonus attack(s) every 4th attack");
    // Inactive nodes are included in the search, since the tooltip may stay hidden until its Show
    // is called.
    const auto tooltip = PopupManager::Show<PopupSkin>(ePopupType::CHARACTER_SKIN)
                             ->GetNode()
                             ->GetComponentInChildren<SkinSkillToolTip>(engine::Search::IncludeInactive);
    tooltip->Show(eSkinCategory::CHARACTER, 1);
    EXPECT_EQ(DescOf(tooltip->GetNode()), "Starblade: 1 bonus attack(s) every 4th attack");

    Data().Dome->Level = 1;
    const auto science = engine::Instantiate<SlotDomeScience>("SlotDomeScience", PopupManager::Parent());
    science->SetData(1);
    EXPECT_EQ(DescOf(science->GetNode()), "Mine Damage +150%");
}

}  // namespace
}  // namespace game
