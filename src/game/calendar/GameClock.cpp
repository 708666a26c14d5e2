#include "game/calendar/GameClock.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "city/CityArray.h"
#include "core/data/GamePlayRes.h"
#include "core/values/Date.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/Economy.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/calendar/MessageSys.h"
#include "platform/system/ByteOrder.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "unit/streets/VisitorArray.h"

GameClock game_clock;

namespace {

int32_t system_seconds() {
    return int32_t(std::time(nullptr));
}

GameClock::SecondsSource seconds_source = system_seconds;

GameClock::Period eat_period(const char* begin, const char* end) {
    return {game_play_res.get_float("EATTIME", begin) * 60.0f,
            game_play_res.get_float("EATTIME", end) * 60.0f};
}

bool front_end_shown() {
    return main_menu.is_shown() || sand_box_panel.is_shown() || credits_screen.is_shown() ||
           demo_screen.is_shown();
}

// Minutes measured from the earliest opening hour: a time before it counts
// as the next day's.
float from_open(float t, float open) {
    return t < open ? t + GameClock::minutes_per_day : t;
}

}  // namespace

void GameClock::set_seconds_source(SecondsSource source) {
    seconds_source = source ? source : system_seconds;
}

int32_t GameClock::real_seconds() {
    return seconds_source();
}

void GameClock::read_constants() {
    speed = game_play_res.get_float("PROGAME", "PROSPEED");
    opening_margin = game_play_res.get_float("PROGAME", "OPENMAR");
    closing_margin = game_play_res.get_float("PROGAME", "CLOSEMAR");
    breakfast = eat_period("BFBEGIN", "BFEND");
    peak_breakfast = eat_period("PBFBEGIN", "PBFEND");
    lunch = eat_period("LUBEGIN", "LUEND");
    peak_lunch = eat_period("PLUBEGIN", "PLUEND");
    afternoon_tea = eat_period("ATBEGIN", "ATEND");
    peak_afternoon_tea = eat_period("PATBEGIN", "PATEND");
    dinner = eat_period("DIBEGIN", "DIEND");
    peak_dinner = eat_period("PDIBEGIN", "PDIEND");
}

void GameClock::init(int32_t y, int m, int d) {
    *this = GameClock();
    running = 1;
    // The day counter stops at 30, as the day step keeps it: a start on a
    // 31st is saved as a day the reader takes.
    day = std::min(d, 30);
    month = m;
    year = y;
    start_day = today = Date::julian_date(y, m, d);
    start_year = y;
    read_constants();
    minute = game_play_res.get_float("INITGAME", "INITTIME") * 60.0f;
    real_start = real_seconds();
    real_played = 0;
}

void GameClock::advance() {
    if (sys.speed == 0) return;
    const float k = is_night() ? float(night_factor) : 1.0f;
    const int hour_before = int(minute / 60.0f);
    minute += speed * float(sys.game_step) * k / 1000.0f;
    if (int(minute / 60.0f) != hour_before) message_sys.mark_period(1);
    if (minute > minutes_per_day) {
        minute -= minutes_per_day;
        if (sys.view_mode == view_modes::city) new_day();
    } else if (sys.view_mode == view_modes::city) {
        skip_closed_hours();
    }
}

void GameClock::new_day() {
    const int n = days_in_step();
    firm_array.process_new_day(n);
    franchise_array.process_new_day(n);
    group_array.process_new_day(n);
    for (int i = 0; i < n; ++i) next_day();
    message_sys.mark_expiry(1);
}

int GameClock::days_in_step() const {
    const int32_t mode = settings.calendar_period;
    if (mode != 0 && mode != 1) return 1;
    const int limit = mode == 0 ? 32 : 17;
    int counter = day;
    int count = 1;
    for (; count <= limit; ++count) {
        const int32_t counted = today + count;
        counter = Date::get_month(counted) != month ? 1 : std::min(counter + 1, 30);
        if (counter == 1 || (mode == 1 && counter == 15)) break;
    }
    return std::min(count, limit);
}

void GameClock::next_day() {
    day = std::min(day + 1, 30);
    ++today;
    weekday = today % 7;
    day_index = (day_index + 1) % 30;
    if (Date::get_month(today) != month) new_month();
    if (Date::get_year(today) != year) new_year();
}

void GameClock::new_month() {
    day = 1;
    month = Date::get_month(today);
    month_index30 = (month_index30 + 1) % 30;
    month_index6 = (month_index6 + 1) % 6;
    month_index12 = (month_index12 + 1) % 12;
    game.month_step();
    firm_array.process_new_month();
    franchise_array.process_new_month();
    group_array.process_new_month();
    economy.update();
    food_menu_array.process_new_month();
    visitor_array.clear_restaurant_links();
    if (game.result == 0 && tutorial.get_lesson() == 0) {
        end_of_month_report.prepare();
        end_of_month_report.show();
        if (game.scenario != 0) win_lose_screen.show(0, 2);
    }
    message_sys.mark_period(2);
    message_sys.mark_expiry(2);
}

void GameClock::new_year() {
    month = 1;
    year = Date::get_year(today);
    ++years_elapsed;
    year_index30 = (year_index30 + 1) % 30;
    year_index10 = (year_index10 + 1) % 10;
    firm_array.process_new_year();
    franchise_array.process_new_year();
    group_array.process_new_year();
}

bool GameClock::skip_closed_hours() {
    if (!running || front_end_shown()) return false;
    const float open = Firm::rating_constants.earliest_open;
    const float t = from_open(minute, open);
    const float limit = open > minutes_per_day ? 2 * minutes_per_day : minutes_per_day;

    bool any = false;
    float first = 0, last = 0;
    for (int c = 1; c <= city_array.size(); ++c) {
        const City* city = city_array.get(c);
        if (!city) continue;
        for (int n = 1; n <= city->get_firm_count(); ++n) {
            const Firm* f = city->get_firm(n);
            if (f->is_ai_firm()) continue;
            if (f->get_closing_state() != Firm::state_closed) return false;
            first = any ? std::min(first, f->get_opening_time()) : f->get_opening_time();
            last = any ? std::max(last, f->get_closing_time()) : f->get_closing_time();
            any = true;
        }
    }
    if (!any) return false;

    first = std::max(first - opening_margin, open);
    last += closing_margin;
    const float e = from_open(first, open);
    const float c = from_open(last, open);
    if (e <= t && t <= c) return false;
    if (c < t && t < limit) {
        minute = minutes_per_day;
        return true;
    }
    minute = first;
    return true;
}

float GameClock::minutes_since(float t) const {
    const float d = minute - t;
    return d < 0 ? d + minutes_per_day : d;
}

uint32_t GameClock::get_minute_stamp() const {
    const int64_t m = (int64_t(today) - int64_t(start_day)) * int64_t(minutes_per_day) + int64_t(minute);
    return uint32_t(std::clamp<int64_t>(m, 0, UINT32_MAX));
}

int32_t GameClock::get_time_played() const {
    return real_played + real_seconds() - real_start;
}

namespace {

struct Writer {
    uint8_t* p;
    void i32(int32_t v) {
        le::put_u32(p, uint32_t(v));
        p += 4;
    }
    void f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        le::put_u32(p, bits);
        p += 4;
    }
};

struct Reader {
    const uint8_t* p;
    int32_t i32() {
        const int32_t v = int32_t(le::get_u32(p));
        p += 4;
        return v;
    }
    float f32() {
        const uint32_t bits = le::get_u32(p);
        p += 4;
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
};

}  // namespace

void GameClock::write(uint8_t out[record_size]) {
    const int32_t now = real_seconds();
    real_played += now - real_start;
    real_start = now;
    Writer w{out};
    for (int32_t v : {start_day, start_year, today}) w.i32(v);
    w.f32(minute);
    for (int32_t v : {day, month, year, day_index, month_index30, year_index30, year_index10, month_index6,
                      month_index12, real_start, real_played, weekday, years_elapsed})
        w.i32(v);
    *w.p = running;
}

bool GameClock::is_valid_time(int32_t today, float minute) {
    return is_valid_minute(minute) && today >= Date::first_day && today <= Date::last_day;
}

bool GameClock::read(const uint8_t in[record_size]) {
    GameClock c;
    c.read_fields(in);
    const bool valid =
        is_valid_time(c.today, c.minute) && c.month >= 1 && c.month <= 12 && c.day >= 1 && c.day <= 30;
    if (!valid) return false;
    *this = c;
    // A game loaded into a program that has begun none has not read the
    // clock's parameters yet; without them time would stand still.
    if (speed == 0 && game_play_res.find_key("PROGAME", "PROSPEED")) read_constants();
    real_start = real_seconds();
    start();
    return true;
}

void GameClock::read_fields(const uint8_t in[record_size]) {
    Reader r{in};
    start_day = r.i32();
    start_year = r.i32();
    today = r.i32();
    minute = r.f32();
    for (int32_t* v : {&day, &month, &year, &day_index, &month_index30, &year_index30, &year_index10,
                       &month_index6, &month_index12, &real_start, &real_played, &weekday, &years_elapsed})
        *v = r.i32();
    running = *r.p;
}
