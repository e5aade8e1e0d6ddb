#include "storage/spec/runtime_spec_cache.h"

#include "base/strings.h"
#include "storage/lz4_size_prefixed_block.h"
#include "storage/spec/runtime_database.h"

namespace storage {
namespace {

using Fallback = RuntimeSpecDataCacheFallback;

IRuntimeDocDbLoader& Cache() {
    return RuntimeDocDbLoader::Instance();
}

std::string IdOf(SpecType type) {
    return std::to_string(static_cast<int>(type));
}

}  // namespace

bool IRuntimeSpecDataCache::IsValidExperimentKey(std::string_view experimentKey) {
    return !experimentKey.empty() && base::Utf16Length(experimentKey) <= MaxExperimentKeyLength;
}

int IRuntimeSpecDataCache::GetSpecGameVersion(SpecDataSource source) {
    return ResolveSpecVersion(SpecType::Game, source);
}

std::optional<base::Bytes> IRuntimeSpecDataCache::GetSpecGame(SpecDataSource source) {
    return ResolveSpecBinary(SpecType::Game, source);
}

bool IRuntimeSpecDataCache::SaveSpecGame(int version, base::ByteView data) {
    return SaveSpecBinaryInternal(SpecType::Game, version, base::Bytes(data.begin(), data.end()));
}

int IRuntimeSpecDataCache::GetSpecLanguageVersion(SpecDataSource source) {
    return ResolveSpecVersion(SpecType::Language, source);
}

std::optional<std::string> IRuntimeSpecDataCache::GetSpecLanguage(SpecDataSource source) {
    return ResolveSpecString(SpecType::Language, source);
}

bool IRuntimeSpecDataCache::SaveSpecLanguage(int version, std::string_view data) {
    return SaveSpecStringInternal(SpecType::Language, version, data);
}

int IRuntimeSpecDataCache::GetSpecEtcVersion(SpecDataSource source) {
    return ResolveSpecVersion(SpecType::EtcSpec, source);
}

std::optional<std::string> IRuntimeSpecDataCache::GetSpecEtc(SpecDataSource source) {
    return ResolveSpecString(SpecType::EtcSpec, source);
}

bool IRuntimeSpecDataCache::SaveSpecEtc(int version, std::string_view data) {
    return SaveSpecStringInternal(SpecType::EtcSpec, version, data);
}

bool IRuntimeSpecDataCache::SaveSpecGameExperiment(int specVersion, const SpecExperiment& experiment,
                                                   base::ByteView data) {
    return experiment.IsValid() && IsValidExperimentKey(experiment.Key) &&
           SaveSpecExperimentInternal(SpecType::Game, specVersion, experiment, data);
}

std::optional<base::Bytes> IRuntimeSpecDataCache::GetSpecGameExperiment(std::string_view experimentKey) {
    if (!FindGameExperiment(experimentKey)) return std::nullopt;
    return GetSpecExperimentBinaryInternal(SpecType::Game, experimentKey);
}

int IRuntimeSpecDataCache::GetSpecGameExperimentSpecVersion(std::string_view experimentKey) {
    const auto info = FindGameExperiment(experimentKey);
    return info ? info->SpecVersion : 0;
}

SpecExperiment IRuntimeSpecDataCache::GetSpecGameExperimentInfo(std::string_view experimentKey) {
    const auto info = FindGameExperiment(experimentKey);
    return info ? SpecExperiment{info->ExperimentKey, info->Variant, info->ExperimentVersion} : SpecExperiment{};
}

std::optional<RtSpecExperimentInfo> IRuntimeSpecDataCache::FindGameExperiment(std::string_view experimentKey) {
    if (!IsValidExperimentKey(experimentKey)) return std::nullopt;
    const auto info = GetSpecExperimentInfoInternal(SpecType::Game, experimentKey);
    return info && info->SpecVersion > 0 ? info : std::nullopt;
}

SourceVersions IRuntimeSpecDataCache::VersionsOf(SpecType type, SpecDataSource source) {
    SourceVersions versions;
    if (HasFlag(source, SpecDataSource::Cache)) versions.cached = GetSpecVersionInternal(type);
    if (HasFlag(source, SpecDataSource::Builtin) && Fallback::GetSpecVersion) {
        versions.builtin = Fallback::GetSpecVersion(type);
    }
    return versions;
}

int IRuntimeSpecDataCache::ResolveSpecVersion(SpecType type, SpecDataSource source) {
    return VersionsOf(type, source).Newest();
}

std::optional<base::Bytes> IRuntimeSpecDataCache::ResolveSpecBinary(SpecType type, SpecDataSource source) {
    const SourceVersions versions = VersionsOf(type, source);
    if (versions.UsesCache()) return GetSpecBinaryInternal(type);
    return versions.UsesBuiltin() && Fallback::GetSpecBinary ? Fallback::GetSpecBinary(type) : std::nullopt;
}

std::optional<std::string> IRuntimeSpecDataCache::ResolveSpecString(SpecType type, SpecDataSource source) {
    const SourceVersions versions = VersionsOf(type, source);
    if (versions.UsesCache()) return GetSpecStringInternal(type);
    return versions.UsesBuiltin() && Fallback::GetSpecString ? Fallback::GetSpecString(type) : std::nullopt;
}

int IRuntimeSpecDataCache::GetSpecVersionInternal(SpecType type) {
    const auto info = FindById(Cache().GetSpecInfoCollection(GetKey()), IdOf(type));
    return info ? info->Version : 0;
}

std::optional<base::Bytes> IRuntimeSpecDataCache::GetSpecBinaryInternal(SpecType type) {
    auto binary = FindById(Cache().GetSpecBinaryCollection(GetKey()), IdOf(type));
    return binary ? std::move(binary->BinaryData) : std::nullopt;
}

std::optional<std::string> IRuntimeSpecDataCache::GetSpecStringInternal(SpecType type) {
    const auto block = GetSpecBinaryInternal(type);
    return block ? TextOfBlock(*block) : std::nullopt;
}

bool IRuntimeSpecDataCache::SaveSpecBinaryInternal(SpecType type, int version, std::optional<base::Bytes> data) {
    const std::string password = GetKey();
    const auto infos = Cache().GetSpecInfoCollection(password);
    const auto binaries = Cache().GetSpecBinaryCollection(password);
    if (!infos || !binaries) return false;
    return RuntimeSpecDBLoader::RunInTransaction(password, [&] {
        infos->Upsert(IdOf(type), {.Id = static_cast<int>(type), .Type = type, .Version = version});
        binaries->Upsert(IdOf(type), {.Id = static_cast<int>(type), .BinaryData = std::move(data)});
    });
}

bool IRuntimeSpecDataCache::SaveSpecStringInternal(SpecType type, int version, std::string_view data) {
    if (data.empty()) return SaveSpecBinaryInternal(type, version, std::nullopt);
    return SaveSpecBinaryInternal(type, version, LZ4SizePrefixedBlock::CompressFromUtf8String(data));
}

std::optional<RtSpecExperimentInfo> IRuntimeSpecDataCache::GetSpecExperimentInfoInternal(
    SpecType type, std::string_view experimentKey) {
    const std::string id = RtSpecExperimentInfo::GenId(type, experimentKey);
    return FindById(Cache().GetSpecExperimentInfoCollection(GetKey()), id);
}

std::optional<base::Bytes> IRuntimeSpecDataCache::GetSpecExperimentBinaryInternal(SpecType type,
                                                                                  std::string_view experimentKey) {
    const std::string id = RtSpecExperimentInfo::GenId(type, experimentKey);
    auto binary = FindById(Cache().GetSpecExperimentBinaryCollection(GetKey()), id);
    return binary ? std::optional(std::move(binary->BinaryData)) : std::nullopt;
}

bool IRuntimeSpecDataCache::SaveSpecExperimentInternal(SpecType type, int specVersion, const SpecExperiment& experiment,
                                                       base::ByteView data) {
    const std::string password = GetKey();
    const auto infos = Cache().GetSpecExperimentInfoCollection(password);
    const auto binaries = Cache().GetSpecExperimentBinaryCollection(password);
    if (!infos || !binaries) return false;
    const std::string id = RtSpecExperimentInfo::GenId(type, experiment.Key);
    return RuntimeSpecDBLoader::RunInTransaction(password, [&] {
        infos->Upsert(id, {.Id = id,
                           .Type = type,
                           .ExperimentKey = experiment.Key,
                           .Variant = experiment.Variant,
                           .ExperimentVersion = experiment.Version,
                           .SpecVersion = specVersion});
        binaries->Upsert(id, {.Id = id, .BinaryData = base::Bytes(data.begin(), data.end())});
    });
}

}  // namespace storage
