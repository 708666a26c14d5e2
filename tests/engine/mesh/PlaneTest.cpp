// Meshes and materials: building, vertex kinds, grouping, levels of detail,
// baking, copying and segment hits.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "MeshFixture.h"
#include "engine/math/Intersect.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"

using namespace meshtest;

TEST(MaterialTest, DefaultsAndBytewiseEquality) {
    Material a;
    EXPECT_EQ(a.diffuse, 0xFFF0F0F0u);
    EXPECT_EQ(a.ambient, 0xFFF0F0F0u);
    EXPECT_EQ(a.specular, 0u);
    EXPECT_EQ(a.texture_mode, 1);
    EXPECT_EQ(a.render_mode, 0);
    EXPECT_EQ(a.filter_mode, 0);
    EXPECT_EQ(a.pass, 1);
    Material b;
    b.copy(a);
    EXPECT_TRUE(a.equals(b));
    b.render_mode = 2;
    EXPECT_FALSE(a.equals(b));

    gfx::Material d3d;
    a.set_specular(0xFF0000FFu, 7.5f);
    a.to_d3d_material(&d3d);
    EXPECT_FLOAT_EQ(d3d.diffuse.r, 240 / 255.0f);
    EXPECT_FLOAT_EQ(d3d.diffuse.a, 1.0f);
    EXPECT_FLOAT_EQ(d3d.specular.b, 1.0f);
    EXPECT_FLOAT_EQ(d3d.specular.r, 0.0f);
    EXPECT_FLOAT_EQ(d3d.power, 7.5f);
}

TEST(PlaneTest, ArraysGrowBy31And7) {
    Plane p(1, 0);
    p.create(0, 0, 0, 1);
    EXPECT_EQ(p.add_vertices(1), 0);
    EXPECT_EQ(p.get_vertex_capacity(), 32);
    EXPECT_EQ(p.add_vertices(31), 1);
    EXPECT_EQ(p.get_vertex_capacity(), 32);
    p.add_vertices(1);
    EXPECT_EQ(p.get_vertex_capacity(), 64);
    EXPECT_EQ(p.add_triangles(3), 0);
    EXPECT_EQ(p.get_primitive_capacity(), 10);
    EXPECT_EQ(p.add_materials(2), 0);
    EXPECT_EQ(p.get_material_capacity(), 9);
    EXPECT_EQ(p.get_material(1)->diffuse, Material::default_colour);
    p.set_line(0, 0, 1, 2);
    p.set_point(1, 0, 4);
    p.set_triangle(2, 1, 1, 2, 3);
    EXPECT_EQ(p.primitive_type(0), 2);
    EXPECT_EQ(p.primitive_type(1), 1);
    EXPECT_EQ(p.primitive_type(2), 4);
    EXPECT_TRUE(p.has_lines_or_points());
}

TEST(PlaneTest, VertexKindConversions) {
    // 1 -> 2: first pair into all four.
    Plane p(1, 1);
    fill_kind1(p, 3, 0, 0);
    p.set_vertex_kind(2);
    EXPECT_EQ(p.get_vertex_kind(), 2);
    int stride = 0;
    auto* v = static_cast<float*>(p.get_vertices(&stride));
    ASSERT_EQ(stride, 60);
    float* second = v + 15;
    EXPECT_EQ(second[0], 1.0f);
    EXPECT_EQ(second[5], 1.0f);  // normal z
    for (int pair = 0; pair < 4; ++pair) {
        EXPECT_EQ(second[7 + 2 * pair], 1.0f);
        EXPECT_EQ(second[8 + 2 * pair], -1.0f);
    }

    // Kind 5 without vertex shaders: a kind-1 mesh becomes kind 2.
    Plane q(1, 1);
    fill_kind1(q, 2, 0, 0);
    q.set_vertex_kind(5);
    EXPECT_EQ(q.get_vertex_kind(), 2);
    auto* w = static_cast<float*>(q.get_vertices(&stride));
    EXPECT_EQ(stride, 60);
    EXPECT_EQ(w[15 + 13], 1.0f);  // fourth pair's u of vertex 1
    q.set_vertex_kind(5);
    EXPECT_EQ(q.get_vertex_kind(), 2);

    // 1 -> 4: position, colour, (u, v).
    Plane r(1, 1);
    fill_kind1(r, 3, 0, 0);
    r.set_vertex_kind(4);
    auto* x = static_cast<uint8_t*>(r.get_vertices(&stride));
    EXPECT_EQ(stride, 24);
    float pos[3], uv[2];
    uint32_t colour;
    std::memcpy(pos, x + 48, 12);
    std::memcpy(&colour, x + 48 + 12, 4);
    std::memcpy(uv, x + 48 + 16, 8);
    EXPECT_EQ(pos[2], 6.0f);
    EXPECT_EQ(colour, 2u);
    EXPECT_EQ(uv[1], -2.0f);

    // Kind 3 changes only the number; the kind-1 array stays in place.
    Plane s(1, 1);
    fill_kind1(s, 2, 0, 0);
    s.set_vertex_kind(3);
    EXPECT_EQ(s.get_vertex_kind(), 3);
}

TEST(PlaneTest, LowerDetailMeshesFollowKindChanges) {
    Plane p(1, 1);
    fill_kind1(p, 2, 0, 0);
    Plane* lod = p.set_lod(2, nullptr);
    ASSERT_NE(lod, nullptr);
    EXPECT_EQ(lod->get_owner_mesh(), &p);
    lod->create(2, 0, 0, 0);
    EXPECT_EQ(lod->get_root_frame(), p.get_root_frame());
    p.set_vertex_kind(2);
    EXPECT_EQ(lod->get_vertex_kind(), 2);
    // Destroying a lower-detail mesh clears its slot in the owner.
    delete lod;
    int level = 2;
    EXPECT_EQ(p.get_lod(&level, false), nullptr);
}

TEST(PlaneTest, TangentSpaceOfAFlatTriangle) {
    struct Case {
        float normal_z;
        float third_z;
    } cases[] = {{1, 1}, {-1, -1}};
    for (const Case& c : cases) {
        Plane p(5, 1);
        p.create(3, 1, 0, 1);
        auto* v = static_cast<float*>(p.get_vertices());
        const float pos[3][2] = {{0, 0}, {1, 0}, {0, 1}};
        for (int i = 0; i < 3; ++i) {
            float* f = v + 18 * i;
            std::memset(f, 0, 72);
            f[0] = pos[i][0];
            f[1] = pos[i][1];
            f[5] = 2 * c.normal_z;
            f[7] = pos[i][0];
            f[8] = pos[i][1];
        }
        p.set_triangle(0, 0, 0, 1, 2);
        p.compute_tangent_space();
        for (int i = 0; i < 3; ++i) {
            float* f = v + 18 * i;
            EXPECT_FLOAT_EQ(f[9], 1);   // S
            EXPECT_FLOAT_EQ(f[13], 1);  // T.y
            EXPECT_FLOAT_EQ(f[17], c.third_z);
            EXPECT_FLOAT_EQ(f[5], c.normal_z);  // normalised
        }
    }
}

TEST(PlaneTest, SortingByMaterialKeepsOrderWithinAMaterial) {
    Plane p(1, 1);
    fill_kind1(p, 8, 4, 2);
    p.set_triangle(0, 1, 4, 5, 6);
    p.set_triangle(1, 0, 0, 1, 2);
    p.set_triangle(2, 1, 5, 6, 7);
    p.set_triangle(3, 0, 1, 2, 3);
    p.sort_triangles_by_material(true);
    const uint16_t* idx = p.get_indices();
    const uint16_t expected[12] = {0, 1, 2, 1, 2, 3, 4, 5, 6, 5, 6, 7};
    EXPECT_EQ(std::memcmp(idx, expected, sizeof expected), 0);
    EXPECT_EQ(p.get_primitive_capacity(), 4);
    ASSERT_NE(p.get_group_ends(), nullptr);
    EXPECT_EQ(p.get_group_ends()[0], 2);
    EXPECT_EQ(p.get_group_ends()[1], 4);
    const uint16_t* r = p.get_group_ranges();
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[1], 3);
    EXPECT_EQ(r[2], 4);
    EXPECT_EQ(r[3], 7);

    // Already grouped: the table only.
    p.sort_triangles_by_material(false);
    EXPECT_EQ(p.get_group_ends()[0], 2);
    EXPECT_EQ(p.get_group_ends()[1], 4);
    // Bit 4 of the changed flags drops the tables.
    p.set_changed(Plane::order_changed);
    EXPECT_EQ(p.get_group_ends(), nullptr);

    // One material: no tables.
    Plane q(1, 1);
    fill_kind1(q, 3, 2, 1);
    q.set_triangle(0, 0, 0, 1, 2);
    q.set_triangle(1, 0, 0, 1, 2);
    q.sort_triangles_by_material(true);
    EXPECT_EQ(q.get_group_ends(), nullptr);
}

TEST(PlaneTest, LevelSelectionByDistance) {
    View3D view;
    view.init();
    place_camera(view, 0, 0, 0);
    Actor actor;
    actor.create(true);
    Plane p(1, 1);
    fill_kind1(p, 3, 1, 1);
    p.render_category = Plane::actor_mesh;
    p.set_actor(&actor);
    p.set_lod_info(4, 500);
    struct Case {
        float distance;
        int level;
    } cases[] = {{4000, 4}, {3999, 3}, {2000, 3}, {1999, 2}, {1000, 2}, {999, 1}, {500, 1}, {499, 0}};
    for (const Case& c : cases) {
        actor.set_position_xyz(c.distance, 0, 0);
        EXPECT_EQ(p.select_lod(&view), c.level) << c.distance;
    }
    // The view's switch keeps full detail; other categories never switch.
    actor.set_position_xyz(4000, 0, 0);
    view.full_detail = 1;
    EXPECT_EQ(p.select_lod(&view), 0);
    view.full_detail = 0;
    p.render_category = Plane::wall;
    EXPECT_EQ(p.select_lod(&view), 0);
    view.deinit();
}

TEST(PlaneTest, GetLodWithFallback) {
    Plane p(1, 1);
    p.create(0, 0, 0, 1);
    int level = 3;
    EXPECT_EQ(p.get_lod(&level, true), nullptr);
    EXPECT_EQ(level, 0);
    Plane* two = p.set_lod(2, nullptr);
    level = 3;
    EXPECT_EQ(p.get_lod(&level, true), two);
    EXPECT_EQ(level, 2);
    level = 3;
    EXPECT_EQ(p.get_lod(&level, false), nullptr);
    EXPECT_EQ(level, 0);
}

TEST(PlaneTest, BakingMovesVerticesOnce) {
    Plane identity(1, 1);
    fill_kind1(identity, 2, 0, 0);
    identity.bake_transform();
    EXPECT_TRUE(identity.is_baked());
    EXPECT_EQ(vertices1(identity)[1].x, 1.0f);

    Plane p(1, 1);
    fill_kind1(p, 2, 0, 0);
    Plane* lod = p.set_lod(1, nullptr);
    lod->create(1, 0, 0, 0);
    vertices1(*lod)[0] = Vertex1{1, 1, 1, 1, 0, 0, 0, 0, 0};
    Matrix m;
    matrix_rotation_z(&m, 3.14159265f / 2);
    m.m[3][0] = 10;
    p.get_root_frame()->local = m;
    p.get_root_frame()->set_changed();
    lod->bake_transform();  // bakes its owner, and the owner its levels
    EXPECT_TRUE(p.is_baked());
    EXPECT_TRUE(lod->is_baked());
    Vertex1 v = vertices1(p)[1];
    EXPECT_NEAR(v.x, 10 - 2, 1e-4);
    EXPECT_NEAR(v.y, 1, 1e-4);
    EXPECT_NEAR(v.nz, 1, 1e-6);
    Vertex1 w = vertices1(*lod)[0];
    EXPECT_NEAR(w.nx, 0, 1e-6);
    EXPECT_NEAR(w.ny, 1, 1e-6);
    p.bake_transform();
    EXPECT_NEAR(vertices1(p)[1].x, 8, 1e-4);
}

TEST(PlaneTest, CopyTakesArraysFramesAndLevels) {
    Plane empty(4, 2);
    Plane c1(1, 0);
    c1.copy(empty);
    EXPECT_EQ(c1.get_vertex_kind(), 4);
    EXPECT_EQ(c1.get_buffer_mode(), 2);
    EXPECT_EQ(c1.get_vertex_count(), 0);
    EXPECT_EQ(c1.get_root_frame(), nullptr);

    Plane p(1, 1);
    fill_kind1(p, 4, 2, 2, 2);
    p.set_triangle(0, 1, 0, 1, 2);
    p.set_triangle(1, 0, 1, 2, 3);
    p.get_material(1)->render_mode = 5;
    p.get_frame(1)->set_parent(p.get_frame(0));
    p.get_frame(0)->local.m[3][2] = 7;
    p.get_frame(0)->set_changed();
    p.render_category = 3;
    p.sort_triangles_by_material(true);
    Plane* lod = p.set_lod(1, nullptr);
    lod->create(1, 0, 0, 0);
    p.set_lod_info(1, 250);

    Plane c(1, 1);
    c.copy(p);
    EXPECT_EQ(c.get_vertex_count(), 4);
    EXPECT_EQ(std::memcmp(c.get_vertices(), p.get_vertices(), 4 * 36), 0);
    EXPECT_EQ(std::memcmp(c.get_indices(), p.get_indices(), 12), 0);
    EXPECT_EQ(c.get_material(1)->render_mode, 5);
    EXPECT_EQ(c.render_category, 3);
    ASSERT_NE(c.get_group_ends(), nullptr);
    EXPECT_EQ(c.get_group_ends()[1], 2);
    EXPECT_EQ(c.get_frame(1)->get_parent(), c.get_frame(0));
    EXPECT_EQ(c.get_frame(1)->get_world_matrix()->m[3][2], 7.0f);
    int level = 1;
    Plane* copied = c.get_lod(&level, false);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, lod);
    EXPECT_EQ(copied->get_root_frame(), c.get_root_frame());
    EXPECT_FLOAT_EQ(c.get_level_distance(), 250);
}

TEST(PlaneTest, SegmentHitsAtTheEndsAndTheNearest) {
    Plane p(1, 1);
    make_quad(p);
    // A third triangle nearer the segment's start, at z = 5.
    p.add_vertices(3);
    Vertex1* v = vertices1(p);
    v[4] = Vertex1{0, 0, 5, 0, 0, 1, 0, 0, 0};
    v[5] = Vertex1{1, 0, 5, 0, 0, 1, 0, 0, 0};
    v[6] = Vertex1{0, 1, 5, 0, 0, 1, 0, 0, 0};
    struct Case {
        Segment s;
        bool hit;
        float t;
    } cases[] = {
        {{{0.25f, 0.25f, 1}, {0.25f, 0.25f, 0}}, true, 1},   // ends on the quad
        {{{0.25f, 0.25f, 0}, {0.25f, 0.25f, -1}}, true, 0},  // starts on it
        {{{0.25f, 0.25f, 0.5f}, {0.25f, 0.25f, 0.2f}}, false, 0},
        {{{0.25f, 0.25f, 10}, {0.25f, 0.25f, -10}}, true, 0.25f},  // nearest of two
    };
    for (int with_third = 0; with_third < 2; ++with_third) {
        if (with_third) {
            p.add_triangles(1);
            p.set_triangle(2, 0, 4, 5, 6);
        }
        for (const Case& c : cases) {
            float t = -1;
            bool hit = p.intersect_segment(c.s, &t);
            float expected = c.t;
            if (!with_third && c.t == 0.25f) expected = 0.5f;
            EXPECT_EQ(hit, c.hit);
            if (c.hit) {
                EXPECT_NEAR(t, expected, 1e-6);
            }
        }
    }
    Plane points(6, 1);
    points.create(1, 1, 0, 1);
    float t;
    EXPECT_FALSE(points.intersect_segment(cases[0].s, &t));
}

namespace {

// The exact test over every triangle, for comparison.
bool brute_force_hit(Plane& p, const Segment& s, float* t) {
    const Vertex1* v = vertices1(p);
    Matrix m = *p.get_root_frame()->get_world_matrix();
    const Vector3 dir{s.end.x - s.start.x, s.end.y - s.start.y, s.end.z - s.start.z};
    bool hit = false;
    for (int i = 0; i < p.get_primitive_count(); ++i) {
        const uint16_t* tri = p.get_indices() + 3 * i;
        Vector3 c[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = Vector3{v[tri[k]].x, v[tri[k]].y, v[tri[k]].z};
            point_transform(c[k], m);
        }
        float at, u, w, det;
        if (!ray_triangle_hit(s.start, dir, c[0], c[1], c[2], &at, &u, &w, &det) || at < 0 || at > 1)
            continue;
        if (!hit || at < *t) *t = at;
        hit = true;
    }
    return hit;
}

// A hilly grid of 80 x 50 cells (8000 triangles) far from the origin.
constexpr int grid_w = 80, grid_h = 50;
constexpr float grid_x = 5000, grid_y = -3000;

float grid_height(int x, int y, float lift) {
    return lift + std::sin(x * 0.37f) * 3 + std::cos(y * 0.23f) * 2;
}

void make_grid(Plane& p) {
    p.create((grid_w + 1) * (grid_h + 1), grid_w * grid_h * 2, 1, 1);
    Vertex1* v = vertices1(p);
    for (int y = 0; y <= grid_h; ++y)
        for (int x = 0; x <= grid_w; ++x)
            v[y * (grid_w + 1) + x] =
                Vertex1{grid_x + x * 4.0f, grid_y + y * 4.0f, grid_height(x, y, 0), 0, 0, 1, 0, 0, 0};
    for (int y = 0; y < grid_h; ++y)
        for (int x = 0; x < grid_w; ++x) {
            const int a = y * (grid_w + 1) + x, b = a + 1, c = a + grid_w + 1, d = c + 1;
            p.set_triangle(2 * (y * grid_w + x), 0, a, b, c);
            p.set_triangle(2 * (y * grid_w + x) + 1, 0, c, b, d);
        }
}

}  // namespace

TEST(PlaneTest, LargeMeshHitsAsEveryTriangleTested) {
    Plane p(1, 0);
    make_grid(p);
    const float cx = grid_x + 100, cy = grid_y + 60;
    // On the grid as built: 1 hits, 0 misses, -1 either (on an edge or corner).
    const struct {
        Segment s;
        int hits;
    } rays[] = {
        {{{cx + 1.3f, cy + 2.1f, 100}, {cx + 1.3f, cy + 2.1f, -100}}, 1},        // straight down
        {{{cx - 40, cy - 30, 400}, {cx + 90, cy + 50, -300}}, 1},                // slanted, over many cells
        {{{cx + 8, cy + 8, 50}, {cx + 8, cy + 8, -50}}, -1},                     // through a corner
        {{{cx + 8, cy + 5, 50}, {cx + 8, cy + 5, -50}}, -1},                     // down a cell edge
        {{{cx + 8, cy + 6, 50}, {cx + 10, cy + 4, -50}}, -1},                    // along a diagonal edge
        {{{grid_x - 10, grid_y - 10, 50}, {grid_x - 10, grid_y - 10, -50}}, 0},  // beside the grid
        {{{cx, cy, 100}, {cx, cy, 20}}, 0},                                      // stops short
        {{{cx, cy, -100}, {cx, cy, 100}}, 0},                                    // from below (one-sided)
        {{{grid_x - 50, cy, 1.5f}, {grid_x + 400, cy + 3, 1.0f}}, 1},            // grazing, across hills
        {{{cx, cy, 0}, {cx, cy, 0}}, 0},                                         // no length
    };
    auto check = [&](const char* stage) {
        for (const auto& r : rays) {
            const Segment& s = r.s;
            float t = -1, expected = -1;
            const bool hit = p.intersect_segment(s, &t);
            ASSERT_EQ(hit, brute_force_hit(p, s, &expected))
                << stage << " ray from " << s.start.x << ", " << s.start.y << ", " << s.start.z;
            if (hit) {
                EXPECT_EQ(t, expected) << stage;
            }
        }
    };
    check("as built");
    for (const auto& r : rays) {
        float t;
        if (r.hits >= 0) {
            EXPECT_EQ(p.intersect_segment(r.s, &t), r.hits == 1) << r.s.start.x << ", " << r.s.start.y;
        }
    }

    // Vertices moved.
    Vertex1* v = vertices1(p);
    for (int i = 0; i < p.get_vertex_count(); ++i) v[i].z = grid_height(i % 7, i % 11, 10);
    p.set_changed(Plane::all_changed);
    check("moved");

    // Triangles turned over and some dropped.
    for (int i = 0; i < p.get_primitive_count(); i += 3) {
        const uint16_t* tri = p.get_indices() + 3 * i;
        p.set_triangle(i, 0, tri[0], tri[2], tri[1]);
    }
    check("turned");

    // Hung from a moved and turned frame.
    TransformNode* frame = p.get_root_frame();
    Matrix turn, move;
    matrix_rotation_z(&turn, 0.3f);
    const Vector3 offset{-20, 35, 4};
    matrix_translation(&move, &offset);
    matrix_multiply(frame->local, turn, move);
    frame->set_changed();
    frame->update();
    check("transformed");
}

TEST(PlaneTest, DataSizeKeepsItsFirstAnswer) {
    Plane p(1, 1);
    fill_kind1(p, 4, 2, 1);
    EXPECT_EQ(p.data_size(), 4 * 36 + 2 * 8);
    p.add_vertices(10);
    EXPECT_EQ(p.data_size(), 4 * 36 + 2 * 8);
}

TEST(PlaneTest, ClearKeepsCapacitiesAndFrames) {
    Plane p(1, 1);
    fill_kind1(p, 4, 2, 1);
    TransformNode* root = p.get_root_frame();
    p.clear();
    EXPECT_EQ(p.get_vertex_count(), 0);
    EXPECT_EQ(p.get_primitive_count(), 0);
    EXPECT_EQ(p.get_material_count(), 0);
    EXPECT_EQ(p.get_vertex_capacity(), 35);
    EXPECT_EQ(p.get_root_frame(), root);
    EXPECT_EQ(p.get_changed(), Plane::all_changed);
}

// A mesh that takes another's frames never counts more frames than that
// array holds, and its own lower-detail meshes follow it to the new array.
TEST(PlaneTest, SharingFramesKeepsCountsInsideTheSharedArray) {
    Plane main(1, 1);
    main.create(0, 0, 0, 2);
    struct Case {
        int own, want;
    } cases[] = {{5, 2}, {2, 2}, {1, 1}};
    for (const Case& c : cases) {
        Plane other(1, 1);
        other.create(0, 0, 0, c.own);
        Plane* below = other.set_lod(1, nullptr);
        below->create(0, 0, 0, 0);  // on `other`'s own frames
        other.share_frames(&main);
        EXPECT_EQ(other.get_frame_count(), c.want) << c.own;
        EXPECT_FALSE(other.owns_frame_array());
        EXPECT_EQ(other.get_root_frame(), main.get_root_frame());
        EXPECT_EQ(below->get_root_frame(), main.get_root_frame()) << c.own;
        EXPECT_LE(below->get_frame_count(), 2);
        // A copy reads the frames of every level.
        Plane copy(1, 1);
        copy.copy(other);
    }
}
