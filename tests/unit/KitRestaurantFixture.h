// The kit's sample data in a scratch folder: its standard data set, its
// restaurant templates and its game parameters, with the room and item
// tables and the templates read; restaurants of the fixture's 3 x 2
// building furnished by a template.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "city/BuildingFixture.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/FirmFileArray.h"
#include "firm/food/FoodOrderArray.h"
#include "game/calendar/GameClock.h"
#include "game/tables/StaffConstants.h"
#include "game/world/BeverageRes.h"
#include "game/tables/UnitConstants.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "support/SampleData.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"

namespace kit_test {

namespace fs = std::filesystem;

class KitRestaurantFixture : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        BuildingFixture::SetUp();
        fs::copy(fs::path(sample) / "RESOURCE" / "STD.SET", "RESOURCE/STD.SET");
        fs::copy(fs::path(sample) / "FIRM", "FIRM");
        fs::copy(fs::path(sample) / "RESOURCE" / "GAMEPLAY.RES", "RESOURCE/GAMEPLAY.RES");
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        beverage_res.init();
        firm_file_array.load();
        ready = true;
    }
    void TearDown() override {
        if (!ready) return;
        unit_array.clear();
        food_order_array.delete_all();
        food_lift_array.delete_all();
        floor_array.delete_all();
        room_array.delete_all();
        item_array.delete_all();
        firm_file_array.clear();
        beverage_res.deinit();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
        BuildingFixture::TearDown();
    }
    // The kit's parameters (the game's whole table) and a frame clock at
    // `minute`; people walk 8 units a frame (about four times the kit's own
    // speeds).
    static void use_kit_parameters(float minute) {
        game_play_res.deinit();
        game_play_res.load(game_play_res_path, 0);
        load_unit_constants();
        load_staff_constants();
        FoodLift::load_constants();
        walk_run_mult = 400;
        walk_mult = 600;
        sys.frame_ms = 20;
        sys.now = 10000;
        sys.speed = 1;
        sys.frame_rate = 50;
        game_clock.minute = minute;
    }
    // A restaurant of the 3 x 2 building furnished by the template.
    Firm* furnished(const char* name, int16_t storeys) {
        Firm* f = add_firm(2, 2, 0, building_test::rest_3x2, storeys, 1, 0);
        const int n = firm_file_array.find(name);
        if (n == 0) return nullptr;
        f->apply_firm_file(n);
        return f;
    }
    bool ready = false;
};

}  // namespace kit_test
