#include "interior/rooms/RoomRes.h"

#include <cstring>

#include "core/text/Translation.h"
#include "game/tables/PlacementCode.h"

RoomRes room_res;

void RoomRes::load() {
    // Columns: CODE C(8), NAME C(25), PRICE N(8), VALUE1..3 N(3).
    records.load_from_set("ROOM", 50, [](const TableRow& row, RoomInfo& rec, int32_t n) {
        rec = {};
        rec.number = int16_t(n);
        row.text(rec.code, 0, 8);
        row.text(rec.name, 8, 25);
        Translate::map_high_chars(rec.name, int(sizeof rec.name), 1);
        rec.price = row.integer(33, 8);
        for (int i = 0; i < 3; ++i) rec.value[i] = int16_t(row.integer(41 + 3 * i, 3));
    });
}

int RoomRes::find_room(const char* code) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->code, code) == 0) return n;
    return 0;
}

int16_t RoomRes::placement_code(const char* text) {
    const int16_t code = placement::code_of_word(text);
    return code ? code : int16_t(room_res.find_room(text));
}
