#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace engine {

/// Where the time of the frames went, for finding the ones that stall: the engine's phases, and each template built,
/// scene loaded, atlas, font or sound read, save written and request answered. It measures only while a developer's
/// tool has made the service; without it a `CostScope` is one pointer test.
class FrameCosts {
public:
    struct Cost {
        std::string what;
        double milliseconds = 0;
        int count = 0;
    };

    /// Forgets what the frames so far cost.
    void Clear() { _costs.clear(); }
    /// What was measured since the last Clear, the same `what` added up, the costliest first. A scope inside another
    /// counts in both.
    std::vector<Cost> Costliest(std::size_t count) const;

    /// The service, if a tool has turned the measuring on.
    static FrameCosts* Find() { return Engine::FindService<FrameCosts>(); }

private:
    friend class CostScope;
    void Add(std::string_view kind, std::string_view name, double milliseconds);

    std::vector<Cost> _costs;
};

/// Measures its own lifetime, as "kind name", when the costs are being measured.
class CostScope {
public:
    /// `kind` is a literal. The name is copied, since what it belongs to may end inside the scope.
    explicit CostScope(std::string_view kind, std::string_view name = {}) : _costs(FrameCosts::Find()), _kind(kind) {
        if (!_costs) return;
        _name = name;
        _start = std::chrono::steady_clock::now();
    }
    ~CostScope();
    CostScope(const CostScope&) = delete;
    CostScope& operator=(const CostScope&) = delete;

private:
    FrameCosts* _costs;
    std::string_view _kind;
    std::string _name;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace engine
