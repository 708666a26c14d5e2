// The kit's interior tables loaded as the game loads them, on the recording
// device with the game's actor hooks: the item classes and types the game
// asks for by number, a dish item for every recipe code, every item and
// place model loading from its folder, the table decorations smaller than
// their table, the actors of item and place records asking their record,
// the interior constants of the kit's parameters, and
// the placement samples: a table with a use spot on every side, the 8 x 9
// staircase, the table with four chairs placed as a set, the hint texts.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameActorHooks.h"
#include "city/scenery/ShadowRes.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/texture/TextureArray.h"
#include "firm/FirmTables.h"
#include "game/world/ItemSetRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/goods/FoodLift.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemTv.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "support/KitRecordingFixture.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"

namespace {

class InteriorTablesSampleDataTest : public test_support::KitRecordingTest {
  protected:
    void SetUp() override {
        KitRecordingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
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
            sys.now = 0;
        }
        KitRecordingTest::TearDown();
    }
};

TEST_F(InteriorTablesSampleDataTest, TheClassesAndTypesTheGameAsksForByNumber) {
    const struct {
        int type, item_class;
        const char* what;
    } types[] = {
        {3, 2, "booth table"},      {4, 2, "booth seat"},
        {5, 2, "booth seat"},       {7, 2, "chair"},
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

// A decoration stands on a table's top: its model is far smaller than the
// table's, not a second table on the first.
TEST_F(InteriorTablesSampleDataTest, TableDecorationsAreSmallerThanTheirTable) {
    ActorDef* table = item_res.get_item(item_res.find_item("TABLE01"))->get_model();
    ASSERT_TRUE(table && table->is_loaded() && table->get_model());
    for (const char* code : {"CANDLE01", "VASE01", "BASKET01", "GRILL01"}) {
        const int n = item_res.find_item(code);
        ASSERT_NE(n, 0) << code;
        ActorDef* def = item_res.get_item(n)->get_model();
        ASSERT_TRUE(def && def->is_loaded() && def->get_model()) << code;
        EXPECT_LT(def->get_model()->get_radius(), table->get_model()->get_radius() / 2) << code;
    }
}

TEST_F(InteriorTablesSampleDataTest, ActorsOfItemAndPlaceRecordsAskTheirRecord) {
    ItemInfo& chair = *item_res.get_item(item_res.find_item("CHAIR01"));
    PlaceRecord& hall = *place_res.get(place_res.find_place("INTRO_HALL"));
    Actor item_actor, place_actor, other;
    item_actor.set_owner(ItemInfo::actor_kind, &chair);
    place_actor.set_owner(PlaceRecord::actor_kind, &hall);
    other.set_owner(12, &chair);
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

    // An interior item's actor and its mirrored model show the item's record;
    // its particle effect keeps its own definition; all three stamp the use.
    Item placed;
    placed.item_number = int16_t(item_res.find_item("CHAIR01"));
    for (const int kind : {2, 3, 4}) {
        Actor actor;
        actor.set_owner(kind, &placed);
        EXPECT_EQ(game_actor_hooks.get_model_def(&actor), kind == 3 ? nullptr : chair.cache.model) << kind;
        sys.now = 6000u + uint32_t(kind);
        game_actor_hooks.update_owner(&actor, nullptr);
        EXPECT_EQ(chair.cache.last_use, 6000u + uint32_t(kind)) << kind;
    }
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

TEST_F(InteriorTablesSampleDataTest, ThePlacementSamples) {
    // Use spots north, east, south and west of the 2 x 2 table at (10, 10).
    ItemPlacement banquet;
    banquet.item_number = int16_t(item_res.find_item("TABLE03"));
    ASSERT_NE(banquet.item_number, 0);
    banquet.x1 = 10, banquet.y1 = 10, banquet.x2 = 11, banquet.y2 = 11;
    const int16_t expected[4][2] = {{10, 8}, {12, 10}, {10, 12}, {8, 10}};
    for (int k = 1; k <= 4; ++k) {
        int16_t x = 0, y = 0;
        ASSERT_TRUE(banquet.get_use_point(k, 2, 2, &x, &y, nullptr)) << k;
        EXPECT_EQ(x, expected[k - 1][0]) << k;
        EXPECT_EQ(y, expected[k - 1][1]) << k;
    }
    const ItemInfo& stairs = *item_res.get_item(item_res.find_item("STAIRS02"));
    EXPECT_EQ(stairs.item_class, 14);
    EXPECT_EQ(stairs.size_x, 8);
    EXPECT_EQ(stairs.size_y, 9);
    const ItemInfo& table = *item_res.get_item(item_res.find_item("TABLE01"));
    EXPECT_TRUE(item_res.get_item_type(table.item_type)->flags & ItemTypeInfo::price_includes_top);
    const ItemInfo& cloth = *item_res.get_item(item_res.find_item("CLOTH01"));
    // The table sets' top: decorations stand on it.
    EXPECT_EQ(item_res.get_item_type(cloth.item_type)->placement, 'G');
    EXPECT_GT(cloth.top_height, 0);
    EXPECT_GT(cloth.price, 0);

    item_set_res.init();
    const int set = item_set_res.find_set("TABLE4B");
    ASSERT_NE(set, 0);
    Floor& floor = *floor_array.get(floor_array.create_floor(0, 1, 32, 32));
    ASSERT_NE(floor.check_item_set_placement(set, 2, 20, 20), 0);
    const PlacedRoom& placed = *placed_room_array.get(floor.add_item_set(int16_t(set), 2, 20, 20, 0, 0));
    ASSERT_EQ(placed.item_count, 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(item_array.get(placed.items[i])->get_table(),
                  item_array.get(placed.items[0])->as_table_base())
            << i;
    floor_array.delete_floor(floor.id);
    item_set_res.deinit();

    txt_inter.load("RESOURCE\\T_INTER.TXR");
    const struct {
        const char* category;
        int last;
    } hints[] = {{"ITEM", 6}, {"IWALL", 2}, {"IDOOR", 2}, {"ROOM", 6}};
    for (const auto& h : hints)
        for (int n = 1; n <= h.last; ++n)
            EXPECT_STRNE(txt_inter.find_raw(h.category, n), "") << h.category << n;
    txt_inter.deinit();
}

}  // namespace
