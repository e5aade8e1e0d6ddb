/*
 * Checks how a key becomes text in the current language, and how texts on screen, the font and
 * stored settings follow a change of language. The fixture loads a small string table, starts the
 * language manager and registers three text templates, in that order, before a test body runs.
 * Tests then switch the language through the shared manager and compare the resulting strings.
 * Time spans, missing arguments and labels created before the game data arrives are covered too.
 */
#include "game/gamedata/localize.h"

#include <gtest/gtest.h>

#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "game/gamedata/language_manager.h"
#include "game/support/game_data_test.h"
#include "support/log_capture.h"

namespace game {
namespace {

class LocalizeTest : public support::GameDataTest {
protected:
    LocalizeTest() {
        // The key hello stands in two groups, and the tests expect the text from Stable although
        // Post comes first. Entries of All are not picked up, while greedy shows that a key found
        // just in Post still counts.
        Facade::Spec()->InitLocalizeData(R"({
            "All": [{"key": "ignored", "en": "x"}],
            "Post": [{"key": "hello", "en": "Too late"}, {"key": "greedy", "en": "{0} of {1}"}],
            "Stable": [{"key": "hello", "en": "Hello", "de": "Hallo", "jp": ""},
                       {"key": "count", "en": "<<{0}>>\\n{{1}}", "de": "{0}/{1}"}]})");
        _languages->Initialize();
        engine::Templates::Get().LoadText(R"(<Templates>
            <Text name="Keyed" text="hello"/>
            <Text name="Localized" component="TextLocalizer" key="hello"/>
            <Text name="Blank"/></Templates>)");
    }

    support::LogCapture _log;
    Ref<LanguageManager> _languages = LanguageManager::Inst();
};

TEST_F(LocalizeTest, ShowsTheKeyWhereThereIsNoTextAndNeverAnotherLanguage) {
    EXPECT_EQ(Localize("hello"), "Hello");
    // The JSON holds a backslash followed by n, which comes out as a line break. The doubled
    // braces around 1 vanish with the placeholder, and an enum argument prints its name.
    EXPECT_EQ(Localize("count", 0.1f, eLanguage::jp), "<<0.1>>\njp");
    EXPECT_EQ(Localize("ignored"), "ignored");
    // The jp text of hello is empty and fr has none at all; both cases must fall back to the key,
    // not to English.
    for (const eLanguage language : {eLanguage::jp, eLanguage::fr}) {
        _languages->ChangeLanguage(language);
        EXPECT_EQ(Localize("hello"), "hello");
        EXPECT_NE(Localize("UI_HOUR"), "UI_HOUR") << "the packer fills every language";
    }
}

TEST_F(LocalizeTest, HanCharactersTakeTheFormsOfTheLanguage) {
    const auto faceOf = [&](eLanguage language) {
        _languages->ChangeLanguage(language);
        return engine::Font::Get().Find(U'骨').face;
    };
    // The order matters, since each call leaves the manager in its language and the face is read
    // right after the switch.
    const uint8_t korean = faceOf(eLanguage::kr), chinese = faceOf(eLanguage::cn_t), japanese = faceOf(eLanguage::jp);
    EXPECT_NE(korean, chinese);
    EXPECT_NE(chinese, japanese);
    EXPECT_NE(japanese, korean);
    EXPECT_EQ(faceOf(eLanguage::ru), japanese) << "a language without Han characters keeps the usual forms";
    EXPECT_EQ(faceOf(eLanguage::kr), korean);

    // A new start of the game finds the stored language, and the font follows it although nothing changed.
    faceOf(eLanguage::cn_t);
    _languages->Dispose();
    // Forces a variant that does not fit the stored cn_t, so the last check fails unless
    // Initialize sets the font itself.
    engine::Font::Get().SetHanVariant(engine::HanVariant::Korean);
    _languages = LanguageManager::Inst();
    _languages->Initialize();
    EXPECT_EQ(engine::Font::Get().Find(U'骨').face, chinese);
}

TEST_F(LocalizeTest, ATextThatWantsMoreArgumentsIsLoggedAndShownAsItIs) {
    EXPECT_EQ(Localize("greedy", 1), "{0} of {1}");
    EXPECT_TRUE(_log.Contains("greedy"));
}

TEST_F(LocalizeTest, DurationsShowTheirLargestUnits) {
    // A negative span counts as zero, and fractions of a second are cut, not rounded: 3599.9 gives
    // 59m 59s. The countdown keeps its hours even at 0. From one day on the seconds drop out:
    // 90180 is 86400 + 3600 + 180.
    const std::tuple<double, std::string_view, std::string_view> cases[] = {{-5, "0m 0s", "0h 0m 0s"},
                                                                            {3'599.9, "59m 59s", "0h 59m 59s"},
                                                                            {3'600, "1h 0m 0s", "1h 0m 0s"},
                                                                            {90'180, "1d 1h 3m", "1d 1h 3m"}};
    for (const auto& [seconds, duration, countdown] : cases) {
        EXPECT_EQ(Localize(base::TimeSpan::FromSeconds(seconds)), duration);
        EXPECT_EQ(LocalizeCountdown(base::TimeSpan::FromSeconds(seconds)), countdown);
    }
}

TEST_F(LocalizeTest, AChangeOfLanguageRedoesWhatIsOnScreen) {
    const auto make = [](std::string_view name) { return engine::Instantiate<engine::Text>(name); };
    const auto keyed = make("Keyed"), localized = make("Localized"), hidden = make("Localized");
    const auto bound = make("Blank"), dropped = make("Blank");
    TextLocalize(bound, "hello");
    // The second binding replaces the first on the same text, and the marks << and >> become
    // colour tags around the first argument. The German text has no such marks, so it later reads
    // plain 1/2.
    TextLocalizeColor(bound, "count", Color{1, 0, 0, 1}, 1, 2);
    EXPECT_EQ(bound->GetText(), "<color=#FF0000>1</color>\n2");
    TextLocalize(dropped, "hello");
    // Switching a text off ends a binding made by code, so this one keeps Hello. A text with the
    // TextLocalizer component catches up when it is switched on again.
    dropped->SetActive(false);
    hidden->SetActive(false);

    int changes = 0;
    _languages->OnLanguageChanged.AddListener([&] { ++changes; });
    _languages->ChangeLanguage(eLanguage::de);
    // Choosing the language already in use must not notify the listeners again.
    _languages->ChangeLanguage(eLanguage::de);
    dropped->SetActive(true);
    hidden->SetActive(true);

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(platform::Prefs().GetString("Language"), "de");
    for (const auto& text : {keyed, localized, hidden}) EXPECT_EQ(text->GetText(), "Hallo");
    EXPECT_EQ(bound->GetText(), "1/2");
    EXPECT_EQ(dropped->GetText(), "Hello");
}

TEST_F(LocalizeTest, ALocalizerWaitsForTheGameDataAndMayBeDestroyedMeanwhile) {
    Facade::Spec()->Dispose();
    const auto waiting = engine::Instantiate<engine::Text>("Localized");
    // Destroyed while it still waits for data; had it stayed registered, the later Initialize
    // could reach a dead label, which the check for logged errors watches for.
    engine::Destroy(engine::Instantiate("Localized"));
    _engine.StepFrames(2);
    EXPECT_EQ(waiting->GetText(), "");

    _log.Clear();
    Facade::Spec()->Initialize();
    _engine.Step();
    EXPECT_EQ(waiting->GetText(), "Hello");
    EXPECT_TRUE(_log.Errors().empty());
}

}  // namespace
}  // namespace game
