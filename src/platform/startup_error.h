#pragma once

#include <stdexcept>

namespace platform {

/// The game cannot start on this machine as it is. The message is one line that tells the player what to do.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
