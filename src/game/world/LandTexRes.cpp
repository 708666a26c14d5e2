#include "game/world/LandTexRes.h"

#include "core/memory/Err.h"

#include <strings.h>
#include <cstdlib>

LandTexRes land_tex_res;

void LandTexRes::load() {
    // Columns: NAME C(32), VALUE1 N(4), VALUE2 N(4), LEFT, TOP, RIGHT,
    // BOTTOM N(4), REPEATX N(2), REPEATY N(2).
    Database db(file_name);
    if (db.get_rec_count() > max_records)
        err.msg("%s holds %d records; only the first %d are used.", file_name, db.get_rec_count(),
                max_records);
    records.limit_count(max_records);
    records.load_from(
        db, 60,
        [](const TableRow& row, LandTexRecord& rec, int32_t n) {
            rec.number = uint8_t(n);
            row.text(rec.texture_name, 0, 32);
            rec.value_1 = int16_t(row.integer(32, 4));
            rec.value_2 = int16_t(row.integer(36, 4));
            rec.left = int16_t(row.integer(40, 4));
            rec.top = int16_t(row.integer(44, 4));
            rec.right = int16_t(row.integer(48, 4));
            rec.bottom = int16_t(row.integer(52, 4));
            rec.repeat_x = int16_t(row.integer(56, 2));
            rec.repeat_y = int16_t(row.integer(58, 2));
        },
        __FILE__, __LINE__, file_name);
}

int LandTexRes::find_texture(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (strcasecmp(get(n)->texture_name, name) == 0) return n;
    return 0;
}

int LandTexRes::find_texture_variant(const char* name, int left, int top, int right, int bottom,
                                     bool exact_only) const {
    bool named = false;
    for (int32_t n = 1; n <= count(); ++n) {
        const LandTexRecord& t = *get(n);
        if (strcasecmp(t.texture_name, name) != 0) continue;
        if (t.left == left && t.top == top && t.right == right && t.bottom == bottom) return n;
        named = true;
    }
    if (!named || exact_only) return 0;
    int best = 0;
    long best_gap = 0;
    for (int32_t n = 1; n <= count(); ++n) {
        const LandTexRecord& t = *get(n);
        if (strcasecmp(t.texture_name, name) != 0) continue;
        const long gap = std::labs(long(t.left) - left) + std::labs(long(t.top) - top) +
                         std::labs(long(t.right) - right) + std::labs(long(t.bottom) - bottom);
        if (!best || gap < best_gap) {
            best = n;
            best_gap = gap;
        }
    }
    return best;
}
