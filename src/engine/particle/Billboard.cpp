#include "engine/particle/Billboard.h"

#include <new>

#include "core/memory/Err.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"

namespace {

uint32_t device_colour(Color c) {
    return uint32_t(c.blue) | uint32_t(c.green) << 8 | uint32_t(c.red) << 16 | uint32_t(c.alpha) << 24;
}

Vector3 camera_position(View3D* view) {
    Vector3 p{0, 0, 0};
    if (TransformNode* node = view ? view->get_camera_node() : nullptr)
        matrix_get_translation(&p, node->get_world_matrix());
    return p;
}

}  // namespace

void Billboard::create(const Vector3& at, float w, float h, const char* texture, int32_t m, Color colour,
                       float pull, float follow_x, float follow_y, float follow_z, int32_t render_mode,
                       int32_t stage_mode, int32_t pass) {
    if (created) return;
    position = at;
    width = w;
    height = h;
    mode = m;
    camera_pull = pull;
    follow[0] = follow_x;
    follow[1] = follow_y;
    follow[2] = follow_z;
    Texture* tex = texture_array.get_texture(texture, Texture::kind_2d);
    plane = new (std::nothrow) Plane(4, 0);
    if (!plane) err.mem();
    plane->create(4, 2, 1, 1);
    plane->render_category = Plane::billboard;
    Material* mat = plane->get_material(0);
    mat->set_texture(0, tex);
    mat->render_mode = render_mode;
    mat->texture_mode = stage_mode;
    mat->pass = pass;
    static constexpr float flat[4][3] = {
        {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    static constexpr float upright[4][3] = {
        {0, -0.5f, 0.5f}, {0, -0.5f, -0.5f}, {0, 0.5f, 0.5f}, {0, 0.5f, -0.5f}};
    static constexpr float uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    auto* v = static_cast<Vertex24*>(plane->get_vertices());
    const uint32_t c = device_colour(colour);
    for (int i = 0; i < 4; ++i) {
        const float* p = mode == mode_xy_on_z ? flat[i] : upright[i];
        v[i].position = Vector3{p[0], p[1], p[2]};
        v[i].colour = c;
        v[i].uv[0] = uv[i][0];
        v[i].uv[1] = uv[i][1];
    }
    plane->set_triangle(0, 0, 0, 1, 2);
    plane->set_triangle(1, 0, 2, 1, 3);
    plane->set_changed(Plane::all_changed);
    if (tex) texture_array.release_texture(tex);
    created = 1;
}

void Billboard::deinit(uint8_t keep_plane) {
    if (!created) return;
    if (plane && !keep_plane) {
        plane->free_arrays();
        delete plane;
    }
    plane = nullptr;
    created = 0;
}

void Billboard::set_colors(Color colour) {
    if (!plane) return;
    auto* v = static_cast<Vertex24*>(plane->get_vertices());
    if (!v) return;
    for (int i = 0; i < 4; ++i) v[i].colour = device_colour(colour);
    plane->set_changed(Plane::all_changed);
}

uint32_t Billboard::get_color() const {
    auto* v = plane ? static_cast<const Vertex24*>(plane->get_vertices()) : nullptr;
    return v ? v[0].colour : 0;
}

Vector3 Billboard::get_world_position(View3D* view) const {
    Vector3 c = camera_position(view);
    return Vector3{position.x + c.x * follow[0], position.y + c.y * follow[1], position.z + c.z * follow[2]};
}

void Billboard::orient_to_camera(View3D* view) {
    if (!plane || !plane->get_root_frame()) return;
    Matrix m;
    matrix_identity(&m);
    if (mode == mode_xyz || mode == mode_yz_on_z) {
        m.m[1][1] = width;
        m.m[2][2] = height;
    } else if (mode == mode_xy_on_z) {
        m.m[0][0] = height;
        m.m[1][1] = width;
    }
    Matrix c;
    matrix_identity(&c);
    if (mode == mode_xyz) {
        if (TransformNode* node = view ? view->get_camera_node() : nullptr) c = *node->get_world_matrix();
    } else if (mode == mode_xy_on_z || mode == mode_yz_on_z) {
        CameraSetting s;
        if (view) {
            view->get_camera(&s);
            matrix_orientation(&c, s.heading, 0, s.roll, 0);
        }
    }
    // The quad's x axis points back along the viewing axis, y along the
    // camera's x axis, z against its y axis.
    Matrix r;
    matrix_identity(&r);
    for (int k = 0; k < 3; ++k) {
        r.m[0][k] = -c.m[2][k];
        r.m[1][k] = c.m[0][k];
        r.m[2][k] = -c.m[1][k];
    }
    Matrix scaled = m;
    matrix_multiply(m, scaled, r);
    Vector3 cam = camera_position(view);
    Vector3 s{0, 0, 0};
    if (camera_pull != 0) {
        Vector3 d{cam.x - position.x, cam.y - position.y, cam.z - position.z};
        vector_normalize(d);
        s = Vector3{d.x * camera_pull, d.y * camera_pull, d.z * camera_pull};
    }
    Vector3 t{position.x + s.x, position.y + s.y, position.z + s.z};
    matrix_multiply_translation(m, t);
    if (follow[0] != 0 || follow[1] != 0 || follow[2] != 0) {
        Vector3 f{cam.x * follow[0], cam.y * follow[1], cam.z * follow[2]};
        matrix_multiply_translation(m, f);
    }
    TransformNode* frame = plane->get_root_frame();
    frame->local = m;
    frame->set_changed();
}
