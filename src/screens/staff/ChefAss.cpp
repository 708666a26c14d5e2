#include "screens/staff/ChefAss.h"

#include <algorithm>
#include <cstdio>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/Ingredient.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/world/SupplRes.h"
#include "interior/Place.h"
#include "interior/goods/InventoryArray.h"
#include "interior/goods/InventoryItem.h"
#include "interior/placeview/PlaceView.h"
#include "screens/food/Food.h"
#include "screens/frontend/OpMenu.h"
#include "screens/staff/PanelBars.h"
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

// The panel whose owner-drawn parts are being drawn.
ChefAss* drawing = nullptr;

bool is_hidden(const Unit& u) {
    return (u.control_flags & Unit::flag_hidden_staff) != 0;
}

bool esc_pressed() {
    return mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == key_esc;
}

bool holds(const std::vector<int16_t>& ids, int16_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void image(int x, int y, const char* name) {
    view_2d.draw_image(int16_t(x), int16_t(y), name, &chef_assignment_res, white);
}

}  // namespace

ChefAss::~ChefAss() {
    // The texture cache may be gone by now.
    texture = nullptr;
}

bool ChefAss::is_listed(const InventoryItem& item, const Recipe& recipe) {
    if (item.kind != InventoryItem::kind_ingredient) return false;
    if (!recipe_res.find_recipe_ingredient(recipe.record, item.ingredient)) return false;
    const int n = recipe.find_ingredient(item.ingredient);
    const Ingredient* choice = n ? recipe.get_ingredient(n) : nullptr;
    return choice && choice->chosen;
}

// ---- Life ----

int ChefAss::init() {
    width = panel_width;
    height = panel_height;
    x1 = int16_t((int(display_mode.width) - panel_width) / 2);
    y1 = int16_t((int(display_mode.height) - panel_height) / 2);
    x2 = int16_t(x1 + width - 1);
    y2 = int16_t(y1 + height - 1);
    const int16_t X = left(), Y = top();
    const auto* set = &chef_assignment_res;
    auto make = [set](Button& b, int x, int y, const char* up, const char* down, const char* over,
                      const char* help_key) {
        b.create(int16_t(x), int16_t(y), set, up, down, over, nullptr, 1, 0, 0, 1, 1, 0, -1, -1);
        if (help_key) b.set_help_key(help_key);
    };
    make(ok_button, X + 263, Y + 246, "okU", "okD", "okH", nullptr);
    make(cancel_button, X + 295, Y + 246, "cancelU", "cancelD", "cancelH", nullptr);
    make(close_button, X + 319, Y, "closeU", "closeD", "closeH", "CloseInt");
    close_button.set_shortcut_key(key_esc);
    make(previous_button, X + 16, Y + 45, "ArLeUn", "ArLeSe", "ArLeH", "ChefAsPR");
    make(next_button, X + 152, Y + 45, "ArRiUn", "ArRiSe", "ArRiH", "ChefAsNE");
    assign_toggle.create_rect(int16_t(X + 144), int16_t(Y + 231), int16_t(X + 160), int16_t(Y + 247),
                              draw_toggle, 0, 0, 0, 1, 1);
    make(reset_button, X + 296, Y + 214, "resetU", "resetD", "resetH", "ChefAsIR");
    item_bar.init(int16_t(X + 315), int16_t(Y + 46), int16_t(X + 325), int16_t(Y + 206), visible_items,
                  draw_item_bar, 0, 1, 1);
    item_bar.set_range(1, 1, 1);
    update_toggle_help();
    figure.init(camera_x, camera_distance);
    figure.set_viewport(X + 18, Y + 71, X + 72, Y + 149);
    current = -1;
    hide_time = 0;
    contest_mode = 0;
    return 1;
}

int ChefAss::deinit() {
    figure.deinit();
    release(texture);
    for (Button* b : {&ok_button, &cancel_button, &close_button, &previous_button, &next_button,
                      &assign_toggle, &reset_button})
        b->deinit();
    item_bar.deinit();
    chef_list.clear();
    chosen_items.clear();
    item_buttons.clear();
    current = -1;
    return 1;
}

// ---- The model ----

UnitChef* ChefAss::get_chef(int n) const {
    const int16_t id = get_chef_id(n);
    Unit* u = id > 0 ? unit_array.get(id) : nullptr;
    return u ? u->as_chef() : nullptr;
}

FoodMenuDish* ChefAss::get_dish() const {
    FoodMenu* menu =
        food_menu_interface.menu_id > 0 ? food_menu_array.get(food_menu_interface.menu_id) : nullptr;
    return menu ? menu->get_dish(dish_number) : nullptr;
}

CookCont* ChefAss::get_contest() {
    Place* place = place_view.get_place();
    return place ? &place->cook_cont : nullptr;
}

Recipe* ChefAss::mode_recipe() const {
    int16_t number = 0;
    if (contest_mode) {
        const CookCont* contest = get_contest();
        number = contest ? contest->get_contest_recipe() : 0;
    } else if (offer_mode) {
        number = offer.recipe;
    } else if (const FoodMenuDish* dish = get_dish()) {
        number = dish->recipe_id;
    }
    // A recipe whose table record is gone (a damaged save) lists nothing.
    Recipe* recipe = number > 0 ? recipe_array.get(number) : nullptr;
    return recipe && recipe->record >= 1 && recipe->record <= recipe_res.get_recipe_count() ? recipe
                                                                                            : nullptr;
}

Button* ChefAss::get_item_button(int n) const {
    return n >= 1 && n <= get_item_count() ? item_buttons[size_t(n - 1)].get() : nullptr;
}

bool ChefAss::gated() const {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

// ---- Lists ----

void ChefAss::clear_lists() {
    chef_list.clear();
    chosen_items.clear();
    item_buttons.clear();
    current = -1;
    assigned_chef = 0;
}

void ChefAss::set_stepping_shown() {
    for (Button* b : {&previous_button, &next_button}) {
        if (get_chef_count() > 1)
            b->show();
        else
            b->hide();
    }
}

void ChefAss::collect_chefs() {
    if (Firm* firm = city_view.get_firm())
        for (int n = firm->get_staff_count(); n >= 1; --n) {
            Unit* u = firm->get_staff(n);
            if (u && u->as_chef() && !is_hidden(*u)) chef_list.push_back(int16_t(u->unit_number));
        }
    set_stepping_shown();
}

void ChefAss::build_chef_list() {
    if (!city_view.get_firm()) return;
    clear_lists();
    collect_chefs();
    const FoodMenuDish* dish = get_dish();
    const auto cook = dish ? std::find(chef_list.begin(), chef_list.end(), dish->chef) : chef_list.end();
    if (dish && dish->chef && cook != chef_list.end()) {
        current = int16_t(cook - chef_list.begin() + 1);
        assigned_chef = dish->chef;
        assign_toggle.set_down();
    } else if (!chef_list.empty()) {
        current = 1;
        assign_toggle.set_up();
    } else {
        return;
    }
    load_chef_figure(get_chef_id(current));
}

template <class IsDown>
void ChefAss::make_item_buttons(const Recipe* recipe, IsDown is_down) {
    item_buttons.clear();
    UnitChef* chef = get_chef(current);
    if (chef && recipe) {
        for (int n = 1; n <= chef->get_inventory_count(); ++n) {
            const InventoryItem* item = chef->get_inventory_item(n);
            if (!item || !is_listed(*item, *recipe)) continue;
            auto b = std::make_unique<Button>();
            b->create_rect(0, 0, 0, 0, draw_item_button, 0, 0, 0, 1, 1);
            b->set_user_value(item->id);
            if (is_down(item->id)) b->set_down();
            item_buttons.push_back(std::move(b));
        }
    }
    panel_bars::set_range(item_bar, get_item_count(), visible_items);
}

void ChefAss::build_item_buttons(int source) {
    FoodMenuDish* dish = get_dish();
    if (current < 1 || !dish) {
        panel_bars::set_range(item_bar, 0, visible_items);
        return;
    }
    const bool assigned = get_chef_id(current) == assigned_chef && assigned_chef != 0;
    make_item_buttons(mode_recipe(), [&](int16_t id) {
        if (!assigned) return false;
        if (source == from_chosen) return holds(chosen_items, id);
        for (int k = 1; k <= dish->get_inventory_count(); ++k)
            if (dish->get_inventory_item(k) == id) return true;
        return false;
    });
}

void ChefAss::capture_choice() {
    if (!get_dish() || current < 1) return;
    if (assign_toggle.is_down()) {
        assigned_chef = get_chef_id(current);
        chosen_items.clear();
        for (int n = get_item_count(); n >= 1; --n)
            if (item_buttons[size_t(n - 1)]->is_down())
                chosen_items.push_back(int16_t(item_buttons[size_t(n - 1)]->get_user_value()));
    } else if (get_chef_id(current) == assigned_chef) {
        assigned_chef = 0;
        for (auto& b : item_buttons) b->set_up();
        chosen_items.clear();
    }
}

// ---- Show, hide, per frame ----

void ChefAss::show(int16_t dish) {
    Screen::show();
    contest_mode = 0;
    dish_number = dish;
    assigned_chef = 0;
    setup_face_scene();
    build_chef_list();
    build_item_buttons(from_dish);
}

void ChefAss::show_for_contest(int16_t chef) {
    Screen::show();
    setup_face_scene();
    clear_lists();
    contest_mode = 1;
    assign_toggle.hide();
    Unit* u = chef > 0 ? unit_array.get(chef) : nullptr;
    if (u && u->as_chef()) {
        chef_list.push_back(chef);
        current = 1;
        load_chef_figure(chef);
    }
    set_stepping_shown();
    const CookCont* contest = get_contest();
    make_item_buttons(current > 0 ? mode_recipe() : nullptr, [contest](int16_t id) {
        return contest && contest->get_chosen_ingredient_list().find_last(id) != 0;
    });
}

void ChefAss::show_for_offer(int16_t chef, OfferLink link) {
    Screen::show();
    setup_face_scene();
    clear_lists();
    offer_mode = 1;
    contest_mode = 0;
    offer = std::move(link);
    assign_toggle.hide();
    collect_chefs();
    const auto listed = std::find(chef_list.begin(), chef_list.end(), chef);
    if (chef && listed != chef_list.end())
        current = int16_t(listed - chef_list.begin() + 1);
    else if (!chef_list.empty())
        current = 1;
    if (current >= 1) load_chef_figure(get_chef_id(current));
    build_offer_item_buttons();
}

void ChefAss::build_offer_item_buttons() {
    const std::vector<int16_t>* chosen = offer.chosen;
    make_item_buttons(current >= 1 ? mode_recipe() : nullptr,
                      [chosen](int16_t id) { return chosen && holds(*chosen, id); });
}

void ChefAss::hide() {
    hide_time = sys.now;
    contest_mode = offer_mode = 0;
    offer = {};
    assign_toggle.show();
    assign_toggle.set_up();
    clear_lists();
    clear_figure();
    Panel::hide();
}

void ChefAss::process() {
    mark();
    if (!release_due(is_shown(), hide_time)) return;
    release(texture);
}

// ---- The figure ----

void ChefAss::setup_face_scene() {
    figure.setup_scene();
}

void ChefAss::clear_figure() {
    figure.clear();
}

void ChefAss::load_chef_figure(int16_t unit) {
    Unit* u = unit > 0 ? unit_array.get(unit) : nullptr;
    if (u && u->as_chef())
        figure.load(*u, false);
    else
        figure.clear();
}

void ChefAss::render_view() {
    if (!is_visible() || gated()) return;
    figure.render();
}

// ---- Input ----

void ChefAss::place_item_buttons() {
    const int first = std::max(1, int(item_bar.get_position()));
    for (int n = 1; n <= get_item_count(); ++n) {
        const int k = n - first;
        if (k < 0 || k >= visible_items) continue;
        const int16_t y = int16_t(top() + 46 + item_step * k);
        item_buttons[size_t(n - 1)]->move(int16_t(left() + 184), y, int16_t(left() + 312), int16_t(y + 32),
                                          0);
    }
}

bool ChefAss::detect_item_rows() {
    place_item_buttons();
    const int first = std::max(1, int(item_bar.get_position()));
    for (int n = first; n <= std::min(get_item_count(), first + visible_items - 1); ++n) {
        Button& b = *item_buttons[size_t(n - 1)];
        if (!b.detect(0, 0, -1, 0, 0, 0)) continue;
        const InventoryItem* item = inventory_array.get(int(b.get_user_value()));
        if (item && b.is_down()) {
            for (auto& other : item_buttons) {
                if (other.get() == &b) continue;
                const InventoryItem* o = inventory_array.get(int(other->get_user_value()));
                if (o && o->kind == item->kind && o->ingredient == item->ingredient) other->set_up();
            }
        }
        return true;
    }
    return false;
}

void ChefAss::step_chef(int delta) {
    const int count = get_chef_count();
    if (current < 1 || count < 1) return;
    current = int16_t((current - 1 + delta + count) % count + 1);
    if (get_chef_id(current) == assigned_chef && assigned_chef)
        assign_toggle.set_down();
    else
        assign_toggle.set_up();
    load_chef_figure(get_chef_id(current));
}

int ChefAss::detect_contest() {
    CookCont* contest = get_contest();
    if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        if (contest) {
            IdList<int16_t>& chosen = contest->get_chosen_ingredient_list();
            chosen.clear();
            for (int n = get_item_count(); n >= 1; --n)
                if (item_buttons[size_t(n - 1)]->is_down())
                    chosen.add(int16_t(item_buttons[size_t(n - 1)]->get_user_value()));
        }
        hide();
        return 1;
    }
    if (reset_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        if (contest) contest->get_chosen_ingredient_list().clear();
        for (auto& b : item_buttons) b->set_up();
        return 1;
    }
    return detect_item_rows() ? 1 : 0;
}

int ChefAss::detect_offer() {
    for (auto [button, delta] : {std::pair{&previous_button, -1}, std::pair{&next_button, +1}}) {
        if (current < 1 || button->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        step_chef(delta);
        build_offer_item_buttons();
        return 1;
    }
    if (reset_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        for (auto& b : item_buttons) b->set_up();
        return 1;
    }
    if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        if (const int16_t chef = current >= 1 ? get_chef_id(current) : int16_t(0)) {
            if (offer.chef) *offer.chef = chef;
            if (offer.load_figure) offer.load_figure(chef);
            if (offer.chosen) {
                offer.chosen->clear();
                for (int n = get_item_count(); n >= 1; --n)
                    if (item_buttons[size_t(n - 1)]->is_down())
                        offer.chosen->push_back(int16_t(item_buttons[size_t(n - 1)]->get_user_value()));
            }
        }
        hide();
        return 1;
    }
    return detect_item_rows() ? 1 : 0;
}

int ChefAss::on_detect(uint8_t flag) {
    if (gated() || flag) return 0;
    if (cancel_button.detect(0, 0, -1, 0, 0, 0) > 0 || close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    bool taken = false;
    if (esc_pressed())
        taken = true;
    else if (item_bar.detect() || item_bar.is_dragging())
        taken = true;
    if (contest_mode) return detect_contest();
    if (offer_mode) return detect_offer();
    if (taken) return 1;

    if (current >= 1 && previous_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        capture_choice();
        step_chef(-1);
        build_item_buttons(from_chosen);
        return 1;
    }
    if (current >= 1 && next_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        capture_choice();
        step_chef(+1);
        build_item_buttons(from_chosen);
        return 1;
    }
    if (assign_toggle.detect(0, 0, -1, 0, 0, 0)) {
        capture_choice();
        return 1;
    }
    FoodMenuDish* dish = get_dish();
    if (reset_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        for (auto& b : item_buttons) {
            b->set_up();
            if (!dish) continue;
            for (int k = dish->get_inventory_count(); k >= 1; --k)
                if (dish->get_inventory_item(k) == b->get_user_value()) {
                    dish->remove_inventory_at(k);
                    break;
                }
        }
        return 1;
    }
    if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        capture_choice();
        if (dish) {
            dish->chef = assigned_chef;
            for (int k = dish->get_inventory_count(); k >= 1; --k) dish->remove_inventory_at(k);
            for (int16_t id : chosen_items)
                if (!dish->add_inventory_item(id)) break;
        }
        hide();
        return 1;
    }
    if (assign_toggle.is_down() && detect_item_rows()) return 1;
    return 0;
}

// ---- Drawing ----

void ChefAss::update_toggle_help() {
    assign_toggle.set_help_key(assign_toggle.is_down() ? "ChefAsCE" : "ChefAsCR");
}

void ChefAss::draw_gauge(int16_t x, int16_t y, float value) const {
    const int w = panel_bars::gauge_pixels(value, gauge_span);
    view_2d.draw_image(x, y, "guage", &chef_assignment_res, white, 0, 0, 0, -1, -1, int16_t(w - 1));
}

void ChefAss::draw_panel(uint8_t layer) {
    const int16_t X = left(), Y = top();
    if (layer & 1) {
        image(X, Y, "asstop");
        view_2d.draw_image(X, int16_t(Y + 40), "ass1px", &chef_assignment_res, white, 0, 0, 0, -1, -1, -1, -1,
                           0, -1, int16_t(Y + 227));
        image(X, Y + 228, "assbot");
        image(X + 16, Y + 45, "assnamed");
        image(X + 88, Y + 67, "RMSdata");
        image(X + 16, Y + 165, "YSAdata");
        image(X + 184, Y + 45, "chefinvt");
        const int position = std::max(1, int(item_bar.get_position()));
        for (int k = 0; k < visible_items; ++k)
            image(X + 184, Y + 46 + item_step * k, (k + 1 + position) % 2 == 0 ? "invslot1" : "invslot2");
    }
    if (layer & 2) {
        view_2d.draw_line(int16_t(X + 16), int16_t(Y + 151), int16_t(X + 166), int16_t(Y + 151), white,
                          white);
        view_2d.draw_line(int16_t(X + 176), int16_t(Y + 30), int16_t(X + 176), int16_t(Y + 255), white,
                          white);
    }
}

void ChefAss::draw_chef(const UnitChef& chef, uint8_t layer) {
    const int16_t X = left(), Y = top();
    const Recipe* recipe = mode_recipe();
    if (layer & 1) {
        view_2d.draw_image(int16_t(X + 16), int16_t(Y + 69), "chefdisp", &chef_assignment_res, white, 0, 0, 0,
                           -1, -1, -1, -1, 0, int16_t(X + 72), int16_t(Y + 149));
        draw_gauge(int16_t(X + 89), int16_t(Y + 79), chef.get_reputation());
        draw_gauge(int16_t(X + 89), int16_t(Y + 105), chef.get_skill());
        const int16_t q = recipe ? chef.get_cooking_quality(recipe->record, 0) : 0;
        if (q > 0) draw_gauge(int16_t(X + 89), int16_t(Y + 130), q);
    }
    if (!(layer & 4)) return;
    Font& f = font_verdana;
    f.draw_text_wrapped(X + 10, Y + 5, X + 265, Y + 17, txt_chefas.chefas_chefass_12(), white);
    f.draw_text_wrapped(X + 16, Y + 30, X + 166, Y + 30 + f.line_height - 1, txt_chefas.chefas_chefass_1(),
                        black);
    f.draw_text_wrapped(X + 184, Y + 30, X + 324, Y + 30 + f.line_height - 1, txt_chefas.chefas_chefass_9(),
                        black);
    f.draw_text_wrapped(X + 89, Y + 66, X + 169, Y + 79, txt_chefas.chefas_chefass_2(), white);
    f.draw_text_wrapped(X + 89, Y + 92, X + 169, Y + 105, txt_chefas.chefas_chefass_3(), white);
    f.draw_text_wrapped(X + 89, Y + 117, X + 169, Y + 130, txt_chefas.chefas_chefass_4(), white);
    f.draw_text(X + 26, Y + 172, txt_chefas.chefas_chefass_5(), white);
    f.draw_text(X + 26, Y + 187, txt_chefas.chefas_chefass_6(), white);
    f.draw_text(X + 26, Y + 203, txt_chefas.chefas_chefass_7(), white);
    f.draw_text_centered(X + 36, Y + 45, X + 149, Y + 60, chef.get_staff_name(), black);
    const int years = game_clock.year - Date::get_year(chef.get_record_date());
    f.draw_text_right(X + 158, Y + 170, Misc::format_number(years, 1), white);
    f.draw_text_right(
        X + 158, Y + 185,
        chef.salary == -1 ? txt_chefas.chefas_chefass_11() : Misc::format_number(chef.salary, 2), white);
    f.draw_text_right(X + 158, Y + 201, Misc::format_number_short(chef.get_age(true), 1), white);
}

int ChefAss::on_draw(uint8_t layer) {
    if (gated()) return 1;
    help.set_item(x1, y1, x2, y2, "");
    if (!texture) texture = texture_array.get_texture(texture_name, Texture::kind_2d);
    drawing = this;
    const int16_t X = left(), Y = top();
    draw_panel(layer);
    UnitChef* chef = current >= 1 ? get_chef(current) : nullptr;
    if (chef) draw_chef(*chef, layer);
    if (layer & 4) {
        if (!contest_mode && !offer_mode)
            font_verdana.draw_text_box(X + 15, Y + 225, X + 140, Y + 255, txt_chefas.chefas_chefass_8(),
                                       black, 0, 0, 1, 2, 0, 1.0f, 1.0f, 3);
        font_verdana.draw_text_box(X + 184, Y + 210, X + 294, Y + 240, txt_chefas.chefas_chefass_10(), black,
                                   0, 0, 1, 2, 0, 1.0f, 1.0f, 3);
    }
    place_item_buttons();
    const int first = std::max(1, int(item_bar.get_position()));
    for (int n = first; n <= std::min(get_item_count(), first + visible_items - 1); ++n)
        item_buttons[size_t(n - 1)]->draw(layer);
    for (Button* b : {&ok_button, &cancel_button, &close_button}) b->draw(layer);
    if (get_chef_count() > 1)
        for (Button* b : {&previous_button, &next_button}) b->draw(layer);
    assign_toggle.draw(layer);
    reset_button.draw(layer);
    item_bar.draw(layer);
    update_toggle_help();
    drawing = nullptr;
    return 1;
}

int ChefAss::draw_item_button(Button* button, uint8_t layer) {
    if (!drawing || drawing->current < 1) return 1;
    const InventoryItem* item = inventory_array.get(int(button->get_user_value()));
    if (!item) return 1;
    const int16_t x = button->x1, y = button->y1;
    if (layer & 4) {
        const char* name = supplier_res.get_supermarket_item(item->ingredient, float(item->quality));
        const IngredientInfo* info = item->ingredient >= 1 && item->ingredient <= ingred_res.count()
                                         ? ingred_res.get_ingredient(item->ingredient)
                                         : nullptr;
        if (!name && info) name = info->name;
        if (name) font_verdana.draw_text(x + 7, y + 1, name, white, x + 115);
        float value = 0;
        int16_t unit = 0;
        ingred_res.format_quantity(item->quantity, item->ingredient, value, unit);
        char quantity[64];
        const IngredientUnit* u =
            unit >= 1 && unit <= ingred_res.get_unit_count() ? ingred_res.get_unit(unit) : nullptr;
        std::snprintf(quantity, sizeof quantity, "%s %s", Misc::format_number_short(int16_t(value), 1),
                      u ? u->name : "");
        font_verdana.draw_text_centered(x + 5, y + 16, x + 80, y + 31, quantity, white);
    }
    if (layer & 1) {
        const int w = panel_bars::gauge_pixels(item->quality, quality_span);
        view_2d.draw_image(int16_t(x + 84), int16_t(y + 20), "insbar", &chef_assignment_res, white, 0, 0, 0,
                           -1, -1, int16_t(w - 1));
        if (button->is_down()) image(x + 115, y + 2, "check");
    }
    help.set_item(int16_t(x + 116), int16_t(y + 5), int16_t(x + 123), int16_t(y + 12),
                  button->is_down() ? "ChefAIDn" : "ChefAIUp");
    return 1;
}

int ChefAss::draw_toggle(Button* button, uint8_t layer) {
    if (!(layer & 1)) return 1;
    image(button->x1, button->y1, "ChefCheB");
    if (button->is_down()) image(button->x1 - 2, button->y1 - 5, "ChefChec");
    return 1;
}

int ChefAss::draw_item_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    const auto* set = &chef_assignment_res;
    const int16_t bx1 = bar->x1, by1 = bar->y1, bx2 = bar->x2, by2 = bar->y2;
    view_2d.draw_image(bx1, by1, "vback_tp", set, white, 0, 0, 0, -1, -1, -1, -1, 0, bx2);
    view_2d.draw_image(bx1, int16_t(by1 + 5), "vback_ct", set, white, 0, 0, 0, -1, -1, -1, -1, 0, bx2,
                       int16_t(by2 - 5));
    view_2d.draw_image(bx1, int16_t(by2 - 4), "vback_bt", set, white, 0, 0, 0, -1, -1, -1, -1, 0, bx2);
    const char* state = panel_bars::thumb_state(*bar);
    char name[16];
    const int16_t start = bar->get_thumb_start(), end = bar->get_thumb_end(), x = int16_t(bx1 - 1);
    std::snprintf(name, sizeof name, "vb_tp_%s", state);
    image(x, start - 1, name);
    std::snprintf(name, sizeof name, "vb_ct_%s", state);
    view_2d.draw_image(x, int16_t(start + 8), name, set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                       int16_t(end - 6));
    std::snprintf(name, sizeof name, "vb_bt_%s", state);
    image(x, end - 5, name);
    return 1;
}
