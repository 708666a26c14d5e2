// One build of the math library loaded with dlopen, its exports resolved by
// their linker names. Member functions are called with the object first.
#pragma once
#include <dlfcn.h>

#include <string>
#include <vector>

#include "vecmath/D3DTypes.h"
#include "vecmath/SkinVertex.h"

struct MathBuild {
    std::string file;
    void* handle = nullptr;

    SkinVertex& (*assign)(SkinVertex*, const SkinVertex&);
    int (*add_bone)(SkinVertex*, int, D3DVECTOR&, D3DVECTOR&, float);
    D3DVECTOR& (*cross_product)(D3DVECTOR&, const D3DVECTOR&, const D3DVECTOR&);
    void (*deinit)(SkinVertex*);
    float (*dot_product)(const D3DVECTOR&, const D3DVECTOR&);
    void (*init)(SkinVertex*);
    float (*length)(const D3DVECTOR&);
    float (*length_sq)(const D3DVECTOR&);
    D3DMATRIX& (*matrix_inverse)(D3DMATRIX&, D3DMATRIX&);
    D3DMATRIX& (*matrix_inverse_in_place)(D3DMATRIX&);
    D3DMATRIX& (*matrix_multiply)(D3DMATRIX&, D3DMATRIX&, D3DMATRIX&);
    D3DMATRIX& (*matrix_multiply_in_place)(D3DMATRIX&, D3DMATRIX&);
    D3DMATRIX& (*matrix_multiply_translation)(D3DMATRIX&, D3DVECTOR&);
    D3DMATRIX& (*matrix_transpose)(D3DMATRIX&, D3DMATRIX&);
    D3DMATRIX& (*matrix_transpose_in_place)(D3DMATRIX&);
    void (*normalize)(SkinVertex*);
    D3DVECTOR& (*point_transform)(D3DVECTOR&, D3DVECTOR&, D3DMATRIX&);
    D3DVECTOR& (*point_transform_in_place)(D3DVECTOR&, D3DMATRIX&);
    void (*skin_deform)(int, D3DVECTOR*, unsigned, D3DVECTOR*, unsigned, SkinVertex*, unsigned, D3DMATRIX*,
                        unsigned);
    D3DXVECTOR4& (*v4d_transform)(D3DXVECTOR4&, D3DXVECTOR4&, D3DMATRIX&);
    D3DXVECTOR4& (*v4d_transform_in_place)(D3DXVECTOR4&, D3DMATRIX&);
    D3DVECTOR& (*vector_normalize)(D3DVECTOR&, D3DVECTOR&);
    D3DVECTOR& (*vector_normalize_in_place)(D3DVECTOR&);
    D3DVECTOR& (*vector_transform)(D3DVECTOR&, D3DVECTOR&, D3DMATRIX&);
    D3DVECTOR& (*vector_transform_in_place)(D3DVECTOR&, D3DMATRIX&);
    int (*vexalor_check_cpu)();

    // The 26 exported names, in the order of the fields above.
    static const std::vector<std::string>& export_names();

    // Loads ZM_PROGRAM_DIR/<file>; every export must resolve.
    explicit MathBuild(const std::string& file);
    ~MathBuild();
    MathBuild(const MathBuild&) = delete;
    MathBuild& operator=(const MathBuild&) = delete;
};

std::string program_dir_file(const std::string& file);
