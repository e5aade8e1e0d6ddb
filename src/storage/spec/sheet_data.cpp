#include "storage/spec/sheet_data.h"

#include <fmt/core.h>

#include "base/log.h"

namespace storage {
namespace {

std::string SchemaMessage(std::string_view detail) {
    return fmt::format("[SpecData] 컬럼 스키마 차이 - {}", detail);
}

[[noreturn]] void RefuseSchema(std::string_view detail) {
    const std::string message = SchemaMessage(detail);
    base::LogError(message);
    throw SpecColumnSchemaException(message);
}

}  // namespace

SheetReader::SheetReader(const base::Json& sheet, const SpecColumnRegistry::Snapshot* expected) : _expected(expected) {
    try {
        ReadMembers(sheet.AsObject());
    } catch (const base::JsonError& error) {
        throw base::JsonError(fmt::format("sheet '{}': {}", SheetName(), error.what()));
    }
}

void SheetReader::ReadMembers(const base::Json::Object& members) {
    std::optional<SpecColumnMap::SlotMap> slotToField;
    for (const auto& [key, value] : members) {
        if (key == kSheetColumnsKey && _expected) slotToField = MatchColumns(value);
        if (key == kSheetRowsKey) TakeRows(value, slotToField);
    }
}

SpecColumnMap::SlotMap SheetReader::MatchColumns(const base::Json& storedColumns) const {
    SpecColumnDiagnostics diagnostics;
    auto slotToField = SpecColumnMap::Build(storedColumns, *_expected, diagnostics);
    if (diagnostics.IsFatal()) RefuseSchema(diagnostics.Detail);
    if (diagnostics.HasProblem()) base::LogInfo(SchemaMessage(diagnostics.Detail));
    return std::move(slotToField).value();
}

void SheetReader::TakeRows(const base::Json& rows, const std::optional<SpecColumnMap::SlotMap>& slotToField) {
    if (_expected && !slotToField) {
        RefuseSchema(
            fmt::format("sheet '{}': 컬럼 목록(struct)보다 data 가 먼저 나와 자리 대응표를 만들 수 없음", SheetName()));
    }
    _rows = rows.IsNull() ? std::span<const base::Json>() : rows.AsArray();
    _fieldToSlot.clear();
    if (!slotToField || SpecColumnMap::IsIdentity(*slotToField, _expected->ColumnNames.size())) return;

    _fieldToSlot.resize(_expected->ColumnNames.size());
    for (std::size_t slot = 0; slot < slotToField->size(); ++slot) {
        if (const int field = (*slotToField)[slot]; field != SpecColumnMap::NoField) _fieldToSlot[field] = slot;
    }
}

const base::Json* SheetReader::Cell(std::size_t row, std::size_t field) const {
    if (_expected && field >= _expected->ColumnNames.size()) return nullptr;
    const base::Json::Array& cells = _rows[row].AsArray();
    const std::size_t slot = _fieldToSlot.empty() ? field : _fieldToSlot[field];
    return slot < cells.size() ? &cells[slot] : nullptr;
}

void SheetReader::ReadCell(std::size_t row, std::size_t field, void* value,
                           void (*read)(const base::Json&, void*)) const {
    try {
        if (const base::Json* cell = Cell(row, field)) read(*cell, value);
    } catch (const base::JsonError& error) {
        const std::string column = _expected ? _expected->ColumnNames[field] : std::to_string(field + 1);
        throw base::JsonError(
            fmt::format("sheet '{}', row {}, column '{}': {}", SheetName(), row + 1, column, error.what()));
    }
}

std::string_view SheetReader::SheetName() const {
    return _expected ? std::string_view(_expected->SheetName) : "?";
}

}  // namespace storage
