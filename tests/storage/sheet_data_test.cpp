/*
 * Tests how sheets, rows of cells with stored column names and types, are read into structs. The
 * reader compares the stored columns with those registered in SpecColumnRegistry and then fills
 * the fields by name. An extra column is merely logged, while a difference that could shift data
 * throws. The registry is shared state, so the Sheet fixture registers Mine before each test and
 * clears it afterwards.
 */
#include "storage/spec/sheet_data.h"

#include <gmock/gmock.h>

#include "base/strings.h"
#include "storage/lz4_size_prefixed_block.h"
#include "storage/spec/sheet_writer.h"
#include "storage/spec/spec_data_enum_helper.h"
#include "support/log_capture.h"

namespace storage {
namespace {

using base::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

QS_ENUM(eOre, IRON = 1, GOLD = 5);

struct Mine {
    int id = 0;
    std::vector<eOre> ores;
    // A default other than zero shows whether a short row really left the field alone.
    float rate = 1.5f;

    // Writing and reading both go through this list. The row type is deduced, so it takes a const
    // row to write and a mutable one to fill.
    static void VisitColumns(auto& row, auto&& visit) {
        visit("id", row.id);
        visit("ores", row.ores);
        visit("rate", row.rate);
    }
    bool operator==(const Mine&) const = default;
};

struct Payload {
    std::optional<SheetData<Mine>> Mines;
    QS_FIELDS(Mines)
};

class Sheet : public testing::Test {
protected:
    Sheet() { SpecColumnRegistry::Register(typeid(Mine), _columns); }
    ~Sheet() override { SpecColumnRegistry::Clear(); }

    /// `columns` reads "name=type name=type".
    static std::vector<std::optional<Mine>> Read(std::string_view columns, std::string_view rows) {
        // No sheet name is set here; the 'TMine' in the messages comes from the registered
        // columns.
        SpecColumnRegistry::Snapshot stored;
        for (const std::string& column : base::Split(columns, ' ')) {
            stored.ColumnNames.push_back(base::Split(column, '=')[0]);
            stored.ColumnTypes.push_back(base::Split(column, '=')[1]);
        }
        return SheetDataFormatter<Mine>::Deserialize(WriteSheet(stored, Json::Parse(rows).AsArray()))->Data;
    }

    const SpecColumnRegistry::Snapshot _columns{"TMine", {"id", "ores", "rate"}, {"int", "enum[]:eOre", "float"}};
    support::LogCapture _log;
};

TEST_F(Sheet, WhatThePackerWritesReadsBackSilently) {
    const Mine mine{7, {eOre::GOLD, eOre::IRON}, 0.1f};
    // The null row keeps its place and reads back as nullopt, so row positions do not move.
    const base::Bytes packed = WritePayload(Json::Object{{"Mines", WriteSheet(_columns, {WriteRow(mine), nullptr})}});
    const auto payload = base::FromMessagePack<Payload>(LZ4SizePrefixedBlock::Decompress(packed));

    EXPECT_THAT(payload.Mines->Data, ElementsAre(mine, std::nullopt));
    EXPECT_TRUE(_log.Messages().empty());
    EXPECT_THROW(base::ToJson(payload), std::logic_error);
}

TEST_F(Sheet, ColumnsAreMatchedByNameAndUnknownOnesDropped) {
    // The cells follow the sheet's order: 2.5 goes to rate, "x" is dropped, 7 goes to id and 5
    // becomes GOLD. The capital in "Enum" is accepted, while "Int" and "eore" are mismatches in
    // the tests below.
    EXPECT_THAT(Read("rate=float new=string id=int ores=Enum[]:eOre", R"([[2.5, "x", 7, [5]]])"),
                ElementsAre(Mine{7, {eOre::GOLD}, 2.5f}));
    EXPECT_THAT(_log.Messages(), ElementsAre("[SpecData] 컬럼 스키마 차이 - sheet 'TMine': 모르는 컬럼 'new'"));
    EXPECT_TRUE(_log.Errors().empty());
}

TEST_F(Sheet, ShortRowsKeepTheDefaultsAndLongOnesAreCut) {
    EXPECT_THAT(Read("id=int ores=enum[]:eOre rate=float", "[[1], [2, [], 3, 4]]"),
                ElementsAre(Mine{1, {}, 1.5f}, Mine{2, {}, 3}));
    // The same with id and ores swapped, so that cutting and filling up follow the sheet's columns
    // and not those of the struct.
    EXPECT_THAT(Read("ores=enum[]:eOre id=int rate=float", "[[[], 1], [[], 2, 3, 4]]"),
                ElementsAre(Mine{1, {}, 1.5f}, Mine{2, {}, 3}));
}

TEST_F(Sheet, OneErrorListsEveryFinding) {
    // Even without rows the columns are checked. The findings are gathered first, and the missing
    // column comes last, after the whole sheet has been looked at.
    EXPECT_THROW(Read("new=int id=int id=int ores=enum[]:eore", "[]"), SpecColumnSchemaException);
    EXPECT_THAT(
        _log.Errors(),
        ElementsAre("[SpecData] 컬럼 스키마 차이 - sheet 'TMine': 모르는 컬럼 'new', 컬럼명 중복 'id', 타입 불일치 "
                    "'ores' (expected 'enum[]:eOre', actual 'enum[]:eore'), 없어진 컬럼 'rate'"));
}

TEST_F(Sheet, AnythingThatCouldShiftDataIsFatal) {
    for (const char* columns : {"id=int ores=enum[]:eOre", "id=Int ores=enum[]:eOre rate=float",
                                "id=int ores=enum:eOre rate=float", "id=int id=int ores=enum[]:eOre rate=float"}) {
        EXPECT_THROW(Read(columns, "[]"), SpecColumnSchemaException) << columns;
    }
    // With a registered type the columns must be present, and "struct" must come before "data".
    const std::pair<const char*, const char*> sheets[] = {{R"({"struct": null})", "비어 있어"},
                                                          {R"({"data": [], "struct": []})", "먼저 나와"}};
    for (const auto& [sheet, reason] : sheets) {
        EXPECT_THAT([&] { SheetDataFormatter<Mine>::Deserialize(Json::Parse(sheet)); },
                    ThrowsMessage<SpecColumnSchemaException>(HasSubstr(reason)));
    }
}

TEST_F(Sheet, ABadCellIsNamed) {
    // Rows are counted from 1: the short first row is fine, and the text in the second is the bad
    // cell.
    EXPECT_THAT([] { Read("id=int ores=enum[]:eOre rate=float", R"([[1], [2, [], "fast"]])"); },
                ThrowsMessage<base::JsonError>(HasSubstr("sheet 'TMine', row 2, column 'rate'")));
}

TEST_F(Sheet, AnUnregisteredTypeIsReadAsStored) {
    SpecColumnRegistry::Clear();
    const auto read = [](const char* text) { return SheetDataFormatter<Mine>::Deserialize(Json::Parse(text)); };
    // With nothing registered there is nothing to compare, so a null "struct" is accepted and
    // cells follow the order of VisitColumns: 3 goes to id.
    EXPECT_THAT(read(R"({"data": [[3]], "struct": null})")->Data, ElementsAre(Mine{.id = 3}));
    // Null data gives a sheet without rows, whereas a null sheet gives no sheet at all.
    EXPECT_TRUE(read(R"({"data": null})")->Data.empty());
    EXPECT_FALSE(read("null"));
}

TEST(SpecDataEnumHelper, TakesExactNamesOnly) {
    const std::string texts[] = {"GOLD", "gold", "5", "", "IRON"};
    // Names that do not match are left out without a placeholder, so the result can be shorter
    // than the input; the order stays.
    EXPECT_THAT(SpecDataEnumHelper::Parse<eOre>(texts), ElementsAre(eOre::GOLD, eOre::IRON));
}

}  // namespace
}  // namespace storage
