/*
 * Joins the colon-separated ids for shipped levels, cached levels and experiments, and unpacks the
 * text of a stored block.
 */
#include "storage/spec/spec_records.h"

#include "base/format.h"
#include "storage/lz4_size_prefixed_block.h"

namespace storage {

std::string DBLevelKey::GenId(SpecEnvironment env, std::string_view group, std::string_view levelId) {
    return base::Format("{0}:{1}:{2}", env, group, levelId);
}

std::string RtSpecExperimentInfo::GenId(SpecType type, std::string_view experimentKey) {
    // The type goes in as its number, so renumbering SpecType would change the ids of experiments
    // already cached.
    return base::Format("{0}:{1}", static_cast<int>(type), experimentKey);
}

std::string RtLevelKey::GenId(std::string_view group, std::string_view levelId) {
    return base::Format("{0}:{1}", group, levelId);
}

std::optional<std::string> TextOfBlock(base::ByteView block) {
    if (block.empty()) return std::nullopt;
    return LZ4SizePrefixedBlock::DecompressToUtf8String(block);
}

}  // namespace storage
