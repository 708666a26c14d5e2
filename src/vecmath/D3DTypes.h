// The vector and matrix types of the 3D device interface, laid out as the
// device expects them. Matrices are row-major with the row-vector
// convention: v' = v x M, translation in the fourth row.
#pragma once

struct D3DVECTOR {
    float x, y, z;
};
static_assert(sizeof(D3DVECTOR) == 12);

struct D3DXVECTOR4 {
    float x, y, z, w;
};
static_assert(sizeof(D3DXVECTOR4) == 16);

struct D3DMATRIX {
    union {
        struct {
            float _11, _12, _13, _14;
            float _21, _22, _23, _24;
            float _31, _32, _33, _34;
            float _41, _42, _43, _44;
        };
        float m[4][4];
    };
};
static_assert(sizeof(D3DMATRIX) == 64);
