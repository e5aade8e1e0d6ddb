/*
 * Turns platforms and experiments into text.
 */
#include "storage/spec/spec_types.h"

#include "base/format.h"

namespace storage {

std::string SpecPlatformExtensions::ToPlatformString(SpecPlatform platform) {
    // A value cast from a number outside the enum throws here instead of yielding a name.
    if (!base::IsEnumMember(platform)) throw std::out_of_range(base::Format("platform: {0} is unknown.", platform));
    return base::EnumName(platform);
}

std::size_t SpecExperiment::GetHashCode() const {
    // Equal experiments print alike, so their hashes agree with operator==.
    return std::hash<std::string>()(ToString());
}

std::string SpecExperiment::ToString() const {
    return base::Format("SpecExperiment(Key={0}, Variant={1}, Version={2})", Key, Variant, Version);
}

}  // namespace storage
