#include "engine/device/VertexShaderBuilder.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/memory/Err.h"
#include "engine/device/DeviceManager.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/FragmentLinker.h"
#include "platform/system/Path.h"
#include "vecmath/VecMath.h"

using namespace gfx;

const char* const VertexShaderBuilder::constant_names[NAMED_CONSTANT_COUNT] = {
    "c_fog_constant",
    "c_ambient_color",
    "c_point_light_position",
    "c_point_light_attenuation",
    "c_point_light_ambient",
    "c_point_light_diffuse",
    "c_point_light_specular",
    "c_directional_light_direction",
    "c_directional_light_ambient",
    "c_directional_light_diffuse",
    "c_directional_light_specular",
    "c_spot_light_position",
    "c_spot_light_direction",
    "c_spot_light_attenuation",
    "c_spot_light_ambient",
    "c_spot_light_diffuse",
    "c_spot_light_specular",
    "c_spot_light_falloff",
    "c_dot3_light_direction",
    "c_dot3_light_diffuse",
};

const char* const VertexShaderBuilder::fragment_files[4] = {"default_shader.nvo", "transform.nvo",
                                                            "lighting.nvo", "fog.nvo"};

namespace {

constexpr int FLAG_DOT3 = 0x1;
constexpr int FLAG_FIXED_FOG = 0x10;
constexpr int FLAG_DISTANCE_FOG = 0x20;
constexpr int FLAG_LAYER_FOG = 0x40;

void set4(float* out, float x, float y, float z, float w) {
    out[0] = x;
    out[1] = y;
    out[2] = z;
    out[3] = w;
}

void colour4(float* out, const ColorValue& c) {
    set4(out, c.r, c.g, c.b, c.a);
}

}  // namespace

VertexShaderBuilder::VertexShaderBuilder(DeviceManager* manager_) : manager(manager_) {
    shaders.reserve(8);
}

VertexShaderBuilder::~VertexShaderBuilder() {
    for (BuiltShader* s : shaders) {
        s->linker->delete_shader(device(), s->handle);
        delete s->linker;
        delete s;
    }
}

Device* VertexShaderBuilder::device() const {
    return manager->get_device();
}

void VertexShaderBuilder::warn_once(const std::string& text) {
    if (!warnings.insert(text).second) return;
    err.msg("%s", text.c_str());
}

BuiltShader* VertexShaderBuilder::get_shader(int vertex_kind, int, int, int flags) {
    if (!needs_shader(flags)) return nullptr;
    const VertexKindInfo* info = vertex_kind_info(vertex_kind);
    if (!info || !device()) return nullptr;
    Key key{info, flags, manager->get_extra_stage()};
    BuiltShader* s = find_shader(key);
    if (!s) s = build_shader(key);
    current = s;
    return s;
}

BuiltShader* VertexShaderBuilder::find_shader(const Key& key) {
    if (shaders.empty()) return nullptr;
    int point = 0, directional = 0, spot = 0;
    Device* d = device();
    if (!key.kind->no_normal) {
        for (int i = 0; i < manager->get_light_slots_in_use(); ++i) {
            int on = 0;
            Light8 l;
            if (failed(d->get_light_enable(uint32_t(i), &on)) || !on || failed(d->get_light(uint32_t(i), &l)))
                continue;
            if (l.type == LIGHT_POINT) ++point;
            if (l.type == LIGHT_SPOT) ++spot;
            if (l.type == LIGHT_DIRECTIONAL) ++directional;
        }
        if ((key.flags & FLAG_DOT3) && directional > 0) --directional;
    }
    for (BuiltShader* s : shaders)
        if (s->kind == key.kind && s->flags == key.flags && s->extra_stage == key.extra_stage &&
            s->point_lights >= point && s->directional_lights >= directional && s->spot_lights >= spot)
            return s;
    return nullptr;
}

bool VertexShaderBuilder::add_file(FragmentLinker* linker, const char* name) {
    std::FILE* f = std::fopen(plat::resolve_path(name).c_str(), "rb");
    if (!f) {
        warn_once(std::string("Cannot open the shader fragment file ") + name);
        return false;
    }
    std::vector<char> bytes;
    char buf[4096];
    size_t n;
    bool too_large = false;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        if (bytes.size() + n > FragmentLinker::MAX_FILE_SIZE) {
            too_large = true;
            break;
        }
        bytes.insert(bytes.end(), buf, buf + n);
    }
    bool read_error = std::ferror(f) != 0;
    std::fclose(f);
    if (too_large || read_error) {
        warn_once(std::string("Cannot read the shader fragment file ") + name);
        return false;
    }
    if (!linker->add_fragments(bytes.data(), bytes.size())) {
        warn_once(std::string("Shader fragment file ") + name + " is damaged (" + linker->error() + ")");
        return false;
    }
    return true;
}

BuiltShader* VertexShaderBuilder::build_shader(const Key& key) {
    auto* s = new BuiltShader;
    s->kind = key.kind;
    s->flags = key.flags;
    s->extra_stage = key.extra_stage;
    s->linker = new FragmentLinker;
    auto drop = [&]() {
        delete s->linker;
        delete s;
        return nullptr;
    };
    for (const char* file : fragment_files)
        if (!add_file(s->linker, file)) return drop();
    std::vector<uint32_t> declaration = build_declaration(key.kind);
    std::vector<std::string> names = select_fragments(key, s);
    std::vector<uint32_t> list;
    for (const std::string& name : names) {
        uint32_t id = s->linker->get_fragment_id(name.c_str());
        if (id == FragmentLinker::UNKNOWN) {
            warn_once("Shader fragment " + name + " is not in the fragment files");
            return drop();
        }
        list.push_back(id);
    }
    list.push_back(0);
    for (int i = 0; i < NAMED_CONSTANT_COUNT; ++i)
        s->constant_ids[i] = s->linker->get_constant_id(constant_names[i]);
    s->linker->clear_assignments();
    s->linker->clear_reservations();
    s->linker->reserve_registers(0, 25);
    uint32_t usage = manager->get_vertex_processing() == 0 ? USAGE_SOFTWAREPROCESSING : 0;
    if (failed(s->linker->link(device(), list.data(), declaration.data(), &s->handle, usage, 0))) {
        std::string text = "Cannot link the vertex shader";
        for (const std::string& name : names) text += " " + name;
        warn_once(text + " (" + s->linker->error() + ")");
        return drop();
    }
    shaders.push_back(s);
    return s;
}

std::vector<uint32_t> VertexShaderBuilder::build_declaration(const VertexKindInfo* kind) {
    std::vector<uint32_t> d{vsd_stream(0)};
    if (kind->kind == 5) {
        d.insert(d.end(), {vsd_reg(0, VSDT_FLOAT3), vsd_reg(3, VSDT_FLOAT3), vsd_reg(5, VSDT_D3DCOLOR),
                           vsd_reg(7, VSDT_FLOAT2), vsd_reg(8, VSDT_FLOAT3), vsd_reg(9, VSDT_FLOAT3),
                           vsd_reg(10, VSDT_FLOAT3)});
        d.push_back(VSD_END);
        return d;
    }
    uint32_t fvf = kind->fvf;
    d.push_back(vsd_reg(0, (fvf & FVF_POSITION_MASK) == FVF_XYZRHW ? VSDT_FLOAT4 : VSDT_FLOAT3));
    if (fvf & FVF_NORMAL) d.push_back(vsd_reg(3, VSDT_FLOAT3));
    if (fvf & FVF_PSIZE) d.push_back(vsd_reg(4, VSDT_FLOAT1));
    if (fvf & FVF_DIFFUSE) d.push_back(vsd_reg(5, VSDT_D3DCOLOR));
    if (fvf & FVF_SPECULAR) d.push_back(vsd_reg(6, VSDT_D3DCOLOR));
    int sets = int((fvf & FVF_TEXCOUNT_MASK) >> FVF_TEXCOUNT_SHIFT);
    for (int i = 0; i < sets; ++i) {
        VertexDataType type = VSDT_FLOAT2;
        if (i < 4) {
            static const VertexDataType of_floats[5] = {VSDT_FLOAT2, VSDT_FLOAT1, VSDT_FLOAT2, VSDT_FLOAT3,
                                                        VSDT_FLOAT4};
            type = of_floats[fvf_texcoord_floats(fvf, i)];
        }
        d.push_back(vsd_reg(uint32_t(7 + i), type));
    }
    d.push_back(VSD_END);
    return d;
}

std::vector<std::string> VertexShaderBuilder::select_fragments(const Key& key, BuiltShader* s) const {
    std::vector<std::string> f;
    Device* d = device();
    const uint32_t fvf = key.kind->fvf;
    const bool has_xyz = (fvf & FVF_POSITION_MASK) != FVF_XYZRHW;
    const bool lighting = d->render_state(RS_LIGHTING) != 0;
    const bool colour_vertex = d->render_state(RS_COLORVERTEX) != 0;
    const bool dot3 = (key.flags & FLAG_DOT3) && key.kind->kind == 5;
    const int extra = key.extra_stage;

    f.push_back(has_xyz ? "transform_and_write_position" : "write_untransformed_position");
    if (fvf & FVF_PSIZE) f.push_back("write_vertex_psize");
    if (key.flags & (FLAG_DISTANCE_FOG | FLAG_LAYER_FOG)) f.push_back("clear_texture_coordinates");
    for (int i = 0; i < key.kind->sets; ++i)
        f.push_back("write_default_texture_coordinate_" + std::to_string(i));

    // The lights switched on, in index order.
    std::vector<uint32_t> on;
    for (int i = 0; i < manager->get_light_slots_in_use(); ++i) {
        int enabled = 0;
        Light8 l;
        if (!failed(d->get_light_enable(uint32_t(i), &enabled)) && enabled &&
            !failed(d->get_light(uint32_t(i), &l)))
            on.push_back(l.type);
    }
    if (key.kind->no_normal) {
        f.insert(f.end(), {"set_default_diffuse_color", "set_default_specular_color"});
    } else if (dot3) {
        s->directional_lights = -1;
        f.insert(f.end(), {"clear_diffuse_color", "clear_specular_color", "calculate_objectspace_position",
                           "calculate_objectspace_normal"});
        for (uint32_t type : on) {
            if (type == LIGHT_POINT) {
                f.push_back("add_point_light_no_specular");
                ++s->point_lights;
            } else if (type == LIGHT_SPOT) {
                f.push_back("add_spot_light_no_specular");
                ++s->spot_lights;
            } else if (type == LIGHT_DIRECTIONAL) {
                if (s->directional_lights >= 0) f.push_back("add_directional_light_no_specular");
                ++s->directional_lights;
            }
        }
        f.push_back("calculate_dot3_light");
    } else if (lighting) {
        f.insert(f.end(), {"clear_diffuse_color", "clear_specular_color", "calculate_objectspace_position",
                           "calculate_objectspace_normal", "create_normalized_eye_to_vertex"});
        for (uint32_t type : on) {
            if (type == LIGHT_POINT) {
                f.push_back("add_point_light");
                ++s->point_lights;
            } else if (type == LIGHT_SPOT) {
                f.push_back("add_spot_light");
                ++s->spot_lights;
            } else if (type == LIGHT_DIRECTIONAL) {
                f.push_back("add_directional_light");
                ++s->directional_lights;
            }
        }
    } else {
        f.insert(f.end(), {"set_default_diffuse_color", "set_default_specular_color"});
    }
    // With dot3 and no directional light the count stays at -1; a shader
    // serves no fewer than zero.
    if (s->directional_lights < 0) s->directional_lights = 0;

    if (key.kind->no_normal) {
        f.insert(f.end(), {"write_diffuse_color", "write_specular_color"});
    } else if (lighting || colour_vertex) {
        if (d->render_state(RS_DIFFUSEMATERIALSOURCE) != MCS_MATERIAL)
            f.push_back((fvf & FVF_DIFFUSE) ? "write_diffuse_color_with_vertex_diffuse"
                                            : "write_diffuse_color");
        else
            f.push_back("write_diffuse_color_with_material_diffuse");
        if (dot3)
            f.push_back("write_specular_color");
        else if (d->render_state(RS_SPECULARMATERIALSOURCE) != MCS_MATERIAL)
            f.push_back((fvf & FVF_SPECULAR) ? "write_specular_color_with_vertex_specular"
                                             : "write_specular_color");
        else
            f.push_back("write_specular_color_with_material_specular");
    } else {
        f.push_back("write_diffuse_color");
    }

    const char* fog_coordinate =
        extra == 1 ? "write_fog_to_texture_coordinate_1" : "write_fog_to_texture_coordinate_2";
    if (key.flags & FLAG_FIXED_FOG) {
        f.insert(f.end(), {"transform_to_eyespace", "create_normalized_eye_to_vertex",
                           "calculate_linear_normal_fog_factor", "write_d3d_fog_factor"});
    } else if (key.flags & FLAG_DISTANCE_FOG) {
        f.insert(f.end(), {"transform_to_eyespace", "create_normalized_eye_to_vertex",
                           "calculate_linear_normal_fog_factor", fog_coordinate});
    } else if (key.flags & FLAG_LAYER_FOG) {
        f.insert(f.end(), {"transform_to_eyespace", "create_normalized_eye_to_vertex",
                           "calculate_objectspace_position", "calculate_height_fog_factor", fog_coordinate});
    }
    return f;
}

void VertexShaderBuilder::set_constants(BuiltShader* shader) {
    set_basic_constants();
    set_transform_constants();
    // Registers of named constants differ between shaders: the fog's value
    // follows the shader it was set with into this one.
    if (shader) set_element(shader, FOG_CONSTANT, 0, named[FOG_CONSTANT]);
    set_light_constants(shader);
}

void VertexShaderBuilder::set_basic_constants() {
    Device* d = device();
    float c[4];
    set4(c, 0, 0, 0, 0);
    d->set_vertex_shader_constant(0, c, 1);
    set4(c, 1, 1, 1, 1);
    d->set_vertex_shader_constant(1, c, 1);
    set4(c, 0.5f, 0.5f, 0.5f, 0.5f);
    d->set_vertex_shader_constant(18, c, 1);
    Material m;
    d->get_material(&m);
    float mat[5][4];
    colour4(mat[0], m.diffuse);
    colour4(mat[1], m.ambient);
    colour4(mat[2], m.specular);
    colour4(mat[3], m.emissive);
    set4(mat[4], m.power, m.power, m.power, m.power);
    d->set_vertex_shader_constant(20, &mat[0][0], 5);
}

void VertexShaderBuilder::set_transform_constants() {
    Device* d = device();
    Matrix w, v, p, wv, wvp, t, inv;
    d->get_transform(TS_WORLD, &w);
    d->get_transform(TS_VIEW, &v);
    d->get_transform(TS_PROJECTION, &p);
    matrix_multiply(wv, w, v);
    matrix_multiply(wvp, wv, p);
    matrix_transpose(t, wvp);
    d->set_vertex_shader_constant(2, &t.m[0][0], 4);
    matrix_transpose(t, wv);
    d->set_vertex_shader_constant(6, &t.m[0][0], 4);
    matrix_inverse(inv, wv);
    matrix_transpose(t, inv);
    d->set_vertex_shader_constant(10, &t.m[0][0], 3);
    matrix_transpose(t, w);
    d->set_vertex_shader_constant(13, &t.m[0][0], 4);
    float eye[4] = {-v._41, -v._42, -v._43, 0.0f};
    d->set_vertex_shader_constant(25, eye, 1);
}

void VertexShaderBuilder::set_element(BuiltShader* shader, int index, int element, const float value[4]) {
    int reg = shader->linker->get_constant_register(shader->constant_ids[index], element);
    if (reg >= 0) device()->set_vertex_shader_constant(uint32_t(reg), value, 1);
}

void VertexShaderBuilder::set_light_constants(BuiltShader* shader) {
    if (!shader || shader->kind->no_normal) return;
    Device* d = device();
    uint32_t a = d->render_state(RS_AMBIENT);
    float ambient[4] = {float((a >> 16) & 0xFF) / 255.0f, float((a >> 8) & 0xFF) / 255.0f,
                        float(a & 0xFF) / 255.0f, float(a >> 24) / 255.0f};
    d->set_vertex_shader_constant(19, ambient, 1);
    int points = 0, directionals = 0, spots = 0;
    const bool dot3 = (shader->flags & FLAG_DOT3) != 0;
    float c[4];
    if (d->render_state(RS_LIGHTING) || dot3) {
        for (int i = 0; i < manager->get_light_slots_in_use(); ++i) {
            int on = 0;
            Light8 l;
            if (failed(d->get_light_enable(uint32_t(i), &on)) || !on || failed(d->get_light(uint32_t(i), &l)))
                continue;
            float attenuation[4] = {l.attenuation0, l.attenuation1, l.attenuation2, l.range};
            if (l.type == LIGHT_POINT) {
                set4(c, l.position.x, l.position.y, l.position.z, 1.0f);
                set_element(shader, POINT_LIGHT_POSITION, points, c);
                set_element(shader, POINT_LIGHT_ATTENUATION, points, attenuation);
                colour4(c, l.diffuse);
                set_element(shader, POINT_LIGHT_DIFFUSE, points, c);
                colour4(c, l.specular);
                set_element(shader, POINT_LIGHT_SPECULAR, points, c);
                ++points;
            } else if (l.type == LIGHT_SPOT) {
                set4(c, l.position.x, l.position.y, l.position.z, 1.0f);
                set_element(shader, SPOT_LIGHT_POSITION, spots, c);
                set4(c, l.direction.x, l.direction.y, l.direction.z, 0.0f);
                set_element(shader, SPOT_LIGHT_DIRECTION, spots, c);
                set_element(shader, SPOT_LIGHT_ATTENUATION, spots, attenuation);
                colour4(c, l.diffuse);
                set_element(shader, SPOT_LIGHT_DIFFUSE, spots, c);
                colour4(c, l.specular);
                set_element(shader, SPOT_LIGHT_SPECULAR, spots, c);
                float inner = std::cos(l.theta / 2), outer = std::cos(l.phi / 2);
                set4(c, inner, outer, l.falloff, 1.0f / (inner - outer));
                set_element(shader, SPOT_LIGHT_FALLOFF, spots, c);
                ++spots;
            } else if (l.type == LIGHT_DIRECTIONAL) {
                if (i == dot3_light && dot3) {
                    set4(c, -l.direction.x, -l.direction.y, -l.direction.z, 0.0f);
                    set_element(shader, DOT3_LIGHT_DIRECTION, 0, c);
                    colour4(c, l.diffuse);
                    set_element(shader, DOT3_LIGHT_DIFFUSE, 0, c);
                } else {
                    set4(c, l.direction.x, l.direction.y, l.direction.z, 0.0f);
                    set_element(shader, DIRECTIONAL_LIGHT_DIRECTION, directionals, c);
                    colour4(c, l.diffuse);
                    set_element(shader, DIRECTIONAL_LIGHT_DIFFUSE, directionals, c);
                    colour4(c, l.specular);
                    set_element(shader, DIRECTIONAL_LIGHT_SPECULAR, directionals, c);
                    ++directionals;
                }
            }
        }
    }
    const float zero[4] = {0, 0, 0, 0}, unit[4] = {1, 0, 0, 0};
    for (int e = points; e < shader->point_lights; ++e) {
        set_element(shader, POINT_LIGHT_POSITION, e, zero);
        set_element(shader, POINT_LIGHT_ATTENUATION, e, unit);
        set_element(shader, POINT_LIGHT_DIFFUSE, e, zero);
        set_element(shader, POINT_LIGHT_SPECULAR, e, zero);
    }
    for (int e = directionals; e < shader->directional_lights; ++e) {
        set_element(shader, DIRECTIONAL_LIGHT_DIRECTION, e, unit);
        set_element(shader, DIRECTIONAL_LIGHT_DIFFUSE, e, zero);
        set_element(shader, DIRECTIONAL_LIGHT_SPECULAR, e, zero);
    }
    for (int e = spots; e < shader->spot_lights; ++e) {
        set_element(shader, SPOT_LIGHT_POSITION, e, zero);
        set_element(shader, SPOT_LIGHT_DIRECTION, e, unit);
        set_element(shader, SPOT_LIGHT_ATTENUATION, e, unit);
        set_element(shader, SPOT_LIGHT_DIFFUSE, e, zero);
        set_element(shader, SPOT_LIGHT_SPECULAR, e, zero);
        set_element(shader, SPOT_LIGHT_FALLOFF, e, zero);
    }
}

void VertexShaderBuilder::set_named_constant(BuiltShader* shader, int index, const float value[4]) {
    if (index < 0 || index >= NAMED_CONSTANT_COUNT) return;
    std::memcpy(named[index], value, sizeof named[index]);
    if (!shader) shader = current;
    if (shader && device()) set_element(shader, index, 0, value);
}

void VertexShaderBuilder::reapply_named_constants(BuiltShader* shader) {
    if (!shader) return;
    set_element(shader, FOG_CONSTANT, 0, named[FOG_CONSTANT]);
    set_element(shader, DOT3_LIGHT_DIRECTION, 0, named[DOT3_LIGHT_DIRECTION]);
}

const float* VertexShaderBuilder::get_named_constant(int index) const {
    return index >= 0 && index < NAMED_CONSTANT_COUNT ? named[index] : nullptr;
}

void VertexShaderBuilder::release_shaders() {
    for (BuiltShader* s : shaders) {
        delete s->linker;
        delete s;
    }
    shaders.clear();
    current = nullptr;
}
