// The small records a unit is made of, each with its stored size and its
// field-by-field form: the look, the task record, the destination and the
// action of the order layer, a carried-item slot and a used-item entry.
#pragma once
#include <cstdint>

// The appearance record, copied whole between units, visitors and walkers.
struct UnitLook {
    static constexpr int block_size = 19;

    uint8_t models_acquired = 0;  // stays 0: models load through the actors
    int16_t body_type = 0;        // 1-10, 6-9 female
    int16_t unique_model = 0;     // record of the unique model, 0 built from head and body
    int16_t head = 0;
    int16_t head_texture = 0;
    int16_t body = 0;
    int16_t body_texture = 0;
    int16_t body_texture2 = 0;
    int16_t unused = 0;
    int16_t extra_texture = 0;

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

    // --- Choosing the missing parts (UnitLook.cpp) ---
    // Records of the character model tables that fit the body type and the
    // unit kind, at random; a visitor class (1-5) weights them by style
    // with "UNITMDL" "CMGP", and a second pass takes any fitting one when
    // the weights took none. Excluded records are never chosen. 0 when
    // nothing fits.
    void clear() { *this = UnitLook{}; }
    void choose_unique_model(int16_t kind);
    int choose_head(int16_t kind, const int16_t* exclude, int16_t exclude_count, int16_t visitor_class,
                    bool allow_special);
    int choose_body(int16_t kind, const int16_t* exclude, int16_t exclude_count, int16_t visitor_class,
                    bool allow_special);
    void choose_head_texture();
    void choose_body_textures();

    // A saved look against the model tables of this game: a unique model
    // outside the table becomes none; a head or body outside its table
    // (negative or above the count) the first record of the look's class,
    // or 1 when none has it. 0 (none) stays.
    void repair_models();
    // The animation set of the body: by body type, and whether the body is
    // one the player made.
    int animation_set() const;
};

// 2 for body types 6 to 9, 1 for any other value.
uint8_t body_type_to_gender(int16_t body_type);

struct UnitTask {
    static constexpr int block_size = 19;

    int32_t task_id = 0;  // 0 no task
    int16_t task_param = 0;
    uint32_t task_start_time = 0;  // frame clock, ms
    int32_t task_step = 0;
    int32_t task_prev_step = 0;  // task_step just before the last notification
    uint8_t task_byte = 0;

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

struct UnitDestination {
    static constexpr int block_size = 14;

    int32_t order = 0;  // 0 stop, 1 stay seated, 2 and up an order to carry out
    int32_t target = 0;
    int16_t extra = 0;
    int16_t x = 0, y = 0;

    UnitDestination() = default;
    // The extra value comes last, though it is stored before x and y.
    UnitDestination(int32_t order_id, int32_t target_id, int16_t goal_x, int16_t goal_y, int16_t extra_value)
        : order(order_id), target(target_id), extra(extra_value), x(goal_x), y(goal_y) {}
    UnitDestination& set(int32_t order_id, int32_t target_id, int16_t goal_x, int16_t goal_y,
                         int16_t extra_value) {
        return *this = UnitDestination(order_id, target_id, goal_x, goal_y, extra_value);
    }
    void clear() { *this = UnitDestination{}; }

    // Orders 0 and 1 leave the unit where it is.
    bool holds_order() const { return order != 0 && order != 1; }
    // The order table's flags of the order; false for an order outside it.
    bool needs_walk() const;
    bool is_in_place() const;
    bool targets_item() const;
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

struct UnitAction {
    static constexpr int block_size = 10;

    int32_t id = 0;  // animation ACTION_ID: 0 stand, 10 walk, 16 pause, 18 turn, 30 seated
    int16_t a = 0, b = 0, c = 0;

    UnitAction() = default;
    UnitAction(int32_t action_id, int16_t pa = 0, int16_t pb = 0, int16_t pc = 0)
        : id(action_id), a(pa), b(pb), c(pc) {}
    UnitAction& set(int32_t action_id, int16_t pa = 0, int16_t pb = 0, int16_t pc = 0) {
        return *this = UnitAction(action_id, pa, pb, pc);
    }
    void clear() { *this = UnitAction{}; }

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

// One of the four slots of a carried-item group.
struct CarriedSlot {
    static constexpr int block_size = 22;

    int32_t item_id = 0;    // 0 empty
    int8_t fade = 0;        // 1..10 fading in, 0 steady, -1..-10 fading out
    int32_t hand_code = 0;  // 0 right hand, 1 left hand, 2 other attachment, 3 head
    int8_t keep = 0;        // a put-down without force leaves the item
    float offset[3] = {0, 0, 0};

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

struct UsedItem {
    static constexpr int block_size = 10;

    int32_t item_id = 0;
    int16_t item_action = 0;
    uint32_t start_time = 0;

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};
