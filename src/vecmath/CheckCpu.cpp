// The exported processor check of this build.
#include "vecmath/Build.h"
#include "vecmath/CpuCheck.h"
#include "vecmath/VecMath.h"

extern "C" int vexalor_check_cpu() {
    mvx::CpuIdentity id = mvx::read_cpu_identity();
#if MVX_BUILD == MVX_BUILD_X87
    return mvx::check_cpu_identity(mvx::BuildKind::x87, id);
#elif MVX_BUILD == MVX_BUILD_SSE
    return mvx::check_cpu_identity(mvx::BuildKind::sse, id);
#else
    // This build computes in portable code; it answers as a processor
    // without 3DNow! does, which is what current processors are.
    id.extended_features &= ~(1u << 31);
    return mvx::check_cpu_identity(mvx::BuildKind::k3d, id);
#endif
}
