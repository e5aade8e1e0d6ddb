#include "storage/spec/spec_column_map.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

#include "base/strings.h"

namespace storage {
namespace {

std::unordered_map<std::type_index, SpecColumnRegistry::Snapshot>& Snapshots() {
    static std::unordered_map<std::type_index, SpecColumnRegistry::Snapshot> snapshots;
    return snapshots;
}

std::string_view TextOrEmpty(const base::Json& value) {
    return value.IsNull() ? std::string_view() : value.AsString();
}

/// Matches stored columns one by one and notes what does not fit.
class ColumnMatcher {
public:
    ColumnMatcher(const SpecColumnRegistry::Snapshot& expected, SpecColumnDiagnostics& diagnostics)
        : _expected(expected), _diagnostics(diagnostics), _isTaken(expected.ColumnNames.size()) {}

    int Match(const base::Json& column) {
        if (!column.IsObject()) throw base::JsonError("A column entry is not a map.");
        const std::string_view name = TextOrEmpty(column["name"]);
        const std::string_view type = TextOrEmpty(column["type"]);

        const auto field = std::ranges::find(_expected.ColumnNames, name) - _expected.ColumnNames.begin();
        if (field == std::ssize(_expected.ColumnNames)) {
            return Drop(_diagnostics.UnknownColumnCount, fmt::format("모르는 컬럼 '{}'", name));
        }
        if (_isTaken[field]) return Drop(_diagnostics.DuplicateColumnCount, fmt::format("컬럼명 중복 '{}'", name));
        _isTaken[field] = true;

        const std::string& expectedType = _expected.ColumnTypes[field];
        if (SpecColumnMap::IsSameType(expectedType, type)) return static_cast<int>(field);
        return Drop(_diagnostics.MismatchedTypeCount,
                    fmt::format("타입 불일치 '{}' (expected '{}', actual '{}')", name, expectedType, type));
    }

    void NoteMissingFields() {
        for (std::size_t field = 0; field < _isTaken.size(); ++field) {
            if (_isTaken[field]) continue;
            ++_diagnostics.MissingFieldCount;
            Note(fmt::format("없어진 컬럼 '{}'", _expected.ColumnNames[field]));
        }
    }

    void Note(std::string_view finding) {
        std::string& detail = _diagnostics.Detail;
        detail += detail.empty() ? fmt::format("sheet '{}': ", _expected.SheetName) : ", ";
        detail += finding;
    }

private:
    int Drop(int& count, std::string_view finding) {
        ++count;
        Note(finding);
        return SpecColumnMap::NoField;
    }

    const SpecColumnRegistry::Snapshot& _expected;
    SpecColumnDiagnostics& _diagnostics;
    std::vector<bool> _isTaken;
};

}  // namespace

void SpecColumnRegistry::Register(std::type_index rowType, Snapshot columns) {
    if (columns.ColumnNames.size() != columns.ColumnTypes.size()) {
        throw std::invalid_argument(fmt::format("The sheet '{}' needs one type for each column.", columns.SheetName));
    }
    const Snapshot* known = TryGet(rowType);
    if (known && known->ColumnNames == columns.ColumnNames && known->ColumnTypes == columns.ColumnTypes) return;
    Snapshots().insert_or_assign(rowType, std::move(columns));
}

const SpecColumnRegistry::Snapshot* SpecColumnRegistry::TryGet(std::type_index rowType) {
    const auto found = Snapshots().find(rowType);
    return found == Snapshots().end() ? nullptr : &found->second;
}

void SpecColumnRegistry::Clear() {
    Snapshots().clear();
}

bool SpecColumnDiagnostics::IsFatal() const {
    return MismatchedTypeCount > 0 || MissingFieldCount > 0 || DuplicateColumnCount > 0 || ColumnListUnavailable;
}

std::optional<SpecColumnMap::SlotMap> SpecColumnMap::Build(const base::Json& storedColumns,
                                                           const SpecColumnRegistry::Snapshot& expected,
                                                           SpecColumnDiagnostics& diagnostics) {
    diagnostics = {};
    ColumnMatcher matcher(expected, diagnostics);
    if (storedColumns.IsNull()) {
        diagnostics.ColumnListUnavailable = true;
        matcher.Note("컬럼 목록(struct)이 비어 있어 자리 대응표를 만들 수 없음");
        return std::nullopt;
    }
    SlotMap slotToField;
    for (const base::Json& column : storedColumns.AsArray()) slotToField.push_back(matcher.Match(column));
    matcher.NoteMissingFields();
    return slotToField;
}

bool SpecColumnMap::IsIdentity(std::span<const int> slotToField, std::size_t generatedFieldCount) {
    for (int slot = 0; slot < std::ssize(slotToField); ++slot) {
        if (slotToField[slot] != slot) return false;
    }
    return slotToField.size() == generatedFieldCount;
}

bool SpecColumnMap::IsSameType(std::string_view generatedType, std::string_view payloadType) {
    if (generatedType == payloadType) return true;
    const std::string_view head = generatedType.substr(0, generatedType.find(':'));
    const std::string_view keyword = head.substr(0, head.find('['));
    if (!base::EqualsIgnoreCase(keyword, "enum") && !base::EqualsIgnoreCase(keyword, "DateTime")) return false;
    return base::StartsWithIgnoreCase(payloadType, head) &&
           payloadType.substr(head.size()) == generatedType.substr(head.size());
}

}  // namespace storage
