/*
 * Fills the popup from the skin tables and the player's present level, then decides at closing
 * whether a tutorial follows. SetData stores the category and skin; UpdateView reads them for the
 * name, stars and stats, and StartSkinTutorial reads the category again, so the tutorial belongs
 * to the skin last presented.
 */
#include "game/screens/skins/popup_unlock_skin.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_skin.h"
#include "game/save/skin_convert_util.h"
#include "game/screens/skins/skin_preview.h"

namespace game {

QS_COMPONENT(PopupUnlockSkin);

namespace {

std::string_view TutorialOf(eSkinCategory category) {
    switch (category) {
        case eSkinCategory::CHARACTER: return "TUTORIAL_CHARACTERSKIN";
        case eSkinCategory::CORE: return "TUTORIAL_CORESKIN";
        case eSkinCategory::DOME: return "TUTORIAL_DOMESKIN";
        case eSkinCategory::WEAPON: break;
    }
    // A weapon skin has no sequence, and the empty result tells StartSkinTutorial to stop.
    return {};
}

}  // namespace

void PopupUnlockSkin::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtName", _txtName);
    binder.Link("preview", _preview);
    binder.Link("goStarRoot", _goStarRoot);
    binder.Link("goStars", _goStars);
    binder.Link("stats", _stats);
    binder.Handler("OnClickClose", &PopupUnlockSkin::Hide);
}

void PopupUnlockSkin::SetData(eSkinCategory category, int skinId) {
    _category = category;
    _skinId = skinId;
    UpdateView();
}

void PopupUnlockSkin::UpdateView() {
    if (const auto skin = SkinTables::Get(_category, _skinId)) _txtName->SetText(Localize(skin->name));
    _preview->Show(_category, _skinId);

    // The level is read at the moment of drawing, so a level-up has to be applied before SetData
    // is called.
    const int level = SkinConvertUtil::GetPart(_category)->GetLevel(_skinId);
    _goStarRoot->SetActive(true);
    for (int i = 0; i < std::ssize(_goStars); ++i) _goStars[i]->SetActive(i < level);

    const auto row = SkinTables::GetLevel(_category, _skinId, level);
    if (!row) return;
    // Old texts are wiped first, since a skin with fewer stats would otherwise keep lines of the
    // one before.
    for (const Ref<engine::Text>& text : _stats) text->SetText({});
    int next = 0;
    for (const SkinStat& stat : row->stats) {
        if (stat.stat == eStat::NONE) continue;
        // Stats beyond the text fields are left out: with two fields, a third stat is not shown.
        // NONE entries use up no field.
        if (next >= std::ssize(_stats)) break;
        const Ref<engine::Text>& text = _stats[next++];
        text->GetNode()->SetActive(true);
        text->SetText(
            StatHelper::GetStatName(stat.stat) + " " +
            StatHelper::GetValueForDisplay(stat.stat, stat.value, /*isAddSuffix=*/true, /*isAddPrefix=*/true));
    }
}

// When the popup has really been closed, and not when the scene that holds it goes away.
void PopupUnlockSkin::HideComplete() {
    PopupBase::HideComplete();
    StartSkinTutorial();
}

void PopupUnlockSkin::StartSkinTutorial() const {
    // These checks stand ahead of the one that marks the tutorial as shown, so closing the popup
    // outside the lobby does not use the tutorial up.
    if (SpecCall::IsIapInspection() || Facade::CurrentSceneType != eSceneType::LOBBY) return;
    const std::string_view sequence = TutorialOf(_category);
    if (sequence.empty()) return;
    // This call sets the mark and also answers whether to go on. A false answer keeps later skins
    // of the same category from starting the sequence again.
    if (!PDManager::Data().Content->SetSkinUnlockTutorialShown(_category)) return;
    TutorialManager::Inst()->StartSequence(sequence);
}

}  // namespace game
