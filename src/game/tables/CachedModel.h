// A table record's 3D object, created when first asked for and released once
// it has gone unused for a hold time. Times are the system object's frame
// time in milliseconds, compared by unsigned 32-bit differences so that the
// timer's wrap changes nothing.
#pragma once
#include <cstdint>
#include <type_traits>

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
            if (cursor < 1 || cursor > count) cursor = 1;
            released += check(int32_t(cursor));
            cursor = int16_t(cursor + 1);
        }
        return released;
    }

    int16_t position() const { return cursor; }

  private:
    int16_t cursor = 0;
};
