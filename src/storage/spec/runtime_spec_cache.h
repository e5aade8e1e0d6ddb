// The cache of the newest game payload, language texts and etc data that the server has sent. A read can also consult
// the shipped database, and then answers from whichever has the newer version; a tie goes to the cache.
// While the cache cannot be opened its versions read 0, its payloads none, and saves fail.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "storage/spec/spec_types.h"

namespace storage {

struct RtSpecExperimentInfo;

/// How the caches reach the shipped database. The game sets the hooks; an unset one means that it has nothing.
struct RuntimeSpecDataCacheFallback {
    using Text = std::optional<std::string>;

    static inline std::function<int(SpecType)> GetSpecVersion;
    static inline std::function<std::optional<base::Bytes>(SpecType)> GetSpecBinary;
    static inline std::function<Text(SpecType)> GetSpecString;
    static inline std::function<int(std::string_view group, std::string_view levelId)> GetLevelVersion;
    static inline std::function<Text(std::string_view group, std::string_view levelId)> GetLevel;
    static inline std::function<LevelVersions()> GetAllLevelVersionAll;
    static inline std::function<GroupVersions(std::string_view group)> GetAllLevelVersionByGroup;
    static inline std::function<int(std::string_view group)> GetAllLevelCountByGroup;
    static inline std::function<std::vector<std::string>(std::string_view group)> GetAllLevelIdByGroup;
};

/// What each source holds of one payload; 0 where it has none or was not consulted.
struct SourceVersions {
    int cached = 0;
    int builtin = 0;

    int Newest() const { return cached > builtin ? cached : builtin; }
    bool UsesCache() const { return cached > 0 && cached >= builtin; }
    bool UsesBuiltin() const { return builtin > 0 && builtin > cached; }
};

class IRuntimeSpecDataCacheKey {
public:
    virtual ~IRuntimeSpecDataCacheKey() = default;
    /// The password of the cache database.
    virtual std::string GetKey() = 0;
};

/// A host supplies GetKey. No save compares versions: the last one wins.
class IRuntimeSpecDataCache : public virtual IRuntimeSpecDataCacheKey {
public:
    static constexpr std::size_t MaxExperimentKeyLength = 256;
    static bool IsValidExperimentKey(std::string_view experimentKey);

    int GetSpecGameVersion(SpecDataSource source);
    std::optional<base::Bytes> GetSpecGame(SpecDataSource source);
    bool SaveSpecGame(int version, base::ByteView data);

    int GetSpecLanguageVersion(SpecDataSource source);
    std::optional<std::string> GetSpecLanguage(SpecDataSource source);
    bool SaveSpecLanguage(int version, std::string_view data);

    int GetSpecEtcVersion(SpecDataSource source);
    std::optional<std::string> GetSpecEtc(SpecDataSource source);
    bool SaveSpecEtc(int version, std::string_view data);

    // Experiments are only ever cached. One that was saved with a spec version below 1 reads as absent.
    bool SaveSpecGameExperiment(int specVersion, const SpecExperiment& experiment, base::ByteView data);
    std::optional<base::Bytes> GetSpecGameExperiment(std::string_view experimentKey);
    int GetSpecGameExperimentSpecVersion(std::string_view experimentKey);
    SpecExperiment GetSpecGameExperimentInfo(std::string_view experimentKey);

protected:
    virtual int ResolveSpecVersion(SpecType type, SpecDataSource source);
    virtual std::optional<base::Bytes> ResolveSpecBinary(SpecType type, SpecDataSource source);
    virtual std::optional<std::string> ResolveSpecString(SpecType type, SpecDataSource source);
    virtual int GetSpecVersionInternal(SpecType type);
    virtual std::optional<base::Bytes> GetSpecBinaryInternal(SpecType type);
    virtual std::optional<std::string> GetSpecStringInternal(SpecType type);
    virtual bool SaveSpecBinaryInternal(SpecType type, int version, std::optional<base::Bytes> data);
    virtual bool SaveSpecStringInternal(SpecType type, int version, std::string_view data);
    virtual std::optional<RtSpecExperimentInfo> GetSpecExperimentInfoInternal(SpecType type,
                                                                              std::string_view experimentKey);
    virtual std::optional<base::Bytes> GetSpecExperimentBinaryInternal(SpecType type, std::string_view experimentKey);
    virtual bool SaveSpecExperimentInternal(SpecType type, int specVersion, const SpecExperiment& experiment,
                                            base::ByteView data);

private:
    SourceVersions VersionsOf(SpecType type, SpecDataSource source);
    std::optional<RtSpecExperimentInfo> FindGameExperiment(std::string_view experimentKey);
};

}  // namespace storage
