/*
 * Shows one player's card from the profile text stored in a leaderboard entry. Open puts the popup
 * on screen and hands it the entry; SetData parses the profile and either draws it or hides the
 * popup again. Skins are drawn in four groups that share one routine, each with its own root and
 * its own list of cells, and the worn items go to fixed sockets by slot number.
 */
#include "game/screens/leaderboard/popup_leaderboard_info.h"

#include <algorithm>
#include <map>

#include "api/leaderboard_client.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/save/skin_convert_util.h"
#include "game/save/skin_tables.h"
#include "game/screens/leaderboard/leaderboard_slots.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

constexpr std::string_view kOwnedSkinCell = "SlotLeaderboardOwnedSkin";

}  // namespace

QS_COMPONENT(PopupLeaderboardInfo);

void PopupLeaderboardInfo::Open(const LeaderboardSystem::Entry& entry) {
    if (!entry) return;
    if (const auto popup = PopupManager::Show<PopupLeaderboardInfo>(ePopupType::LEADERBOARD_INFO))
        popup->SetData(entry);
}

void PopupLeaderboardInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("imgAvatar", _imgAvatar);
    binder.Link("imgFrame", _imgFrame);
    binder.Link("txtNickname", _txtNickname);
    binder.Link("txtId", _txtId);
    binder.Link("txtLevel", _txtLevel);
    binder.Link("txtPower", _txtPower);
    binder.OptionalLink("skeletonGraphic", _skeletonGraphic);
    binder.Link("ownedCharacterRoot", _ownedCharacterRoot);
    binder.Link("ownedWeaponRoot", _ownedWeaponRoot);
    binder.Link("ownedCoreRoot", _ownedCoreRoot);
    binder.Link("ownedDomeRoot", _ownedDomeRoot);
    binder.OptionalLink("goNoSkins", _goNoSkins);
    binder.Link("equipmentSlots", _equipmentSlots);
}

void PopupLeaderboardInfo::SetData(LeaderboardSystem::Entry entry) {
    _entry = std::move(entry);
    _profile = _entry ? LeaderboardProfile::Parse(_entry->PlayerProfile) : std::nullopt;
    // UpdateView and ShowEquipment read the profile without a check, so this return is what keeps
    // them from running without one.
    if (!_profile) return Hide();
    UpdateView();
}

void PopupLeaderboardInfo::UpdateView() {
    const LeaderboardProfile& profile = *_profile;
    LeaderboardView::SetPlainText(_txtNickname, profile.Nickname);
    LeaderboardView::SetPlainText(_txtId, profile.PlayerId);
    _txtLevel->SetText(std::to_string(profile.Level));
    _txtPower->SetText(framework::Utils::GetThousandCommaText(static_cast<double>(profile.Power)));
    LeaderboardView::ShowProfileIcon(_imgAvatar, profile.Avatar);
    LeaderboardView::ShowProfileIcon(_imgFrame, profile.Frame);
    LeaderboardView::DressHero(_skeletonGraphic, profile);

    bool hasSkins =
        ShowOwnedSkins(eSkinCategory::CHARACTER, profile.Skin.OwnedCharacter, _ownedCharacterRoot, _characterSkinCells);
    // The |= form runs the call whatever the result so far. A short-circuiting || would skip
    // drawing the later groups as soon as one had skins.
    hasSkins |= ShowOwnedSkins(eSkinCategory::WEAPON, profile.Skin.OwnedWeapon, _ownedWeaponRoot, _weaponSkinCells);
    hasSkins |= ShowOwnedSkins(eSkinCategory::CORE, profile.Skin.OwnedCore, _ownedCoreRoot, _coreSkinCells);
    hasSkins |= ShowOwnedSkins(eSkinCategory::DOME, profile.Skin.OwnedDome, _ownedDomeRoot, _domeSkinCells);
    if (_goNoSkins) _goNoSkins->SetActive(!hasSkins);
    ShowEquipment();
}

// Drops the default skin, sorts the rest, then fills the group's cells in that order. Cells are
// kept between calls and only added when there are too few, so the caller must pass the same list
// with the same root each time.
bool PopupLeaderboardInfo::ShowOwnedSkins(eSkinCategory category,
                                          const std::vector<LeaderboardProfile::OwnedSkin>& owned,
                                          const Ref<Node>& root, std::vector<Ref<SlotLeaderboardOwnedSkin>>& cells) {
    std::vector<LeaderboardProfile::OwnedSkin> shown;
    std::ranges::copy_if(owned, std::back_inserter(shown), [](const auto& skin) { return skin.Id != DEFAULT_SKIN_ID; });
    std::ranges::stable_sort(shown, [category](const auto& a, const auto& b) {
        // Higher rarity comes first, and the smaller id breaks a tie. Skins 7 and 4 of rarity 3
        // and skin 2 of rarity 1 are shown as 4, 7, 2.
        const int rarityA = SkinConvertUtil::GetSkinRarity(category, a.Id);
        const int rarityB = SkinConvertUtil::GetSkinRarity(category, b.Id);
        return rarityA != rarityB ? rarityA > rarityB : a.Id < b.Id;
    });
    for (size_t k = 0; k < shown.size(); ++k) {
        if (k >= cells.size()) cells.push_back(engine::Instantiate<SlotLeaderboardOwnedSkin>(kOwnedSkinCell, root));
        cells[k]->SetActive(true);
        cells[k]->SetData(category, shown[k].Id, shown[k].Level);
    }
    // Cells left over from a longer list are hidden, not destroyed. With five cells and three
    // skins, indexes 3 and 4 are switched off, and the SetActive(true) above brings them back when
    // needed.
    for (size_t k = shown.size(); k < cells.size(); ++k) cells[k]->SetActive(false);
    // The group's heading goes with its grid.
    if (const Ref<Node> group = root->Parent()) group->SetActive(!shown.empty());
    return !shown.empty();
}

void PopupLeaderboardInfo::ShowEquipment() {
    // A profile that names a slot twice is a broken one; the last word counts.
    std::map<int, const LeaderboardProfile::EquipInfo*> bySlot;
    // The map holds pointers into the stored profile, so Equips must not change while this method
    // runs.
    for (const LeaderboardProfile::EquipInfo& equip : _profile->Equips) bySlot[equip.Slot] = &equip;
    for (size_t i = 0; i < _equipmentSlots.size(); ++i) {
        // Slot numbers start at 1 and sockets at index 0, so slot 1 goes to index 0. A socket
        // whose slot the profile does not name is hidden, and a slot number with no socket is not
        // drawn.
        const auto found = bySlot.find(static_cast<int>(i) + 1);
        _equipmentSlots[i]->SetActive(found != bySlot.end());
        if (found != bySlot.end()) _equipmentSlots[i]->SetData(*found->second);
    }
}

}  // namespace game
