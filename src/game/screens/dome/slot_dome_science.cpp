#include "game/screens/dome/slot_dome_science.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/gamedata/localize.h"
#include "game/save/pd_manager.h"
#include "game/save/player_dome.h"
#include "game/save/skin_convert_util.h"

namespace game {

QS_COMPONENT(SlotDomeScience);

void SlotDomeScience::Bind(engine::Binder& binder) {
    binder.Link("txtDesc", _txtDesc);
    binder.Link("txtLevel", _txtLevel);
    binder.Link("goLocked", _goLocked);
    binder.Link("goUnlocked", _goUnlocked);
    binder.Link("goMaxed", _goMaxed);
    binder.Link("goReddot", _goReddot);
    binder.Handler("OnClickSlot", &SlotDomeScience::OnClickSlot);
}

void SlotDomeScience::SetData(int scienceId) {
    _scienceId = scienceId;
    const eStat stat = PlayerDome::GetScienceStatType(scienceId);
    if (stat == eStat::NONE) return;
    const PlayerDome& dome = *PDManager::Data().Dome;
    const int level = dome.GetScienceLevel(scienceId);
    const bool isUnlocked = dome.IsScienceUnlocked(scienceId);
    const bool isMaxed = dome.IsScienceMaxLevel(scienceId);

    // A locked science is at level 0, and shows its value as nothing yet.
    const std::string value = StatHelper::GetValueForDisplay(stat, PlayerDome::GetScienceStatValue(scienceId, level),
                                                             /*isAddSuffix=*/true, /*isAddPrefix=*/true);
    TextLocalize(_txtDesc, SkinConvertUtil::GetSkillDescKey(stat), value);
    // The dome level that unlocks it, not its own.
    _txtLevel->SetText(base::Format("Lv.{0}", PlayerDome::GetScienceNeedLevel(scienceId)));
    _goLocked->SetActive(!isUnlocked);
    _goUnlocked->SetActive(isUnlocked && !isMaxed);
    _goMaxed->SetActive(isUnlocked && isMaxed);
    _goReddot->SetActive(isUnlocked && dome.CanUpgradeScience(scienceId));
    GetNode()->SetActive(true);
}

}  // namespace game
