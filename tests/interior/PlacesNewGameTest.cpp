// A new game on the kit: the map's three place buildings get their places
// of 50 x 50 cells with the place table's record, their scripts (which
// compile, with the intro's extracted texts) and shown names, and the
// contest hall its contest, whose definition reads from the kit's file; the
// hall's floor map loads into it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "city/City.h"
#include "city/buildings/PlaceBui.h"
#include "core/data/GameSet.h"
#include "core/memory/File.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookContDef.h"
#include "game/Game.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "platform/system/Path.h"
#include "script/DlgRes.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "view/city/CityView.h"

namespace {

class PlacesNewGame : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        folder->copy_from(sample);
        plat::forget_path_cache();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        ManagerTest::SetUp();
        start();
        texture_array.init();
        game.init();
    }
    void TearDown() override {
        if (!folder) return;
        game.deinit_ingame_data();
        game.free_resources();
        game.deinit();
        texture_array.deinit();
        ManagerTest::TearDown();
        game_set.deinit();
        folder.reset();
        plat::forget_path_cache();
    }
    std::unique_ptr<test_support::ScratchFolder> folder;
};

TEST_F(PlacesNewGame, TheKitsPlaceBuildingsGetTheirPlaces) {
    game.load_resources();
    game.new_game();
    const City* city = city_view.get_city();
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->get_place_building_count(), 4);
    const struct {
        const char* type;
        const char* name;
        const char* script;
        bool contest;
    } halls[] = {{"INTRO_HALL", "Intro", "SCRIPT\\RPG\\PLACE\\Intro.txt", false},
                 {"ENDING_HALL", "Ending", "SCRIPT\\RPG\\PLACE\\Ending.txt", false},
                 {"CONTEST_HALL", "ContestHall", "SCRIPT\\RPG\\PLACE\\ContestHall.txt", true},
                 {"ENDING_HALL", "Market", "SCRIPT\\RPG\\PLACE\\Market.txt", false}};
    Place* hall = nullptr;
    for (int n = 1; n <= 4; ++n) {
        const auto& want = halls[n - 1];
        SCOPED_TRACE(want.name);
        const PlaceBui* b = city->get_place_building(n);
        EXPECT_EQ(b->place_type, place_res.find_place(want.type));
        Place* p = b->get_place();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->get_width(), 50);
        EXPECT_EQ(p->get_height(), 50);
        EXPECT_EQ(p->place_record, b->place_type);
        EXPECT_EQ(p->get_area_count(), 3) << "PLACE maxArea";
        EXPECT_EQ(p->name_record, place_name_res.find_name(want.name));
        EXPECT_EQ(p->get_script_path(), want.script);
        EXPECT_EQ(Place::is_contest_active(p), want.contest);
        p->process_script();
        EXPECT_TRUE(p->has_script()) << "the script compiles";
        if (n == 1) {
            ASSERT_NE(p->get_dialog_texts(), nullptr);
            EXPECT_EQ(p->get_dialog_texts()->get_count(), 1);
        }
        if (want.contest) hall = p;
    }
    ASSERT_NE(hall, nullptr);
    const CookContDef* def = hall->cook_cont.get_def();
    ASSERT_NE(def, nullptr) << hall->cook_cont.get_script_name();
    EXPECT_EQ(def->rounds.size(), 2u);
    ASSERT_EQ(def->rivals.size(), 2u);
    EXPECT_NE(def->rivals[0].name, 0) << "the competitor table names the rivals";
    EXPECT_NE(def->rounds[1].recipe, 0) << "the recipe table names the soup round's recipe";
    EXPECT_NE(def->contest_name, 0);

    File map;
    ASSERT_TRUE(map.open("SCRIPT\\RPG\\PLACE\\HALL.FLM"));
    ASSERT_TRUE(hall->read_floor_map(map));
    // The map gives the hall its grid of 150 cells a side, the floor of
    // 100 x 100 cells walled round.
    EXPECT_EQ(hall->get_width(), 150);
    EXPECT_EQ(hall->get_kind(0, 0), cell::AIR);
    EXPECT_EQ(hall->get_kind(38, 40), cell::WALL_CAN_SHARE);
    EXPECT_EQ(hall->get_kind(88, 90), cell::OPEN);
    EXPECT_EQ(hall->get_solid_count(), 100 * 100);
}

}  // namespace
