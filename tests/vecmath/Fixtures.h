// Small matrices and comparisons for the math library tests.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "vecmath/D3DTypes.h"

inline D3DMATRIX identity() {
    D3DMATRIX m = {};
    m._11 = m._22 = m._33 = m._44 = 1.0f;
    return m;
}

inline D3DMATRIX translation(float x, float y, float z) {
    D3DMATRIX m = identity();
    m._41 = x;
    m._42 = y;
    m._43 = z;
    return m;
}

// Rotation about z; with row vectors (1, 0, 0) goes to (cos, sin, 0).
inline D3DMATRIX rotation_z(float radians) {
    D3DMATRIX m = identity();
    float c = std::cos(radians), s = std::sin(radians);
    m._11 = c;
    m._12 = s;
    m._21 = -s;
    m._22 = c;
    return m;
}

// A general affine matrix: rotation, scale and translation mixed.
inline D3DMATRIX general_affine() {
    D3DMATRIX m = {};
    float v[16] = {0.8f, 0.3f, -0.2f, 0, -0.4f, 1.1f, 0.5f, 0, 0.25f, -0.6f, 0.9f, 0, 3.0f, -2.0f, 7.5f, 1};
    for (int i = 0; i < 16; ++i) (&m._11)[i] = v[i];
    return m;
}

inline ::testing::AssertionResult near_vector(const D3DVECTOR& v, float x, float y, float z,
                                              float tolerance) {
    if (std::fabs(v.x - x) <= tolerance && std::fabs(v.y - y) <= tolerance && std::fabs(v.z - z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << v.x << ", " << v.y << ", " << v.z << ") is not (" << x
                                         << ", " << y << ", " << z << ") within " << tolerance;
}
