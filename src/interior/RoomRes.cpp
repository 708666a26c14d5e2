#include "interior/RoomRes.h"

#include <cstring>

RoomRes room_res;

void RoomRes::load() {
    // Columns: CODE C(8), NAME C(25), PRICE N(8), VALUE1..3 N(3).
    records.load_from_set("ROOM", 41, [](const TableRow& row, RoomInfo& rec, int32_t n) {
        rec.number = int16_t(n);
        row.text(rec.code, 0, 8);
        row.text(rec.name, 8, 25);
        rec.price = row.integer(33, 8);
    });
}

int RoomRes::find_room(const char* code) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->code, code) == 0) return n;
    return 0;
}
