// Row-vector products in SSE registers, shared by the SSE build's transforms
// and its skin deformation.
#pragma once
#include <xmmintrin.h>

#include "vecmath/D3DTypes.h"

namespace mvx {

inline __m128 load3(const D3DVECTOR& v) {
    return _mm_set_ps(0.0f, v.z, v.y, v.x);
}

inline void store3(D3DVECTOR& out, __m128 r) {
    alignas(16) float f[4];
    _mm_store_ps(f, r);
    out.x = f[0];
    out.y = f[1];
    out.z = f[2];
}

// x * row 1 + y * row 2 + z * row 3, all four lanes.
inline __m128 linear(__m128 v, const D3DMATRIX& m) {
    __m128 x = _mm_shuffle_ps(v, v, _MM_SHUFFLE(0, 0, 0, 0));
    __m128 y = _mm_shuffle_ps(v, v, _MM_SHUFFLE(1, 1, 1, 1));
    __m128 z = _mm_shuffle_ps(v, v, _MM_SHUFFLE(2, 2, 2, 2));
    __m128 r = _mm_mul_ps(x, _mm_loadu_ps(m.m[0]));
    r = _mm_add_ps(r, _mm_mul_ps(y, _mm_loadu_ps(m.m[1])));
    return _mm_add_ps(r, _mm_mul_ps(z, _mm_loadu_ps(m.m[2])));
}

// The affine point transform: w is neither computed nor applied.
inline __m128 affine(__m128 v, const D3DMATRIX& m) {
    return _mm_add_ps(linear(v, m), _mm_loadu_ps(m.m[3]));
}

}  // namespace mvx
