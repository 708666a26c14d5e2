// The restaurant's money: day-to-day bookings on its three books, the drinks
// licence, salaries, upkeep and the month's cost estimate.
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/money/Franchise.h"
#include "firm/money/GroupArray.h"
#include "unit/people/UnitStaff.h"

void Firm::book_on_all(int account, float amount) {
    if (!(amount > 0)) return;
    Franchise* f = get_franchise();
    Group* g = group_array.get(get_group_id());
    MoneyBook* company = g && g->as_player_group() ? g : nullptr;
    for (MoneyBook* book : {static_cast<MoneyBook*>(&money_book), static_cast<MoneyBook*>(f), company}) {
        if (!book) continue;
        if (account == 0)
            book->add_income(account, amount);
        else
            book->add_expense(account, amount);
    }
    // The month's profit sum: payments less the costs of what was served.
    if (account == 0)
        add_accumulator(1, amount);
    else if (account == 1 || account == 2)
        add_accumulator(1, -amount);
}

void Firm::add_sale(float amount, int menu_set) {
    if (!(amount > 0)) return;
    book_on_all(0, amount);
    add_accumulator(0, amount);
    if (menu_set == 1 || menu_set == 2) count_set_sale(menu_set);
}

void Firm::count_set_sale(int menu_set) {
    if (FoodMenu* menu = get_food_menu())
        if (MenuSet* set = menu->get_set(menu_set)) set->add_sale();
}

void Firm::buy_drinks_licence() {
    if (has_drinks_licence()) return;
    record.set<uint8_t>(FirmBlock::drinks_licence, 1);
    book_on_all(9, rating_constants.alcohol_licence);
}

float Firm::get_salary_total() const {
    float total = 0;
    for (int n = 1; n <= get_staff_count(); ++n)
        if (Unit* u = get_staff(n))
            if (const UnitStaff* s = u->as_staff()) total += float(s->salary);
    return total;
}

float Firm::get_upkeep_cost() const {
    float total = get_item_upkeep();
    for (int n = 1; n <= get_upgrade_count(); ++n)
        if (const FirmUpgradeRecord* r = get_upgrade_record(n))
            total += firm_upgrade_item_res.get_maintenance_cost(r->number);
    return total;
}

float Firm::get_monthly_cost_estimate() const {
    const MoneyBook& m = money_book;
    return 30 * m.get_month_extra() + get_salary_total() + get_training_budget() + get_advertising_budget() +
           get_upkeep_cost() + m.get_month_sum(8) + m.get_month_sum(9);
}
