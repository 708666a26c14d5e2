#include "core/values/Cpu.h"

#include <cpuid.h>
#include <x86intrin.h>

#include "core/values/Misc.h"

namespace {

constexpr uint32_t feature_tsc = 1u << 4;

}  // namespace

uint32_t cpu_features() {
    unsigned a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return 0;
    return d;
}

int32_t measure_cpu_clock_mhz(uint32_t features) {
    if (!(features & feature_tsc)) return -1;
    const uint32_t t0 = Misc::get_time();
    uint32_t start;
    do {
        start = Misc::get_time();
    } while (start == t0);
    const uint64_t ticks0 = __rdtsc();
    while (uint32_t(Misc::get_time() - start) < 1000u) {
    }
    const uint64_t ticks1 = __rdtsc();
    return int32_t((ticks1 - ticks0) / 1000000u);
}

int32_t cpu_clock_mhz() {
    static const int32_t mhz = measure_cpu_clock_mhz(cpu_features());
    return mhz;
}
