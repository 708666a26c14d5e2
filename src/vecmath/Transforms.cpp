// Points, directions and 4-vectors times a matrix, as each build computes them.
#include <cmath>

#include "vecmath/Build.h"
#include "vecmath/VecMath.h"

#if MVX_BUILD == MVX_BUILD_SSE
#include "vecmath/SseRows.h"
#endif

D3DVECTOR& point_transform(D3DVECTOR& out, D3DVECTOR& v, D3DMATRIX& m) {
#if MVX_BUILD == MVX_BUILD_X87
    // The full homogeneous product; a w away from 1 divides the result.
    long double x = v.x, y = v.y, z = v.z;
    long double px = x * m._11 + y * m._21 + z * m._31 + m._41;
    long double py = x * m._12 + y * m._22 + z * m._32 + m._42;
    long double pz = x * m._13 + y * m._23 + z * m._33 + m._43;
    long double w = x * m._14 + y * m._24 + z * m._34 + m._44;
    if (std::fabs(w - 1.0L) > mvx::unit_tolerance) {
        long double inv = 1.0L / w;
        px *= inv;
        py *= inv;
        pz *= inv;
    }
    out = {static_cast<float>(px), static_cast<float>(py), static_cast<float>(pz)};
#elif MVX_BUILD == MVX_BUILD_SSE
    mvx::store3(out, mvx::affine(mvx::load3(v), m));
#else
    float x = v.x, y = v.y, z = v.z;
    out = {((x * m._11 + y * m._21) + z * m._31) + m._41, ((x * m._12 + y * m._22) + z * m._32) + m._42,
           ((x * m._13 + y * m._23) + z * m._33) + m._43};
#endif
    return out;
}

D3DVECTOR& point_transform(D3DVECTOR& v, D3DMATRIX& m) {
    D3DVECTOR out;
    point_transform(out, v, m);
    v = out;
    return v;
}

D3DVECTOR& vector_transform(D3DVECTOR& out, D3DVECTOR& v, D3DMATRIX& m) {
#if MVX_BUILD == MVX_BUILD_X87
    long double x = v.x, y = v.y, z = v.z;
    out = {static_cast<float>(x * m._11 + y * m._21 + z * m._31),
           static_cast<float>(x * m._12 + y * m._22 + z * m._32),
           static_cast<float>(x * m._13 + y * m._23 + z * m._33)};
#elif MVX_BUILD == MVX_BUILD_SSE
    mvx::store3(out, mvx::linear(mvx::load3(v), m));
#else
    float x = v.x, y = v.y, z = v.z;
    out = {(x * m._11 + y * m._21) + z * m._31, (x * m._12 + y * m._22) + z * m._32,
           (x * m._13 + y * m._23) + z * m._33};
#endif
    return out;
}

D3DVECTOR& vector_transform(D3DVECTOR& v, D3DMATRIX& m) {
    D3DVECTOR out;
    vector_transform(out, v, m);
    v = out;
    return v;
}

D3DXVECTOR4& v4d_transform(D3DXVECTOR4& out, D3DXVECTOR4& v, D3DMATRIX& m) {
#if MVX_BUILD == MVX_BUILD_X87
    long double in[4] = {v.x, v.y, v.z, v.w};
    float r[4];
    for (int c = 0; c < 4; ++c)
        r[c] =
            static_cast<float>(in[0] * m.m[0][c] + in[1] * m.m[1][c] + in[2] * m.m[2][c] + in[3] * m.m[3][c]);
    out = {r[0], r[1], r[2], r[3]};
#elif MVX_BUILD == MVX_BUILD_SSE
    __m128 r = _mm_add_ps(mvx::linear(_mm_set_ps(0.0f, v.z, v.y, v.x), m),
                          _mm_mul_ps(_mm_set1_ps(v.w), _mm_loadu_ps(m.m[3])));
    _mm_storeu_ps(&out.x, r);
#else
    float in[4] = {v.x, v.y, v.z, v.w};
    float r[4];
    for (int c = 0; c < 4; ++c)
        r[c] = ((in[0] * m.m[0][c] + in[1] * m.m[1][c]) + (in[2] * m.m[2][c] + in[3] * m.m[3][c]));
    out = {r[0], r[1], r[2], r[3]};
#endif
    return out;
}

D3DXVECTOR4& v4d_transform(D3DXVECTOR4& v, D3DMATRIX& m) {
    D3DXVECTOR4 out;
    v4d_transform(out, v, m);
    v = out;
    return v;
}
