#include "city/roads/RoadNameRes.h"

#include "core/memory/Err.h"
#include "core/text/Translation.h"

#include <algorithm>
#include <cstring>
#include <string>

RoadNameRes road_name_res;

namespace {

// Field i's offset within a record after it is checked to be a text of at
// least `width` characters; fatal, naming the file, otherwise.
int checked_text_field(const Database& db, int i, int width, const char* path) {
    const uint8_t* d = db.get_field(i);
    if (!d)
        err.run("Error Loading %s: it has %d fields, the key and the name are needed.", path,
                db.get_field_count() < 0 ? 0 : db.get_field_count());
    std::string name(reinterpret_cast<const char*>(d),
                     strnlen(reinterpret_cast<const char*>(d), Database::name_size));
    if (d[Database::at_field_type] != 'C' || db.get_field_length(name.c_str()) < width)
        err.run("Error Loading %s: field %d must be a text of %d characters.", path, i + 1, width);
    return db.get_field_offset(name.c_str());
}

}  // namespace

int16_t RoadNameRes::find(const char* key) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (std::strcmp(get(n)->key, key) == 0) return int16_t(n);
    return 0;
}

void RoadNameRes::load() {
    const char* path = source;
    Database db(path, 0, 1);  // record by record; the destructor closes it
    const int key_at = checked_text_field(db, 0, key_width, path);
    const int name_at = checked_text_field(db, 1, name_width, path);
    if (db.get_rec_count() > INT16_MAX)
        err.run("Error Loading %s: %d names are too many.", path, db.get_rec_count());
    const int row_length = std::max(key_at + key_width, name_at + name_width);
    records.load_from(
        db, row_length,
        [&](const TableRow& row, RoadName& entry, int32_t n) {
            entry.number = int16_t(n);
            row.text(entry.key, key_at, key_width);
            row.text(entry.name, name_at, name_width);
            Translate::map_high_chars(entry.name, name_width, 1);
        },
        __FILE__, __LINE__, path);
}
