// Deformed positions and normals of skinned vertices. The SSE and 3DNow!
// builds transform inline and affinely; the x87 build calls its exported
// transforms, so its positions divide by w.
#include "vecmath/Build.h"
#include "vecmath/VecMath.h"

#if MVX_BUILD == MVX_BUILD_SSE
#include "vecmath/SseRows.h"
#endif

namespace {

template <typename T>
T* step(T* base, unsigned stride, int index) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(base) + static_cast<size_t>(stride) * index);
}

int used_influences(const SkinVertex& v) {
    if (v.count < 0) return 0;
    return v.count > SkinVertex::max_influences ? SkinVertex::max_influences : v.count;
}

#if MVX_BUILD == MVX_BUILD_SSE

void deform_one(D3DVECTOR& position, D3DVECTOR& normal, const SkinVertex& v, D3DMATRIX* matrices,
                unsigned matrix_stride) {
    int used = used_influences(v);
    if (used == 0) {
        position = {0.0f, 0.0f, 0.0f};
        normal = {0.0f, 0.0f, 0.0f};
        return;
    }
    const SkinInfluence& first = v.influence[0];
    const D3DMATRIX& m0 = *step(matrices, matrix_stride, first.bone);
    __m128 n = mvx::linear(mvx::load3(first.normal), m0);
    __m128 p;
    if (used == 1) {
        p = mvx::affine(mvx::load3(first.offset), m0);
    } else {
        p = _mm_setzero_ps();
        for (int k = 0; k < used; ++k) {
            const SkinInfluence& inf = v.influence[k];
            __m128 t = mvx::affine(mvx::load3(inf.offset), *step(matrices, matrix_stride, inf.bone));
            p = _mm_add_ps(p, _mm_mul_ps(_mm_set1_ps(inf.weight), t));
        }
    }
    mvx::store3(position, p);
    mvx::store3(normal, n);
}

#else

void deform_one(D3DVECTOR& position, D3DVECTOR& normal, const SkinVertex& v, D3DMATRIX* matrices,
                unsigned matrix_stride) {
    int used = used_influences(v);
    if (used == 0) {
        position = {0.0f, 0.0f, 0.0f};
        normal = {0.0f, 0.0f, 0.0f};
        return;
    }
    SkinInfluence first = v.influence[0];
    D3DMATRIX& m0 = *step(matrices, matrix_stride, first.bone);
    D3DVECTOR p;
    if (used == 1) {
        point_transform(p, first.offset, m0);
    } else {
        p = {0.0f, 0.0f, 0.0f};
        for (int k = 0; k < used; ++k) {
            SkinInfluence inf = v.influence[k];
            D3DVECTOR t;
            point_transform(t, inf.offset, *step(matrices, matrix_stride, inf.bone));
            p.x += inf.weight * t.x;
            p.y += inf.weight * t.y;
            p.z += inf.weight * t.z;
        }
    }
    D3DVECTOR n;
    vector_transform(n, first.normal, m0);
    position = p;
    normal = n;
}

#endif

}  // namespace

void skin_deform(int count, D3DVECTOR* positions, unsigned position_stride, D3DVECTOR* normals,
                 unsigned normal_stride, SkinVertex* vertices, unsigned vertex_stride, D3DMATRIX* matrices,
                 unsigned matrix_stride) {
    for (int i = 0; i < count; ++i)
        deform_one(*step(positions, position_stride, i), *step(normals, normal_stride, i),
                   *step(vertices, vertex_stride, i), matrices, matrix_stride);
}
