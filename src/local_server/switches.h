#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <string>

namespace local_server {

enum class AppUpdate { None, Optional, Forced };

/// How a test or a script makes the in-process server misbehave. The faults hold from the next request on.
struct Switches {
    struct Failure {
        static constexpr int kNoConnection = 0;
        static constexpr int kAlways = std::numeric_limits<int>::max();

        int Status = 500;  ///< A 2xx status gives a success without data.
        int Times = kAlways;
    };

    bool IsDown = false;
    /// Of real time. The request is carried out at once; only its answer is late, or too late.
    double DelaySeconds = 0;
    bool IsUnderMaintenance = false;
    AppUpdate Update = AppUpdate::None;
    /// By path, such as "/api/player-data/set". A failed request changes nothing.
    std::map<std::string, Failure> FailingRoutes;

    /// Read when the server starts: a packed content folder to offer for download, and how much newer to call it.
    std::filesystem::path ServedFolder;
    int VersionOffset = 0;
};

}  // namespace local_server
