// What the processor identification reports, and which build it can run.
#pragma once
#include <cstdint>

namespace mvx {

enum class BuildKind { x87, sse, k3d };

struct CpuIdentity {
    bool has_cpuid = false;          // the identification instruction exists
    uint32_t features = 0;           // leaf 1, EDX
    uint32_t highest_extended = 0;   // leaf 0x80000000, EAX
    uint32_t extended_features = 0;  // leaf 0x80000001, EDX (0 when that leaf is absent)
};

// 1 when a processor with this identity can run the build, 0 otherwise.
int check_cpu_identity(BuildKind build, const CpuIdentity& id);

CpuIdentity read_cpu_identity();

}  // namespace mvx
