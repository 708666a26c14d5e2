#include "writers/ShaderFragments.h"

namespace writers {

namespace {

// Positions, default colours and texture coordinates, and the working
// variables every fragment shares.
const char* const default_shader =
    R"(# Vertex-shader fragments: position, default colours, texture coordinates.
@local
vec4 diffuse = vec4(0.0);
vec4 specular = vec4(0.0);
bool lit = false;
vec3 object_position = vec3(0.0);
vec3 object_normal = vec3(0.0, 0.0, 1.0);
vec3 eye_position = vec3(0.0);
vec3 eye_to_vertex = vec3(0.0, 0.0, 1.0);
vec2 fog_coordinate = vec2(0.0);
float fog_factor = 0.0;

@fragment transform_and_write_position
oPos = vec4(dot(v0, c[2]), dot(v0, c[3]), dot(v0, c[4]), dot(v0, c[5]));

@fragment write_untransformed_position
float w = v0.w != 0.0 ? 1.0 / v0.w : 1.0;
vec2 ndc = vec2((v0.x - u_viewport.x) / u_viewport.z * 2.0 - 1.0, 1.0 - (v0.y - u_viewport.y) / u_viewport.w * 2.0);
oPos = vec4(ndc * w, v0.z * w, w);

@fragment write_vertex_psize
oPts = v4.x;

@fragment clear_texture_coordinates
for (int i = 0; i < 4; ++i) oT[i] = vec4(0.0, 0.0, 0.0, 1.0);

@fragment write_default_texture_coordinate_0
oT[0] = v7;

@fragment write_default_texture_coordinate_1
oT[1] = v8;

@fragment write_default_texture_coordinate_2
oT[2] = v9;

@fragment write_default_texture_coordinate_3
oT[3] = v10;

@fragment set_default_diffuse_color
diffuse = v5;

@fragment set_default_specular_color
specular = v6;

@fragment clear_diffuse_color
diffuse = vec4(0.0);
lit = true;

@fragment clear_specular_color
specular = vec4(0.0);

@fragment write_diffuse_color
oD0 = lit ? vec4(c[23].rgb + c[21].rgb * c[19].rgb + c[20].rgb * diffuse.rgb, c[20].a) : diffuse;

@fragment write_diffuse_color_with_material_diffuse
oD0 = lit ? vec4(c[23].rgb + c[21].rgb * c[19].rgb + c[20].rgb * diffuse.rgb, c[20].a) : c[20];

@fragment write_diffuse_color_with_vertex_diffuse
oD0 = lit ? vec4(c[23].rgb + c[21].rgb * c[19].rgb + v5.rgb * diffuse.rgb, v5.a) : v5;

@fragment write_specular_color
oD1 = specular;

@fragment write_specular_color_with_material_specular
oD1 = lit ? vec4(c[22].rgb * specular.rgb, 0.0) : c[22];

@fragment write_specular_color_with_vertex_specular
oD1 = lit ? vec4(v6.rgb * specular.rgb, v6.a) : v6;
)";

// Positions and normals into world and eye space.
const char* const transform = R"(# Vertex-shader fragments: world and eye space.
@fragment calculate_objectspace_position
object_position = vec3(dot(v0, c[13]), dot(v0, c[14]), dot(v0, c[15]));

@fragment calculate_objectspace_normal
vec3 n = vec3(dot(v3.xyz, c[13].xyz), dot(v3.xyz, c[14].xyz), dot(v3.xyz, c[15].xyz));
object_normal = dot(n, n) > 0.0 ? normalize(n) : vec3(0.0, 0.0, 1.0);

@fragment transform_to_eyespace
eye_position = vec3(dot(v0, c[6]), dot(v0, c[7]), dot(v0, c[8]));

@fragment create_normalized_eye_to_vertex
vec3 d = object_position - c[25].xyz;
eye_to_vertex = dot(d, d) > 0.0 ? normalize(d) : vec3(0.0, 0.0, 1.0);
)";

// Vertex lights in world space, and the dot3 light in tangent space.
const char* const lighting = R"(# Vertex-shader fragments: lights.
@constant c_ambient_color
@constant c_point_light_position point
@constant c_point_light_attenuation point
@constant c_point_light_ambient point
@constant c_point_light_diffuse point
@constant c_point_light_specular point
@constant c_directional_light_direction directional
@constant c_directional_light_ambient directional
@constant c_directional_light_diffuse directional
@constant c_directional_light_specular directional
@constant c_spot_light_position spot
@constant c_spot_light_direction spot
@constant c_spot_light_attenuation spot
@constant c_spot_light_ambient spot
@constant c_spot_light_diffuse spot
@constant c_spot_light_specular spot
@constant c_spot_light_falloff spot
@constant c_dot3_light_direction
@constant c_dot3_light_diffuse

@global
float light_attenuation(vec4 att, float dist) {
    if (dist > att.w) return 0.0;
    float q = att.x + att.y * dist + att.z * dist * dist;
    return q > 0.0 ? 1.0 / q : 1.0;
}
float spot_factor(vec3 direction, vec3 to_light, vec4 cone) {
    float rho = dot(-direction, to_light);
    if (rho <= cone.y) return 0.0;
    if (rho >= cone.x) return 1.0;
    return pow(clamp((rho - cone.y) * cone.w, 0.0, 1.0), cone.z);
}
float specular_term(vec3 n, vec3 l, vec3 eye_to_vertex, float power) {
    if (dot(n, l) <= 0.0) return 0.0;
    return pow(max(dot(n, normalize(l - eye_to_vertex)), 0.0), power);
}

@fragment add_point_light point
vec3 d = c_point_light_position[$i].xyz - object_position;
float dist = length(d);
vec3 l = dist > 0.0 ? d / dist : vec3(0.0, 0.0, 1.0);
float att = light_attenuation(c_point_light_attenuation[$i], dist);
diffuse.rgb += att * max(dot(object_normal, l), 0.0) * c_point_light_diffuse[$i].rgb;
specular.rgb += att * specular_term(object_normal, l, eye_to_vertex, c[24].x) * c_point_light_specular[$i].rgb;

@fragment add_point_light_no_specular point
vec3 d = c_point_light_position[$i].xyz - object_position;
float dist = length(d);
vec3 l = dist > 0.0 ? d / dist : vec3(0.0, 0.0, 1.0);
float att = light_attenuation(c_point_light_attenuation[$i], dist);
diffuse.rgb += att * max(dot(object_normal, l), 0.0) * c_point_light_diffuse[$i].rgb;

@fragment add_spot_light spot
vec3 d = c_spot_light_position[$i].xyz - object_position;
float dist = length(d);
vec3 l = dist > 0.0 ? d / dist : vec3(0.0, 0.0, 1.0);
float att = light_attenuation(c_spot_light_attenuation[$i], dist) * spot_factor(c_spot_light_direction[$i].xyz, l, c_spot_light_falloff[$i]);
diffuse.rgb += att * max(dot(object_normal, l), 0.0) * c_spot_light_diffuse[$i].rgb;
specular.rgb += att * specular_term(object_normal, l, eye_to_vertex, c[24].x) * c_spot_light_specular[$i].rgb;

@fragment add_spot_light_no_specular spot
vec3 d = c_spot_light_position[$i].xyz - object_position;
float dist = length(d);
vec3 l = dist > 0.0 ? d / dist : vec3(0.0, 0.0, 1.0);
float att = light_attenuation(c_spot_light_attenuation[$i], dist) * spot_factor(c_spot_light_direction[$i].xyz, l, c_spot_light_falloff[$i]);
diffuse.rgb += att * max(dot(object_normal, l), 0.0) * c_spot_light_diffuse[$i].rgb;

@fragment add_directional_light directional
vec3 l = -c_directional_light_direction[$i].xyz;
diffuse.rgb += max(dot(object_normal, l), 0.0) * c_directional_light_diffuse[$i].rgb;
specular.rgb += specular_term(object_normal, l, eye_to_vertex, c[24].x) * c_directional_light_specular[$i].rgb;

@fragment add_directional_light_no_specular directional
vec3 l = -c_directional_light_direction[$i].xyz;
diffuse.rgb += max(dot(object_normal, l), 0.0) * c_directional_light_diffuse[$i].rgb;

# The light direction into the vertex's tangent space (registers 8 to 10),
# packed into the specular colour for the dot3 texture stage.
@fragment calculate_dot3_light
vec3 l = c_dot3_light_direction[0].xyz;
vec3 o = l.x * c[13].xyz + l.y * c[14].xyz + l.z * c[15].xyz;
o = dot(o, o) > 0.0 ? normalize(o) : vec3(0.0, 0.0, 1.0);
vec3 t = vec3(dot(v8.xyz, o), dot(v9.xyz, o), dot(v10.xyz, o));
specular = vec4(t * 0.5 + 0.5, 1.0);
)";

// The fixed-function fog factor and the texture fogs' coordinates.
const char* const fog = R"(# Vertex-shader fragments: fog.
@constant c_fog_constant

@fragment calculate_linear_normal_fog_factor
fog_factor = clamp((length(eye_position) - c_fog_constant[0].x) * c_fog_constant[0].z, 0.0, 1.0);
fog_coordinate = vec2(fog_factor, 0.5);

@fragment calculate_height_fog_factor
fog_coordinate = vec2(length(eye_position) * c_fog_constant[0].z, (object_position.z + c_fog_constant[0].x) * c_fog_constant[0].y);

@fragment write_d3d_fog_factor
oFog = 1.0 - fog_factor;

@fragment write_fog_to_texture_coordinate_1
oT[1] = vec4(fog_coordinate, 0.0, 1.0);

@fragment write_fog_to_texture_coordinate_2
oT[2] = vec4(fog_coordinate, 0.0, 1.0);
)";

}  // namespace

std::vector<FragmentFile> shader_fragment_files() {
    return {{"default_shader.nvo", default_shader},
            {"transform.nvo", transform},
            {"lighting.nvo", lighting},
            {"fog.nvo", fog}};
}

}  // namespace writers
