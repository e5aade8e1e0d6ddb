/*
 * Keeps text elements translated in two ways, both registered with LanguageManager. A component
 * with a fixed key waits for the game data, sets its text and then enters itself; TextLocalize
 * instead binds a key, arguments and colour to an element from code, and adds a companion
 * component that removes the binding on disable or destroy.
 */
#include "game/gamedata/text_localizer.h"

#include "base/log.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "framework/helpers/color_text.h"
#include "game/gamedata/language_manager.h"
#include "game/gamedata/localize.h"
#include "game/helpers/facade.h"

namespace game {

QS_COMPONENT(TextLocalizer);

void TextLocalizer::Bind(engine::Binder& binder) {
    binder.Field("key", key);
}

void TextLocalizer::Awake() {
    _text = GetComponent<engine::Text>();
}

void TextLocalizer::OnEnable() {
    (void)ShowWhenReady();
}

void TextLocalizer::OnDisable() {
    if (LanguageManager::IsCreated()) LanguageManager::Inst()->RemoveTextLocalizer(this);
}

void TextLocalizer::UpdateText() {
    // An empty key leaves the element's text as it is, yet the component still counts as done.
    if (!key.empty() && _text) _text->SetText(Localize(key));
    _done = true;
}

engine::Task<> TextLocalizer::ShowWhenReady() {
    co_await engine::WaitUntil([this] { return IsDestroyed() || Facade::Spec()->IsInitialized(); });
    // The wait can outlast the component's active time. Without this check it would register after
    // OnDisable had already removed it, and stay registered while disabled.
    if (IsDestroyed() || !IsActiveAndEnabled()) co_return;

    const Ref<LanguageManager> languages = LanguageManager::Inst();
    if (curLanguage != languages->language) {
        UpdateText();
        curLanguage = languages->language;
    }
    languages->AddTextLocalizer(this);
}

void TextLocalizeInfoConditioner::TryRemove() {
    if (!_txt) _txt = GetComponent<engine::Text>();
    if (LanguageManager::IsCreated()) LanguageManager::Inst()->RemoveTextLocalizeInfo(_txt);
}

void LanguageManager::TextLocalizeInfo::LocalizeInfo() const {
    // An unknown key is reported and shown raw, without arguments or colour.
    if (!Facade::Spec()->HasLocalizeKey(key)) {
        engine::TextKeys::Get().onMissing.Dispatch(key);
        return txt->SetText(key);
    }
    const std::string text = LocalizeWith(key, args);
    txt->SetText(isUseCustomColor ? framework::StringExtension::InsertColor(text, color) : text);
}

void LocalizeExtension::TextLocalize(Ref<engine::Text> txt, std::string_view key, bool isUseCustomColor,
                                     Color customColor, std::vector<base::FormatArg> args) {
    if (!txt) return base::LogError("TextLocalize:: txt is null.");
    // An empty key blanks the element and also drops its binding, so that the old text does not
    // come back later.
    if (key.empty()) {
        txt->SetText("");
        return LanguageManager::Inst()->RemoveTextLocalizeInfo(txt);
    }

    const LanguageManager::TextLocalizeInfo info{txt, std::string(key), isUseCustomColor, customColor, std::move(args)};
    LanguageManager::Inst()->AddTextLocalizeInfo(info);
    txt->GetNode()->GetOrAddComponent<TextLocalizeInfoConditioner>();
    info.LocalizeInfo();
}

}  // namespace game
