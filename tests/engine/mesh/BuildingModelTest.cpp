// The kit's building and box models as the mesh reader takes them: every
// face is wound to be seen from the side its normal points to (the side the
// device draws) and its normal points out of its box, and the restaurant
// part that stands a storey up reaches down to the ground round the
// footprint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/texture/TextureFixture.h"
#include "writers/BuildingModels.h"
#include "writers/ModelWriters.h"
#include "writers/PlaceRoomWriter.h"

namespace {

struct V1 {
    float x, y, z, nx, ny, nz;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(V1) == 36);

class BuildingModelTest : public TextureFixture {
  protected:
    void TearDown() override {
        mesh.deinit();
        TextureFixture::TearDown();
    }
    Plane mesh{1, 1};
};

struct Model {
    const char* what;
    writers::ModelBytes bytes;
};

// Two boxes, one on the other (centres and half sizes), as the upgrades and
// the items' chairs are made.
const float low_box[2][3] = {{0, 0, 10}, {8, 6, 10}}, high_box[2][3] = {{0, 0, 30}, {4, 12, 10}};

// A room of wall, floor and basin cells, three by three.
writers::ModelBytes small_room() {
    writers::FloorLetters map;
    map.width = 3, map.height = 3;
    map.cells = {'S', 'S', 'S', 'S', 'O', 'U', 'S', 'O', 'O'};
    return writers::place_room_smo(map, 40);
}

std::vector<Model> models() {
    const writers::BuildingColours c;
    const writers::RestaurantParts whole{1, -160, true, true}, low{1, -160, true, false},
        top{1, -160, false, true};
    return {{"restaurant", writers::restaurant_smo(2, 2, whole, c)},
            {"restaurant's ground storey", writers::restaurant_smo(2, 2, low, c)},
            {"restaurant's upper storey and roof", writers::restaurant_smo(2, 2, top, c)},
            {"house", writers::house_smo(1, 1, 3, c)},
            {"hall", writers::hall_smo(6, 4, c)},
            {"table", writers::table_smo()},
            {"street light", writers::street_light_smo("SL1", 0xFF808080u)},
            {"two boxes", writers::two_box_model("CHAIR", 0xFF808080u, low_box, high_box)},
            {"place room", small_room()}};
}

// The side a triangle is seen from: (b - a) x (c - a).
struct Winding {
    float n[3];
    Winding(const V1& a, const V1& b, const V1& c) {
        const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const float wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
        n[0] = uy * wz - uz * wy, n[1] = uz * wx - ux * wz, n[2] = ux * wy - uy * wx;
    }
};

TEST_F(BuildingModelTest, EveryFaceIsWoundToBeSeenFromTheSideOfItsNormal) {
    for (const Model& m : models()) {
        SCOPED_TRACE(m.what);
        ASSERT_EQ(mesh.read_plain_bytes(m.bytes.data(), m.bytes.size(), "B.SMO"), 1);
        ASSERT_GT(mesh.get_primitive_count(), 12);
        const V1* v = static_cast<const V1*>(mesh.get_vertices());
        int against = 0;
        for (int i = 0; i < mesh.get_primitive_count(); ++i) {
            const uint16_t* t = mesh.get_indices() + 3 * i;
            const V1& a = v[t[0]];
            const Winding w(a, v[t[1]], v[t[2]]);
            against += w.n[0] * a.nx + w.n[1] * a.ny + w.n[2] * a.nz <= 0;
        }
        EXPECT_EQ(against, 0) << "of " << mesh.get_primitive_count() << " faces wound against their normals";
        mesh.deinit();
    }
}

// Winding and normals could both be turned inwards together: each face of
// the two boxes lies on its own box and faces away from that box's middle.
TEST_F(BuildingModelTest, TheTwoBoxesFaceOutOfTheirBoxes) {
    const writers::ModelBytes bytes = writers::two_box_model("CHAIR", 0xFF808080u, low_box, high_box);
    ASSERT_EQ(mesh.read_plain_bytes(bytes.data(), bytes.size(), "B.SMO"), 1);
    ASSERT_EQ(mesh.get_primitive_count(), 24);
    const V1* v = static_cast<const V1*>(mesh.get_vertices());
    const float(*boxes[2])[3] = {low_box, high_box};
    int inward = 0;
    for (int i = 0; i < mesh.get_primitive_count(); ++i) {
        const uint16_t* t = mesh.get_indices() + 3 * i;
        const V1 &a = v[t[0]], &b = v[t[1]], &c = v[t[2]];
        const Winding w(a, b, c);
        const float* n = w.n;
        const float mid[3] = {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        bool out = false;
        for (const float(*box)[3] : boxes) {
            bool on_box = true;
            float away = 0;
            for (int k = 0; k < 3; ++k) {
                on_box = on_box && std::abs(mid[k] - box[0][k]) <= box[1][k] + 0.01f;
                away += n[k] * (mid[k] - box[0][k]);
            }
            out = out || (on_box && away > 0);
        }
        inward += !out;
    }
    EXPECT_EQ(inward, 0) << "of 24 faces turned into their box";
}

// The whole restaurant is one part placed on the storey above the ground:
// its walls reach from under the ground (z -160 and below) to its roof
// just over z 0, all round a 2 x 2 footprint (512 units a side).
TEST_F(BuildingModelTest, TheRestaurantPartReachesFromTheGroundToItsRoofRoundTheFootprint) {
    const writers::RestaurantParts whole{1, -160, true, true};
    const writers::ModelBytes bytes = writers::restaurant_smo(2, 2, whole, writers::BuildingColours{});
    ASSERT_EQ(mesh.read_plain_bytes(bytes.data(), bytes.size(), "B.SMO"), 1);
    const V1* v = static_cast<const V1*>(mesh.get_vertices());
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (int i = 0; i < mesh.get_vertex_count(); ++i) {
        const float p[3] = {v[i].x, v[i].y, v[i].z};
        for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], p[k]), hi[k] = std::max(hi[k], p[k]);
    }
    for (int k = 0; k < 2; ++k) {
        EXPECT_LE(lo[k], -256) << "axis " << k;
        EXPECT_GE(hi[k], 256) << "axis " << k;
    }
    EXPECT_LE(lo[2], -160) << "down to the ground";
    EXPECT_GT(hi[2], 0) << "the roof over the storey";
    EXPECT_LT(hi[2], 80);
}

}  // namespace
