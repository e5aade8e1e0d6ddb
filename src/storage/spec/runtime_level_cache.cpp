#include "storage/spec/runtime_level_cache.h"

#include <algorithm>
#include <set>

#include "storage/spec/runtime_database.h"

namespace storage {
namespace {

using Fallback = RuntimeSpecDataCacheFallback;

IRuntimeDocDbLoader& Cache() {
    return RuntimeDocDbLoader::Instance();
}

bool ConsultsCache(SpecDataSource source) {
    return HasFlag(source, SpecDataSource::Cache);
}

/// The hook's answer; an empty one when the hook is unset or the built-in source is not consulted.
template <class Answer, class... Parameters>
Answer AskBuiltin(SpecDataSource source, const std::function<Answer(Parameters...)>& hook, const auto&... arguments) {
    return HasFlag(source, SpecDataSource::Builtin) && hook ? hook(arguments...) : Answer{};
}

template <class Versions>
Versions KeepHigher(Versions local, const Versions& build) {
    for (const auto& [key, version] : build) {
        int& merged = local.try_emplace(key, version).first->second;
        merged = std::max(merged, version);
    }
    return local;
}

}  // namespace

LevelVersions IRuntimeSpecDataLevelCache::MergeLevelVersions(LevelVersions local, const LevelVersions& build) {
    return KeepHigher(std::move(local), build);
}

GroupVersions IRuntimeSpecDataLevelCache::MergeLevelVersionsByGroup(GroupVersions local, const GroupVersions& build) {
    return KeepHigher(std::move(local), build);
}

bool IRuntimeSpecDataLevelCache::SaveLevelData(std::string_view group, std::string_view levelId, int version,
                                               std::optional<std::string> data) {
    if (group.empty() || levelId.empty()) return false;
    const std::string password = GetKey();
    const auto infos = Cache().GetLevelInfoCollection(password);
    const auto texts = Cache().GetLevelDataCollection(password);
    if (!infos || !texts) return false;
    const RtLevelKey key{RtLevelKey::GenId(group, levelId), std::string(group), std::string(levelId)};
    return RuntimeSpecDBLoader::RunInTransaction(password, [&] {
        infos->Upsert(key.Id, {key, version});
        texts->Upsert(key.Id, {key, std::move(data)});
    });
}

SourceVersions IRuntimeSpecDataLevelCache::VersionsOf(std::string_view group, std::string_view levelId,
                                                      SpecDataSource source) {
    if (group.empty() || levelId.empty()) return {};
    return {.cached = ConsultsCache(source) ? GetLevelDataVersionLocalInternal(group, levelId) : 0,
            .builtin = AskBuiltin(source, Fallback::GetLevelVersion, group, levelId)};
}

std::optional<std::string> IRuntimeSpecDataLevelCache::GetLevelData(std::string_view group, std::string_view levelId,
                                                                    SpecDataSource source) {
    const SourceVersions versions = VersionsOf(group, levelId, source);
    if (versions.UsesCache()) return GetLevelDataLocalInternal(group, levelId);
    return versions.UsesBuiltin() ? AskBuiltin(source, Fallback::GetLevel, group, levelId) : std::nullopt;
}

int IRuntimeSpecDataLevelCache::GetLevelDataVersion(std::string_view group, std::string_view levelId,
                                                    SpecDataSource source) {
    return VersionsOf(group, levelId, source).Newest();
}

LevelVersions IRuntimeSpecDataLevelCache::GetAllLevelDataVersion(SpecDataSource source) {
    return MergeLevelVersions(ConsultsCache(source) ? GetAllLevelDataVersionLocalInternal() : LevelVersions{},
                              AskBuiltin(source, Fallback::GetAllLevelVersionAll));
}

GroupVersions IRuntimeSpecDataLevelCache::GetAllLevelDataVersionByGroup(std::string_view group, SpecDataSource source) {
    if (group.empty()) return {};
    return MergeLevelVersionsByGroup(
        ConsultsCache(source) ? GetAllLevelDataVersionByGroupLocalInternal(group) : GroupVersions{},
        AskBuiltin(source, Fallback::GetAllLevelVersionByGroup, group));
}

int IRuntimeSpecDataLevelCache::GetAllLevelDataCountByGroup(std::string_view group, SpecDataSource source) {
    return static_cast<int>(GetAllLevelDataVersionByGroup(group, source).size());
}

std::vector<std::string> IRuntimeSpecDataLevelCache::GetAllLevelIdByGroup(std::string_view group,
                                                                          SpecDataSource source) {
    if (group.empty()) return {};
    std::set<std::string> ids;
    if (ConsultsCache(source)) {
        for (std::string& id : GetAllLevelIdByGroupLocalInternal(group)) ids.insert(std::move(id));
    }
    for (std::string& id : AskBuiltin(source, Fallback::GetAllLevelIdByGroup, group)) ids.insert(std::move(id));
    return {ids.begin(), ids.end()};
}

std::optional<std::string> IRuntimeSpecDataLevelCache::GetLevelDataLocalInternal(std::string_view group,
                                                                                 std::string_view levelId) {
    auto level = FindById(Cache().GetLevelDataCollection(GetKey()), RtLevelData::GenId(group, levelId));
    return level ? std::move(level->Data) : std::nullopt;
}

int IRuntimeSpecDataLevelCache::GetLevelDataVersionLocalInternal(std::string_view group, std::string_view levelId) {
    const auto info = FindById(Cache().GetLevelInfoCollection(GetKey()), RtLevelInfo::GenId(group, levelId));
    return info ? info->Version : 0;
}

LevelVersions IRuntimeSpecDataLevelCache::GetAllLevelDataVersionLocalInternal() {
    LevelVersions versions;
    if (const auto infos = Cache().GetLevelInfoCollection(GetKey())) {
        for (const RtLevelInfo& info : infos->FindAll()) versions[{info.Group, info.LevelId}] = info.Version;
    }
    return versions;
}

GroupVersions IRuntimeSpecDataLevelCache::GetAllLevelDataVersionByGroupLocalInternal(std::string_view group) {
    const auto isInGroup = [group](const RtLevelInfo& info) { return info.Group == group; };
    GroupVersions versions;
    for (const RtLevelInfo& info : Find(Cache().GetLevelInfoCollection(GetKey()), isInGroup)) {
        versions[info.LevelId] = info.Version;
    }
    return versions;
}

std::vector<std::string> IRuntimeSpecDataLevelCache::GetAllLevelIdByGroupLocalInternal(std::string_view group) {
    try {
        std::vector<std::string> ids;
        for (const auto& [id, version] : GetAllLevelDataVersionByGroupLocalInternal(group)) ids.push_back(id);
        return ids;
    } catch (const std::exception&) {
        // The shipped levels must still be listed when the cache cannot be read.
        return {};
    }
}

}  // namespace storage
