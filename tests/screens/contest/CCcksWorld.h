// The kit's game on the GL device with a contest hall in the place view: a
// contest of its own (two rounds: the kit's French soup F3_1 with tomato or
// herbs, then any Italian main with two of beef, tomato and herbs; two
// rival teams of one member), started in round 1 at the step that shows
// the cooks screen, two entrant chefs of the player and the hall's five
// contest persons. The pointer helpers click as one frame's event.
#pragma once
#include <gtest/gtest.h>

#include "../KitGameGlFixture.h"

#include <string>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/model/ActorHooks.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelRes.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "interior/goods/InventoryArray.h"
#include "interior/goods/InventoryItem.h"
#include "interior/placeview/PlaceView.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/contest/Contest.h"
#include "screens/food/Food.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"

namespace cooks_test {

using enginegl::height;
using enginegl::width;

inline const std::string contest_text =
    "[NAME]CC_LOCAL\r\n[TEAMSIZE]2\r\n"
    "[ROUND]FRENCH, SOUP, F3_1, 1, TOMATO, HERBS\r\n"
    "[ROUND]ITALIAN, MAIN, , 2, BEEF, TOMATO, HERBS\r\n"
    "[RIVAL]GUIDO\r\n[MEMBER]GUIDO, 50, 80, 0, 1:I3_1, 2:I4_1\r\n"
    "[RIVAL]CHEF003\r\n[MEMBER]CHEF003, 60, 90, 0, 1:F3_1, 2:F4_1\r\n";

class CooksHall : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override {
        use_window_mode();
        set_actor_hooks(&hooks);
    }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        screen_input::reset_input();
        sys.now = 100000;
        // The game runs, as it does while a contest is played.
        saved_running = sys.running;
        saved_speed = sys.speed;
        sys.running = 1;
        sys.speed = 1;
        hall = floor_array.get(floor_array.create_place(0, 200, 200))->as_place();
        place_view.open_place(hall->id);
        write_contest(contest_text);
        for (const char* code : {"F3_1", "F3_2", "I4_1", "I4_2", "F4_1"})
            if (const int r = recipe_res.find_recipe(code))
                recipes.push_back(recipe_array.add_recipe(r, 1, 0));
        soup = recipes[0];
        for (int i = 0; i < 2; ++i) chefs.push_back(add_chef());
    }
    void TearDown() override {
        if (IsSkipped()) return;
        cook_cont_cs_panel.hide();
        recipe_menu_interface.hide();
        chef_assignment_panel.hide();
        for (CCMGameFrame* g : {static_cast<CCMGameFrame*>(&cc_mini_game1_panel),
                                static_cast<CCMGameFrame*>(&cc_mini_game2_panel),
                                static_cast<CCMGameFrame*>(&cc_mini_game3_panel),
                                static_cast<CCMGameFrame*>(&cc_mini_game4_panel)}) {
            g->hide();
            g->play_count = 0;
        }
        sys.running = saved_running;
        sys.speed = saved_speed;
        place_view.camera_follow_unit(0, 200, 0.376f);
        place_view.open_place(0);
        floor_array.delete_floor(hall->id);
        unit_array.clear();
        recipe_array.delete_all();
        ingredient_array.delete_all();
        inventory_array.delete_all();
        screen_input::reset_input();
        KitGameGlTest::TearDown();
        set_actor_hooks(nullptr);
    }

    CookCont& cc() const { return hall->cook_cont; }
    // The hall's contest from this definition text.
    void write_contest(const std::string& text) {
        dir.write_text("SCRIPT/RPG/COOKS.TXT", text);
        plat::forget_path_cache();
        cc().set_script_name("COOKS.TXT");
        ASSERT_NE(cc().get_def(), nullptr);
    }
    UnitChef* add_chef() {
        UnitChef* c = unit_array.get(unit_array.add_unit(Unit::type_chef))->as_chef();
        c->look.body = int16_t(model_res.find_body("BODY_MAN", 0));
        c->look.head = int16_t(model_res.find_head("HEAD_M", 0));
        return c;
    }
    // Started in round 1 at step 14: the competitors, the entrant table,
    // and the persons in contest step 91.
    void start(int competitors = 2) {
        for (UnitPlayer* p : persons())
            if (const int n = hall->find_unit(int16_t(p->unit_number))) hall->remove_unit(n);
        team.clear();
        rivals.clear();
        cc().set_script_name("COOKS.TXT");
        uint8_t bytes[CookCont::block_size];
        cc().pack(bytes);
        bytes[CookCont::state_at] = CookCont::state_started;
        cc().unpack(bytes);
        ASSERT_NE(cc().get_def(), nullptr);
        for (int i = 0; i < competitors; ++i) cc().add_competitor(int16_t(chefs[size_t(i)]->unit_number));
        cc().add_entrant(-1, 2);
        cc().add_entrant(0, 2);
        cc().add_entrant(1, 2);
        cc().round = 1;
        cc().stage = CookCont::stage_choosing;
        cc().step = 14;
        cc().selected_entrant = 1;
        for (int i = 0; i < competitors; ++i) {
            UnitPlayer* p = person(hall->add_avatar_for_chef(int16_t(chefs[size_t(i)]->unit_number),
                                                             int16_t(10 + 3 * i), 10, 0));
            ASSERT_NE(p, nullptr);
            p->contest_entry = -1;
            p->member_index = int16_t(i + 1);
            team.push_back(p);
        }
        for (int t = 0; t < 2; ++t) {
            UnitPlayer* p =
                person(hall->add_unit(Unit::type_avatar, int16_t(20 + 3 * t), 20, UnitLook{}, 0, 0));
            ASSERT_NE(p, nullptr);
            p->contest_entry = int16_t(t);
            p->member_index = 0;
            rivals.push_back(p);
        }
        for (UnitPlayer* p : persons()) p->start_task(unit_task::player_cook_cont, 0);
    }
    static UnitPlayer* person(int16_t id) {
        Unit* u = id ? unit_array.get(id) : nullptr;
        return u ? u->as_player() : nullptr;
    }
    std::vector<UnitPlayer*> persons() const {
        std::vector<UnitPlayer*> all = team;
        all.insert(all.end(), rivals.begin(), rivals.end());
        return all;
    }
    // Every person back in contest step 91 with nothing asked of it.
    void persons_idle() {
        for (UnitPlayer* p : persons()) {
            p->next_contest_step = 0;
            p->task.task_id = unit_task::player_cook_cont;
            p->task.task_step = CookCont::person_idle_step;
            p->task_stack_depth = 0;
        }
    }
    // The chosen recipe with its ingredient choices of these codes chosen.
    void choose(int16_t recipe, std::initializer_list<const char*> chosen) {
        Recipe& r = *recipe_array.get(recipe);
        for (int n = 1; n <= r.get_ingredient_count(); ++n) r.get_ingredient(n)->chosen = 0;
        for (const char* code : chosen)
            if (const int k = r.find_ingredient(ingred_res.find_ingredient(code)))
                r.get_ingredient(k)->chosen = 1;
        cc().chosen_recipe = recipe;
    }
    // The three passes as the place view draws the screen, then its 3D view.
    std::vector<uint32_t> draw_frame() {
        clear_frame();
        texture_array.wait_for_loads();
        draw_2d([&](uint8_t layer) { cook_cont_cs_panel.draw(layer); });
        cook_cont_cs_panel.render_view();
        for (uint8_t layer : {1, 2, 4}) cook_cont_cs_panel.draw_message_box(layer);
        view_2d.render();
        return frame();
    }
    // The draw without a look at the pixels, so that the buttons take clicks.
    static void draw_layers() {
        for (uint8_t layer : {1, 2, 4}) cook_cont_cs_panel.draw(layer);
        for (uint8_t layer : {1, 2, 4}) cook_cont_cs_panel.draw_message_box(layer);
        view_2d.reset_quads();
    }
    // A left press and its release at (x, y), each offered to the screen as
    // the place view offers it (drawn first); 1 when either was taken.
    static int click_at(int x, int y) {
        return press_and_release(
            x, y, [] { return cook_cont_cs_panel.detect(0); }, draw_layers);
    }
    template <typename Offer, typename Draw>
    static int press_and_release(int x, int y, Offer offer, Draw draw) {
        draw();
        screen_input::left_press(int16_t(x), int16_t(y));
        mouse.tracks[0].press_time = int32_t(sys.now);
        int taken = offer();
        draw();
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.tracks[0].release_time = int32_t(sys.now) + 10;
        mouse.held[0] = 0;
        taken |= offer();
        screen_input::reset_input();
        return taken;
    }
    // On the button where this frame's draw puts it.
    static int click(const Button& b) {
        draw_layers();
        return click_at((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
    }

    screens_gl::GameClockHooks hooks;
    uint8_t saved_running = 0;
    int16_t saved_speed = 0;
    Place* hall = nullptr;
    std::vector<int16_t> recipes;
    int16_t soup = 0;
    std::vector<UnitChef*> chefs;
    std::vector<UnitPlayer*> team, rivals;
};

}  // namespace cooks_test
