// The kit's interior tables loaded as the game loads them, on the recording
// device with the game's actor hooks: the item classes and types the game
// asks for by number, a dish item for every recipe code, every item and
// place model loading from its folder, the actors of item and place records
// asking their record, and the interior constants of the kit's parameters.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameActorHooks.h"
#include "city/scenery/ShadowRes.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/TextureArray.h"
#include "firm/FirmTables.h"
#include "interior/FoodLift.h"
#include "interior/InteriorTables.h"
#include "interior/ItemTv.h"
#include "interior/Place.h"
#include "interior/RoomRes.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"

namespace {

class InteriorTablesSampleDataTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        dir = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        dir->copy_from(sample);
        start();
        texture_array.init();
        set_actor_hooks(&game_actor_hooks);
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        recipe_res.init();
        room_res.init();
        shadow_res.init();
        item_res.init();
        place_res.init();
        sys.now = 1000;
    }
    void TearDown() override {
        if (dir) {
            place_res.deinit();
            item_res.deinit();
            shadow_res.deinit();
            room_res.deinit();
            recipe_res.deinit();
            game_set.deinit();
            set_actor_hooks(nullptr);
            texture_array.deinit();
            sys.now = 0;
        }
        ManagerTest::TearDown();
        dir.reset();
    }
    std::unique_ptr<test_support::ScratchFolder> dir;
};

TEST_F(InteriorTablesSampleDataTest, TheClassesAndTypesTheGameAsksForByNumber) {
    const struct {
        int type, item_class;
        const char* what;
    } types[] = {
        {4, 2, "booth seat"},       {5, 2, "booth seat"},
        {6, 2, "booth table"},      {7, 2, "chair"},
        {8, 3, "wash spot"},        {14, 3, "pick-up counter"},
        {15, 3, "kitchen station"}, {16, 3, "wash spot"},
        {53, 5, "archway"},         {54, 5, "room door"},
        {55, 5, "room door"},       {56, 6, "television"},
        {60, 8, "lift, storey 1"},  {61, 8, "lift above"},
        {64, 9, "light"},           {78, 12, "arrow"},
        {109, 15, "table top"},     {110, 13, "reception desk"},
        {117, 18, "table setting"}, {119, 18, "used piece"},
    };
    for (const auto& t : types) {
        ASSERT_LE(t.type, item_res.get_item_type_count());
        EXPECT_EQ(item_res.get_item_type(t.type)->item_class, t.item_class) << t.what;
        bool has_item = false;
        for (int n = 1; n <= item_res.get_count(); ++n)
            has_item = has_item || item_res.get_item(n)->item_type == t.type;
        EXPECT_TRUE(has_item) << "an item of type " << t.type << " (" << t.what << ")";
    }
    for (const char* door : {"sh_autodoor", "L_door", "MU_door", "sf_autodoor", "IT_door"}) {
        const int n = item_res.find_item(door);
        ASSERT_NE(n, 0) << door;
        EXPECT_EQ(item_res.get_item(n)->item_class, 10) << door;
    }
    const int plate = item_res.find_item_type("Food Plate");
    ASSERT_NE(plate, 0);
    EXPECT_NE(item_res.find_item_by_type_and_name(plate, "plate01", 0, 0), 0);
    for (const char* point : {"CCSTATION", "CCPOINT2", "CCPOINT3", "CCPRESENT"}) {
        const int type = item_res.find_item_type(point);
        ASSERT_NE(type, 0) << point;
        EXPECT_NE(item_res.pick_item_of_type(type), 0) << point;
    }
    const int desk = item_res.find_item("DESK01");
    ASSERT_NE(desk, 0);
    EXPECT_EQ(item_res.get_item(desk)->use_point_count, 2) << "the desk's customer and receptionist";
    ASSERT_GT(recipe_res.get_recipe_count(), 0);
    for (int n = 1; n <= recipe_res.get_recipe_count(); ++n) {
        const char* code = recipe_res.get_recipe(n)->code;
        const int dish = item_res.find_item(code);
        ASSERT_NE(dish, 0) << "a dish item for recipe " << code;
        EXPECT_EQ(item_res.get_item(dish)->item_class, 18) << code;
    }
}

TEST_F(InteriorTablesSampleDataTest, EveryItemAndPlaceModelLoads) {
    for (int n = 1; n <= item_res.get_count(); ++n) {
        ActorDef* def = item_res.get_item(n)->get_model();
        ASSERT_TRUE(def && def->is_loaded()) << item_res.get_item(n)->code;
    }
    ASSERT_GE(place_res.count(), 4);
    for (const char* name : {"INTRO_HALL", "ENDING_HALL", "CONTEST_HALL"})
        EXPECT_NE(place_res.find_place(name), 0);
    for (int n = 1; n <= place_res.count(); ++n) {
        ActorDef* def = place_res.get_model(n);
        ASSERT_TRUE(def && def->is_loaded()) << place_res.get(n)->name;
    }
    EXPECT_FALSE(dir->exists("ItemErrs.txt"));
}

TEST_F(InteriorTablesSampleDataTest, ActorsOfItemAndPlaceRecordsAskTheirRecord) {
    ItemInfo& chair = *item_res.get_item(item_res.find_item("CHAIR01"));
    PlaceRecord& hall = *place_res.get(place_res.find_place("INTRO_HALL"));
    Actor item_actor, place_actor, other;
    item_actor.set_owner(ItemInfo::actor_kind, &chair);
    place_actor.set_owner(PlaceRecord::actor_kind, &hall);
    other.set_owner(4, &chair);
    ActorDef* chair_model = game_actor_hooks.get_model_def(&item_actor);
    ASSERT_NE(chair_model, nullptr);
    EXPECT_EQ(chair_model, chair.cache.model);
    ActorDef* hall_model = game_actor_hooks.get_model_def(&place_actor);
    ASSERT_NE(hall_model, nullptr);
    EXPECT_EQ(hall_model, hall.cache.model);
    EXPECT_EQ(game_actor_hooks.get_model_def(&other), nullptr) << "another owner kind";
    sys.now = 5000;
    EXPECT_TRUE(game_actor_hooks.update_owner(&item_actor, nullptr));
    EXPECT_TRUE(game_actor_hooks.update_owner(&place_actor, nullptr));
    EXPECT_EQ(chair.cache.last_use, 5000u);
    EXPECT_EQ(hall.cache.last_use, 5000u);
}

TEST_F(InteriorTablesSampleDataTest, TheInteriorConstantsOfTheKitsParameters) {
    game_play_res.load("RESOURCE\\GAMEPLAY.RES");
    FoodLift::load_constants();
    Place::load_constants();
    ItemTv::load_textures();
    EXPECT_EQ(Place::get_max_area(), 3);
    EXPECT_EQ(FoodLift::get_max_order(), 4);
    EXPECT_FLOAT_EQ(Floor::get_write_off_rate(), 0.25f);
    ASSERT_EQ(ItemTv::get_texture_count(), 3) << "BIG_SCREEN_A01 to A03";
    EXPECT_NE(ItemTv::get_texture(3), nullptr);
    EXPECT_EQ(ItemTv::get_texture(4), nullptr);
    ItemTv::free_textures();
    Place::free_constants();
    FoodLift::free_constants();
    EXPECT_EQ(ItemTv::get_texture_count(), 0);
    EXPECT_EQ(Place::get_max_area(), 0);
    game_play_res.deinit();
}

}  // namespace
