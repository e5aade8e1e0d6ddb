// The settings, in the battle and in the lobby: three switches, the language, the account, and the ways to the game's
// makers. The switches are stored when it closes.
#pragma once

#include <array>
#include <optional>

#include "game/gamedata/language.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class UIFilter;

class PopupInGameSetting final : public PopupBase {
public:
    static constexpr std::array Languages = {eLanguage::en, eLanguage::kr, eLanguage::cn_t,
                                             eLanguage::jp, eLanguage::de, eLanguage::ru,
                                             eLanguage::es, eLanguage::pt, eLanguage::fr};
    static constexpr float CONTACT_US_COOLDOWN = 1;

    /// In that language itself.
    static std::string GetLanguageDisplayName(eLanguage language);
    /// The legal pages exist in four languages.
    static std::string_view GetPolicyLangCode();

    void Bind(engine::Binder& binder) override;
    void Show() override;
    void HideAnim() override;

    void OnClickMusic(bool isOn);
    void OnClickSfx(bool isOn);
    void OnClickBattleEffects(bool isOn);
    void OnClickLanguageFilter();
    void OnClickLanguage(int index);
    engine::Task<> OnClickSocialLogin();
    void OnClickSocialLogout();
    void OnClickTermsOfService();
    void OnClickPrivacyPolicy();
    void OnClickContactUs();

private:
    void LoadCurrentValues();
    void UpdateLanguageText();
    void UpdateSocialLoginVisual();

    Ref<engine::Text> _txtVersion;
    Ref<engine::Toggle> _btnMusic;
    Ref<engine::Toggle> _btnSfx;
    Ref<engine::Toggle> _btnBattleEffects;
    Ref<engine::Text> _txtLanguage;
    Ref<UIFilter> _filterLanguage;
    /// The label of each language's button.
    std::vector<Ref<engine::Text>> _btnLanguageList;
    Ref<Node> _goGoogleLogin;
    Ref<Node> _goGameCenterLogin;
    std::vector<Ref<Node>> _loginButtons;
    std::vector<Ref<Node>> _logoutButtons;

    bool _isSocialLoginRunning = false;
    std::optional<double> _lastContactUsTime;
};

}  // namespace game
