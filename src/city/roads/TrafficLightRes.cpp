#include "city/roads/TrafficLightRes.h"

#include <cstring>
#include <new>
#include <string>

#include "city/scenery/LightModel.h"
#include "core/memory/Err.h"
#include "engine/device/VertexKind.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "platform/system/Path.h"

TrafficLightRes traffic_light_res;

namespace {

bool is_lamp_texture(const char* name) {
    return std::strcmp(name, "dummy01") == 0 || std::strcmp(name, "dummy02") == 0 ||
           std::strcmp(name, "dummy03") == 0;
}

bool is_light_texture(const char* name) {
    std::string upper = name;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper.find("TRAFFICLIGHT") != std::string::npos;
}

}  // namespace

void TrafficLightRes::load() {
    records.load_from_set(table_name, row_chars, [](const TableRow& row, TrafficLightType& t, int32_t n) {
        row.text(t.name, 0, row_chars);
        t.number = int16_t(n);
        t.model = nullptr;
    });
    if (records.count() > INT16_MAX) {
        records.free();
        err.run("Error Loading %s: too many records.", table_name);
    }
    // A fatal report raised as an exception (tests, fuzzing) leaves nothing behind.
    try {
        for (int32_t n = 1; n <= records.count(); ++n) load_model(*records.get(n));
    } catch (...) {
        free_records();
        throw;
    }
}

void TrafficLightRes::release(TrafficLightType& t) {
    delete t.model;
    t.model = nullptr;
}

void TrafficLightRes::load_model(TrafficLightType& t) {
    // The name comes from the data set: it names a file of the model folder.
    const std::string path = std::string(model_folder) + t.name;
    if (!t.name[0] || std::strpbrk(t.name, "*?/\\") || !plat::is_confined_path(path)) {
        err.msg("%s record %d: \"%s\" is no model name; the light type has no model.", table_name, t.number,
                t.name);
        return;
    }
    // The model's materials find the light texture in the cache.
    Texture* light = texture_array.get_texture(light_texture, Texture::kind_2d);
    texture_array.wait_for_loads();
    texture_array.process_loads();
    t.model = new (std::nothrow) ActorDef();
    if (!t.model) {
        if (light) texture_array.release_texture(light);
        err.mem();
    }
    t.model->load(model_folder, t.name, nullptr);
    // A damaged model leaves the type without one: its lights are not drawn.
    if (is_light_model_usable(*t.model, model_folder, t.name))
        prepare_mesh(*t.model->get_main_mesh());
    else
        release(t);
    if (light) texture_array.release_texture(light);
}

void TrafficLightRes::prepare_mesh(Plane& mesh) {
    Texture* light = nullptr;
    for (int i = mesh.get_material_count() - 1; i >= 0; --i) {
        Material* m = mesh.get_material(i);
        const Texture* tex = m->textures[0];
        if (tex && tex->name[0] && is_light_texture(tex->name)) light = m->textures[0];
        m->texture_mode = model_stage_mode;
    }
    for (int i = mesh.get_material_count() - 1; i >= 0; --i) {
        Material* m = mesh.get_material(i);
        const Texture* tex = m->textures[0];
        if (tex && is_lamp_texture(tex->name)) m->set_texture(0, light);
        m->texture_mode = model_stage_mode;
    }
    mirror_x(mesh);
    mesh.set_changed(Plane::all_changed);
    mesh.sort_triangles_by_material(true);
}

void TrafficLightRes::mirror_x(Plane& mesh) {
    int stride = 0;
    auto* base = static_cast<uint8_t*>(mesh.get_vertices(&stride));
    const VertexKindInfo* info = vertex_kind_info(mesh.get_vertex_kind());
    const bool normals = info && !info->no_normal;
    if (base)
        for (int i = 0; i < mesh.get_vertex_count(); ++i) {
            uint8_t* v = base + size_t(i) * size_t(stride);
            float x;
            std::memcpy(&x, v, sizeof x);
            x = -x;
            std::memcpy(v, &x, sizeof x);
            if (normals) {
                std::memcpy(&x, v + info->normal_offset, sizeof x);
                x = -x;
                std::memcpy(v + info->normal_offset, &x, sizeof x);
            }
        }
    const uint16_t* indices = mesh.get_indices();
    const uint16_t* materials = mesh.get_primitive_materials();
    for (int i = 0; i < mesh.get_primitive_count(); ++i) {
        const uint16_t* t = indices + 3 * i;
        if (t[2] == Plane::no_index) continue;  // a line or a point
        mesh.set_triangle(i, materials[i], t[0], t[2], t[1]);
    }
}
