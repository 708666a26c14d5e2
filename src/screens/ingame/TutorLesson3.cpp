// Lesson 3, running the restaurant: hiring the four kinds of other staff,
// the staff screen's views, list and salaries, a reception desk, opening,
// the speed buttons and the report book's reports and goal pages.
#include "firm/Firm.h"
#include "game/Tutorial.h"
#include "screens/design/Design.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/TutorIn.h"
#include "screens/ingame/TutorLessons.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace tutor_lessons {

namespace {

constexpr int desk_class = 13, desk_type = 106;
constexpr int32_t all_staff_kinds = 15;

const Button& bar(int n) {
    return bot_menu_bar.button(n);
}

bool staff_shown() {
    return chef_panel.is_shown();
}

bool staff_shown_as(int kind) {
    return staff_shown() && chef_panel.person_kind == kind;
}

bool report_shown() {
    return report_panel.is_visible();
}

bool report_on(int page) {
    return report_shown() && report_panel.page == page;
}

int desk_count() {
    const Firm* firm = city_view.get_firm();
    return firm ? firm->count_items(desk_class, desk_type) : 0;
}

// The kind bits of the restaurant's staff: 1 captain, 2 server, 4
// receptionist, 8 kitchen porter.
int32_t staff_kind_bits() {
    const Firm* firm = city_view.get_firm();
    if (!firm) return 0;
    int32_t bits = 0;
    for (int n = 1; n <= firm->get_staff_count(); ++n) {
        Unit* u = firm->get_staff(n);
        if (!u) continue;
        if (u->as_captain())
            bits |= 1;
        else if (u->as_server())
            bits |= 2;
        else if (u->as_receptionist())
            bits |= 4;
        else if (u->as_kitchen_porter())
            bits |= 8;
    }
    return bits;
}

bool selected_staff_is_porter() {
    const Unit* u = chef_panel.selected_staff ? unit_array.get(chef_panel.selected_staff) : nullptr;
    return u && u->type == Unit::type_kitchen_porter;
}

// The staff list's kitchen-porter rows, first top to last bottom.
void mark_porter_rows(TutorIn& w) {
    const ChefIn& c = chef_panel;
    const Button *first = nullptr, *last = nullptr;
    for (int d = 0; d < ChefIn::division_count; ++d)
        for (int k = 0; k < c.divisions[d].count && k < ChefIn::division_capacity; ++k) {
            const ChefIn::StaffRow& row = c.staff_rows[d][k];
            const Unit* u = row.unit ? unit_array.get(row.unit) : nullptr;
            if (!u || u->type != Unit::type_kitchen_porter || !row.button.is_visible()) continue;
            if (!first) first = &row.button;
            last = &row.button;
        }
    if (first) w.mark_rect(first->x1, first->y1, first->x2, last->y2);
}

int input(TutorIn& w) {
    if (w.is_input_permitted()) return 0;
    const int step = tutorial.get_step_no();
    switch (step) {
        case 0:
            return over(bar(BotBar::bt_chef)) ? 0 : 1;
        case 11:
            return over(bar(BotBar::bt_open)) ? 0 : 1;
        case 12:
            return over(bar(BotBar::bt_speed1)) || over(bar(BotBar::bt_speed2)) ||
                           over(bar(BotBar::bt_speed3)) || over(bar(BotBar::bt_speed4))
                       ? 0
                       : 1;
        case 13:
            return 0;
        default:
            return step > 22 ? 0 : 1;
    }
}

void hide_next(TutorIn& w, int step) {
    bool hide = false;
    switch (step) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 7:
        case 9:
        case 11:
        case 13:
        case 15:
        case 20:
        case 21:
            hide = true;
            break;
        case 3:
            hide = w.values.staff_kinds != all_staff_kinds;
            break;
        case 8:
            hide = !staff_shown_as(ChefIn::kind_list);
            break;
        case 12:
            hide = game_speed() == 0;
            break;
        case 16:
            hide = !report_on(Report::book_page);
            break;
        default:
            break;
    }
    if (hide) w.next_button.hide();
}

// Arrows at the report frame, its book page button, or the bar's report button.
void mark_report_way(TutorIn& w) {
    if (!report_shown())
        mark_button(w, bar(BotBar::bt_report));
    else if (report_panel.page != Report::book_page)
        mark_button(w, report_panel.page_buttons[Report::book_page]);
}

void pointer(TutorIn& w, uint8_t layer) {
    if (!has_restaurant_floor()) return;
    const int step = tutorial.get_step_no();
    hide_next(w, step);
    if (!(layer & 1)) return;
    const ChefIn& c = chef_panel;
    const RepoRepo& book = report_report_panel;
    switch (step) {
        case 0:
            mark_button(w, bar(BotBar::bt_chef));
            break;
        case 1:
            if (staff_shown())
                w.mark_rect(c.hire_button.x1, c.hire_button.y1, c.fire_button.x2, c.fire_button.y2);
            else
                mark_button(w, bar(BotBar::bt_chef));
            break;
        case 2:
            if (staff_shown())
                w.mark_rect(c.chef_tab.x1, c.chef_tab.y1, c.staff_tab.x2, c.staff_tab.y2);
            else
                mark_button(w, bar(BotBar::bt_chef));
            break;
        case 3:
            if (w.values.staff_kinds != all_staff_kinds && staff_shown_as(ChefIn::kind_staff) &&
                c.page == ChefIn::page_hire && c.hire_no.is_created())
                w.mark_rect(int16_t(c.x1 + 25), c.hire_no.y1, c.hire_no.x2, c.hire_no.y2);
            break;
        case 4:
            if (!interior_panel.is_visible())
                mark_button(w, bar(BotBar::bt_interior));
            else
                w.mark_interior_item(3, 0, desk_type);
            break;
        case 5:
        case 6:
            if (!interior_panel.is_visible())
                mark_button(w, bar(BotBar::bt_interior));
            else if (interior_panel.adjust_item_button.is_created())
                w.mark_rect(interior_panel.adjust_item_button.x1, interior_panel.adjust_item_button.y1,
                            interior_panel.delete_item_button.x2, interior_panel.delete_item_button.y2);
            break;
        case 7:
            if (!staff_shown()) mark_button(w, bar(BotBar::bt_chef));
            break;
        case 8:
            if (staff_shown())
                mark_button(w, c.switch_button);
            else
                mark_button(w, bar(BotBar::bt_chef));
            break;
        case 9:
            if (!staff_shown())
                mark_button(w, bar(BotBar::bt_chef));
            else if (c.person_kind == ChefIn::kind_list)
                mark_porter_rows(w);
            else
                mark_button(w, c.switch_button);
            break;
        case 10:
            if (staff_shown_as(ChefIn::kind_staff))
                w.mark_rect(c.raise_button.x1, c.raise_button.y1, c.fire_button.x2, c.fire_button.y2);
            else if (!staff_shown())
                mark_button(w, bar(BotBar::bt_chef));
            break;
        case 11:
            if (city_view.get_firm()->get_open_state() != 1) mark_button(w, bar(BotBar::bt_open));
            break;
        case 12:
            w.mark_rect(bar(BotBar::bt_speed1).x1, bar(BotBar::bt_speed1).y1, bar(BotBar::bt_speed4).x2,
                        bar(BotBar::bt_speed4).y2);
            break;
        case 13:
            mark_button(w, bar(BotBar::bt_play));
            break;
        case 15:
        case 16:
            if (!report_shown())
                mark_button(w, bar(BotBar::bt_report));
            else if (step == 16 && report_panel.page != Report::book_page)
                mark_button(w, report_panel.page_buttons[Report::book_page]);
            break;
        case 17:
            if (report_on(Report::book_page) && book.is_visible())
                w.mark_rect(book.page_buttons[RepoRepo::rating_page].x1,
                            book.page_buttons[RepoRepo::rating_page].y1,
                            book.page_buttons[RepoRepo::comments_page].x2,
                            book.page_buttons[RepoRepo::comments_page].y2);
            else if (!report_shown())
                mark_button(w, bar(BotBar::bt_report));
            else
                mark_button(w, report_panel.page_buttons[Report::book_page]);
            break;
        case 18:
            if (report_on(Report::book_page))
                mark_button(w, book.page_buttons[RepoRepo::rating_page]);
            else
                mark_report_way(w);
            break;
        case 19:
            if (report_on(Report::book_page)) {
                if (book.is_visible() && book.page == RepoRepo::rating_page) {
                    const int x = Report::origin_x(), y = Report::origin_y();
                    w.mark_rect(int16_t(x + 128), int16_t(y + 152), int16_t(x + 563), int16_t(y + 248));
                }
            } else {
                mark_report_way(w);
            }
            break;
        case 20:
            if (!report_shown())
                mark_button(w, bar(BotBar::bt_report));
            else if (report_panel.page != Report::goals_page)
                mark_button(w, report_panel.page_buttons[Report::goals_page]);
            break;
        case 21: {
            const RepoGoal& g = report_goal_panel;
            if (!report_shown())
                mark_button(w, bar(BotBar::bt_report));
            else if (report_panel.page != Report::goals_page)
                mark_button(w, report_panel.page_buttons[Report::goals_page]);
            else if (g.score_tab.is_created() && g.goal_tab.is_created())
                w.mark_rect(g.score_tab.x1, g.score_tab.y1, g.goal_tab.x2, g.score_tab.y2);
            break;
        }
        default:
            break;
    }
}

// Arrows at the window's own Next, over the window.
void mark(TutorIn& w, uint8_t layer) {
    if (!(layer & 1) || !has_restaurant_floor() || !w.is_expanded()) return;
    switch (tutorial.get_step_no()) {
        case 3:
            if (w.values.staff_kinds == all_staff_kinds) mark_button(w, w.next_button);
            break;
        case 15:
            if (report_shown()) mark_button(w, w.next_button);
            break;
        case 16:
            if (report_on(Report::book_page)) mark_button(w, w.next_button);
            break;
        default:
            break;
    }
}

void frame(TutorIn& w) {
    if (!has_restaurant_floor()) return;
    TutorIn::LessonValues& v = w.values;
    const int step = tutorial.get_step_no();
    bool advance = false;
    switch (step) {
        case 0:
            advance = staff_shown();
            if (advance) {
                city_view.set_room(0);
                v.staff_kinds = 0;
                v.item_count = 0;
            }
            break;
        case 1:
            advance = staff_shown() && chef_panel.page == ChefIn::page_hire;
            break;
        case 2:
            advance = staff_shown_as(ChefIn::kind_staff);
            break;
        case 3:
            if (v.staff_kinds != all_staff_kinds) v.staff_kinds |= staff_kind_bits();
            advance = v.staff_kinds == all_staff_kinds && next_pressed(w);
            if (advance) {
                v.item_count = int16_t(desk_count());
                city_view.set_room(0);
                chef_panel.hide();
                city_view.facing = 0;
            }
            break;
        case 4:
            advance = desk_count() > v.item_count;
            break;
        case 7:
            advance = staff_shown();
            break;
        case 8:
            advance = next_pressed(w) || staff_shown_as(ChefIn::kind_list);
            break;
        case 9:
            advance = staff_shown() && selected_staff_is_porter();
            break;
        case 11:
            advance = city_view.get_firm()->get_open_state() == 1;
            break;
        case 12:
            advance = next_pressed(w);
            if (advance) {
                v.speed_changed = 0;
                v.start_speed = uint8_t(game_speed());
            }
            break;
        case 13: {
            const int speed = game_speed();
            if (speed != v.start_speed) v.speed_changed = 1;
            advance = v.speed_changed && speed == v.start_speed;
            if (advance) bot_menu_bar.set_game_speed(0, 0);
            break;
        }
        case 15:
            advance = report_shown();
            break;
        case 16:
            advance = report_on(Report::book_page);
            break;
        case 20:
            advance = report_on(Report::goals_page);
            break;
        case 21:
            advance = report_on(Report::goals_page) && report_goal_panel.view == RepoGoal::conditions_view;
            break;
        case 5:
        case 6:
        case 10:
        case 14:
        case 17:
        case 18:
        case 19:
        case 22:
            advance = next_pressed(w);
            break;
        default:
            break;
    }
    if (advance) tutorial.next_step();
}

}  // namespace

const Routines lesson_3 = {input, pointer, mark, frame};

}  // namespace tutor_lessons
