// Which of the three builds a library file is: MVX_BUILD is set per file by
// the build. The x87 build computes with the x87 unit (-mfpmath=387, and
// long double intermediates); the SSE build uses SSE registers; the 3DNow!
// build reproduces the numerics of its packed instructions in portable code.
#pragma once
#include <cstdint>
#include <cstring>

#define MVX_BUILD_X87 1
#define MVX_BUILD_SSE 2
#define MVX_BUILD_K3D 3

#ifndef MVX_BUILD
#define MVX_BUILD MVX_BUILD_X87
#endif

namespace mvx {

constexpr float unit_tolerance = 1e-5f;
constexpr float tiny_x87 = 1e-10f;
constexpr float tiny_sse = 1e-10f;
constexpr float tiny_k3d = 1e-4f;

inline int32_t float_bits(float f) {
    int32_t i;
    std::memcpy(&i, &f, sizeof i);
    return i;
}

// The SSE and 3DNow! builds compare a squared length with a threshold as
// signed integers, which orders like the floats for values of zero and above.
inline bool below(float value, float threshold) {
    return float_bits(value) < float_bits(threshold);
}

// The 3DNow! reciprocal square root: an estimate good to 15 bits, refined by
// one Newton-Raphson step in single precision. Zero and denormals (which the
// packed unit flushes) saturate instead of becoming infinite.
float k3d_rsqrt(float s);

}  // namespace mvx
