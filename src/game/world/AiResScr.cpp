#include "game/world/AiResScr.h"

#include <strings.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/values/CLocale.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"

namespace {

using V = AiResValues;

// How a keyword's value is read and held.
enum class Conv { rating, price, count, share, real, upgrade, open, close };

struct Keyword {
    const char* name;
    Conv conv;
    int8_t V::*i8 = nullptr;
    int16_t V::*i16 = nullptr;
    float V::*f32 = nullptr;
};

constexpr Keyword rating(const char* name, int8_t V::*m) {
    return {name, Conv::rating, m, nullptr, nullptr};
}
constexpr Keyword integer(const char* name, Conv conv, int16_t V::*m) {
    return {name, conv, nullptr, m, nullptr};
}
constexpr Keyword real(const char* name, Conv conv, float V::*m) {
    return {name, conv, nullptr, nullptr, m};
}

constexpr Keyword keywords[AiResScr::keyword_count] = {
    rating("FIRMRAT", &V::firm_rating),
    rating("FOODRAT", &V::food_rating),
    rating("SERVRAT", &V::service_rating),
    integer("PRICERAT", Conv::price, &V::price_rating),
    rating("ENVRAT", &V::environment_rating),
    rating("COMFRAT", &V::comfort_rating),
    rating("DECORRAT", &V::decoration_rating),
    rating("MUSICRAT", &V::music_rating),
    rating("VIEWRAT", &V::view_rating),
    rating("CA", &V::ca_value),
    rating("COMPEN", &V::compen_value),
    rating("SATISRAT", &V::satisfaction_rating),
    integer("SEATCO", Conv::count, &V::seat_count),
    real("SATIS", Conv::share, &V::satisfaction),
    integer("EMPLOCO", Conv::count, &V::employee_count),
    real("LREVENUE", Conv::real, &V::last_revenue),
    real("LEXPENSE", Conv::real, &V::last_expense),
    integer("CUSTCO", Conv::count, &V::customer_count),
    integer("RECIPCO", Conv::count, &V::recipe_count),
    integer("DRINKCO", Conv::count, &V::drink_count),
    real("AVGSEATO", Conv::share, &V::average_seat_occupancy),
    real("PERCOUR", Conv::share, &V::percour_value),
    real("AVGSPEND", Conv::real, &V::average_spending),
    real("AVGPROFI", Conv::real, &V::average_profit),
    {"FUPGRADE", Conv::upgrade},
    real("OPENT", Conv::open, &V::opening_time),
    real("CLOSET", Conv::close, &V::closing_time),
};

// The text's leading integer (0 for none), held to the int32 range.
int32_t read_int(const char* text) {
    const long v = std::strtol(text, nullptr, 10);
    return int32_t(std::clamp<long>(v, INT32_MIN, INT32_MAX));
}

// The text's leading real in the C locale (0 for none, and for an infinity
// or a NaN), held to the float range.
float read_real(const char* text) {
    const double v = strtod_l(text, nullptr, c_locale());
    return std::isfinite(v) ? float(std::clamp<double>(v, -FLT_MAX, FLT_MAX)) : 0.0f;
}

// The text's hours as minutes, held to the float range.
float read_minutes(const char* text) {
    return float(std::clamp<double>(double(read_real(text)) * 60.0, -FLT_MAX, FLT_MAX));
}

}  // namespace

void AiResScr::handle_section(const char* section, const char* rest, int length) {
    const Keyword* key = nullptr;
    for (const Keyword& k : keywords)
        if (strcasecmp(section, k.name) == 0) {
            key = &k;
            break;
        }
    if (!key) return;
    char text[max_line + 1];
    const size_t n = std::min<size_t>(size_t(std::max(length, 0)), max_line);
    std::memcpy(text, rest, n);
    text[n] = 0;
    switch (key->conv) {
        case Conv::rating:
            value.*key->i8 = int8_t(Misc::clamp(read_int(text), 0, 100));
            break;
        case Conv::price:
            value.*key->i16 = int16_t(Misc::clamp(read_int(text), 0, 200));
            break;
        case Conv::count:
            value.*key->i16 = int16_t(Misc::clamp(read_int(text), INT16_MIN, INT16_MAX));
            break;
        case Conv::share:
            value.*key->f32 = float(Misc::clamp_double(read_real(text), 0.0, 100.0));
            break;
        case Conv::real:
            value.*key->f32 = read_real(text);
            break;
        case Conv::upgrade:
            if (const int16_t record = firm_upgrade_item_res.find_upgrade(text)) upgrades.push_back(record);
            break;
        case Conv::open:
            value.*key->f32 = std::max(read_minutes(text), Firm::rating_constants.earliest_open);
            break;
        case Conv::close:
            value.*key->f32 = std::min(read_minutes(text), Firm::rating_constants.latest_close);
            break;
    }
}

void AiResScr::set_name(const char* script_name) {
    name[0] = 0;
    if (std::strlen(script_name) < sizeof name) std::strcpy(name, script_name);
}

void AiResScr::apply(Firm&) const {}
