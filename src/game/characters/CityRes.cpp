#include "game/characters/CityRes.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "game/characters/CountryRes.h"

CityRes city_res;

namespace {

// Three-digit integers from `offset` on.
template <int N>
void read_values(const TableRow& row, uint8_t (&values)[N], int offset) {
    for (int i = 0; i < N; ++i) values[i] = uint8_t(row.integer(offset + 3 * i, 3));
}

}  // namespace

void CityRes::read_record(const TableRow& row, CityRecord& out, int32_t n) {
    out = {};
    out.number = int16_t(n);
    out.country = int16_t(row.reference(96, 8, [](const char* code) { return country_res.find(code); }));
    row.text(out.name, 0, 24);
    row.text(out.display_name, 24, 24);
    read_values(row, out.values_a, 104);
    out.base_value = row.integer(143, 8);
    out.value_b = row.integer(151, 5);
    out.value_c = int16_t(row.integer(156, 3));
    out.rent_index = row.real(159, 6);
    read_values(row, out.values_d, 165);
    read_values(row, out.values_e, 171);
    read_values(row, out.values_f, 207);
    read_values(row, out.values_g, 228);
    read_values(row, out.values_h, 249);
    read_values(row, out.values_i, 270);
    read_values(row, out.values_j, 282);
    read_values(row, out.values_k, 294);
    out.population = std::max(0, row.integer(population_at, population_chars));
}

void CityRes::load() {
    records.load_from_set("CITY", record_chars, read_record);
}

int CityRes::find_city(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->name, name) == 0) return int(n);
    return 0;
}

int CityRes::find_city_prefix(const char* text) const {
    for (int32_t n = 1; n <= count(); ++n) {
        const char* name = get(n)->name;
        // A nameless row would begin every text.
        if (name[0] && strncasecmp(name, text, std::strlen(name)) == 0) return int(n);
    }
    return 0;
}
