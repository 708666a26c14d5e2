#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "AppFixture.h"
#include "FrameStepKeys.h"
#include "app/GameTick.h"
#include "app/QuickSave.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/world/BeverageRes.h"
#include "game/world/TextureRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "platform/input/Input.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "save/InteriorSections.h"
#include "save/RunState.h"
#include "shell/input/Mouse.h"
#include "support/SampleData.h"
#include "support/SdlEvents.h"
#include "support/ShownPlace.h"

namespace {

using namespace app_test;
namespace ss = save_sections;
using namespace sdl_events;

class FrameStep : public AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        mouse.init();
        // A loaded game starts its in-game data, whose tips read their interval
        // and whose economy its rates.
        const char text[] =
            "{SOUND}\n[cbm~Dela]60000\n{TIPS}\n[TIPRANGE]60000\n{ECONOMY}\n[DEFLI]6\n[MAXDI]2\n";
        game_play_res.parse_text(text, sizeof text - 1);
    }
    void TearDown() override {
        mouse.deinit();
        AppFixture::TearDown();
    }
    void press(SDL_Scancode code, std::initializer_list<SDL_Scancode> held = {}) {
        press_for_frame_step(code, held);
    }
    void click() {
        plat::handle_input_event(button(SDL_BUTTON_LEFT, true));
        plat::handle_input_event(button(SDL_BUTTON_LEFT, false));
        mouse.poll();
        game_frame_step();
        while (mouse.next_event()) {
        }
    }
    bool quick_save_exists() const { return std::filesystem::exists(folder / "SAVE" / "QUICKSAV.SAV"); }
};

TEST_F(FrameStep, FastForwardEndsOnAPressOrAKeyOtherThanZero) {
    sys.speed = 2;
    sys.set_speed(6, true);
    press(SDL_SCANCODE_0);
    EXPECT_EQ(sys.speed, 0) << "0 goes on to the view's keys, where it pauses";
    sys.resume();
    EXPECT_TRUE(sys.is_fast_forward()) << "0, the fast-forward key, keeps it";
    const long detected = steps.runs(city_view.detect_step);
    press(SDL_SCANCODE_A);
    EXPECT_FALSE(sys.is_fast_forward());
    EXPECT_EQ(sys.speed, 2);
    EXPECT_EQ(steps.runs(city_view.detect_step), detected) << "the ending key goes no further";

    sys.set_speed(6, true);
    click();
    EXPECT_FALSE(sys.is_fast_forward());
    EXPECT_EQ(steps.runs(city_view.detect_step), detected);

    sys.set_speed(6, true);
    press(SDL_SCANCODE_F11);  // a function key has a character, so it ends it too
    EXPECT_FALSE(sys.is_fast_forward());
    EXPECT_EQ(dev_keys, 0);
}

TEST_F(FrameStep, OpenPopUpTakesAllInput) {
    EXPECT_FALSE(rt_popup_window.is_open()) << "closed until the game opens one";
    rt_popup_window.open();
    press(SDL_SCANCODE_S, {SDL_SCANCODE_LALT});
    press(SDL_SCANCODE_F11);
    press(SDL_SCANCODE_ESCAPE);
    click();
    EXPECT_EQ(sys.screen_dump_requests, 0);
    EXPECT_EQ(dev_keys, 0);
    EXPECT_EQ(steps.runs(city_view.detect_step), 0);
    rt_popup_window.close();
    press(SDL_SCANCODE_F11);
    EXPECT_EQ(dev_keys, 1);
}

TEST_F(FrameStep, ScreenDumpWorksEvenWhereOtherKeysDoNot) {
    tutorial.lesson = 1;
    press(SDL_SCANCODE_S, {SDL_SCANCODE_LALT});
    press(SDL_SCANCODE_S, {SDL_SCANCODE_LALT, SDL_SCANCODE_LSHIFT});
    EXPECT_EQ(sys.screen_dump_requests, 2);
    press(SDL_SCANCODE_F11);
    press(SDL_SCANCODE_S, {SDL_SCANCODE_LCTRL});
    EXPECT_EQ(dev_keys, 0);
    EXPECT_FALSE(quick_save_exists());
    tutorial.lesson = 0;
    TextBox box;
    focused_text_box = &box;
    press(SDL_SCANCODE_F11);
    EXPECT_EQ(dev_keys, 0);
    focused_text_box = nullptr;
    press(SDL_SCANCODE_S, {SDL_SCANCODE_LALT, SDL_SCANCODE_LCTRL});
    EXPECT_EQ(sys.screen_dump_requests, 2) << "Ctrl must be up";
}

TEST_F(FrameStep, DeveloperKeysFlipWithF11WithoutShift) {
    press(SDL_SCANCODE_F11);
    EXPECT_EQ(dev_keys, 1);
    press(SDL_SCANCODE_F11, {SDL_SCANCODE_LSHIFT});
    press(SDL_SCANCODE_F11, {SDL_SCANCODE_RSHIFT});
    EXPECT_EQ(dev_keys, 1);
    press(SDL_SCANCODE_F11);
    EXPECT_EQ(dev_keys, 0);
}

TEST_F(FrameStep, ContestKeyRaisesAPlayingContestScore) {
    ShownPlace shown;
    CookCont& contest = shown.place->cook_cont;
    sys.view_mode = view_modes::place;
    contest.stage = CookCont::stage_choosing;
    press(SDL_SCANCODE_F, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LALT});
    EXPECT_EQ(contest.score, 0);
    contest.stage = CookCont::stage_cooking;
    press(SDL_SCANCODE_F, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LALT});
    EXPECT_EQ(contest.score, 10);
    press(SDL_SCANCODE_F, {SDL_SCANCODE_LALT});
    press(SDL_SCANCODE_F, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LALT, SDL_SCANCODE_LCTRL});
    EXPECT_EQ(contest.score, 10);
    // Back in the city view the place view still holds the place, but the
    // key no longer reaches its contest.
    sys.view_mode = view_modes::city;
    press(SDL_SCANCODE_F, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LALT});
    EXPECT_EQ(contest.score, 10);
}

TEST_F(FrameStep, QuickSaveThenQuickLoadBringsTheSpeedBack) {
    sys.speed = 3;
    game_option_menu.init();
    press(SDL_SCANCODE_S, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LSHIFT});
    ASSERT_TRUE(quick_save_exists()) << "Shift is ignored";
    EXPECT_EQ(game_file_array.size(), 1);
    // The load tab's list is rebuilt with the quick save selected.
    ASSERT_NE(game_option_menu.get_selected_game(), nullptr);
    EXPECT_EQ(game_option_menu.get_selected_game()->number, 1);
    game_option_menu.deinit();
    sys.speed = 3;
    sys.game_time = 5000;
    game_clock.today += 40;
    game_clock.minute = 1000.5f;
    const int32_t saved_day = game_clock.today;
    press(SDL_SCANCODE_S, {SDL_SCANCODE_LCTRL});
    EXPECT_EQ(game_file_array.size(), 1) << "the second quick save overwrites the same file";
    sys.speed = 9;
    sys.game_time = 1;
    game_clock.today += 3;
    game_clock.minute = 10;
    press(SDL_SCANCODE_L, {SDL_SCANCODE_LCTRL});
    EXPECT_EQ(sys.speed, 3);
    EXPECT_EQ(sys.game_time, 5000u);
    EXPECT_EQ(game_clock.today, saved_day) << "the date and time of day come back";
    EXPECT_EQ(game_clock.minute, 1000.5f);
    EXPECT_EQ(game.loaded, 1);
    EXPECT_EQ(game.busy, 0);
    EXPECT_EQ(sys.view_mode, view_modes::city) << "the saved view mode comes back";
    EXPECT_GE(audio.music_events[1], 1);
}

TEST_F(FrameStep, CtrlAltLDoesNotLoad) {
    sys.speed = 3;
    quick_save();
    sys.speed = 9;
    press(SDL_SCANCODE_L, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LALT});
    EXPECT_EQ(sys.speed, 9);
}

// Each row makes one refusal hold; the quick save then writes nothing.
TEST_F(FrameStep, QuickSaveRefusals) {
    struct Row {
        const char* what;
        std::function<void()> set;
    };
    const Row rows[] = {
        {"saving not allowed", [] { option_menu.forbid_save(); }},
        {"main menu", [] { main_menu.show(); }},
        {"tutorial", [] { tutorial.lesson = 1; }},
        {"sandbox set-up", [] { sand_box_panel.show(); }},
        {"credits", [] { credits_screen.show(); }},
        {"demo", [] { demo_screen.show(); }},
        {"game over", [] { game.game_over = 1; }},
        {"end of month report", [] { end_of_month_report.show(); }},
        {"place view", [] { sys.view_mode = view_modes::place; }},
        {"dialogue in the city view", [] { dialog_system.add_dialog(0, "Hello"); }},
    };
    TearDown();
    for (const Row& r : rows) {
        SetUp();
        r.set();
        EXPECT_FALSE(quick_save_allowed()) << r.what;
        quick_save();
        EXPECT_FALSE(quick_save_exists()) << r.what;
        TearDown();
    }
    SetUp();
    dialog_system.add_dialog(0, "Hello");
    sys.view_mode = view_modes::none;
    EXPECT_TRUE(quick_save_allowed()) << "a dialogue counts only in the city view";
}

// Each row makes one refusal hold; the quick load then changes nothing.
TEST_F(FrameStep, QuickLoadRefusals) {
    struct Row {
        const char* what;
        std::function<void()> set;
        bool allowed;
    };
    std::unique_ptr<ShownPlace> intro;
    const Row rows[] = {
        {"sandbox set-up", [] { sand_box_panel.show(); }, false},
        {"credits", [] { credits_screen.show(); }, false},
        {"demo", [] { demo_screen.show(); }, false},
        {"game over", [] { game.game_over = 1; }, false},
        {"end of month report", [] { end_of_month_report.show(); }, false},
        {"introduction scene",
         [&] {
             sys.view_mode = view_modes::place;
             intro = std::make_unique<ShownPlace>("Intro");
         },
         false},
        {"place view", [] { sys.view_mode = view_modes::place; }, true},
        {"main menu", [] { main_menu.show(); }, true},
        {"tutorial", [] { tutorial.lesson = 1; }, true},
    };
    TearDown();
    for (const Row& r : rows) {
        SetUp();
        sys.speed = 4;
        quick_save();
        game_file_array.scan(".\\", 1);
        r.set();
        sys.speed = 9;
        quick_load();
        EXPECT_EQ(sys.speed, r.allowed ? 4 : 9) << r.what;
        intro.reset();
        // The introduction's place leaves its number free; a load wants an
        // empty floor array, as a running game's clean-up leaves it.
        floor_array.delete_all();
        TearDown();
    }
    SetUp();
}

TEST_F(FrameStep, QuickLoadFromTheMainMenuHidesItAndPlaysItsMusic) {
    quick_save();
    main_menu.show();
    quick_load();
    EXPECT_FALSE(main_menu.is_shown());
    EXPECT_EQ(game.ingame_data, 1) << "the loaded game has its in-game arrays";
    EXPECT_EQ(audio.music_events[2], 1);
}

TEST_F(FrameStep, QuickLoadWithoutAQuickSaveDoesNothing) {
    sys.speed = 5;
    quick_load();
    EXPECT_EQ(sys.speed, 5);
    EXPECT_EQ(game.busy, 0);
}

TEST_F(FrameStep, DamagedQuickSaveIsRefusedAndTheGameGoesOn) {
    quick_save();
    {
        FILE* f = std::fopen((folder / "SAVE" / "QUICKSAV.SAV").c_str(), "wb");
        std::fputs("junk", f);
        std::fclose(f);
    }
    game.ingame_data = 1;
    sys.view_mode = view_modes::city;
    quick_load();
    EXPECT_EQ(game.ingame_data, 1) << "the running game is kept";
    EXPECT_EQ(sys.view_mode, view_modes::city);
}

// The header reads, the body does not: the game in play comes back from the
// image kept in memory.
TEST_F(FrameStep, QuickSaveWithADamagedBodyKeepsTheRunningGame) {
    sys.speed = 4;
    quick_save();
    GameFile* file = game_file_array.find(quick_save_name);
    ASSERT_NE(file, nullptr);
    std::vector<uint8_t> plain;
    ASSERT_EQ(file->unpack(plain), 1);
    // Into the body, before the program's state after it.
    plain.resize(plain.size() - RunState::block_bytes - 3);
    test_support::write_file(folder / "SAVE" / "QUICKSAV.SAV", plain);
    std::filesystem::remove(folder / "SAVE" / "QUICKSAV.SAH");
    sys.speed = 6;
    sys.game_time = 777;
    game_clock.minute = 321;
    quick_load();
    EXPECT_EQ(sys.speed, 6);
    EXPECT_EQ(sys.game_time, 777u);
    EXPECT_EQ(game_clock.minute, 321.0f);
    EXPECT_EQ(sys.view_mode, view_modes::city);
    EXPECT_EQ(game.ingame_data, 1);
    EXPECT_EQ(game.busy, 0);
    EXPECT_STREQ(game_file_array.get_error(), txt_error.error_id_9());
}

TEST_F(FrameStep, FailedQuickSaveKeepsTheEarlierOne) {
    sys.speed = 4;
    quick_save();
    ASSERT_TRUE(quick_save_exists());
    // A folder where the temporary file should go makes the write fail.
    std::filesystem::create_directories(folder / "SAVE" / "QUICKSAV.SAV.NEW");
    sys.speed = 7;
    quick_save();
    std::filesystem::remove_all(folder / "SAVE" / "QUICKSAV.SAV.NEW");
    sys.speed = 1;
    quick_load();
    EXPECT_EQ(sys.speed, 4);
}

// A game on the kit's food tables: the player's company with cash, a
// supplier's standing order and a franchise, a restaurant whose menu holds
// two dishes, a drink and both set menus, and an order of the second dish.
// Ctrl+S, the business changed, Ctrl+L: everything is as it was saved.
TEST_F(FrameStep, QuickSaveThenQuickLoadBringsTheBusinessBack) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::filesystem::create_directories(folder / "RESOURCE");
    std::filesystem::copy_file(std::filesystem::path(sample) / "RESOURCE" / "STD.SET",
                               folder / "RESOURCE" / "STD.SET");
    std::filesystem::copy_file(std::filesystem::path(sample) / "RESOURCE" / "GAMEPLAY.RES",
                               folder / "RESOURCE" / "GAMEPLAY.RES");
    game_play_res.deinit();
    game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    ingred_res.init();
    recipe_res.init();
    beverage_res.init();
    ASSERT_GE(recipe_res.get_recipe_count(), 2);
    ASSERT_GE(beverage_res.count(), 1);
    game.ingame_data = 1;
    city_array.add_city();
    const int player = group_array.add_group(Group::type_player, "Kit Company");
    group_array.add_group(Group::type_ai, "Rival");
    const int16_t firm_id =
        occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(player), 1, 0, 0, "", 0, 0, 0);
    Firm* firm = occupier_array.get_firm(firm_id);
    ASSERT_NE(firm, nullptr);
    Group& company = *group_array.get(player);
    company.set_cash(123456.5f);
    company.add_supplier(1);
    company.add_supply_order(1, 2, 40);
    franchise_array.create_franchise(firm_id, int16_t(player));
    const int16_t soup = recipe_array.add_recipe(1, 1, 0), main = recipe_array.add_recipe(2, 1, 0);
    FoodMenu& menu = *firm->get_food_menu();
    const int16_t menu_id = menu.id;
    menu.add_dish(soup, 7.4f, 1, "House soup", 0);
    menu.add_dish(main, 9.2f, 1, "", 0);
    menu.add_drink(1, 2.6f);
    menu.get_set(1)->add_entry({soup, FoodMenu::get_recipe_kind(soup), nullptr, nullptr});
    menu.get_set(2)->add_entry({1, FoodMenu::get_beverage_kind(1), nullptr, nullptr});
    const int16_t customer = int16_t(unit_array.add(1, false)->unit_number);
    item_res.init();
    int16_t table_record = 0;
    for (int r = item_res.get_count(); r >= 1; --r)
        if (item_res.get_item(r)->item_class == 2 && item_res.get_item(r)->item_type != 6)
            table_record = int16_t(r);
    ASSERT_NE(table_record, 0);
    const int32_t table = item_array.enter(ItemArray::create_item(table_record));
    const int16_t order =
        food_order_array.create_order(firm_id, customer, table, menu.get_dish(2), nullptr, 1, 9.2f, 0);
    ASSERT_NE(order, 0);
    ASSERT_EQ(food_order_array.get(order)->check(), 0);

    press(SDL_SCANCODE_S, {SDL_SCANCODE_LCTRL});
    ASSERT_TRUE(quick_save_exists());
    company.set_cash(1.0f);
    menu.get_dish(1)->set_price(0.2f);
    menu.remove_dish(2, 1);
    press(SDL_SCANCODE_L, {SDL_SCANCODE_LCTRL});

    ASSERT_NE(group_array.get(player), nullptr);
    Group& back = *group_array.get(player);
    EXPECT_FLOAT_EQ(back.get_cash(), 123456.5f);
    EXPECT_STREQ(back.get_name(), "Kit Company");
    EXPECT_EQ(back.find_supply_order(1, 2), 1);
    ASSERT_NE(group_array.get(2), nullptr);
    EXPECT_TRUE(group_array.get(2)->is_ai_group());
    EXPECT_EQ(franchise_array.size(), 1);
    const FoodMenu* m = food_menu_array.get(menu_id);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->get_dish_count(), 2);
    EXPECT_EQ(m->get_dish(1)->recipe_id, soup);
    EXPECT_FLOAT_EQ(m->get_dish(1)->price, 7.4f);
    EXPECT_STREQ(m->get_dish(1)->description, "House soup");
    EXPECT_FLOAT_EQ(m->get_dish(2)->price, 9.2f);
    ASSERT_EQ(m->get_drink_count(), 1);
    EXPECT_FLOAT_EQ(m->get_drink(1)->price, 2.6f);
    EXPECT_STREQ(recipe_array.get(soup)->name, recipe_res.get_recipe(1)->shown_name);
    FoodMenu* mm = food_menu_array.get(menu_id);
    EXPECT_EQ(mm->get_set(1)->get_entry(1)->dish, m->get_dish(1));
    EXPECT_EQ(mm->get_set(2)->get_entry(1)->drink, m->get_drink(1));
    ASSERT_NE(food_order_array.get(order), nullptr);
    EXPECT_EQ(food_order_array.get(order)->get_dish(), m->get_dish(2));
    EXPECT_FLOAT_EQ(food_order_array.get(order)->get_price(), 9.2f);

    game.deinit_ingame_data();
    game_play_res.deinit();
    item_res.deinit();
    beverage_res.deinit();
    recipe_res.deinit();
    ingred_res.deinit();
    game_set.deinit();
}

// The kit's interiors: two storeys with a room, furniture of every class
// the kit's item table has, a table with a piece, a placed set, a food lift
// on both storeys, a bought upgrade, and a place with an area and a
// sub-place. Ctrl+S, the interiors changed, Ctrl+L: the same storeys,
// rooms, items and lifts, and the interior sections write the same bytes.
TEST_F(FrameStep, QuickSaveThenQuickLoadBringsTheInteriorsBack) {
    const char* sample = test_support::sample_data_folder();
    if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::filesystem::create_directories(folder / "RESOURCE");
    for (const char* name : {"STD.SET", "GAMEPLAY.RES"})
        std::filesystem::copy_file(std::filesystem::path(sample) / "RESOURCE" / name,
                                   folder / "RESOURCE" / name);
    game_play_res.deinit();
    game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    item_res.init();
    room_res.init();
    floor_texture_res.init("FLOOR_T", nullptr);
    wall_texture_res.init("WALL_T", nullptr);
    Place::load_constants();
    game.ingame_data = 1;

    const int16_t one = floor_array.create_floor(0, 1, 24, 16);
    const int16_t two = floor_array.create_floor(0, 2, 24, 16);
    Floor& f1 = *floor_array.get(one);
    ASSERT_NE(f1.add_room(1, 0, 0, 23, 15, 0), 0);
    // One item of each class the table has, in a row; then a lift item on
    // the second storey and a piece on the table.
    int16_t table_record = 0, piece_record = 0, lift_record = 0;
    int x = 2;
    for (int r = item_res.get_count(); r >= 1; --r) {
        const ItemInfo& info = *item_res.get_item(r);
        if (info.item_class == 2 && info.item_type != 6) table_record = int16_t(r);
        if (info.item_class == 18) piece_record = int16_t(r);
        if (info.item_class == 8) lift_record = int16_t(r);
    }
    for (int r = 1; r <= item_res.get_count() && x < 22; ++r) {
        const ItemInfo& info = *item_res.get_item(r);
        bool first = true;
        for (int q = 1; q < r; ++q) first = first && item_res.get_item(q)->item_class != info.item_class;
        if (first && info.item_class != 18 && f1.add_item(int16_t(r), 0, x, 3 + x % 7, 0)) x += 3;
    }
    ASSERT_NE(table_record, 0);
    ASSERT_NE(piece_record, 0);
    const int32_t table = f1.add_item(table_record, 0, 4, 12, 0);
    ASSERT_NE(table, 0);
    ASSERT_NE(item_array.get(table)->as_table_base()->place_attached_item(2, piece_record), 0);
    const int16_t lift = food_lift_array.create_lift(0);
    if (lift_record) {
        food_lift_array.get(lift)->add_item_id(f1.add_item(lift_record, 0, 20, 12, 0));
        food_lift_array.get(lift)->add_item_id(floor_array.get(two)->add_item(lift_record, 0, 20, 12, 0));
    }
    const int32_t set = placed_room_array.add_record();
    placed_room_array.get(set)->items[0] = table;
    placed_room_array.get(set)->item_count = 1;
    int32_t upgrade = 0;
    FirmUpgrade* bought = firm_upgrade_array.add_loaded(&upgrade);
    bought->id = int16_t(upgrade);
    Place& place = *floor_array.get(floor_array.create_place(0, 10, 10))->as_place();
    place.set_script_name("Arena");
    place.get_area(1)->append(1, 1, 4, 4);
    place.add_sub_place(4, 4)->script_flag = 1;  // marked as a load marks it

    const auto interiors = [] {
        File f;
        f.create_memory(1);
        for (auto save : {ss::save_items, ss::save_floors, ss::save_rooms, ss::save_placed_rooms,
                          ss::save_food_lifts, ss::save_firm_upgrades})
            EXPECT_EQ(save(f), 1);
        return f.take_memory();
    };
    const std::vector<uint8_t> before = interiors();
    const int storeys = floor_array.size(), items = item_array.size(), rooms = room_array.size();
    const int lift_items = food_lift_array.get(lift)->get_item_count();
    press(SDL_SCANCODE_S, {SDL_SCANCODE_LCTRL});
    ASSERT_TRUE(quick_save_exists());
    floor_array.delete_floor(two);
    item_array.delete_item(table);
    food_lift_array.delete_lift(lift);
    press(SDL_SCANCODE_L, {SDL_SCANCODE_LCTRL});

    EXPECT_EQ(floor_array.size(), storeys);
    ASSERT_NE(floor_array.get(two), nullptr);
    EXPECT_EQ(floor_array.get(one)->get_room_count(), 1);
    EXPECT_EQ(room_array.size(), rooms);
    EXPECT_EQ(item_array.size(), items);
    ASSERT_NE(item_array.get(table), nullptr);
    EXPECT_NE(item_array.get(table)->as_table_base()->get_attached_item(2), nullptr);
    ASSERT_NE(food_lift_array.get(lift), nullptr);
    EXPECT_EQ(food_lift_array.get(lift)->get_item_count(), lift_items);
    EXPECT_TRUE(interiors() == before) << "the interior sections write what they wrote before the save";

    game.deinit_ingame_data();
    Place::free_constants();
    game_play_res.deinit();
    floor_texture_res.deinit();
    wall_texture_res.deinit();
    room_res.deinit();
    item_res.deinit();
    game_set.deinit();
}

}  // namespace
