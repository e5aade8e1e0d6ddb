#include "storage/spec/resource_loaders.h"

#include "base/format.h"
#include "storage/spec/shipped_database.h"

namespace storage {
namespace {

DocDbStreamingLoader& Shipped() {
    return DocDbStreamingLoader::Instance();
}

/// Several matches are no error: the first one stored wins.
template <class T>
std::optional<T> FindFirst(const std::optional<Collection<T>>& collection, const auto& matches) {
    std::vector<T> records = Find(collection, matches);
    return records.empty() ? std::nullopt : std::optional(std::move(records.front()));
}

int GetVersion(const auto& collection, const auto& matches) {
    const auto info = FindFirst(collection, matches);
    return info ? info->Version : 0;
}

auto IsText(SpecEnvironment environment, SpecType type, const std::optional<std::string>& subType) {
    return [=](const auto& record) {
        return record.Environment == environment && record.Type == type && record.SubType == subType;
    };
}

auto IsGame(SpecEnvironment environment, SpecPlatform platform) {
    return [=](const auto& record) { return record.Environment == environment && record.Platform == platform; };
}

template <class T>
std::optional<T> FindLevel(const std::optional<Collection<T>>& collection, SpecEnvironment environment,
                           std::string_view group, std::string_view levelId) {
    if (group.empty() || levelId.empty()) return std::nullopt;
    return FindById(collection, T::GenId(environment, group, levelId));
}

}  // namespace

int ISpecDataResourceLoader::GetSpecVersion(SpecEnvironment environment, SpecType type,
                                            const std::optional<std::string>& subType) {
    return GetVersion(Shipped().GetSpecCollection(GetKey()), IsText(environment, type, subType));
}

std::optional<std::string> ISpecDataResourceLoader::GetSpecData(SpecEnvironment environment, SpecType type,
                                                                const std::optional<std::string>& subType) {
    const auto binary = FindFirst(Shipped().GetSpecBinaryCollection(GetKey()), IsText(environment, type, subType));
    return binary ? TextOfBlock(binary->BinaryData) : std::nullopt;
}

int ISpecDataResourceLoader::GetSpecLanguageVersion(SpecEnvironment environment) {
    return GetSpecVersion(environment, SpecType::Language, std::nullopt);
}

std::optional<std::string> ISpecDataResourceLoader::GetSpecLanguage(SpecEnvironment environment) {
    return GetSpecData(environment, SpecType::Language, std::nullopt);
}

int ISpecDataResourceLoader::GetSpecEtcVersion(SpecEnvironment environment) {
    return GetSpecVersion(environment, SpecType::EtcSpec, std::nullopt);
}

std::optional<std::string> ISpecDataResourceLoader::GetSpecEtc(SpecEnvironment environment) {
    return GetSpecData(environment, SpecType::EtcSpec, std::nullopt);
}

int ISpecDataResourceLoader::GetSpecGameVersion(SpecEnvironment environment, SpecPlatform platform) {
    return GetVersion(Shipped().GetSpecMsgPackCollection(GetKey()), IsGame(environment, platform));
}

std::optional<base::Bytes> ISpecDataResourceLoader::GetSpecGame(SpecEnvironment environment, SpecPlatform platform) {
    auto binary = FindFirst(Shipped().GetSpecMsgPackBinaryCollection(GetKey()), IsGame(environment, platform));
    return binary ? std::optional(std::move(binary->BinaryData)) : std::nullopt;
}

std::optional<std::string> ISpecDataLevelResourceLoader::GetLevelData(std::string_view group, std::string_view levelId,
                                                                      SpecEnvironment environment) {
    const auto binary = FindLevel(Shipped().GetLevelDataBinaryCollection(GetKey()), environment, group, levelId);
    return binary ? TextOfBlock(binary->BinaryData) : std::nullopt;
}

int ISpecDataLevelResourceLoader::GetLevelDataVersion(std::string_view group, std::string_view levelId,
                                                      SpecEnvironment environment) {
    const auto info = FindLevel(Shipped().GetLevelDataCollection(GetKey()), environment, group, levelId);
    return info ? info->PatchCount : 0;
}

LevelVersions ISpecDataLevelResourceLoader::GetAllLevelDataVersion(SpecEnvironment environment) {
    const auto isInEnvironment = [environment](const DBLevelDataInfo& info) { return info.Environment == environment; };
    LevelVersions versions;
    for (const DBLevelDataInfo& info : Find(Shipped().GetLevelDataCollection(GetKey()), isInEnvironment)) {
        versions[{info.Group, info.LevelId}] = info.PatchCount;
    }
    return versions;
}

GroupVersions ISpecDataLevelResourceLoader::GetAllLevelDataVersionByGroup(std::string_view group,
                                                                          SpecEnvironment environment) {
    if (group.empty()) return {};
    GroupVersions versions;
    for (const auto& [level, version] : GetAllLevelDataVersion(environment)) {
        if (level.first == group) versions[level.second] = version;
    }
    return versions;
}

int ISpecDataLevelResourceLoader::GetAllLevelDataCountByGroup(std::string_view group, SpecEnvironment environment) {
    return static_cast<int>(GetAllLevelDataVersionByGroup(group, environment).size());
}

std::vector<std::string> ISpecDataLevelResourceLoader::GetAllLevelIdByGroup(std::string_view group,
                                                                            SpecEnvironment environment) {
    const auto infos = Shipped().GetLevelDataCollection(GetKey());
    if (!infos) return {};
    try {
        // ';' is the character after ':', so the range holds exactly the ids that start with the first bound.
        auto ids = infos->IdsBetween(base::Format("{0}:{1}:", environment, group),
                                     base::Format("{0}:{1};", environment, group));
        for (std::string& id : ids) id.erase(0, id.rfind(':') + 1);
        return ids;
    } catch (const DatabaseError&) {
        // The cached levels must still be listed when the shipped ones cannot be read.
        return {};
    }
}

}  // namespace storage
