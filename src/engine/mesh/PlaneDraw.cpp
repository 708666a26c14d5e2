// Drawing of a mesh: its device buffers, direct drawing by material group,
// queueing into a render order, and mirror reflections.
#include <cmath>
#include <cstring>

#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/VertexKind.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/RenderOrder.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/Texture.h"
#include "engine/view/View3D.h"
#include "platform/gfx/Device.h"

namespace {

constexpr uint32_t fill_lock = gfx::LOCK_DISCARD | gfx::LOCK_NOSYSLOCK;

Matrix identity_matrix() {
    Matrix m;
    matrix_identity(&m);
    return m;
}

// The material of a group; numbers past the count get a default made on
// first need.
const Material& group_material(const Material* materials, int count, int m, Material** fallback) {
    if (m < count) return materials[m];
    if (!*fallback) *fallback = new Material;
    return **fallback;
}

void drop_fallback(Material* fallback) {
    if (!fallback) return;
    fallback->release_textures();
    delete fallback;
}

}  // namespace

void Plane::on_reset(void* mesh, int phase, int) {
    static_cast<Plane*>(mesh)->set_device_buffers(phase);
}

void Plane::release_device_buffers() {
    gfx::safe_release(vertex_buffer);
    gfx::safe_release(index_buffer);
}

void Plane::set_device_buffers(int phase) {
    if (phase == 0)
        release_device_buffers();
    else
        create_device_buffers();
}

void Plane::update_alpha_state() {
    alpha_state = 1;
    for (int i = 0; i < material_count; ++i)
        if (materials[i].pass == 2) alpha_state = 0;
}

int Plane::create_device_buffers() {
    if (frames)
        for (int i = 0; i < frame_count; ++i) frames[i].update();
    if (changed == 0 && (buffer_mode != 0 || (vertex_buffer && index_buffer))) return 1;
    update_alpha_state();
    gfx::Device* device = device_manager.get_device();
    if (buffer_mode == 0 && device) {
        uint32_t length = uint32_t(vertex_count) * uint32_t(stride());
        if (vertex_buffer && vertex_buffer->get_length() < length) gfx::safe_release(vertex_buffer);
        if (length > 0 && get_vertices()) {
            if (!vertex_buffer) {
                const VertexKindInfo* info = vertex_kind_info(vertex_kind);
                uint32_t fvf = vertex_kind == 5 ? 0 : info->fvf;
                uint32_t usage =
                    device_manager.get_buffer_usage() | (vertex_kind == 6 ? gfx::USAGE_POINTS : 0);
                gfx::Result hr =
                    device->create_vertex_buffer(length, usage, fvf, gfx::POOL_DEFAULT, &vertex_buffer);
                if (gfx::failed(hr))
                    err.run("Cannot create vertex buffer (%s)", DeviceManager::error_text(hr));
                if (!reset_hook.is_registered()) device_manager.add_reset_hook(&reset_hook);
            }
            uint8_t* p = nullptr;
            gfx::Result hr = vertex_buffer->lock(0, length, &p, fill_lock);
            if (gfx::failed(hr)) err.run("Cannot lock vertex buffer (%s)", DeviceManager::error_text(hr));
            std::memcpy(p, get_vertices(), length);
            vertex_buffer->unlock();
        }
        length = uint32_t(primitive_count) * 6;
        if (index_buffer &&
            (index_buffer->get_length() < length || index_buffer->get_format() != gfx::FMT_INDEX16))
            gfx::safe_release(index_buffer);
        if (length > 0) {
            if (!index_buffer) {
                gfx::Result hr =
                    device->create_index_buffer(length, device_manager.get_buffer_usage(), gfx::FMT_INDEX16,
                                                gfx::POOL_DEFAULT, &index_buffer);
                if (gfx::failed(hr))
                    err.run("Cannot create index buffer (%s)", DeviceManager::error_text(hr));
                if (!reset_hook.is_registered()) device_manager.add_reset_hook(&reset_hook);
            }
            uint8_t* p = nullptr;
            gfx::Result hr = index_buffer->lock(0, length, &p, fill_lock);
            if (gfx::failed(hr)) err.run("Cannot lock index buffer (%s)", DeviceManager::error_text(hr));
            std::memcpy(p, indices, length);
            index_buffer->unlock();
        }
    }
    changed = 0;
    return 1;
}

bool Plane::has_pass(int pass) const {
    if (material_count == 0) return primitive_count > 0 && pass == 1;
    for (int i = 0; i < material_count; ++i)
        if (materials[i].pass == pass) return true;
    return false;
}

bool Plane::textures_ready() {
    if (vertex_count == 0 || primitive_count == 0) return false;
    bool ready = true;
    for (int i = 0; i < material_count; ++i)
        for (Texture* t : materials[i].textures)
            if (t && !t->is_ready()) {
                t->request_load(100);
                ready = false;
            }
    return ready;
}

bool Plane::has_reflection() const {
    for (int i = 0; i < material_count; ++i)
        if (materials[i].reflection_strength != 0) return true;
    return false;
}

void Plane::group_of(int s, int* e) const {
    int m = primitive_materials[s];
    if (primitive_count <= 1 || material_count <= 1) {
        *e = primitive_count;
    } else if (group_ends && m < material_count) {
        *e = group_ends[m];
    } else {
        int end = s + 1;
        while (end < primitive_count && primitive_materials[end] == m) ++end;
        *e = end;
    }
    if (*e <= s || *e > primitive_count) *e = primitive_count;  // a stale table never loops
}

void Plane::apply_material(View3D* view, const Material& m) {
    gfx::Device* device = device_manager.get_device();
    gfx::Material d3d;
    m.to_d3d_material(&d3d);
    device->set_material(&d3d);
    for (int s = 0; s < Material::stage_count; ++s)
        device->set_texture(uint32_t(s), m.textures[s] ? m.textures[s]->base : nullptr);
    device_manager.set_render_mode(m.render_mode);
    device_manager.set_texture_mode(m.texture_mode);
    device_manager.set_filter_mode(m.filter_mode);
    device_manager.set_flags(uses_per_pixel_lighting() | (view ? view->get_state_flags() : 0));
    device_manager.flush_state_cache();
    if (view && (device_manager.get_flags() & 0xF0)) view->apply_fog(device_manager.get_extra_stage());
}

Plane* Plane::lod_to_draw(View3D* view) {
    if (level_count <= 0) return nullptr;
    int l = select_lod(view);
    if (l <= 0) return nullptr;
    return get_lod(&l, true);
}

void Plane::render(View3D* view, int pass) {
    if (pass == 2 && alpha_state == 1) return;
    if (Plane* lod = lod_to_draw(view)) {
        lod->render(view, pass);
        return;
    }
    create_device_buffers();
    if (!has_pass(pass)) return;
    gfx::Device* device = device_manager.get_device();
    if (!device) return;
    Matrix world = frames && !baked && !vertices_changed ? *frames[0].get_world_matrix() : identity_matrix();
    device->set_transform(gfx::TS_WORLD, &world);
    if (buffer_mode == 0) {
        if (!vertex_buffer || !index_buffer) return;
        gfx::Result hr = device->set_stream_source(0, vertex_buffer, uint32_t(stride()));
        if (gfx::failed(hr)) err.run("Cannot set vertex buffer (%s)", DeviceManager::error_text(hr));
        hr = device->set_indices(index_buffer, 0);
        if (gfx::failed(hr)) err.run("Cannot set index buffer (%s)", DeviceManager::error_text(hr));
        device_manager.set_vertex_kind(vertex_kind);
    } else if (buffer_mode == 1) {
        if (vertex_count == 0 || !get_vertices()) return;
        device_manager.write_vertices(vertex_kind, get_vertices(), uint32_t(vertex_count));
        device_manager.write_indices(indices, uint32_t(primitive_count) * 3, 0);
    }
    Material* fallback = nullptr;
    for (int s = 0, e = 0; s < primitive_count; s = e) {
        int m = primitive_materials[s];
        group_of(s, &e);
        int lowest = 0, highest = vertex_count - 1;
        if (group_ranges && m < material_count) {
            lowest = group_ranges[2 * m];
            highest = group_ranges[2 * m + 1];
        }
        const Material& material = group_material(materials, material_count, m, &fallback);
        if (material.pass != pass) continue;
        apply_material(view, material);
        if (buffer_mode == 0) {
            device->draw_indexed_primitive(gfx::PT_TRIANGLELIST, uint32_t(lowest),
                                           uint32_t(highest - lowest + 1), uint32_t(s * 3), uint32_t(e - s));
        } else if (buffer_mode == 1 && !lines_or_points) {
            device_manager.draw_indexed_primitive(4, uint32_t(s * 3), uint32_t(e - s));
        } else if (buffer_mode == 1) {
            for (int r = s, run_end = s; r < e; r = run_end) {
                int code = primitive_type(r);
                run_end = r + 1;
                while (run_end < e && primitive_type(run_end) == code) ++run_end;
                if (code == 4) {
                    device_manager.draw_indexed_primitive(4, uint32_t(r * 3), uint32_t(run_end - r));
                } else if (code == 2) {
                    for (int i = r; i < run_end; ++i)
                        device_manager.draw_indexed_primitive(2, uint32_t(i * 3), 1);
                } else {
                    for (int p = r, q = r; p < run_end; p = q) {
                        q = p + 1;
                        while (q < run_end && indices[3 * q] == indices[3 * (q - 1)] + 1) ++q;
                        device_manager.draw_primitive(1, indices[3 * p], uint32_t(q - p));
                    }
                }
            }
        }
    }
    drop_fallback(fallback);
}

void Plane::add_to_render_order(RenderOrder* order, View3D* view, int pass) {
    if (pass == 2 && alpha_state == 1) return;
    if (Plane* lod = lod_to_draw(view)) {
        lod->add_to_render_order(order, view, pass);
        return;
    }
    create_device_buffers();
    if (!has_pass(pass)) return;
    const uint8_t* vertices = static_cast<const uint8_t*>(get_vertices());
    if (!vertices || vertex_count == 0) return;
    const Matrix* matrix = frames && !baked && !vertices_changed ? frames[0].get_world_matrix() : nullptr;
    int bucket = render_category;
    if (render_category == actor_mesh && actor && actor->get_owner_kind() > 0)
        bucket = 8 + actor->get_owner_kind();
    order->select_bucket(bucket);
    RenderOrder::Key* key = order->get_key();
    key->vertex_kind = vertex_kind;
    if (!records_valid) {
        if (material_count > 4) {
            if (!heap_records)
                heap_records = static_cast<int32_t*>(mem_add_zeroed(uint32_t(material_capacity) * 4));
            std::memset(heap_records, 0, size_t(material_capacity) * 4);
        }
        std::memset(inline_records, 0, sizeof inline_records);
        records_valid = 1;
    }
    int* records = material_records();
    bool several = primitive_count > 1 && material_count > 1;
    Material* fallback = nullptr;
    for (int s = 0, e = 0; s < primitive_count; s = e) {
        int m = primitive_materials[s];
        group_of(s, &e);
        int lowest = 0, highest = vertex_count - 1;
        if (several && group_ranges && m < material_count) {
            lowest = group_ranges[2 * m];
            highest = group_ranges[2 * m + 1];
        } else if (several) {
            lowest = vertex_count;
            highest = -1;
        }
        const Material& material = group_material(materials, material_count, m, &fallback);
        if (material.pass != pass) continue;
        bool own = m < material_count;
        int record = order->add_material(own ? records[m] : 0, material);
        if (own) records[m] = record;
        key->material = record;
        key->state_flags = uses_per_pixel_lighting();
        if (!lines_or_points) {
            key->primitive_code = 4;
            order->set_key(separate_groups != 0);
            order->add_indexed(vertices, vertex_count, lowest, highest + 1, indices, s * 3, e * 3, e - s,
                               matrix);
            continue;
        }
        for (int r = s, run_end = s; r < e; r = run_end) {
            int code = primitive_type(r);
            run_end = r + 1;
            while (run_end < e && primitive_type(run_end) == code) ++run_end;
            key->primitive_code = code;
            order->set_key(separate_groups != 0);
            if (code == 1) {
                for (int i = r; i < run_end; ++i)
                    order->add_vertices(vertices, vertex_count, indices[3 * i], indices[3 * i] + 1, 1,
                                        matrix);
            } else if (code == 2) {
                for (int i = r; i < run_end; ++i)
                    order->add_indexed(vertices, vertex_count, vertex_count, 0, indices, 3 * i, 3 * i + 2, 1,
                                       matrix);
            } else {
                order->add_indexed(vertices, vertex_count, lowest, highest + 1, indices, r * 3, run_end * 3,
                                   run_end - r, matrix);
            }
        }
    }
    drop_fallback(fallback);
}

// ---- mirror reflections ----------------------------------------------------------

void Plane::render_reflection(View3D* view) {
    int m = -1;
    for (int i = 0; i < material_count; ++i)
        if (materials[i].render_mode == 14) m = i;
    if (m < 0) return;
    int t = material_count >= 2 ? (group_ends ? group_ends[m] : primitive_count) - 1 : 0;
    if (t < 0 || t >= primitive_count) return;
    if (vertex_kind == 3 || vertex_kind == 6) return;
    int s = stride();
    const uint8_t* base = static_cast<const uint8_t*>(get_vertices());
    if (!base || 3 * t + 2 >= vertex_count) return;
    Vector3 p[3];
    for (int k = 0; k < 3; ++k) std::memcpy(&p[k], base + size_t(3 * t + k) * size_t(s), sizeof(Vector3));
    PlaneEq mirror;
    plane_from_points(&mirror, &p[0], &p[1], &p[2]);
    Matrix reflect;
    matrix_reflect(&reflect, &mirror);

    CameraSetting camera;
    view->get_camera(&camera);
    view->set_camera(camera);
    Matrix o;
    matrix_orientation(&o, camera.heading, camera.pitch, camera.roll, 0);
    Vector3 forward;
    matrix_get_z_axis(&forward, &o);
    vector_transform(forward, reflect);
    vec3_normalize_copy(&forward, &forward);
    Matrix reflected;
    matrix_multiply(reflected, reflect, o);
    float yaw = std::atan2(forward.y, forward.x);
    float pitch = std::asin(-forward.z);
    Matrix plain;
    matrix_orientation(&plain, yaw, pitch, 0, 0);
    Matrix inverse;
    matrix_inverse(inverse, reflected);
    Matrix rest;
    matrix_multiply(rest, inverse, plain);
    Vector3 axis{0, 0, 1};
    float roll = 0;
    matrix_to_axis_angle(&rest, &axis, &roll);

    View3D* mirror_view = new View3D;
    mirror_view->init();
    mirror_view->set_viewport(view->target_buffer, view->depth_buffer, view->x1, view->y1, view->x2,
                              view->y2);
    mirror_view->set_near_far(view->near_distance, view->perspective_far, view->orthographic_far);
    mirror_view->set_clear(0, 1, view->clear_colour);
    mirror_view->set_scene(view->get_scene());
    float params[6];
    view->get_view_params(params);
    mirror_view->set_view_params(params);
    mirror_view->set_fog_on(view->get_fog_on());
    mirror_view->set_fog_mode(view->get_fog_mode());
    mirror_view->fog_colour = view->fog_colour;
    mirror_view->set_fog_range(view->fog_start, view->fog_end);
    mirror_view->set_fog_volume(view->fog_volume[0], view->fog_volume[1], view->fog_volume[2]);
    mirror_view->mirror = 1;
    CameraSetting mirrored = camera;
    point_transform(mirrored.target, reflect);
    mirrored.heading = yaw;
    mirrored.pitch = pitch;
    mirrored.roll = roll;
    mirror_view->set_camera(mirrored);
    mirror_view->update_matrices();

    gfx::Device* device = device_manager.get_device();
    device->clear(0, nullptr, gfx::CLEAR_STENCIL, 0, 1.0f, 0);
    device->set_render_state(gfx::RS_STENCILENABLE, 1);
    device->set_render_state(gfx::RS_STENCILREF, 1);
    device->set_render_state(gfx::RS_STENCILFAIL, gfx::STENCILOP_KEEP);
    device->set_render_state(gfx::RS_STENCILZFAIL, gfx::STENCILOP_KEEP);
    device->set_render_state(gfx::RS_STENCILFUNC, gfx::CMP_ALWAYS);
    device->set_render_state(gfx::RS_STENCILPASS, gfx::STENCILOP_REPLACE);
    device->set_render_state(gfx::RS_COLORWRITEENABLE, 0);
    if (gfx::failed(device->begin_scene())) {
        delete mirror_view;
        return;
    }
    render(view, 1);
    render(view, 2);
    device->set_render_state(gfx::RS_COLORWRITEENABLE, 15);
    device->set_render_state(gfx::RS_STENCILFUNC, gfx::CMP_EQUAL);
    device->set_render_state(gfx::RS_STENCILPASS, gfx::STENCILOP_KEEP);
    Matrix view_matrix = *view->get_view_matrix();
    Matrix mirrored_view;
    matrix_multiply(mirrored_view, reflect, view_matrix);
    device->set_transform(gfx::TS_VIEW, &mirrored_view);
    device->clear(0, nullptr, gfx::CLEAR_ZBUFFER, 0, 1.0f, 0);
    mirror_view->add_clip_plane(mirror);
    device->set_render_state(gfx::RS_CULLMODE, gfx::CULL_CCW);
    if (Scene* scene = mirror_view->get_scene()) scene->render(mirror_view);
    device->set_render_state(gfx::RS_CULLMODE, gfx::CULL_CW);
    device->set_transform(gfx::TS_VIEW, &view_matrix);
    device->set_render_state(gfx::RS_STENCILENABLE, 0);
    device->end_scene();
    delete mirror_view;
}
