// The GLSL programs that carry out the fixed-function pipeline: transform
// and lighting, the texture-stage combiner, alpha test, specular and fog.
#pragma once
#include <cstdint>
#include <string>

namespace gfx {

extern const char* const fixed_vertex_shader;
extern const char* const fixed_fragment_shader;
extern const char* const overlay_vertex_shader;

// The settings of the fragment stage that choose its paths: the texture
// stages in use, alpha test, specular and fog. Stages past `stage_count`
// and an alpha function without the test are 0, so that settings that
// draw alike compare equal.
struct FragmentState {
    int32_t stage_count = 0;
    int32_t color_op[4]{}, color_arg0[4]{}, color_arg1[4]{}, color_arg2[4]{};
    int32_t alpha_op[4]{}, alpha_arg0[4]{}, alpha_arg1[4]{}, alpha_arg2[4]{};
    int32_t result_arg[4]{}, texcoord_index[4]{}, tex_kind[4]{};
    int32_t point_sprite = 0, alpha_test = 0, alpha_func = 0, specular_add = 0, fog_mode = 0;

    bool operator<(const FragmentState& o) const;
    bool operator==(const FragmentState& o) const;
};

// The fixed fragment stage with `state` built in as constants in place of
// its uniforms: the compiler drops every path the state does not take,
// which a software rasteriser would otherwise run for every pixel.
std::string fixed_fragment_shader_for(const FragmentState& state);
extern const char* const overlay_fragment_shader;

}  // namespace gfx
