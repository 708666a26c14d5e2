// Step 1 of the registration: the contest's terms, Join and Forget, and the
// box that lists why the company may not join.
#include <algorithm>
#include <cstring>
#include <string>

#include "city/City.h"
#include "core/text/CharPtr.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/AwardArray.h"
#include "game/characters/CityRes.h"
#include "game/characters/CookContNameRes.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/CCRegIn.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"

namespace {

const Color white{255, 255, 255, 255};
const Color black{0, 0, 0, 255};
constexpr size_t terms_text_size = 400;
const char* const national_awards[] = {"Italian National Cooking Contest 11",
                                       "French National Cooking Contest 11",
                                       "American National Cooking Contest 11"};
constexpr int refusal_width = 400, refusal_text_width = 339;

// The text cut to `size` - 1 bytes at a character boundary.
void cut_text(std::string& text, size_t size) {
    if (text.size() < size) return;
    CharPtr p(text.c_str());
    size_t keep = 0;
    while (p.get_char()) {
        const size_t at = size_t(p.next().get() - text.c_str());
        if (at > size - 1) break;
        keep = at;
    }
    text.resize(keep);
}

Group* player_company() {
    Group* g = group_array.get(1);
    return g && g->as_player_group() ? g : nullptr;
}

const char* recipe_name(int n) {
    return CookCont::is_valid_recipe(n) ? recipe_res.get_recipe(n)->name : "";
}

const char* ingredient_name(int n) {
    return CookCont::is_valid_ingredient(n) ? ingred_res.get(n)->name : "";
}

int row_height() {
    return font_verdana.line_height + 2;
}

// The wrapped text's height at the box's width: its lines, each a row.
int wrapped_height(const std::string& text) {
    int lines = 0, per_page = 0;
    font_verdana.measure_text_wrapped(0, 0, refusal_text_width - 1, 30000, text.c_str(), 2, &lines,
                                      &per_page);
    return lines * row_height();
}

// Appends `name` and ", " to a bounded list.
void append_name(std::string& list, const char* name) {
    list += name;
    list += ", ";
    cut_text(list, CCRegIn::list_size);
}

std::string without_separator(std::string list) {
    if (list.size() >= 2 && list.compare(list.size() - 2, 2, ", ") == 0) list.resize(list.size() - 2);
    return list;
}

std::string part(const char* text) {
    std::string s = text ? text : "";
    cut_text(s, CCRegIn::part_size);
    return s;
}

}  // namespace

const char* CCRegIn::contest_title(const CookContDef* d) {
    const int n = d ? d->contest_name : 0;
    return n >= 1 && n <= cook_cont_name_res.count() ? cook_cont_name_res.get(n)->name : "";
}

std::string CCRegIn::ingredient_list(const char* separator) const {
    std::string list;
    if (!definition) return list;
    const auto& rounds = definition->rounds;
    for (size_t r = 0; r < rounds.size(); ++r)
        for (auto it = rounds[r].ingredients.rbegin(); it != rounds[r].ingredients.rend(); ++it) {
            const int16_t i = *it;
            if (!CookCont::is_valid_ingredient(i)) continue;
            const bool earlier =
                std::any_of(rounds.begin(), rounds.begin() + ptrdiff_t(r), [&](const auto& e) {
                    return std::find(e.ingredients.begin(), e.ingredients.end(), i) != e.ingredients.end();
                });
            const bool listed = std::find(rounds[r].ingredients.rbegin(), it, i) != it;
            if (earlier || listed) continue;
            if (!list.empty()) list += separator;
            list += ingredient_name(i);
        }
    cut_text(list, terms_text_size + 1);
    return list;
}

int16_t CCRegIn::single_recipe_class() const {
    int16_t found = 0;
    if (!definition) return 0;
    for (const CookContDef::Round& r : definition->rounds) {
        if (!CookCont::is_valid_class(r.recipe_class)) continue;
        if (found && found != r.recipe_class) return 0;
        found = r.recipe_class;
    }
    return found;
}

std::string CCRegIn::round_task(int round) const {
    if (!definition || round < 1 || round > int(definition->rounds.size())) return {};
    const CookContDef::Round& r = definition->rounds[size_t(round) - 1];
    if (CookCont::is_valid_recipe(r.recipe)) return recipe_name(r.recipe);
    const bool has_class = CookCont::is_valid_class(r.recipe_class),
               has_type = CookCont::is_valid_type(r.recipe_type);
    if (!has_class && !has_type) return txt_ckcont.ckcont_ccstep1_34();
    std::string task = txt_ckcont.ckcont_ccstep1_32();
    if (has_class) task += std::string(" ") + recipe_res.get_recipe_class(r.recipe_class)->name;
    if (has_type)
        task += std::string(" ") + recipe_res.get_recipe_type(r.recipe_type)->name;
    else
        task += std::string(" ") + txt_ckcont.ckcont_ccstep1_33();
    return task;
}

void CCRegIn::draw_info_box(int16_t y, int16_t side_end, uint8_t layer) {
    if (!(layer & 1)) return;
    auto image = [&](int x, int iy, const char* name, int sx2, int sy2) {
        view_2d.draw_image(int16_t(x1 + x), int16_t(y1 + iy), name, frame_set, white, 0, 0, 0, -1, -1, -1, -1,
                           0, int16_t(sx2 < 0 ? -1 : x1 + sx2), int16_t(sy2 < 0 ? -1 : y1 + sy2));
    };
    image(128, y, "infobTL", -1, -1);
    image(136, y, "infobt1p", 591, -1);
    image(592, y, "infobTR", -1, -1);
    image(128, y + 16, "infobl1p", -1, side_end);
    image(136, y + 16, "infob1pi", 591, side_end);
    image(592, y + 16, "infobr1p", -1, side_end);
    image(128, side_end + 1, "infobBL", -1, -1);
    image(136, side_end + 1, "infobb1p", 591, -1);
    image(592, side_end + 1, "infobBR", -1, -1);
}

void CCRegIn::draw_step1(uint8_t layer) {
    draw_info_box(56, 143, layer);
    draw_info_box(168, 255, layer);
    draw_info_box(296, 335, layer);
    if (layer & 2)
        view_2d.draw_line(int16_t(x1 + 128), int16_t(y1 + 280), int16_t(x1 + 600), int16_t(y1 + 280), white,
                          white);
    if ((layer & 4) && definition) {
        const City* city = city_view.get_city();
        const int record = city ? city->city_res_id : 0;
        const CityRecord* city_record =
            record >= 1 && record <= city_res.count() ? city_res.get(record) : nullptr;
        font_verdana.draw_text(x1 + 16, y1 + 308, txt_ckcont.ckcont_ccstep1_8(), black);
        font_verdana.draw_text(x1 + 16, y1 + 322, city_record ? city_record->display_name : "", white);
        font_verdana.draw_text(x1 + 16, y1 + 337, txt_ckcont.ckcont_ccstep1_9(), black);
        const float prize = definition->prizes.empty() ? 0.0f : definition->prizes.front().money;
        font_verdana.draw_text(x1 + 16, y1 + 352, Misc::format_float(prize, 2), white);
        font_verdana.draw_text_right(x1 + 350, y1 + 366, txt_ckcont.ckcont_ccstep1_19(), black);

        font_verdana.draw_text_centered(x1 + 130, y1 + 56, x1 + 598, y1 + 71, txt_ckcont.ckcont_ccstep1_10(),
                                        white);
        const int rows = row_height();
        int y = y1 + 72;
        auto row = [&](const char* label, const std::string& value) {
            font_verdana.draw_text_right(x1 + 278, y, label, black);
            font_verdana.draw_text(x1 + 283, y, value.c_str(), black);
            y += rows;
        };
        const int team = std::min(int(definition->team_size), CookCont::max_team_size);
        row(txt_ckcont.ckcont_ccstep1_11(), txt_ckcont.ckcont_ccstep1_1(team));
        row(txt_ckcont.ckcont_ccstep1_12(), txt_ckcont.ckcont_ccstep1_2(int32_t(definition->rounds.size())));
        if (const int16_t c = single_recipe_class())
            row(txt_ckcont.ckcont_ccstep1_13(), recipe_res.get_recipe_class(c)->name);
        if (const std::string list = ingredient_list(", "); !list.empty())
            row(txt_ckcont.ckcont_ccstep1_14(), list);

        font_verdana.draw_text_centered(x1 + 130, y1 + 168, x1 + 598, y1 + 183,
                                        txt_ckcont.ckcont_ccstep1_20(), white);
        y = y1 + 184;
        for (int i = 1; i <= int(definition->rounds.size()); ++i, y += rows) {
            font_verdana.draw_text_right(x1 + 278, y, txt_ckcont.ckcont_ccstep1_16(i), black);
            const int16_t recipe = definition->rounds[size_t(i) - 1].recipe;
            const std::string task = round_task(i);
            font_verdana.draw_text_wrapped(x1 + 283, y, x1 + 598, y + rows, task.c_str(), black, 2);
            if (CookCont::is_valid_recipe(recipe) && !refusal_shown)
                help.set_item_text(int16_t(x1 + 283), int16_t(y), int16_t(x1 + 598), int16_t(y + rows),
                                   txt_help2.help2_ccstep1_1(), task.c_str());
        }

        font_verdana.draw_text_centered(x1 + 130, y1 + 296, x1 + 598, y1 + 311,
                                        txt_ckcont.ckcont_ccstep1_18(), white);
        font_verdana.draw_text_box(x1 + 130, y1 + 312, x1 + 598, y1 + 342,
                                   txt_ckcont.ckcont_ccstep1_3(definition->fee), black, 0, 0, 1, 2, 0, 1.0f,
                                   1.0f, 2);
    }
    join_button.move(int16_t(x1 + 488), int16_t(y1 + 360), int16_t(x1 + 608), int16_t(y1 + 385), 0);
    join_button.draw(layer);
    join_button.set_help_key("CCS1Join");
}

void CCRegIn::remove_competitors() {
    if (!contest) return;
    for (int n = contest->get_competitor_count(); n >= 1; --n) contest->remove_competitor(n);
}

void CCRegIn::close_contest() {
    remove_competitors();
    if (sys.view_mode == view_modes::place)
        place_view.close_place();
    else
        place_view.close_contest_screens();
}

void CCRegIn::show_join_or_drop() {
    if (is_entrant_registered(current_entrant)) {
        drop_button.show();
        join_button.hide();
    } else {
        drop_button.hide();
        join_button.show();
    }
}

void CCRegIn::press_join() {
    if (!contest) return;
    if (!contest->can_register(get_entrant_ids())) {
        refusal_shown = 1;
        ok_button.show();
        return;
    }
    city_view.camera.end_transition();
    if (sys.view_mode != view_modes::place) {
        contest->set_state(CookCont::state_set_up);
        place_view.open_place(contest->get_place_id());
        sys.set_view_mode(view_modes::place, true);
    }
    if (get_entrant_count() == 1 && current_entrant >= 1 && !is_entrant_registered(current_entrant) &&
        contest->check_chef(entrants[0].unit_id) == CookCont::chef_fits)
        contest->add_competitor(entrants[0].unit_id);
    show_join_or_drop();
    forget_button.hide();
    enter_button.show();
    step = 2;
}

int CCRegIn::detect_step1() {
    update_camera();
    if (refusal_shown) {
        if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            refusal_shown = 0;
            ok_button.hide();
            close_contest();
        }
        return 1;
    }
    int used = 0;
    if (join_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        press_join();
        used = 1;
    } else if (close_button.detect(0, 0, -1, 0, 0, 0) > 0 || forget_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        close_contest();
        used = 1;
    }
    if (mouse.key_code == TextBox::key_escape) used = 1;
    return used;
}

std::vector<std::string> CCRegIn::refusal_parts() const {
    std::vector<std::string> parts;
    const CookContDef* d = definition;
    const char* name = contest_title(d);
    parts.push_back(
        part((std::string(txt_ckcont.ckcont_ccstep1_36(name)) + " " + txt_ckcont.ckcont_ccstep1_41() + "\n\n")
                 .c_str()));
    if (!d) return parts;
    const Group* company = player_company();
    if (d->grade == 2 && std::any_of(std::begin(national_awards), std::end(national_awards),
                                     [](const char* a) { return !award_array.find_award(a); }))
        parts.push_back(part(txt_ckcont.ckcont_ccstep1_44()));
    if (company && company->get_cash() < d->fee) parts.push_back(part(txt_ckcont.ckcont_ccstep1_37(name)));
    std::string missing, unknown;
    bool short_round = false;
    for (auto r = d->rounds.rbegin(); r != d->rounds.rend(); ++r) {
        if (!CookCont::is_valid_recipe(r->recipe)) continue;
        if (!recipe_array.find_recipe(r->recipe)) append_name(missing, recipe_name(r->recipe));
        int known = 0;
        for (auto i = r->ingredients.rbegin(); i != r->ingredients.rend(); ++i) {
            if (company && CookCont::is_valid_ingredient(*i) && company->knows_ingredient(*i))
                ++known;
            else
                append_name(unknown, ingredient_name(*i));
        }
        if (known < r->min_ingredients) short_round = true;
    }
    if (!missing.empty())
        parts.push_back(part(txt_ckcont.ckcont_ccstep1_38(without_separator(missing).c_str())));
    if (short_round) parts.push_back(part(txt_ckcont.ckcont_ccstep1_39(without_separator(unknown).c_str())));
    int required = 0, value = 0;
    bool passed = false;
    for (auto e = entrants.rbegin(); e != entrants.rend() && !passed; ++e) {
        Unit* u = unit_array.get(e->unit_id);
        UnitChef* c = u ? u->as_chef() : nullptr;
        if (!c) continue;
        passed = true;
        for (const CookContDef::Skill& s : d->skills) {
            float v = 0;
            if (CookCont::is_valid_recipe(s.recipe)) {
                v = c->get_recipe_skill(s.recipe);
                if (const int16_t k = c->find_recipe_experience(s.recipe))
                    v = std::max(v, c->get_recipe_experience(k)->experience);
            } else if (CookCont::is_valid_class(s.recipe_class) && CookCont::is_valid_type(s.recipe_type)) {
                v = c->get_category_skill(s.recipe_class, s.recipe_type);
            } else {
                continue;
            }
            if (int(v) < s.value) {
                required = s.value;
                value = int(v);
                passed = false;
                break;
            }
        }
    }
    if (!passed) parts.push_back(part(txt_ckcont.ckcont_ccstep1_40(name, required, value)));
    return parts;
}

void CCRegIn::draw_refusal_box(uint8_t layer) {
    if (!is_visible() || !refusal_shown) return;
    const std::vector<std::string> parts = refusal_parts();
    std::vector<int> heights;
    int m = 0;
    for (const std::string& p : parts) {
        heights.push_back(wrapped_height(p));
        m += heights.back();
    }
    const int bx1 = (display_mode.width - refusal_width) / 2, by1 = (display_mode.height - (m + 80)) / 2;
    const int bx2 = bx1 + refusal_width, by2 = by1 + m + 80;
    if (layer & 1) {
        view_2d.draw_nine_part_frame(int16_t(bx1), int16_t(by1), int16_t(bx2), int16_t(by2 - 50), "top",
                                     frame_set, white);
        auto image = [&](int x, int y, const char* name, int sx2, int sy2) {
            view_2d.draw_image(int16_t(x), int16_t(y), name, frame_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                               int16_t(sx2), int16_t(sy2));
        };
        image(bx1, by2 - 49, "panel_10", -1, by2 - 24);
        image(bx1 + 16, by2 - 49, "panel_11", bx2 - 24, by2 - 24);
        image(bx2 - 23, by2 - 49, "panel_12", -1, by2 - 24);
        image(bx1, by2 - 24, "panel_13", -1, -1);
        image(bx1 + 16, by2 - 24, "panel_14", bx2 - 24, -1);
        image(bx2 - 23, by2 - 24, "panel_15", -1, -1);
    }
    int y = by1 + 20;
    for (size_t i = 0; i < parts.size(); ++i) {
        const int h = heights[i];
        if (i == 0) {
            if (layer & 4)
                font_verdana.draw_text_wrapped(bx1 + 20, y, bx2 - 20, y + h, parts[i].c_str(), black, 2);
        } else if (!parts[i].empty()) {
            if (layer & 1) view_2d.draw_image(int16_t(bx1 + 20), int16_t(y + 3), "light_y", frame_set, white);
            if (layer & 4)
                font_verdana.draw_text_wrapped(bx1 + 35, y, bx2 - 20, y + h, parts[i].c_str(), black, 2);
        }
        y += h;
    }
    const int16_t w = int16_t(ok_button.x2 - ok_button.x1), hgt = int16_t(ok_button.y2 - ok_button.y1);
    ok_button.move(int16_t(bx2 - 45), int16_t(by2 - 45), int16_t(bx2 - 45 + w), int16_t(by2 - 45 + hgt), 0);
    ok_button.draw(layer);
}
