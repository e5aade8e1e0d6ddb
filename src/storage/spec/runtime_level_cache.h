// The cache of the levels that the server has sent, each under its group (the kind of stage) and its id (the stage
// number as text). Like the spec cache, a read can consult the shipped database too and prefers the newer version.
// An empty group or level id reads as nothing and cannot be saved.
#pragma once

#include "storage/spec/runtime_spec_cache.h"

namespace storage {

/// A host supplies GetKey.
class IRuntimeSpecDataLevelCache : public virtual IRuntimeSpecDataCacheKey {
public:
    // Each level ends with the higher of its two versions.
    static LevelVersions MergeLevelVersions(LevelVersions local, const LevelVersions& build);
    static GroupVersions MergeLevelVersionsByGroup(GroupVersions local, const GroupVersions& build);

    /// The last save wins, whatever its version.
    bool SaveLevelData(std::string_view group, std::string_view levelId, int version, std::optional<std::string> data);

    std::optional<std::string> GetLevelData(std::string_view group, std::string_view levelId, SpecDataSource source);
    int GetLevelDataVersion(std::string_view group, std::string_view levelId, SpecDataSource source);
    LevelVersions GetAllLevelDataVersion(SpecDataSource source);
    GroupVersions GetAllLevelDataVersionByGroup(std::string_view group, SpecDataSource source);
    int GetAllLevelDataCountByGroup(std::string_view group, SpecDataSource source);
    /// Sorted as texts: "10" comes before "2".
    std::vector<std::string> GetAllLevelIdByGroup(std::string_view group, SpecDataSource source);

protected:
    virtual std::optional<std::string> GetLevelDataLocalInternal(std::string_view group, std::string_view levelId);
    virtual int GetLevelDataVersionLocalInternal(std::string_view group, std::string_view levelId);
    virtual LevelVersions GetAllLevelDataVersionLocalInternal();
    virtual GroupVersions GetAllLevelDataVersionByGroupLocalInternal(std::string_view group);
    virtual std::vector<std::string> GetAllLevelIdByGroupLocalInternal(std::string_view group);

private:
    SourceVersions VersionsOf(std::string_view group, std::string_view levelId, SpecDataSource source);
};

}  // namespace storage
