// The cooks screen's input: the message box, quit, the recipe book and the
// chef assignment panel it opens, the arrows, the mini-game button, the
// clicks on the people of the hall, Go and the entrant buttons.
#include <algorithm>

#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Tutorial.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/food/Food.h"
#include "screens/ingame/InGame.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"
#include "view/BaseView.h"

namespace {

CCMGameFrame* const (&games)[5] = cc_mini_games::all;

int16_t w() {
    return int16_t(display_mode.width);
}

bool pressed(Button& b) {
    return b.detect(0, 0, -1, 0, 0, 0) > 0;
}

const CookContDef::Round* round_task(CookCont& cc) {
    const CookContDef* d = cc.get_def();
    return d ? d->get_round(cc.round) : nullptr;
}

// The course tab (0 to 4) of a RECIPE record's type; -1 outside.
int tab_of_record(int record) {
    if (record < 1 || record > recipe_res.get_recipe_count()) return -1;
    const int type = recipe_res.get_recipe(record)->type;
    return type >= 1 && type <= RecipeIn::course_count ? type - 1 : -1;
}

void enable_only_tab(int tab) {
    for (int i = 0; i < RecipeIn::course_count; ++i) {
        Button& b = recipe_menu_interface.course_tabs[i].tab_button;
        if (i == tab)
            b.enable();
        else
            b.disable();
    }
}

bool book_open() {
    return recipe_menu_interface.get_flag() != 0;
}

}  // namespace

int CCcksIn::on_detect(uint8_t taken) {
    if (is_minigame_shown() || taken) return 0;
    CookCont* cc = get_contest_of_place();
    if (!cc) return 0;
    if (box_kind != box_none) return detect_box();
    int result = 0;
    if (!book_open() && !chef_assignment_panel.is_shown() && pressed(quit_button)) {
        sys.pause();
        show_message_box(box_quit);
        result = 1;
    }
    if (!result && pressed(recipe_button)) {
        ingredient_button.set_up();
        if (recipe_button.is_down())
            open_recipe_book();
        else {
            recipe_menu_interface.hide();
            recipe_menu_interface.reset();
        }
        result = 1;
    }
    result = recipe_menu_interface.detect_for_contest(*cc, result);
    if (!result) result = detect_arrows();
    if (!result && pick_scroll_bar.detect()) result = 1;
    if (!result) result = detect_minigame_button();
    if (!result) detect_hall_click();
    if (cc->stage != CookCont::stage_choosing) return 0;
    if (!result && book_open() && recipe_menu_interface.detect()) result = 1;
    if (!result && chef_assignment_panel.detect(0)) result = 1;
    if (!result && pressed(ingredient_button)) {
        if (live_recipe()) {
            recipe_button.set_up();
            UnitChef* chef = cc->get_competitor_staff(cc->selected_entrant);
            if (ingredient_button.is_down()) {
                recipe_menu_interface.hide();
                recipe_menu_interface.reset();
                if (chef) chef_assignment_panel.show_for_contest(int16_t(chef->unit_number));
            } else {
                chef_assignment_panel.hide();
            }
        }
        result = 1;
    }
    if (book_open() || chef_assignment_panel.is_shown()) return result;
    if (!result) result = detect_go();
    if (!result) result = detect_entrants();
    return result;
}

int CCcksIn::detect_box() {
    CookCont* cc = get_contest_of_place();
    if (pressed(ok_button)) {
        if (box_kind == box_quit) {
            box_kind = box_none;
            ok_button.hide();
            sys.resume();
            if (cc) cc->finish(0);
        } else if (cc) {
            cc->finish_round();
        }
        hide();
        return 1;
    }
    if (pressed(cancel_button)) {
        box_kind = box_none;
        sys.resume();
    }
    return 1;
}

void CCcksIn::open_recipe_book() {
    CookCont* cc = get_contest_of_place();
    RecipeIn& book = recipe_menu_interface;
    chef_assignment_panel.hide();
    book.set_flag(1);
    const int16_t chosen = live_recipe();
    if (cc && cc->stage == CookCont::stage_choosing) {
        const CookContDef::Round* task = round_task(*cc);
        book.clear_state();
        if (task)
            book.show(task->recipe_class, task->recipe_type, task->recipe, 0, task->min_ingredients,
                      int16_t(task->ingredients.size()), task->ingredients.data());
        else
            book.show(0, 0, 0, 0, 0, 0, nullptr);
        if (task && task->recipe)
            enable_only_tab(tab_of_record(task->recipe));
        else if (task && task->recipe_type >= 1 && task->recipe_type <= RecipeIn::course_count)
            enable_only_tab(task->recipe_type - 1);
        if (chosen) book.select_recipe(chosen);
        book.contest_left_button.show();
        book.contest_right_button.show();
    } else if (chosen) {
        book.show(0, 0, 0, chosen, 0, 0, nullptr);
        enable_only_tab(tab_of_record(recipe_array.get(chosen)->record));
    } else {
        book.hide();
        book.reset();
        return;
    }
    book.set_flag(1);
    for (Button* b : {&book.duplicate_button, &book.add_to_menu_button, &book.open_food_menu_button,
                      &book.all_recipes_button, &book.menu_recipes_button, &book.previous_recipe_button,
                      &book.next_recipe_button})
        b->hide();
    book.contest_button.show();
}

int CCcksIn::detect_arrows() {
    CookCont* cc = get_contest_of_place();
    if (!cc || cc->stage != CookCont::stage_choosing || book_open()) return 0;
    const int size = get_recipe_count();
    if (pressed(left_arrow)) {
        if (--recipe_index <= 0) recipe_index = int16_t(size);
    } else if (pressed(right_arrow)) {
        if (++recipe_index > size) recipe_index = 1;
    } else {
        return 0;
    }
    cc->chosen_recipe = get_recipe_entry(recipe_index);
    build_plate_preview(live_recipe_record());
    cc->get_chosen_ingredient_list().clear();
    return 1;
}

int CCcksIn::detect_minigame_button() {
    if (is_minigame_shown() || !pressed(minigame_button)) return 0;
    if (tutorial.get_lesson()) tutorial_panel.minimise();
    const int g = choose_minigame();
    games[g - 1]->show();
    last_minigame = int16_t(g);
    return 1;
}

void CCcksIn::detect_hall_click() {
    const View3D* v = place_view.get_view();
    if (!v || !is_over_scene() || !mouse.click_in_area(v->x1, v->y1, v->x2, v->y2, 0)) return;
    const auto& t = mouse.tracks[0];
    const uint64_t unit_kinds =
        (uint64_t(1) << BaseView::kind_unit_body) | (uint64_t(1) << BaseView::kind_unit_head);
    const Plane* mesh =
        place_view.pick_actor(t.release_x, t.release_y, nullptr, 1u << Plane::actor_mesh, unit_kinds);
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    const Unit* u = a && (a->get_owner_kind() == BaseView::kind_unit_body ||
                          a->get_owner_kind() == BaseView::kind_unit_head)
                        ? static_cast<const Unit*>(a->get_owner())
                        : nullptr;
    pick_in_hall(u ? int16_t(u->unit_number) : 0);
}

void CCcksIn::pick_in_hall(int16_t unit_id) {
    CookCont* cc = get_contest_of_place();
    if (!cc) return;
    Unit* u = unit_id ? unit_array.get(unit_id) : nullptr;
    if (!u) {
        place_view.camera_follow_unit(0, CookCont::follow_distance, CookCont::follow_pitch);
        cc->move_camera_to_overview();
        build_plate_preview(live_recipe_record());
        UnitChef* chef = cc->get_competitor_staff(cc->selected_entrant);
        build_pick_list(chef ? int16_t(chef->unit_number) : 0);
        return;
    }
    place_view.camera_follow_unit(unit_id, CookCont::follow_distance, CookCont::follow_pitch);
    UnitPlayer* p = u->as_player();
    if (!p) return;
    if (p->contest_entry == -1) {
        build_plate_preview(0);
        UnitChef* entrant = cc->get_competitor_staff(cc->selected_entrant);
        const bool stands_for_entrant = entrant && p->partner_chef_id == int16_t(entrant->unit_number);
        if (cc->stage == CookCont::stage_choosing ||
            (cc->stage <= CookCont::stage_cooking && stands_for_entrant))
            build_plate_preview(live_recipe_record());
        UnitChef* chef = cc->get_competitor_staff(p->member_index);
        build_pick_list(chef ? int16_t(chef->unit_number) : 0);
        if (cc->stage == CookCont::stage_choosing) select_entrant(p->member_index);
    } else {
        build_plate_preview(0);
        build_plate_preview(cc->get_rival_dish(int8_t(p->contest_entry), p->member_index));
    }
}

void CCcksIn::select_entrant(int n) {
    CookCont* cc = get_contest_of_place();
    if (!cc) return;
    for (auto& b : entrant_buttons) {
        if (b->get_user_value() == n)
            b->set_down();
        else
            b->set_up();
    }
    cc->selected_entrant = int16_t(n);
    cc->get_chosen_ingredient_list().clear();
    UnitChef* chef = cc->get_competitor_staff(n);
    build_pick_list(chef ? int16_t(chef->unit_number) : 0);
}

int CCcksIn::detect_go() {
    CookCont* cc = get_contest_of_place();
    if (!cc || !pressed(go_button)) return 0;
    if (cc->has_required_ingredients()) {
        recipe_menu_interface.selected_recipe = 0;
        ++cc->step;
        cc->start_cooking();
        cook_time = 0;
    }
    return 1;
}

int CCcksIn::detect_entrants() {
    for (auto& b : entrant_buttons)
        if (pressed(*b)) {
            select_entrant(b->get_user_value());
            return 1;
        }
    return 0;
}

bool CCcksIn::is_over_scene() {
    const auto inside = [](int x1, int y1, int x2, int y2) { return mouse.in_area(x1, y1, x2, y2) != 0; };
    for (Button* b : {&recipe_button, &left_arrow, &right_arrow, &ingredient_button, &minigame_button,
                      &go_button, &quit_button})
        if (b->is_visible() && inside(b->x1, b->y1, b->x2, b->y2)) return false;
    if (pick_scroll_bar.is_visible() &&
        inside(pick_scroll_bar.x1, pick_scroll_bar.y1, pick_scroll_bar.x2, pick_scroll_bar.y2))
        return false;
    if (box_kind != box_none || book_open() || chef_assignment_panel.is_shown() || is_minigame_shown())
        return false;
    for (auto& b : entrant_buttons)
        if (inside(b->x1, b->y1, b->x2, b->y2)) return false;
    CookCont* cc = get_contest_of_place();
    if (!cc) return false;
    const bool chosen = live_recipe() != 0;
    int right_bottom = 195, left_bottom = chosen ? 270 : 195;
    if (const UnitPlayer* p = followed_person()) {
        if (p->contest_entry == -1) {
            left_bottom = p->member_index == cc->selected_entrant ? (chosen ? 270 : 195) : 60;
        } else {
            right_bottom = 80;
            const bool has_entry = cc->get_entry_recipe(int8_t(p->contest_entry), p->member_index) != 0;
            left_bottom = has_entry ? (cc->stage == CookCont::stage_cooking ? 270 : 195) : 60;
        }
    }
    if (inside(w() - 170, 0, w() - 1, right_bottom) || inside(0, 0, 160, left_bottom)) return false;
    const int p = std::max(1, pick_scroll_bar.get_position());
    const int last = std::min(p + pick_rows - 1, get_pick_count());
    for (int r = p; r <= last; ++r) {
        const int y = pick_top + pick_row_height * (r - p);
        if (inside(w() - 150, y, w() - 22, y + pick_row_height)) return false;
    }
    return cc->stage >= CookCont::stage_choosing && cc->stage <= CookCont::stage_judged;
}
