// The GL and window-system drivers keep some memory they never free, in code
// without frame pointers, so the leak checker cannot tell it is theirs. A
// scope of this type around a driver call leaves its allocations unchecked.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define ZM_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZM_LEAK_CHECKS 1
#endif
#endif

#if defined(ZM_LEAK_CHECKS)
#include <sanitizer/lsan_interface.h>
#endif

namespace plat {

struct DriverAllocations {
#if defined(ZM_LEAK_CHECKS)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    DriverAllocations() = default;
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace plat
