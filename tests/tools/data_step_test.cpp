/*
 * Checks the packer's data step against the real content and against small broken additions to it.
 * One test loads the packed tables as the game does and compares each cell with its source.
 * Another adds one faulty file at a time to a copy of the real sources, compiles and checks them,
 * and looks for the expected complaint. The rest cover the lookup of named art, the CSV parser and
 * table scripts that fail.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/record.h"
#include "base/strings.h"
#include "engine/assets/sprite.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "game/gamedata/all_rows.h"
#include "game/helpers/facade.h"
#include "pack/data/checker.h"
#include "pack/step.h"
#include "support/test_platform.h"

namespace pack {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Initialized before main. SourceFolder only returns a literal, so this does not depend on the
// order in which other files are initialized.
const fs::path kContent = support::SourceFolder() / "content";

// The sources are read once, on the first call, and shared by the tests. Whoever wants to add to
// them must work on a copy, as ErrorsWith does.
const DataSources& RealSources() {
    static const DataSources sources = [] {
        Context context(kContent, {});
        return DataSources::Read(context);
    }();
    return sources;
}

/// Whether a loaded value is what a designer wrote, judged without the packer's parser.
template <class T>
bool Says(const T& value, const std::string& text) {
    // bool has to come before the arithmetic types, because it is one of them. An empty cell
    // stands for false or 0. A number is converted to the column's own type before comparing, so
    // "0.1" in a float column is rounded just as the loaded value is. Lists are split and compared
    // element by element with this same function.
    if constexpr (std::same_as<T, std::string>)
        return value == text;
    else if constexpr (std::same_as<T, bool>)
        return value == (base::ToLower(text) == "true");
    else if constexpr (std::is_arithmetic_v<T>)
        return value == static_cast<T>(text.empty() ? 0 : std::stod(text));
    else if constexpr (std::is_enum_v<T>) {
        // An empty cell means the member called "none", in any case, or the zero value if the enum
        // has no such member.
        if (!text.empty()) return base::EnumName(value) == text;
        return value == base::ParseEnum<T>("none", base::EnumCase::Ignore).value_or(T{});
    } else
        return std::ranges::equal(value, SplitList(text), Says<typename T::value_type>);
}

// Walks the loaded rows and the written ones in step, so it relies on the packer keeping the order
// of files and of rows within them. A table without a source file must have no rows.
template <class Row>
void ExpectAsWritten(std::string_view table, std::span<const Row> rows) {
    std::size_t next = 0;
    const auto files = RealSources().tables.find(table);
    for (const CsvFile& file : files == RealSources().tables.end() ? std::span<const CsvFile>() : files->second) {
        for (const CsvFile::Row& written : file.rows) {
            // Leaves the function on failure, before the index below could run past the loaded
            // rows.
            ASSERT_LT(next, rows.size()) << table;
            bool isKey = true;
            Row::VisitColumns(rows[next++], [&](const game::ColumnInfo& info, const auto& value) {
                const char* column = info.storedAs ? info.storedAs : info.member;
                // The first column visited is the key. If the file has no such column, the packer
                // numbered the rows itself and there is no cell to compare. The exchange stands
                // left of the && so that it runs for each column and clears the flag after the
                // first.
                const bool isNumberedByPacker = std::exchange(isKey, false) && !file.HasColumn(column);
                if (isNumberedByPacker || Says(value, std::string(file.Cell(written, column)))) return;
                ADD_FAILURE() << file.OriginOf(written).Fault(column, "was loaded differently").what();
            });
        }
    }
    // Catches loaded rows that no source file wrote.
    EXPECT_EQ(next, rows.size()) << table;
}

TEST(DataStep, EveryCellOfTheShippedTablesIsWhatItsSourceSays) {
    support::TestPlatform platform(support::PackedContentFolder());
    const engine::Engine engine;
    ASSERT_TRUE(game::Facade::Spec()->LoadFromBuiltin());
    // Stops with one clear failure if no tables were read, instead of one for each table that has
    // rows.
    ASSERT_FALSE(RealSources().tables.empty());
// Expands to one call for each table in the list, so a table added there is compared too. The same
// name serves as the key into the sources and as the accessor.
#define QS_TABLE(Key, Row) ExpectAsWritten(#Row, game::Facade::Spec()->Row().All());
    QS_SPEC_TABLES(QS_TABLE)
#undef QS_TABLE
}

/// The packer's errors for the real content with one more file, with the art that it names looked for in the packed
/// content.
std::vector<std::string> ErrorsWith(const fs::path& file, std::string_view text) {
    Context context(kContent, {});
    // A copy, so that the broken file does not stay in the shared sources for the next case.
    DataSources sources = RealSources();
    const std::string folder = file.parent_path();
    // Any folder other than "tables" and "stages" counts as texts.
    auto& groups = folder == "tables" ? sources.tables : folder == "stages" ? sources.stages : sources.texts;
    std::vector<NamedAsset> named;
    // Parse is given no context to report to, so a fault in the file's form reaches the error list
    // by way of Reporting.
    Reporting(context, [&] {
        // The stem picks the table, so "tables/TBuff.csv" joins the files of TBuff. It goes to the
        // end of them, and its rows follow the real ones.
        groups[file.stem()].push_back(CsvFile::Parse(file, text));
        const GameData data = GameData::Compile(sources, context);
        // The checker sees only data that compiled without errors, so a case meant for it must
        // first pass compilation.
        if (context.Errors().empty()) named = Checker::Run(data, context);
    });

    std::vector<std::string> errors = context.Errors();
    // Sprites and templates can only be looked up with a platform and an engine running, and these
    // are started just for that.
    const support::TestPlatform platform(support::PackedContentFolder());
    const engine::Engine engine;
    for (const NamedAsset& asset : named) {
        const bool exists = asset.isTemplate ? engine::Templates::Get().Has(asset.name)
                                             : static_cast<bool>(engine::Sprite::Find(asset.name));
        if (!exists) errors.push_back(asset.complaint);
    }
    return errors;
}

TEST(DataStep, RefusesBrokenContentAndSaysWhereAndWhy) {
    const CsvFile& elite = RealSources().stages.at("ELITE").back();
    // Taken from the sources, so that the case with an unknown enemy still names the last stage
    // when stages are added.
    const std::string lastStage(elite.Cell(elite.rows.back(), "stage"));
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"tables/TTowers.csv", "id\n1", "there is no table named TTowers"},
        {"tables/TBuff.csv", "typ\nSLOW", "TBuff.csv:1: column typ: no such column"},
        {"tables/TBuff.csv", "# Slows\n\ntype,prob\nSLOW,often", "TBuff.csv:4: column prob: \"often\" is not a number"},
        {"tables/TBuff.csv", "type\nslow", "eBuff has no member \"slow\"; did you mean SLOW?"},
        {"tables/TShop.csv", "Id,Category\nbag,Gold",
         "eShopCategory has no member \"Gold\"; it has Gacha, Package, Gem, Material, Coin, "},
        {"tables/TBuff.csv", "type,desc\nSLOW,slow, slower", "TBuff.csv:2: more cells than columns"},
        {"tables/TOption.csv", "key,value\nATK_DEFAULT,1", "column key: ATK_DEFAULT is already the key of"},
        {"tables/TItem.csv", "type_string\nGEMS", "TItem.csv:2: column type_string: eItem has no member"},
        {"tables/TMonthlyReward.csv", "itemId\nARK_ANCHOR_BLOCK",
         "column itemId: TItem has no row for \"ARK_ANCHOR_BLOCK\""},
        {"tables/TUserLevel.csv", "level,exp\n999,1", "since it has 999"},
        {"tables/TChest.csv", "group_id,reward_id,reward_count,prob\n-1,GEM,1,1",
         "column sub_group_prob: the first row"},
        {"tables/TTowerAbility.csv", "id,need_abilities\n-1,-2\n-2,-1", "column need_abilities: the card needs itself"},
        {"tables/TTowerAbility.csv", "id,stat_a,stat_c\n-1,HP,HP", "column stat_c: the row already has the stat HP"},
        {"tables/TEnemy.csv", "id,uid,move_type\nenemy_7,7,sideways", "TEnemyMovePattern has no row \"sideways\""},
        {"tables/TEnemy.csv", "id,uid\nenemy_7,7", "column uid: needs the text \"Enemy_Name_7\""},
        {"tables/TDungeonUnlock.csv", "unlockStage\n5000", "column unlockStage: can never be met"},
        {"tables/TShop.csv", "Id,ProductId\nbroken,no.such.price", "column ProductId: ServerPriceTemplate has no row"},
        {"tables/TShop.csv", "Id,Rewards,RewardAmount\ngift,GEM,1", "column Id: has neither a price nor a limit"},
        {"tables/TShop.csv", "Id,Category,Rewards,RewardAmount,dailyCount,MainImage\nbag,Gem,GEM,1,1,Shop_Nowhere",
         "TShop.csv:2: column MainImage: there is no sprite \"Shop_Nowhere\""},
        {"tables/TOfferProduct.csv", "Id,offerID,popupName\n404,1,PopupNowhere",
         "TOfferProduct.csv:2: column popupName: there is no template \"PopupNowhere\""},
        {"tables/TMission.csv", "id,type\n404,CLEAR_NORMAL", "column type: is never reset"},
        {"tables/TCoreSkin.csv", "id,name\n404,UI_HOUR", "column id: has no levels, so it would be free"},
        {"tables/TDomeScience.csv", "id,needLevel,statType\n404,1,HP",
         "column statType: the text STATTYPE_HP is shown with its value, but has no place for it"},
        {"tables/TCharacterSkinLevel.csv", "id,skinId,abilityStatId,abilityStatValue\n40404,1,ATK,1",
         "column abilityStatId: the text STATTYPE_ATK is shown with its value"},
        {"tables/TEventSchedule.csv", "eventId,startDate,endDate\n404,2026-13-01,2027-01-01",
         "column startDate: is no date"},
        {"tables/TEventSchedule.csv", "eventId,startDate,endDate\n404,2027-01-01,2026-12-01",
         "column endDate: must come after startDate"},
        {"stages/ELITE.csv", "stage\n900", "ELITE.csv:2: column stage: stage 900 follows"},
        {"stages/ELITE.csv", "stage,enemies,count\n" + lastStage + ",404,5", "column enemies: TEnemy has no uid 404"},
        {"texts/extra.csv", "key,en\nUI_HOUR,hours", "UI_HOUR is already the key of"},
        {"texts/extra.csv", "key,en\nOOPS,{name}", "extra.csv:2: column en: a placeholder is malformed"},
        // The shipped texts may already be translated, so these bring their own English.
        {"texts/extra.csv", "key,en,de\nOOPS,{0}m {1}s,{0} Min.", "column de: the placeholders differ"},
        {"texts/extra.csv", "key,en,de\nOOPS,{0}m {1}s,{1:00} Min. {0} s", "{0} {1:00} where it has {0} {1}"},
        {"texts/extra.csv", "key,en,de\nOOPS,Pierce <<{0}>>\\nDamage <<{1}%>>,Pierce <<{0}\\nSchaden <<{1}%>>",
         "<< << >> {0} {1} where it has << << >> >> {0} {1}"},
        {"texts/extra.kr.csv", "key,kr\nNO_SUCH_TEXT,없음", "NO_SUCH_TEXT has no English text"}};
    // One matching error is enough; the same fault may cause others.
    for (const auto& [file, text, message] : cases) EXPECT_THAT(ErrorsWith(file, text), Contains(HasSubstr(message)));
}

TEST(DataStep, ArtThatTheTablesNameAndNobodyMadeFailsThePack) {
    const support::TempFolder folder;
    fs::create_directories(folder.Path() / "content");
    const std::vector<NamedAsset> named = {
        {false, "Icon_Nowhere", "TItem.csv:2: column icon: there is no sprite \"Icon_Nowhere\""},
        {true, "Slot_Nowhere", "TShop.csv:3: column slotName: there is no template \"Slot_Nowhere\""}};
    // The named_art step takes its list from this file. As it is the only step run, the test has
    // to write the list itself.
    WriteFile(folder.Path() / "out/checks/named_art.json", base::ToJsonText(named));

    // Both complaints must come back word for word and in order, so the step may not stop at the
    // first missing piece.
    EXPECT_THAT(RunSteps(folder.Path() / "content", folder.Path() / "out", "1", "named_art"),
                testing::ElementsAre(named[0].complaint, named[1].complaint));
}

TEST(DataStep, ReadsQuotedCellsAndWindowsLineEnds) {
    const CsvFile file = CsvFile::Parse("a.csv", "key,en\r\nA, \"Say \"\"hi\"\", twice\"\r\n\r\nB , plain \r\n");
    // The blank line between the two makes no row.
    ASSERT_EQ(file.rows.size(), 2u);
    // A doubled quote stands for one, a comma within quotes does not split the cell, and the space
    // before the opening quote is dropped.
    EXPECT_EQ(file.Cell(file.rows[0], "en"), "Say \"hi\", twice");
    EXPECT_THAT(file.rows[1].cells, testing::ElementsAre("B", "plain"));
    EXPECT_EQ(file.rows[1].line, 4);
}

TEST(DataStep, AScriptThatFailsIsAnErrorEvenIfItPrintedRows) {
    const support::TempFolder content;
    // The script prints a header and then exits with status 1, so its output alone would look
    // usable.
    WriteFile(content.Path() / "tables/TOption.py", "print('key,value')\nraise SystemExit(1)\n");
    Context context(content.Path(), {});
    DataSources::Read(context);
    // Read does not throw for this; the failure is the single error left in the context.
    EXPECT_THAT(context.Errors(), testing::ElementsAre(HasSubstr("TOption.py: the script failed")));
}

}  // namespace
}  // namespace pack
