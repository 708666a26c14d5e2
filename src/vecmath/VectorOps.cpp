// Products, lengths and normalisation of 3-vectors, as each build computes them.
#include <cmath>

#include "vecmath/Build.h"
#include "vecmath/VecMath.h"

#if MVX_BUILD == MVX_BUILD_SSE
#include "vecmath/SseRows.h"
using mvx::load3;
#endif

using mvx::below;

namespace {

#if MVX_BUILD != MVX_BUILD_K3D
// The x87 unit's products and sums in extended precision, rounded once.
long double x87_length_sq(const D3DVECTOR& v) {
    long double x = v.x, y = v.y, z = v.z;
    return x * x + y * y + z * z;
}
#endif

#if MVX_BUILD == MVX_BUILD_K3D
float k3d_dot(const D3DVECTOR& a, const D3DVECTOR& b) {
    return (a.x * b.x + a.y * b.y) + a.z * b.z;
}
#endif

#if MVX_BUILD == MVX_BUILD_SSE
float sse_length_sq(const D3DVECTOR& v) {
    __m128 p = load3(v);
    p = _mm_mul_ps(p, p);
    __m128 y = _mm_shuffle_ps(p, p, _MM_SHUFFLE(1, 1, 1, 1));
    __m128 z = _mm_shuffle_ps(p, p, _MM_SHUFFLE(2, 2, 2, 2));
    return _mm_cvtss_f32(_mm_add_ss(_mm_add_ss(p, y), z));
}
#endif

}  // namespace

float dot_product(const D3DVECTOR& a, const D3DVECTOR& b) {
#if MVX_BUILD == MVX_BUILD_K3D
    return k3d_dot(a, b);
#else
    long double ax = a.x, ay = a.y, az = a.z;
    return static_cast<float>(ax * b.x + ay * b.y + az * b.z);
#endif
}

float length_sq(const D3DVECTOR& v) {
#if MVX_BUILD == MVX_BUILD_K3D
    return k3d_dot(v, v);
#else
    return static_cast<float>(x87_length_sq(v));
#endif
}

float length(const D3DVECTOR& v) {
#if MVX_BUILD == MVX_BUILD_K3D
    float s = k3d_dot(v, v);
    return s * mvx::k3d_rsqrt(s);
#else
    return static_cast<float>(std::sqrt(static_cast<double>(x87_length_sq(v))));
#endif
}

D3DVECTOR& cross_product(D3DVECTOR& out, const D3DVECTOR& a, const D3DVECTOR& b) {
#if MVX_BUILD == MVX_BUILD_X87
    // Component by component: an output that aliases an input goes wrong.
    long double ax = a.x, ay = a.y, az = a.z;
    out.x = static_cast<float>(ay * b.z - az * b.y);
    out.y = static_cast<float>(az * b.x - ax * b.z);
    out.z = static_cast<float>(ax * b.y - ay * b.x);
#elif MVX_BUILD == MVX_BUILD_SSE
    __m128 va = load3(a), vb = load3(b);
    __m128 a_yzx = _mm_shuffle_ps(va, va, _MM_SHUFFLE(3, 0, 2, 1));
    __m128 b_yzx = _mm_shuffle_ps(vb, vb, _MM_SHUFFLE(3, 0, 2, 1));
    __m128 c = _mm_sub_ps(_mm_mul_ps(va, b_yzx), _mm_mul_ps(a_yzx, vb));
    c = _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 0, 2, 1));
    alignas(16) float r[4];
    _mm_store_ps(r, c);
    out.x = r[0];
    out.y = r[1];
    out.z = r[2];
#else
    float x = a.y * b.z - a.z * b.y;
    float y = a.z * b.x - a.x * b.z;
    float z = a.x * b.y - a.y * b.x;
    out.x = x;
    out.y = y;
    out.z = z;
#endif
    return out;
}

D3DVECTOR& vector_normalize(D3DVECTOR& out, D3DVECTOR& v) {
#if MVX_BUILD == MVX_BUILD_X87
    long double s = x87_length_sq(v);
    if (std::fabs(s - 1.0L) <= mvx::unit_tolerance) {
        out = v;
    } else if (s <= mvx::tiny_x87) {
        out = {0.0f, 0.0f, 0.0f};
    } else {
        long double inv = 1.0L / std::sqrt(s);
        out = {static_cast<float>(v.x * inv), static_cast<float>(v.y * inv), static_cast<float>(v.z * inv)};
    }
#elif MVX_BUILD == MVX_BUILD_SSE
    float s = sse_length_sq(v);
    if (below(s, mvx::tiny_sse)) {
        out = v;
    } else {
        __m128 r = _mm_rsqrt_ss(_mm_set_ss(s));
        r = _mm_shuffle_ps(r, r, 0);
        alignas(16) float n[4];
        _mm_store_ps(n, _mm_mul_ps(load3(v), r));
        out = {n[0], n[1], n[2]};
    }
#else
    float s = k3d_dot(v, v);
    if (below(s, mvx::tiny_k3d)) {
        out = v;
    } else {
        float r = mvx::k3d_rsqrt(s);
        out = {v.x * r, v.y * r, v.z * r};
    }
#endif
    return out;
}

D3DVECTOR& vector_normalize(D3DVECTOR& v) {
    D3DVECTOR out;
    vector_normalize(out, v);
    v = out;
    return v;
}
