// The scene actors the city view gives decorations: placed, turned and
// scaled as the decoration, made once, with the decoration's texture
// replacements on a mesh of their own, and gone with the decoration.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "city/CityArray.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "engine/math/Math3D.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureFixture.h"
#include "platform/system/Path.h"
#include "system/Sys.h"
#include "view/city/CityView.h"
#include "writers/BdmWriter.h"
#include "writers/ImageWriters.h"

namespace {

namespace fs = std::filesystem;

class DecorActorTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        sys.now = 0;
        for (const char* name : {"STONE", "WOOD", "RED"})
            put("TEXTURE/" + std::string(name) + ".BMP",
                plat::make_bmp24(2, 2, {0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u}));
        put("MODEL/EXTERIOR/DECOR/BENCH.SMO", writers::decor_smo({"STONE", "WOOD"}));
        plat::forget_path_cache();
        bench = decor_info_array.look_up("BENCH", "");
        ASSERT_NE(bench, nullptr);
        bench->get_model();
        city_id = city_array.add_city(8, 8, 1);
    }
    void TearDown() override {
        decor_array.deinit();
        city_array.deinit();
        decor_info_array.deinit();
        city_view.actor_list.deinit();
        plat::forget_path_cache();
        TextureFixture::TearDown();
    }
    static void put(const std::string& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        test_support::write_file(path, bytes);
    }
    Decor* add(DecorInfo* info, float x = 0, float y = 0, float z = 0) {
        Decor* d = decor_array.get(decor_array.add_decor(city_id, 0, info));
        d->position[0] = x;
        d->position[1] = y;
        d->position[2] = z;
        return d;
    }
    Scene* scene() const { return city_array.get(city_id)->scene; }
    static Actor* actor_of(const Decor* d) { return city_view.actor_list.get(d->actor_id); }
    // The actors standing in the city scene's sectors, and the first of them.
    int placed_count() const {
        int n = 0;
        for (int i = 1; i <= scene()->get_sector_count(); ++i)
            for (Actor* a = scene()->get_sector(i)->get_first_actor(); a; a = a->get_next_in_sector()) ++n;
        return n;
    }
    Actor* first_placed() const {
        for (int i = 1; i <= scene()->get_sector_count(); ++i)
            if (Actor* a = scene()->get_sector(i)->get_first_actor()) return a;
        return nullptr;
    }
    // The stage-0 texture names of the actor's drawn mesh, material by material.
    static std::vector<std::string> textures_of(const Plane* mesh) {
        std::vector<std::string> names;
        for (int i = 0; i < mesh->get_material_count(); ++i) {
            const Texture* t = mesh->get_material(i)->textures[0];
            names.push_back(t ? t->name : "");
        }
        return names;
    }

    DecorInfo* bench = nullptr;
    int16_t city_id = 0;
};

TEST_F(DecorActorTest, TheActorStandsTurnedAndScaledInTheCityScene) {
    Decor* d = add(bench, 300, 500, 20);
    d->angle = 0.75f;
    d->scale = 2.5f;
    city_view.setup_decor_actor(d);
    Actor* a = actor_of(d);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->get_owner_kind(), Decor::actor_kind);
    EXPECT_EQ(a->get_owner(), d);
    ASSERT_EQ(placed_count(), 1);
    EXPECT_EQ(first_placed(), a);
    EXPECT_EQ(a->get_def(), bench->model);

    const Matrix m = a->get_world_matrix();
    Matrix turn;
    matrix_rotation_z(&turn, 0.75f);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(m.m[r][c], 2.5f * turn.m[r][c], 1e-5f) << r << "," << c;
    EXPECT_FLOAT_EQ(m.m[3][0], 300);
    EXPECT_FLOAT_EQ(m.m[3][1], 500);
    EXPECT_FLOAT_EQ(m.m[3][2], 20);
    EXPECT_FLOAT_EQ(a->get_radius_scale(), 2.5f);

    // With its actor live, a second call changes nothing.
    const int number = d->actor_id;
    d->position[0] = 900;
    city_view.setup_decor_actor(d);
    EXPECT_EQ(d->actor_id, number);
    EXPECT_EQ(city_view.actor_list.get_used_count(), 1);
    EXPECT_EQ(placed_count(), 1);
    EXPECT_FLOAT_EQ(a->get_world_matrix().m[3][0], 300);
}

TEST_F(DecorActorTest, ReplacementsChangeOnlyTheirDecorationsOwnMesh) {
    ASSERT_EQ(bench->share_mesh, 1);
    Decor* plain = add(bench);
    Decor* red = add(bench);
    red->set_texture("stone", "RED");       // the model's name without regard to case
    red->set_texture("WOOD", "NOT_THERE");  // no such file: the material keeps its own
    city_view.setup_decor_actor(plain);
    city_view.setup_decor_actor(red);

    const Actor* shared = actor_of(plain);
    const Actor* own = actor_of(red);
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(shared->is_shared()) << "a decoration without replacements shares the model's mesh";
    EXPECT_FALSE(own->is_shared());
    EXPECT_NE(own->get_mesh(), bench->model->get_main_mesh());
    EXPECT_EQ(textures_of(own->get_mesh()), (std::vector<std::string>{"RED", "WOOD"}));
    EXPECT_EQ(textures_of(bench->model->get_main_mesh()), (std::vector<std::string>{"STONE", "WOOD"}))
        << "the model and the decorations sharing it keep their textures";
    EXPECT_EQ(textures_of(shared->get_mesh()), (std::vector<std::string>{"STONE", "WOOD"}));
}

TEST_F(DecorActorTest, NoActorWithoutACityOrItsScene) {
    city_view.setup_decor_actor(nullptr);
    Decor* elsewhere = decor_array.get(decor_array.add_decor(int16_t(city_id + 5), 0, bench));
    city_view.setup_decor_actor(elsewhere);
    EXPECT_EQ(elsewhere->actor_id, 0) << "a decoration of no live city";

    Decor* later = add(bench);
    city_array.get(city_id)->destroy_scene();
    city_view.setup_decor_actor(later);
    EXPECT_EQ(later->actor_id, 0) << "a city without its scene";
    EXPECT_EQ(city_view.actor_list.get_used_count(), 0);
}

TEST_F(DecorActorTest, AGoneOrForeignActorNumberGetsANewActor) {
    Decor* a = add(bench);
    Decor* b = add(bench);
    city_view.setup_decor_actor(a);
    b->actor_id = a->actor_id;  // a number that names another decoration's actor
    city_view.setup_decor_actor(b);
    ASSERT_NE(b->actor_id, a->actor_id);
    EXPECT_EQ(actor_of(b)->get_owner(), b);
    EXPECT_EQ(actor_of(a)->get_owner(), a);

    // Releasing the actor forgets it in its decoration, which can have one again.
    const int old = a->actor_id;
    city_view.clear_actor_link(old);
    EXPECT_EQ(a->actor_id, 0);
    EXPECT_EQ(placed_count(), 1);
    city_view.setup_decor_actor(a);
    EXPECT_NE(actor_of(a), nullptr);
    EXPECT_EQ(placed_count(), 2);
}

TEST_F(DecorActorTest, AMarkedDecorationShowsRedOnAMeshOfItsOwn) {
    Decor* marked = add(bench);
    marked->selected = 1;
    city_view.setup_decor_actor(marked);
    const Actor* a = actor_of(marked);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->is_shared());
    const Plane* mesh = a->get_mesh();
    ASSERT_EQ(mesh->get_vertex_kind(), 1);
    int stride = 0;
    const auto* bytes = static_cast<const uint8_t*>(mesh->get_vertices(&stride));
    ASSERT_GT(mesh->get_vertex_count(), 0);
    for (int v = 0; v < mesh->get_vertex_count(); ++v) {
        uint32_t colour = 0;
        std::memcpy(&colour, bytes + size_t(v) * size_t(stride) + 24, sizeof colour);
        EXPECT_EQ(colour, 0x88FF0000u) << v;
    }
    for (int i = 0; i < mesh->get_material_count(); ++i)
        EXPECT_EQ(mesh->get_material(i)->diffuse, 0x88FF0000u);
    EXPECT_NE(bench->model->get_main_mesh()->get_material(0)->diffuse, 0x88FF0000u)
        << "the model keeps its colours";
}

TEST_F(DecorActorTest, NeighboursShareAGrownSectorAndAFarOneGetsItsOwn) {
    Decor* a = add(bench, 300, 300);
    Decor* b = add(bench, 500, 300);
    Decor* far = add(bench, 300, 300 + 5000);
    for (Decor* d : {a, b, far}) city_view.setup_decor_actor(d);
    const City* city = city_array.get(city_id);
    EXPECT_EQ(city->object_sector_count, 2);
    ASSERT_NE(actor_of(a)->get_sector(), nullptr);
    EXPECT_EQ(actor_of(a)->get_sector(), actor_of(b)->get_sector());
    EXPECT_NE(actor_of(far)->get_sector(), actor_of(a)->get_sector());
}

TEST_F(DecorActorTest, TheActorGoesWithItsDecoration) {
    Decor* a = add(bench);
    Decor* b = add(bench);
    city_view.setup_decor_actor(a);
    city_view.setup_decor_actor(b);
    const int number_a = a->actor_id;
    const Actor* actor_b = actor_of(b);
    decor_array.remove_decor(a->id);
    EXPECT_EQ(city_view.actor_list.get(number_a), nullptr);
    ASSERT_EQ(placed_count(), 1);
    EXPECT_EQ(first_placed(), actor_b);
    decor_array.deinit();
    EXPECT_EQ(city_view.actor_list.get_used_count(), 0);
    EXPECT_EQ(placed_count(), 0);
}

// The unloading step frees a model unused for 30 s; the actor pass keeps a
// drawn decoration's model in use, so it is never freed under its actor.
TEST_F(DecorActorTest, TheActorPassKeepsADrawnDecorationsModelLoaded) {
    Decor* d = add(bench, 300, 500, 20);
    city_view.setup_decor_actor(d);
    ASSERT_NE(actor_of(d), nullptr);
    city_view.city_id = city_id;
    sys.frame_rate = 30;
    bench->share_mesh = 0;  // a model with windows: it may be unloaded
    const auto idle_scan = [] {
        sys.now += 40000;
        city_view.update_decor_actors();
        for (int i = 0; i < 201; ++i) decor_info_array.process();
    };
    idle_scan();
    EXPECT_NE(bench->model, nullptr) << "its actor still draws it";
    EXPECT_EQ(actor_of(d)->get_def(), bench->model);

    city_view.clear_actor_link(d->actor_id);
    idle_scan();
    EXPECT_EQ(bench->model, nullptr) << "without an actor it goes after 30 s";
    city_view.city_id = 0;
}

}  // namespace
