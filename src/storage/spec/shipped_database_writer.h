// The packer's side of the shipped database.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "storage/spec/spec_types.h"

namespace storage {

/// Every version must be at least 1, or the game would take the data for absent.
struct ShippedContent {
    struct Text {
        /// Language or EtcSpec.
        SpecType type;
        int version;
        std::string text;
    };
    struct Level {
        std::string group;
        std::string levelId;
        int patchCount;
        std::string text;
    };

    SpecEnvironment environment = SpecEnvironmentUtil::AutoEnvironment;
    SpecPlatform platform = SpecEnvironmentUtil::AutoPlatform;
    int gameVersion = 1;
    /// From WritePayload (sheet_writer.h).
    base::Bytes gamePayload;
    std::vector<Text> texts;
    std::vector<Level> levels;
};

/// Replaces `file`, which the game looks for as DBSpecFileName in its content folder, in one step.
/// Throws std::invalid_argument for a version below 1.
void WriteShippedDatabase(const std::filesystem::path& file, std::string_view password, const ShippedContent& content);

}  // namespace storage
