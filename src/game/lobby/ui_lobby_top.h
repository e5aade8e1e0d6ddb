// The lobby's top bar: the player's face and level, the currencies that matter on the current tab, and on the home tab
// a menu that folds out.
#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class UICurrencyView;
enum class ePopupType;

QS_ENUM(eLobbyType, Shop, Hero, Home, Tower, Dungeon);

class UILobbyTopMultiBtn final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override { Close(); }

    void Close() { SetOpen(false); }
    void Toggle() { SetOpen(!_isOpen); }

private:
    void SetOpen(bool isOpen);
    void OpenEntry(ePopupType popup);

    Ref<Node> _goOn;
    Ref<Node> _goOff;
    Ref<Node> _goMenuBox;
    Ref<Node> _btnAttendance;
    bool _isOpen = false;
};

class UILobbyTop final : public engine::Component {
public:
    /// What the bar shows on one tab. In the template: <LobbyCurrencySet lobbyType="Home" currencies="ENERGY GEM"/>.
    struct LobbyCurrencySet {
        eLobbyType lobbyType{};
        std::vector<std::string> currencies;
        bool showProfile = true;
    };

    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void SetLobbyType(eLobbyType type);
    /// Shows another tab's counters, as a popup over it may want, until the next change of tab.
    void ApplyCurrencies(eLobbyType type);
    void UpdateExpGauge();
    void UpdateProfile();

private:
    void ApplyMenuBtnVisibility();

    std::vector<Ref<UICurrencyView>> _currencyView;
    std::vector<LobbyCurrencySet> _currencySets;
    Ref<Node> _goProfile;
    Ref<engine::Image> _imgProfileAvatar;
    Ref<engine::Image> _imgProfileFrame;
    Ref<engine::Text> _txtProfileName;
    Ref<engine::Slider> sliderExp;
    Ref<engine::Text> txtLevel;
    Ref<UILobbyTopMultiBtn> _menuBtn;
    eLobbyType _currentType = eLobbyType::Home;
};

}  // namespace game
