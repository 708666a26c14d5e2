// The building-mesh face tool (mode 23): Shift + drag gives a box's ground
// rectangle, moving the mouse up its height, a click its faces, cut into a
// ground storey, up to three middle storeys and the storeys above, tiled by
// the face width; Ctrl + click toggles a face's selection, Alt + click splits
// out the clicked tile. A preview actor shows the faces built so far.
#include <algorithm>
#include <cmath>
#include <utility>

#include "city/buildings/BuildingMesh.h"
#include "core/values/ByteAngle.h"
#include "engine/math/Intersect.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/view/View3D.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

constexpr int mesh_preview_kind = 1;
constexpr const char* face_texture = "BDM01";

// The corners of side n of the box (x1, y1)-(x2, y2) and its tiles across.
void side_corners(int side, const float lo[2], const float hi[2], float from[2], float to[2]) {
    const float x1 = lo[0], y1 = lo[1], x2 = hi[0], y2 = hi[1];
    const float table[8][4] = {{x1, y1, x2, y1}, {x1, y1, x2, y2}, {x2, y1, x2, y2}, {x2, y1, x1, y2},
                               {x2, y2, x1, y2}, {x2, y2, x1, y1}, {x1, y2, x1, y1}, {x1, y2, x2, y1}};
    from[0] = table[side][0], from[1] = table[side][1], to[0] = table[side][2], to[1] = table[side][3];
}

int tiles_of(int side, int nx, int ny, int nd) {
    return side % 2 ? nd : side % 4 == 0 ? nx : ny;
}

// The faces of the sides over one band of storeys.
void add_band(BuildingMesh& mesh, const int* sides, int side_count, const float lo[3], const float hi[3],
              float bottom, float top, uint8_t kind, int storeys, const int counts[3]) {
    for (int i = 0; i < side_count; ++i) {
        float a[2], b[2];
        side_corners(sides[i], lo, hi, a, b);
        const Vector3 corners[4] = {
            {a[0], a[1], top}, {a[0], a[1], bottom}, {b[0], b[1], top}, {b[0], b[1], bottom}};
        const int tiles = tiles_of(sides[i], counts[0], counts[1], counts[2]);
        mesh.add_face(corners, kind, 1, int16_t(tiles), int16_t(storeys), face_texture, 0, 0);
    }
}

// The first live face, last to first, whose triangles the ray meets at the
// distance (exactly, or within the tolerance); its number, 0 for none.
int16_t face_hit_at(const BuildingMesh& mesh, const Segment& ray, float t0, float tolerance, Vector3* point) {
    for (int n = mesh.size(); n >= 1; --n) {
        const BuildingMeshFace* f = mesh.get_face(int16_t(n));
        if (!f) continue;
        const Vector3 tris[2][3] = {{f->vertex[0], f->vertex[1], f->vertex[2]},
                                    {f->vertex[2], f->vertex[1], f->vertex[3]}};
        for (const auto& tri : tris) {
            float t = 0, u = 0, v = 0;
            if (!ray_triangle_intersect(&t, &ray, tri, &u, &v)) continue;
            if (tolerance > 0 ? std::fabs(t - t0) > tolerance : t != t0) continue;
            line_point_at(point, &ray, t);
            return int16_t(n);
        }
    }
    return 0;
}

}  // namespace

int editor_tool::mesh_side(float dx, float dy, bool diagonals) {
    if (diagonals) {
        ByteAngle a;
        a.set_radians(double(std::atan2(dy, dx)) + 1.5707963267948966);
        return a.get_dir8();
    }
    if (dx + dy <= 0 && dx - dy >= 0) return 0;
    if (dx + dy >= 0 && dx - dy >= 0) return 2;
    if (dx + dy >= 0 && dx - dy <= 0) return 4;
    return 6;
}

void CityView::drop_mesh_preview() {
    if (preview_actor(edit_mesh_actor, mesh_preview_kind)) clear_actor_link(edit_mesh_actor);
    edit_mesh_actor = 0;
    if (edit_mesh_model) {
        edit_mesh_model->deinit();
        delete edit_mesh_model;
        edit_mesh_model = nullptr;
    }
}

void CityView::free_edit_mesh() {
    edit_mesh_stage = 0;
    drop_mesh_preview();
    delete edit_mesh;
    edit_mesh = nullptr;
}

void CityView::detect_build_mesh() {
    const float w = edit_face_width, h = edit_face_height;
    float* from = edit_mesh_from;
    float* to = edit_mesh_to;
    if (!shift_held()) edit_mesh_stage = 0;

    Actor* preview = preview_actor(edit_mesh_actor, mesh_preview_kind);
    if (edit_mesh_stage == 0 && shift_only() && single_click(*this)) {
        Vector3 hit{0, 0, 0};
        bool found = pick_actor(left_press_x(), left_press_y(), &hit, 1u << Plane::road, 0) != nullptr;
        if (!found) {
            hit.z = 0;
            found = screen_to_ground(left_press_x(), left_press_y(), &hit.x, &hit.y, 0);
        }
        if (found) {
            if (w != 0) hit.x = std::floor(hit.x / w) * w, hit.y = std::floor(hit.y / w) * w;
            from[0] = hit.x, from[1] = hit.y, from[2] = hit.z;
            edit_mesh_stage = 1;
        }
    } else if (edit_mesh_stage == 0 && (ctrl_only() || alt_only()) && press_in_view(*this, left) &&
               edit_mesh && preview && preview->get_mesh()) {
        Segment ray;
        float t0 = 0;
        if (screen_ray(left_press_x(), left_press_y(), &ray) &&
            preview->get_mesh()->intersect_segment(ray, &t0)) {
            Vector3 p;
            if (ctrl_only()) {
                if (const int16_t n = face_hit_at(*edit_mesh, ray, t0, 0.0001f, &p)) {
                    BuildingMeshFace* f = edit_mesh->get_face(n);
                    f->selected = f->selected ? 0 : 1;
                    drop_mesh_preview();
                }
            } else if (const int16_t n = face_hit_at(*edit_mesh, ray, t0, 0, &p)) {
                if (edit_mesh->split_face(n, p)) drop_mesh_preview();
            }
        }
    }
    if (edit_mesh_stage == 1 && held(left)) {
        to[0] = to[1] = 0;
        if (float x = 0, y = 0; screen_to_ground(mouse.x, mouse.y, &x, &y, from[2])) {
            if (w != 0) x = (std::floor(x / w) + 1) * w, y = (std::floor(y / w) + 1) * w;
            to[0] = x, to[1] = y;
        }
    }
    if (edit_mesh_stage == 1 && released(left)) edit_mesh_stage = 2;
    if (edit_mesh_stage == 2 && !new_press(left)) {
        float z = float(left_press_y() - mouse.y) * get_camera_setting().distance / 300;
        if (h != 0) z = (std::floor(z / h) + 1) * h;
        to[2] = z;
    }
    int side = -1;
    if (edit_mesh_stage == 2 && edit_mesh_tool == 1) {
        const View3D* v = get_view();
        Segment centre;
        if (v && screen_ray((v->x1 + v->x2) / 2, (v->y1 + v->y2) / 2, &centre))
            side = mesh_side(centre.start.x - centre.end.x, centre.start.y - centre.end.y, edit_mesh_45 != 0);
    }
    const float lo[3] = {std::min(from[0], to[0]), std::min(from[1], to[1]), std::min(from[2], to[2])};
    const float hi[3] = {std::max(from[0], to[0]), std::max(from[1], to[1]), std::max(from[2], to[2])};

    if (edit_mesh_stage == 2 && single_click(*this)) {
        for (int i = 0; i < 3; ++i) from[i] = lo[i], to[i] = hi[i];
        edit_mesh_stage = 0;
        // A box smaller than a tile or a storey adds nothing; so does a tool
        // without a tile size to count by.
        const bool sized = w > 0 && h > 0 && hi[0] - lo[0] >= w && hi[1] - lo[1] >= w && hi[2] - lo[2] >= h;
        const int sides_all[4] = {0, 2, 4, 6};
        const int* sides = edit_mesh_tool == 1 ? &side : sides_all;
        const int side_count = edit_mesh_tool == 1 ? (side >= 0 ? 1 : 0) : 4;
        if (sized) {
            if (!edit_mesh) edit_mesh = new BuildingMesh();
            const int nx = int(std::round((hi[0] - lo[0]) / w)), ny = int(std::round((hi[1] - lo[1]) / w));
            const int nz = int(std::round((hi[2] - lo[2]) / h));
            const int counts[3] = {nx, ny, int(std::round(std::sqrt(float(nx * nx + ny * ny))))};
            const float z1 = lo[2];
            add_band(*edit_mesh, sides, side_count, lo, hi, z1, z1 + h, 1, 1, counts);
            if (nz > 1) {
                const int k = std::min(nz - 1, 3);
                add_band(*edit_mesh, sides, side_count, lo, hi, z1 + h, z1 + h + float(k) * h, 2, k, counts);
            }
            if (nz > 4)
                add_band(*edit_mesh, sides, side_count, lo, hi, z1 + 4 * h, z1 + 4 * h + float(nz - 4) * h, 3,
                         nz - 4, counts);
            drop_mesh_preview();
        }
    }

    if (edit_mesh && edit_mesh->get_used_count() >= 1) {
        if (!edit_mesh_model) {
            auto* plane = new Plane(1, 0);
            plane->create(0, 0, 0, 1);
            edit_mesh->build(*plane);
            edit_mesh_model = new ActorDef();
            edit_mesh_model->create_from_plane(plane, nullptr);
        }
        if (!preview_actor(edit_mesh_actor, mesh_preview_kind))
            edit_mesh_actor =
                add_tagged_actor(edit_mesh_model, mesh_preview_kind, nullptr)->get_list_number();
    }

    if (edit_mesh_stage == 1) {
        draw_flat_rect(lo[0], lo[1], hi[0], hi[1], valid_colour(), from[2], nullptr, -1, -1, -1, -1);
    } else if (edit_mesh_stage == 2 && edit_mesh_tool == 0) {
        const Color c[6] = {rgba(255, 170, 51, 102), rgba(34, 153, 68, 102),  rgba(255, 170, 51, 102),
                            rgba(34, 153, 68, 102),  rgba(187, 34, 102, 102), rgba(187, 34, 102, 102)};
        BoundBox box;
        box.min = Vector3{lo[0], lo[1], lo[2]};
        box.max = Vector3{hi[0], hi[1], hi[2]};
        add_mark_box(box, c);
    } else if (edit_mesh_stage == 2 && side >= 0) {
        draw_flat_rect(lo[0], lo[1], hi[0], hi[1], valid_colour(), from[2], nullptr, -1, -1, -1, -1);
        float a[2], b[2];
        side_corners(side, lo, hi, a, b);
        const Color wall = rgba(255, 170, 51, 136);
        add_mark_triangle(Vector3{a[0], a[1], hi[2]}, Vector3{a[0], a[1], lo[2]}, Vector3{b[0], b[1], hi[2]},
                          wall);
        add_mark_triangle(Vector3{b[0], b[1], hi[2]}, Vector3{a[0], a[1], lo[2]}, Vector3{b[0], b[1], lo[2]},
                          wall);
    }
}
