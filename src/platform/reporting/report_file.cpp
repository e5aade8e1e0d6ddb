#include "platform/reporting/report_file.h"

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
    const std::string text = ReadTextFile(_path);
    const std::size_t lineEnd = text.find('\n', text.size() / 2);
    // Not synced, unlike a save: that would stall the frame.
    std::ofstream(_path, std::ios::trunc) << (lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
    Open();
}

}  // namespace platform
