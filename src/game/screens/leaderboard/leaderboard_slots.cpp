/*
 * Fills the small reusable pieces of the leaderboard screens: podium places, list rows, owned
 * skins and worn items. Bind ties the scene nodes to fields, and SetData then stores or looks up
 * its input and draws it. Podium places and rows parse the profile once; when it cannot be read,
 * the rank, the score and the server's name are still drawn. Taps go out as events with the player
 * id, or open a popup from here. Item ids are looked up in the item table, and an id without a row
 * hides its icon.
 */
#include "game/screens/leaderboard/leaderboard_slots.h"

#include <cmath>

#include "api/leaderboard_client.h"
#include "base/format.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle_ui/animation/spine_skin_util.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/hero/equipment/popup_equipment_info.h"
#include "game/save/skin_convert_util.h"
#include "game/save/skin_tables.h"
#include "game/screens/leaderboard/popup_leaderboard_info.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"

namespace game {

namespace LeaderboardView {

// NaN and infinities count as 0 before the conversion, because casting them to an integer is
// undefined. The score is rounded, not cut: 12.6 becomes 13, shown as 12 on the stage board and as
// 13 on any other.
int64_t DisplayedScore(std::string_view rankId, float score) {
    const double whole = std::isfinite(score) ? std::round(static_cast<double>(score)) : 0;
    const int64_t value = base::SaturateCast<int64_t>(whole);
    return rankId == LeaderboardSystem::RANK_ID_STAGE ? value - 1 : value;
}

// The active state is set on both paths, so an image hidden for one profile comes back for the
// next. Rows without a readable profile pass 0, which goes through the same lookup.
void ShowProfileIcon(const Ref<engine::Image>& image, int itemId) {
    if (!image) return;
    const TItem* row = SpecExtension::Get(static_cast<eItem>(itemId));
    image->SetActive(row != nullptr);
    if (row) image->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(row->icon));
}

void SetPlainText(const Ref<engine::Text>& text, std::string value) {
    if (!text) return;
    text->SetPlain(true);
    text->SetText(std::move(value));
}

// A null skeleton is accepted because the podium slot and the player card both link theirs as
// optional.
void DressHero(const Ref<engine::Skeleton>& skeleton, const LeaderboardProfile& profile) {
    if (!skeleton) return;
    SpineSkinUtil::ApplyCharacterAndGun(skeleton, profile.Skin.Character, profile.Skin.Weapon);
    skeleton->SetAnimation(0, "Idle", /*loop=*/true);
}

}  // namespace LeaderboardView

namespace {

void ShowRankingKey(const Ref<engine::Text>& text, std::string_view rankId) {
    if (text) TextLocalize(text, std::string(LeaderboardSystem::GetRankNameLocalizeKey(rankId)));
}

}  // namespace

QS_COMPONENT(LeaderboardPodiumSlot);
QS_COMPONENT(SlotLeaderboard);
QS_COMPONENT(SlotLeaderboardOwnedSkin);
QS_COMPONENT(SlotLeaderboardEquipment);

void LeaderboardPodiumSlot::Bind(engine::Binder& binder) {
    binder.Link("txtRank", _txtRank);
    binder.Link("txtNickname", _txtNickname);
    binder.Link("txtLikeCount", _txtLikeCount);
    binder.Link("txtStage", _txtStage);
    binder.Link("txtRankingKey", _txtRankingKey);
    binder.OptionalLink("skeletonGraphic", _skeletonGraphic);
    binder.Link("goLike", _goLike);
    binder.Link("goLikeButtonOff", _goLikeButtonOff);
    binder.Link("goLikeButtonOn", _goLikeButtonOn);
    binder.Link("goReddotLike", _goReddotLike);
    binder.Handler("OnClickLike", &LeaderboardPodiumSlot::OnClickLikeButton);
    binder.Handler("OnClickInfo", &LeaderboardPodiumSlot::OnClickInfo);
}

// The profile is parsed once here, so UpdateView only reads stored state. A null entry also drops
// the old profile, and UpdateView then returns before it draws.
void LeaderboardPodiumSlot::SetData(LeaderboardSystem::Entry entry, std::string rankId, bool isLikeVisible) {
    _data = std::move(entry);
    _playerRankId = std::move(rankId);
    _isLikeVisible = isLikeVisible;
    _profile = _data ? LeaderboardProfile::Parse(_data->PlayerProfile) : std::nullopt;
    UpdateView();
}

void LeaderboardPodiumSlot::UpdateView() {
    if (!_data) return;
    _txtRank->SetText(std::to_string(_data->Rank));
    _txtLikeCount->SetText(std::to_string(_data->LikeCount));
    _txtStage->SetText(std::to_string(LeaderboardView::DisplayedScore(_playerRankId, _data->Score)));
    ShowRankingKey(_txtRankingKey, _playerRankId);

    _goLike->SetActive(_isLikeVisible);
    // The question takes no player id, so the answer is not about this entry. While a like can be
    // given, the Off button and the red dot show; once it cannot, the On button takes their place.
    const bool canLike = LeaderboardSystem::CanLikeStageToday();
    _goLikeButtonOff->SetActive(canLike);
    _goReddotLike->SetActive(canLike);
    _goLikeButtonOn->SetActive(!canLike);

    // The server's copy of the name stands in when the profile cannot be read.
    LeaderboardView::SetPlainText(_txtNickname, _profile ? _profile->Nickname : _data->Nickname);
    // Without a profile there are no skins to wear, so the hero is hidden rather than left in the
    // clothes of the entry drawn before.
    if (_skeletonGraphic) _skeletonGraphic->SetActive(_profile.has_value());
    if (_profile) LeaderboardView::DressHero(_skeletonGraphic, *_profile);
}

void LeaderboardPodiumSlot::OnClickLikeButton() {
    if (_data) OnClickLike.Dispatch(_data->PlayerId);
}

// Open ignores a null entry, so no check is needed here.
void LeaderboardPodiumSlot::OnClickInfo() {
    PopupLeaderboardInfo::Open(_data);
}

void SlotLeaderboard::Bind(engine::Binder& binder) {
    binder.Link("txtRank", _txtRank);
    binder.Link("imgAvatar", _imgAvatar);
    binder.Link("imgFrame", _imgFrame);
    binder.Link("txtNickname", _txtNickname);
    binder.Link("txtRankingKey", _txtRankingKey);
    binder.Link("txtLevel", _txtLevel);
    binder.Link("goRanking", _goRanking);
    binder.Handler("OnClick", &SlotLeaderboard::OnClick);
}

void SlotLeaderboard::SetData(LeaderboardSystem::Entry entry, std::string rankId) {
    _data = std::move(entry);
    _playerRankId = std::move(rankId);
    _profile = _data ? LeaderboardProfile::Parse(_data->PlayerProfile) : std::nullopt;
    UpdateView();
}

void SlotLeaderboard::UpdateView() {
    if (!_data) return;
    _txtRank->SetText(std::to_string(_data->Rank));
    _txtLevel->SetText(std::to_string(LeaderboardView::DisplayedScore(_playerRankId, _data->Score)));
    ShowRankingKey(_txtRankingKey, _playerRankId);
    // Ranks 1 to 3 show their own node at index rank - 1, and other ranks show index 3. Rank 2
    // shows index 1 and hides the number text; rank 7 shows index 3 and keeps the number. A rank
    // of 0 or below is treated like rank 7.
    const bool isPodium = _data->Rank >= 1 && _data->Rank <= 3;
    for (size_t i = 0; i < _goRanking.size(); ++i) {
        _goRanking[i]->SetActive(isPodium ? static_cast<int>(i) == _data->Rank - 1 : i == 3);
    }
    _txtRank->SetActive(!isPodium);

    LeaderboardView::SetPlainText(_txtNickname, _profile ? _profile->Nickname : _data->Nickname);
    LeaderboardView::ShowProfileIcon(_imgAvatar, _profile ? _profile->Avatar : 0);
    LeaderboardView::ShowProfileIcon(_imgFrame, _profile ? _profile->Frame : 0);
}

void SlotLeaderboard::OnClick() {
    if (_data) OnClickSlot.Dispatch(_data->PlayerId);
}

void SlotLeaderboardOwnedSkin::Bind(engine::Binder& binder) {
    binder.Link("imgRarityFrame", _imgRarityFrame);
    binder.Link("imgIcon", _imgIcon);
    binder.Link("goStarRoot", _goStarRoot);
    binder.Link("goStars", _goStars);
}

// The level is the count of stars shown: level 2 shows indexes 0 and 1, and a level above the
// number of star nodes shows them all. At 0 or below the whole star root is hidden. The frame is
// drawn even without a row, then with the one for rarity 0.
void SlotLeaderboardOwnedSkin::SetData(eSkinCategory category, int skinId, int level) {
    // A skin of a later version of the game, or a made-up id, is an empty socket.
    const TItem* row = SkinConvertUtil::GetSkinItemSpec(category, skinId);
    _imgRarityFrame->SetSprite(ResourceManager::ItemFrame(row ? row->rarity : 0));
    _imgIcon->SetActive(row != nullptr);
    if (row) _imgIcon->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(row->icon));
    _goStarRoot->SetActive(level > 0);
    for (size_t i = 0; i < _goStars.size(); ++i) _goStars[i]->SetActive(static_cast<int>(i) < level);
}

void SlotLeaderboardEquipment::Bind(engine::Binder& binder) {
    binder.Link("imgFrame", _imgFrame);
    binder.Link("imgIcon", _imgIcon);
    binder.Link("txtLevel", _txtLevel);
    binder.Link("goEmpty", _goEmpty);
    binder.Handler("OnClick", &SlotLeaderboardEquipment::OnClick);
}

void SlotLeaderboardEquipment::SetData(const LeaderboardProfile::EquipInfo& equip) {
    const TItem* row = SpecExtension::Get(static_cast<eItem>(equip.Id));
    // Kept only when the item has a row, which is what makes OnClick do nothing on an empty
    // socket. Filling the slot again with an unknown id also drops the item it held.
    _equip = row ? std::optional(equip) : std::nullopt;
    _imgFrame->SetActive(row != nullptr);
    _imgIcon->SetActive(row != nullptr);
    _txtLevel->SetActive(row != nullptr);
    _goEmpty->SetActive(row == nullptr);
    if (!row) return;
    _imgFrame->SetSprite(ResourceManager::ItemFrame(row->rarity));
    _imgIcon->SetSprite(ResourceManager::Get(eSpriteBundle::ITEM_ICON)->GetSprite(row->icon));
    _txtLevel->SetText(base::Format("Lv.{0}", equip.Level));
}

void SlotLeaderboardEquipment::OnClick() {
    if (!_equip) return;
    if (const auto popup = PopupManager::Show<PopupEquipmentInfo>()) popup->SetDataReadonly(*_equip);
}

}  // namespace game
