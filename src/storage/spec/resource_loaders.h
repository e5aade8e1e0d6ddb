// Reading the shipped database. While it cannot be opened, every answer is 0, none or empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "storage/spec/spec_types.h"

namespace storage {

class ISpecDataResourceLoaderKey {
public:
    virtual ~ISpecDataResourceLoaderKey() = default;
    /// The password of the shipped database.
    virtual std::string GetKey() = 0;

protected:
    static constexpr SpecEnvironment kAuto = SpecEnvironmentUtil::AutoEnvironment;
};

/// The game payload, the language texts and the etc data. A host supplies GetKey.
class ISpecDataResourceLoader : public virtual ISpecDataResourceLoaderKey {
public:
    int GetSpecLanguageVersion(SpecEnvironment environment = kAuto);
    std::optional<std::string> GetSpecLanguage(SpecEnvironment environment = kAuto);
    int GetSpecEtcVersion(SpecEnvironment environment = kAuto);
    std::optional<std::string> GetSpecEtc(SpecEnvironment environment = kAuto);
    int GetSpecGameVersion(SpecEnvironment environment = kAuto,
                           SpecPlatform platform = SpecEnvironmentUtil::AutoPlatform);
    /// Still compressed: the game-data loader unpacks it.
    std::optional<base::Bytes> GetSpecGame(SpecEnvironment environment = kAuto,
                                           SpecPlatform platform = SpecEnvironmentUtil::AutoPlatform);

protected:
    virtual int GetSpecVersion(SpecEnvironment environment, SpecType type, const std::optional<std::string>& subType);
    virtual std::optional<std::string> GetSpecData(SpecEnvironment environment, SpecType type,
                                                   const std::optional<std::string>& subType);
};

/// The levels. A host supplies GetKey.
class ISpecDataLevelResourceLoader : public virtual ISpecDataResourceLoaderKey {
public:
    std::optional<std::string> GetLevelData(std::string_view group, std::string_view levelId,
                                            SpecEnvironment environment = kAuto);
    int GetLevelDataVersion(std::string_view group, std::string_view levelId, SpecEnvironment environment = kAuto);
    LevelVersions GetAllLevelDataVersion(SpecEnvironment environment = kAuto);
    GroupVersions GetAllLevelDataVersionByGroup(std::string_view group, SpecEnvironment environment = kAuto);
    int GetAllLevelDataCountByGroup(std::string_view group, SpecEnvironment environment = kAuto);
    /// Sorted as texts: "10" comes before "2".
    std::vector<std::string> GetAllLevelIdByGroup(std::string_view group, SpecEnvironment environment = kAuto);
};

}  // namespace storage
