#include "game/tables/TableRow.h"

#include "core/values/Misc.h"

int TableRow::clip(int offset, int width) const {
    if (offset < 0 || width <= 0 || offset >= length) return 0;
    return width < length - offset ? width : length - offset;
}

void TableRow::text(char* slot, int slot_size, int offset, int width) const {
    if (slot_size <= 0) return;
    int n = clip(offset, width);
    if (n > slot_size - 1) n = slot_size - 1;
    Misc::get_field_trimmed(slot, chars + (n ? offset : 0), n);
}

int32_t TableRow::integer(int offset, int width) const {
    int n = clip(offset, width);
    return n ? misc.get_field_int(chars + offset, n) : 0;
}

float TableRow::real(int offset, int width) const {
    int n = clip(offset, width);
    return n ? float(misc.get_field_float(chars + offset, n)) : 0.0f;
}

uint8_t TableRow::flag(int offset) const {
    char c = letter(offset);
    return c == 'Y' || c == 'y' ? 1 : 0;
}

char TableRow::letter(int offset) const {
    return clip(offset, 1) ? chars[offset] : ' ';
}
