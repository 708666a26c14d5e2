// The shape of every read-only data table of the game: a plain global object,
// empty until `init` fills it from a dBASE table and kept until `deinit`,
// whose fixed-size records are numbered from 1.
//
// `ResRecords` is one buffer of records with its loaders; `ResTable` is the
// init/deinit/loaded frame a global table object derives from; `ResTableOf`
// joins the two for the common table of one record buffer.
#pragma once
#include <cstdint>
#include <type_traits>

#include "core/data/Database.h"
#include "game/tables/TableRow.h"

// The untyped part of a record buffer (tracked memory, named after the
// caller's file and line).
class ResBuffer {
  public:
    explicit constexpr ResBuffer(const char* table_name, uint32_t record_size)
        : table_name(table_name), record_size(record_size) {}
    ResBuffer(const ResBuffer&) = delete;
    ResBuffer& operator=(const ResBuffer&) = delete;

    int32_t count() const { return rec_count; }
    const char* name() const { return table_name; }
    bool has_buffer() const { return records != nullptr; }
    // Record n's address; n outside 1 to the count is fatal, naming the table.
    // Inline: the per-frame table steps read every record.
    void* at(int32_t n) const {
        if (n < 1 || n > rec_count) report_missing(n);
        return records + uint64_t(n - 1) * record_size;
    }
    // Frees the buffer; the count becomes 0.
    void free();
    // Keeps the first n records (n at most the count) and frees the rest.
    void shrink(int32_t n, const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // Later loads read at most n records of a table (a table numbering its
    // records in a byte); the caller tells of the rest.
    void limit_count(int32_t n) { max_count = n; }

  protected:
    // One more record, zero-filled; the buffer may move.
    void* grow(const char* file, int line);
    ~ResBuffer() { free(); }
    using Convert = void (*)(void* context, const TableRow& row, void* record, int32_t n);
    // Replaces what is held by `db`'s records, each converted into its slot.
    // Records shorter than `row_length` characters are fatal, naming `source`.
    void fill(Database& db, const char* source, int row_length, Convert convert, void* context,
              const char* file, int line);

  private:
    void report_missing(int32_t n) const;

    const char* table_name;
    uint32_t record_size;
    int32_t rec_count = 0;
    int32_t max_count = INT32_MAX;
    uint8_t* records = nullptr;
};

template <class Record>
class ResRecords : public ResBuffer {
    // Records live in raw tracked memory and are never constructed.
    static_assert(std::is_trivial_v<Record>, "a table record must be a plain structure");

  public:
    explicit constexpr ResRecords(const char* table_name) : ResBuffer(table_name, sizeof(Record)) {}

    Record* get(int32_t n) const { return static_cast<Record*>(at(n)); }
    // Appends a zero-filled record (number count()) for a table that grows
    // after loading. The buffer may move: keep record numbers, not addresses.
    Record* add(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return static_cast<Record*>(grow(file, line));
    }

    // Keeps, in order, the records `keep(record)` is true for and numbers
    // them again from 1; the result is how many were left out.
    template <class Keep>
    int32_t keep_only(Keep&& keep, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        int32_t kept = 0;
        for (int32_t n = 1; n <= count(); ++n) {
            if (!keep(*get(n))) continue;
            ++kept;
            if (kept != n) *get(kept) = *get(n);
            get(kept)->number = int16_t(kept);
        }
        const int32_t dropped = count() - kept;
        shrink(kept, file, line);
        return dropped;
    }

    // `convert(row, record, n)` fills each record from its row; records
    // shorter than `row_length` characters are fatal.
    //
    // From the named table of the open data set; "Error Loading %s" when
    // the set lacks it.
    template <class F>
    void load_from_set(const char* set_table, int row_length, F&& convert,
                       const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // From a .DBF file of its own, read a record at a time and closed on every
    // way out; "Error opening file %s." when it cannot be opened.
    template <class F>
    void load_from_file(const char* path, int row_length, F&& convert, const char* file = __builtin_FILE(),
                        int line = __builtin_LINE());
    // From a table already open; messages name `source`, else the table.
    template <class F>
    void load_from(Database& db, int row_length, F&& convert, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE(), const char* source = nullptr) {
        auto call = [&convert](const TableRow& row, void* record, int32_t n) {
            convert(row, *static_cast<Record*>(record), n);
        };
        auto thunk = [](void* context, const TableRow& row, void* record, int32_t n) {
            (*static_cast<decltype(call)*>(context))(row, record, n);
        };
        fill(db, source ? source : name(), row_length, thunk, &call, file, line);
    }
};

// The data-set table `GameSet::open_table` hands out.
Database* open_set_table(const char* set_table);
// Closes the shared data-set table's buffers.
void close_set_table(Database* db);

// Calls `f(row, r)` for each row r of the named table of the open data set,
// from the last row to the first (tables whose rows append to lists kept in
// reverse); rows shorter than `row_length` characters are fatal.
void read_set_rows_backwards(const char* set_table, int row_length,
                             void (*f)(void* context, const TableRow& row, int32_t r), void* context);
template <class F>
void read_set_rows_backwards(const char* set_table, int row_length, F&& f) {
    read_set_rows_backwards(
        set_table, row_length,
        [](void* context, const TableRow& row, int32_t r) { (*static_cast<F*>(context))(row, r); }, &f);
}

template <class Record>
template <class F>
void ResRecords<Record>::load_from_set(const char* set_table, int row_length, F&& convert, const char* file,
                                       int line) {
    Database* db = open_set_table(set_table);
    struct Closer {
        Database* db;
        ~Closer() { close_set_table(db); }
    } closer{db};
    load_from(*db, row_length, convert, file, line, set_table);
}

template <class Record>
template <class F>
void ResRecords<Record>::load_from_file(const char* path, int row_length, F&& convert, const char* file,
                                        int line) {
    Database db(path);  // the destructor closes it, also when an error leaves the load
    load_from(db, row_length, convert, file, line, path);
}

// A table object: `init` frees what is held, loads and marks it loaded;
// `deinit` does nothing unless a load has begun. Load again with `init`.
// A load stopped by a fatal report is not loaded, but `deinit` frees what it
// made, so `free_records` must take records that are only partly filled.
class ResTable {
  public:
    void init();
    void deinit();
    bool is_loaded() const { return loaded != 0; }

  protected:
    constexpr ResTable() = default;
    ~ResTable() = default;
    // Fills every buffer of the table.
    virtual void load() = 0;
    // Releases what the records own, then frees every buffer.
    virtual void free_records() = 0;

  private:
    uint8_t loaded = 0;
    uint8_t begun = 0;  // a load has begun and its records are not freed yet
};

// The common table: one buffer of records. A table whose records own models
// or texts overrides `release`.
template <class Record>
class ResTableOf : public ResTable {
  public:
    explicit constexpr ResTableOf(const char* table_name) : records(table_name) {}

    int32_t count() const { return records.count(); }
    Record* get(int32_t n) const { return records.get(n); }

  protected:
    ~ResTableOf() = default;
    virtual void release(Record&) {}
    void free_records() override {
        for (int32_t n = 1; n <= records.count(); ++n) release(*records.get(n));
        records.free();
    }

    ResRecords<Record> records;
};
