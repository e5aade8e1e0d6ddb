// What a phone build would send to outside services stays on this machine: one owner-only file of JSON lines in the
// data folder, each tagged with the service that it was meant for. Nothing here contacts anyone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "base/json.h"

namespace platform {

class ReportFile {
public:
    static constexpr std::string_view kFileName = "reports.jsonl";
    /// On reaching this, the older half is dropped.
    static constexpr std::uintmax_t kMaxBytes = 1 << 20;

    /// The one in the current platform's data folder.
    static ReportFile& Get();

    ReportFile();

    const std::filesystem::path& Path() const { return _path; }
    /// Never fails: a report that cannot be written is dropped.
    void Write(std::string_view service, std::string_view operation, base::Json details = {});

private:
    void Open();
    void DropOlderHalf();

    std::filesystem::path _path;
    std::ofstream _stream;
    std::uintmax_t _size = 0;
};

}  // namespace platform
