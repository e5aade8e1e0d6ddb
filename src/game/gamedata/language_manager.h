// Which language the game is shown in. It keeps the player's choice in the preferences, and when the choice changes it
// redoes every text that is on screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "engine/async/event.h"
#include "framework/pattern/manager_controller.h"
#include "framework/pattern/singleton.h"
#include "game/gamedata/language.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

class TextLocalizer;

class LanguageManager final : public framework::Singleton<LanguageManager>, public framework::IManager {
public:
    static constexpr std::string_view LANGUAGE_KEY = "Language";

    /// A text element that code has tied to a key, through TextLocalize.
    struct TextLocalizeInfo {
        Ref<engine::Text> txt;
        std::string key;
        bool isUseCustomColor = false;
        Color color;
        std::vector<base::FormatArg> args;

        void LocalizeInfo() const;
    };

    bool Initialize() override;
    void Dispose() override;
    bool IsInitialized() const override { return _isInitialized; }

    /// Takes the stored language; the first start stores the system's. False when the preference names none.
    bool InitLanguage();
    static eLanguage ChooseBySystemLanguage();
    void ChangeLanguage(eLanguage languageToChange);
    const SpecLocalize::Text& ChooseLocalizeSpecLanguage(const SpecLocalize& spec) const { return spec.In(language); }

    void AddTextLocalizer(Ref<TextLocalizer> text);
    void RemoveTextLocalizer(Ref<TextLocalizer> text);
    /// Replaces the element's earlier binding.
    void AddTextLocalizeInfo(TextLocalizeInfo txtInfo);
    void RemoveTextLocalizeInfo(Ref<engine::Text> txt);

    engine::Event<> OnLanguageChanged;
    eLanguage language = eLanguage::en;

private:
    void RefreshTexts();

    std::vector<Ref<TextLocalizer>> listEnabledTextLocalizer;
    std::vector<TextLocalizeInfo> listTextLocalizeInfo;
    bool _isInitialized = false;
};

}  // namespace game
