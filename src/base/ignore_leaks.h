#pragma once

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace base {

/// While one lives, the leak checker overlooks what this thread allocates. For calls into libraries that keep caches
/// for good: a graphics driver is even unloaded before a suppression could name it.
struct [[maybe_unused]] IgnoreLeaks {
#if __has_feature(address_sanitizer)
    __lsan::ScopedDisabler disabler;
#endif
};

}  // namespace base
