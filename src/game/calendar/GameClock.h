// The game calendar and time of day. Advanced every processed frame from the
// system object's game-time step; its day, month and year changes drive the
// day, month and year steps of the whole model. Saved whole as 69 bytes.
#pragma once
#include <cstdint>

// A meal period in minutes of the day.
struct MealPeriod {
    float begin = 0, end = 0;
};

class GameClock {
  public:
    using Period = MealPeriod;
    static constexpr int record_size = 69;
    static constexpr float minutes_per_day = 1440.0f;
    // Before 6:00 game time runs four times as fast.
    static constexpr float night_end = 360.0f;
    static constexpr int night_factor = 4;

    // Real time in seconds (the C library's time()); tests put a fake here.
    using SecondsSource = int32_t (*)();
    static void set_seconds_source(SecondsSource source);
    static int32_t real_seconds();

    void init(int32_t year, int month, int day);
    void advance();
    void new_day();
    int days_in_step() const;
    void next_day();
    void new_month();
    void new_year();
    bool skip_closed_hours();

    float minutes_since(float t) const;
    // Whole game minutes since the game's first day, for stamps that must
    // outlast midnight.
    uint32_t get_minute_stamp() const;
    float get_hours() const { return minute / 60.0f; }
    bool is_night() const { return minute >= 0.0f && minute < night_end; }
    bool is_dark() const { return minute < get_dark_end() || minute >= get_dark_start(); }
    static float get_dark_start() { return 1140.0f; }
    static float get_dark_end() { return 420.0f; }
    bool is_breakfast() const { return in(breakfast); }
    bool is_lunch() const { return in(lunch); }
    bool is_afternoon_tea() const { return in(afternoon_tea); }
    bool is_dinner() const { return in(dinner); }
    bool is_peak_lunch() const { return in(peak_lunch); }
    bool is_peak_dinner() const { return in(peak_dinner); }
    int get_previous_month_index() const { return month_index12 == 0 ? 11 : month_index12 - 1; }

    void start() { running = 1; }
    void stop() { running = 0; }
    bool is_running() const { return running != 0; }
    // Real seconds played in this game, this session included.
    int32_t get_time_played() const;

    // The 69 bytes, field by field. Writing first books the real time played
    // since the last init, save or load; reading restarts the real-time count
    // and the clock. A record whose date or time of day is out of range is
    // refused (false) and changes nothing.
    void write(uint8_t out[record_size]);
    bool read(const uint8_t in[record_size]);
    // Whether a day number and a minute of the day are a time the clock can
    // hold: a day of the calendar and a minute from 0 to 1440, not a NaN.
    static bool is_valid_time(int32_t today, float minute);
    // A time of day from 0 to 1440 minutes, not a NaN.
    static bool is_valid_minute(float minute) { return minute >= 0.0f && minute <= minutes_per_day; }

    int32_t start_day = 0;
    int32_t start_year = 0;
    int32_t today = 0;
    float minute = 0;
    int32_t day = 0;  // day of the month, at most 30
    int32_t month = 0;
    int32_t year = 0;
    int32_t day_index = 0;
    int32_t month_index30 = 0;
    int32_t year_index30 = 0;
    int32_t year_index10 = 0;
    int32_t month_index6 = 0;
    int32_t month_index12 = 0;
    int32_t real_start = 0;
    int32_t real_played = 0;
    int32_t weekday = 0;
    int32_t years_elapsed = 0;
    uint8_t running = 0;

    // Schedule constants shared by every clock, set by init from the game
    // parameters: game minutes per real second at speed 1, the opening and
    // closing margins, and the meal periods in minutes.
    static inline float speed = 0;
    static inline float opening_margin = 0;
    static inline float closing_margin = 0;
    static inline Period breakfast, peak_breakfast, lunch, peak_lunch, afternoon_tea, peak_afternoon_tea,
        dinner, peak_dinner;

  private:
    static void read_constants();
    void read_fields(const uint8_t in[record_size]);
    bool in(const Period& p) const { return p.begin <= minute && minute < p.end; }
};

extern GameClock game_clock;
