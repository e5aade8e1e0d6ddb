/*
 * Writes tables of texts with a file for each language and checks which gaps and faults the report
 * lists. The tables stay in place between the calls, so each call sees the files written before
 * it.
 */
#include "pack/data/translations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pack {
namespace {

using game::eLanguage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Translations, ALanguageThatIsCompleteMayLackNoTextAndTheOthersAreOnlyCounted) {
    const support::TempFolder content;
    WriteFile(content.Path() / "texts/area.csv", "key,en\nA,One\nB,{0} two\nC,Three\n");
    WriteFile(content.Path() / "texts/area.kr.csv", "key,kr\nA,하나\nB,{0} 둘\nC,셋\n");
    WriteFile(content.Path() / "texts/area.jp.csv", "key,jp\nA,一\n");

    EXPECT_THAT(ReportTranslations(content.Path(), {eLanguage::kr}, {}), IsEmpty());
    EXPECT_THAT(ReportTranslations(content.Path(), {eLanguage::kr, eLanguage::jp}, {eLanguage::jp}),
                ElementsAre(HasSubstr("area.csv:3: jp is complete, yet lacks 2 texts, the first B")));

    // A fault in a translation is an error whether or not its language is complete.
    WriteFile(content.Path() / "texts/area.ru.csv", "key,ru\nB,два\n");
    EXPECT_THAT(ReportTranslations(content.Path(), {}, {}),
                ElementsAre(HasSubstr("area.ru.csv:2: column ru: the placeholders differ")));
}

}  // namespace
}  // namespace pack
