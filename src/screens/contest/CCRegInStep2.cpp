// Step 2 of the registration, in the ready contest hall: the candidate
// chefs, their skills over the turntable, Join, Drop and Enter.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "game/Tutorial.h"
#include "game/characters/ModelRes.h"
#include "screens/contest/CCRegIn.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

namespace {

const Color white{255, 255, 255, 255};
const Color black{0, 0, 0, 255};
constexpr int cursor_chef = 7, cursor_normal = 1;
const char* const course_bars[6] = {"", "bevBar", "appBar", "soupBar", "mainBar", "desBar"};

UnitChef* chef_of(int16_t unit_id) {
    Unit* u = unit_id ? unit_array.get(unit_id) : nullptr;
    return u ? u->as_chef() : nullptr;
}

const char* staff_name(int16_t unit_id) {
    const UnitChef* c = chef_of(unit_id);
    return c ? c->get_staff_name() : "";
}

}  // namespace

void CCRegIn::build_skill_lines(int16_t unit_id) {
    skill_lines.clear();
    UnitChef* c = chef_of(unit_id);
    for (int16_t t = 1; t <= 5; ++t) {
        skill_lines.push_back({0, t});
        const size_t heading = skill_lines.size();
        for (int k = 1; c && k <= c->get_experience_count(); ++k) {
            const RecipeExperience* e = c->get_recipe_experience(k);
            if (e && CookCont::is_valid_recipe(e->recipe) && recipe_res.get_recipe(e->recipe)->type == t)
                skill_lines.push_back({1, int16_t(k)});
        }
        if (skill_lines.size() == heading) skill_lines.pop_back();
    }
    skill_bar.set_range(1, int32_t(skill_lines.size()), 1);
}

void CCRegIn::draw_step2(uint8_t layer) {
    if ((layer & 4) && definition) {
        const int team = std::min(int(definition->team_size), CookCont::max_team_size);
        font_verdana.draw_text(x1 + 16, y1 + 48, txt_ckcont.ckcont_ccstep1_10(), black);
        font_verdana.draw_text(x1 + 16, y1 + 69, txt_ckcont.ckcont_ccstep1_11(), black);
        font_verdana.draw_text(x1 + 16, y1 + 82, txt_ckcont.ckcont_ccstep1_1(team), white);
        font_verdana.draw_text(x1 + 16, y1 + 108, txt_ckcont.ckcont_ccstep1_12(), black);
        font_verdana.draw_text(x1 + 16, y1 + 122,
                               txt_ckcont.ckcont_ccstep1_2(int32_t(definition->rounds.size())), white);
        if (const int16_t c = single_recipe_class()) {
            font_verdana.draw_text(x1 + 16, y1 + 149, txt_ckcont.ckcont_ccstep1_13(), black);
            font_verdana.draw_text_wrapped(x1 + 16, y1 + 162, x1 + 115, y1 + 187,
                                           recipe_res.get_recipe_class(c)->name, white, 2);
        }
        if (const std::string list = ingredient_list(",\n"); !list.empty()) {
            font_verdana.draw_text(x1 + 16, y1 + 189, txt_ckcont.ckcont_ccstep1_21(), black);
            font_verdana.draw_text_wrapped(x1 + 16, y1 + 202, x1 + 115, y1 + 227, list.c_str(), white, 2);
        }
        if (get_entrant_count() > 1)
            font_verdana.draw_text_wrapped(x1 + 128, y1 + 50, x1 + 598, y1 + 85,
                                           txt_ckcont.ckcont_ccstep1_22(), white);
        if (current_entrant >= 1 && contest) {
            const int16_t id = get_entrant(current_entrant)->unit_id;
            const char* name = staff_name(id);
            const int check = contest->check_chef(id);
            const char* status;
            if (get_entrant_count() == 1)
                status = check == CookCont::chef_unfit ? txt_ckcont.ckcont_ccstep1_31(name)
                                                       : txt_ckcont.ckcont_ccstep1_35(name);
            else if (is_entrant_registered(current_entrant))
                status = txt_ckcont.ckcont_ccstep1_26(name);
            else if (check == CookCont::chef_team_full)
                status = txt_ckcont.ckcont_ccstep1_27();
            else if (check == CookCont::chef_unfit)
                status = txt_ckcont.ckcont_ccstep1_31(name);
            else
                status = txt_ckcont.ckcont_ccstep1_23(name);
            font_verdana.draw_text_box(x1 + 10, y1 + 352, x1 + 350, y1 + 388, status, black, 0, 0, 1, 2, 0,
                                       1.0f, 1.0f, 3);
        }
    }
    join_button.move(int16_t(x1 + 360), int16_t(y1 + 360), int16_t(x1 + 480), int16_t(y1 + 385), 0);
    join_button.draw(layer);
    help.set_item(int16_t(x1 + hot_x1), int16_t(y1 + hot_y1), int16_t(x1 + hot_x2), int16_t(y1 + hot_y2),
                  "CCS2ViCh");
    join_button.set_help_key("CCS2JOIN");
    const bool several = contest && contest->get_competitor_count() > 1;
    drop_button.set_help_key(several ? "CCS2DRO2" : "CCS2DRO1");
    enter_button.set_help_key(several ? "CCS2ENT2" : "CCS2ENT1");
}

void CCRegIn::draw_skill_panel(uint8_t layer) {
    UnitChef* c = get_entrant_chef(current_entrant);
    if (!(layer & 1) || !c) return;
    view_2d.draw_image(int16_t(x1 + 140), int16_t(y1 + 88), "cskpanel", frame_set, white);
    const int rows[3] = {118, 134, 150}, columns[4] = {168, 196, 224, 252};
    for (int r = 0; r < 3; ++r)
        for (int t = 0; t < 4; ++t) {
            const int16_t cuisine = int16_t(3 - r), course = int16_t(t + 2);
            const int x = columns[t];
            const int end = int(float(x) + c->get_category_skill(cuisine, course) / 100.0f * 19.0f);
            view_2d.draw_image(int16_t(x1 + x), int16_t(y1 + rows[r]), "CSKBARFU", frame_set, white, 0, 0, 0,
                               -1, -1, -1, -1, 0, int16_t(x1 + end), -1);
        }
}

void CCRegIn::draw_skill_lines(uint8_t layer) {
    UnitChef* c = get_entrant_chef(current_entrant);
    if (!c) return;
    const int first = skill_bar.get_position();
    const int last = std::min(first + skill_rows - 1, int(skill_lines.size()));
    for (int j = std::max(first, 1); j <= last; ++j) {
        const SkillLine& line = skill_lines[size_t(j) - 1];
        const int y = y1 + 96 + 16 * (j - first);
        if (line.kind == 0) {
            const int t = std::clamp<int>(line.value, 1, 5);
            if (layer & 1)
                view_2d.draw_image(int16_t(x1 + 456), int16_t(y), course_bars[t], frame_set, white);
            if ((layer & 4) && CookCont::is_valid_type(line.value))
                font_verdana.draw_text_centered(x1 + 471, y + 2, x1 + 581, y + 13,
                                                recipe_res.get_recipe_type(line.value)->name, white);
            continue;
        }
        const RecipeExperience* e = c->get_recipe_experience(line.value);
        if (!e || !CookCont::is_valid_recipe(e->recipe)) continue;
        if (layer & 1) {
            view_2d.draw_image(int16_t(x1 + 456), int16_t(y), j % 2 == 0 ? "rsk1" : "rsk2", frame_set, white);
            const float t = 1.0f - e->experience / 100.0f;
            const int cut = int(10.0f * t);
            view_2d.draw_image(int16_t(x1 + 459), int16_t(y + 3 + cut), "sbar_p", frame_set, white, 0, 0, 0,
                               -1, int16_t(cut), -1, -1);
        }
        if (layer & 4) {
            const char* name = recipe_res.get_recipe(e->recipe)->name;
            font_verdana.draw_text_wrapped(x1 + 471, y + 2, x1 + 581, y + 13, name, white, 2);
            help.set_item_text(int16_t(x1 + 471), int16_t(y + 2), int16_t(x1 + 581), int16_t(y + 13),
                               txt_help2.help2_ccstep1_1(), name);
        }
    }
}

void CCRegIn::draw_step2_skills(uint8_t layer) {
    if (!is_visible() || step != 2 || !contest || contest->get_state() != CookCont::state_ready) return;
    const int team = contest->get_team_size();
    if (get_entrant_count() > 1) {
        if (layer & 1) {
            view_2d.draw_image(int16_t(x1 + 136), int16_t(y1 + 296), "switcbox", frame_set, white);
            for (int k = 0; k < team; ++k)
                view_2d.draw_image(int16_t(x1 + 232 + 40 * k), int16_t(y1 + 304), "picbox", frame_set, white);
            int x = 232;
            for (int n = contest->get_competitor_count(); n >= 1; --n, x += 40) {
                const UniqueModel* m = chef_model(contest->get_competitor(n));
                if (m) view_2d.draw_image(int16_t(x1 + x), int16_t(y1 + 304), m->model_name, face_set, white);
            }
        }
        if (layer & 4)
            font_verdana.draw_text_centered(x1 + 138, y1 + 296, x1 + 222, y1 + 314,
                                            txt_ckcont.ckcont_ccstep1_24(), white);
    }
    for (Button* arrow : {&right_button, &left_button}) {
        if (get_entrant_count() > 1)
            arrow->show();
        else
            arrow->hide();
        arrow->draw(layer);
    }
    if (contest->get_competitor_count() >= 1)
        enter_button.show();
    else
        enter_button.hide();
    enter_button.draw(layer);
    drop_button.draw(layer);
    if (current_entrant < 1 || !skills_shown || chef_camera.is_moving()) return;
    draw_skill_panel(layer);
    draw_skill_lines(layer);
    if (layer & 4) {
        font_verdana.draw_text_box(x1 + 140, y1 + 85, x1 + 275, y1 + 95, txt_ckcont.ckcont_ccstep1_43(),
                                   black);
        font_verdana.draw_text_box(x1 + 456, y1 + 86, x1 + 584, y1 + 96, txt_ckcont.ckcont_ccstep1_42(),
                                   black);
    }
    // Ten lines at once down to y 256; the bar only for more.
    skill_bar.set_visible_count(skill_rows);
    skill_bar.move(-1, -1, -1, int16_t(y1 + 256));
    if (int(skill_lines.size()) > skill_rows)
        skill_bar.show();
    else
        skill_bar.hide();
    skill_bar.draw(layer);
}

void CCRegIn::press_step2_join() {
    const Entrant* e = get_entrant(current_entrant);
    if (!e || !contest) return;
    int16_t removed = 0;
    if (contest->get_team_size() == 1)
        for (int n = contest->get_competitor_count(); n >= 1; --n) {
            removed = contest->get_competitor(n);
            contest->remove_competitor(n);
        }
    if (contest->check_chef(e->unit_id) == CookCont::chef_fits) {
        contest->add_competitor(e->unit_id);
        join_button.hide();
        drop_button.show();
    } else if (removed && chef_of(removed)) {
        contest->add_competitor(removed);
    }
}

void CCRegIn::press_drop() {
    if (!contest) return;
    if (get_entrant_count() > 1) {
        const Entrant* e = get_entrant(current_entrant);
        for (int n = contest->get_competitor_count(); e && n >= 1; --n)
            if (contest->get_competitor(n) == e->unit_id) {
                contest->remove_competitor(n);
                break;
            }
        show_join_or_drop();
        return;
    }
    step = 1;
    remove_competitors();
    join_button.show();
    forget_button.show();
    enter_button.hide();
    drop_button.hide();
}

void CCRegIn::step_entrant(int delta) {
    if (current_entrant < 1) return;
    const int n = get_entrant_count();
    current_entrant = int16_t(current_entrant + delta);
    if (current_entrant > n) current_entrant = 1;
    if (current_entrant < 1) current_entrant = int16_t(n);
    build_skill_lines(get_entrant(current_entrant)->unit_id);
    face_current_entrant(true);
    show_join_or_drop();
}

int CCRegIn::detect_step2() {
    if (chef_camera.update_transition()) chef_view.set_camera(chef_camera.current);
    if (chef_camera.is_moving()) return 1;
    const bool over_chef = mouse.in_area(x1 + hot_x1, y1 + hot_y1, x1 + hot_x2, y1 + hot_y2) != 0;
    mouse_cursor.set_shape(over_chef ? cursor_chef : cursor_normal);
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0 || mouse.key_code == TextBox::key_escape) {
        if (tutorial.get_lesson() == 0) {
            step = 1;
            join_button.show();
            forget_button.show();
            enter_button.hide();
            drop_button.hide();
        }
        return 1;
    }
    if (join_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        press_step2_join();
        return 1;
    }
    if (drop_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        press_drop();
        return 1;
    }
    if (enter_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        if (contest && contest->get_competitor_count() >= 1) {
            contest->start();
            hide();
        }
        return 1;
    }
    if (left_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        step_entrant(1);
        return 1;
    }
    if (right_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        step_entrant(-1);
        return 1;
    }
    skill_bar.mark_drawn();
    if (skill_bar.detect()) return 1;
    if (over_chef && mouse.click_in_area(x1 + hot_x1, y1 + hot_y1, x1 + hot_x2, y1 + hot_y2, 0)) {
        toggle_skill_zoom();
        return 1;
    }
    return 0;
}
