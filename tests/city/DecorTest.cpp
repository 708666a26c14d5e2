#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "city/CityArray.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/TextureFixture.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "platform/system/Path.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "writers/BdmWriter.h"
#include "writers/ImageWriters.h"

namespace {

namespace fs = std::filesystem;
using writers::bdm_facade;
using writers::make_bdm;

constexpr const char* decor_dir = "MODEL/EXTERIOR/DECOR/";

class DecorTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        fs::create_directories(decor_dir);
        fs::create_directories("TEXTURE");
        sys.now = 0;
        sys.frame_rate = 30;
    }
    void TearDown() override {
        decor_array.deinit();
        decor_info_array.deinit();
        city_array.deinit();
        floor_array.delete_all();
        plat::forget_path_cache();
        TextureFixture::TearDown();
    }
    static void put(const std::string& path, const std::vector<uint8_t>& bytes) {
        fs::create_directories(fs::path(path).parent_path());
        test_support::write_file(path, bytes);
    }
    static void put_texture(const std::string& name) {
        put("TEXTURE/" + name + ".BMP",
            plat::make_bmp24(2, 2, {0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u}));
    }
    static void put_bdm(const std::string& path) { put(path, make_bdm(3, bdm_facade(2, 1, 200))); }
    // The info of a model placed directly in the default folder, loaded.
    static DecorInfo* loaded(const char* name, const std::vector<std::string>& textures) {
        put(std::string(decor_dir) + name + ".SMO", writers::decor_smo(textures));
        DecorInfo* info = decor_info_array.look_up(name, "");
        info->get_model();
        return info;
    }
    // Runs the unloading step until its scan has run once.
    static void scan() {
        for (int i = 0; i < 201; ++i) decor_info_array.process();
    }
};

TEST_F(DecorTest, LookupFindsModelsInSubFoldersAndRecordsTheFolder) {
    put_bdm("MODEL/EXTERIOR/DECOR/Sub/Deep/TOWER.BDM");
    EXPECT_EQ(decor_info_array.get_info("TOWER", "", 0), nullptr);
    DecorInfo* info = decor_info_array.look_up("tower", "");
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->folder, "MODEL\\EXTERIOR\\DECOR\\Sub\\Deep\\");
    EXPECT_STREQ(info->name, "tower");
    EXPECT_EQ(info->shadow, 0);
    EXPECT_EQ(info->shadow_width, 100.0f);
    EXPECT_EQ(info->shadow_length, 100.0f);
    EXPECT_EQ(info->ref_count, 0);
    EXPECT_EQ(decor_info_array.find_info("TOWER", ""), nullptr);
    EXPECT_EQ(decor_info_array.find_info("TOWER", DecorRes::default_folder), nullptr);
    EXPECT_EQ(decor_info_array.find_info("TOWER", "model\\exterior\\decor\\sub\\deep\\"), info);
    DecorInfo* second = decor_info_array.look_up("TOWER", "");
    EXPECT_NE(second, info);
    EXPECT_EQ(decor_info_array.get_count(), 2);
    EXPECT_EQ(decor_info_array.get_info("NONE", "", 1), nullptr);
    EXPECT_EQ(decor_info_array.get_info("", "", 1), nullptr);
    EXPECT_EQ(decor_info_array.get_info(nullptr, "", 1), nullptr);
}

TEST_F(DecorTest, NamesAndFoldersFromOutsideStayInTheDataFolders) {
    put_bdm("MODEL/EXTERIOR/DECOR/TOWER.BDM");
    put_bdm("OUTSIDE/TOWER.BDM");
    fs::create_directories("MODEL/EXTERIOR/DECOR/A/B/C/D/E/F/G/H/I");
    put_bdm("MODEL/EXTERIOR/DECOR/A/B/C/D/E/F/G/H/I/DEEP.BDM");
    put_bdm("MODEL/EXTERIOR/DECOR/A/B/C/D/E/F/G/H/NEAR.BDM");
    put_bdm("ELSEWHERE/LINKED.BDM");
    fs::create_directory_symlink(fs::absolute("ELSEWHERE"), "MODEL/EXTERIOR/DECOR/LINK");
    for (auto [name, folder] : {std::pair{"..\\OUTSIDE\\TOWER", ""},
                                {"TOWER", "..\\..\\..\\OUTSIDE\\"},
                                {"TOWER", "/tmp/"},
                                {"TOW*", ""},
                                {"DEEP", ""},
                                {"LINKED", ""}}) {
        SCOPED_TRACE(std::string(folder) + name);
        EXPECT_EQ(decor_info_array.get_info(name, folder, 1), nullptr);
    }
    // Eight levels down is still searched.
    EXPECT_NE(decor_info_array.get_info("NEAR", "", 1), nullptr);
}

TEST_F(DecorTest, BuildingMeshComesBeforeTheStaticModel) {
    put_bdm("MODEL/EXTERIOR/DECOR/BOTH.BDM");
    put("MODEL/EXTERIOR/DECOR/BOTH.SMO", writers::decor_smo({"STONE"}));
    put_texture("BDM01");
    DecorInfo* info = decor_info_array.look_up("BOTH", "");
    ActorDef* model = info->get_model();
    ASSERT_TRUE(model && model->is_loaded());
    Plane* mesh = model->get_main_mesh();
    // Two merged columns; BDM01 is a building part, so the mesh is of kind 2.
    EXPECT_EQ(mesh->get_primitive_count(), 4);
    EXPECT_EQ(mesh->get_vertex_kind(), 2);
    const Material* m = mesh->get_material(0);
    ASSERT_NE(m->textures[0], nullptr);
    EXPECT_EQ(m->textures[1], m->textures[0]);
    EXPECT_EQ(m->texture_mode, 0x20010);
    EXPECT_EQ(m->render_mode, 1);
    EXPECT_EQ(m->pass, 1);
    EXPECT_EQ(info->share_mesh, 0);
    EXPECT_EQ(info->last_use, 0u);
}

TEST_F(DecorTest, StaticModelsShareTheirMeshUnlessTheyHaveBuildingParts) {
    put_texture("STONE");
    put_texture("BDMWIN");
    DecorInfo* plain = loaded("BENCH", {"STONE"});
    DecorInfo* lit = loaded("KIOSK", {"STONE", "BDMWIN"});
    EXPECT_EQ(plain->share_mesh, 1);
    EXPECT_EQ(plain->model->get_main_mesh()->get_vertex_kind(), 1);
    EXPECT_EQ(lit->share_mesh, 0);
    EXPECT_EQ(lit->model->get_main_mesh()->get_vertex_kind(), 2);
    sys.now = 100000;
    scan();
    scan();
    EXPECT_NE(plain->model, nullptr);
    EXPECT_EQ(lit->model, nullptr);
}

TEST_F(DecorTest, ReleasingTheLastReferenceRemovesThatInfo) {
    for (const char* n : {"A", "B", "C"}) put_bdm(std::string(decor_dir) + n + ".BDM");
    DecorInfo* a = decor_info_array.look_up("A", "");
    decor_info_array.look_up("B", "");
    DecorInfo* c = decor_info_array.look_up("C", "");
    decor_info_array.add_ref(a);
    decor_info_array.add_ref(a);
    decor_info_array.release(a);
    EXPECT_EQ(decor_info_array.get_count(), 3);
    EXPECT_EQ(decor_info_array.get(1), a);
    decor_info_array.release(a);
    EXPECT_EQ(decor_info_array.get_count(), 2);
    EXPECT_EQ(decor_info_array.get(1), c);
}

TEST_F(DecorTest, UnloadingFreesTheModelIdleLongestAboveTwentyFramesASecond) {
    put_texture("BDMWIN");
    DecorInfo* a = loaded("A", {"BDMWIN"});
    DecorInfo* b = loaded("B", {"BDMWIN"});
    a->last_use = 5000;
    b->last_use = 0;
    struct Step {
        float rate;
        uint32_t now;
        int ticks;
        bool a_loaded, b_loaded;
    } steps[] = {
        {20.0f, 100000, 1000, true, true},  // never at exactly 20 frames a second
        {30.0f, 30000, 201, true, true},    // 30000 ms idle is not enough
        {30.0f, 30001, 200, true, true},    // the 201st tick scans
        {30.0f, 30001, 1, true, false},     // b was idle longest
        {30.0f, 30001, 201, true, false},   // a: 25001 ms only
        {30.0f, 35001, 201, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.now);
        sys.frame_rate = s.rate;
        sys.now = s.now;
        for (int i = 0; i < s.ticks; ++i) decor_info_array.process();
        EXPECT_EQ(a->model != nullptr, s.a_loaded);
        EXPECT_EQ(b->model != nullptr, s.b_loaded);
    }
    // A freed model loads again on its next use.
    EXPECT_NE(b->get_model(), nullptr);
    EXPECT_EQ(b->last_use, 0u);
}

TEST_F(DecorTest, UnloadTimesWrapAsUnsigned) {
    put_texture("BDMWIN");
    DecorInfo* a = loaded("A", {"BDMWIN"});
    a->last_use = 0xFFFFF000u;
    sys.now = 1000;  // 5096 ms after the stamp
    scan();
    EXPECT_NE(a->model, nullptr);
}

TEST_F(DecorTest, DecorationsJoinTheirCityAndPlaceLists) {
    put_bdm("MODEL/EXTERIOR/DECOR/TREE.BDM");
    DecorInfo* info = decor_info_array.look_up("TREE", "");
    const int16_t city = int16_t(city_array.add_city());
    const int16_t place_floor = floor_array.create_place(0, 4, 4);
    const int16_t plain_floor = floor_array.create_floor(0, 1, 4, 4);
    Place& place = *floor_array.get(place_floor)->as_place();

    const int32_t loose = decor_array.add_decor(0, 0, info);
    const int32_t on_plain = decor_array.add_decor(0, plain_floor, info);
    const int32_t in_city = decor_array.add_decor(city, 0, info);
    const int32_t in_place = decor_array.add_decor(0, place_floor, info);
    EXPECT_EQ(info->ref_count, 4);
    EXPECT_EQ(decor_array.get(loose)->scale, 1.0f);
    EXPECT_EQ(decor_array.get(loose)->id, loose);
    EXPECT_EQ(city_array.get(city)->get_decor_count(), 1);
    EXPECT_EQ(city_array.get(city)->get_decor_id(1), in_city);
    ASSERT_EQ(place.get_decor_count(), 1);
    EXPECT_EQ(place.get_decor(1), decor_array.get(in_place));
    (void)on_plain;

    decor_array.remove_decor(in_place);
    decor_array.remove_decor(in_city);
    EXPECT_EQ(place.get_decor_count(), 0);
    EXPECT_EQ(city_array.get(city)->get_decor_count(), 0);
    EXPECT_TRUE(decor_array.is_deleted(in_city));
    EXPECT_EQ(info->ref_count, 2);
    decor_array.remove_decor(loose);
    decor_array.remove_decor(on_plain);
    EXPECT_EQ(decor_info_array.get_count(), 0);
}

TEST_F(DecorTest, IdsOfRemovedDecorationsAreTakenAgain) {
    put_bdm("MODEL/EXTERIOR/DECOR/TREE.BDM");
    DecorInfo* info = decor_info_array.look_up("TREE", "");
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(decor_array.add_decor(0, 0, info), i);
    decor_array.remove_decor(5);
    EXPECT_EQ(decor_array.get(5), nullptr);
    EXPECT_EQ(decor_array.add_decor(0, 0, info), 5);
    decor_array.deinit();
    EXPECT_EQ(decor_info_array.get_count(), 0);
    EXPECT_EQ(decor_array.size(), 0);
}

TEST_F(DecorTest, TextureReplacements) {
    Decor d;
    d.set_texture("Brick", "RED");
    d.set_texture("BRICK", "BLUE");
    ASSERT_EQ(d.get_texture_count(), 1);
    EXPECT_STREQ(d.get_texture_entry(1)->model_texture, "Brick");
    EXPECT_STREQ(d.get_texture_entry(1)->replacement, "BLUE");
    d.set_texture("ROOF", "R2");
    d.set_texture("DOOR", "D2");
    d.remove_texture_at(1);
    ASSERT_EQ(d.get_texture_count(), 2);
    EXPECT_STREQ(d.get_texture_entry(1)->model_texture, "DOOR");
    EXPECT_STREQ(d.get_texture_entry(2)->model_texture, "ROOF");
    d.remove_texture("roof");
    d.remove_texture("none");
    EXPECT_EQ(d.get_texture_count(), 1);
    EXPECT_EQ(d.get_texture_entry(2), nullptr);
    d.set_texture("A_NAME_LONGER_THAN_THIRTY_TWO_CHARACTERS", "X");
    EXPECT_EQ(std::strlen(d.get_texture_entry(2)->model_texture), 32u);
}

TEST_F(DecorTest, LightDelaysAreMadeOnceFromTheBuildingParts) {
    put_texture("STONE");
    put_texture("SHOPFRONT");
    put_texture("BDMWIN");
    struct Case {
        const char* name;
        std::vector<std::string> textures;
        int count;
        bool all_lit;
    } cases[] = {
        {"BENCH", {"STONE"}, -1, false},
        {"SMALL_CINEMA_2",
         {"SHOPFRONT", "STONE", "BDMWIN", "BDMWIN", "SHOPFRONT", "BDMWIN", "BDMWIN", "BDMWIN"},
         7,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecorInfo* info = loaded(c.name, c.textures);
        Decor d;
        d.init(0, 0, info, 0);
        misc.set_seed(1);
        d.update_model();
        EXPECT_EQ(d.get_light_delay_count(), c.count);
        for (int i = 1; i <= d.get_light_delay_count(); ++i) {
            EXPECT_GE(d.get_light_delay(i), c.all_lit ? 0 : -1);
            EXPECT_LT(d.get_light_delay(i), 120);
        }
        info->free_model();
        d.update_model();  // made already: the model is not asked again
        EXPECT_EQ(info->model, nullptr);
        d.info = nullptr;
    }
}

TEST_F(DecorTest, AnOrdinaryDecorationLeavesAboutOnePartInFourDark) {
    put_texture("BDMWIN");
    DecorInfo* info = loaded("HOUSE", std::vector<std::string>(40, "BDMWIN"));
    Decor d;
    d.init(0, 0, info, 0);
    misc.set_seed(7);
    d.update_model();
    ASSERT_EQ(d.get_light_delay_count(), 40);
    int dark = 0;
    for (int i = 1; i <= 40; ++i) dark += d.get_light_delay(i) == -1;
    EXPECT_GT(dark, 2);
    EXPECT_LT(dark, 20);
    EXPECT_FALSE(d.is_special());
    for (const char* name : {"a-xg", "office1", "TheAter", "LIBRARY"}) {
        std::snprintf(info->name, sizeof info->name, "%s", name);
        EXPECT_TRUE(d.is_special()) << name;
    }
    d.info = nullptr;
    EXPECT_FALSE(d.is_special());
}

}  // namespace
