/*
 * Keeps the world's painting order as one table of names, where the position of a name is its
 * rank. Construction and attribute parsing look names up in that table, so comparing two layers
 * later only compares integers.
 */
#include "engine/render/renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/scene/binder.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 9> kLayerNames = {"Background", "Ground",  "Default",  "Dome",   "Unit",
                                                         "GiantBoss",  "Missile", "Particle", "Overlay"};

// A name that is not in the table gets 9, one past the last rank, which `IsKnown` relies on.
int RankOf(std::string_view name) {
    return static_cast<int>(std::find(kLayerNames.begin(), kLayerNames.end(), name) - kLayerNames.begin());
}

bool IsKnown(std::string_view name) {
    return RankOf(name) < std::ssize(kLayerNames);
}

}  // namespace

SortingLayer::SortingLayer(std::string_view name) : _rank(RankOf(name)) {
    if (!IsKnown(name)) throw std::invalid_argument(fmt::format("No sorting layer is named '{}'", name));
}

std::string_view SortingLayer::Name() const {
    return kLayerNames[_rank];
}

bool ParseAttribute(std::string_view text, SortingLayer& layer) {
    // An unknown name leaves `layer` as it was.
    if (IsKnown(text)) layer = text;
    return IsKnown(text);
}

void Sorted::Bind(Binder& binder) {
    binder.Field("sortingLayer", sortingLayer);
    binder.Field("order", sortingOrder);
}

QS_COMPONENT(SortingGroup);

}  // namespace engine
