// Text tables: one RESOURCE\T_*.TXR file of numbered texts per object, found
// by category and number or by id, and formatted with numbered placeholders
// (%1d, %2s, %1,2f, %1p{item|items} ...). A table's text is never a printf
// format. Every text the game shows is reached through a generated accessor.
#pragma once
#include <concepts>
#include <cstdint>
#include <span>

// One formatting argument, typed by the caller.
struct TxtArg {
    enum Kind : uint8_t { none, integer, real, text };

    Kind kind = none;
    int32_t i = 0;
    double f = 0.0;
    const char* s = nullptr;

    TxtArg() = default;
    template <std::integral T>
    TxtArg(T v) : kind(integer), i(static_cast<int32_t>(v)) {}
    template <std::floating_point T>
    TxtArg(T v) : kind(real), f(static_cast<double>(v)) {}
    TxtArg(const char* v) : kind(text), s(v) {}

    int32_t as_int() const;
    double as_real() const;
    const char* as_text() const;
};

struct TxtEntry {
    int32_t id;
    int32_t number;
    char category[9];
    const char* text;
};

class TxtRes {
  public:
    static constexpr int result_size = 256;
    static constexpr int ring_size = 8;
    static constexpr int number_size = 32;
    static constexpr int max_line = 511;
    static constexpr int block_size = 4096;
    static constexpr int max_argument = 9;

    TxtRes() = default;
    ~TxtRes() { deinit(); }
    TxtRes(const TxtRes&) = delete;
    TxtRes& operator=(const TxtRes&) = delete;

    void load(const char* path);
    // Frees the entries and the whole shared text pool.
    void deinit();

    template <class... A>
    const char* find(const char* category, int32_t number, const A&... args) const {
        const TxtArg list[] = {TxtArg(), TxtArg(args)...};
        return format(find_raw(category, number), std::span<const TxtArg>(list + 1, sizeof...(A)));
    }
    template <class... A>
    const char* find_by_id(int32_t id, const A&... args) const {
        const TxtArg list[] = {TxtArg(), TxtArg(args)...};
        return format(find_raw_by_id(id), std::span<const TxtArg>(list + 1, sizeof...(A)));
    }
    // The stored text itself; an empty text when the table holds no match.
    const char* find_raw(const char* category, int32_t number) const;
    const char* find_raw_by_id(int32_t id) const;

    // Formats a template with arguments 1, 2, ... in order. A template with
    // no placeholder and no "%%" comes back as the same pointer; otherwise
    // the result lies in the next of eight 256-byte ring buffers (cut to 255
    // characters).
    static const char* format(const char* tmpl, std::span<const TxtArg> args);
    template <class... A>
    static const char* format_text(const char* tmpl, const A&... args) {
        const TxtArg list[] = {TxtArg(), TxtArg(args)...};
        return format(tmpl, std::span<const TxtArg>(list + 1, sizeof...(A)));
    }

    int32_t get_count() const { return count; }
    const TxtEntry* get_entries() const { return entries; }

    // Composite accessors.
    const char* basic_date_form4(int32_t value, int32_t a, int32_t b) const;
    const char* basic_date_form2(int32_t value, int32_t flag) const;
    const char* basic_time_span(int32_t h, int32_t m, int32_t s, int32_t flag_s, int32_t flag_l,
                                int32_t flag_m) const;
    const char* basic_date_span(int32_t days, int32_t months, int32_t years, int32_t flag_s,
                                int32_t flag_l) const;
    const char* basic_date_span_between(int32_t a, int32_t b, int32_t flag_s, int32_t flag_l) const;
    const char* basic_time_span_between(double a, double b, int32_t flag_s, int32_t flag_l,
                                        int32_t flag_m) const;
    const char* error_openal(int32_t number, int32_t value) const;
    const char* error_dmusic(int32_t number) const;
    const char* kq_theme_name(int16_t type) const;
    const char* kq_group_player(int32_t flag) const;
    const char* kq_group_ai(int32_t flag) const;
    const char* tipsin_tip_text(int16_t type) const;
    const char* mess_text(int16_t number) const;

    // The plain accessors and the load functions of the 25 tables.
#include "core/TxtAccessors.inc"

    uint8_t loaded = 0;

  private:
    void deinit_entries();

    int32_t count = 0;
    TxtEntry* entries = nullptr;
};

// The 25 tables in their load order, with their files.
struct TxtTable {
    TxtRes* table;
    const char* path;
    void (TxtRes::*load)();
};
extern const TxtTable txt_tables[25];

#include "core/TxtTables.inc"
