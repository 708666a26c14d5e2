// Lesson 1, the city view: the screen's edges, the top bar's read-outs,
// entering and leaving a restaurant, the interior panel's categories and
// groups, placing a wall item and the adventure button.
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "screens/design/Design.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/ingame/TutorIn.h"
#include "screens/ingame/TutorLessons.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"
#include "view/tools/ToolMarks.h"

namespace tutor_lessons {

namespace {

constexpr int16_t player_company = 1;
constexpr int32_t furniture_category = 2, wall_group = 14;
constexpr char wall_letter = 'W';

const Color white = Color().set(255, 255, 255, 255);

const Button& bar(int n) {
    return bot_menu_bar.button(n);
}

int category_value() {
    const Button* b = interior_panel.selected_category_button();
    return b ? b->get_user_value() : -1;
}

int group_value() {
    const Button* b = interior_panel.selected_group_button();
    return b ? b->get_user_value() : -1;
}

bool furniture_shown() {
    return interior_panel.is_visible() && category_value() == furniture_category;
}

// The items standing straight on the shown restaurant's floors (not in a
// room) whose type hangs on a wall.
int16_t count_wall_items() {
    const Firm* firm = city_view.get_firm();
    if (!firm) return 0;
    int count = 0;
    for (int f = 1; f <= firm->get_floor_count(); ++f) {
        const Floor* floor = firm->get_floor(f);
        if (!floor) continue;
        for (int n = 1; n <= floor->get_own_item_count(); ++n) {
            const Item* item = item_array.get(floor->get_own_item(n));
            if (!item || item->item_type < 1 || item->item_type > item_res.get_item_type_count()) continue;
            if (item_res.get_item_type(item->item_type)->placement == wall_letter) ++count;
        }
    }
    return int16_t(count);
}

// A double click in the view on another of the player's restaurants, while
// the view is outside.
bool double_click_on_other_restaurant() {
    if (is_inside_restaurant() || !tool_marks::double_click_in_view(city_view)) return false;
    Plane* mesh =
        city_view.pick_actor(mouse.tracks[0].press_x, mouse.tracks[0].press_y, nullptr, ~0u, ~uint64_t(0));
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    if (!a || !a->get_owner() || a->get_owner_kind() != BaseView::kind_building_upgrade) return false;
    const auto* occupier = static_cast<const Occupier*>(static_cast<const Building*>(a->get_owner()));
    return may_enter_restaurant(occupier->id);
}

int input(TutorIn& w) {
    if (w.is_input_permitted()) return 0;
    const TopBar& top = top_menu_bar;
    switch (tutorial.get_step_no()) {
        case 8:
            if (double_click_on_other_restaurant()) return 0;
            return over(top.previous_restaurant_button) || over(top.next_restaurant_button) ? 0 : 1;
        case 9:
            return over(top.leave_button) ? 0 : 1;
        case 10:
            return double_click_on_other_restaurant() ? 0 : 1;
        case 20:
            if (over(bar(BotBar::bt_adventure))) return 0;
            if (adventure_panel.is_shown() &&
                inside(adventure_panel.x1, adventure_panel.y1, adventure_panel.x2, adventure_panel.y2))
                return 0;
            return 1;
        default:
            return tutorial.get_step_no() > 20 ? 0 : 1;
    }
}

void edge_arrows(TutorIn& w) {
    const int p = w.get_arrow_phase() - 1, width = display_mode.width, height = display_mode.height;
    const int cx = (width - TutorIn::arrow_size) / 2, cy = (height - TutorIn::arrow_size) / 2;
    view_2d.draw_image(int16_t(cx), int16_t(p), "up", &tutorial_panel_res, white);
    view_2d.draw_image(int16_t(cx), int16_t(height - TutorIn::arrow_size - p), "down", &tutorial_panel_res,
                       white);
    view_2d.draw_image(int16_t(p), int16_t(cy), "left", &tutorial_panel_res, white);
    view_2d.draw_image(int16_t(width - TutorIn::arrow_size - p), int16_t(cy), "right", &tutorial_panel_res,
                       white);
}

void mark_span(TutorIn& w, const std::deque<Button>& list) {
    if (!list.empty()) w.mark_rect(list.front().x1, list.front().y1, list.back().x2, list.back().y2);
}

// Where the interior panel's wall items are, by screen mode.
void mark_item_grid(TutorIn& w) {
    static const int16_t grids[3][4] = {{26, 297, 336, 422}, {41, 417, 353, 542}, {25, 586, 335, 710}};
    const int mode =
        display_mode.screen_mode >= 0 && display_mode.screen_mode <= 2 ? display_mode.screen_mode : 1;
    const int16_t* g = grids[mode];
    w.mark_rect(g[0], g[1], g[2], g[3]);
}

void pointer(TutorIn& w, uint8_t layer) {
    const int step = tutorial.get_step_no();
    if ((step >= 8 && step <= 10) || (step >= 12 && step <= 13) || step == 15 || step == 18)
        w.next_button.hide();
    if (!(layer & 1)) return;
    const TopBar& top = top_menu_bar;
    switch (step) {
        case 1:
            if (w.is_expanded()) w.mark_rect(w.x1, w.y1, w.x2, w.y2);
            break;
        case 3:
            edge_arrows(w);
            break;
        case 6:
            w.mark_rect(2, 0, 102, 24);
            break;
        case 7: {
            static const int16_t xs[3] = {104, 144, 222};
            const int16_t x =
                xs[display_mode.screen_mode >= 0 && display_mode.screen_mode <= 2 ? display_mode.screen_mode
                                                                                  : 1];
            w.mark_rect(x, 0, int16_t(x + 100), 24);
            break;
        }
        case 8:
            w.mark_rect(top.previous_restaurant_button.x1, top.previous_restaurant_button.y1,
                        top.leave_button.x2, top.leave_button.y2);
            break;
        case 9:
            if (is_inside_restaurant()) mark_button(w, top.leave_button);
            break;
        case 12:
            mark_button(w, bar(BotBar::bt_interior));
            break;
        case 13:
            if (interior_panel.is_visible()) mark_span(w, interior_panel.category_buttons);
            break;
        case 14:
            if (furniture_shown()) mark_span(w, interior_panel.group_buttons);
            break;
        case 15:
            if (interior_panel.is_visible()) mark_item_grid(w);
            break;
        case 18:
            if (furniture_shown()) w.mark_interior_group(furniture_category, wall_group);
            break;
        case 20:
            mark_button(w, bar(BotBar::bt_adventure));
            break;
        default:
            break;
    }
}

void mark(TutorIn& w, uint8_t) {
    if (tutorial.get_step_no() == 0 && w.next_button.is_visible()) mark_button(w, w.next_button);
}

void frame(TutorIn& w) {
    const int step = tutorial.get_step_no();
    bool advance = false;
    switch (step) {
        case 8:
        case 10:
            advance = is_inside_restaurant();
            break;
        case 9:
            advance = city_view.city_mode <= 0;
            break;
        case 12:
            advance = interior_panel.is_visible();
            break;
        case 13:
            advance = furniture_shown();
            break;
        case 14:
            advance = next_pressed(w);
            if (advance && is_inside_restaurant()) city_view.set_mode(1);
            break;
        case 15:
            advance = furniture_shown() && city_view.city_mode == 2;
            if (advance) w.scratch.w_count = count_wall_items();
            break;
        case 16:
            advance = (is_inside_restaurant() && count_wall_items() > w.scratch.w_count) || next_pressed(w);
            break;
        case 18:
            advance = furniture_shown() && group_value() == wall_group;
            break;
        default:
            advance = step <= 20 && next_pressed(w);
            break;
    }
    if (advance) tutorial.next_step();
}

}  // namespace

bool may_enter_restaurant(int16_t occupier_id) {
    if (occupier_id == city_view.occupier_id) return false;
    const Firm* firm = occupier_array.get_firm(occupier_id);
    return firm && firm->get_group_id() == player_company;
}

const Routines lesson_1 = {input, pointer, mark, frame};

}  // namespace tutor_lessons
