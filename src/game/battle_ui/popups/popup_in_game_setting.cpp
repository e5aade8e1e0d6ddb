/*
 * Fills its controls from OptionManager and LanguageManager on Show, and the switch and language
 * handlers write straight back to them, so there is no draft to cancel. The switches reach storage
 * through the Save in HideAnim. Login is the one step that waits, and _isSocialLoginRunning keeps
 * a second login and a logout out until it is over. The policy pages and the support mail leave
 * through the platform's link opener, with their targets read from its settings.
 */
#include "game/battle_ui/popups/popup_in_game_setting.h"

#include <algorithm>

#include "api/auth_client.h"
#include "base/strings.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/battle_ui/battle_views.h"
#include "game/gamedata/language_manager.h"
#include "game/gamedata/spec_databases.h"
#include "game/gamedata/stage_manager.h"
#include "game/session/net_client_manager.h"
#include "game/session/social_login_flow.h"
#include "game/shell/option_manager.h"
#include "game/shell/widgets/ui_filter.h"
#include "platform/platform.h"

namespace game {
namespace {

using platform::Platform;
using Popup = PopupInGameSetting;

// The placeholders are filled by position in OnClickContactUs, so the order here and the order of
// the arguments there must change together.
constexpr std::string_view kContactBody =
    "\n\n\n[Driftmark]\nuid : {0}\napp version : {1}\nDevice Model : {2}\nDevice OS : {3}";

std::string LinkSetting(std::string_view name) {
    return std::string(Platform::Current().Settings()["links"][name].AsString());
}

void OpenPolicy(std::string_view name) {
    // The query is simply appended, so the stored link must not carry one of its own. With Korean
    // chosen it ends in "?lang=ko".
    Platform::Current().OpenLink(base::Format("{0}?lang={1}", LinkSetting(name), Popup::GetPolicyLangCode()));
}

/// 0 while no stage has been cached.
int LevelSpecVersion() {
    // Each cached level has its own version and the highest stands for them all: versions 3, 7 and
    // 5 give 7.
    int highest = 0;
    for (const auto& [level, version] : RuntimeSpecDataCache::Level().GetAllLevelDataVersionByGroup(
             StageManager::NORMAL_GROUP, storage::SpecDataSource::All)) {
        highest = std::max(highest, version);
    }
    return highest;
}

}  // namespace

QS_COMPONENT(PopupInGameSetting);

std::string Popup::GetLanguageDisplayName(eLanguage language) {
    switch (language) {
        case eLanguage::en: return "English";
        case eLanguage::kr: return "한국어";
        case eLanguage::cn_t: return "繁體中文";
        case eLanguage::jp: return "日本語";
        case eLanguage::de: return "Deutsch";
        case eLanguage::ru: return "Русский";
        case eLanguage::es: return "Español";
        case eLanguage::pt: return "Português";
        case eLanguage::fr: return "Français";
        // A language without a case shows its enum name, so a new entry in Languages still gets a
        // label, though not a translated one.
        default: return base::EnumName(language);
    }
}

std::string_view Popup::GetPolicyLangCode() {
    // The codes are not the enum names: kr becomes "ko", cn_t "zh" and jp "ja". German, Russian
    // and the other languages fall to the English pages.
    switch (LanguageManager::Inst()->language) {
        case eLanguage::kr: return "ko";
        case eLanguage::cn_t: return "zh";
        case eLanguage::jp: return "ja";
        default: return "en";
    }
}

void Popup::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtVersion", _txtVersion);
    binder.Link("btnMusic", _btnMusic);
    binder.Link("btnSfx", _btnSfx);
    binder.Link("btnBattleEffects", _btnBattleEffects);
    binder.Link("txtLanguage", _txtLanguage);
    binder.Link("filterLanguage", _filterLanguage);
    binder.Link("btnLanguageList", _btnLanguageList);
    binder.Link("goGoogleLogin", _goGoogleLogin);
    binder.Link("goGameCenterLogin", _goGameCenterLogin);
    binder.Link("loginButtons", _loginButtons);
    binder.Link("logoutButtons", _logoutButtons);
    binder.Handler("OnClickMusic", &Popup::OnClickMusic);
    binder.Handler("OnClickSfx", &Popup::OnClickSfx);
    binder.Handler("OnClickBattleEffects", &Popup::OnClickBattleEffects);
    binder.Handler("OnClickLanguageFilter", &Popup::OnClickLanguageFilter);
    binder.Handler("OnClickLanguage", &Popup::OnClickLanguage);
    binder.Handler("OnClickSocialLogin", &Popup::OnClickSocialLogin);
    binder.Handler("OnClickSocialLogout", &Popup::OnClickSocialLogout);
    binder.Handler("OnClickTermsOfService", &Popup::OnClickTermsOfService);
    binder.Handler("OnClickPrivacyPolicy", &Popup::OnClickPrivacyPolicy);
    binder.Handler("OnClickContactUs", &Popup::OnClickContactUs);
}

void Popup::Show() {
    PopupBase::Show();
    // The popup can be shown again, so the language list is closed each time.
    _filterLanguage->Set(false);
    _txtVersion->SetText(base::Format("App Version : {0} | Game Spec Version : {1} | Level Spec Version : {2}",
                                      Platform::Current().AppVersion(), NetClientManager::GameSpecVersion(),
                                      LevelSpecVersion()));
    // Labels are filled in the order of Languages, and OnClickLanguage reads its index in the same
    // order. The buttons in the scene must follow it too.
    FillSlots(_btnLanguageList, Languages,
              [](engine::Text& label, eLanguage language) { label.SetText(GetLanguageDisplayName(language)); });
    LoadCurrentValues();
}

void Popup::HideAnim() {
    // Saving once on closing covers all three switches, however often they were flipped.
    OptionManager::Inst()->Save();
    PopupBase::HideAnim();
}

void Popup::LoadCurrentValues() {
    const auto options = OptionManager::Inst();
    // Setting a switch without notifying keeps this from running the click handlers, which would
    // write the values back and apply the sound again.
    _btnMusic->SetOnWithoutNotify(options->Music);
    _btnSfx->SetOnWithoutNotify(options->Sfx);
    _btnBattleEffects->SetOnWithoutNotify(options->BattleEffects);
    UpdateLanguageText();
    UpdateSocialLoginVisual();
}

void Popup::OnClickMusic(bool isOn) {
    OptionManager::Inst()->Music = isOn;
    OptionManager::Inst()->Apply();
}

void Popup::OnClickSfx(bool isOn) {
    OptionManager::Inst()->Sfx = isOn;
    OptionManager::Inst()->Apply();
}

void Popup::OnClickBattleEffects(bool isOn) {
    // There is no Apply here, unlike for music and sound effects. The new value just stands in
    // OptionManager until HideAnim saves it.
    OptionManager::Inst()->BattleEffects = isOn;
}

void Popup::OnClickLanguageFilter() {
    _filterLanguage->OnClick();
}

void Popup::OnClickLanguage(int index) {
    // The index comes from the scene. With nine languages 0 to 8 pass, and anything else leaves
    // both the language and the open list as they were.
    if (index < 0 || index >= std::ssize(Languages)) return;
    LanguageManager::Inst()->ChangeLanguage(Languages[index]);
    // The label is read back from LanguageManager, so it has to follow the change.
    UpdateLanguageText();
    _filterLanguage->Set(false);
}

void Popup::UpdateLanguageText() {
    _txtLanguage->SetText(GetLanguageDisplayName(LanguageManager::Inst()->language));
}

void Popup::UpdateSocialLoginVisual() {
    // At most one of the two platform marks shows, and neither does on another platform.
    _goGoogleLogin->SetActive(SocialLoginFlow::GetCurrentPlatform() == api::AuthPlatform::Gpgs);
    _goGameCenterLogin->SetActive(SocialLoginFlow::GetCurrentPlatform() == api::AuthPlatform::GameCenter);
    SetAllActive(_loginButtons, SocialLoginFlow::IsGuest());
    SetAllActive(_logoutButtons, !SocialLoginFlow::IsGuest());
}

engine::Task<> Popup::OnClickSocialLogin() {
    // The exchange tests and sets the flag in one step, so a second click during the wait returns
    // at once.
    if (std::exchange(_isSocialLoginRunning, true)) co_return;
    // Declared after the test, so a refused click cannot clear the flag of the login still
    // running. It clears the flag on every way out from here, also when the login fails.
    const engine::Defer release([this] { _isSocialLoginRunning = false; });
    const auto result = co_await SocialLoginFlow::LoginWithCurrentPlatformAsync();
    // The popup may have been destroyed during the wait, and its nodes must not be touched then.
    // Other results leave the account as it was, so the buttons stay.
    if (result == SocialLoginFlow::eResult::Linked && !IsDestroyed()) UpdateSocialLoginVisual();
}

void Popup::OnClickSocialLogout() {
    if (!_isSocialLoginRunning) SocialLoginFlow::Logout();
}

void Popup::OnClickTermsOfService() {
    OpenPolicy("terms");
}

void Popup::OnClickPrivacyPolicy() {
    OpenPolicy("privacy");
}

void Popup::OnClickContactUs() {
    // The unscaled clock runs on while the game's time is stopped, so the cooldown also ends in a
    // paused battle.
    const double now = Time::Now(engine::Clock::Unscaled);
    // The empty optional lets the first click through. Clicks at 10.0, 10.4 and 11.0 seconds open
    // the mail, do nothing and open it again, because a refused click does not move the stored
    // time.
    if (_lastContactUsTime && now - *_lastContactUsTime < CONTACT_US_COOLDOWN) return;
    _lastContactUsTime = now;

    Platform& device = Platform::Current();
    const std::string body = base::Format(kContactBody, NetClientManager::Uid(), device.AppVersion(),
                                          device.DeviceModel(), device.OperatingSystem());
    // The body holds line breaks, spaces and device names, which would break the link unless
    // escaped.
    device.OpenLink(base::Format("mailto:{0}?body={1}", LinkSetting("supportMail"), base::UrlEscape(body)));
}

}  // namespace game
