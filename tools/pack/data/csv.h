// The one text format of tables, stages and texts: comma-separated lines under a header, written by hand or printed by
// a Python script. Blank lines and lines that begin with # are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pack/step.h"

namespace pack {

/// Where a row was written. For a script it is the line of what the script printed.
struct Origin {
    fs::path file;
    int line = 0;

    ContentError Fault(std::string_view reason) const { return {file, line, reason}; }
    ContentError Fault(std::string_view column, std::string_view reason) const;
};

struct CsvFile {
    struct Row {
        int line = 0;
        /// No more than there are columns.
        std::vector<std::string> cells;
    };

    fs::path path;
    Row header;
    std::vector<Row> rows;

    /// Throws ContentError.
    static CsvFile Parse(const fs::path& path, std::string_view text);

    Origin OriginOf(const Row& row) const { return {path, row.line}; }
    bool HasColumn(std::string_view column) const;
    /// Empty when the file or the row leaves the column out.
    std::string_view Cell(const Row& row, std::string_view column) const;
    /// Throws for a column that is not among these, or is named twice.
    void RequireColumnsAmong(const std::vector<std::string>& known) const;
};

/// The items of a list cell, "a|b|c".
std::vector<std::string> SplitList(std::string_view cell);

}  // namespace pack
