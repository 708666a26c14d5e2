// The traffic-light types: the table and its models, whose lamps take the
// light texture and whose meshes are mirrored in x with the winding kept;
// names that would leave the model folder load no model.
#include "city/roads/TrafficLightRes.h"
#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/texture/TextureFixture.h"
#include "platform/system/Path.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"
#include "writers/TrafficLightWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct Corner {
    float x, y, z, nx, ny, nz;
};

// Vertex i of any kind: position, and the normal where the kind has one.
Corner corner_of(const Plane& p, int i) {
    int stride = 0;
    const auto* v = static_cast<const uint8_t*>(p.get_vertices(&stride)) + size_t(i) * size_t(stride);
    Corner c{};
    std::memcpy(&c.x, v, 12);
    if (p.get_vertex_kind() != 4) std::memcpy(&c.nx, v + 12, 12);
    return c;
}

// Which side of the triangle its own vertex normals lie on: +1 when the
// corners turn one way around the normal, -1 the other.
int winding(const Plane& p, int t) {
    const uint16_t* ix = p.get_indices() + 3 * t;
    const Corner a = corner_of(p, ix[0]), b = corner_of(p, ix[1]), c = corner_of(p, ix[2]);
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const float cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
    const float n = cx * (a.nx + b.nx + c.nx) + cy * (a.ny + b.ny + c.ny) + cz * (a.nz + b.nz + c.nz);
    return n > 0 ? 1 : -1;
}

// A slanted quad with slanted normals, as two triangles, and a line.
void fill(Plane& p) {
    p.create(0, 0, 0, 1);
    const Corner corners[4] = {{10, 0, 0, 0.6f, -0.8f, 0},
                               {10, 0, 50, 0.6f, -0.8f, 0},
                               {40, 20, 0, 0.6f, -0.8f, 0},
                               {40, 20, 50, 0.6f, -0.8f, 0}};
    const int first = p.add_vertices(4);
    int stride = 0;
    auto* base = static_cast<uint8_t*>(p.get_vertices(&stride));
    for (int i = 0; i < 4; ++i) {
        uint8_t* v = base + size_t(first + i) * size_t(stride);
        std::memset(v, 0, size_t(stride));
        std::memcpy(v, &corners[i].x, 12);
        const uint32_t colour = 0x80112233u;
        if (p.get_vertex_kind() == 4) {
            std::memcpy(v + 12, &colour, 4);
        } else {
            std::memcpy(v + 12, &corners[i].nx, 12);
            std::memcpy(v + 24, &colour, 4);
        }
    }
    const int m = p.add_materials(1);
    const int t = p.add_triangles(3);
    p.set_triangle(t, m, 0, 1, 2);
    p.set_triangle(t + 1, m, 2, 1, 3);
    p.set_line(t + 2, m, 0, 3);
}

TEST(TrafficLightMirror, NegatesXAndNormalXAndKeepsEveryTriangleFrontFacing) {
    for (int kind : {1, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "vertex kind " << kind);
        Plane before(kind, 0), after(kind, 0);
        fill(before);
        fill(after);
        TrafficLightRes::mirror_x(after);
        for (int i = 0; i < 4; ++i) {
            const Corner b = corner_of(before, i), a = corner_of(after, i);
            EXPECT_EQ(a.x, -b.x);
            EXPECT_EQ(a.y, b.y);
            EXPECT_EQ(a.z, b.z);
            if (kind != 4) {
                EXPECT_EQ(a.nx, -b.nx);
                EXPECT_EQ(a.ny, b.ny);
                EXPECT_EQ(a.nz, b.nz);
            }
            // The colour stays where it is in every kind.
            int stride = 0;
            const auto* v =
                static_cast<const uint8_t*>(after.get_vertices(&stride)) + size_t(i) * size_t(stride);
            uint32_t colour = 0;
            std::memcpy(&colour, v + (kind == 4 ? 12 : 24), 4);
            EXPECT_EQ(colour, 0x80112233u);
        }
        const uint16_t expected[9] = {0, 2, 1, 2, 3, 1, 0, 3, Plane::no_index};
        EXPECT_EQ(std::vector<uint16_t>(after.get_indices(), after.get_indices() + 9),
                  std::vector<uint16_t>(expected, expected + 9));
        if (kind == 4) continue;
        for (int t = 0; t < 2; ++t) EXPECT_EQ(winding(after, t), winding(before, t)) << "triangle " << t;
    }
}

class TrafficLightResTest : public TextureFixture {
  protected:
    void TearDown() override {
        traffic_light_res.deinit();
        game_set.deinit();
        err.set_exit_hook(nullptr);
        TextureFixture::TearDown();
    }
    void write_texture(const std::string& name, uint32_t argb) {
        dir.write("TEXTUREL/" + name + ".TGA", plat::make_tga(4, 4, std::vector<uint32_t>(16, argb), false));
    }
    void write_kit_files() {
        dir.write("MODEL/EXTERIOR/TLIGHT/TLIGHT01.SMO", writers::traffic_light_smo());
        dir.write("TEXTUREL/TTRAFFICLIGHT01.TGA",
                  plat::make_tga(8, 8, writers::traffic_light_texels(), false));
    }
    void load(const std::vector<std::string>& names) {
        writers::DbfWriter w;
        w.field("NAME", 'C', 32);
        for (const std::string& n : names) w.row({n});
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "Test", {{"TLIGHT", w.bytes()}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        traffic_light_res.init();
    }
};

TEST_F(TrafficLightResTest, TheKitTypeLoadsAMirroredModelWhoseLampsShowTheLightTexture) {
    write_kit_files();
    load({"TLIGHT01"});
    ASSERT_TRUE(traffic_light_res.is_loaded());
    ASSERT_EQ(traffic_light_res.count(), 1);
    const TrafficLightType* t = traffic_light_res.get(1);
    EXPECT_STREQ(t->name, "TLIGHT01");
    EXPECT_EQ(t->number, 1);
    ASSERT_TRUE(t->model && t->model->is_loaded());
    const Plane* mesh = t->model->get_main_mesh();
    ASSERT_EQ(mesh->get_material_count(), 4);
    for (int i = 0; i < 4; ++i) {
        const Material* m = mesh->get_material(i);
        SCOPED_TRACE(testing::Message() << "material " << i);
        EXPECT_EQ(m->texture_mode, 0x20010);
        ASSERT_NE(m->textures[0], nullptr);
        EXPECT_STREQ(m->textures[0]->name, "Ttrafficlight01");
    }
    // Everything stood at x >= 0 in the file.
    for (int i = 0; i < mesh->get_vertex_count(); ++i)
        EXPECT_LE(corner_of(*mesh, i).x, 0.0f) << "vertex " << i;
    // The load's own reference on the light texture is gone: the four materials hold it.
    Texture* light = texture_array.find_texture("Ttrafficlight01");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(texture_array.add_ref(light), 5);
    texture_array.release_texture(light);

    traffic_light_res.deinit();
    EXPECT_FALSE(traffic_light_res.is_loaded());
    EXPECT_EQ(traffic_light_res.count(), 0);
}

TEST_F(TrafficLightResTest, NamesOutsideTheModelFolderLoadNoModelAndTheRestLoads) {
    write_kit_files();
    load({"..\\..\\RESOURCE\\STD", "TLIGHT*", "", "C:TLIGHT01", "TLIGHT01"});
    ASSERT_EQ(traffic_light_res.count(), 5);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(traffic_light_res.get(n)->model, nullptr) << "record " << n;
        EXPECT_EQ(traffic_light_res.get(n)->number, n);
    }
    ASSERT_NE(traffic_light_res.get(5)->model, nullptr);
    EXPECT_TRUE(traffic_light_res.get(5)->model->is_loaded());
}

TEST_F(TrafficLightResTest, AMissingModelFileEndsTheLoadNamingIt) {
    err.set_exit_hook([](const char* text) { throw FatalReport{text}; });
    try {
        load({"NOPE"});
        ADD_FAILURE() << "loaded";
    } catch (const FatalReport& r) {
        EXPECT_EQ(r.text, std::string("Error loading 3D Model : MODEL\\EXTERIOR\\TLIGHT\\NOPE.SMO"));
    }
}

// Whatever the damage, cut anywhere or zeroed, the file is named and its
// type has no model; the next type loads.
TEST_F(TrafficLightResTest, ADamagedModelFileIsNamedAndItsTypeHasNoModel) {
    write_kit_files();
    const writers::Bytes whole = writers::traffic_light_smo();
    dir.write("MODEL/EXTERIOR/TLIGHT/TLIGHT02.SMO", whole);
    std::vector<writers::Bytes> damaged{writers::Bytes(whole.size(), 0)};
    for (size_t cut = 0; cut < whole.size(); cut += 17) damaged.emplace_back(whole.begin(), whole.begin() + long(cut));
    for (const writers::Bytes& bytes : damaged) {
        SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
        dir.write("MODEL/EXTERIOR/TLIGHT/TLIGHT01.SMO", bytes);
        plat::forget_path_cache();
        testing::internal::CaptureStderr();
        load({"TLIGHT01", "TLIGHT02"});
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("Damaged model file MODEL\\EXTERIOR\\TLIGHT\\TLIGHT01.SMO ("), std::string::npos)
            << said;
        EXPECT_EQ(traffic_light_res.get(1)->model, nullptr);
        ASSERT_NE(traffic_light_res.get(2)->model, nullptr);
        EXPECT_EQ(traffic_light_res.get(2)->model->get_main_mesh()->get_primitive_count(), 10);
        traffic_light_res.deinit();
    }
}

TEST_F(TrafficLightResTest, OnlyExactLampNamesTakeTheFirstLightTextureOfTheMesh) {
    // Materials 0 to 5; the light texture of the lowest-numbered material
    // whose texture name holds "TRAFFICLIGHT" in any case wins.
    const struct {
        const char* texture;  // null: none
        const char* after;
    } materials[] = {
        {"dummy02", "Body_trafficlight_a"},
        {"Body_trafficlight_a", "Body_trafficlight_a"},
        {"Ttrafficlight01", "Ttrafficlight01"},
        {"dummy04", "dummy04"},
        {nullptr, nullptr},
        {"dummy03", "Body_trafficlight_a"},
        {"dummy1", "dummy1"},
        {"dummy01", "Body_trafficlight_a"},
    };
    Plane mesh(1, 0);
    fill(mesh);
    mesh.add_materials(int(std::size(materials)) - 1);
    for (size_t i = 0; i < std::size(materials); ++i) {
        Material* m = mesh.get_material(int(i));
        m->texture_mode = 0x20000;
        if (!materials[i].texture) continue;
        write_texture(materials[i].texture, 0xFF808080u);
        Texture* tex = texture_array.get_texture(materials[i].texture, Texture::kind_2d);
        ASSERT_NE(tex, nullptr);
        m->set_texture(0, tex);
        texture_array.release_texture(tex);
    }
    TrafficLightRes::prepare_mesh(mesh);
    for (size_t i = 0; i < std::size(materials); ++i) {
        SCOPED_TRACE(testing::Message() << "material " << i);
        const Material* m = mesh.get_material(int(i));
        EXPECT_EQ(m->texture_mode, 0x20010);
        if (!materials[i].after) {
            EXPECT_EQ(m->textures[0], nullptr);
        } else {
            ASSERT_NE(m->textures[0], nullptr);
            EXPECT_STREQ(m->textures[0]->name, materials[i].after);
        }
    }
    EXPECT_LT(corner_of(mesh, 0).x, 0.0f);
}

}  // namespace
