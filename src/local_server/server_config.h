#pragma once

#include <filesystem>

#include "api/driftmark_post_client.h"
#include "backend/http/net_client_config.h"
#include "local_server/served_content.h"

namespace local_server {

/// What the server makes up so that a lone player finds the world inhabited: content/local_server.json.
struct Seeds {
    struct Mail {
        std::string Title;
        std::string Message;
        std::vector<api::DriftmarkPostRewardResponse> Rewards;
        int ValidDays = 0;  ///< 0: it never expires.
        QS_FIELDS(Title, Message, Rewards, ValidDays)
    };
    struct Rival {
        std::map<std::string, float> Scores;  ///< By board.
        int Likes = 0;
        base::Json Profile;  ///< As the game writes one, with the rival's "id" and "nick".
        QS_FIELDS(Scores, Likes, Profile)

        std::string PlayerId() const { return Profile["id"].ToString(); }
    };

    std::vector<Mail> WelcomeMail;
    std::vector<Rival> Rivals;
    QS_FIELDS(WelcomeMail, Rivals)
};

struct ServerConfig {
    std::filesystem::path AccountsFile;
    std::string AccountsPassword;
    backend::BackendSettings KeyLabels;
    local_server::Seeds Seeds;
    ServedContent Served;
    /// Gives the store product of each shop row; asked at each purchase. Without it, any row and product go.
    std::function<std::map<std::string, std::string>()> LoadShopProducts;

    /// From the current platform's settings, content and data folder. With a `servedFolder` the server offers that
    /// folder's packed content (see `ServedContent::Load`).
    static ServerConfig OfThisPlatform(const std::filesystem::path& servedFolder = {}, int versionOffset = 0);
};

}  // namespace local_server
