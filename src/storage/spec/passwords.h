// The passwords of the two spec databases, from the settings' section "storage". Never log them.
#pragma once

#include <string>

namespace platform {
class Settings;
}

namespace storage {

/// "shippedPassword": the packer writes the shipped database with it, and the game opens it.
std::string ShippedDatabasePassword(const platform::Settings& settings);

/// "cachePassword"; when that is empty, the SHA-256 of the package id in Base64. Changing it locks players out of
/// the caches they have.
std::string RuntimeCachePassword(const platform::Settings& settings);

}  // namespace storage
