#include "platform/gfx/GlShaders.h"

#include <cstring>

namespace gfx {

const char* const fixed_vertex_shader = R"(#version 450 core
layout(location = 0) in vec4 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in float a_psize;
layout(location = 3) in vec4 a_diffuse;
layout(location = 4) in vec4 a_specular;
layout(location = 5) in vec4 a_tex0;
layout(location = 6) in vec4 a_tex1;
layout(location = 7) in vec4 a_tex2;
layout(location = 8) in vec4 a_tex3;

uniform int u_pretransformed;
uniform mat4 u_world;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform mat3 u_normal_matrix;
uniform vec4 u_viewport;
uniform int u_has_normal;
uniform int u_has_psize;
uniform float u_point_size;

uniform int u_lighting;
uniform int u_color_vertex;
uniform int u_has_diffuse;
uniform int u_has_specular;
uniform int u_diffuse_src;
uniform int u_specular_src;
uniform int u_ambient_src;
uniform int u_emissive_src;
uniform int u_local_viewer;
uniform int u_normalize;
uniform int u_specular_enable;
uniform vec4 u_mat_diffuse;
uniform vec4 u_mat_ambient;
uniform vec4 u_mat_specular;
uniform vec4 u_mat_emissive;
uniform float u_mat_power;
uniform vec4 u_ambient;
uniform int u_light_count;
uniform int u_light_type[8];
uniform vec4 u_light_diffuse[8];
uniform vec4 u_light_specular[8];
uniform vec4 u_light_ambient[8];
uniform vec3 u_light_pos[8];
uniform vec3 u_light_dir[8];
uniform vec4 u_light_att[8];
uniform vec3 u_light_spot[8];
uniform int u_range_fog;

out vec4 v_diffuse;
out vec4 v_specular;
out vec4 v_tex[4];
out float v_fog_dist;

vec4 material_colour(int source, vec4 material) {
    if (u_color_vertex != 0) {
        if (source == 1 && u_has_diffuse != 0) return a_diffuse;
        if (source == 2 && u_has_specular != 0) return a_specular;
    }
    return material;
}

void main() {
    vec4 diffuse_in = u_has_diffuse != 0 ? a_diffuse : vec4(1.0);
    vec4 specular_in = u_has_specular != 0 ? a_specular : vec4(0.0);
    vec3 eye_pos;
    if (u_pretransformed != 0) {
        float w = a_pos.w != 0.0 ? 1.0 / a_pos.w : 1.0;
        vec2 ndc = vec2((a_pos.x - u_viewport.x) / u_viewport.z * 2.0 - 1.0,
                        1.0 - (a_pos.y - u_viewport.y) / u_viewport.w * 2.0);
        gl_Position = vec4(ndc * w, a_pos.z * w, w);
        eye_pos = vec3(0.0, 0.0, w);
    } else {
        vec4 p = u_view * (u_world * vec4(a_pos.xyz, 1.0));
        eye_pos = p.xyz;
        gl_Position = u_proj * p;
    }
    // Pixel centres lie on integer coordinates: half a pixel right and down.
    // The last 1/256 pixel upwards makes an edge through a row of centres
    // keep its top row and drop its bottom one, as columns do on the left.
    gl_Position.x += gl_Position.w / u_viewport.z;
    gl_Position.y -= gl_Position.w * (1.0 - 1.0 / 128.0) / u_viewport.w;

    if (u_lighting != 0 && u_pretransformed == 0) {
        vec4 md = material_colour(u_diffuse_src, u_mat_diffuse);
        vec4 ms = material_colour(u_specular_src, u_mat_specular);
        vec4 ma = material_colour(u_ambient_src, u_mat_ambient);
        vec4 me = material_colour(u_emissive_src, u_mat_emissive);
        vec3 n = u_has_normal != 0 ? u_normal_matrix * a_normal : vec3(0.0);
        if (u_normalize != 0 && dot(n, n) > 0.0) n = normalize(n);
        vec3 amb = u_ambient.rgb;
        vec3 dif = vec3(0.0);
        vec3 spe = vec3(0.0);
        for (int i = 0; i < u_light_count; ++i) {
            vec3 l;
            float att = 1.0;
            if (u_light_type[i] == 3) {
                l = -u_light_dir[i];
            } else {
                vec3 d = u_light_pos[i] - eye_pos;
                float dist = length(d);
                if (dist > u_light_att[i].w) continue;
                l = dist > 0.0 ? d / dist : vec3(0.0, 0.0, 1.0);
                float q = u_light_att[i].x + u_light_att[i].y * dist + u_light_att[i].z * dist * dist;
                att = q > 0.0 ? 1.0 / q : 1.0;
                if (u_light_type[i] == 2) {
                    float rho = dot(-u_light_dir[i], l);
                    float ct = u_light_spot[i].x, cp = u_light_spot[i].y;
                    if (rho <= cp) att = 0.0;
                    else if (rho < ct) att *= pow((rho - cp) / max(ct - cp, 1e-6), u_light_spot[i].z);
                }
            }
            amb += att * u_light_ambient[i].rgb;
            float nl = max(dot(n, l), 0.0);
            dif += att * nl * u_light_diffuse[i].rgb;
            if (u_specular_enable != 0 && nl > 0.0) {
                vec3 v = u_local_viewer != 0 ? normalize(-eye_pos) : vec3(0.0, 0.0, -1.0);
                vec3 h = normalize(l + v);
                float nh = max(dot(n, h), 0.0);
                spe += att * pow(nh, u_mat_power) * u_light_specular[i].rgb;
            }
        }
        v_diffuse = vec4(clamp(me.rgb + ma.rgb * amb + md.rgb * dif, 0.0, 1.0), md.a);
        v_specular = vec4(clamp(ms.rgb * spe, 0.0, 1.0), specular_in.a);
    } else {
        v_diffuse = diffuse_in;
        v_specular = specular_in;
    }
    v_tex[0] = a_tex0;
    v_tex[1] = a_tex1;
    v_tex[2] = a_tex2;
    v_tex[3] = a_tex3;
    v_fog_dist = u_range_fog != 0 ? length(eye_pos) : abs(eye_pos.z);
    gl_PointSize = u_has_psize != 0 ? a_psize : u_point_size;
}
)";

const char* const fixed_fragment_shader = R"(#version 450 core
in vec4 v_diffuse;
in vec4 v_specular;
in vec4 v_tex[4];
in float v_fog_dist;
out vec4 o_colour;

uniform int u_stage_count;
uniform int u_color_op[4];
uniform int u_color_arg0[4];
uniform int u_color_arg1[4];
uniform int u_color_arg2[4];
uniform int u_alpha_op[4];
uniform int u_alpha_arg0[4];
uniform int u_alpha_arg1[4];
uniform int u_alpha_arg2[4];
uniform int u_result_arg[4];
uniform int u_texcoord_index[4];
uniform int u_tex_kind[4];
uniform sampler2D u_tex2d[4];
uniform samplerCube u_texcube[4];
uniform int u_point_sprite;
uniform vec4 u_tfactor;
uniform int u_alpha_test;
uniform int u_alpha_func;
uniform float u_alpha_ref;
uniform int u_specular_add;
uniform int u_fog_mode;
uniform vec4 u_fog_colour;
uniform vec3 u_fog_params;

vec4 sample_stage(int i) {
    vec4 tc = v_tex[u_texcoord_index[i]];
    if (u_point_sprite != 0) tc = vec4(gl_PointCoord, 0.0, 1.0);
    // A stage without a texture reads opaque white.
    if (i == 0) { if (u_tex_kind[0] == 1) return texture(u_tex2d[0], tc.xy); if (u_tex_kind[0] == 2) return texture(u_texcube[0], tc.xyz); }
    if (i == 1) { if (u_tex_kind[1] == 1) return texture(u_tex2d[1], tc.xy); if (u_tex_kind[1] == 2) return texture(u_texcube[1], tc.xyz); }
    if (i == 2) { if (u_tex_kind[2] == 1) return texture(u_tex2d[2], tc.xy); if (u_tex_kind[2] == 2) return texture(u_texcube[2], tc.xyz); }
    if (i == 3) { if (u_tex_kind[3] == 1) return texture(u_tex2d[3], tc.xy); if (u_tex_kind[3] == 2) return texture(u_texcube[3], tc.xyz); }
    return vec4(1.0);
}

vec4 arg(int a, vec4 current, vec4 tex, vec4 temp) {
    vec4 v;
    int sel = a & 15;
    if (sel == 0) v = v_diffuse;
    else if (sel == 1) v = current;
    else if (sel == 2) v = tex;
    else if (sel == 3) v = u_tfactor;
    else if (sel == 4) v = v_specular;
    else v = temp;
    if ((a & 0x10) != 0) v = vec4(1.0) - v;
    if ((a & 0x20) != 0) v = vec4(v.a);
    return v;
}

vec4 combine(int op, vec4 a0, vec4 a1, vec4 a2, vec4 current, vec4 tex) {
    if (op == 2) return a1;
    if (op == 3) return a2;
    if (op == 4) return a1 * a2;
    if (op == 5) return a1 * a2 * 2.0;
    if (op == 6) return a1 * a2 * 4.0;
    if (op == 7) return a1 + a2;
    if (op == 8) return a1 + a2 - 0.5;
    if (op == 9) return (a1 + a2 - 0.5) * 2.0;
    if (op == 10) return a1 - a2;
    if (op == 11) return a1 + a2 - a1 * a2;
    if (op == 12) return mix(a2, a1, v_diffuse.a);
    if (op == 13) return mix(a2, a1, tex.a);
    if (op == 14) return mix(a2, a1, u_tfactor.a);
    if (op == 15) return a1 + a2 * (1.0 - tex.a);
    if (op == 16) return mix(a2, a1, current.a);
    if (op == 18) return vec4(a1.rgb + a1.a * a2.rgb, a1.a);
    if (op == 19) return vec4(a1.rgb * a2.rgb, a1.a);
    if (op == 20) return vec4(a1.rgb * (1.0 - a1.a) + a2.rgb, a1.a);
    if (op == 21) return vec4((vec3(1.0) - a1.rgb) * a2.rgb + a1.a, a1.a);
    if (op == 24) return vec4(clamp(dot((a1.rgb - 0.5) * 2.0, (a2.rgb - 0.5) * 2.0), 0.0, 1.0));
    if (op == 25) return a0 + a1 * a2;
    if (op == 26) return mix(a2, a1, a0);
    return current;
}

bool alpha_passes(float a) {
    float v = floor(a * 255.0 + 0.5);
    float r = u_alpha_ref;
    if (u_alpha_func == 1) return false;
    if (u_alpha_func == 2) return v < r;
    if (u_alpha_func == 3) return v == r;
    if (u_alpha_func == 4) return v <= r;
    if (u_alpha_func == 5) return v > r;
    if (u_alpha_func == 6) return v != r;
    if (u_alpha_func == 7) return v >= r;
    return true;
}

void main() {
    vec4 current = v_diffuse;
    vec4 temp = vec4(0.0);
    for (int i = 0; i < u_stage_count; ++i) {
        if (u_color_op[i] == 1) break;
        vec4 tex = sample_stage(i);
        vec4 c = combine(u_color_op[i], arg(u_color_arg0[i], current, tex, temp), arg(u_color_arg1[i], current, tex, temp),
                         arg(u_color_arg2[i], current, tex, temp), current, tex);
        float a = current.a;
        if (u_alpha_op[i] != 1)
            a = combine(u_alpha_op[i], arg(u_alpha_arg0[i], current, tex, temp), arg(u_alpha_arg1[i], current, tex, temp),
                        arg(u_alpha_arg2[i], current, tex, temp), current, tex).a;
        // Dot3 writes its result to every channel, alpha included.
        if (u_color_op[i] == 24) a = c.a;
        vec4 result = clamp(vec4(c.rgb, a), 0.0, 1.0);
        if (u_result_arg[i] == 5) temp = result;
        else current = result;
    }
    if (u_alpha_test != 0 && !alpha_passes(current.a)) discard;
    if (u_specular_add != 0) current.rgb = clamp(current.rgb + v_specular.rgb, 0.0, 1.0);
    if (u_fog_mode != 0) {
        float f;
        float d = v_fog_dist;
        if (u_fog_mode == 3) f = (u_fog_params.y - d) / max(u_fog_params.y - u_fog_params.x, 1e-6);
        else if (u_fog_mode == 1) f = exp(-d * u_fog_params.z);
        else if (u_fog_mode == 2) f = exp(-(d * u_fog_params.z) * (d * u_fog_params.z));
        else f = v_specular.a;
        current.rgb = mix(u_fog_colour.rgb, current.rgb, clamp(f, 0.0, 1.0));
    }
    o_colour = current;
}
)";

const char* const overlay_vertex_shader = R"(#version 450 core
layout(location = 0) in vec2 a_pos;
uniform vec4 u_rect;
out vec2 v_uv;
void main() {
    v_uv = a_pos;
    gl_Position = vec4(u_rect.xy + a_pos * u_rect.zw, 0.0, 1.0);
}
)";

const char* const overlay_fragment_shader = R"(#version 450 core
in vec2 v_uv;
out vec4 o_colour;
uniform sampler2D u_image;
void main() { o_colour = texture(u_image, v_uv); }
)";

namespace {

// Only whole ints, no padding: the settings compare as bytes.
static_assert(sizeof(FragmentState) == 50 * sizeof(int32_t));

std::string ints(const int32_t (&v)[4]) {
    return "int[4](" + std::to_string(v[0]) + ", " + std::to_string(v[1]) + ", " + std::to_string(v[2]) +
           ", " + std::to_string(v[3]) + ")";
}

// Replaces the declaration `uniform int NAME...;` by `const int NAME... = VALUE;`.
bool make_constant(std::string& source, const std::string& name, bool array, const std::string& value) {
    const std::string decl = "uniform int " + name + (array ? "[4];" : ";");
    const size_t at = source.find(decl);
    if (at == std::string::npos) return false;
    source.replace(at, decl.size(), "const int " + name + (array ? "[4] = " : " = ") + value + ";");
    return true;
}

}  // namespace

bool FragmentState::operator<(const FragmentState& o) const {
    return std::memcmp(this, &o, sizeof o) < 0;
}

bool FragmentState::operator==(const FragmentState& o) const {
    return std::memcmp(this, &o, sizeof o) == 0;
}

std::string fixed_fragment_shader_for(const FragmentState& s) {
    std::string source = fixed_fragment_shader;
    const std::pair<const char*, const int32_t(*)[4]> arrays[] = {
        {"u_color_op", &s.color_op},     {"u_color_arg0", &s.color_arg0},
        {"u_color_arg1", &s.color_arg1}, {"u_color_arg2", &s.color_arg2},
        {"u_alpha_op", &s.alpha_op},     {"u_alpha_arg0", &s.alpha_arg0},
        {"u_alpha_arg1", &s.alpha_arg1}, {"u_alpha_arg2", &s.alpha_arg2},
        {"u_result_arg", &s.result_arg}, {"u_texcoord_index", &s.texcoord_index},
        {"u_tex_kind", &s.tex_kind}};
    const std::pair<const char*, int32_t> singles[] = {
        {"u_stage_count", s.stage_count}, {"u_point_sprite", s.point_sprite}, {"u_alpha_test", s.alpha_test},
        {"u_alpha_func", s.alpha_func},   {"u_specular_add", s.specular_add}, {"u_fog_mode", s.fog_mode}};
    bool ok = true;
    for (const auto& [name, v] : arrays) ok = make_constant(source, name, true, ints(*v)) && ok;
    for (const auto& [name, v] : singles) ok = make_constant(source, name, false, std::to_string(v)) && ok;
    return ok ? source : std::string(fixed_fragment_shader);
}

}  // namespace gfx
