#include "screens/ingame/TopBar.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/ingame/InGame.h"
#include "screens/staff/Staff.h"
#include "view/city/CityView.h"

namespace {

// The restaurant at (city, index) when no AI company runs it.
Firm* players_firm_at(int city, int index) {
    const City* c = city_array.get(city);
    Firm* firm = c ? c->get_firm(index) : nullptr;
    return firm && !firm->is_ai_firm() ? firm : nullptr;
}

// The index of the firm in its city's list; 0 when it is not there.
int16_t index_in_city(const Firm* firm) {
    const City* c = firm ? city_array.get(firm->city_id) : nullptr;
    for (int n = 1; c && n <= c->get_firm_count(); ++n)
        if (c->get_firm(n) == firm) return int16_t(n);
    return 0;
}

int firm_count(int city) {
    const City* c = city_array.get(city);
    return c ? c->get_firm_count() : 0;
}

// The screens that show the shown restaurant follow it to the new one.
void follow_shown_restaurant() {
    if (recipe_menu_interface.is_shown()) recipe_menu_interface.show_for_current_firm();
    if (customer_panel.is_shown()) customer_panel.return_to_list();
}

}  // namespace

bool TopBar::can_switch() const {
    return !chef_assignment_panel.is_shown() && !beverage_panel.is_shown() && !supplier_panel.is_shown() &&
           !offer_favor_food_panel.is_shown() && !close_firm_panel.is_shown();
}

int TopBar::select_restaurant(int step) {
    if (!can_switch()) return 0;
    const Floor* shown_floor = city_view.city_mode > 0 ? city_view.get_floor() : nullptr;
    Firm* shown = shown_floor ? shown_floor->get_firm() : nullptr;
    shown_city = city_view.city_id;
    shown_restaurant = index_in_city(shown);
    const int cities = city_array.size();
    int found_city = 0, found_index = 0;
    const auto scan = [&](int city, int index) {
        if (found_city || !players_firm_at(city, index)) return;
        found_city = city;
        found_index = index;
    };
    if (step > 0) {
        for (int c = shown_city; c >= 1 && c <= cities; ++c)
            for (int n = c == shown_city ? shown_restaurant + 1 : 1; n <= firm_count(c); ++n) scan(c, n);
        for (int c = 1; c <= cities; ++c)
            for (int n = 1; n <= firm_count(c); ++n) scan(c, n);
    } else {
        for (int c = shown_city; c >= 1 && c <= cities; --c)
            for (int n = c == shown_city ? shown_restaurant - 1 : firm_count(c); n >= 1; --n) scan(c, n);
        for (int c = cities; c >= 1; --c)
            for (int n = firm_count(c); n >= 1; --n) scan(c, n);
    }
    shown_city = int16_t(found_city);
    shown_restaurant = int16_t(found_index);
    Firm* firm = players_firm_at(found_city, found_index);
    if (!firm) return 0;
    if (const Floor* floor = firm->get_floor(firm->get_first_storey()); floor && firm != shown)
        city_view.enter_firm_floor(floor->occupier_id, floor->storey);
    city_view.release_camera_follow(false);
    city_view.camera_go_to_occupier(firm->id, false, false);
    follow_shown_restaurant();
    if (item_detail_panel.is_shown()) item_detail_panel.hide();
    return 1;
}
