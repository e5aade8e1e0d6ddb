// The vocabulary of the game's downloadable data ("spec data"): the game payload, the language texts, the etc data and
// the levels. Each comes from the read-only database that ships with the game, or from the cache of what the server
// sent later.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/enum.h"

namespace storage {

QS_ENUM(SpecType, Game = 1, Language, EtcSpec, LevelData);
/// Flags: the sources that a read consults.
QS_ENUM(SpecDataSource, Builtin = 1, Cache = 2, All = 3);
QS_ENUM(SpecEnvironment, Dev, Prod, Stage);
QS_ENUM(SpecPlatform, Google, Apple, Amazon, OneStore);
QS_ENUM(SpecGameAb, SpecA, SpecB);

constexpr bool HasFlag(SpecDataSource sources, SpecDataSource source) {
    return (static_cast<int>(sources) & static_cast<int>(source)) != 0;
}

namespace SpecPlatformExtensions {
/// Throws std::out_of_range for a value that is no platform.
std::string ToPlatformString(SpecPlatform platform);
}  // namespace SpecPlatformExtensions

/// What a read without an environment or a platform is for.
namespace SpecEnvironmentUtil {
inline constexpr SpecEnvironment AutoEnvironment = SpecEnvironment::Prod;
inline constexpr SpecPlatform AutoPlatform = SpecPlatform::Google;
}  // namespace SpecEnvironmentUtil

namespace DBSpecInfoConst {
inline constexpr std::string_view DBSpecFileName = "specdata";
inline constexpr std::string_view DBStreamingCopySubDir = "streaming";
inline constexpr std::string_view CollectionSpecName = "specinfo";
inline constexpr std::string_view CollectionSpecBinaryName = "specbinary";
inline constexpr std::string_view CollectionSpecGameMsgPackName = "specgamemsgpackinfo";
inline constexpr std::string_view CollectionSpecGameMsgPackBinaryName = "specgamemsgpackbinary";
inline constexpr std::string_view CollectionLevelName = "levelinfo";
inline constexpr std::string_view CollectionLevelBinaryName = "levelbinary";

inline constexpr std::string_view DBRuntimeFileName = "rt_specdata";
inline constexpr std::string_view DBRuntimeSubDir = "specdata";
inline constexpr std::string_view CollectionRtSpecInfo = "rt_spec_info";
inline constexpr std::string_view CollectionRtSpecBinary = "rt_spec_binary";
inline constexpr std::string_view CollectionRtSpecExperimentInfo = "rt_spec_experiment_info";
inline constexpr std::string_view CollectionRtSpecExperimentBinary = "rt_spec_experiment_binary";
inline constexpr std::string_view CollectionRtLevelInfo = "rt_level_info";
inline constexpr std::string_view CollectionRtLevelData = "rt_level_data";
}  // namespace DBSpecInfoConst

/// Versions by (group, level id).
using LevelVersions = std::map<std::pair<std::string, std::string>, int>;
/// One group's versions by level id.
using GroupVersions = std::map<std::string, int>;

/// The variant of an experiment that a game payload belongs to.
struct SpecExperiment {
    std::string Key;
    std::string Variant;
    int Version = 0;

    bool IsValid() const { return !Key.empty() && !Variant.empty() && Version > 0; }
    std::size_t GetHashCode() const;
    std::string ToString() const;
    bool operator==(const SpecExperiment&) const = default;
};

class SpecDataLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SpecDataSourceEmptyException : public SpecDataLoadException {
public:
    using SpecDataLoadException::SpecDataLoadException;
};

class SpecDataDecompressException : public SpecDataLoadException {
public:
    using SpecDataLoadException::SpecDataLoadException;
};

}  // namespace storage
