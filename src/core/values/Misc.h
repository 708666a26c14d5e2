// Small services used by every subsystem: the game's random numbers, number
// and money texts, fixed-width field conversions, rounding, file tests, the
// millisecond clock and record-array helpers. Nearly everything goes through
// the global `misc`; `misc2` exists for its saved random seed.
#pragma once
#include <cstdint>

#include "core/values/String.h"

class Misc {
  public:
    static constexpr int field_max = 400;
    static constexpr int file_name_max = 260;

    Misc() = default;

    // Random numbers: a 32-bit linear congruential generator, one step a draw.
    void set_seed(uint32_t s) { seed = s; }
    uint32_t get_seed() const { return seed; }
    void randomize();
    uint32_t random_next();
    int random_raw();
    int random(int n);
    int random_range(int a, int b);
    float random_float(float a, float b);

    // Number texts (shared buffers, valid until the next call of the same
    // routine). Types: 1 separators, 2 money, 3 percentage, 4 plain digits.
    static const char* format_number(int32_t value, int type);
    static const char* format_number_short(int16_t value, int type);
    static const char* format_float(double value, int type);
    static const String& ordinal_text(int32_t n);

    // Fixed-width fields (need not end in NUL, padded with blanks).
    char* get_field_text(const char* field, int length);
    static int get_field_trimmed(char* destination, const char* field, int length);
    static int trimmed_length(const char* text, int position, int count);
    static int squeeze_blanks(char* text, int length);
    int32_t get_field_int(const char* field, int length);
    double get_field_float(const char* field, int length);
    static char* rtrim(char* text);
    static char* ltrim(char* text);
    static bool text_equals_field(const char* field, const char* text);
    static char lower_char(char ch) { return (ch >= 'A' && ch <= 'Z') ? char(ch + 32) : ch; }
    static char upper_char(char ch) { return (ch >= 'a' && ch <= 'z') ? char(ch - 32) : ch; }

    // Arithmetic.
    static int round(double x);
    static float round_cents(float x);
    static float round_decimals(float x, int n, int mode);
    static int32_t clamp(int32_t value, int32_t low, int32_t high);
    static double clamp_double(double value, double low, double high);
    static int32_t int_sqrt(int64_t n);
    static int32_t vector_length(int32_t dx, int32_t dy);
    static int32_t rect_distance(int x1, int y1, int x2, int y2);
    static int32_t chebyshev_distance(int x1, int y1, int x2, int y2);

    // Files and time. Names are game paths (backslashes, any case).
    static bool file_exists(const char* name);
    static bool dir_exists(const char* name);
    // Copies a file whole through a temporary file beside the target; with
    // `keep_existing` an existing target stays as it is (false then). False
    // when the source cannot be read or the target written.
    static bool copy_file(const char* from, const char* to, bool keep_existing);
    static char* file_name_part(char* destination, const char* path);
    static uint32_t get_time();

    // Record arrays with 1-based record numbers.
    static void array_delete(void* buffer, int count, int record_size, int n);
    static void* array_insert(void* buffer, int count, int record_size, int n, const void* record);
    using Compare = int (*)(const void* key, const void* record);
    static int binary_search(const void* key, const void* buffer, int count, int record_size, Compare compare,
                             int* insert_position = nullptr);

    // Routines kept for completeness; nothing in the game calls them.
    static void delay(int seconds);
    static int wrap_word(char* buffer, const char* text, int width);
    static char* copy_substring(char* destination, const char* text, int start, int length);
    static int find_char(const char* text, char character, int start, int end);
    static int find_text(const char* text, const char* pattern, int start, int end);
    static int lead_trimmed_length(const char* text, int position, int count);
    static char* cut_at_trailing_blanks(char* destination, const char* text);
    static char* copy_without_leading_blanks(char* destination, const char* text);
    static char* first_word(char* destination, const char* text);
    static char* first_word_in_place(char* text);
    static char* blank_fill(char* buffer, int n);
    static bool is_blank(const char* text, int length);
    static char* pad_blanks(char* buffer, int length, char stop_character);
    static bool is_name_char(char ch);
    static bool texts_equal(const char* a, const char* b);
    static bool starts_with_ignoring_case(const char* a, const char* b);
    static int32_t text_hash(const char* text, int count);
    static const char* guid_text(const uint8_t guid[16]);
    static const char* number_text(int32_t n);
    static double round_to(double x, int n);
    static char* change_extension(char* destination, const char* name, const char* extension);
    static uint32_t set_bit(uint32_t word, int n);
    static int step_angle(int dx, int dy);
    static const char* roman_text(int n);
    static void fill_words(void* buffer, uint16_t value, int count);
    struct Range {
        int start;
        int length;
    };
    static void fill_except(void* buffer, uint8_t value, int size, const Range* ranges, int range_count);
    void set_flag(uint8_t mask) { flag |= mask; }
    void clear_flag(uint8_t mask) { flag &= uint8_t(~mask); }
    bool test_flag(uint8_t mask) const { return (flag & mask) != 0; }
    static void direction_steps(int degrees, int* dx, int* dy);
    static int rect_gap(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2);
    void start_chance();
    bool add_chance(int n);
    static int compass_difference(int a, int b);
    static bool nearly_equal(double a, double b, double tolerance);
    static int32_t mul_div(int32_t a, int32_t b, int32_t c);
    static uint32_t mul_div_unsigned(uint32_t a, uint32_t b, uint32_t c);
    static int32_t mul_div_round(int32_t a, int32_t b, int32_t c);
    static uint32_t mul_div_round_unsigned(uint32_t a, uint32_t b, uint32_t c);

  private:
    char work[field_max + 1] = {};
    uint8_t flag = 0;
    uint32_t seed = 0;
    int chance_threshold = 0;
    int chance_sum = 0;
};

extern Misc misc;
extern Misc misc2;
