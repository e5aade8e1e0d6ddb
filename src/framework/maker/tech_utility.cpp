/*
 * Joins URL parts and cuts text between markers, working on views and copying only the result.
 */
#include "framework/maker/tech_utility.h"

namespace framework {

std::string TechUtility::CombineUrl(std::string_view uri1, std::string_view uri2) {
    while (uri1.ends_with('/')) uri1.remove_suffix(1);
    while (uri2.starts_with('/')) uri2.remove_prefix(1);
    return std::string(uri1).append("/").append(uri2);
}

std::optional<std::string> TechUtility::TryGetBetweenString(std::string_view total, std::string_view prev,
                                                            std::string_view next) {
    const std::size_t opening = total.find(prev);
    const std::size_t closing = total.find(next);
    // A missing `prev` gives npos, the largest size_t, so the second test catches it too.
    if (closing == std::string_view::npos || opening >= closing) return std::nullopt;
    const std::size_t start = opening + prev.size();
    // Overlapping markers: "ab" and "bc" in "abc" give start 2 and closing 1.
    if (start > closing) return std::nullopt;
    return std::string(total.substr(start, closing - start));
}

}  // namespace framework
