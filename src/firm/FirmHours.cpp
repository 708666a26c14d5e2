// Opening hours, the closing state, the processing modes and the light.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"

namespace {

float time_of_day(float t) {
    const float day = GameClock::minutes_per_day;
    const float m = std::fmod(t, day);
    return m < 0 ? m + day : m;
}

// begin <= t < end, the window taken across midnight when it ends before it
// begins; times past midnight count as the next day's.
bool in_window(float t, float begin, float end) {
    t = time_of_day(t);
    begin = time_of_day(begin);
    end = time_of_day(end);
    return begin <= end ? begin <= t && t < end : t >= begin || t < end;
}

// Game minutes since the game's first day (day numbers times 1440 would not
// fit the record's 32 bits), as the record's int32.
int32_t absolute_minute() {
    return int32_t(std::min<uint32_t>(game_clock.get_minute_stamp(), INT32_MAX));
}

}  // namespace

void Firm::set_open_state(int8_t state) {
    if (get_open_state() == -1 && state == 1) record.set(FirmBlock::opening_date, game_clock.today);
    record.set(FirmBlock::open_state, state);
}

bool Firm::admits_guests() const {
    if (get_open_state() != 1) return false;
    const float t = game_clock.minute;
    return in_window(t, get_opening_time(), get_closing_time()) &&
           !in_window(t, get_time(3), get_closing_time());
}

bool Firm::is_past_last_order() const {
    return get_open_state() == 1 && !in_window(game_clock.minute, get_opening_time(), get_last_order_time());
}

bool Firm::is_past_closing_time() const {
    return get_open_state() == 1 && !in_window(game_clock.minute, get_opening_time(), get_closing_time());
}

float Firm::get_open_hours() const {
    float minutes = get_closing_time() - get_opening_time();
    if (minutes < 0) minutes += GameClock::minutes_per_day;
    return minutes / 60.0f;
}

int Firm::count_customers() const {
    int n = 0;
    for (int i = 1; i <= get_staff_count(); ++i)
        if (Unit* u = get_staff(i); u && u->as_customer()) ++n;
    return n;
}

int Firm::count_seated_customers() const {
    int n = 0;
    for (int i = 1; i <= get_staff_count(); ++i)
        if (Unit* u = get_staff(i))
            if (const UnitCustomer* c = u->as_customer(); c && c->is_seated()) ++n;
    return n;
}

int Firm::count_staff() const {
    int n = 0;
    for (int i = 1; i <= get_staff_count(); ++i)
        if (Unit* u = get_staff(i); u && !u->as_customer()) ++n;
    return n;
}

int32_t Firm::next_closing_state() const {
    const bool guests_inside = count_customers() > 0;
    if (get_open_state() != 1) return guests_inside ? state_closing : state_closed;
    const float t = game_clock.minute, opening = get_opening_time();
    if (in_window(t, opening, get_last_order_time())) return state_open;
    if (in_window(t, get_last_order_time(), get_closing_time()) || guests_inside) return state_closing;
    // The last guests of the night may leave only in the opening margin: the
    // restaurant still closes for the day before it opens, so whatever waits
    // for the closing (the month's report) sees it.
    if (in_window(t, opening - GameClock::opening_margin, opening) && get_closing_state() != state_closing)
        return state_opening;
    return state_closed;
}

void Firm::send_script_customers_away() {
    bool released = false;
    for (int i = 1; i <= get_staff_count(); ++i)
        if (Unit* u = get_staff(i); u && u->as_customer() && u->is_script_controlled()) {
            u->release_from_script();
            released = true;
        }
    if (!released) return;
    dialog_system.clear();
    customer_dialog_panel.hide();
    customer_dialog_select_chef_panel.hide();
}

void Firm::set_in_view(bool flag) {
    if (is_in_view() == flag) return;
    record.set<uint8_t>(FirmBlock::in_view, flag ? 1 : 0);
    if (flag)
        record.set(FirmBlock::process_mode, mode_watched);
    else
        record.set(FirmBlock::in_view_stamp, absolute_minute());
}

void Firm::update_process_mode() {
    if (is_in_view()) {
        record.set(FirmBlock::process_mode, mode_watched);
        return;
    }
    if (get_process_mode() == mode_background) return;
    if (absolute_minute() - record.get<int32_t>(FirmBlock::in_view_stamp) <= background_after) return;
    record.set(FirmBlock::process_mode, mode_background);
    record.set(FirmBlock::units_per_pass, int16_t(std::max(1, count_staff() / 3)));
}

void Firm::set_light_level(float level) {
    record.set(FirmBlock::light_level, level);
    city_view.set_firm_light_intensity(*this);
}

void Firm::step_light() {
    const bool lit = is_not_closed();
    record.set<uint8_t>(FirmBlock::light_state, lit ? 1 : 0);
    const float target = record.get<float>(lit ? FirmBlock::light_open : FirmBlock::light_closed);
    const float level = get_light_level();
    if (level == target) return;
    // The last step lands on the target (a little slack for the float sums).
    if (std::fabs(target - level) <= light_step + 1e-5f)
        set_light_level(target);
    else
        set_light_level(level < target ? level + light_step : level - light_step);
}

void Firm::sample_occupancy() {
    if (get_closing_state() != state_open) return;
    const int seats = get_seat_count();
    add_accumulator(2, seats > 0 ? float(count_seated_customers()) / float(seats) : 0.0f);
    record.set(FirmBlock::occupancy_samples, get_occupancy_samples() + 1);
}

void Firm::process_state() {
    if (is_ai_firm()) return;
    const int32_t before = get_closing_state(), after = next_closing_state();
    set_closing_state(after);
    if (after != before && (after == state_closing || after == state_closed)) send_script_customers_away();
    update_process_mode();
    step_light();
    sample_occupancy();
}
