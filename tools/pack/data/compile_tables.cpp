/*
 * Turns the parsed files of each table into typed rows with unique keys, and packs the finished
 * tables into the payload. One TableCompiler takes all files of a table, since keys must be unique
 * and automatic numbers must continue across them. Rows are added together with their origins, so
 * an index into one is valid for the other, and later checks can lead a row back to its source.
 */
#include <algorithm>

#include <fmt/format.h>

#include "pack/data/cells.h"
#include "pack/data/game_data.h"
#include "storage/spec/sheet_writer.h"

namespace pack {
namespace {

class TableCompiler {
public:
    TableCompiler(const game::SpecSheet& sheet, Context& context) : _table{.sheet = &sheet}, _context(context) {}

    void AddFile(const CsvFile& file) {
        // The header is checked before any row, so a file with an unknown or repeated column adds
        // nothing. Rows then run in separate calls, so that a fault in one does not keep the
        // others from being checked.
        file.RequireColumnsAmong(_table.sheet->ColumnNames);
        for (const CsvFile::Row& row : file.rows) Reporting(_context, [&] { AddRow(file, row); });
    }

    // Moves the table out, so this must be the last call on a compiler.
    CompiledTable Finish() { return std::move(_table); }

private:
    void AddRow(const CsvFile& file, const CsvFile::Row& row) {
        base::Json::Array cells;
        // Cells follow the sheet's column order, not the file's, which puts the key in front.
        for (const game::SpecColumn& column : _table.sheet->columns) cells.push_back(ParseCell(column, file, row));

        const Origin origin = file.OriginOf(row);
        base::Json& key = cells.front();
        // A file without the key column gets its integer keys by counting on: after keys 5 and 9
        // the next is 10, and an empty table starts at 1. If the column is there, an empty cell is
        // a fault, because its parsed 0 would pass for a real key. Text keys are not made up.
        if (key.IsInteger() && !file.HasColumn(KeyColumn())) {
            key = _highestKey + 1;
        } else if (file.Cell(row, KeyColumn()).empty()) {
            throw origin.Fault(KeyColumn(), "a row needs a key");
        }
        if (key.IsInteger()) _highestKey = std::max(_highestKey, key.AsInt64());

        // Keys are compared as text, and the origin of the first holder is kept so that a
        // duplicate can point to it.
        const auto [first, isNew] = _keys.try_emplace(key.ToString(), origin);
        if (!isNew) {
            throw origin.Fault(KeyColumn(), fmt::format("{} is already the key of {}:{}", first->first,
                                                        first->second.file.string(), first->second.line));
        }
        // Moving the cells comes last because key refers to an element of them. All throws lie
        // above, so rows and origins grow together.
        _table.rows.push_back(std::move(cells));
        _table.origins.push_back(origin);
    }

    const std::string& KeyColumn() const { return _table.sheet->ColumnNames.front(); }

    CompiledTable _table;
    Context& _context;
    std::map<std::string, Origin> _keys;
    std::int64_t _highestKey = 0;
};

base::Json WriteSheet(const CompiledTable& table) {
    const game::SpecSheet& sheet = *table.sheet;
    return storage::WriteSheet({std::string(sheet.name), sheet.ColumnNames, sheet.ColumnTypes},
                               base::Json::Array(table.rows.begin(), table.rows.end()));
}

}  // namespace

std::map<std::string, CompiledTable, std::less<>> CompileTables(const DataSources::Groups& groups, Context& context) {
    std::map<std::string, CompiledTable, std::less<>> tables;
    for (const auto& [name, files] : groups) {
        const game::SpecSheet* sheet = game::SpecColumnSnapshot::Find(name);
        if (!sheet) {
            context.Error(files.front().path, 0, "there is no table named " + name);
            continue;
        }
        TableCompiler compiler(*sheet, context);
        for (const CsvFile& file : files) Reporting(context, [&] { compiler.AddFile(file); });
        tables[name] = compiler.Finish();
    }
    return tables;
}

base::Bytes GameData::TablePayload() const {
    base::Json::Object sheets;
    // The map is sorted by name, so the order of the sheets does not depend on the order in which
    // files were read.
    for (const auto& [name, table] : tables) sheets.emplace_back(name, WriteSheet(table));
    return storage::WritePayload(base::Json::Object{{std::string(game::kSheetsKey), std::move(sheets)}});
}

GameData GameData::Compile(const DataSources& sources, Context& context) {
    return {.tables = CompileTables(sources.tables, context),
            .stages = CompileStages(sources.stages, context),
            .texts = CompileTexts(sources.texts, context)};
}

}  // namespace pack
