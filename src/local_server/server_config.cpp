/*
 * Gathers the server's configuration from the current platform, which must exist before the call:
 * where accounts are kept, the key labels, the seeds, the content to serve and a way to look up
 * shop products.
 */
#include "local_server/server_config.h"

#include "platform/platform.h"
#include "storage/spec/passwords.h"
#include "storage/spec/spec_types.h"

namespace local_server {

ServerConfig ServerConfig::OfThisPlatform(const std::filesystem::path& servedFolder, int versionOffset) {
    platform::Platform& platform = platform::Platform::Current();
    ServerConfig config;
    config.AccountsFile = platform.DataPath() / "accounts";
    config.AccountsPassword = platform.Settings()["localServer"]["accountsPassword"].AsString();
    config.KeyLabels = backend::BackendSettings::Current();
    base::ReadJson(base::Json::Parse(platform::ReadTextFile(platform.ContentPath() / "local_server.json")),
                   config.Seeds);

    const std::string password = storage::ShippedDatabasePassword(platform.Settings());
    if (!servedFolder.empty()) config.Served = ServedContent::Load(servedFolder, password, versionOffset);
    // Purchases are checked against the served game data if there is any, otherwise against the
    // shipped data.
    const std::filesystem::path shopFolder = servedFolder.empty() ? platform.ContentPath() : servedFolder;
    // Without a database the function stays empty, and purchases are not matched to products.
    if (platform::FileExists(shopFolder / storage::DBSpecInfoConst::DBSpecFileName)) {
        // Captures copies of the folder and password, because it is called after this function has
        // returned. Each call opens the database again.
        config.LoadShopProducts = [=] { return ServedContent::Load(shopFolder, password).ShopProducts(); };
    }
    return config;
}

}  // namespace local_server
