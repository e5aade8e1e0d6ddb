/*
 * Sets the frames and lights of a star row from a list of option values, hiding frames beyond the
 * last value.
 */
#include "game/lobby/hero/equipment_stars.h"

#include "engine/scene/node.h"

namespace game {

void ShowOptionStars(const std::vector<Ref<Node>>& starRoots, const std::vector<Ref<Node>>& starsOn,
                     const std::vector<double>& values, double top) {
    const size_t count = values.size();
    for (size_t i = 0; i < starRoots.size(); ++i) {
        if (starRoots[i]) starRoots[i]->SetActive(i < count);
        // With values {5, 8} and top 8, two frames show and only the second lights; i < count also
        // guards values[i].
        if (i < starsOn.size() && starsOn[i]) starsOn[i]->SetActive(i < count && top <= values[i]);
    }
}

}  // namespace game
