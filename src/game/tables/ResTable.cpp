#include "game/tables/ResTable.h"

#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "core/memory/Mem.h"

#include <cstring>

void ResBuffer::report_missing(int32_t n) const {
    err.run("%s has no record %d (it holds %d).", table_name, n, rec_count);
}

void ResBuffer::free() {
    if (records) mem.del(records, __FILE__, __LINE__);
    records = nullptr;
    rec_count = 0;
}

void ResBuffer::shrink(int32_t n, const char* file, int line) {
    if (n < 0 || n >= rec_count) return;
    // Loaded tables keep a buffer, even an empty one.
    const uint32_t bytes = uint32_t(n) * record_size;
    records = static_cast<uint8_t*>(mem.resize(records, bytes ? bytes : 1, file, line));
    rec_count = n;
}

void* ResBuffer::grow(const char* file, int line) {
    if (uint64_t(rec_count + 1LL) * record_size > UINT32_MAX - Mem::header_size - Mem::tail_size)
        err.run("%s cannot hold more than %d records.", table_name, rec_count);
    records = static_cast<uint8_t*>(mem.resize(records, uint32_t(rec_count + 1) * record_size, file, line));
    uint8_t* slot = records + uint64_t(rec_count) * record_size;
    std::memset(slot, 0, record_size);
    ++rec_count;
    return slot;
}

void ResBuffer::fill(Database& db, const char* source, int row_length, Convert convert, void* context,
                     const char* file, int line) {
    free();
    const int32_t count = db.get_rec_count() < max_count ? db.get_rec_count() : max_count;
    if (count > 0 && db.get_rec_length() < row_length)
        err.run("Error Loading %s: its records hold %d characters, %d are needed.", source,
                db.get_rec_length(), row_length);
    // The database has checked the count against its file.
    if (uint64_t(count) * record_size > UINT32_MAX - Mem::header_size - Mem::tail_size)
        err.run("Error Loading %s: %d records are too many.", source, count);
    // A 0-record table still gets its (empty) buffer: loaded tables have one.
    uint32_t bytes = uint32_t(count) * record_size;
    struct Block {
        uint8_t* p;
        ~Block() {
            if (p) mem.del(p, __FILE__, __LINE__);
        }
    } block{static_cast<uint8_t*>(mem.add(bytes ? bytes : 1, file, line))};
    int32_t damaged = 0, first_damaged = 0;
    for (int32_t n = 1; n <= count; ++n) {
        const uint8_t* chars = db.read(n);
        if (!chars) err.run("Error Loading %s: record %d cannot be read.", source, n);
        const int mark = db.get_deletion_byte(n);
        if (mark != Database::deletion_blank && mark != '*' && !damaged++) first_damaged = n;
        convert(context, TableRow(chars, db.get_rec_length()), block.p + uint64_t(n - 1) * record_size, n);
    }
    records = block.p;
    block.p = nullptr;
    rec_count = count;
    if (damaged)
        err.msg(
            "Damaged table %s: %d of its %d records begin with neither a blank nor '*' (the first is record "
            "%d); they are read as they are.",
            source, damaged, count, first_damaged);
}

Database* open_set_table(const char* set_table) {
    return game_set.open_table(set_table);
}

void close_set_table(Database* db) {
    db->close();
}

void read_set_rows_backwards(const char* set_table, int row_length,
                             void (*f)(void* context, const TableRow& row, int32_t r), void* context) {
    Database* db = open_set_table(set_table);
    struct Closer {
        Database* db;
        ~Closer() { close_set_table(db); }
    } closer{db};
    const int32_t rows = db->get_rec_count();
    if (rows > 0 && db->get_rec_length() < row_length)
        err.run("Error Loading %s: its records hold %d characters, %d are needed.", set_table,
                db->get_rec_length(), row_length);
    // The database has checked the count against its file.
    for (int32_t r = rows; r >= 1; --r) {
        const uint8_t* chars = db->read(r);
        if (!chars) err.run("Error Loading %s: record %d cannot be read.", set_table, r);
        f(context, TableRow(chars, db->get_rec_length()), r);
    }
}

void ResTable::init() {
    deinit();
    // Set before the load: a fatal report in its middle ends the program
    // through `deinit`, which then frees what the load had made so far.
    begun = 1;
    load();
    loaded = 1;
}

void ResTable::deinit() {
    if (!begun) return;
    free_records();
    begun = 0;
    loaded = 0;
}
