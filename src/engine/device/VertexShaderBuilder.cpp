#include "engine/device/VertexShaderBuilder.h"

VertexShader* VertexShaderBuilder::get_shader(int, int, int, int) {
    return nullptr;
}

void VertexShaderBuilder::set_constants(VertexShader*) {}

void VertexShaderBuilder::set_constant(int index, float x, float y, float z, float w) {
    if (index < 0 || index >= 26) return;
    constants[index][0] = x;
    constants[index][1] = y;
    constants[index][2] = z;
    constants[index][3] = w;
}

const float* VertexShaderBuilder::get_constant(int index) const {
    return index >= 0 && index < 26 ? constants[index] : nullptr;
}

void VertexShaderBuilder::release_shaders() {}
