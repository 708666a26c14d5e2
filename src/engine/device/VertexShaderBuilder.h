// Builds vertex shaders at run time for what the fixed-function path cannot
// draw (dot3 lighting of bump meshes, the two texture fogs): lists of named
// fragments joined by the fragment linker, cached for the run, and their
// constants set before each draw.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/device/VertexKind.h"

namespace gfx {
class Device;
class FragmentLinker;
}  // namespace gfx

class DeviceManager;

struct BuiltShader {
    const VertexKindInfo* kind = nullptr;
    int flags = 0;
    int extra_stage = -1;
    gfx::FragmentLinker* linker = nullptr;
    uint32_t handle = 0;
    int point_lights = 0, directional_lights = 0, spot_lights = 0;
    uint32_t constant_ids[20] = {};  // the linker's identifiers of the named constants
};

class VertexShaderBuilder {
  public:
    enum NamedConstant {
        FOG_CONSTANT,
        AMBIENT_COLOR,
        POINT_LIGHT_POSITION,
        POINT_LIGHT_ATTENUATION,
        POINT_LIGHT_AMBIENT,
        POINT_LIGHT_DIFFUSE,
        POINT_LIGHT_SPECULAR,
        DIRECTIONAL_LIGHT_DIRECTION,
        DIRECTIONAL_LIGHT_AMBIENT,
        DIRECTIONAL_LIGHT_DIFFUSE,
        DIRECTIONAL_LIGHT_SPECULAR,
        SPOT_LIGHT_POSITION,
        SPOT_LIGHT_DIRECTION,
        SPOT_LIGHT_ATTENUATION,
        SPOT_LIGHT_AMBIENT,
        SPOT_LIGHT_DIFFUSE,
        SPOT_LIGHT_SPECULAR,
        SPOT_LIGHT_FALLOFF,
        DOT3_LIGHT_DIRECTION,
        DOT3_LIGHT_DIFFUSE,
        NAMED_CONSTANT_COUNT
    };
    static const char* const constant_names[NAMED_CONSTANT_COUNT];
    static const char* const fragment_files[4];

    struct Key {
        const VertexKindInfo* kind;
        int flags;
        int extra_stage;
    };

    explicit VertexShaderBuilder(DeviceManager* manager);
    ~VertexShaderBuilder();
    VertexShaderBuilder(const VertexShaderBuilder&) = delete;
    VertexShaderBuilder& operator=(const VertexShaderBuilder&) = delete;

    // Whether a state-flags word needs a shader (bits 0x1, 0x20, 0x40).
    static bool needs_shader(int flags) { return (flags & 0x61) != 0; }

    // The shader for these states, or null for the fixed-function path.
    BuiltShader* get_shader(int vertex_kind, int render_mode, int texture_mode, int flags);
    BuiltShader* find_shader(const Key& key);
    BuiltShader* build_shader(const Key& key);
    // The declaration of a vertex kind (VSD_ tokens, ended by VSD_END).
    static std::vector<uint32_t> build_declaration(const VertexKindInfo* kind);
    // The fragment names for the key from the device's lights and states;
    // counts the lights into `shader`.
    std::vector<std::string> select_fragments(const Key& key, BuiltShader* shader) const;

    void set_constants(BuiltShader* shader);
    void set_basic_constants();
    void set_transform_constants();
    void set_light_constants(BuiltShader* shader);
    void set_named_constant(BuiltShader* shader, int index, const float value[4]);
    void reapply_named_constants(BuiltShader* shader);
    const float* get_named_constant(int index) const;
    void set_dot3_light(int index) { dot3_light = index; }
    int get_dot3_light() const { return dot3_light; }
    // Forgets every shader without deleting it on the device (a reset has
    // dropped them); they are rebuilt on demand.
    void release_shaders();
    int get_shader_count() const { return int(shaders.size()); }
    BuiltShader* get_current_shader() const { return current; }

  private:
    gfx::Device* device() const;
    // Reads a fragment file whole into the linker; false (with one
    // warning) when it is missing, unreadable or malformed.
    bool add_file(gfx::FragmentLinker* linker, const char* name);
    void warn_once(const std::string& text);
    void set_element(BuiltShader* shader, int index, int element, const float value[4]);

    DeviceManager* manager;
    std::vector<BuiltShader*> shaders;
    BuiltShader* current = nullptr;
    int dot3_light = -1;
    float named[NAMED_CONSTANT_COUNT][4] = {};
    std::set<std::string> warnings;
};
