#include "MathBuild.h"

#include <gtest/gtest.h>

const std::vector<std::string>& MathBuild::export_names() {
    static const std::vector<std::string> names = {
        "_ZN10SkinVertexaSERKS_",
        "_ZN10SkinVertex8add_boneEiR9D3DVECTORS1_f",
        "_Z13cross_productR9D3DVECTORRKS_S2_",
        "_ZN10SkinVertex6deinitEv",
        "_Z11dot_productRK9D3DVECTORS1_",
        "_ZN10SkinVertex4initEv",
        "_Z6lengthRK9D3DVECTOR",
        "_Z9length_sqRK9D3DVECTOR",
        "_Z14matrix_inverseR9D3DMATRIXS0_",
        "_Z14matrix_inverseR9D3DMATRIX",
        "_Z15matrix_multiplyR9D3DMATRIXS0_S0_",
        "_Z15matrix_multiplyR9D3DMATRIXS0_",
        "_Z27matrix_multiply_translationR9D3DMATRIXR9D3DVECTOR",
        "_Z16matrix_transposeR9D3DMATRIXS0_",
        "_Z16matrix_transposeR9D3DMATRIX",
        "_ZN10SkinVertex9normalizeEv",
        "_Z15point_transformR9D3DVECTORS0_R9D3DMATRIX",
        "_Z15point_transformR9D3DVECTORR9D3DMATRIX",
        "_Z11skin_deformiP9D3DVECTORjS0_jP10SkinVertexjP9D3DMATRIXj",
        "_Z13v4d_transformR11D3DXVECTOR4S0_R9D3DMATRIX",
        "_Z13v4d_transformR11D3DXVECTOR4R9D3DMATRIX",
        "_Z16vector_normalizeR9D3DVECTORS0_",
        "_Z16vector_normalizeR9D3DVECTOR",
        "_Z16vector_transformR9D3DVECTORS0_R9D3DMATRIX",
        "_Z16vector_transformR9D3DVECTORR9D3DMATRIX",
        "vexalor_check_cpu",
    };
    return names;
}

std::string program_dir_file(const std::string& file) {
    return std::string(ZM_PROGRAM_DIR) + "/" + file;
}

MathBuild::MathBuild(const std::string& name) : file(name) {
    std::string path = program_dir_file(name);
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        ADD_FAILURE() << "cannot load " << path << ": " << dlerror();
        return;
    }
    const auto& n = export_names();
    auto get = [&](int i, auto& field) {
        void* p = dlsym(handle, n[i].c_str());
        if (!p) ADD_FAILURE() << file << " lacks " << n[i];
        field = reinterpret_cast<std::remove_reference_t<decltype(field)>>(p);
    };
    get(0, assign);
    get(1, add_bone);
    get(2, cross_product);
    get(3, deinit);
    get(4, dot_product);
    get(5, init);
    get(6, length);
    get(7, length_sq);
    get(8, matrix_inverse);
    get(9, matrix_inverse_in_place);
    get(10, matrix_multiply);
    get(11, matrix_multiply_in_place);
    get(12, matrix_multiply_translation);
    get(13, matrix_transpose);
    get(14, matrix_transpose_in_place);
    get(15, normalize);
    get(16, point_transform);
    get(17, point_transform_in_place);
    get(18, skin_deform);
    get(19, v4d_transform);
    get(20, v4d_transform_in_place);
    get(21, vector_normalize);
    get(22, vector_normalize_in_place);
    get(23, vector_transform);
    get(24, vector_transform_in_place);
    get(25, vexalor_check_cpu);
}

MathBuild::~MathBuild() {
    if (handle) dlclose(handle);
}
