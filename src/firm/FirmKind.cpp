#include "firm/Firm.h"

#include <strings.h>

uint8_t Firm::get_kind_from_name(const char* name) {
    static constexpr struct {
        const char* name;
        uint8_t kind;
    } kinds[] = {{"STEAK_HOUSE", 0}, {"STEAK", 0},   {"FRENCH", 1}, {"MUSIC", 2}, {"SEAFOOD", 3},
                 {"ITALIAN", 4},     {"FORSALE", 5}, {"AI1", 6},    {"AI2", 7}};
    for (const auto& k : kinds)
        if (strcasecmp(k.name, name) == 0) return k.kind;
    return kind_any;
}
