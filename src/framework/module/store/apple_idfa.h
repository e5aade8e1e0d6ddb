// The advertising-tracking permission of the other mobile platform, which this build does not ask for.
#pragma once

namespace framework {

class AppleIDFA {
public:
    /// Always raises a not-implemented error.
    static void RequestTrackingAuthorization();
};

}  // namespace framework
