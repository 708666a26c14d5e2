// Matrix products, transposes, inverses and translations.
#include <cmath>
#include <cstring>

#include "vecmath/Build.h"
#include "vecmath/VecMath.h"

#if MVX_BUILD == MVX_BUILD_SSE
#include <xmmintrin.h>
#endif

D3DMATRIX& matrix_multiply(D3DMATRIX& out, D3DMATRIX& a, D3DMATRIX& b) {
#if MVX_BUILD == MVX_BUILD_X87
    const D3DMATRIX ca = a, cb = b;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            long double sum = 0.0L;
            for (int k = 0; k < 4; ++k) sum += static_cast<long double>(ca.m[r][k]) * cb.m[k][c];
            out.m[r][c] = static_cast<float>(sum);
        }
#elif MVX_BUILD == MVX_BUILD_SSE
    // The second operand is read once, before the first row is written.
    __m128 b0 = _mm_loadu_ps(b.m[0]), b1 = _mm_loadu_ps(b.m[1]);
    __m128 b2 = _mm_loadu_ps(b.m[2]), b3 = _mm_loadu_ps(b.m[3]);
    for (int r = 0; r < 4; ++r) {
        __m128 row = _mm_mul_ps(_mm_set1_ps(a.m[r][0]), b0);
        row = _mm_add_ps(row, _mm_mul_ps(_mm_set1_ps(a.m[r][1]), b1));
        row = _mm_add_ps(row, _mm_mul_ps(_mm_set1_ps(a.m[r][2]), b2));
        row = _mm_add_ps(row, _mm_mul_ps(_mm_set1_ps(a.m[r][3]), b3));
        _mm_storeu_ps(out.m[r], row);
    }
#else
    // Row by row, reading the second operand again for every row.
    for (int r = 0; r < 4; ++r) {
        float a0 = a.m[r][0], a1 = a.m[r][1], a2 = a.m[r][2], a3 = a.m[r][3];
        float row[4];
        for (int c = 0; c < 4; ++c)
            row[c] = (a0 * b.m[0][c] + a1 * b.m[1][c]) + (a2 * b.m[2][c] + a3 * b.m[3][c]);
        std::memcpy(out.m[r], row, sizeof row);
    }
#endif
    return out;
}

D3DMATRIX& matrix_multiply(D3DMATRIX& a, D3DMATRIX& b) {
    return matrix_multiply(a, a, b);
}

D3DMATRIX& matrix_transpose(D3DMATRIX& out, D3DMATRIX& m) {
#if MVX_BUILD == MVX_BUILD_X87
    const D3DMATRIX copy = m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = copy.m[c][r];
#else
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[r][c] = m.m[c][r];
#endif
    return out;
}

D3DMATRIX& matrix_transpose(D3DMATRIX& m) {
    for (int r = 0; r < 4; ++r)
        for (int c = r + 1; c < 4; ++c) {
            float t = m.m[r][c];
            m.m[r][c] = m.m[c][r];
            m.m[c][r] = t;
        }
    return m;
}

D3DMATRIX& matrix_multiply_translation(D3DMATRIX& m, D3DVECTOR& t) {
    m._41 += t.x;
    m._42 += t.y;
    m._43 += t.z;
    return m;
}

// The general inverse by cofactors and the determinant, on a copy. A matrix
// whose determinant has no finite reciprocal leaves `out` a copy of m.
D3DMATRIX& matrix_inverse(D3DMATRIX& out, D3DMATRIX& m) {
    const D3DMATRIX src = m;
    const float* a = &src.m[0][0];
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    float scale = 1.0f / det;
    if (!std::isfinite(scale)) {
        out = src;
        return out;
    }
    float* o = &out.m[0][0];
    for (int i = 0; i < 16; ++i) o[i] = inv[i] * scale;
    return out;
}

D3DMATRIX& matrix_inverse(D3DMATRIX& m) {
    return matrix_inverse(m, m);
}
