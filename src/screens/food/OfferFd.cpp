#include "screens/food/OfferFd.h"

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/model/Actor.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "screens/food/Food.h"
#include "screens/food/FoodPlate.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/ReportLook.h"
#include "screens/staff/ChefAss.h"
#include "screens/staff/CustomIn.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"

using report_look::black;
using report_look::white;

namespace {

// The three pictures' viewports, from the dialog's corner.
constexpr int16_t picture_x1 = 254, picture_x2 = 322;
constexpr int16_t customer_y = 18, dish_y = 82, chef_y = 146, picture_height = 52;

}  // namespace

OfferFd::~OfferFd() {
    deinit();
}

// -- Life --

int OfferFd::init() {
    x1 = int16_t((display_mode.width - panel_width) / 2);
    y1 = int16_t((display_mode.height - panel_height) / 2);
    x2 = int16_t(x1 + panel_width - 1);
    y2 = int16_t(y1 + panel_height - 1);
    width = panel_width;
    height = panel_height;
    image_set = &offer_favor_food_panel_res;
    texture = nullptr;
    hide_time = 0;
    struct Def {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over, *disabled, *help;
    };
    const Def defs[] = {
        {&ok_button, 139, 227, "okU", "okD", "okH", "okDs", nullptr},
        {&cancel_button, 171, 227, "cancelU", "cancelD", "cancelH", nullptr, nullptr},
        {&recipe_button, 226, 81, "recipe_u", "recipe_d", "recipe_h", nullptr, "OfRecipe"},
        {&chef_button, 226, 145, "chef_up", "chef_dn", "chef_hl", nullptr, "OfChef"},
        {&price_down_button, 18, 187, "sub_up", "sub_dn", "sub_hl", nullptr, "OfDePric"},
        {&price_up_button, 60, 187, "add_up", "add_dn", "add_hl", nullptr, "OfInPric"},
    };
    for (const Def& d : defs)
        if (d.button->create(int16_t(x1 + d.x), int16_t(y1 + d.y), image_set, d.up, d.down, d.over,
                             d.disabled, 1, 0, 0, 1, 1, 0, 0, 0) &&
            d.help)
            d.button->set_help_key(d.help);
    ok_button.set_disabled_help_key("OfConDis");
    popup.init(int16_t((display_mode.width - popup_width) / 2),
               int16_t((display_mode.height - popup_height) / 2), popup_width, popup_height, 0, &font_verdana,
               1, 200);
    customer_view.init(0, figure_distance);
    chef_view.init(0, figure_distance);
    dish_view.init(dish_pitch, dish_distance);
    const struct {
        int16_t y;
        int which;
    } pictures[] = {{customer_y, 0}, {dish_y, 1}, {chef_y, 2}};
    for (const auto& p : pictures) {
        const int a = x1 + picture_x1, b = y1 + p.y, c = x1 + picture_x2, d = y1 + p.y + picture_height;
        if (p.which == 0) customer_view.set_viewport(a, b, c, d);
        if (p.which == 1) dish_view.set_viewport(a, b, c, d);
        if (p.which == 2) chef_view.set_viewport(a, b, c, d);
    }
    dish_actor = plate_actor = 0;
    items.clear();
    return 1;
}

int OfferFd::deinit() {
    for (Button* b :
         {&ok_button, &cancel_button, &recipe_button, &chef_button, &price_up_button, &price_down_button})
        b->deinit();
    popup.deinit();
    image_set = nullptr;
    release(texture);
    clear_previews();
    customer_view.deinit();
    chef_view.deinit();
    dish_view.deinit();
    return 1;
}

void OfferFd::show() {
    init_preview_scenes();
    customer_panel.offer_button.set_down();
    Screen::show();
    items.clear();
    const UnitCustomer* c = customer_panel.shown_customer();
    if (!c) return;
    customer_unit = int16_t(c->unit_number);
    recipe_id = recipe_array.find_recipe(c->get_wanted_recipe());
    const Recipe* r = recipe();
    price = r ? r->price : 0;
    build_previews();
}

void OfferFd::hide() {
    // Only what the dialog opened over itself goes with it.
    if (recipe_menu_interface.get_flag() && recipe_menu_interface.offer_view) recipe_menu_interface.hide();
    if (chef_assignment_panel.is_shown() && chef_assignment_panel.is_offer_mode())
        chef_assignment_panel.hide();
    clear_previews();
    price = 0;
    recipe_id = chef_unit = customer_unit = 0;
    items.clear();
    hide_time = sys.now;
    customer_panel.offer_button.set_up();
    popup.close();
    Panel::hide();
}

void OfferFd::process() {
    mark();
    if (is_visible()) {
        // A customer who left takes the dialog with it.
        if (customer_unit <= 0 || unit_array.is_deleted(customer_unit)) hide();
        return;
    }
    if (release_due(is_shown(), hide_time)) release(texture);
}

UnitCustomer* OfferFd::customer() const {
    Unit* u = customer_unit > 0 ? unit_array.get(customer_unit) : nullptr;
    return u ? u->as_customer() : nullptr;
}

UnitChef* OfferFd::chef() const {
    Unit* u = chef_unit > 0 ? unit_array.get(chef_unit) : nullptr;
    return u ? u->as_chef() : nullptr;
}

Recipe* OfferFd::recipe() const {
    return recipe_id >= 1 && recipe_id <= recipe_array.size() && !recipe_array.is_deleted(recipe_id)
               ? recipe_array.get(recipe_id)
               : nullptr;
}

int OfferFd::gender_argument() const {
    const UnitCustomer* c = customer();
    return !c || c->get_gender() == 1 ? 1 : 0;
}

bool OfferFd::blocked() {
    return recipe_menu_interface.get_flag() || chef_assignment_panel.is_shown() ||
           supplier_panel.is_shown() || (tutorial.get_lesson() != 0 && option_menu.is_visible());
}

// -- Input --

float OfferFd::step_price(float p, bool up, int click) {
    const float step = click == 2 ? large_step : small_step;
    if (up) return p + step;
    // Float steps: 0.2 - 0.2 lands on 0 only up to rounding, which a tiny
    // remainder must not refuse.
    const float lower = p - step;
    if (lower >= 0) return lower;
    return lower > -1e-4f ? 0.0f : p;
}

const char* OfferFd::answer_text(int answer, int g) {
    switch (answer) {
        case accepted:
            return txt_custin.custin_offerfd_6(g);
        case enough_chosen:
            return txt_custin.custin_offerfd_7(g);
        case has_wanted:
            return txt_custin.custin_offerfd_10(g);
        case refuses:
            return txt_custin.custin_offerfd_11(g);
        case too_dear:
            return txt_custin.custin_offerfd_8(g);
        default:
            return txt_custin.custin_offerfd_9(g);
    }
}

void OfferFd::accept_offer() {
    Firm* firm = city_view.get_firm();
    FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
    const Recipe* r = recipe();
    if (!menu || !r) return;
    if (!menu->find_dish(recipe_id)) menu->add_dish(recipe_id, r->price, 1, r->description, 0);
    FoodMenuDish* dish = menu->get_dish(menu->find_dish(recipe_id));
    if (!dish) return;
    dish->chef = chef_unit;
    for (auto it = items.rbegin(); it != items.rend(); ++it) dish->add_inventory_item(*it);
}

void OfferFd::press_ok() {
    UnitCustomer* c = customer();
    if (!c) return;
    const int g = c->get_gender() == 1 ? 1 : 0;
    if (!c->can_take_offer()) {
        popup.set_message(txt_custin.custin_offerfd_9(g));
        popup.open();
        return;
    }
    if (!recipe() || !chef() || !(price > 0)) return;
    const int answer = c->offer_food(recipe_id, price, chef_unit);
    popup.set_message(answer_text(answer, g));
    popup.open();
    if (answer == accepted) accept_offer();
}

int OfferFd::detect(uint8_t flag) {
    if (!is_active() || !is_visible() || !is_drawn() || !input || blocked()) return 0;
    int taken = mouse.press_in_area(x1, y1, x2, y2, 0) || mouse.release_in_area(x1, y1, x2, y2, 0);
    if (flag & 0xFF) return taken;
    if (popup.is_open()) {
        if (popup.detect() == PopUpWin::ok_clicked) hide();
        return 1;
    }
    if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        press_ok();
        return 1;
    }
    if (cancel_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_code == TextBox::key_escape)
        return 1;
    if (recipe_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        if (const UnitCustomer* c = customer()) recipe_menu_interface.show_offer_view(c->get_wanted_recipe());
        return 1;
    }
    if (chef_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        ChefAss::OfferLink link;
        link.recipe = recipe_id;
        link.chef = &chef_unit;
        link.chosen = &items;
        link.load_figure = [this](int16_t) { build_chef_preview(); };
        chef_assignment_panel.show_for_offer(chef_unit, std::move(link));
        return 1;
    }
    const float before = price;
    for (auto [button, up] : {std::pair{&price_up_button, true}, std::pair{&price_down_button, false}}) {
        const int click = button->detect(0, 0, -1, 1, 0, 1);
        if (click == 1 || click == -1 || click == 2 || click == -2)
            price = step_price(price, up, click < 0 ? -click : click);
    }
    if (price != before) return 1;
    return taken;
}

// -- Pictures --

void OfferFd::init_preview_scenes() {
    customer_view.setup_scene();
    chef_view.setup_scene();
    dish_view.clear_scene(true);
    dish_view.add_lights(0xFFFFFFFF);
}

void OfferFd::build_customer_preview() {
    if (const UnitCustomer* c = customer()) customer_view.load(*c, true);
}

void OfferFd::build_chef_preview() {
    if (const UnitChef* c = chef()) chef_view.load(*c, false);
}

void OfferFd::build_dish_preview() {
    const UnitCustomer* c = customer();
    if (!c) return;
    const int record = c->get_wanted_recipe();
    if (record < 1 || record > recipe_res.get_recipe_count()) return;
    for (int32_t* n : {&dish_actor, &plate_actor}) {
        dish_view.remove_actor(*n);
        *n = 0;
    }
    dish_view.add_actor(recipe_res.get_dish_model(record, 0), dish_owner, recipe_res.get_recipe(record),
                        &dish_actor);
    if (Actor* plate =
            dish_view.add_actor(food_plate::find_model(), food_plate::owner_kind, nullptr, &plate_actor))
        food_plate::dress(*plate);
}

void OfferFd::build_previews() {
    build_customer_preview();
    build_dish_preview();
    build_chef_preview();
}

void OfferFd::clear_previews() {
    customer_view.release();
    chef_view.release();
    for (int32_t* n : {&dish_actor, &plate_actor}) {
        dish_view.remove_actor(*n);
        *n = 0;
    }
    dish_view.clear_scene(false);
}

void OfferFd::render_3d_view() {
    if (!is_visible() || blocked()) return;
    customer_view.render();
    if (dish_view.can_render()) dish_view.render();
    chef_view.render();
}

// -- Drawing --

void OfferFd::place_price_buttons(int w) {
    const int16_t x0 = left(), y0 = top();
    price_down_button.move(int16_t(x0 + 18), int16_t(y0 + 187), -1, -1, 0);
    price_up_button.move(int16_t(x0 + w + 43), int16_t(y0 + 187), -1, -1, 0);
}

void OfferFd::draw_texts(int w) {
    const int x0 = left(), y0 = top();
    const int g = gender_argument();
    font_verdana.draw_text_centered(x0 + 38, y0 + 187, x0 + 38 + w, y0 + 198, Misc::format_float(price, 2),
                                    white);
    font_verdana.draw_text_box(x0 + 10, y0 + 5, x0 + 175, y0 + 19, txt_custin.custin_offerfd_12(), white);
    font_verdana.draw_text(x0 + 16, y0 + 38, txt_custin.custin_offerfd_1(g), black, x0 + 250);
    font_verdana.draw_text(x0 + 16, y0 + 80, txt_custin.custin_offerfd_2(g), black, x0 + 224);
    font_verdana.draw_text(x0 + 16, y0 + 144, txt_custin.custin_offerfd_3(), black, x0 + 224);
    font_verdana.draw_text(x0 + 16, y0 + 170, txt_custin.custin_offerfd_4(), black, x0 + 250);
    if (const UnitCustomer* c = customer()) {
        font_verdana.draw_text_box(x0 + 16, y0 + 52, x0 + 221, y0 + 72, c->get_name(), black);
        const int record = c->get_wanted_recipe();
        if (record >= 1 && record <= recipe_res.get_recipe_count())
            font_verdana.draw_text_box(x0 + 16, y0 + 93, x0 + 221, y0 + 137,
                                       recipe_res.get_recipe(record)->name, black);
    }
    if (const UnitChef* c = chef())
        font_verdana.draw_text_box(x0 + 16, y0 + 157, x0 + 221, y0 + 171, c->get_staff_name(), black);
    font_verdana.draw_text_centered(x0 + 16, y0 + 210, x0 + 321, y0 + 225, txt_custin.custin_offerfd_5(g),
                                    white);
}

int OfferFd::on_draw(uint8_t layer) {
    if (blocked()) return 0;
    if (!texture) texture = texture_array.get_texture("OfferFd", Texture::kind_2d);
    const int w = font_verdana.get_text_width(Misc::format_float(price, 2));
    const int16_t x0 = left(), y0 = top();
    if (layer & 1) {
        view_2d.draw_image(x0, y0, "panel", image_set, white);
        view_2d.draw_image(int16_t(x0 + 16), int16_t(y0 + 185), "discBarL", image_set, white);
        view_2d.draw_image(int16_t(x0 + 38), int16_t(y0 + 185), "price1px", image_set, white, 0, 0, 0, -1, -1,
                           -1, -1, 0, int16_t(x0 + 38 + w), -1);
        view_2d.draw_image(int16_t(x0 + w + 39), int16_t(y0 + 185), "discBarR", image_set, white);
    }
    if (layer & 4) draw_texts(w);
    if (recipe() && chef() && customer())
        ok_button.enable();
    else
        ok_button.disable();
    place_price_buttons(w);
    for (Button* b :
         {&ok_button, &cancel_button, &recipe_button, &chef_button, &price_down_button, &price_up_button})
        b->draw(layer);
    return 1;
}
