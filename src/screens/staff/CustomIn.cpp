#include "screens/staff/CustomIn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrder.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/tables/UnitConstants.h"
#include "game/world/BeverageRes.h"
#include "interior/Floor.h"
#include "screens/ListBarLook.h"
#include "screens/food/Food.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"
#include "view/city/CityView.h"

namespace {

constexpr int32_t key_esc = 27;
constexpr const char* texture_names[3] = {"CUSTOM", "RECIPREV", "BEVEPREV"};

using report_look::rgba;
const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);

const char* course_image(int course) {
    static constexpr const char* names[] = {"break", "app", "soup", "main", "dessert"};
    return course >= 1 && course <= 5 ? names[course - 1] : nullptr;
}

// A live recipe of the recipe array, or null.
Recipe* live_recipe(int id) {
    return id > 0 && !recipe_array.is_deleted(id) ? recipe_array.get(id) : nullptr;
}

// A RECIPE record, or null outside the table.
const RecipeRecord* recipe_record(int n) {
    return n >= 1 && n <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(n) : nullptr;
}

const BeverageRecord* beverage_record(int n) {
    return n >= 1 && n <= beverage_res.count() ? beverage_res.get(n) : nullptr;
}

bool lesson_under_menu() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

float stars_of(float rating, bool* half) {
    uint8_t h = 0;
    const float s = rating_to_stars(rating, &h);
    *half = h != 0;
    return s;
}

}  // namespace

CustomIn::CustomIn(const char* screen_name) : Screen(screen_name) {}

CustomIn::~CustomIn() = default;

int CustomIn::init() {
    panel_res = &customer_panel_res;
    recipe_preview = &recipe_preview_res;
    beverage_preview = &beverage_preview_res;
    const int mode = display_mode.width >= 1024 ? 2 : display_mode.width >= 800 ? 1 : 0;
    static constexpr int16_t rows_by_mode[3] = {21, 28, 38}, complaints_by_mode[3] = {3, 5, 7};
    // The screen's area is the whole screen (the tutorial's gate and pointers
    // read it).
    x1 = 0;
    y1 = 0;
    x2 = int16_t(display_mode.width - 1);
    y2 = int16_t(display_mode.height - 1);
    panel_bottom = int16_t(display_mode.height - list_bottom_margin);
    bar_bottom = int16_t(panel_bottom - 1);
    list_rows = rows_by_mode[mode];
    complaint_rows = complaints_by_mode[mode];
    order_rows = mode == 0 ? 5 : 7;

    auto make = [this](Button& b, int16_t x, int16_t y, const char* u, const char* d, const char* o,
                       const char* di, uint8_t press_mode, const char* help) {
        b.create(x, y, panel_res, u, d, o, di, press_mode, 0, 0, 1, 1, 0, 0, 0);
        b.set_help_key(help);
    };
    make(close_button, 212, 33, "CLOSEU", "CLOSED", "CLOSEO", nullptr, 1, "CloseCu");
    close_button.set_shortcut_key(uint16_t(key_esc));
    make(list_button, 200, 48, "GOLISTU", "GOLISTD", "GOLISTO", "GOLISTDI", 1, "SwitList");
    list_button.set_disabled_help_key("SwitLisD");
    make(profile_button, 115, 51, "PROFU", "PROFD", "PROFO", nullptr, 0, "Profile");
    make(order_button, 143, 51, "ORDERU", "ORDERD", "ORDERO", nullptr, 0, "Order");
    make(complaint_button, 171, 51, "COMPU", "COMPD", "COMPO", nullptr, 0, "Complain");
    make(back_button, 23, 79, "BACK_U", "BACK_D", "BACK_O", nullptr, 1, "LastCust");
    make(next_button, 175, 79, "NEXT_U", "NEXT_D", "NEXT_O", nullptr, 1, "NextCust");
    make(offer_button, 158, 142, "offer_up", "offer_dn", "offer_hl", "offer_ds", 0, "OfferFd");
    list_button.disable();
    profile_button.set_down();

    list_bar.init(203, 79, 212, bar_bottom, 2, scroll_bar_painter, 0, 1, 1);
    list_bar.set_range(0, 1, 0);
    list_bar.set_drag_area(16, 72, 212, bar_bottom);
    list_bar.enable_wheel();
    for (VScrollBar* b : {&order_bar, &complaint_bar}) {
        b->init(203, 200, 212, bar_bottom, 2, scroll_bar_painter, 0, 1, 1);
        b->set_range(0, 1, 0);
    }

    portrait.init(0, portrait_camera_distance);
    portrait.set_viewport(portrait_x1, portrait_y1, portrait_x2, portrait_y2);
    portrait.set_start_action(portrait_action, true);
    portrait.release();

    for (Texture*& t : textures) t = nullptr;
    flag = 0;
    view = view_list;
    tab = tab_profile;
    list_count = 0;
    selected_index = 0;
    shown_unit = 0;
    following = 0;
    hide_time = 0;
    Panel::hide();
    return 1;
}

int CustomIn::deinit() {
    portrait.deinit();
    release_textures();
    for (Button* b : {&back_button, &next_button, &profile_button, &order_button, &complaint_button,
                      &close_button, &list_button, &offer_button})
        b->deinit();
    for (Entry& e : entries) e.row.deinit();
    list_bar.deinit();
    order_bar.deinit();
    complaint_bar.deinit();
    list_count = 0;
    return 1;
}

void CustomIn::release_textures() {
    for (Texture*& t : textures) release(t);
    images_loaded = 0;
}

void CustomIn::load_images() {
    for (int i = 0; i < 3; ++i)
        if (!textures[i]) textures[i] = texture_array.get_texture(texture_names[i], Texture::kind_2d);
    images_loaded = 1;
}

void CustomIn::show() {
    flag = 1;
    Panel::show();
}

void CustomIn::hide() {
    if (flag || is_visible()) hide_time = sys.now;
    flag = 0;
    city_view.release_camera_follow(false);
    following = 0;
    release_model_view();
    Panel::hide();
}

void CustomIn::show_list() {
    view = view_list;
    list_button.disable();
}

void CustomIn::show_customer() {
    view = view_customer;
    list_button.enable();
}

void CustomIn::select(int16_t unit, int entry) {
    shown_unit = unit;
    if (entry > 0) selected_index = int16_t(entry);
    show_customer();
    update_complaint_scroll();
    setup_model_scene();
    load_model();
}

void CustomIn::return_to_list() {
    show_list();
    release_model_view();
}

void CustomIn::setup_model_scene() {
    portrait.setup_scene();
}

void CustomIn::load_model() {
    if (UnitCustomer* c = shown_customer()) portrait.load(*c, true);
}

void CustomIn::release_model_view() {
    portrait.release();
}

void CustomIn::render_3d_view() {
    // With the screen closed the scene is empty: only depth is cleared.
    if (lesson_under_menu() || offer_favor_food_panel.is_shown()) return;
    portrait.render();
}

Firm* CustomIn::shown_firm() const {
    return city_view.get_firm();
}

UnitCustomer* CustomIn::shown_customer() const {
    if (shown_unit <= 0 || unit_array.is_deleted(shown_unit)) return nullptr;
    Unit* u = unit_array.get(shown_unit);
    return u ? u->as_customer() : nullptr;
}

void CustomIn::build_list() {
    list_count = 0;
    Firm* firm = shown_firm();
    if (firm) {
        for (int i = 1; i <= firm->get_staff_count() && list_count < max_entries; ++i) {
            Unit* u = firm->get_staff(i);
            UnitCustomer* c = u ? u->as_customer() : nullptr;
            if (!c) continue;
            Entry& e = entries[list_count++];
            const int n = list_count;
            e.customer = c;
            e.unit = int16_t(c->unit_number);
            if (!e.row.is_created())
                e.row.create(16, int16_t((n - 1) * 16 + 72), panel_res, n % 2 ? "LISTDARK" : "LISTLIGH",
                             "LISTD", "LISTO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
            e.row.set_help_key("VCust");
        }
    }
    if (list_count > list_rows)
        list_bar.set_range(0, list_count - (list_rows - 1), list_bar.get_position());
    else
        list_bar.set_range(0, 0, 0);
}

bool CustomIn::qualifies(int n) const {
    const Entry& e = entries[n - 1];
    if (e.unit <= 0 || unit_array.is_deleted(e.unit)) return false;
    Firm* own = unit_array.get(e.unit)->get_firm();
    Firm* shown = shown_firm();
    return !(own && shown && own != shown);
}

void CustomIn::find_replacement(int from) {
    for (int n = from; n <= list_count; ++n)
        if (qualifies(n)) {
            selected_index = int16_t(n);
            shown_unit = entries[n - 1].unit;
            return;
        }
    for (int n = 1; n <= list_count; ++n)
        if (qualifies(n)) {
            selected_index = int16_t(n);
            shown_unit = entries[n - 1].unit;
            return;
        }
    selected_index = 0;
    shown_unit = 0;
}

void CustomIn::step(int delta) {
    if (list_count <= 0) return;
    int n = selected_index + delta;
    if (n < 1) n = list_count;
    if (n > list_count) n = 1;
    selected_index = int16_t(n);
    shown_unit = entries[n - 1].unit;
    city_view.release_camera_follow(false);
    following = 0;
    load_model();
    update_complaint_scroll();
}

void CustomIn::process() {
    mark();
    if (release_due(flag != 0, hide_time, ReleaseAt::at_delay)) release_textures();
    if (flag && view == view_customer) {
        if (shown_unit <= 0 || unit_array.is_deleted(shown_unit)) {
            following = 0;
            release_model_view();
            setup_model_scene();
            find_replacement(selected_index + 1);
            load_model();
        } else {
            Firm* own = unit_array.get(shown_unit)->get_firm();
            Firm* shown = shown_firm();
            if (own && shown && own != shown) {
                find_replacement(1);
                load_model();
            }
        }
        if (!portrait.get_body()) load_model();
    }
    if (flag && shown_customer()) update_complaint_scroll();
}

void CustomIn::update_complaint_scroll() {
    UnitCustomer* c = shown_customer();
    const int n = std::max(c ? c->get_opinion_count() : 0, int(complaint_bar.get_min()));
    complaint_bar.set_max(n > complaint_rows ? n - (complaint_rows - 1) : 0);
}

void CustomIn::set_tab(int16_t t) {
    Button* buttons[3] = {&profile_button, &order_button, &complaint_button};
    for (int i = 0; i < 3; ++i) {
        if (i + 1 == t)
            buttons[i]->set_down();
        else
            buttons[i]->set_up();
    }
    tab = t;
}

float CustomIn::get_bill() const {
    UnitCustomer* c = shown_customer();
    if (!c) return 0;
    if (c->menu_set) return c->get_total_meal_cost();
    float sum = 0;
    for (int i = 1; i <= std::min<int>(c->selected_count, UnitCustomer::max_slots); ++i)
        sum += c->get_slot(i)->price;
    return sum;
}

int CustomIn::get_offer_state() const {
    UnitCustomer* c = shown_customer();
    if (!c) return 0;
    if (live_recipe(c->offered_recipe)) return -1;
    Firm* firm = shown_firm();
    if (!firm || !recipe_record(c->get_wanted_recipe())) return 0;
    if (!recipe_array.find_recipe(c->get_wanted_recipe())) return -2;
    for (int i = firm->get_staff_count(); i >= 1; --i) {
        Unit* u = firm->get_staff(i);
        if (u && u->type == Unit::type_chef) return 1;
    }
    return -3;
}

bool CustomIn::offer_button_shown() const {
    return game.scenario == 0 || game.scenario >= offer_escape_id;
}

int CustomIn::budget_image_count(int b) {
    int n = 0;
    for (int level : {1, 21, 41, 61, 81})
        if (b >= level) ++n;
    return n;
}

int CustomIn::waiting_icon_count(int m) {
    if (m < 0) m = 0;
    if (m >= 120) return 5;
    const double v = std::round(double(m) / 120.0 * 5.0 * 2.0) / 2.0;
    const int n = int(v);
    return n < 5 ? n + 1 : 5;
}

int CustomIn::complaint_icon_count(int seriousness) {
    return seriousness > 0 ? (seriousness + 1) / 2 : 0;
}

int CustomIn::shown_expectation(UnitCustomer& c) {
    int e = c.get_quality_expectation();
    if (e == 0 && c.is_special_customer()) {
        const int story = c.get_story_character_id();
        e = story == 4 ? 100 : story == 1 ? 80 : 60;
    }
    return e;
}

int CustomIn::gauge_cut_rows(float fill) {
    fill = std::clamp(fill, 0.0f, 1.0f);
    return int((1.0f - fill) * 10.0f);
}

bool CustomIn::pending_offer(UnitCustomer& c) const {
    if (!c.offered_recipe || c.selected_count != 0 || c.state != UnitCustomer::state_starting) return false;
    Firm* firm = shown_firm();
    FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
    return menu && menu->find_dish(c.offered_recipe);
}

// The city view shows the customer's floor before its camera follows.
void CustomIn::follow_shown_customer() {
    UnitCustomer* c = shown_customer();
    if (!c) return;
    const Floor* floor = c->get_floor();
    Firm* firm = c->get_firm();
    if (floor && firm && floor != city_view.get_floor()) city_view.enter_firm_floor(firm->id, floor->storey);
    city_view.camera_follow_unit(c->unit_number, 200.0f, 0.376f);
    following = 1;
}

bool CustomIn::blocked() const {
    return !flag || lesson_under_menu() || offer_favor_food_panel.is_shown();
}

// ---- Input ----

int CustomIn::on_detect(uint8_t) {
    if (blocked()) return 0;
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == key_esc) return 1;
    if (view == view_list) {
        if (list_bar.detect()) return 1;
        for (int n = 1; n <= list_count; ++n) {
            if (entries[n - 1].row.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
            entries[n - 1].row.set_up();
            selected_index = int16_t(n);
            shown_unit = entries[n - 1].unit;
            show_customer();
            update_complaint_scroll();
            setup_model_scene();
            load_model();
            return 1;
        }
        return mouse.double_click(8, 32, 235, 439, 0) ? 1 : 0;
    }
    if (tab == tab_order) {
        UnitCustomer* c = shown_customer();
        if (c && !pending_offer(*c)) {
            const int pos = display_mode.width < 800 ? order_bar.get_position() : 0;
            for (int i = 0; i < c->selected_count && i < UnitCustomer::max_slots; ++i) {
                const int k = i - pos;
                if (k < 0 || k >= order_rows || !c->is_dish_slot(i + 1)) continue;
                const int y = 194 + 47 * k;
                if (!mouse.double_click(24, y, 64, y + 40, 0)) continue;
                city_view.close_interfaces(true, true, false);
                recipe_menu_interface.set_flag(1);
                recipe_menu_interface.show_for_current_firm();
                recipe_menu_interface.select_recipe(c->get_slot(i + 1)->item);
                return 1;
            }
        }
    }
    if (mouse.double_click(24, 104, 96, 160, 0)) {
        if (!following) {
            follow_shown_customer();
        } else {
            city_view.release_camera_follow(false);
            following = 0;
        }
        return 1;
    }
    if (list_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        show_list();
        release_model_view();
        return 1;
    }
    Button* tabs[3] = {&profile_button, &order_button, &complaint_button};
    for (int i = 0; i < 3; ++i) {
        if (tabs[i]->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        set_tab(int16_t(i + 1));
        return 1;
    }
    if (list_count > 1) {
        // A held button repeats its step.
        if (back_button.detect(0, 0, -1, 0, 0, 1)) {
            step(-1);
            return 1;
        }
        if (next_button.detect(0, 0, -1, 0, 0, 1)) {
            step(+1);
            return 1;
        }
    }
    if (offer_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        offer_favor_food_panel.show();
        offer_button.set_down();
        return 1;
    }
    if (mouse.double_click(8, 32, 235, 439, 0)) return 1;
    if (tab == tab_complaints && complaint_bar.detect()) return 1;
    if (display_mode.width < 800 && tab == tab_order && order_bar.detect()) return 1;
    return 0;
}

// ---- Drawing ----

int CustomIn::on_draw(uint8_t layer) {
    if (blocked()) return 0;
    if (layer & 2) {
        if (view == view_customer && tab == tab_profile && shown_customer())
            view_2d.draw_line(24, 334, 192, 334, white, white);
        return 1;
    }
    if (layer & 1) {
        build_list();
        view_2d.draw_image(8, 32, "panelTp", panel_res, white);
        view_2d.draw_image(8, 104, "panelCt", panel_res, white, 0, 0, 0, -1, -1, -1, -1, 0, 239,
                           int16_t(panel_bottom - 1));
        view_2d.draw_image(8, panel_bottom, "panelBt", panel_res, white);
        close_button.draw(layer);
        list_button.draw(layer);
        if (view == view_list)
            draw_list_layer1();
        else
            draw_customer_layer1(layer);
        return 1;
    }
    if (layer & 4) {
        font_verdana.draw_text(24, 36, txt_custin.custin_custin_25(), white);
        if (view == view_list) {
            draw_list_texts();
        } else if (UnitCustomer* c = shown_customer()) {
            font_verdana.draw_text_centered(42, 80, 182, 96, c->get_name(), white);
            if (tab == tab_profile) draw_profile_texts(*c);
            if (tab == tab_order) draw_order_texts(*c);
            if (tab == tab_complaints) draw_complaint_texts(*c);
        }
    }
    return 1;
}

void CustomIn::draw_gauge(int x, int y, float fill, const char* image) const {
    const int cut = gauge_cut_rows(fill);
    if (cut >= 10) return;
    view_2d.draw_image(int16_t(x), int16_t(y + cut), image, panel_res, white, 0, 0, 0, -1, int16_t(cut));
}

void CustomIn::draw_list_layer1() {
    view_2d.draw_nine_part_frame(131, 48, 180, int16_t(panel_bottom + 9), "LINES", panel_res, white);
    view_2d.draw_image(134, 52, "ICONS", panel_res, white);
    list_bar.draw(1);
    const int pos = list_bar.get_position();
    for (int n = 1; n <= list_count; ++n) {
        Entry& e = entries[n - 1];
        const int k = n - 1 - pos;
        const int y = 72 + 16 * k;
        e.row.move(16, int16_t(y), e.row.x2, int16_t(88 + 16 * k), 0);
        if (y < 72 || y > 72 + 16 * (list_rows - 1)) {
            e.row.disable();
            continue;
        }
        e.row.enable();
        e.row.draw(1);
        UnitCustomer& c = *e.customer;
        const int left = e.row.x1;
        draw_gauge(left + 120, y + 3, c.calc_satisfaction() / 100.0f, "SBAR_P");
        if (FoodOrder* o = c.get_current_food_order()) {
            if (o->get_state() == FoodOrder::served) {
                draw_gauge(left + 136, y + 3, 1.0f, "SBAR_P");
            } else {
                const float m = game_clock.minutes_since(o->get_order_minute());
                if (m < 120)
                    draw_gauge(left + 136, y + 3, m / 120.0f, "SBAR_P");
                else
                    draw_gauge(left + 136, y + 3, 1.0f, "SBAR_M");
            }
        }
        draw_gauge(left + 152, y + 3, std::min(c.get_current_order_price(), 40.0f) / 40.0f, "SBAR_P");
        draw_gauge(left + 168, y + 3, float(std::min(c.get_opinion_count(), 5)) / 5.0f, "SBAR_P");
    }
}

void CustomIn::draw_list_texts() {
    const int pos = list_bar.get_position();
    for (int n = 1; n <= list_count; ++n) {
        const int k = n - 1 - pos;
        if (k < 0 || k >= list_rows || !entries[n - 1].customer) continue;
        font_verdana.draw_text(25, 72 + 16 * k + 3, entries[n - 1].customer->get_name(), black, 120);
    }
    char count[16];
    std::snprintf(count, sizeof count, "%d", int(list_count));
    font_verdana.draw_text(137, panel_bottom + 10, count, white);
    font_verdana.draw_text(34, panel_bottom + 10, txt_custin.custin_custin_24(), white);
}

void CustomIn::draw_customer_layer1(uint8_t layer) {
    for (Button* b : {&profile_button, &order_button, &complaint_button}) b->draw(layer);
    list_button.enable();
    view_2d.draw_image(24, 80, "NAMEBAR", panel_res, white);
    view_2d.draw_image(24, 104, "CUSTDISP", panel_res, white);
    view_2d.draw_image(24, 176, "WHITLINE", panel_res, white);
    const int state = get_offer_state();
    if (state == 1) {
        offer_button.enable();
    } else {
        offer_button.disable();
        const char* why = state == -1   ? txt_help2.help2_offerfd_2()
                          : state == -2 ? txt_help2.help2_offerfd_3()
                          : state == -3 ? txt_help2.help2_offerfd_4()
                                        : txt_help2.help2_offerfd_5();
        offer_button.set_disabled_tooltip(txt_help2.help2_offerfd_1(), why);
    }
    if (offer_button_shown()) {
        offer_button.show();
        offer_button.draw(layer);
    } else {
        offer_button.hide();
    }
    if (list_count > 1) {
        back_button.enable();
        next_button.enable();
        back_button.draw(layer);
        next_button.draw(layer);
    } else {
        back_button.disable();
        next_button.disable();
    }
    UnitCustomer* c = shown_customer();
    if (!c) return;
    if (tab == tab_profile) draw_profile_images(*c);
    if (tab == tab_order) draw_order_images(*c);
    if (tab == tab_complaints) draw_complaint_images(*c);
}

void CustomIn::draw_star_row(int x, int y, int spacing, float value, bool half, int kind) const {
    const char* whole = kind == 0 ? "STARW" : "SATISW";
    const char* part = kind == 0 ? "STARH" : "SATISH";
    const int n = std::clamp(int(value), 0, 10);
    for (int i = 0; i < n; ++i)
        view_2d.draw_image(int16_t(x + spacing * i), int16_t(y), whole, panel_res, white);
    if (half) view_2d.draw_image(int16_t(x + spacing * n), int16_t(y), part, panel_res, white);
}

void CustomIn::draw_waiting_icons(float order_minute, int y) const {
    const int n = waiting_icon_count(int(game_clock.minutes_since(order_minute)));
    for (int i = 0; i < n; ++i)
        view_2d.draw_image(int16_t(144 + 10 * i), int16_t(y), "waiting", panel_res, white);
}

void CustomIn::draw_profile_images(UnitCustomer& c) {
    const RecipeRecord* wanted = recipe_record(c.get_wanted_recipe());
    if ((c.got_wanted_recipe() || pending_offer(c)) && wanted && course_image(wanted->type))
        view_2d.draw_image(24, 393, course_image(wanted->type), panel_res, white);

    FoodOrder* o = c.get_current_food_order();
    if (o && o->get_state() <= FoodOrder::served) {
        view_2d.draw_image(24, 238, "orBox", panel_res, white);
        view_2d.draw_line(64, 278, 198, 278, white, white);
        view_2d.draw_image(64, 267, "dSignS", panel_res, white);
        const int slot = c.get_current_slot();
        const CustomerFoodSlot* s = c.get_slot(slot);
        if (s && s->is_dish()) {
            Recipe* r = live_recipe(s->item);
            const RecipeRecord* rec = r ? recipe_record(r->record) : nullptr;
            if (rec && course_image(rec->type))
                view_2d.draw_image(22, 228, course_image(rec->type), panel_res, white);
            if (rec)
                view_2d.draw_image(21, 243, rec->dish_picture, recipe_preview, white, 0, 0, 0, -1, -1, -1, -1,
                                   0, 67, 275);
            if (o->get_state() == FoodOrder::served) {
                bool half = false;
                float stars = 0;
                if (o->get_rating() >= 0) {
                    stars = stars_of(o->get_rating(), &half);
                } else if (r) {
                    stars = r->get_star_rating(o->get_cook(), 1, 0);
                    half = stars != std::floor(stars);
                }
                draw_star_row(114, 263, 6, stars, half, 0);
            } else {
                draw_waiting_icons(o->get_order_minute(), 263);
            }
        } else if (s) {
            view_2d.draw_image(22, 228, s->kind == 7 ? "hotbev" : "coldbev", panel_res, white);
            if (const BeverageRecord* b = beverage_record(s->item))
                view_2d.draw_image(21, 243, b->code, beverage_preview, white, 0, 0, 0, -1, -1, -1, -1, 0, 67,
                                   275);
            if (o->get_state() < FoodOrder::served) draw_waiting_icons(o->get_order_minute(), 263);
        }
    }

    const int budget = budget_image_count(c.get_budget_level());
    static constexpr int16_t budget_x[5] = {130, 142, 154, 166, 178};
    for (int i = 0; i < budget; ++i) view_2d.draw_image(budget_x[i], 338, "BUDGETW", panel_res, white);

    bool half = false;
    float stars = stars_of(float(shown_expectation(c)), &half);
    draw_star_row(130, 353, 12, stars, half, 0);

    // The average rating of the dishes eaten.
    float star_sum = 0;
    int counted = 0;
    for (int i = 1; i <= std::min<int>(c.selected_count, UnitCustomer::max_slots); ++i) {
        if (!c.is_dish_slot(i)) continue;
        FoodOrder* so = c.get_slot_food_order(i);
        const CustomerFoodSlot* s = c.get_slot(i);
        Recipe* r = live_recipe(s->item);
        int state = so ? so->get_state() : s->state;
        int rating = so ? so->get_rating() : s->rating;
        if (state < 4 || state == 6) continue;
        if (rating >= 0) {
            bool h;
            star_sum += stars_of(float(rating), &h) + (h ? 0.5f : 0.0f);
        } else if (r) {
            star_sum += r->get_star_rating(so ? so->get_cook() : 0, so ? 1 : 0, 0);
        }
        ++counted;
    }
    if (counted > 0) {
        const float avg = star_sum / float(counted);
        draw_star_row(130, 368, 12, avg, avg != std::floor(avg), 0);
    }

    stars = stars_of(c.calc_satisfaction(), &half);
    draw_star_row(130, 383, 12, stars, half, 1);

    if (c.party_count <= 1) return;
    int i = 0;
    for (int female = 1; female >= 0; --female)
        for (int n = 1; n <= c.party_count; ++n) {
            const int16_t id = c.get_party_member(n);
            if (id == c.unit_number || id <= 0 || unit_array.is_deleted(id)) continue;
            UnitCustomer* m = unit_array.get(id)->as_customer();
            Visitor* v = m ? m->get_visitor() : nullptr;
            const bool is_female = v && v->gender != 1;
            if (is_female != bool(female)) continue;
            view_2d.draw_image(int16_t(143 + 8 * i++), 295, female ? "FEMALE" : "MALE", panel_res, white);
        }
}

void CustomIn::draw_profile_texts(UnitCustomer& c) {
    Font& f = font_verdana;
    f.draw_text(24, 66, txt_custin.custin_custin_23(), black);
    f.draw_text(24, 280, txt_custin.custin_custin_1(), white);
    f.draw_text(24, 295, txt_custin.custin_custin_4(), white);
    f.draw_text(24, 315, txt_custin.custin_custin_6(), white);
    f.draw_text(24, 338, txt_custin.custin_custin_2(), white);
    f.draw_text(24, 353, txt_custin.custin_custin_3(), white);
    f.draw_text(24, 368, txt_custin.custin_custin_22(), white);
    f.draw_text(24, 383, txt_custin.custin_custin_5(), white);
    if (c.got_wanted_recipe() || pending_offer(c)) f.draw_text(52, 400, txt_custin.custin_custin_26(), black);
    f.draw_text(143, 280, txt_basic.basic_custin_1(int32_t(game_clock.minutes_since(c.arrival_time))), white);
    if (c.party_count <= 1) f.draw_text(143, 295, "0", white);
    if (Firm* firm = c.get_firm(); firm && firm->get_name() && firm->get_name()[0]) {
        f.draw_text(24, 195, txt_custin.custin_custin_8(), white);
        f.draw_text(43, 195, firm->get_name(), white, 192);
    }
    if (c.selected_count > 0) {
        char bill[48];
        std::snprintf(bill, sizeof bill, "$%s", Misc::format_float(get_bill(), 2));
        f.draw_text(143, 315, bill, white);
    }
    const float a = std::fmod(c.arrival_time, 1440.0f);
    auto begin = [](const char* key) { return game_play_res.get_float("EATTIME", key) * 60.0f; };
    const char* period = a >= begin("DIBEGIN")   ? txt_custin.custin_custin_12()
                         : a >= begin("ATBEGIN") ? txt_custin.custin_custin_11()
                         : a >= begin("LUBEGIN") ? txt_custin.custin_custin_10()
                                                 : txt_custin.custin_custin_9();
    f.draw_text(24, 209, txt_custin.custin_custin_13(), white);
    f.draw_text(64, 209, period, white);
    FoodOrder* o = c.get_current_food_order();
    const CustomerFoodSlot* s = c.get_slot(c.get_current_slot());
    if (!o || o->get_state() > FoodOrder::served || !s) return;
    const bool served = o->get_state() == FoodOrder::served;
    const char* name = nullptr;
    if (s->is_dish()) {
        f.draw_text(24, 223, served ? txt_custin.custin_custin_15() : txt_custin.custin_custin_14(), white);
        if (Recipe* r = live_recipe(s->item)) name = r->name;
    } else {
        f.draw_text(24, 223, served ? txt_custin.custin_custin_16() : txt_custin.custin_custin_14(), white);
        if (const BeverageRecord* b = beverage_record(s->item)) name = b->name;
    }
    if (name) f.draw_text_wrapped(68, 240, 198, 268, name, black);
    f.draw_text(80, 266, Misc::format_float(s->price, 1), black);
}

void CustomIn::draw_order_images(UnitCustomer& c) {
    const bool small = display_mode.width < 800;
    if (small) order_bar.draw(1);
    if (pending_offer(c)) {
        view_2d.draw_image(24, 194, "orBox", panel_res, white);
        view_2d.draw_line(64, 234, 198, 234, white, white);
        if (!c.menu_set) view_2d.draw_image(64, 223, "dSignS", panel_res, white);
        Recipe* r = live_recipe(c.offered_recipe);
        const RecipeRecord* rec = r ? recipe_record(r->record) : nullptr;
        if (rec && course_image(rec->type))
            view_2d.draw_image(22, 184, course_image(rec->type), panel_res, white);
        if (rec)
            view_2d.draw_image(21, 199, rec->dish_picture, recipe_preview, white, 0, 0, 0, -1, -1, -1, -1, 0,
                               67, 231);
        view_2d.draw_image(124, 241, "satisW", panel_res, white);
        return;
    }
    const int count = std::min<int>(c.selected_count, UnitCustomer::max_slots);
    order_bar.set_max(count + 1 > order_rows ? count - (order_rows - 1) + 1 : 0);
    const int pos = small ? order_bar.get_position() : 0;
    if (c.menu_set) view_2d.draw_image(84, 184, "dSignS", panel_res, white);
    for (int i = 0; i < count; ++i) {
        const int k = i - pos;
        if (k < 0 || k >= order_rows) continue;
        const int y = 194 + 47 * k;
        const CustomerFoodSlot& s = *c.get_slot(i + 1);
        view_2d.draw_image(24, int16_t(y), "orBox", panel_res, white);
        view_2d.draw_line(64, int16_t(y + 40), 198, int16_t(y + 40), white, white);
        if (!c.menu_set) view_2d.draw_image(64, int16_t(y + 29), "dSignS", panel_res, white);
        FoodOrder* o = c.get_slot_food_order(i + 1);
        if (s.is_dish()) {
            Recipe* r = live_recipe(s.item);
            const RecipeRecord* rec = r ? recipe_record(r->record) : nullptr;
            if (rec && course_image(rec->type))
                view_2d.draw_image(22, int16_t(y - 10), course_image(rec->type), panel_res, white);
            if (rec)
                view_2d.draw_image(21, int16_t(y + 5), rec->dish_picture, recipe_preview, white, 0, 0, 0, -1,
                                   -1, -1, -1, 0, 67, int16_t(y + 37));
            const bool rated = o ? o->get_state() >= 4 && o->get_state() != 6
                                 : (s.state == 2 || c.state == UnitCustomer::state_leaving) && s.state != 3;
            if (rated) {
                bool half = false;
                float stars = 0;
                if (s.rating >= 0)
                    stars = stars_of(s.rating, &half);
                else if (r) {
                    stars = r->get_star_rating(0, 0, 0);
                    half = stars != std::floor(stars);
                }
                draw_star_row(114, y + 25, 6, stars, half, 0);
            } else if (o && o->get_state() < 4) {
                draw_waiting_icons(o->get_order_minute(), y + 25);
            }
        } else {
            view_2d.draw_image(22, int16_t(y - 10), s.kind == 7 ? "hotbev" : "coldbev", panel_res, white);
            if (const BeverageRecord* b = beverage_record(s.item))
                view_2d.draw_image(21, int16_t(y + 5), b->code, beverage_preview, white, 0, 0, 0, -1, -1, -1,
                                   -1, 0, 67, int16_t(y + 37));
            if (o && o->get_state() < 4) draw_waiting_icons(o->get_order_minute(), y + 25);
        }
    }
    const int k = count - pos;
    if (k >= 0 && k < order_rows && c.got_wanted_recipe())
        view_2d.draw_image(124, int16_t(194 + 47 * k), "satisW", panel_res, white);
}

void CustomIn::draw_order_texts(UnitCustomer& c) {
    Font& f = font_verdana;
    const RecipeRecord* wanted = recipe_record(c.get_wanted_recipe());
    const char* wanted_name = wanted ? wanted->shown_name : "";
    if (pending_offer(c)) {
        if (Recipe* r = live_recipe(c.offered_recipe)) f.draw_text_wrapped(68, 196, 198, 224, r->name, black);
        if (!c.menu_set) f.draw_text(80, 222, Misc::format_float(c.offered_price, 1), black);
        f.draw_text(24, 241, txt_custin.custin_custin_7(), white);
        f.draw_text_wrapped(24, 256, 198, 286, wanted_name, black);
        return;
    }
    if (c.menu_set) {
        f.draw_text(24, 182, txt_custin.custin_custin_17(), black);
        f.draw_text(99, 182, Misc::format_float(c.get_total_meal_cost(), 1), black);
    } else {
        f.draw_text(24, 182, txt_custin.custin_custin_18(), black);
    }
    const int count = std::min<int>(c.selected_count, UnitCustomer::max_slots);
    const int pos = display_mode.width < 800 ? order_bar.get_position() : 0;
    for (int i = 0; i < count; ++i) {
        const int k = i - pos;
        if (k < 0 || k >= order_rows) continue;
        const int y = 194 + 47 * k;
        const CustomerFoodSlot& s = *c.get_slot(i + 1);
        const char* name = nullptr;
        if (s.is_dish()) {
            if (Recipe* r = live_recipe(s.item)) name = r->name;
        } else if (const BeverageRecord* b = beverage_record(s.item)) {
            name = b->name;
        }
        if (name) f.draw_text_wrapped(68, y + 2, 198, y + 30, name, black);
        if (!c.menu_set) f.draw_text(80, y + 28, Misc::format_float(s.price, 1), black);
    }
    const int k = count - pos;
    if (k >= 0 && k < order_rows) {
        const int y = 194 + 47 * k;
        f.draw_text(24, y, txt_custin.custin_custin_7(), white);
        f.draw_text_wrapped(24, y + 15, 198, y + 45, wanted_name, black);
    }
}

void CustomIn::draw_complaint_images(UnitCustomer& c) {
    complaint_bar.draw(1);
    const int pos = complaint_bar.get_position();
    for (int i = 1; i <= c.get_opinion_count(); ++i) {
        const int d = i - pos;
        if (d < 1 || d > complaint_rows) continue;
        const int top = 200 + 68 * (d - 1);
        view_2d.draw_nine_part_frame(24, int16_t(top), 192, int16_t(top + 56), i % 2 ? "COMBOXD" : "COMBOXL",
                                     panel_res, white);
        Opinion* o = opinion_array.get(c.get_opinion_id(i));
        const OpinionDef* def = o ? o->get_definition() : nullptr;
        if (!def) continue;
        const int n = complaint_icon_count(def->weight);
        for (int j = 0; j < n; ++j)
            view_2d.draw_image(int16_t(176 - 12 * j), int16_t(240 + 68 * (d - 1)), "complain", panel_res,
                               white);
    }
}

void CustomIn::draw_complaint_texts(UnitCustomer& c) {
    Font& f = font_verdana;
    const int count = c.get_opinion_count();
    f.draw_text(24, 182, count ? txt_custin.custin_custin_21(count) : txt_custin.custin_custin_20(), black);
    const int pos = complaint_bar.get_position();
    for (int i = 1; i <= count; ++i) {
        const int d = i - pos;
        if (d < 1 || d > complaint_rows) continue;
        Opinion* o = opinion_array.get(c.get_opinion_id(i));
        if (!o || !o->get_definition()) continue;
        const char* text = o->get_text();
        if (text) f.draw_text_wrapped(29, 202 + 68 * (d - 1), 189, 253 + 68 * (d - 1), text, white, 2);
    }
}

int CustomIn::scroll_bar_painter(ScrollBar* bar, uint8_t) {
    extern CustomIn customer_panel;
    return list_bar_look::paint(*bar, customer_panel.panel_res);
}
