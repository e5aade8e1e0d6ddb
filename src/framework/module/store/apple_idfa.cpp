/*
 * Answers a tracking permission request with an error, without asking the platform.
 */
#include "framework/module/store/apple_idfa.h"

#include "framework/utils/kiv.h"

namespace framework {

void AppleIDFA::RequestTrackingAuthorization() {
    kiv::ThowNotImplementedException("");
}

}  // namespace framework
