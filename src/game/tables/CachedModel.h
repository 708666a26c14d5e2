// A table record's 3D object, created when first asked for and released once
// it has gone unused for a hold time. Times are the system object's frame
// time in milliseconds, compared by unsigned 32-bit differences so that the
// timer's wrap changes nothing.
#pragma once
#include <cstdint>
#include <type_traits>

// Counts every object that a release step looks after coming into use (a
// CachedModel made, an animation stamped): a step that found its whole
// table empty looks at the records again only after one more.
struct ReleaseWatch {
    static inline uint32_t taken = 0;
};

template <class Model>
struct CachedModel {
    Model* model;        // null when not loaded
    uint32_t load_time;  // when created; 0 when not loaded
    uint32_t last_use;   // 0 when not used since loading

    bool is_loaded() const { return model != nullptr; }

    // The object, created by `create()` when there is none.
    template <class Create>
    Model* get(uint32_t now, Create&& create) {
        last_use = now;
        if (!model) {
            model = create();
            load_time = now;
            ++ReleaseWatch::taken;
        }
        return model;
    }

    void touch(uint32_t now) { last_use = now; }

    // Whether a loaded object has been unused for `hold` milliseconds.
    bool is_due(uint32_t now, uint32_t hold) const {
        if (!model) return false;
        return now - (last_use ? last_use : load_time) >= hold;
    }

    // 1 when the object was due and `destroy(model)` released it, else 0.
    template <class Destroy>
    int release_check(uint32_t now, uint32_t hold, Destroy&& destroy) {
        if (!is_due(now, hold)) return 0;
        release(destroy);
        return 1;
    }

    // Releases the object whatever its times (a table's deinit).
    template <class Destroy>
    void release(Destroy&& destroy) {
        if (model) destroy(model);
        model = nullptr;
        load_time = 0;
        last_use = 0;
    }
};

static_assert(std::is_trivial_v<CachedModel<int>>, "cached models sit in table records");

// The release step of one kind of cached record: each call examines the
// next min(per_step, count) records, going round the table.
class ReleaseCursor {
  public:
    // `check(n)` runs the release check of record n and gives 1 when it
    // released its object; the result is the number released.
    template <class Check>
    int step(int32_t count, int per_step, Check&& check) {
        int released = 0;
        const int32_t n = per_step < count ? per_step : count;
        for (int32_t i = 0; i < n; ++i) {
            released += check(next(count));
        }
        return released;
    }

    // The same for records whose objects come into use with ReleaseWatch
    // counting, `loaded(n)` telling whether record n holds one: once a whole round
    // has found the table empty and no object has been made since, the
    // cursor goes round without looking at the records (a frame's step
    // would touch every record of a small table for nothing).
    template <class Check, class Loaded>
    int step(int32_t count, int per_step, Check&& check, Loaded&& loaded) {
        const int32_t n = per_step < count ? per_step : count;
        if (count != empty_of || empty_since != ReleaseWatch::taken) empty_run = 0;
        if (empty_run >= count) {
            for (int32_t i = 0; i < n; ++i) next(count);
            return 0;
        }
        int released = 0;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t record = next(count);
            released += check(record);
            if (empty_run == 0) {
                empty_of = count;
                empty_since = ReleaseWatch::taken;
            }
            empty_run = loaded(record) ? 0 : empty_run + 1;
        }
        return released;
    }

    int16_t position() const { return cursor; }

  private:
    // The record to examine; the cursor moves past it.
    int32_t next(int32_t count) {
        if (cursor < 1 || cursor > count) cursor = 1;
        const int32_t record = cursor;
        cursor = int16_t(cursor + 1);
        return record;
    }

    int16_t cursor = 0;
    // Records found empty one after another, of a table of empty_of
    // records, since ReleaseWatch::taken was empty_since.
    int32_t empty_run = 0;
    int32_t empty_of = 0;
    uint32_t empty_since = 0;
};
