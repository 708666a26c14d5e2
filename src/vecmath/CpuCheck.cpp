#include "vecmath/CpuCheck.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace mvx {

namespace {

constexpr uint32_t fpu_bit = 1u << 0;
constexpr uint32_t mmx_bit = 1u << 23;
constexpr uint32_t sse_bit = 1u << 25;
constexpr uint32_t k3d_bit = 1u << 31;
constexpr uint32_t extended_base = 0x80000000u;

}  // namespace

int check_cpu_identity(BuildKind build, const CpuIdentity& id) {
    if (!id.has_cpuid) return 0;
    switch (build) {
        case BuildKind::x87:
            return (id.features & fpu_bit) ? 1 : 0;
        case BuildKind::sse:
            return (id.features & sse_bit) ? 1 : 0;
        case BuildKind::k3d:
            return (id.features & mmx_bit) && id.highest_extended >= extended_base &&
                           (id.extended_features & k3d_bit)
                       ? 1
                       : 0;
    }
    return 0;
}

CpuIdentity read_cpu_identity() {
    CpuIdentity id;
#if defined(__x86_64__) || defined(__i386__)
    // __get_cpuid_max answers 0 on a processor without the instruction.
    unsigned a, b, c, d;
    if (__get_cpuid_max(0, nullptr) == 0) return id;
    id.has_cpuid = true;
    if (__get_cpuid(1, &a, &b, &c, &d)) id.features = d;
    id.highest_extended = __get_cpuid_max(extended_base, nullptr);
    // The extended feature leaf is read only where it exists.
    if (id.highest_extended >= extended_base + 1 && __get_cpuid(extended_base + 1, &a, &b, &c, &d))
        id.extended_features = d;
#endif
    return id;
}

}  // namespace mvx
