/*
 * Keeps the lobby's top bar in step with the player's save data and the chosen tab. While enabled,
 * the bar listens for changes of level, experience and profile, and redraws the gauge or the
 * profile from the save. SetLobbyType remembers the tab and applies its currency set, which Bind
 * read from the template; ApplyCurrencies alone swaps the counters and leaves the remembered tab
 * as it was. The menu is a component of its own, which the bar closes and hides away from the home
 * tab.
 */
#include "game/lobby/ui_lobby_top.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/economy/calendars/energy_recharge_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_info.h"
#include "game/save/player_profile.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/widgets/ui_currency_view.h"

namespace game {
namespace {

std::string EnergySuffix() {
    return base::Format("<color=#75F5FE><size=32>{0}</size></color>", EnergyRechargeManager::EnergyMax());
}

Color TextColorOf(eItem currency) {
    switch (currency) {
        case eItem::GEM: return Color::FromRgb(0xF3ABF7);
        case eItem::GOLD: return Color::FromRgb(0xFEFEC9);
        default: return Color::White();
    }
}

// NONE marks a slot without a currency: the tab has no set, its list is shorter than the row of
// counters, or the name is not an eItem. With the currencies ENERGY and GEM, index 1 gives GEM and
// index 2 gives NONE.
eItem CurrencyAt(const UILobbyTop::LobbyCurrencySet* set, size_t index) {
    if (!set || index >= set->currencies.size()) return eItem::NONE;
    return base::ParseEnum<eItem>(set->currencies[index]).value_or(eItem::NONE);
}

}  // namespace

QS_COMPONENT(UILobbyTopMultiBtn);
QS_COMPONENT(UILobbyTop);

void UILobbyTopMultiBtn::Bind(engine::Binder& binder) {
    binder.Link("goOn", _goOn);
    binder.Link("goOff", _goOff);
    binder.Link("goMenuBox", _goMenuBox);
    binder.Link("btnAttendance", _btnAttendance);
    binder.Handler("Toggle", &UILobbyTopMultiBtn::Toggle);
    binder.Handler("OnClickSettingMenu", [this] { OpenEntry(ePopupType::INGAME_SETTING); });
    binder.Handler("OnClickMailMenu", [this] { OpenEntry(ePopupType::PROFILE_MAIL); });
    binder.Handler("OnClickAttendance30DayMenu", [this] { OpenEntry(ePopupType::MONTHLY_REWARD); });
}

// Sets every part from the one flag, so the two toggle nodes cannot both show. The attendance
// entry is checked on each call, so a new unlock appears when the menu is next opened.
void UILobbyTopMultiBtn::SetOpen(bool isOpen) {
    _isOpen = isOpen;
    _goOn->SetActive(!isOpen);
    _goOff->SetActive(isOpen);
    _goMenuBox->SetActive(isOpen);
    _btnAttendance->SetActive(PDManager::Data().Content->IsUnlocked(eContent::MonthlyReward));
}

void UILobbyTopMultiBtn::OpenEntry(ePopupType popup) {
    PopupManager::Show(popup);
    Close();
}

void UILobbyTop::Bind(engine::Binder& binder) {
    binder.Link("currencyView", _currencyView);
    binder.Link("goProfile", _goProfile);
    binder.Link("imgProfileAvatar", _imgProfileAvatar);
    binder.Link("imgProfileFrame", _imgProfileFrame);
    binder.Link("txtProfileName", _txtProfileName);
    binder.Link("sliderExp", sliderExp);
    binder.Link("txtLevel", txtLevel);
    binder.Link("menuBtn", _menuBtn);
    binder.Handler("OnClickProfile", [] { PopupManager::Show(ePopupType::PROFILE); });
    for (const engine::Element* element : binder.Data("LobbyCurrencySet")) {
        // This reference holds only until the next emplace_back, which may move the elements.
        LobbyCurrencySet& set = _currencySets.emplace_back();
        element->Read("lobbyType", set.lobbyType);
        element->Read("currencies", set.currencies);
        element->Read("showProfile", set.showProfile);
    }
}

void UILobbyTop::OnEnable() {
    const PlayerData& data = PDManager::Data();
    data.Info->OnLevelUp.AddListener(this, &UILobbyTop::UpdateExpGauge);
    data.Info->OnExpChanged.AddListener(this, &UILobbyTop::UpdateExpGauge);
    data.Profile->OnProfileChanged.AddListener(this, &UILobbyTop::UpdateProfile);
    // Changes made while the bar was disabled did not reach its listeners, so it catches up here.
    UpdateExpGauge();
    UpdateProfile();
    ApplyMenuBtnVisibility();
}

void UILobbyTop::OnDisable() {
    const PlayerData& data = PDManager::Data();
    data.Info->OnLevelUp.RemoveListeners(this);
    data.Info->OnExpChanged.RemoveListeners(this);
    data.Profile->OnProfileChanged.RemoveListeners(this);
}

void UILobbyTop::Init() {
    UpdateExpGauge();
    UpdateProfile();
    SetLobbyType(eLobbyType::Home);
    _menuBtn->Close();
}

void UILobbyTop::SetLobbyType(eLobbyType type) {
    _currentType = type;
    ApplyCurrencies(type);
}

void UILobbyTop::ApplyCurrencies(eLobbyType type) {
    // Null for a tab without a set: then all counters are hidden and the profile keeps its present
    // state.
    const LobbyCurrencySet* set = FindBy(_currencySets, &LobbyCurrencySet::lobbyType, type);
    for (size_t i = 0; i < _currencyView.size(); ++i) {
        UICurrencyView& counter = *_currencyView[i];
        const eItem currency = CurrencyAt(set, i);
        counter.GetNode()->SetActive(currency != eItem::NONE);
        if (currency == eItem::NONE) continue;
        // Energy alone carries a suffix, its maximum. It is handed over as a function, so the text
        // can be made anew when the maximum changes.
        counter.ChangeTargetCurrency(currency, currency == eItem::ENERGY ? EnergySuffix : nullptr);
        counter.SetTextColor(TextColorOf(currency));
    }
    if (set) _goProfile->SetActive(set->showProfile);
    ApplyMenuBtnVisibility();
}

void UILobbyTop::ApplyMenuBtnVisibility() {
    const bool isVisible = _currentType == eLobbyType::Home;
    // Closed before it is hidden, so that it is folded in when the home tab returns.
    if (!isVisible) _menuBtn->Close();
    _menuBtn->GetNode()->SetActive(isVisible);
}

void UILobbyTop::UpdateExpGauge() {
    const PlayerInfo& info = *PDManager::Data().Info;
    // Also guards the division below against a NeedExp of zero. With 30 of 120 experience the
    // slider stands at 0.25.
    const bool isFull = info.IsMaxLevel() || info.NeedExp <= 0;
    sliderExp->SetValue(isFull ? 1 : static_cast<float>(info.Exp) / static_cast<float>(info.NeedExp));
    txtLevel->SetText(std::to_string(info.UserLevel));
}

void UILobbyTop::UpdateProfile() {
    const PlayerProfile& profile = *PDManager::Data().Profile;
    // If no icon is found, the previous picture stays.
    if (const auto avatar = ResourceManager::ItemIcon(profile.EquippedAvatar)) _imgProfileAvatar->SetSprite(avatar);
    if (const auto frame = ResourceManager::ItemIcon(profile.EquippedFrame)) _imgProfileFrame->SetSprite(frame);
    _txtProfileName->SetText(profile.GetDisplayName());
}

}  // namespace game
