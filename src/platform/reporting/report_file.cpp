#include "platform/reporting/report_file.h"

#include <fstream>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace platform {

ReportFile& ReportFile::Get() {
    return engine::Engine::Service<ReportFile>();
}

ReportFile::ReportFile() : _path(Platform::Current().DataPath() / kFileName) {}

void ReportFile::Write(std::string_view service, std::string_view operation, base::Json details) {
    base::Json entry =
        base::Json::Object{{"time", engine::Time::UnixMilliseconds()}, {"service", service}, {"operation", operation}};
    if (!details.IsNull()) entry.Set("details", std::move(details));
    const std::string line = entry.Dump() + '\n';
    try {
        if (!_stream.is_open()) Open();
        if (_size + line.size() > kMaxBytes) DropOlderHalf();
        _stream << line << std::flush;
        _size += line.size();
    } catch (const std::runtime_error&) {
        // A full disk is reported by the save, which matters; a lost report does not.
        _stream.close();
    }
}

void ReportFile::Open() {
    TouchFile(_path);
    _size = std::filesystem::file_size(_path);
    _stream = std::ofstream(_path, std::ios::app);
}

void ReportFile::DropOlderHalf() {
    _stream.close();
    // The newer half moves to the front through a small buffer. A copy of the whole file in memory would stay with
    // the process as freed memory that the system does not get back.
    constexpr std::size_t kBufferBytes = 64 * 1024;
    std::vector<char> buffer(kBufferBytes);
    std::fstream file(_path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(static_cast<std::streamoff>(std::filesystem::file_size(_path) / 2));
    file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    std::streamoff readAt = file.tellg();
    std::streamoff kept = 0;
    while (file && readAt >= 0) {
        file.seekg(readAt);
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const std::streamsize count = file.gcount();
        if (count == 0) break;
        file.clear();
        file.seekp(kept);
        file.write(buffer.data(), count);
        readAt += count;
        kept += count;
    }
    file.close();
    // Not synced, unlike a save: that would stall the frame.
    std::filesystem::resize_file(_path, static_cast<std::uintmax_t>(kept));
    Open();
}

}  // namespace platform
