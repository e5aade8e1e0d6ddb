/*
 * Keeps the preference, the current language, the font and the visible texts in step. InitLanguage
 * reads the choice back from the preferences, and ChangeLanguage writes it there, runs
 * InitLanguage, redoes the registered texts and then tells the listeners. Texts enter and leave
 * through two lists, one of localizer components and one of elements bound by code.
 */
#include "game/gamedata/language_manager.h"

#include <algorithm>
#include <utility>

#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "framework/utils/kiv.h"
#include "game/gamedata/text_localizer.h"
#include "platform/platform.h"

namespace game {
namespace {

// Chinese, Japanese and Korean share code points whose glyphs differ by region, so the font has to
// be told which forms to draw. Languages without a case here get the Japanese ones.
engine::HanVariant HanVariantOf(eLanguage language) {
    switch (language) {
        case eLanguage::kr: return engine::HanVariant::Korean;
        case eLanguage::cn_t: return engine::HanVariant::TraditionalChinese;
        default: return engine::HanVariant::Japanese;
    }
}

}  // namespace

bool LanguageManager::Initialize() {
    framework::ManagerController::Inst()->Add(this);
    // The result is not passed on: with an unreadable preference the manager still starts, and
    // keeps the language it has, which is English by default.
    InitLanguage();
    _isInitialized = true;
    return true;
}

void LanguageManager::Dispose() {
    Singleton::Dispose();
    framework::ManagerController::Inst()->Remove(this);
    OnLanguageChanged.RemoveAllListeners();
    _isInitialized = false;
}

bool LanguageManager::InitLanguage() {
    platform::Preferences& preferences = platform::Prefs();
    if (!preferences.HasKey(LANGUAGE_KEY))
        preferences.SetString(LANGUAGE_KEY, base::EnumName(ChooseBySystemLanguage()));

    const auto stored = base::ParseEnumOrNumber<eLanguage>(preferences.GetString(LANGUAGE_KEY));
    if (!stored) {
        framework::kiv::LogError("InitLanguage:: invalid language.");
        return false;
    }
    // The font outlives the manager, so it follows the language even where the language has not changed.
    engine::Font::Get().SetHanVariant(HanVariantOf(*stored));
    // The exchange stores the new language and yields the old one, so the text keys are notified
    // only on a real change, and after the member is up to date.
    if (std::exchange(language, *stored) != *stored) engine::TextKeys::Get().NotifyLanguageChanged();
    framework::kiv::LogColor("InitLanguage:: Initialized successfully.");
    _isInitialized = true;
    return true;
}

eLanguage LanguageManager::ChooseBySystemLanguage() {
    using enum platform::SystemLanguage;
    // System languages outside these eight start in English.
    switch (platform::Platform::Current().Language()) {
        case French: return eLanguage::fr;
        case German: return eLanguage::de;
        case Japanese: return eLanguage::jp;
        case Korean: return eLanguage::kr;
        case Portuguese: return eLanguage::pt;
        case Russian: return eLanguage::ru;
        case Spanish: return eLanguage::es;
        case ChineseTraditional: return eLanguage::cn_t;
        default: return eLanguage::en;
    }
}

void LanguageManager::ChangeLanguage(eLanguage languageToChange) {
    const std::string name = base::EnumName(languageToChange);
    // Compares with the stored name, not with the member. A choice stored as a number therefore
    // differs from its name and is written anew.
    if (platform::Prefs().GetString(LANGUAGE_KEY) == name) return;
    platform::Prefs().SetString(LANGUAGE_KEY, name);
    // Must follow the write, since it takes the language from the preference. The listeners come
    // last, so they find the new language and the redone texts.
    InitLanguage();
    RefreshTexts();
    OnLanguageChanged.Dispatch();
}

// Walks copies: a changed text can make a layout enable and disable other texts.
void LanguageManager::RefreshTexts() {
    for (const Ref<TextLocalizer>& text : std::vector(listEnabledTextLocalizer)) {
        // An earlier text's update may have destroyed this one, so each is tested when its turn
        // comes.
        if (text) text->UpdateText();
    }
    for (const TextLocalizeInfo& info : std::vector(listTextLocalizeInfo)) {
        if (info.txt) info.LocalizeInfo();
    }
}

void LanguageManager::AddTextLocalizer(Ref<TextLocalizer> text) {
    if (std::ranges::count(listEnabledTextLocalizer, text) == 0) listEnabledTextLocalizer.push_back(text);
}

void LanguageManager::RemoveTextLocalizer(Ref<TextLocalizer> text) {
    std::erase(listEnabledTextLocalizer, text);
}

void LanguageManager::AddTextLocalizeInfo(TextLocalizeInfo txtInfo) {
    // Removing first leaves one binding for each element, so a refresh cannot bring back an older
    // text.
    RemoveTextLocalizeInfo(txtInfo.txt);
    listTextLocalizeInfo.push_back(std::move(txtInfo));
}

// An element that is destroyed before it ever woke cannot say so itself, so such bindings are swept out here too.
void LanguageManager::RemoveTextLocalizeInfo(Ref<engine::Text> txt) {
    std::erase_if(listTextLocalizeInfo, [txt](const TextLocalizeInfo& info) { return info.txt == txt || !info.txt; });
}

}  // namespace game
