#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/bytes.h"

namespace local_server {

/// The game data, texts and stages that the server offers for download. By default it offers none, and the game plays
/// with what it shipped with.
struct ServedContent {
    struct Payload {
        int Version = 0;
        base::Bytes Block;  ///< Size-prefixed LZ4.
    };
    struct Level {
        int PatchCount = 0;
        std::string Text;
    };

    Payload GameData;
    Payload Language;
    std::map<std::string, std::map<int, Level>> Levels;  ///< By group, then by number.

    /// Reads the database in a folder that the packer made. `versionOffset` is added to every version, so that a client
    /// takes even its own content for newer. Throws `storage::DatabaseError`.
    static ServedContent Load(const std::filesystem::path& packedFolder, std::string_view password,
                              int versionOffset = 0);

    /// The store product of each row of the game data's shop table; empty for a row that costs no money.
    std::map<std::string, std::string> ShopProducts() const;
};

}  // namespace local_server
