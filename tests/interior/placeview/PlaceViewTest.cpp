// The place view without a display: entering and leaving it (the save ban,
// the camera kept, the contest mode), start-up without an "Intro" place,
// closing it after the ending scene, the input chain stopping at the first
// screen that takes a click, and the script services that build a place.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "PlaceViewFixture.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/data/GameSet.h"
#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/AnimDef.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "game/characters/AnimationRes.h"
#include "game/tables/CameraConstants.h"
#include "interior/InteriorHooks.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/PlacementFixture.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "platform/system/Path.h"
#include "screens/contest/Contest.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/CurveArray.h"
#include "view/LetterboxOverlay.h"
#include "view/ViewFixture.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/EditorSettings.h"
#include "writers/DataWriters.h"
#include "writers/ModelWriters.h"
#include "writers/NameTables.h"

namespace {

using namespace placement_test;

using screen_input::TakingScreen;
using PlaceViewTest = placeview_test::PlaceViewTest;

TEST_F(PlaceViewTest, EnterForbidsSavingAndLeaveAllowsIt) {
    struct Row {
        const char* what;
        bool shown;
        bool contest;
        uint8_t leave_pending;
        uint8_t mode;
    } rows[] = {
        {"a place", true, false, 0, 0},
        {"a place with its contest on", true, true, 0, PlaceViewMode::contest},
        {"no place", false, false, 1, 0},
    };
    for (const Row& r : rows) {
        place_view.open_place(r.shown ? place->id : 0);
        place->cook_cont.set_script_name(r.contest ? "CONTEST1" : "");
        present_hold = 0;
        place_view.enter();
        EXPECT_EQ(present_hold, 2) << r.what;
        EXPECT_EQ(option_menu.save_allowed, 0) << r.what;
        EXPECT_EQ(option_menu.content_offset, 40) << r.what;
        EXPECT_EQ(place_view.leave_pending, r.leave_pending) << r.what;
        EXPECT_EQ(place_view.mode.get(), r.mode) << r.what;
        EXPECT_EQ(place_view.mode.is_contest(), r.contest) << r.what;
        if (r.shown) {
            EXPECT_EQ(place_view.get_view()->get_scene(), place->get_scene()) << r.what;
        }
        place_view.leave();
        EXPECT_EQ(option_menu.save_allowed, 1) << r.what;
        EXPECT_EQ(option_menu.content_offset, 0) << r.what;
        place_view.leave_pending = 0;
    }
}

// While shown, the place view takes the model's hooks (a removed item's
// actor goes through it); leaving gives the view before it its own back.
TEST_F(PlaceViewTest, TheInteriorHooksAreThePlaceViewsWhileItIsShown) {
    struct Recorder : InteriorHooks {
        void drop_actor(int32_t actor) override { dropped.push_back(actor); }
        std::vector<int32_t> dropped;
    } city_side;
    interior_hooks::install(&city_side);
    place_view.enter();
    EXPECT_NE(&interior_hooks::get(), &city_side);
    place_view.enter();  // entered again without leaving
    place_view.leave();
    EXPECT_EQ(&interior_hooks::get(), &city_side);
    interior_hooks::drop_actor(7);
    EXPECT_EQ(city_side.dropped, std::vector<int32_t>{7});
    place_view.leave();
    EXPECT_EQ(&interior_hooks::get(), &city_side) << "a second leave keeps them";
    interior_hooks::install(nullptr);
}

// Both views look through the main view's one camera: the camera the city
// had when the place view was entered is the city's again after it.
TEST_F(PlaceViewTest, LeavingGivesTheCityItsCameraBack) {
    CameraSetting city = place_view.get_camera_setting();
    city.target = {1234, 2345, 0};
    city.distance = 1500;
    place_view.set_camera_setting(city);
    place_view.enter();
    place_view.enter();  // entered again without leaving
    EXPECT_FLOAT_EQ(place_view.get_camera_setting().target.x, 400) << "the place's own";
    place_view.leave();
    const CameraSetting back = place_view.get_camera_setting();
    EXPECT_NEAR(back.target.x, 1234, 0.01);
    EXPECT_NEAR(back.target.y, 2345, 0.01);
    EXPECT_NEAR(back.distance, 1500, 0.01);
    place_view.leave();  // a second leave changes nothing
    EXPECT_NEAR(place_view.get_camera_setting().target.x, 1234, 0.01);
}

// Every actor that names a floor item or a person as its owner goes when
// the view is left: an item's effect and mirror with the item's own, and
// what a person carries. Left behind, their owners could be deleted while
// the actors still point at them.
TEST_F(PlaceViewTest, LeavingDropsEveryActorOfTheShownFloor) {
    place_view.enter();
    ActorDef* def = viewtest::ground_square(4);
    const auto actor_of = [&](int kind, void* owner) {
        const int n = BaseView::actor_list.add(def, true);
        BaseView::actor_list.get(n)->set_owner(kind, owner);
        return n;
    };
    Item* table = item_array.get(place_view.script_add_item("TABLE", "N", 10, 10));
    ASSERT_NE(table, nullptr);
    table->actor_id = actor_of(BaseView::kind_item, table);
    table->actor2_id = actor_of(BaseView::kind_item_mirror, table);
    table->effect_actor_id = actor_of(BaseView::kind_item_effect, table);
    UnitLook look;
    Unit* person = unit_array.get(place->add_unit(12, 20, 20, look, 0, 0));
    ASSERT_NE(person, nullptr);
    Item* held = ItemArray::create_item(chair);
    const int32_t held_id = item_array.enter(held);
    person->get_group(true)[0].item_id = held_id;
    person->get_group(true)[0].hand_code = 1;
    held->actor_id = actor_of(BaseView::kind_held_item1, person);
    held->effect_actor_id = actor_of(BaseView::kind_item_effect, held);
    person->actor_id = actor_of(BaseView::kind_unit_body, person);
    // A stale number naming someone else's actor leaves that actor alone.
    Item* other = ItemArray::create_item(chair);
    const int32_t other_id = item_array.enter(other);
    const int others = actor_of(BaseView::kind_item, other);
    other->actor_id = others;
    held->actor2_id = others;
    EXPECT_EQ(BaseView::actor_list.get_used_count(), 7);

    place_view.leave();
    EXPECT_EQ(BaseView::actor_list.get_used_count(), 1) << "the other item's actor stays";
    EXPECT_NE(BaseView::actor_list.get(others), nullptr);
    EXPECT_EQ(table->actor_id, 0);
    EXPECT_EQ(table->actor2_id, 0);
    EXPECT_EQ(table->effect_actor_id, 0);
    EXPECT_EQ(held->actor_id, 0);
    EXPECT_EQ(held->effect_actor_id, 0);
    EXPECT_EQ(person->actor_id, 0);
    person->get_group(true)[0].item_id = 0;
    BaseView::actor_list.del(others);
    item_array.delete_item(held_id);
    item_array.delete_item(other_id);
    delete def;
}

// A story character shown in the place keeps its animation in the game's
// list of playing animations from its first frame on, once; anyone else's
// stays out. Leaving the city view stops it, and the next frame in the
// place starts it again.
TEST_F(PlaceViewTest, AStoryCharactersAnimationPlaysUntilTheCityViewIsLeft) {
    for (const char* name : {"CAST", "CROWD"})
        folder->write(std::string("ANIM/") + name + ".AM2", writers::make_am2({{"idle"}}, {}));
    // "ANIMATE": kind, file, head-and-body flag, resident flag, base, 25 linked files.
    writers::DbfWriter animate;
    for (int i = 0; i < 30; ++i)
        animate.field("F" + std::to_string(i), 'C', i == 0 ? 8 : i == 2 || i == 3 ? 1 : 20);
    for (const char* name : {"CAST", "CROWD"}) {
        std::vector<std::string> row(30);
        row[0] = "UNIT", row[1] = name, row[2] = "N", row[3] = "N";
        animate.row(row);
    }
    folder->write("RESOURCE/ANI.SET",
                  writers::make_data_set("ANI", "animations", {{"ANIMATE", animate.bytes()}}));
    game_set.deinit();
    game_set.init();
    game_set.open_set(game_set.find_set("ANI"));
    animation_res.init();
    AnimDef* cast = animation_res.find_animation("CAST", nullptr, nullptr);
    AnimDef* crowd = animation_res.find_animation("CROWD", nullptr, nullptr);
    ASSERT_NE(cast, nullptr);
    ASSERT_NE(crowd, nullptr);

    place_view.enter();
    ActorDef* def = viewtest::ground_square(4);
    UnitLook look;
    std::vector<std::pair<Unit*, AnimDef*>> people;
    for (const int16_t story : {10, 10, 0}) {
        Unit* unit = unit_array.get(place->add_unit(12, 20, 20, look, 0, 0));
        unit->story_character_id = story;
        people.push_back({unit, story ? cast : crowd});
    }
    // Square bodies playing each one's animation; leaving the city view
    // drops every actor, as entering the place makes them again.
    const auto give_bodies = [&] {
        for (auto [unit, anim] : people) {
            unit->actor_id = BaseView::actor_list.add(def, true);
            Actor* body = BaseView::actor_list.get(unit->actor_id);
            body->set_owner(BaseView::kind_unit_body, unit);
            body->set_anim(anim);
        }
    };
    give_bodies();
    const int before = game.get_animation_count();
    place_view.pre_render();
    place_view.pre_render();
    EXPECT_EQ(game.get_animation_count(), before + 1) << "the story character's animation, once";

    city_view.deactivate(true);
    EXPECT_EQ(game.get_animation_count(), before);
    EXPECT_EQ(cast->get_state(), AnimDef::state_loaded) << "left to the table's release step";
    give_bodies();
    place_view.pre_render();
    EXPECT_EQ(game.get_animation_count(), before + 1);
    place_view.stop_special_character_animations();
    EXPECT_EQ(game.get_animation_count(), before);

    place_view.leave();
    animation_res.deinit();
    delete def;
}

TEST_F(PlaceViewTest, LeavingKeepsTheCameraForTheNextVisit) {
    place_view.enter();
    CameraSetting first = place_view.get_camera_setting();
    EXPECT_FLOAT_EQ(first.target.x, 400) << "the default looks at the grid's middle";
    EXPECT_FLOAT_EQ(first.target.y, 400);
    first.target = {100, 200, 0};
    first.distance = 1000;
    place_view.set_camera_setting(first);
    place_view.leave();
    CameraSetting other = first;
    other.target = {600, 600, 0};
    place_view.set_camera_setting(other);
    place_view.enter();
    const CameraSetting back = place_view.get_camera_setting();
    EXPECT_NEAR(back.target.x, 100, 0.01);
    EXPECT_NEAR(back.target.y, 200, 0.01);
    EXPECT_NEAR(back.distance, 1000, 0.01);
    // A newly opened place starts from its own default.
    place_view.leave();
    place_view.open_place(place->id);
    place_view.enter();
    EXPECT_FLOAT_EQ(place_view.get_camera_setting().target.x, 400);
}

TEST_F(PlaceViewTest, StartWithoutAnIntroPlaceReturnsToTheCityOnTheFirstDetect) {
    place_view.open_place(0);
    place_view.open_place_by_name("Intro");
    sys.set_view_mode(view_modes::place, true);
    EXPECT_EQ(sys.view_mode, view_modes::place);
    place_view.detect();
    EXPECT_EQ(sys.view_mode, view_modes::city);
    EXPECT_EQ(place_view.leave_pending, 0);
    EXPECT_EQ(option_menu.save_allowed, 1);

    // With one, the view stays and shows it; among two the last building's.
    const int16_t second = occupier_array.add_place_building(city_id, 10, 8, 0, 0);
    Place* later = occupier_array.get(second)->as_place_building()->create_place(20, 20);
    name_place(place, "Intro");
    later->name_record = place->name_record;
    place_view.open_place_by_name("Intro");
    EXPECT_EQ(place_view.get_place(), later);
    EXPECT_TRUE(place_view.is_intro_scene());
    sys.set_view_mode(view_modes::place, true);
    place_view.detect();
    EXPECT_EQ(sys.view_mode, view_modes::place);
    place_view.open_place_by_name("intro");
    EXPECT_EQ(place_view.get_place(), later) << "the key is found exactly";
}

// Only the place's script takes the player back: a visit whose main place
// names a script it cannot run (missing, outside SCRIPT\RPG\) ends in the
// step, the script named in a warning. A place without a script
// stays for the scripts that drive it from outside.
TEST_F(PlaceViewTest, AVisitWithoutAScriptToRunGoesBackToTheCity) {
    folder->write_text("SCRIPT/RPG/PLACE/Stay.txt", "\"Stay\" {\r\nINIT {\r\n}\r\n}\r\n");
    plat::forget_path_cache();
    const struct {
        const char* script;
        bool stays;
        const char* named;  // in the warning; null for none
    } cases[] = {
        {"PLACE\\Stay.txt", true, nullptr},
        {"", true, nullptr},
        {"PLACE\\Gone.txt", false, "SCRIPT\\RPG\\PLACE\\Gone.txt\" of place"},
        {"..\\Stay.txt", false, "\"..\\Stay.txt\" of place"},
    };
    sys.speed = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        place->set_script_name(c.script);
        sys.set_view_mode(view_modes::place, true);
        testing::internal::CaptureStderr();
        place_view.process();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(sys.view_mode, c.stays ? view_modes::place : view_modes::city);
        if (c.named) {
            EXPECT_NE(said.find(c.named), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
        sys.set_view_mode(view_modes::city, true);
    }
}

TEST_F(PlaceViewTest, ClosingShowsTheCreditsOnlyAfterTheEndingScene) {
    struct Row {
        const char* key;
        bool credits;
    } rows[] = {{"Ending", true}, {"ENDING", true}, {"Intro", false}, {"Hall", false}};
    for (const Row& r : rows) {
        name_place(place, r.key);
        place_view.open_place(place->id);
        sys.set_view_mode(view_modes::place, true);
        main_menu.show();
        credits_screen.hide();
        cook_cont_reg_panel.show();
        buy_ingredients_panel.show();
        cinematics_panel.show();
        dialog_system.add_dialog(1, "line");
        place_view.close_place();
        EXPECT_EQ(sys.view_mode, view_modes::city) << r.key;
        EXPECT_EQ(credits_screen.is_shown(), r.credits) << r.key;
        EXPECT_EQ(main_menu.is_shown(), !r.credits) << r.key;
        EXPECT_FALSE(cook_cont_reg_panel.is_shown()) << r.key;
        EXPECT_FALSE(buy_ingredients_panel.is_shown()) << r.key;
        EXPECT_FALSE(cinematics_panel.is_visible()) << r.key;
        EXPECT_EQ(dialog_system.get_dialog_count(), 0) << r.key;
    }
}

TEST_F(PlaceViewTest, DetectStopsAtTheFirstScreenThatTakesTheClick) {
    TakingScreen first, second, clear_of_it;
    first.open(0, 0, 100, 100, 0, 1, 1);
    second.open(0, 0, 100, 100, 0, 1, 1);
    clear_of_it.open(200, 200, 300, 300, 0, 1, 1);
    for (TakingScreen* s : {&first, &second, &clear_of_it}) s->draw(7);
    Panel* saved[PlaceView::input_screen_count];
    std::copy(std::begin(PlaceView::input_screens), std::end(PlaceView::input_screens), saved);
    struct Row {
        const char* what;
        int clear_at, first_at, second_at;  // -1 not in the chain
        int first_offered, second_offered;
        bool dialogue_advanced;
    } rows[] = {
        {"the earlier taker keeps it from the later", 0, 3, 11, 1, 0, false},
        {"a screen clear of the click passes it on", 2, 5, 14, 1, 0, false},
        {"only the last takes it", 1, -1, 14, 0, 1, false},
        {"none takes it: the dialogue box", 4, -1, -1, 0, 0, true},
    };
    for (const Row& r : rows) {
        std::copy(std::begin(saved), std::end(saved), PlaceView::input_screens);
        if (r.clear_at >= 0) PlaceView::input_screens[r.clear_at] = &clear_of_it;
        if (r.first_at >= 0) PlaceView::input_screens[r.first_at] = &first;
        if (r.second_at >= 0) PlaceView::input_screens[r.second_at] = &second;
        first.offered = second.offered = clear_of_it.offered = 0;
        dialog_system.clear();
        dialog_system.add_dialog(1, "A line long enough to be shown letter by letter.");
        const float shown_before = dialog_system.get_dialog(1)->shown;
        screen_input::left_press(50, 50);
        place_view.detect();
        EXPECT_EQ(first.offered, r.first_offered) << r.what;
        EXPECT_EQ(second.offered, r.second_offered) << r.what;
        EXPECT_EQ(dialog_system.get_dialog(1)->shown != shown_before, r.dialogue_advanced) << r.what;
        reset_input();
    }
    std::copy(std::begin(saved), std::end(saved), PlaceView::input_screens);
    for (TakingScreen* s : {&first, &second, &clear_of_it}) s->close();
}

TEST_F(PlaceViewTest, EscTogglesTheOptionMenuWhenNothingTookTheKey) {
    auto esc = [] {
        mouse.event_type = int32_t(InputEventType::KeyPress);
        mouse.key_char = 27;
        place_view.detect();
        reset_input();
    };
    esc();
    EXPECT_TRUE(option_menu.is_shown());
    esc();
    EXPECT_FALSE(option_menu.is_shown());
    game_option_menu.show();
    esc();
    EXPECT_FALSE(game_option_menu.is_shown());
    EXPECT_FALSE(option_menu.is_shown()) << "the game option menu closes first";
    present_hold = 1;
    esc();
    EXPECT_FALSE(option_menu.is_shown()) << "no input while presents are held";
}

TEST_F(PlaceViewTest, ItemsByFacingLetter) {
    struct Row {
        const char* letter;
        bool placed;
        uint8_t facing;
    } rows[] = {{"N", true, 0},  {"E", true, 2},  {"S", true, 4}, {"W", true, 6},     {"North", true, 0},
                {"n", false, 0}, {"X", false, 0}, {"", false, 0}, {nullptr, false, 0}};
    int x = 2;
    for (const Row& r : rows) {
        const int32_t id = place_view.script_add_item("CHAIR", r.letter, x, 5);
        EXPECT_EQ(id != 0, r.placed) << (r.letter ? r.letter : "null");
        if (id) {
            EXPECT_EQ(item_of(id).facing, r.facing) << r.letter;
        }
        x += 3;
    }
    EXPECT_EQ(place_view.script_add_item("NO_SUCH_ITEM", "N", 2, 20), 0);
    EXPECT_EQ(place->get_item_count(), 5);
}

TEST_F(PlaceViewTest, DeletingASetMemberDeletesItsSet) {
    const int32_t placed = place_view.script_add_item_set("TABLE4", "N", 10, 10);
    ASSERT_NE(placed, 0);
    const int32_t loose = place_view.script_add_item("LAMP", "N", 30, 30);
    ASSERT_EQ(place->get_item_count(), 6);
    int32_t member = 0;
    for (int n = 1; n <= place->get_item_count(); ++n)
        if (item_of(place->get_item(n)).placed_room_id == placed &&
            item_of(place->get_item(n)).item_number == chair)
            member = place->get_item(n);
    ASSERT_NE(member, 0);
    place_view.script_delete_item(member);
    EXPECT_EQ(place->get_placed_room_count(), 0);
    ASSERT_EQ(place->get_item_count(), 1) << "the table and its four chairs are gone";
    EXPECT_EQ(place->get_item(1), loose);
    place_view.script_delete_item(loose);
    EXPECT_EQ(place->get_item_count(), 0);
    // A set deleted by its own number.
    const int32_t again = place_view.script_add_item_set("TABLE4", "E", 10, 10);
    place_view.script_delete_item_set(again);
    EXPECT_EQ(place->get_item_count(), 0);
    EXPECT_EQ(place_view.script_add_item_set("TABLE4", "e", 10, 10), 0);
}

TEST_F(PlaceViewTest, LightHandlesCountFromOne) {
    const Vector3 at{10, 20, 30}, colour{255.9f, 128, 0};
    const int32_t a = place_view.script_add_light("point", at, 0, 1.5f, 500, 1, colour);
    const int32_t b = place_view.script_add_light("NO_KIND", at, 0, 0, 0, 0, colour);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    Light* light = place->get_light(a);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->get_kind(), Light::POINT);
    EXPECT_EQ(place->get_light(b)->get_kind(), Light::AMBIENT) << "another name is kind 0";
    EXPECT_EQ(light->settings.colour.red, 255);
    EXPECT_EQ(light->settings.colour.green, 128);
    EXPECT_FLOAT_EQ(light->settings.range, 500);
    EXPECT_EQ(place->get_scene()->get_light_count(), 2);
    struct Row {
        int32_t handle;
        bool removed;
    } rows[] = {{0, false}, {-1, false}, {3, false}, {1, true}, {1, false}};
    for (const Row& r : rows) EXPECT_EQ(place_view.script_delete_light(r.handle), r.removed) << r.handle;
    EXPECT_EQ(place->get_scene()->get_light_count(), 1);
    EXPECT_EQ(place->get_light(2)->get_kind(), Light::AMBIENT) << "the other handle still names its light";
}

TEST_F(PlaceViewTest, CellKindsByName) {
    struct Row {
        const char* name;
        uint8_t kind;
    } rows[] = {{"AIR", 0},    {"open", 1},           {"Wall_Can_Share", 4}, {"DOOR_FRAME", 10},
                {"STAIR", 11}, {"UNIT_ON_FRAME", 12}, {"WALL", 0},           {nullptr, 0}};
    for (const Row& r : rows) {
        place->set_cell_kind(0, 0, 3, 3, 5);
        place_view.set_cell_kind_by_name(1, 1, 2, 2, r.name);
        EXPECT_EQ(place->get_kind(1, 1), r.kind) << (r.name ? r.name : "null");
        EXPECT_EQ(place->get_kind(2, 2), r.kind);
        EXPECT_EQ(place->get_kind(3, 3), 5) << "outside the rectangle";
    }
}

TEST_F(PlaceViewTest, CameraFlightAlongACurve) {
    place_view.enter();
    present_hold = 0;
    // Without input the mouse camera leaves the flight's end where it is.
    place_view.input_enabled = 0;
    const int16_t curve = place_view.script_add_curve({0, 0, 100}, {400, 0, 100});
    ASSERT_NE(curve, 0);
    EXPECT_EQ(place->find_curve(curve), 1) << "listed with the place";
    EXPECT_FALSE(place_view.script_move_camera(curve, 1000, 0, 0, "sideways", 0));
    EXPECT_FALSE(place_view.script_move_camera(999, 1000, 0, 0, "normal", 0));
    struct Row {
        const char* mode;
        uint32_t at;
        float eye_x;
        bool moving;
    } rows[] = {{"normal", 0, 0, true},    {"normal", 500, 200, true},  {"normal", 1000, 400, false},
                {"reverse", 0, 400, true}, {"reverse", 250, 300, true}, {"reverse", 1200, 0, false}};
    for (const Row& r : rows) {
        sys.now = 10000;
        ASSERT_TRUE(place_view.script_move_camera(curve, 1000, 0, 7, r.mode, 9));
        sys.now = 10000 + r.at;
        place_view.detect();
        CameraOrbit orbit;
        orbit.set_from_setting(place_view.get_camera_setting());
        EXPECT_NEAR(orbit.eye.x, r.eye_x, 0.5) << r.mode << " " << r.at;
        EXPECT_NEAR(orbit.eye.z, 100, 0.5) << r.mode << " " << r.at;
        EXPECT_EQ(place_view.is_camera_moving(), r.moving) << r.mode << " " << r.at;
    }
    place_view.script_delete_curve(curve);
    EXPECT_EQ(place->get_curve_count(), 0);
}

TEST_F(PlaceViewTest, AreasAndTheUnitsInThem) {
    UnitLook look;
    const int16_t unit = place->add_unit(12, 5, 5, look, 0, 0);
    ASSERT_NE(unit, 0);
    unit_array.get(unit)->pos_x = 5 * 16 + 8;
    unit_array.get(unit)->pos_y = 5 * 16 + 8;
    EXPECT_FALSE(place_view.is_unit_in_area(unit, 1));
    place_view.script_add_area(1, 4, 4, 8, 8);
    place_view.script_add_area(9, 0, 0, 49, 49);  // no such area: ignored
    EXPECT_TRUE(place_view.is_unit_in_area(unit, 1));
    EXPECT_FALSE(place_view.is_unit_in_area(unit, 2));
    EXPECT_FALSE(place_view.is_unit_in_area(unit, 9));
    place_view.script_delete_area(1, 5, 5, 5, 5);
    EXPECT_FALSE(place_view.is_unit_in_area(unit, 1));
    EXPECT_EQ(place->get_area(1)->area(), 24);
}

TEST_F(PlaceViewTest, UnitsMarkedInTheirFrameAreRemovedAndDeletedUnitsLeaveEveryEntry) {
    UnitLook look;
    const int16_t stays = place->add_unit(12, 5, 5, look, 0, 0);
    const int16_t goes = place->add_unit(12, 10, 5, look, 0, 0);
    unit_array.get(goes)->mark_for_deletion();
    sys.speed = 1;
    place_view.process();
    EXPECT_EQ(place->get_unit_count(), 1);
    EXPECT_EQ(place->get_unit_id(1), stays);
    EXPECT_EQ(unit_array.get(goes), nullptr);

    place->attach_unit(stays, false);
    ASSERT_EQ(place->get_unit_count(), 2);
    place->player_unit = stays;
    place_view.script_delete_unit(stays);
    EXPECT_EQ(place->get_unit_count(), 0);
    EXPECT_EQ(unit_array.get(stays), nullptr);
    EXPECT_EQ(place->player_unit, 0);
}

TEST_F(PlaceViewTest, SubPlacesAndTheirScripts) {
    const int16_t sub = place_view.create_subplace();
    ASSERT_NE(sub, 0);
    Place* sub_place = floor_array.get(sub)->as_place();
    EXPECT_EQ(sub_place->parent_id, place->id);
    EXPECT_EQ(sub_place->get_width(), PlaceView::sub_place_size);
    place_view.goto_subplace(sub);
    EXPECT_EQ(place_view.get_place(), sub_place);
    EXPECT_EQ(place_view.get_main_place(), place);
    EXPECT_NE(sub_place->get_scene(), nullptr);
    place_view.set_place_script_name("PLACE\\Room", 0);
    EXPECT_STREQ(sub_place->get_script_name(), "PLACE\\Room.TXT");
    place_view.set_place_script_name("PLACE\\Hall", -1);
    EXPECT_STREQ(place->get_script_name(), "PLACE\\Hall.TXT");
    place_view.goto_subplace(-1);
    EXPECT_EQ(place_view.get_place(), place);
}

TEST_F(PlaceViewTest, ThePlayerChefReplacesThePlacesPlayerUnit) {
    UnitLook look;
    const int16_t chef = unit_array.add_unit(2);
    unit_array.get(chef)->look = look;
    const int16_t first = place_view.set_player_chef(chef, 5, 5, 2, "Anna");
    ASSERT_NE(first, 0);
    EXPECT_EQ(place->player_unit, first);
    EXPECT_EQ(unit_array.get(first)->name, "Anna");
    const int16_t second = place_view.set_player_chef(chef, 8, 8, 4, std::string(33, 'x').c_str());
    ASSERT_NE(second, 0);
    EXPECT_EQ(place->player_unit, second);
    ASSERT_EQ(place->get_unit_count(), 1) << "the old player unit is gone";
    EXPECT_EQ(place->get_unit_id(1), second);
    EXPECT_EQ(unit_array.get(second)->compass(), 4);
    EXPECT_NE(unit_array.get(second)->name, std::string(33, 'x')) << "a 33-character name is ignored";
    place_view.open_place(0);
    EXPECT_EQ(place_view.set_player_chef(chef, 5, 5, 0, "Anna"), 0) << "no place shown";
}

}  // namespace

// The editor's settings commands reach the shown place view's own
// selections, and its grid overlay covers the floor's cells while shown.
TEST_F(PlaceViewTest, TheEditorReachesThePlaceViewsSelectionsAndItsGrid) {
    EXPECT_EQ(&place_edit_members(), &place_view.edit) << "installed at init";
    EXPECT_EQ(place_view.edit.edit_item, 1);
    EXPECT_EQ(place_view.edit.edit_light, -1);
    EditMenuItem value("Value", "", "", 42, "", nullptr, nullptr);
    set_place_value(&value);
    EXPECT_EQ(place_view.edit.edit_value, 42);

    place_view.enter();
    Scene* scene = place->get_scene();
    ASSERT_NE(scene, nullptr);
    for (const uint8_t shown : {0, 1}) {
        scene->free_temp_plane();
        place_view.grid_shown = shown;
        place_view.pre_render();
        const Plane* plane = scene->get_temp_plane();
        const int vertices = plane ? plane->get_vertex_count() : 0;
        if (shown)
            EXPECT_GT(vertices, 0) << "the grid's quads";
        else
            EXPECT_EQ(vertices, 0) << "no grid while it is hidden";
    }
    scene->free_temp_plane();
    place_view.grid_shown = 0;

    place_view.deinit();
    EXPECT_NE(&place_edit_members(), &place_view.edit) << "the editor's spare once the view is gone";
    place_view.init();
}
