// The restaurant's day, month and year, the figures a computer-run
// restaurant's script sets and its people's frame.
#include <algorithm>
#include <cmath>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "firm/Firm.h"
#include "game/Game.h"
#include "interior/Floor.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitStaff.h"

namespace {

constexpr int current = MoneyBook::current;

// The city's demand pool of a restaurant kind, 0 for none.
int16_t demand_pool(uint8_t kind) {
    switch (kind) {
        case 1:
            return 1;
        case 4:
            return 2;
        case 0:
            return 3;
        case 3:
            return 4;
        case 2:
            return 5;
        default:
            return 0;
    }
}

float share(float part, float whole) {
    return whole > 0 ? part / whole : 0.0f;
}

}  // namespace

void Firm::process_new_day(int) {
    if (is_ai_firm()) return;
    delete_finished_orders();
    update_service_rating();
    update_environment_rating();
    update_menu_rating();
    const int16_t staff = int16_t(count_staff()), seats = int16_t(count_seats());
    set_employee_count(staff);
    money_book.set_history(12, current, staff);
    set_seat_count(seats);
    money_book.set_history(17, current, seats);
    if (game.scenario != 0 && get_open_state() == 1)
        record.set(FirmBlock::scenario_counter, int16_t(get_scenario_counter() + 1));
}

void Firm::book_month_costs() {
    book_on_all(3, get_salary_total());
    const float profit = money_book.get_profit(0);
    for (int n = 1; n <= get_staff_count(); ++n)
        if (Unit* u = get_staff(n))
            if (UnitStaff* s = u->as_staff()) {
                s->add_morale_bonus(profit);
                s->apply_working_hours();
            }
    book_on_all(4, get_training_budget());
    book_on_all(5, get_advertising_budget());
    book_on_all(6, get_upkeep_cost());
}

void Firm::store_month_figures() {
    MoneyBook& m = money_book;
    const float customers = m.get_history(11, current), sales = m.get_month_sum(0),
                costs = m.get_month_sum(1) + m.get_month_sum(2);
    const float dishes = m.get_history(9, current), drinks = m.get_history(10, current);
    m.set_history(13, current,
                  (sales - costs) / std::max(1.0f, get_open_hours()) / std::max(1.0f, customers));
    m.set_history(14, current, share(get_accumulator(0), customers));
    m.set_history(15, current, customers / std::max(1.0f, float(get_seat_count())) / 30.0f);
    m.set_history(16, current, share(get_accumulator(2), float(get_occupancy_samples())));
    m.set_history(18, current, share(dishes, dishes + drinks));
    m.set_history(20, current, share(get_accumulator(1), customers));
    m.set_history(21, current, share(costs, sales));
}

void Firm::update_demand_value() {
    if (City* city = city_array.get(city_id))
        record.set(FirmBlock::demand_value, float(std::max(0, city->get_restaurant_demand(id))) / 30.0f);
}

void Firm::process_new_month() {
    if (is_ai_firm()) {
        money_book.close_month(true);
        return;
    }
    const RatingConstants& c = rating_constants;
    const float advertising =
        c.max_advertising > 0 ? get_advertising_budget() / c.max_advertising * 100.0f : 0.0f;
    const float ca = std::clamp(std::trunc((float(get_ca_rating()) + advertising) / 2), 0.0f, 100.0f);
    set_ca_rating(int8_t(ca));
    money_book.set_history(8, current, ca);

    update_demand_value();
    if (City* city = city_array.get(city_id)) {
        const int32_t customers = int32_t(money_book.get_history(11, current));
        city->add_stat_value(0, customers);
        if (const int16_t pool = demand_pool(get_restaurant_kind())) city->add_stat_value(pool, customers);
    }

    book_month_costs();
    update_service_rating();
    record.set<int16_t>(FirmBlock::month_opinions, 0);
    store_month_figures();
    money_book.close_month();
    set_time(0, get_time(4));
    set_time(1, get_time(5));
    set_time(2, get_time(6));
    set_time(3, get_time(6));
    for (int n = 0; n < int(FirmBlock::accumulator_count); ++n) set_accumulator(n, 0);
    record.set<int32_t>(FirmBlock::occupancy_samples, 0);
}

namespace {

float percent_share(float percent) {
    return std::clamp(percent, 0.0f, 100.0f) / 100.0f;
}

}  // namespace

void Firm::set_ai_rating(float rating) {
    const float r = std::clamp(std::trunc(rating), 0.0f, 100.0f);
    set_rating(int8_t(r));
    money_book.set_history(1, current, r);
    uint8_t half = 0;
    record.set(FirmBlock::stars, uint8_t(rating_to_stars(r, &half)));
}

void Firm::set_ai_food_rating(float value) {
    record.set(FirmBlock::food_rating, value);
    money_book.set_history(2, current, value);
}

void Firm::set_ai_service_rating(float value) {
    record.set(FirmBlock::service_rating, value);
    money_book.set_history(3, current, value);
}

void Firm::set_ai_price_rating(float value) {
    const float r = std::clamp(std::trunc(value), 0.0f, 200.0f);
    record.set(FirmBlock::price_rating, int16_t(r));
    money_book.set_history(5, current, r / 2);
}

void Firm::set_ai_environment(float environment, float comfort, float decoration, float music, float view) {
    auto rating = [](float v) { return int8_t(std::clamp(std::trunc(v), 0.0f, 100.0f)); };
    record.set(FirmBlock::environment_rating, rating(environment));
    money_book.set_history(4, current, rating(environment));
    record.set(FirmBlock::comfort_rating, rating(comfort));
    record.set(FirmBlock::decoration_rating, rating(decoration));
    record.set(FirmBlock::music_rating, rating(music));
    record.set(FirmBlock::view_rating, rating(view));
}

void Firm::set_ai_ca_rating(float value) {
    const float r = std::clamp(std::trunc(value), 0.0f, 100.0f);
    set_ca_rating(int8_t(r));
    money_book.set_history(8, current, r);
}

void Firm::set_ai_complaint_level(float value) {
    record.set(FirmBlock::complaint_level, value);
    money_book.set_history(6, current, value);
}

void Firm::set_ai_satisfaction(float rating, float satisfaction) {
    record.set(FirmBlock::satisfaction_rating, rating);
    set_satisfaction(satisfaction);
}

void Firm::set_ai_seat_count(float seats) {
    set_seat_count(int16_t(std::clamp(seats, 0.0f, 32767.0f)));
    money_book.set_history(17, current, float(get_seat_count()));
}

void Firm::set_ai_employee_count(float employees) {
    set_employee_count(int16_t(std::clamp(employees, 0.0f, 32767.0f)));
    money_book.set_history(12, current, float(get_employee_count()));
}

void Firm::set_ai_counts(float customers, float dishes, float drinks) {
    money_book.set_history(11, current, customers);
    money_book.set_history(9, current, dishes);
    money_book.set_history(10, current, drinks);
}

void Firm::set_ai_occupancy(float percent) {
    money_book.set_history(16, current, percent_share(percent));
}

void Firm::set_ai_dish_share(float percent) {
    money_book.set_history(18, current, percent_share(percent));
}

void Firm::set_ai_spending(float average_spending, float average_profit, float customers_per_seat) {
    money_book.set_history(14, current, average_spending);
    money_book.set_history(20, current, average_profit);
    money_book.set_history(15, current, customers_per_seat);
}

// The staff one frame processes: all while watched, else the units per
// pass from the background cursor on, in turn.
std::vector<int16_t> Firm::staff_of_frame(const std::vector<int16_t>& ids) {
    std::vector<int16_t> staff;
    for (const int16_t id : ids)
        if (Unit* u = unit_array.get(id); u && !u->as_customer()) staff.push_back(id);
    if (get_process_mode() != mode_background || staff.empty()) return staff;
    const int count = int(staff.size());
    const int take = std::clamp<int>(get_units_per_pass(), 1, count);
    int cursor = record.get<int16_t>(FirmBlock::staff_cursor);
    if (cursor < 0 || cursor >= count) cursor = 0;
    std::vector<int16_t> chosen;
    for (int i = 0; i < take; ++i) chosen.push_back(staff[size_t((cursor + i) % count)]);
    record.set(FirmBlock::staff_cursor, int16_t((cursor + take) % count));
    return chosen;
}

void Firm::process_units() {
    if (is_ai_firm()) return;
    // A unit's frame may change the list; the frame's units are those listed at its start.
    const std::vector<int16_t> ids = staff_ids;
    const std::vector<int16_t> staff = staff_of_frame(ids);
    std::vector<int16_t> frame;
    for (const int16_t id : ids)
        if (Unit* u = unit_array.get(id);
            u && (u->as_customer() || std::find(staff.begin(), staff.end(), id) != staff.end()))
            frame.push_back(id);
    // At higher speeds the frame's distance is walked in sub-steps of at most
    // 15 units; the units still walking after a pass go again.
    const float d = unit_array.get_frame_move_scale();
    const int passes = sys.speed != 1 && d > 0 ? std::max(1, int(std::ceil(d / Unit::max_step_length))) : 1;
    const float sub_step = sys.speed != 1 && d > 0 ? d / float(passes) : 0.0f;
    for (int pass = 0; pass < passes; ++pass) {
        unit_array.set_walk_sub_step(sub_step);
        for (const int16_t id : frame) {
            Unit* u = unit_array.get(id);
            if (u && !u->is_marked() && (pass == 0 || u->move_again)) u->process_frame();
        }
    }
    unit_array.set_walk_sub_step(0);
    for (const int16_t id : ids) {
        const Unit* u = unit_array.get(id);
        if (!u || !u->is_marked()) continue;
        Floor* f = u->get_floor();
        if (const int n = f ? f->find_unit(id) : 0) {
            f->remove_unit(n);
        } else {
            remove_staff_id(id);
            unit_array.delete_unit(id);
        }
    }
}
