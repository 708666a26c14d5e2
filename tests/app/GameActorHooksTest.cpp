// The game's answers for a decoration's actor: its model comes from the
// decoration's info (loaded on demand), and its per-frame work makes the
// light delays once and stamps the model's use with the frame time. Actors
// of other owners keep their own definition. A street light's model actor
// makes the lamp's actors follow it. Dishes, ingredients and upgrade
// records show their tables' models.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>

#include "app/GameActorHooks.h"
#include "app/ProgramEntry.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "city/scenery/StreetLight.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "engine/scene/TransformNode.h"
#include "firm/FirmTables.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "game/characters/ModelRes.h"
#include "game/tables/UnitConstants.h"
#include "interior/ItemFixture.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/streets/Car.h"
#include "view/city/CityView.h"
#include "writers/BdmWriter.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"
#include "writers/ModelWriters.h"
#include "writers/MorphWriter.h"
#include "writers/NameTables.h"
#include "writers/StaffTables.h"

TEST(GameActorHooksTest, DecorationActorsAskTheirDecoration) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write("MODEL/EXTERIOR/DECOR/WALL.BDM", writers::make_bdm(3, writers::bdm_facade(2, 0, 100)));
    DecorInfo* info = decor_info_array.look_up("WALL", "");
    ASSERT_NE(info, nullptr);
    Decor decor;
    decor.init(0, 0, info, 0);
    Actor actor;
    actor.set_owner(Decor::actor_kind, &decor);
    sys.now = 4321;
    ActorDef* model = game_actor_hooks.get_model_def(&actor);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model, info->model);
    EXPECT_TRUE(game_actor_hooks.update_owner(&actor, nullptr));
    EXPECT_EQ(info->last_use, 4321u);
    // No texture file: the facade has no building part.
    EXPECT_EQ(decor.get_light_delay_count(), -1);

    Actor other;
    other.set_owner(12, &decor);
    EXPECT_EQ(game_actor_hooks.get_model_def(&other), nullptr);
    decor.info = nullptr;
    decor_info_array.deinit();
}

TEST(GameActorHooksTest, AStreetLightsModelActorMakesTheLampsActorsFollow) {
    StreetLight lamp;
    Actor model;
    model.set_owner(StreetLight::model_actor_kind, &lamp);
    game_clock.minute = 1200;
    lamp.process();
    ASSERT_TRUE(lamp.is_changed());
    EXPECT_TRUE(game_actor_hooks.update_owner(&model, nullptr));
    EXPECT_FALSE(lamp.is_changed());
    // The glow's actor does no owner work.
    game_clock.minute = 600;
    lamp.process();
    Actor glow;
    glow.set_owner(StreetLight::glow_actor_kind, &lamp);
    EXPECT_TRUE(game_actor_hooks.update_owner(&glow, nullptr));
    EXPECT_TRUE(lamp.is_changed());
}

TEST(GameActorHooksTest, APersonsHeadAndHeldItemsHangFromTheUnitsLiveBody) {
    Unit unit, other;
    unit.actor_id = city_view.actor_list.add(nullptr, false);
    Actor* body = city_view.actor_list.get(unit.actor_id);
    body->set_owner(6, &unit);
    Actor part;
    for (const int kind : {7, 8, 9}) {
        part.set_owner(kind, &unit);
        EXPECT_EQ(game_actor_hooks.get_body_actor(&part), body) << kind;
    }
    // A number naming another unit's actor, no body, another kind: none.
    other.actor_id = unit.actor_id;
    part.set_owner(7, &other);
    EXPECT_EQ(game_actor_hooks.get_body_actor(&part), nullptr);
    part.set_owner(6, &unit);
    EXPECT_EQ(game_actor_hooks.get_body_actor(&part), nullptr);
    city_view.actor_list.deinit();
    part.set_owner(7, &unit);
    EXPECT_EQ(game_actor_hooks.get_body_actor(&part), nullptr);
}

// After the engine poses a unit's body the unit turns its head bone: here
// the UNITMDL head bone of a model that names none.
TEST(GameActorHooksTest, APosedBodyTurnsItsUnitsHead) {
    auto* mesh = new Plane(0, 0);
    mesh->create(0, 0, 0, 3);
    ActorDef model;
    const float bounds[4] = {0, 0, 0, 1};
    model.create_from_plane(mesh, bounds);
    Unit unit;
    unit.actor_id = city_view.actor_list.add(&model, false);
    Actor* body = city_view.actor_list.get(unit.actor_id);
    body->set_owner(6, &unit);
    const int16_t kept = cust_head_body;
    cust_head_body = 2;
    TransformNode* head = body->get_mesh()->get_frame(2);
    matrix_identity(&head->local);
    unit.head_rot[2] = 0.5f;
    game_actor_hooks.turn_head(body);
    EXPECT_NEAR(head->local._11, std::cos(0.5f), 1e-6);
    // Another kind of actor turns nothing.
    matrix_identity(&head->local);
    body->set_owner(7, &unit);
    game_actor_hooks.turn_head(body);
    EXPECT_FLOAT_EQ(head->local._11, 1);
    city_view.actor_list.deinit();
    cust_head_body = kept;
}

namespace {

// Empty models, counted.
class EmptyModels : public ModelLoader {
  public:
    ActorDef* load_static(const char*, const char*) override {
        ++loads;
        return new ActorDef;
    }
    int loads = 0;
};

}  // namespace

// A dish shows its recipe's high-detail model, an ingredient and an upgrade
// record their own; the dish and the upgrade stamp their model's use.
TEST(GameActorHooksTest, DishIngredientAndUpgradeActorsAskTheirTables) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    EmptyModels loader;
    model_res.set_loader(&loader);
    writers::RecipeRow soup{"SOUP", "Soup", "MAIN"};
    soup.model = "SOUP";
    dir.write("RESOURCE/STD.SET",
              writers::make_data_set(
                  "STD", "standard",
                  {{"INGRUNIT", writers::ingredient_unit_table().bytes()},
                   {"INGRED", writers::ingredient_table()
                                  .row({"SALT", "Salt", "1", "", "", "", "", "", "", "", "", "SALT"})
                                  .bytes()},
                   {"RECIPTYP", writers::code_name_table({{"MAIN", "Main"}}).bytes()},
                   {"RECIPCLS", writers::code_name_table({}).bytes()},
                   {"RECIPE", writers::recipe_table({soup}).bytes()},
                   {"RECIPING", writers::recipe_ingredient_table().bytes()},
                   {"SETREQIR", writers::set_quota_table({}).bytes()}}));
    dir.write("MODEL/INTERIOR/RECIPE/SOUP-H.SMO", {1});
    dir.write("MODEL/INTERIOR/INGRED/SALT.SMO", {1});
    dir.write("MODEL/EXTERIOR/UPGRADE/AWNING.SMO", {1});
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    ingred_res.init();
    recipe_res.init();
    firm_upgrade_item_res.clear();
    FirmUpgradeRecord* upgrade = firm_upgrade_item_res.add_record();
    std::strcpy(upgrade->model_name, "AWNING");

    sys.now = 100;
    Actor dish, ingredient, preview;
    dish.set_owner(33, recipe_res.get_recipe(1));
    ingredient.set_owner(34, ingred_res.get_ingredient(1));
    preview.set_owner(35, firm_upgrade_item_res.get(1));
    ActorDef* dish_model = game_actor_hooks.get_model_def(&dish);
    ASSERT_NE(dish_model, nullptr);
    EXPECT_EQ(dish_model, recipe_res.get_dish_model(1, 0));
    ASSERT_NE(game_actor_hooks.get_model_def(&ingredient), nullptr);
    EXPECT_EQ(game_actor_hooks.get_model_def(&preview), firm_upgrade_item_res.get_model(1));
    EXPECT_EQ(loader.loads, 3);
    sys.now = 900;
    for (Actor* a : {&dish, &ingredient, &preview}) EXPECT_TRUE(game_actor_hooks.update_owner(a, nullptr));
    EXPECT_EQ(recipe_res.get_recipe(1)->dish_models[0].last_use, 900u);
    EXPECT_EQ(firm_upgrade_item_res.get(1)->model.last_use, 900u);
    EXPECT_EQ(ingred_res.get_ingredient(1)->model.last_use, 100u) << "an ingredient does no owner work";
    Actor orphan;
    orphan.set_owner(33, nullptr);
    EXPECT_EQ(game_actor_hooks.get_model_def(&orphan), nullptr);

    firm_upgrade_item_res.clear();
    recipe_res.deinit();
    ingred_res.deinit();
    game_set.deinit();
    model_res.set_loader(nullptr);
}

TEST(GameActorHooksTest, ACarsBodyActorStampsTheCarAndTakesItsHeading) {
    const int16_t city_id = city_array.add_city(4, 4, 1);
    Car car;
    car.city_id = city_id;
    car.x = 300;
    car.y = 500;
    car.heading = 180;
    Actor body;
    body.set_owner(Car::body_actor_kind, &car);
    sys.now = 777;
    EXPECT_TRUE(game_actor_hooks.update_owner(&body, nullptr));
    EXPECT_EQ(car.last_seen, 777u);
    EXPECT_NEAR(body.get_rotation_z(), 3.1415927f, 1e-5);
    EXPECT_EQ(game_actor_hooks.get_model_def(&body), nullptr)
        << "a car type the table does not hold: no model";
    city_array.deinit();
}

// A held item's actor is found through the carried slot whose item names
// it; a left-group attachment is put away while its person walks to an
// order, a right-hand item stays.
TEST(GameActorHooksTest, HeldItemsFollowTheirSlotAndHideAttachmentsWhileWalking) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    writers::ItemRow row = item_test::item_row(1, 1);
    row.code = row.name = "JUG";
    item_test::open_item_tables(dir, {row}, writers::room_table().bytes(), [](int) { return "NYNNNNN"; });
    {
        Unit unit;
        const int32_t effect = unit.attach_item_of_type(1, 'p', 10, nullptr, 0);
        const int32_t jug = unit.attach_item_of_type(1, 'r', 10, nullptr, 0);
        ASSERT_NE(effect, 0);
        ASSERT_NE(jug, 0);
        Actor* left = city_view.actor_list.get(city_view.actor_list.add(nullptr, false));
        Actor* right = city_view.actor_list.get(city_view.actor_list.add(nullptr, false));
        left->set_owner(8, &unit);
        right->set_owner(9, &unit);
        item_array.get(effect)->actor_id = left->get_list_number();
        item_array.get(jug)->actor_id = right->get_list_number();
        EXPECT_EQ(unit.get_carried_actor(true, 0), left);
        EXPECT_EQ(unit.get_carried_actor(false, 0), right);

        EXPECT_TRUE(game_actor_hooks.update_owner(left, nullptr));
        EXPECT_TRUE(left->is_shown());
        unit.action.set(10);
        unit.destination.set(5, 0, 0, 0, 0);
        EXPECT_FALSE(game_actor_hooks.update_owner(left, nullptr));
        EXPECT_FALSE(left->is_shown());
        EXPECT_TRUE(game_actor_hooks.update_owner(right, nullptr));
        EXPECT_TRUE(right->is_shown());
        unit.action.set(0);
        EXPECT_TRUE(game_actor_hooks.update_owner(left, nullptr));
        EXPECT_TRUE(left->is_shown());

        // Put down at once, the held actor goes with the item.
        unit.release_hand('r', 10, 1);
        EXPECT_EQ(item_array.get(jug), nullptr);
        EXPECT_EQ(unit.get_carried_actor(false, 0), nullptr);
    }
    city_view.actor_list.deinit();
    item_test::close_item_tables();
}

// A person's body actor plays the unit's morph entries each frame.
TEST(GameActorHooksTest, ABodyPlaysItsUnitsMorphs) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    dir.write_text("SCRIPT/UNIT/Face.txt", "0s,frown\r\n");
    dir.write("ANIM/FACE.MDA", writers::character_mda());
    Unit unit;
    ASSERT_TRUE(unit.load_morph_script("Face"));
    Actor body;
    body.set_owner(6, &unit);
    EXPECT_TRUE(game_actor_hooks.update_owner(&body, nullptr));
    ASSERT_NE(body.find_morph("Face"), nullptr);
    ASSERT_EQ(unit.get_morph_weights().size(), 2u);
    EXPECT_FLOAT_EQ(unit.get_morph_weights()[1], 1.0f);
}

// With the program's hooks, an item of class 5 and type 54 or 55 plays its
// action 0 as action 4, so an animation without "idle" gives it the unit
// clip of action 4, for an interior item and for an item record's preview
// alike; another item of that class has no clip for action 0 there.
TEST(GameActorHooksTest, AnItemsClassAndTypeChooseItsClip) {
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    item_test::open_item_tables(
        dir, {item_test::item_row(5, 54), item_test::item_row(5, 55), item_test::item_row(5, 7)});
    install_program_hooks();
    const std::vector<uint8_t> bytes = writers::make_am2({{"Push"}, {"BigHeadIdle"}}, {});
    AnimDef def;
    ASSERT_EQ(def.read_bytes(bytes.data(), bytes.size(), false), 1);
    for (int record : {1, 2}) {
        std::unique_ptr<Item> item(ItemArray::create_item(record));
        ASSERT_NE(item, nullptr);
        Actor placed, preview;
        placed.set_owner(BaseView::kind_item, item.get());
        preview.set_owner(ItemInfo::actor_kind, item_res.get_item(record));
        for (Actor* actor : {&placed, &preview}) {
            actor->set_anim(&def);
            actor->set_action(0, 0);
            EXPECT_EQ(actor->get_clip(), 2) << record;
            actor->set_action(5, 0);
            EXPECT_EQ(actor->get_clip(), 1) << record;
        }
    }
    std::unique_ptr<Item> other(ItemArray::create_item(3));
    Actor actor;
    actor.set_owner(BaseView::kind_item, other.get());
    actor.set_anim(&def);
    EXPECT_EXIT(actor.set_action(0, 0), ::testing::ExitedWithCode(254),
                "Cannot find a action for ACTION_ID: 0");
    item_test::close_item_tables();
}

// With the program's hooks a story character's body plays the clips named
// after it: ARMAND's "After" ones while no automatic save was loaded, the
// others after a reload; anyone else plays the plain clip.
TEST(GameActorHooksTest, AStoryCharactersBodyPlaysItsOwnClips) {
    install_program_hooks();
    const std::vector<uint8_t> bytes =
        writers::make_am2({{"walk1"}, {"armand_walk1"}, {"armand_walk1After"}}, {});
    AnimDef def;
    ASSERT_EQ(def.read_bytes(bytes.data(), bytes.size(), false), 1);
    const uint16_t reloads = game.reload_count;
    struct Case {
        int16_t character;
        uint16_t reloads;
        int clip;
    } cases[] = {{10, 0, 3}, {10, 2, 2}, {0, 0, 1}};
    for (const Case& c : cases) {
        Unit unit;
        unit.story_character_id = c.character;
        game.reload_count = c.reloads;
        Actor body;
        body.set_owner(BaseView::kind_unit_body, &unit);
        body.set_anim(&def);
        body.set_action(10, 0);  // "walk1"
        EXPECT_EQ(body.get_clip(), c.clip) << c.character << " " << c.reloads;
    }
    game.reload_count = reloads;
}
