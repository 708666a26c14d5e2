// Matrices, quaternions, planes, boxes and segments.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/BoundBox.h"
#include "engine/math/Intersect.h"
#include "engine/math/Math3D.h"

namespace {
constexpr float PI = 3.14159265358979f;

void expect_matrix_near(const Matrix& a, const Matrix& b, float tol = 1e-5f) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], tol) << i << "," << j;
}

Matrix rows(std::initializer_list<float> v) {
    Matrix m;
    auto it = v.begin();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m.m[i][j] = *it++;
    return m;
}
}  // namespace

TEST(Math3D, OrientationAtZeroIsTheAxisSwap) {
    Matrix m;
    matrix_orientation(&m, 0, 0, 0, 0);
    expect_matrix_near(m, rows({0, -1, 0, 0, 0, 0, -1, 0, 1, 0, 0, 0, 0, 0, 0, 1}), 0);
    // Looking along world +x, the y axis along world -z.
    Vector3 z, y;
    matrix_get_z_axis(&z, &m);
    matrix_get_y_axis(&y, &m);
    EXPECT_EQ(z.x, 1.0f);
    EXPECT_EQ(y.z, -1.0f);
}

TEST(Math3D, OrientationHeadingPitchAndDistance) {
    Matrix m;
    // A quarter turn of heading looks along +y; pitch pi/2 looks straight down.
    matrix_orientation(&m, PI / 2, 0, 0, 0);
    EXPECT_NEAR(m.m[2][1], 1.0f, 1e-6);
    matrix_orientation(&m, 0, PI / 2, 0, 0);
    EXPECT_NEAR(m.m[2][2], -1.0f, 1e-6);
    // Pulled back along its own z axis by the distance.
    matrix_orientation(&m, 0, 0, 0, 10);
    EXPECT_NEAR(m.m[3][0], -10.0f, 1e-6);
    EXPECT_NEAR(m.m[3][1], 0.0f, 1e-6);
    // The roll turns the frame about its z axis and keeps that axis.
    Matrix r;
    matrix_orientation(&r, 0, 0, PI / 2, 0);
    EXPECT_NEAR(r.m[2][0], 1.0f, 1e-6);
    EXPECT_NEAR(r.m[0][2], -1.0f, 1e-6);
}

TEST(Math3D, ByteAngleRotationsShareStoredMatrices) {
    const Matrix* q = matrix_rotation_z_angle(32);  // 45 degrees
    EXPECT_EQ(q->m[0][0], 0.70710677f);
    EXPECT_EQ(q->m[0][1], 0.70710677f);
    EXPECT_EQ(q->m[1][0], -0.70710677f);
    EXPECT_EQ(matrix_rotation_z_angle(32), q);
    EXPECT_EQ(matrix_rotation_z_angle(64)->m[0][1], 1.0f);
    EXPECT_EQ(matrix_rotation_z_angle(64)->m[0][0], 0.0f);
    const Matrix* s = matrix_rotation_z_angle(10);
    Matrix want;
    matrix_rotation_z(&want, 10 * PI / 128);
    expect_matrix_near(*s, want, 0);
    EXPECT_EQ(matrix_rotation_z_angle(11), s);  // one shared matrix for the rest
}

TEST(Math3D, RotationsFollowTheRowVectorConvention) {
    Matrix rz, ra;
    Vector3 z{0, 0, 2};
    matrix_rotation_z(&rz, 0.7f);
    matrix_rotation_axis(&ra, &z, 0.7f);
    expect_matrix_near(rz, ra);
    Matrix rx, ry;
    matrix_rotation_x(&rx, PI / 2);
    matrix_rotation_y(&ry, PI / 2);
    Vector3 p{0, 1, 0}, q{0, 0, 1}, out;
    point_transform(out, p, rx);
    EXPECT_NEAR(out.z, 1.0f, 1e-6);
    point_transform(out, q, ry);
    EXPECT_NEAR(out.x, 1.0f, 1e-6);
    Matrix flipped;
    matrix_flip_y(&flipped, &rz);
    EXPECT_EQ(flipped.m[1][0], -rz.m[1][0]);
    EXPECT_EQ(flipped.m[0][0], rz.m[0][0]);
    Matrix dst;
    matrix_translation(&dst, &z);
    matrix_copy_rotation(&dst, &rz);
    EXPECT_EQ(dst.m[0][1], rz.m[0][1]);
    EXPECT_EQ(dst.m[3][2], 2.0f);
}

TEST(Math3D, ProjectionsMapNearAndFarToZeroAndOne) {
    Matrix p;
    matrix_perspective_fov_lh(&p, PI / 4, 4.0f / 3.0f, 1.0f, 100.0f);
    auto depth = [&](float z) { return (z * p.m[2][2] + p.m[3][2]) / (z * p.m[2][3]); };
    EXPECT_NEAR(depth(1.0f), 0.0f, 1e-6);
    EXPECT_NEAR(depth(100.0f), 1.0f, 1e-6);
    EXPECT_NEAR(p.m[1][1], 1.0f / std::tan(PI / 8), 1e-5);
    Matrix o;
    matrix_ortho_lh(&o, 800, 600, 1, 11);
    EXPECT_NEAR(1 * o.m[2][2] + o.m[3][2], 0.0f, 1e-6);
    EXPECT_NEAR(11 * o.m[2][2] + o.m[3][2], 1.0f, 1e-6);
}

TEST(Math3D, QuaternionsRoundTripAndSlerp) {
    for (float angle : {0.3f, 2.0f, 3.1f}) {
        Vector3 axis{1, 2, 3};
        Matrix m, back;
        matrix_rotation_axis(&m, &axis, angle);
        Quaternion q;
        quaternion_from_matrix(&q, &m);
        matrix_from_quaternion(&back, &q);
        expect_matrix_near(back, m);
        Vector3 got;
        float a;
        matrix_to_axis_angle(&m, &got, &a);
        EXPECT_NEAR(a, angle, 1e-4);
    }
    Quaternion a{0, 0, 0, 1}, b{0, 0, std::sin(PI / 4), std::cos(PI / 4)}, mid;  // 0 and 90 degrees about z
    quaternion_slerp(&mid, &a, &b, 0.5f);
    EXPECT_NEAR(mid.z, std::sin(PI / 8), 1e-6);
    EXPECT_NEAR(mid.w, std::cos(PI / 8), 1e-6);
    // The same rotation written turned over: still the short way round.
    Quaternion nb{-b.x, -b.y, -b.z, -b.w}, mid2;
    quaternion_slerp(&mid2, &a, &nb, 0.5f);
    EXPECT_NEAR(mid2.z, mid.z, 1e-6);
    EXPECT_NEAR(mid2.w, mid.w, 1e-6);
}

TEST(Math3D, Planes) {
    Vector3 a{0, 0, 5}, b{1, 0, 5}, c{0, 1, 5}, p{3, 3, 8};
    PlaneEq pl;
    plane_from_points(&pl, &a, &b, &c);
    EXPECT_NEAR(pl.c, 1.0f, 1e-6);
    EXPECT_NEAR(pl.d, -5.0f, 1e-6);
    EXPECT_NEAR(plane_dot_coord(&pl, &p), 3.0f, 1e-6);
    Vector3 n{0, 2, 0};
    plane_from_point_normal(&pl, &p, &n);
    EXPECT_EQ(pl.d, -6.0f);  // not normalised
}

TEST(BoundBoxTest, EmptyBoxesAddAndMerge) {
    BoundBox box;
    EXPECT_TRUE(box.is_empty());
    Vector3 v{1, 2, 3};
    box.add_point(&v);
    EXPECT_FALSE(box.is_empty());
    EXPECT_TRUE(vec3_equal(&box.min, &v) && vec3_equal(&box.max, &v));
    BoundBox e1, e2;
    e1.merge(&e2);
    EXPECT_TRUE(e1.is_empty());
    e1.merge(&box);
    EXPECT_TRUE(vec3_equal(&e1.min, &v));
    box.merge(&e2);
    EXPECT_TRUE(vec3_equal(&box.max, &v));
    Vector3 w{-1, 5, 0};
    box.add_point(&w);
    EXPECT_EQ(box.min.x, -1.0f);
    EXPECT_EQ(box.max.y, 5.0f);
    EXPECT_TRUE(box.contains_point(&w));  // bounds included
    Vector3 centre;
    box.get_centre(&centre);
    EXPECT_EQ(centre.y, 3.5f);
}

TEST(BoundBoxTest, PlaneRangeAndBoxTests) {
    BoundBox box;
    box.min = {0, 0, 0};
    box.max = {2, 4, 6};
    PlaneEq pl{1, -1, 0, 0};
    float lo, hi;
    BoundBox::plane_range(&pl, &box, &lo, &hi);
    EXPECT_EQ(lo, -4.0f);
    EXPECT_EQ(hi, 2.0f);
    Vector3 corner;
    EXPECT_EQ(plane_distance_near_corner(&pl, &box, &corner), -4.0f);
    EXPECT_EQ(corner.y, 4.0f);
    BoundBox touching;
    touching.min = {2, 4, 6};
    touching.max = {3, 5, 7};
    EXPECT_TRUE(box.intersects(&touching));
    touching.min.x = 2.01f;
    EXPECT_FALSE(box.intersects(&touching));
}

TEST(BoundBoxTest, SegmentAgainstBox) {
    BoundBox box;
    box.min = {0, 0, 0};
    box.max = {1, 1, 1};
    struct Case {
        Segment s;
        bool hit;
    } cases[] = {
        {{{0.5f, 0.5f, 0.5f}, {5, 5, 5}}, true},        // starts inside
        {{{-1, 0.5f, 0.5f}, {2, 0.5f, 0.5f}}, true},    // crosses
        {{{-1, 2, 0.5f}, {2, 2, 0.5f}}, false},         // passes above
        {{{0.5f, -1, 0.5f}, {0.6f, 3, 0.5f}}, true},    // through the min y face and out
        {{{-2, 0.5f, 0.5f}, {-1, 0.5f, 0.5f}}, false},  // stops short
        {{{-1, 3.5f, 0.5f}, {3.5f, -1, 0.5f}}, false},  // diagonal past the corner
        {{{-1, 2.5f, 0.5f}, {2.5f, -1, 0.5f}}, true},   // diagonal through it
    };
    for (auto& c : cases) EXPECT_EQ(box.intersects_segment(&c.s), c.hit);
}

// The box's segment test against the plain definition: an end inside, or
// a crossing of a face's plane at a point on that face.
TEST(BoundBoxTest, SegmentTestAgreesWithTheFaceCrossings) {
    const auto by_faces = [](const BoundBox& box, const Segment& s) {
        if (box.contains_point(&s.start) || box.contains_point(&s.end)) return true;
        const float faces[6] = {box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z};
        for (int f = 0; f < 6; ++f) {
            const int axis = f / 2;
            float t = 0;
            const int r = axis == 0   ? segment_fraction_x(&t, &s, faces[f])
                          : axis == 1 ? segment_fraction_y(&t, &s, faces[f])
                                      : segment_fraction_z(&t, &s, faces[f]);
            if (r != 1 || t < 0 || t > 1) continue;
            Vector3 p;
            line_point_at(&p, &s, t);
            (&p.x)[axis] = faces[f];
            if (box.contains_point(&p)) return true;
        }
        return false;
    };
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24) * 40.0f - 20.0f;
    };
    BoundBox box;
    box.min = {-3, -2, -1};
    box.max = {4, 5, 2};
    int hits = 0;
    for (int i = 0; i < 20000; ++i) {
        Segment s{{next(), next(), next()}, {next(), next(), next()}};
        if (i % 7 == 0) s.end.z = s.start.z;  // some parallel to a pair of faces
        const bool expected = by_faces(box, s);
        hits += expected;
        ASSERT_EQ(box.intersects_segment(&s), expected) << "segment " << i;
    }
    EXPECT_GT(hits, 1000);
    BoundBox empty;
    empty.min = {1, 1, 1};
    empty.max = {0, 0, 0};
    const Segment through{{-5, 0.5f, 0.5f}, {5, 0.5f, 0.5f}};
    EXPECT_FALSE(empty.intersects_segment(&through)) << "an empty box meets nothing";
}

TEST(Intersect, SegmentFractionsAndPlanes) {
    Segment s{{0, 0, 0}, {0, 4, 8}};
    float t = 42;
    EXPECT_EQ(segment_fraction_x(&t, &s, 0.0f), -1);  // parallel and on it
    EXPECT_EQ(segment_fraction_x(&t, &s, 1.0f), 0);
    EXPECT_EQ(t, 42.0f);
    EXPECT_EQ(segment_fraction_z(&t, &s, 2.0f), 1);
    EXPECT_EQ(t, 0.25f);
    EXPECT_EQ(segment_fraction_y(&t, &s, 8.0f), 1);
    EXPECT_EQ(t, 2.0f);  // not limited to 0..1
    PlaneEq floor{0, 0, 1, -4};
    EXPECT_EQ(segment_plane_intersect(&t, &s, &floor), 1);
    EXPECT_EQ(t, 0.5f);
    PlaneEq wall{1, 0, 0, 0};
    EXPECT_EQ(segment_plane_intersect(&t, &s, &wall), -1);
    PlaneEq wall2{1, 0, 0, -3};
    EXPECT_EQ(segment_plane_intersect(&t, &s, &wall2), 0);
}

TEST(Intersect, SpheresCountTheLineBeyondTheEnds) {
    Segment s{{0, 0, 0}, {10, 0, 0}};
    Sphere beyond{{20, 1, 0}, 2};
    EXPECT_TRUE(segment_sphere_intersect(&s, &beyond));
    Sphere aside{{5, 3, 0}, 2};
    EXPECT_FALSE(segment_sphere_intersect(&s, &aside));
    Sphere at_end{{11, 0, 0}, 1};
    EXPECT_TRUE(segment_sphere_intersect(&s, &at_end));
    EXPECT_TRUE(sphere_intersects_sphere(&aside, &at_end) == false);
    Vector3 p{5, 1, 0};
    EXPECT_TRUE(sphere_contains_point(&aside, &p));
    EXPECT_NEAR(line_nearest_fraction(&s, &p), 0.5f, 1e-6);
}

TEST(Intersect, RayTriangleIsOneSided) {
    Vector3 tri[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    Segment down{{0.25f, 0.25f, 1}, {0.25f, 0.25f, -1}};
    Segment up{{0.25f, 0.25f, -1}, {0.25f, 0.25f, 1}};
    float t, u, v;
    // The winding (0,0) (1,0) (0,1) faces +z, seen from above by `down`.
    ASSERT_TRUE(ray_triangle_intersect(&t, &down, tri, &u, &v));
    EXPECT_NEAR(t, 0.5f, 1e-6);
    EXPECT_NEAR(u, 0.25f, 1e-6);
    EXPECT_NEAR(v, 0.25f, 1e-6);
    EXPECT_FALSE(ray_triangle_intersect(&t, &up, tri, &u, &v));
    Vector3 other[3] = {tri[0], tri[2], tri[1]};
    EXPECT_FALSE(ray_triangle_intersect(&t, &down, other, &u, &v));
    Segment miss{{2, 2, 1}, {2, 2, -1}};
    EXPECT_FALSE(ray_triangle_intersect(&t, &miss, tri, &u, &v));
}
