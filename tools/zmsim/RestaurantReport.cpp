#include "RestaurantReport.h"

#include <string>

#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/food/FoodMenu.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "unit/Unit.h"

namespace {

constexpr int h_dishes = 9, h_customers = 11;

std::string quoted(const char* text) {
    const std::string s = text ? text : "";
    if (!s.empty() && s.find_first_of(" \t\"\\=") == std::string::npos) return s;
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

const char* open_word(int8_t state) {
    return state == 1 ? "open" : state == 0 ? "shut" : "never";
}

struct Staff {
    int all = 0, chefs = 0, captains = 0, servers = 0, porters = 0, receptionists = 0, others = 0;
};

Staff count_staff(const Firm& firm) {
    Staff s;
    for (int n = 1; n <= firm.get_staff_count(); ++n) {
        const Unit* u = firm.get_staff(n);
        if (!u || u->type == Unit::type_customer) continue;
        ++s.all;
        switch (u->type) {
            case Unit::type_chef:
                ++s.chefs;
                break;
            case Unit::type_captain:
                ++s.captains;
                break;
            case Unit::type_server:
                ++s.servers;
                break;
            case Unit::type_kitchen_porter:
                ++s.porters;
                break;
            case Unit::type_receptionist:
                ++s.receptionists;
                break;
            default:
                ++s.others;
                break;
        }
    }
    return s;
}

// The month's guests, dishes and drinks (entry 119 this month, 118 the one
// before): the menu's counts for the player's restaurants, the script's
// figures for a computer-run one.
struct Sold {
    int guests = 0, dishes = 0, drinks = 0;
};

Sold count_sold(const Firm& firm, int entry) {
    Sold s;
    const MoneyBook& book = firm.money();
    s.guests = int(book.get_history(h_customers, entry));
    const FoodMenu* menu = firm.get_food_menu();
    if (firm.is_ai_firm() || !menu) {
        s.dishes = int(book.get_history(h_dishes, entry));
        s.drinks = int(book.get_history(h_dishes + 1, entry));
        return s;
    }
    for (int n = 1; n <= menu->get_dish_count(); ++n)
        if (const FoodMenuDish* d = menu->get_dish(n)) s.dishes += d->sold[entry];
    for (int n = 1; n <= menu->get_drink_count(); ++n)
        if (const FoodMenuDrink* d = menu->get_drink(n)) s.drinks += d->sold[entry];
    return s;
}

}  // namespace

void print_restaurant_report(std::FILE* out) {
    for (int n = 1; n <= firm_array.size(); ++n) {
        const Firm* firm = firm_array.get(n);
        if (!firm) continue;
        const Group* company = group_array.get(firm->get_group_id());
        const FoodMenu* menu = firm->get_food_menu();
        const Staff staff = count_staff(*firm);
        static_assert(MoneyBook::current == menu_current);
        const Sold now = count_sold(*firm, MoneyBook::current),
                   before = count_sold(*firm, MoneyBook::current - 1);
        std::fprintf(
            out,
            "restaurant=%d city=%d company=%s name=%s player=%d open=%s staff=%d chefs=%d captains=%d "
            "servers=%d porters=%d receptionists=%d dishes=%d drinks=%d guests_served=%d "
            "dishes_sold=%d drinks_sold=%d last_guests_served=%d last_dishes_sold=%d "
            "last_drinks_sold=%d cash=%.2f\n",
            n, int(firm->city_id), quoted(company ? company->get_name() : "").c_str(),
            quoted(firm->get_name()).c_str(), company && !company->is_ai_group() ? 1 : 0,
            open_word(firm->get_open_state()), staff.all, staff.chefs, staff.captains, staff.servers,
            staff.porters, staff.receptionists, menu ? menu->get_dish_count() : 0,
            menu ? menu->get_drink_count() : 0, now.guests, now.dishes, now.drinks, before.guests,
            before.dishes, before.drinks, company ? double(company->get_cash()) : 0.0);
    }
    std::fflush(out);
}
