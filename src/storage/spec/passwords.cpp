#include "storage/spec/passwords.h"

#include "base/crypto.h"
#include "base/strings.h"
#include "platform/settings.h"

namespace storage {
namespace {

constexpr std::string_view kSection = "storage";

struct StorageSettings {
    std::string ShippedPassword;
    std::string CachePassword;

    void Fields(base::FieldList& fields) {
        fields("shippedPassword", ShippedPassword, base::Presence::Required);
        fields("cachePassword", CachePassword);
    }
};

}  // namespace

std::string ShippedDatabasePassword(const platform::Settings& settings) {
    return settings.Section<StorageSettings>(kSection).ShippedPassword;
}

std::string RuntimeCachePassword(const platform::Settings& settings) {
    const std::string password = settings.Section<StorageSettings>(kSection).CachePassword;
    return password.empty() ? base::ToBase64(base::Sha256(base::AsBytes(settings.App().PackageId))) : password;
}

}  // namespace storage
