// Builds vertex shaders for the mesh kinds and lighting modes. This device
// has no programmable vertex stage yet, so no shader is ever offered and
// every mesh takes the fixed-function path.
#pragma once
#include <cstdint>

namespace gfx {
class Device;
}

struct VertexShader {
    uint32_t handle = 0;
};

class VertexShaderBuilder {
  public:
    explicit VertexShaderBuilder(gfx::Device* device) : device(device) {}
    // The shader for these modes, or null for the fixed-function path.
    VertexShader* get_shader(int vertex_kind, int render_mode, int texture_mode, int flags);
    void set_constants(VertexShader* shader);
    // Constant register `index` (four floats), read by the shaders' fog stages.
    void set_constant(int index, float x, float y, float z, float w);
    const float* get_constant(int index) const;
    // Drops the device's shaders; they are rebuilt on demand.
    void release_shaders();
    gfx::Device* get_device() const { return device; }

  private:
    gfx::Device* device;
    float constants[26][4] = {};
};
