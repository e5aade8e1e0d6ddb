/*
 * Adds up timed scopes by label. A scope that ends passes its elapsed time to Add, which finds or
 * makes the entry for its label, and Costliest sorts a copy, so the entries themselves stay in the
 * order they were first seen.
 */
#include "engine/frame_costs.h"

#include <algorithm>

namespace engine {

std::vector<FrameCosts::Cost> FrameCosts::Costliest(std::size_t count) const {
    std::vector<Cost> costs = _costs;
    std::stable_sort(costs.begin(), costs.end(),
                     [](const Cost& a, const Cost& b) { return a.milliseconds > b.milliseconds; });
    if (costs.size() > count) costs.resize(count);
    return costs;
}

void FrameCosts::Add(std::string_view kind, std::string_view name, double milliseconds) {
    const auto same = [&](const Cost& cost) {
        const std::string_view what = cost.what;
        // Matches "kind name" without building it: "load" and "map" need 4 + 1 + 3 = 8 characters,
        // with the right start and end.
        return what.starts_with(kind) &&
               (name.empty() ? what.size() == kind.size()
                             : what.size() == kind.size() + 1 + name.size() && what.ends_with(name));
    };
    auto cost = std::find_if(_costs.begin(), _costs.end(), same);
    if (cost == _costs.end()) {
        std::string what(kind);
        if (!name.empty()) what.append(" ").append(name);
        cost = _costs.insert(_costs.end(), {std::move(what), 0, 0});
    }
    cost->milliseconds += milliseconds;
    ++cost->count;
}

CostScope::~CostScope() {
    if (!_costs) return;
    // Read before the service is looked up, so that the lookup is not counted.
    const auto elapsed = std::chrono::steady_clock::now() - _start;
    // The service may have ended with the engine inside the scope.
    if (FrameCosts::Find() == _costs) {
        _costs->Add(_kind, _name, std::chrono::duration<double, std::milli>(elapsed).count());
    }
}

}  // namespace engine
