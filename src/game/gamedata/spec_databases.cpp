/*
 * Provides the shipped database and the runtime cache as one instance each, with a separate
 * password function for either. RegisterBuildFallback connects the two: it fills the storage
 * side's fallback hooks with functions that read the shipped database.
 */
#include "game/gamedata/spec_databases.h"

#include "platform/platform.h"
#include "storage/spec/passwords.h"

namespace game {
namespace {

using storage::SpecType;

// A type without a case here reports version 0.
int ShippedVersion(SpecType type) {
    switch (type) {
        case SpecType::Game: return SpecDataResourceLoader::Spec().GetSpecGameVersion();
        case SpecType::Language: return SpecDataResourceLoader::Spec().GetSpecLanguageVersion();
        case SpecType::EtcSpec: return SpecDataResourceLoader::Spec().GetSpecEtcVersion();
        default: return 0;
    }
}

// Only the game tables are served as bytes; the language and etc data go through ShippedText.
// Asking for a type in the wrong form gives nullopt.
std::optional<base::Bytes> ShippedBinary(SpecType type) {
    return type == SpecType::Game ? SpecDataResourceLoader::Spec().GetSpecGame() : std::nullopt;
}

std::optional<std::string> ShippedText(SpecType type) {
    switch (type) {
        case SpecType::Language: return SpecDataResourceLoader::Spec().GetSpecLanguage();
        case SpecType::EtcSpec: return SpecDataResourceLoader::Spec().GetSpecEtc();
        default: return std::nullopt;
    }
}

}  // namespace

SpecDataResourceLoader& SpecDataResourceLoader::Instance() {
    // Created on the first call; C++ guarantees that this happens once, even with several threads.
    static SpecDataResourceLoader instance;
    return instance;
}

std::string SpecDataResourceLoader::GetKey() {
    return storage::ShippedDatabasePassword(platform::Platform::Current().Settings());
}

RuntimeSpecDataCache& RuntimeSpecDataCache::Instance() {
    static RuntimeSpecDataCache instance;
    return instance;
}

std::string RuntimeSpecDataCache::GetKey() {
    return storage::RuntimeCachePassword(platform::Platform::Current().Settings());
}

// Run this before anything relies on the hooks, since they reach the shipped data only once they
// are assigned. A second run assigns the same functions again.
void RuntimeSpecDataCache::RegisterBuildFallback() {
    using Hooks = storage::RuntimeSpecDataCacheFallback;
    // The lambdas below keep this pointer after the function returns, so the level database must
    // live as long as the hooks are in use.
    auto* const levels = &SpecDataResourceLoader::Level();

    Hooks::GetSpecVersion = ShippedVersion;
    Hooks::GetSpecBinary = ShippedBinary;
    Hooks::GetSpecString = ShippedText;
    // The auto parameters take their types from the hook's own signature.
    Hooks::GetLevelVersion = [levels](auto group, auto id) { return levels->GetLevelDataVersion(group, id); };
    Hooks::GetLevel = [levels](auto group, auto id) { return levels->GetLevelData(group, id); };
    Hooks::GetAllLevelVersionAll = [levels] { return levels->GetAllLevelDataVersion(); };
    Hooks::GetAllLevelVersionByGroup = [levels](auto group) { return levels->GetAllLevelDataVersionByGroup(group); };
    Hooks::GetAllLevelCountByGroup = [levels](auto group) { return levels->GetAllLevelDataCountByGroup(group); };
    Hooks::GetAllLevelIdByGroup = [levels](auto group) { return levels->GetAllLevelIdByGroup(group); };
}

}  // namespace game
