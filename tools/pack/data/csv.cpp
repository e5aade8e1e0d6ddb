/*
 * Reads comma-separated text into a header and rows of trimmed strings, and answers lookups by
 * column name. CsvReader consumes a view of the text from the front and counts lines as it goes,
 * so that faults can name the place. Parse alternates between skipping to a row and reading it;
 * the first row found becomes the header. It also refuses rows longer than the header, a limit on
 * which Cell depends.
 */
#include "pack/data/csv.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/strings.h"

namespace pack {
namespace {

class CsvReader {
public:
    // Copies neither the path nor the text, so both must outlive the reader.
    CsvReader(const fs::path& path, std::string_view text) : _path(path), _rest(text) {}

    /// False at the end of the text.
    bool SkipToRow() {
        while (!_rest.empty()) {
            const std::string_view line = _rest.substr(0, _rest.find('\n'));
            if (!base::IsBlank(line) && !line.starts_with('#')) return true;
            _rest.remove_prefix(line.size());
            EndLine();
        }
        return false;
    }

    CsvFile::Row ReadRow() {
        // The line is noted before reading, since EndLine has already moved the count on when the
        // check below may throw.
        CsvFile::Row row{.line = _line};
        do {
            _rest = base::TrimStart(_rest, " ");
            // A cell is read after each comma, even at the end of a line: "a,,b" gives three cells
            // and "a," gives two, the last one empty.
            row.cells.push_back(Take('"') ? ReadQuotedCell() : ReadPlainCell());
        } while (Take(','));
        // EndLine also fails at the end of the text, which is fine for a last row. Anything left
        // over means that a quoted cell was followed by something other than a comma or a line
        // end, as in "a"b.
        if (!EndLine() && !_rest.empty()) throw ContentError(_path, row.line, "text follows a closing quote");
        return row;
    }

private:
    bool Take(char expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    bool EndLine() {
        ++_line;
        return Take('\n');
    }

    std::string ReadPlainCell() {
        const std::string_view cell = _rest.substr(0, _rest.find_first_of(",\n"));
        _rest.remove_prefix(cell.size());
        return std::string(base::Trim(cell));
    }

    std::string ReadQuotedCell() {
        std::string cell;
        for (;;) {
            const std::size_t end = _rest.find_first_of("\"\n");
            if (end == std::string_view::npos || _rest[end] == '\n') {
                throw ContentError(_path, _line, "a quote is not closed; write a line break as \\n");
            }
            cell += _rest.substr(0, end);
            _rest.remove_prefix(end + 1);
            // A second quote right after the first is a literal one, so the cell goes on: "say
            // ""hi""" gives say "hi". A single quote ends it.
            if (!Take('"')) break;
            cell += '"';
        }
        // The carriage return is dropped too, so that a quoted cell can end a line with Windows
        // line endings.
        _rest = base::TrimStart(_rest, " \r");
        return cell;
    }

    const fs::path& _path;
    std::string_view _rest;
    int _line = 1;
};

}  // namespace

ContentError Origin::Fault(std::string_view column, std::string_view reason) const {
    return Fault(fmt::format("column {}: {}", column, reason));
}

CsvFile CsvFile::Parse(const fs::path& path, std::string_view text) {
    CsvFile file{.path = path};
    CsvReader reader(path, text);
    // A text with no row in it gives an empty header and no rows, without a fault.
    if (reader.SkipToRow()) file.header = reader.ReadRow();
    while (reader.SkipToRow()) {
        const Row& row = file.rows.emplace_back(reader.ReadRow());
        if (row.cells.size() > file.header.cells.size()) {
            throw file.OriginOf(row).Fault("more cells than columns; a cell with a comma goes in quotes");
        }
    }
    return file;
}

bool CsvFile::HasColumn(std::string_view column) const {
    return std::ranges::count(header.cells, column) > 0;
}

std::string_view CsvFile::Cell(const Row& row, std::string_view column) const {
    // An unknown column gives the header's size as index. No row has more cells than that, so the
    // test below fails and the result is empty, as it is for a row that stops early. The view
    // points into the row and is valid as long as its cell is.
    const std::size_t index = std::ranges::find(header.cells, column) - header.cells.begin();
    return index < row.cells.size() ? row.cells[index] : std::string_view();
}

void CsvFile::RequireColumnsAmong(const std::vector<std::string>& known) const {
    for (const std::string& column : header.cells) {
        if (std::ranges::count(known, column) == 0) {
            throw OriginOf(header).Fault(column, "no such column; there are " + base::Join(known, ", "));
        }
        if (std::ranges::count(header.cells, column) > 1) throw OriginOf(header).Fault(column, "is named twice");
    }
}

std::vector<std::string> SplitList(std::string_view cell) {
    // An empty cell is a list of no items, not of one empty item.
    if (cell.empty()) return {};
    std::vector<std::string> items = base::Split(cell, '|');
    for (std::string& item : items) item = std::string(base::Trim(item));
    return items;
}

}  // namespace pack
