/*
 * Fills a panel with the skill of one skin and scales it in and out. Show asks for the stat and
 * its values, writes the texts, icon and stars, and only then activates the node and grows it from
 * half size. Hide shrinks it and deactivates the node when the tween completes. Both use the one
 * _tween and stop it first, so that a closing still under way does not switch off a panel just
 * opened again.
 */
#include "game/screens/skins/skin_skill_tooltip.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"
#include "game/battle/stats/stat_id.h"
#include "game/gamedata/language_manager.h"
#include "game/gamedata/localize.h"
#include "game/save/player_skin.h"
#include "game/save/skin_convert_util.h"

namespace game {

QS_COMPONENT(SkinSkillToolTip);

void SkinSkillToolTip::Bind(engine::Binder& binder) {
    binder.Link("imgIcon", _imgIcon);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("txtDesc", _txtDesc);
    binder.Link("goStars", _goStars);
    binder.Handler("OnClickClose", &SkinSkillToolTip::Hide);
}

int SkinSkillToolTip::GetLevel(eSkinCategory category, int skinId) {
    // Weapons thus light no stars here, whatever their level; a category without a part gives 0 as
    // well.
    if (category == eSkinCategory::WEAPON) return 0;
    const PlayerSkin* part = SkinConvertUtil::GetPart(category);
    return part ? part->GetLevel(skinId) : 0;
}

void SkinSkillToolTip::Show(eSkinCategory category, int skinId) {
    // The list is a member used by each opening, so the numbers of the earlier skin must go before
    // it is filled again.
    _values.clear();
    const eStat stat = SkinConvertUtil::GetAbilityForDisplay(category, skinId, _values);
    if (stat == eStat::NONE) {
        Hide();
        return;
    }
    _txtTitle->SetText(Localize(SkinConvertUtil::GetSkillNameKey(category, skinId)));
    if (category == eSkinCategory::CORE) {
        // A text bound for an earlier skin would come back with a change of language.
        LanguageManager::Inst()->RemoveTextLocalizeInfo(_txtDesc);
        _txtDesc->SetText(SkinConvertUtil::BuildCoreSkillDesc(skinId));
    } else {
        TextLocalize(_txtDesc, SkinConvertUtil::GetSkillDescKey(stat), false, Color{},
                     SkinConvertUtil::ToLocalizeArgs(_values));
    }
    UpdateIcon(category, skinId);
    UpdateStars(category, skinId);

    GetNode()->SetActive(true);
    // Opened in frame 100, it ignores a tap in 100 and closes on one from 101 on.
    _shownFrame = Time::FrameCount();
    _tween.Stop();
    GetNode()->SetLocalScale(0.5f);
    _tween = engine::Tween::Scale(GetNode(), 1.f, SHOW_DURATION).WithEase(engine::Ease::OutBack).Unscaled();
}

void SkinSkillToolTip::UpdateIcon(eSkinCategory category, int skinId) {
    const std::string name = SkinConvertUtil::GetSkillIconName(category, skinId);
    _imgIcon->GetNode()->SetActive(!name.empty());
    if (!name.empty()) _imgIcon->SetSprite(engine::Sprite::Find(name));
}

void SkinSkillToolTip::UpdateStars(eSkinCategory category, int skinId) {
    const int level = GetLevel(category, skinId);
    // Level 3 lights stars 0, 1 and 2; a level above the number of stars lights them all.
    for (int i = 0; i < std::ssize(_goStars); ++i) _goStars[i]->SetActive(i < level);
}

// The tap that opened it is of its own frame, and does not close it.
void SkinSkillToolTip::LateUpdate() {
    if (Time::FrameCount() <= _shownFrame) return;
    if (engine::Input::Get().WasPointerPressed()) Hide();
}

void SkinSkillToolTip::Hide() {
    // Show also calls this for a skin without an ability, when the panel may be closed already.
    // While it shrinks the node still counts as active.
    if (!GetNode()->IsActiveSelf()) return;
    _tween.Stop();
    _tween = engine::Tween::Scale(GetNode(), 0.5f, HIDE_DURATION)
                 .WithEase(engine::Ease::InBack)
                 .Unscaled()
                 .OnComplete(this, [this] { GetNode()->SetActive(false); });
}

}  // namespace game
