#include "screens/staff/Cust4Sel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "game/GameInterface.h"
#include "game/characters/ModelRes.h"
#include "screens/staff/PanelBars.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"

namespace {

constexpr Color white{255, 255, 255, 255};
constexpr Color black{0, 0, 0, 255};
constexpr uint16_t key_esc = 27;
constexpr const char* texture_name = "Cust4Sel";
constexpr const char* face_texture_name = "CFACE";
constexpr const char* course_bars[Cust4Sel::course_count] = {"bevBar", "appBar", "soupBar", "mainBar",
                                                             "desBar"};
// The skill grid: food categories by row, cooking methods by column.
constexpr int16_t grid_categories[3] = {3, 2, 1};
constexpr int16_t grid_rows[3] = {188, 204, 220};
constexpr int16_t grid_methods[4] = {2, 3, 4, 5};
constexpr int16_t grid_columns[4] = {180, 208, 236, 264};

// The picker whose owner-drawn parts are being drawn.
Cust4Sel* drawing = nullptr;

const RecipeRecord* recipe_record(int16_t recipe) {
    if (recipe < 1 || recipe > recipe_res.get_recipe_count()) return nullptr;
    return recipe_res.get_recipe(recipe);
}

const char* recipe_name(const RecipeRecord& r) {
    return r.shown_name[0] ? r.shown_name : r.name;
}

bool is_hidden(const Unit& u) {
    return (u.control_flags & Unit::flag_hidden_staff) != 0;
}

}  // namespace

Cust4Sel::~Cust4Sel() {
    // The texture cache may be gone by now.
    texture = face_texture = nullptr;
}

bool Cust4Sel::portrait_name(const UnitChef& chef, char* out, int size) {
    return portrait_name_of(chef.is_chef_with_own_model() ? chef.look.unique_model : int16_t(0),
                            chef.look.head, out, size);
}

bool Cust4Sel::portrait_name_of(int16_t unique_model, int16_t head, char* out, int size) {
    if (size < 1) return false;
    out[0] = 0;
    const char* name = nullptr;
    if (unique_model != 0) {
        const int n = unique_model;
        const UniqueModel* m =
            n >= 1 && n <= model_res.unique_count() ? model_res.get_unique_model(n) : nullptr;
        name = m ? m->model_name : nullptr;
    } else {
        const int n = head;
        const HeadModel* h = n >= 1 && n <= model_res.head_count() ? model_res.get_head(n) : nullptr;
        if (!h) return false;
        name = h->unit_kind == 2 ? "SPECIAL" : std::strchr(h->model_name, '0');
    }
    if (!name || !*name) return false;
    std::snprintf(out, size_t(size), "%s", name);
    return true;
}

int Cust4Sel::init() {
    width = panel_width;
    height = panel_height;
    x1 = int16_t((int(display_mode.width) - panel_width) / 2);
    y1 = int16_t((int(display_mode.height) - panel_height) / 2);
    x2 = int16_t(x1 + width - 1);
    y2 = int16_t(y1 + height - 1);
    const int16_t X = left(), Y = top();
    close_button.create(int16_t(x2 - 25), int16_t(Y + 2), &customer_dialog_res, "closeU", "closeD", "closeO",
                        nullptr, 1, 0, 0, 1, 1, 0, -1, -1);
    close_button.set_shortcut_key(key_esc);
    chef_bar.init(int16_t(X + 15), int16_t(Y + 110), int16_t(X + 435), int16_t(Y + 120), visible_chefs,
                  draw_chef_row_bar, 0, 1, 1);
    chef_bar.set_range(1, 1, 1);
    lines_bar.init(int16_t(X + 433), int16_t(Y + 151), int16_t(X + 443), int16_t(Y + 231), visible_lines,
                   draw_lines_bar, 0, 1, 1);
    lines_bar.set_range(1, 1, 1);
    selected = 0;
    select_frame = 1;
    select_stamp = 0;
    hide_time = 0;
    return 1;
}

int Cust4Sel::deinit() {
    release_textures();
    close_button.deinit();
    chef_bar.deinit();
    lines_bar.deinit();
    buttons.clear();
    lines.clear();
    selected = 0;
    return 1;
}

void Cust4Sel::release_textures() {
    for (Texture** t : {&texture, &face_texture}) release(*t);
}

// ---- Lists ----

void Cust4Sel::build_chef_list() {
    buttons.clear();
    selected = 0;
    if (Firm* firm = city_view.get_firm()) {
        for (int n = firm->get_staff_count(); n >= 1; --n) {
            Unit* u = firm->get_staff(n);
            if (!u || !u->as_chef() || is_hidden(*u)) continue;
            auto b = std::make_unique<Button>();
            b->create_rect(0, 0, 0, 0, draw_chef_button, 0, 0, 0, 1, 1);
            b->set_user_value(u->unit_number);
            if (u->unit_number == customer_dialog_panel.get_chosen_chef()) {
                b->set_down();
                selected = int16_t(buttons.size() + 1);
            }
            buttons.push_back(std::move(b));
        }
    }
    panel_bars::set_range(chef_bar, get_button_count(), visible_chefs);
    UnitChef* chef = get_button_chef(selected);
    build_skill_lines(chef ? chef->unit_number : 0);
}

void Cust4Sel::build_skill_lines(int32_t chef_unit) {
    lines.clear();
    Unit* u = chef_unit > 0 ? unit_array.get(chef_unit) : nullptr;
    UnitChef* chef = u ? u->as_chef() : nullptr;
    if (chef) {
        for (int16_t course = 1; course <= course_count; ++course) {
            const size_t heading = lines.size();
            lines.push_back({SkillLine::heading, course});
            for (int16_t k = 1; k <= chef->get_experience_count(); ++k) {
                const RecipeExperience* e = chef->get_recipe_experience(k);
                const RecipeRecord* r = e ? recipe_record(e->recipe) : nullptr;
                if (r && r->type == course) lines.push_back({SkillLine::recipe, k});
            }
            if (lines.size() == heading + 1) lines.pop_back();
        }
    }
    panel_bars::set_range(lines_bar, get_line_count(), visible_lines);
}

UnitChef* Cust4Sel::get_button_chef(int n) const {
    const Button* b = get_button(n);
    Unit* u = b && b->get_user_value() > 0 ? unit_array.get(b->get_user_value()) : nullptr;
    return u ? u->as_chef() : nullptr;
}

const Button* Cust4Sel::get_button(int n) const {
    return n >= 1 && n <= get_button_count() ? buttons[size_t(n - 1)].get() : nullptr;
}

const Cust4Sel::SkillLine* Cust4Sel::get_line(int n) const {
    return n >= 1 && n <= get_line_count() ? &lines[size_t(n - 1)] : nullptr;
}

int Cust4Sel::first_visible_button() const {
    return std::max(1, int(chef_bar.get_position()));
}

int Cust4Sel::last_visible_button() const {
    return std::min(get_button_count(), first_visible_button() + visible_chefs - 1);
}

// ---- Show, hide, per frame ----

void Cust4Sel::show() {
    Screen::show();
    select_frame = 1;
    select_stamp = sys.now;
    build_chef_list();
}

void Cust4Sel::hide() {
    Panel::hide();
    hide_time = sys.now;
    buttons.clear();
    lines.clear();
    selected = 0;
}

void Cust4Sel::process() {
    mark();
    if (!release_due(is_shown(), hide_time)) return;
    release_textures();
}

// ---- Input ----

void Cust4Sel::place_visible_buttons() {
    const int first = first_visible_button();
    for (int n = 1; n <= get_button_count(); ++n) {
        Button& b = *buttons[size_t(n - 1)];
        const int k = n - first;
        if (k < 0 || k >= visible_chefs) continue;
        const int16_t bx = int16_t(left() + 15 + button_step * k), by = int16_t(top() + 31);
        b.move(bx, by, int16_t(bx + 56), int16_t(by + 72), 0);
    }
}

void Cust4Sel::select_button(int n) {
    for (auto& b : buttons) b->set_up();
    buttons[size_t(n - 1)]->set_down();
    selected = int16_t(n);
    UnitChef* chef = get_button_chef(n);
    build_skill_lines(chef ? chef->unit_number : 0);
    select_frame = 1;
    select_stamp = sys.now;
}

int Cust4Sel::on_detect(uint8_t flag) {
    if (flag) return 0;
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    if (chef_bar.detect() || chef_bar.is_dragging()) return 1;
    if (lines_bar.detect() || lines_bar.is_dragging()) return 1;
    place_visible_buttons();
    for (int n = first_visible_button(); n <= last_visible_button(); ++n) {
        Button& b = *buttons[size_t(n - 1)];
        const bool twice = b.detect_double_click(0) != 0;
        if (!twice && b.detect(0, 0, -1, 0, 1, 0) != 1) continue;
        select_button(n);
        if (twice) {
            const int32_t unit = b.get_user_value();
            customer_dialog_panel.set_chosen_chef(int16_t(unit));
            customer_dialog_panel.load_chef_figure();
            const Cust4Dlg::Box& box = customer_dialog_panel.get_box(Cust4Dlg::customer_side);
            customer_dialog_panel.set_layout(box.x, box.y, 0, 0, 0, 0);
            hide();
        }
        return 1;
    }
    return 0;
}

// ---- Drawing ----

void Cust4Sel::draw_background(uint8_t layer) {
    const int16_t X = left(), Y = top();
    const auto* set = &customer_select_chef_res;
    if (layer & 1) {
        view_2d.draw_image(X, Y, "ChosLt", set, white);
        for (int16_t dx : {224, 296, 368}) view_2d.draw_image(int16_t(X + dx), Y, "chosCt", set, white);
        view_2d.draw_image(int16_t(x2 - 24), Y, "ChosRt", set, white);
        view_2d.draw_image(int16_t(X + 22), int16_t(Y + 200), "RMdata", set, white);
        view_2d.draw_image(int16_t(X + 152), int16_t(Y + 158), "cskpanel", set, white);
    }
    if (layer & 2) {
        view_2d.draw_line(int16_t(X + 144), int16_t(Y + 150), int16_t(X + 144), int16_t(Y + 230), white,
                          white);
        view_2d.draw_line(int16_t(X + 296), int16_t(Y + 128), int16_t(X + 296), int16_t(Y + 230), white,
                          white);
    }
    if (layer & 4) {
        font_verdana.draw_text_box(X + 10, Y + 5, X + 120, Y + 19, txt_cust4.cust4_cust4_1(), white);
        font_verdana.draw_text_box(X + 20, Y + 129, X + 170, Y + 143, txt_cust4.cust4_cust4_2(), white);
        font_verdana.draw_text_box(X + 11, Y + 200, X + 83, Y + 210, txt_cust4.cust4_cust4_3(), white);
        font_verdana.draw_text_box(X + 11, Y + 222, X + 83, Y + 232, txt_cust4.cust4_cust4_4(), white);
    }
}

void Cust4Sel::draw_chef_details(const UnitChef& chef, uint8_t layer) {
    const int16_t X = left(), Y = top();
    const auto* set = &customer_select_chef_res;
    if (layer & 1) {
        const int fame = panel_bars::gauge_pixels(chef.get_reputation(), gauge_span);
        const int skill = panel_bars::gauge_pixels(chef.get_skill(), gauge_span);
        view_2d.draw_image(int16_t(X + 84), int16_t(Y + 201), "guage", set, white, 0, 0, 0, -1, -1,
                           int16_t(fame - 1));
        view_2d.draw_image(int16_t(X + 84), int16_t(Y + 223), "guage", set, white, 0, 0, 0, -1, -1,
                           int16_t(skill - 1));
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column) {
                const float s = std::clamp(
                    chef.get_category_skill(grid_categories[row], grid_methods[column]), 0.0f, 100.0f);
                const int16_t gx = int16_t(X + grid_columns[column]);
                view_2d.draw_image(gx, int16_t(Y + grid_rows[row]), "CSKBARFU", set, white, 0, 0, 0, -1, -1,
                                   -1, -1, 0, int16_t(gx + int(grid_span * s / 100.0f)));
            }
    }
    if (layer & 4) {
        Firm* firm = city_view.get_firm();
        if (firm && firm->get_name()[0])
            font_verdana.draw_text_centered(X + 25, Y + 177, X + 128, Y + 191, firm->get_name(), black);
        font_verdana.draw_text_centered(X + 25, Y + 153, X + 128, Y + 167, chef.get_staff_name(), black);
        font_verdana.draw_text(X + 152, Y + 157, txt_advent.advent_advent_4(), black);
        font_verdana.draw_text(X + 302, Y + 142, txt_advent.advent_advent_5(), black);
    }
}

void Cust4Sel::draw_lines(uint8_t layer) {
    UnitChef* chef = get_button_chef(selected);
    if (!chef) return;
    const int16_t X = left(), Y = top();
    const auto* set = &customer_select_chef_res;
    const int first = std::max(1, int(lines_bar.get_position()));
    for (int n = first; n <= std::min(get_line_count(), first + visible_lines - 1); ++n) {
        const SkillLine& line = lines[size_t(n - 1)];
        const int16_t y = int16_t(Y + 151 + line_step * (n - first));
        if (line.kind == SkillLine::heading) {
            const int c = std::clamp(int(line.value), 1, course_count);
            if (layer & 1) view_2d.draw_image(int16_t(X + 302), y, course_bars[c - 1], set, white);
            const RecipeType* type =
                c <= recipe_res.get_recipe_type_count() ? recipe_res.get_recipe_type(c) : nullptr;
            if ((layer & 4) && type)
                font_verdana.draw_text_centered(X + 317, y + 2, X + 427, y + 13, type->name, white);
            continue;
        }
        const RecipeExperience* e = chef->get_recipe_experience(line.value);
        const RecipeRecord* r = e ? recipe_record(e->recipe) : nullptr;
        if (!r) continue;
        if (layer & 1) {
            view_2d.draw_image(int16_t(X + 302), y, n % 2 == 0 ? "rsk1" : "rsk2", set, white);
            const float f = 1.0f - std::clamp(e->experience, 0.0f, 100.0f) / 100.0f;
            const int cut = int(float(experience_bar) * f);
            if (cut < experience_bar)
                view_2d.draw_image(int16_t(X + 305), int16_t(y + 3 + cut), "sbar_p", set, white, 0, 0, 0, -1,
                                   int16_t(cut));
        }
        if (layer & 4) {
            font_verdana.draw_text_wrapped(X + 317, y + 2, X + 427, y + 13, recipe_name(*r), white);
            help.set_item_text(int16_t(X + 302), y, int16_t(X + 427), int16_t(y + line_step - 1),
                               txt_help2.help2_ccstep1_1(), recipe_name(*r));
        }
    }
}

int Cust4Sel::on_draw(uint8_t layer) {
    if (!texture) texture = texture_array.get_texture(texture_name, Texture::kind_2d);
    if (!face_texture) face_texture = texture_array.get_texture(face_texture_name, Texture::kind_2d);
    drawing = this;
    draw_background(layer);
    if (UnitChef* chef = get_button_chef(selected)) draw_chef_details(*chef, layer);
    place_visible_buttons();
    for (int n = first_visible_button(); n <= last_visible_button(); ++n) {
        Button& b = *buttons[size_t(n - 1)];
        b.draw(layer);
        if (!(layer & 4)) continue;
        UnitChef* chef = get_button_chef(n);
        const int16_t bx = int16_t(left() + 15 + button_step * (n - first_visible_button()));
        help.set_item_text(bx, int16_t(top() + 31), int16_t(bx + 56), int16_t(top() + 103),
                           txt_help2.help2_cust4dlg_1(),
                           txt_help2.help2_cust4dlg_2(chef && chef->get_gender() == 1 ? 1 : 0));
    }
    draw_lines(layer);
    close_button.draw(layer);
    chef_bar.draw(layer);
    lines_bar.draw(layer);
    drawing = nullptr;
    return 1;
}

int Cust4Sel::draw_chef_button(Button* button, uint8_t layer) {
    if (!drawing || !(layer & 1)) return 1;
    Unit* u = button->get_user_value() > 0 ? unit_array.get(button->get_user_value()) : nullptr;
    UnitChef* chef = u ? u->as_chef() : nullptr;
    const int16_t bx = button->x1, by = button->y1;
    char name[32];
    if (chef && portrait_name(*chef, name, sizeof name))
        view_2d.draw_image(bx, by, name, &chef_face_res, white);
    if (!button->is_down()) return 1;
    Cust4Sel& p = *drawing;
    if (sys.now - p.select_stamp >= select_step_ms) {
        p.select_frame = int16_t(p.select_frame % 3 + 1);
        p.select_stamp = sys.now;
    }
    char frame[16];
    std::snprintf(frame, sizeof frame, "select%d", p.select_frame);
    view_2d.draw_image(bx, by, frame, &customer_select_chef_res, white);
    const int b = Misc::round(3.0 * std::sin(double(Misc::get_time()) / 80.0));
    view_2d.draw_image(int16_t(button->x2 - 7 - b), int16_t(by + b - 10), "pointer",
                       &customer_select_chef_res, white);
    return 1;
}

int Cust4Sel::draw_chef_row_bar(ScrollBar* bar, uint8_t layer) {
    if (layer & 1) panel_bars::paint(*bar, &customer_select_chef_res, false);
    return 1;
}

int Cust4Sel::draw_lines_bar(ScrollBar* bar, uint8_t layer) {
    if (layer & 1) panel_bars::paint(*bar, &customer_select_chef_res, true);
    return 1;
}
