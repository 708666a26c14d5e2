// The vector-math library: one export set, built for SSE, for 3DNow! and for
// the x87 unit. Output arguments must be other objects than the inputs.
#pragma once

#include "vecmath/D3DTypes.h"
#include "vecmath/Export.h"
#include "vecmath/SkinVertex.h"

MVX_API D3DVECTOR& cross_product(D3DVECTOR& out, const D3DVECTOR& a, const D3DVECTOR& b);
MVX_API float dot_product(const D3DVECTOR& a, const D3DVECTOR& b);
MVX_API float length(const D3DVECTOR& v);
MVX_API float length_sq(const D3DVECTOR& v);

MVX_API D3DMATRIX& matrix_inverse(D3DMATRIX& out, D3DMATRIX& m);
MVX_API D3DMATRIX& matrix_inverse(D3DMATRIX& m);
// out = a x b: a is applied first.
MVX_API D3DMATRIX& matrix_multiply(D3DMATRIX& out, D3DMATRIX& a, D3DMATRIX& b);
MVX_API D3DMATRIX& matrix_multiply(D3DMATRIX& a, D3DMATRIX& b);
// A translation by t applied after m.
MVX_API D3DMATRIX& matrix_multiply_translation(D3DMATRIX& m, D3DVECTOR& t);
MVX_API D3DMATRIX& matrix_transpose(D3DMATRIX& out, D3DMATRIX& m);
MVX_API D3DMATRIX& matrix_transpose(D3DMATRIX& m);

// The point (v, 1) x m.
MVX_API D3DVECTOR& point_transform(D3DVECTOR& out, D3DVECTOR& v, D3DMATRIX& m);
MVX_API D3DVECTOR& point_transform(D3DVECTOR& v, D3DMATRIX& m);
// The direction v x the upper 3 x 3 part of m.
MVX_API D3DVECTOR& vector_transform(D3DVECTOR& out, D3DVECTOR& v, D3DMATRIX& m);
MVX_API D3DVECTOR& vector_transform(D3DVECTOR& v, D3DMATRIX& m);
MVX_API D3DXVECTOR4& v4d_transform(D3DXVECTOR4& out, D3DXVECTOR4& v, D3DMATRIX& m);
MVX_API D3DXVECTOR4& v4d_transform(D3DXVECTOR4& v, D3DMATRIX& m);
MVX_API D3DVECTOR& vector_normalize(D3DVECTOR& out, D3DVECTOR& v);
MVX_API D3DVECTOR& vector_normalize(D3DVECTOR& v);

// Deformed positions and normals of `count` skinned vertices; every stride
// is in bytes, the matrix of bone b is at matrices + b x matrix_stride.
MVX_API void skin_deform(int count, D3DVECTOR* positions, unsigned position_stride, D3DVECTOR* normals,
                         unsigned normal_stride, SkinVertex* vertices, unsigned vertex_stride,
                         D3DMATRIX* matrices, unsigned matrix_stride);

// 1 when this build can run on the processor, 0 otherwise.
extern "C" MVX_API int vexalor_check_cpu();
