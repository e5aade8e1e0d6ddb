#pragma once

#include <memory>

namespace engine {

/// Work that should not be cut off, such as a save on its way. While one of these lives, a game that was told to quit
/// goes on running frames, for two seconds at most.
class QuitDelay {
public:
    QuitDelay();

    static bool IsAnyHeld();

private:
    std::shared_ptr<const void> _share;
};

}  // namespace engine
