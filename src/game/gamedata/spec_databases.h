// The game's two databases of tables, texts and stages: the one that ships with it, and the cache of what the server
// has sent since. The storage library does the work; these give it the passwords, and let a read of the cache with the
// source All fall back on the shipped data wherever that is newer.
#pragma once

#include "storage/spec/resource_loaders.h"
#include "storage/spec/runtime_level_cache.h"
#include "storage/spec/runtime_spec_cache.h"

namespace game {

class SpecDataResourceLoader final : public storage::ISpecDataResourceLoader,
                                     public storage::ISpecDataLevelResourceLoader {
public:
    static storage::ISpecDataResourceLoader& Spec() { return Instance(); }
    static storage::ISpecDataLevelResourceLoader& Level() { return Instance(); }

    std::string GetKey() override;

private:
    static SpecDataResourceLoader& Instance();
};

class RuntimeSpecDataCache final : public storage::IRuntimeSpecDataCache, public storage::IRuntimeSpecDataLevelCache {
public:
    static storage::IRuntimeSpecDataCache& Spec() { return Instance(); }
    static storage::IRuntimeSpecDataLevelCache& Level() { return Instance(); }

    std::string GetKey() override;

private:
    RuntimeSpecDataCache() { RegisterBuildFallback(); }

    static RuntimeSpecDataCache& Instance();
    static void RegisterBuildFallback();
};

}  // namespace game
