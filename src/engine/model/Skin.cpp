#include "engine/model/Skin.h"

#include <cmath>

#include "core/memory/Mem.h"
#include "engine/device/VertexKind.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/TransformNode.h"
#include "vecmath/VecMath.h"

int Skin::add_vertices(int n) {
    int first = vertex_count;
    if (n <= 0) return first;
    if (vertex_count + n > capacity) {
        capacity = vertex_count + n + 32;
        vertices = static_cast<SkinVertex*>(mem_resize(vertices, uint32_t(capacity) * uint32_t(sizeof(SkinVertex))));
    }
    for (int i = 0; i < n; ++i) vertices[first + i].init();
    vertex_count += n;
    return first;
}

void Skin::add_bone(int vertex, int bone, Vector3 offset, Vector3 normal, float weight) {
    if (SkinVertex* v = get_vertex(vertex)) v->add_bone(bone, offset, normal, weight);
}

void Skin::normalize(int vertex) {
    if (SkinVertex* v = get_vertex(vertex)) v->normalize();
}

void Skin::compute_bounds() {
    int bones = 1;
    float longest = 0;
    for (int i = 0; i < vertex_count; ++i) {
        const SkinVertex& v = vertices[i];
        for (int k = 0; k < v.count && k < SkinVertex::max_influences; ++k) {
            const SkinInfluence& in = v.influence[k];
            if (!(in.weight > 0)) continue;
            if (in.bone + 1 > bones) bones = in.bone + 1;
            float length = vec3_length(&in.offset);
            if (length > longest) longest = length;
        }
    }
    centre = {0, 0, 0};
    radius = longest * float(std::log(double(bones)) / std::log(2.0));
}

void Skin::deform(Plane* mesh) {
    if (!mesh || vertex_count == 0 || mesh->get_frame_count() == 0) return;
    int stride = 0;
    auto* bytes = static_cast<uint8_t*>(mesh->get_vertices(&stride));
    const VertexKindInfo* kind = vertex_kind_info(mesh->get_vertex_kind());
    if (!bytes || !kind) return;
    int count = vertex_count < mesh->get_vertex_count() ? vertex_count : mesh->get_vertex_count();
    D3DVECTOR scratch;
    D3DVECTOR* normals = &scratch;
    unsigned normal_stride = 0;
    if (!kind->no_normal) {
        normals = reinterpret_cast<D3DVECTOR*>(bytes + kind->normal_offset);
        normal_stride = unsigned(stride);
    }
    for (int i = 0; i < mesh->get_frame_count(); ++i) mesh->get_frame(i)->update();
    skin_deform(count, reinterpret_cast<D3DVECTOR*>(bytes), unsigned(stride), normals, normal_stride, vertices,
                unsigned(sizeof(SkinVertex)), &mesh->get_frame(0)->world, unsigned(sizeof(TransformNode)));
    mesh->vertices_changed = 1;
    mesh->set_changed(2);
}

Skin* Skin::set_lod(int level, Skin* skin) {
    if (level < 1 || level > max_levels) return nullptr;
    std::unique_ptr<Skin>& slot = levels[level - 1];
    if (!skin) skin = new Skin;
    if (slot.get() != skin) slot.reset(skin);
    slot->parent = this;
    return slot.get();
}

Skin* Skin::get_lod(int level) const {
    return level >= 1 && level <= max_levels ? levels[level - 1].get() : nullptr;
}

void Skin::delete_lod(int level) {
    if (level >= 1 && level <= max_levels) levels[level - 1].reset();
}

void Skin::free_vertices() {
    for (int i = 0; i < vertex_count; ++i) vertices[i].deinit();
    if (vertices) mem_del(vertices);
    vertices = nullptr;
    vertex_count = capacity = 0;
    bounds_given = 0;
}

void Skin::deinit() {
    free_vertices();
    for (auto& l : levels) l.reset();
    level_count = 0;
    parent = nullptr;
}
