// The GLSL programs that carry out the fixed-function pipeline: transform
// and lighting, the texture-stage combiner, alpha test, specular and fog.
#pragma once

namespace gfx {

extern const char* const fixed_vertex_shader;
extern const char* const fixed_fragment_shader;
extern const char* const overlay_vertex_shader;
extern const char* const overlay_fragment_shader;

}  // namespace gfx
