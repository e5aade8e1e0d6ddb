/*
 * Checks that the words of an English script match what the game shows in Korean, by looking them
 * up in a small table of translations loaded after the language is switched.
 */
#include "playtest/english_words.h"

#include <gtest/gtest.h>

#include "game/gamedata/language_manager.h"
#include "game/helpers/facade.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

TEST(EnglishWords, InAnotherLanguageTheWordsOfAScriptStandForTheirTranslation) {
    Driver driver({.firstScene = ""});
    driver.Game();
    game::LanguageManager::Inst()->ChangeLanguage(game::eLanguage::kr);
    game::Facade::Spec()->InitLocalizeData(R"({"Stable": [
        {"key": "Test_Left", "en": "{0}/{1} left", "kr": "{1}개 중 {0}개 남음"},
        {"key": "Test_Wake", "en": "Warden, <<wake up>>!", "kr": "워든, <<일어나요>>!"}]})");

    // The Korean text names {1} before {0}, so "5/10 left" gives 5 and 10 in the other order.
    EXPECT_TRUE(ReadsAs("10개 중 5개 남음", "5/10 left"));
    EXPECT_FALSE(ReadsAs("10개 중 4개 남음", "5/10 left"));
    EXPECT_TRUE(ReadsAs("5/10 left", "5/10 left")) << "what reads as the script says still counts";

    EXPECT_TRUE(ShowsWords("워든, <color=#FFE36B>일어나요</color>!", "wake up"));
    EXPECT_TRUE(ShowsWords("워든, 일어나요!", "Warden"));
    EXPECT_FALSE(ShowsWords("돔을 지키세요", "wake up"));
}

}  // namespace
}  // namespace playtest
