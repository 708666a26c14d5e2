// The cities of a new game: the map named by one of the five "mapName" keys,
// picked at random, "numCity" times over, and the first city shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileArray.h"
#include "city/roads/RoadNameRes.h"
#include "city/roads/RoadRes.h"
#include "city/scenery/ShadowRes.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/StreetLightRes.h"
#include "city/scenery/WaterArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/TextureFixture.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmNRes.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/BuildingRes.h"
#include "game/world/LandTexRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "platform/system/Path.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/city/CityView.h"

namespace {

class CreateCitiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Map M<w>.MAP is w cells wide, so a city tells which map made it.
        for (int w = 1; w <= 5; ++w) {
            const int16_t id = city_array.add_city(int16_t(w), 2, 1);
            citymap::CityMap m;
            CityFile::gather(city_array.get(id), m);
            dir.write("CITY/M" + std::to_string(w) + ".MAP", CityFile::write_map(m));
        }
        city_array.deinit();
        plat::forget_path_cache();
        city_file_array.scan();
        saved_seed = misc.get_seed();
    }
    void TearDown() override {
        occupier_array.deinit();
        city_array.deinit();
        city_file_array.deinit();
        game_play_res.deinit();
        city_view.set_city(0);
        misc.set_seed(saved_seed);
        plat::forget_path_cache();
    }
    // The MAINMENU keys: mapName1 to 5 name M1 to M5 unless `names` is given.
    static void parameters(int count, const std::string& names = "") {
        std::string text = "{MAINMENU}\n[numCity]" + std::to_string(count) + "\n";
        for (int n = 1; n <= 5; ++n)
            text += "[mapName" + std::to_string(n) + "]" +
                    (names.empty() ? "M" + std::to_string(n) + ".MAP" : names) + "\n";
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
    }
    static int live_cities() {
        int live = 0;
        for (int id = 1; id <= city_array.size(); ++id) live += city_array.get(id) ? 1 : 0;
        return live;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    uint32_t saved_seed = 0;
};

TEST_F(CreateCitiesTest, CitiesOfOneRandomlyNamedMapTheFirstShown) {
    parameters(3);
    std::set<int> widths_seen;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        misc.set_seed(seed * 7919u);
        game.create_cities();
        ASSERT_EQ(live_cities(), 3) << "seed " << seed;
        const City* first = city_view.get_city();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, city_array.get(1)) << "the first city made is shown";
        EXPECT_EQ(main_view.get_scene(), first->scene);
        for (int id = 2; id <= 3; ++id)
            EXPECT_EQ(city_array.get(id)->width, first->width) << "one map for all";
        widths_seen.insert(first->width);
        occupier_array.deinit();
        city_array.deinit();
    }
    EXPECT_EQ(widths_seen, (std::set<int>{1, 2, 3, 4, 5})) << "each of the five keys is picked";
}

TEST_F(CreateCitiesTest, WithoutACityTheViewShowsNone) {
    const struct {
        int count;
        const char* map;
        int cities;
    } cases[] = {
        {0, "", 0},             // no city asked for
        {-2, "", 0},            //
        {2, "NOWHERE.MAP", 0},  // a map the CITY folder does not list
        {1, "m4.map", 1},       // the file name without regard to case
    };
    for (const auto& c : cases) {
        parameters(c.count, c.map);
        city_view.set_city(0);
        game.create_cities();
        EXPECT_EQ(live_cities(), c.cities) << c.count << " " << c.map;
        EXPECT_EQ(city_view.get_city() != nullptr, c.cities > 0) << c.count << " " << c.map;
        occupier_array.deinit();
        city_array.deinit();
    }
}

// The kit's game parameters, tables and map, as a new game makes its cities:
// the two companies first, so that the map's restaurant sites of both become
// restaurants.
class KitCitiesTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        const char* kit = test_support::sample_data_folder();
        if (!kit) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        for (const char* folder : {"RESOURCE", "CITY", "MODEL", "TEXTURE", "TEXTUREL", "FIRM", "SCRIPT"})
            if (std::filesystem::exists(std::filesystem::path(kit) / folder))
                std::filesystem::copy(std::filesystem::path(kit) / folder, dir.path(folder),
                                      std::filesystem::copy_options::recursive);
        plat::forget_path_cache();
        game_play_res.deinit();
        game_play_res.load(game_play_res_path, 0);
        Firm::load_rating_constants();
        for (ResTable* t : tables()) t->init();
        road_res.init();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        shadow_res.init();
        street_light_res.init();
        firm_name_res.init();
        city_file_array.scan();
    }
    void TearDown() override {
        decor_array.deinit();
        decor_info_array.deinit();
        occupier_array.deinit();
        city_box_array.deinit();
        street_light_array.deinit();
        water_array.deinit();
        walker_emitter_array.clear();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        city_file_array.deinit();
        city_view.set_city(0);
        city_view.actor_list.deinit();
        firm_name_res.deinit();
        street_light_res.deinit();
        shadow_res.deinit();
        for (ResTable* t : tables()) t->deinit();
        road_res.deinit();
        game_set.deinit();
        game_play_res.deinit();
        plat::forget_path_cache();
        TextureFixture::TearDown();
    }
    static std::vector<ResTable*> tables() {
        return {&land_tex_res, &road_name_res,       &building_res,  &building_name_res,
                &place_res,    &restaurant_name_res, &place_name_res};
    }
};

TEST_F(KitCitiesTest, TheNewGamesCompaniesTakeTheMapsRestaurants) {
    txt_kq.load_kq();
    game.create_groups();
    txt_kq.deinit();
    ASSERT_EQ(group_array.size(), 2);
    Group& player = *group_array.get(1);
    const Group& rival = *group_array.get(2);
    EXPECT_TRUE(player.as_player_group());
    EXPECT_EQ(rival.get_type(), 3);
    EXPECT_STREQ(player.get_name(), "Your Company") << "GROUP_P 1";
    EXPECT_STREQ(player.get_short_name(), "You") << "GROUP_P 2";
    EXPECT_STREQ(rival.get_name(), "Rival Company") << "GROUP_AI 1";
    EXPECT_STREQ(rival.get_short_name(), "Rival") << "GROUP_AI 2";
    EXPECT_EQ(uint32_t(player.get_colour()), 0xFFFF8000u) << "0, 128, 255 and alpha 255, red lowest";
    EXPECT_EQ(uint32_t(rival.get_colour()), 0xFF0000FFu);

    game.create_cities();
    const City* city = city_view.get_city();
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->get_firm_count(), 4) << "every restaurant site of the map";
    int ai = 0;
    for (int n = 1; n <= city->get_firm_count(); ++n) {
        const Firm* f = city->get_firm(n);
        ai += f->is_ai_firm();
        EXPECT_GE(f->get_group_id(), 1);
        EXPECT_LE(f->get_group_id(), 2);
    }
    EXPECT_EQ(ai, 3) << "the rival's restaurants";
    EXPECT_EQ(firm_array.size(), 4);
}

}  // namespace

namespace {

// The first visitors: each residential emitter's share of the city's people
// wait there, from and for that emitter; other kinds get none.
TEST(InitialVisitorsTest, ResidentialEmittersTakeTheirSharesOfThePeople) {
    const int16_t city_id = city_array.add_city(4, 4, 1);
    City* city = city_array.get(city_id);
    city->population = 90;
    const int16_t home = walker_emitter_array.add_emitter(city_id, 0, 0);
    const int16_t shop = walker_emitter_array.add_emitter(city_id, 256, 0);
    const int16_t flats = walker_emitter_array.add_emitter(city_id, 512, 0);
    walker_emitter_array.get(shop)->kind = 3;
    walker_emitter_array.get(flats)->weight = 200;  // weights 100, 100, 200: shares 22, 22, 45
    game.create_initial_visitors();
    const struct {
        int16_t emitter;
        int want;
    } cases[] = {{home, 22}, {shop, 0}, {flats, 45}};
    for (const auto& c : cases) {
        const WalkerEmitter* e = walker_emitter_array.get(c.emitter);
        ASSERT_EQ(e->get_visitor_count(), c.want) << "emitter " << c.emitter;
        for (int n = 1; n <= e->get_visitor_count(); ++n) {
            const Visitor* v = visitor_array.get(e->get_visitor(n));
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->home_emitter, c.emitter);
            EXPECT_EQ(v->current_emitter, c.emitter);
            EXPECT_EQ(v->city, city_id);
        }
    }
    EXPECT_EQ(visitor_array.size(), 67);
    EXPECT_NE(city->get_visitor(67), nullptr) << "listed in the city";
    EXPECT_EQ(city->get_visitor(68), nullptr);
    visitor_array.clear();
    walker_emitter_array.clear();
    city_array.deinit();
}

}  // namespace
