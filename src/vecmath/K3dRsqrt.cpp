#include <cfloat>
#include <cmath>

#include "vecmath/Build.h"

namespace mvx {

namespace {

float rsqrt_estimate(float s) {
    if (!(s >= FLT_MIN)) return s < 0.0f ? -FLT_MAX : FLT_MAX;
    float exact = static_cast<float>(1.0 / std::sqrt(static_cast<double>(s)));
    int32_t bits = float_bits(exact) & ~int32_t(0x1FF);  // keep 15 significant bits
    float estimate;
    std::memcpy(&estimate, &bits, sizeof estimate);
    return estimate;
}

}  // namespace

float k3d_rsqrt(float s) {
    float r = rsqrt_estimate(s);
    if (r == FLT_MAX || r == -FLT_MAX) return r;
    float error = 1.0f - s * (r * r);
    return r + r * (0.5f * error);
}

}  // namespace mvx
