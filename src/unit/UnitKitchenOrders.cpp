// The order handlers of the work at kitchen items (cooking, washing up),
// of the wave, win and lose poses and of the scripted scene orders of the
// intro, the hideout scene and the ending. The run handler switches on the
// action that just finished, as in UnitBodyOrders.cpp.
#include "core/values/Misc.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "unit/UnitOrderSteps.h"
#include "unit/UnitOrders.h"

namespace {

using namespace order_step;

constexpr int8_t fade_soft = 9, fade_now = 10;

int32_t take(Unit& u, int16_t item_type, char letter, int8_t fade = fade_soft) {
    return u.attach_item_of_type(item_type, letter, fade, nullptr, 0);
}

void put_down_all(Unit& u, int8_t fade) {
    u.drop_carried_items(fade, 1);
}

void put_down(Unit& u, char letter, int8_t fade) {
    u.release_hand(letter, fade, 1);
}

// The destination's item plays the item action; nothing when it is gone.
void target_plays(Unit& u, int16_t item_action) {
    if (const int32_t target = item_of(placement_of(u))) u.add_used_item(target, item_action);
}

int done(Unit& u) {
    set(u, 0);
    return 1;
}

// A random item of the type put on the unit's floor at (x, y) with the
// unit's compass facing; its id, 0 when nothing was placed.
int32_t place_item(Unit& u, int16_t item_type, int x, int y) {
    Floor* floor = u.get_floor();
    const int record = item_res.pick_item_of_type(item_type);
    if (!floor || !record) return 0;
    return floor->add_item(int16_t(record), u.compass(), x, y, 0);
}

// --- Cooking ---

// Chopping, frying and boiling: the tools taken at `take_at`, the stamp
// when the next action ends, the timed loop after it, both hands put down
// and the last action.
struct CookSteps {
    int32_t take_at;
    int16_t right_type, left_type;  // 0: nothing in that hand
    bool turn_first;                // turn always, else only when the facing differs
};

constexpr CookSteps chop{99, 71, 0, true}, fry{102, 67, 87, false}, boil{106, 67, 0, false};

template <const CookSteps& S>
void start_cook(Unit& u, ItemPlacement&) {
    if (S.turn_first)
        turn(u);
    else
        turn_or(u, S.take_at);
}

template <const CookSteps& S>
int run_cook(Unit& u) {
    const int32_t a = u.action.id;
    if (a == 10) {
        if (S.turn_first)
            turn(u);
        else
            turn_or(u, S.take_at);
        return 0;
    }
    // Chopping takes its knife as the turn ends; frying and boiling as their
    // first action ends.
    const int32_t first = S.take_at, stamp_at = S.turn_first ? first : first + 1;
    if (a == 18) {
        if (S.turn_first) take(u, S.right_type, 'r');
        set(u, first);
        return 0;
    }
    if (!S.turn_first && a == first) {
        take(u, S.right_type, 'r');
        if (S.left_type) take(u, S.left_type, 'l');
        set(u, first + 1);
        return 0;
    }
    if (a == stamp_at) {
        stamp(u);
        set(u, stamp_at + 1);
        return 0;
    }
    if (a == stamp_at + 1) {
        if (S.turn_first)
            put_down(u, 'r', fade_soft);
        else
            put_down_all(u, fade_soft);
        set(u, stamp_at + 2);
        return 0;
    }
    if (a == stamp_at + 2) return done(u);
    return 0;
}

void start_stir(Unit& u, ItemPlacement&) {
    turn_or(u, 110);
}

// Stirring keeps the stamp of the work before it.
int run_stir(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_or(u, 110);
            return 0;
        case 18:
        case 110:
        case 111:
            set(u, u.action.id == 18 ? 110 : u.action.id + 1);
            return 0;
        case 112:
            return done(u);
        default:
            return 0;
    }
}

// Pouring (24) and sprinkling (25): an appliance placed beside the unit
// while it works, one tool in the right hand.
struct ApplianceSteps {
    int16_t appliance_type, tool_type;
    int32_t first;
};

constexpr ApplianceSteps pour{2, 90, 113}, sprinkle{59, 101, 116};

// The appliance's cell by the unit's compass facing; (0, 0) for an odd one.
void appliance_cell(const Unit& u, int& x, int& y) {
    const int lx = u.get_loc_x(), ly = u.get_loc_y();
    switch (u.compass()) {
        case 0:
            x = lx, y = ly - 2;
            break;
        case 2:
            x = lx + 3, y = ly;
            break;
        case 4:
            x = lx + 1, y = ly + 3;
            break;
        case 6:
            x = lx - 2, y = ly + 1;
            break;
        default:
            x = y = 0;
            break;
    }
}

void start_turn(Unit& u, ItemPlacement&) {
    turn(u);
}

template <const ApplianceSteps& S>
int run_appliance(Unit& u) {
    const int32_t a = u.action.id;
    if (a == 10) {
        turn(u);
        return 0;
    }
    if (a == 18) {
        int x = 0, y = 0;
        appliance_cell(u, x, y);
        u.temp_item1_id = place_item(u, S.appliance_type, x, y);
        set(u, S.first);
        return 0;
    }
    if (a == S.first) {
        take(u, S.tool_type, 'r');
        set(u, S.first + 1);
        return 0;
    }
    if (a == S.first + 1) {
        put_down_all(u, fade_soft);
        set(u, S.first + 2);
        return 0;
    }
    if (a == S.first + 2) {
        u.delete_item_link(u.temp_item1_id, 1);
        return done(u);
    }
    return 1;
}

void start_grill(Unit& u, ItemPlacement&) {
    turn_or(u, 119);
}

int run_grill(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn_or(u, 119);
            return 0;
        case 18:
            set(u, 119);
            return 0;
        case 119:
            take(u, 99, 'r');
            set(u, 120);
            return 0;
        case 120:
            put_down(u, 'r', fade_soft);
            set(u, 121);
            return 0;
        case 121:
            return done(u);
        default:
            return 0;
    }
}

// Freezer (27, 28) and microwave (29, 30): the item opens with its action,
// the dish goes in or comes out, the item's use ends.
struct StoreSteps {
    int16_t item_action;
    int32_t first;
    int16_t dish_type;
    char letter;
    int8_t take_fade, put_fade;
};

constexpr StoreSteps freeze_in{23, 122, 93, 'l', fade_soft, fade_now},
    freeze_out{24, 125, 93, 'l', fade_now, fade_soft}, heat_in{19, 128, 94, 'r', fade_soft, fade_now},
    heat_out{20, 131, 94, 'r', fade_soft, fade_soft};

template <const StoreSteps& S>
int run_store(Unit& u) {
    const int32_t a = u.action.id;
    if (a == 10) {
        turn(u);
        return 0;
    }
    if (a == 18) {
        target_plays(u, S.item_action);
        set(u, S.first);
        return 0;
    }
    if (a == S.first) {
        take(u, S.dish_type, S.letter, S.take_fade);
        set(u, S.first + 1);
        return 0;
    }
    if (a == S.first + 1) {
        if (S.letter == 'l')
            put_down_all(u, S.put_fade);
        else
            put_down(u, 'r', S.put_fade);
        set(u, S.first + 2);
        return 0;
    }
    if (a == S.first + 2) {
        u.clear_used_items();
        return done(u);
    }
    return 1;
}

int run_mix_start(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            set(u, 134);
            return 0;
        case 134:
            target_plays(u, 18);
            set(u, 135);
            return 0;
        case 135:
            return done(u);
        default:
            return 1;
    }
}

int run_mix_stop(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            set(u, 136);
            return 0;
        case 136:
            u.clear_used_items();
            set(u, 137);
            return 0;
        case 137:
            return done(u);
        default:
            return 1;
    }
}

// The oven: a tray in with its item action 16 (33), out with 17 (34).
void start_bake_in(Unit& u, ItemPlacement&) {
    turn_or(u, 138);
}

void take_oven_tools(Unit& u, int8_t fade = fade_soft) {
    take(u, 77, 'r', fade);
    take(u, 76, 'l', fade);
}

int run_bake_in(Unit& u) {
    const int32_t a = u.action.id;
    switch (a) {
        case 10:
            turn_or(u, 138);
            return 0;
        case 18:
            set(u, 138);
            return 0;
        case 138:
            take_oven_tools(u);
            break;
        case 139:
            take(u, 97, 'l');
            break;
        case 140:
            target_plays(u, 16);
            break;
        case 141:
            u.release_items_of_type(97, 'l', fade_now, 1);
            break;
        case 142:
            u.clear_used_items();
            break;
        case 143:
            put_down_all(u, fade_soft);
            return done(u);
        default:
            return 0;
    }
    set(u, a + 1);
    return 0;
}

void start_bake_out(Unit& u, ItemPlacement&) {
    turn_or(u, 144);
}

int run_bake_out(Unit& u) {
    const int32_t a = u.action.id;
    switch (a) {
        case 10:
            turn_or(u, 144);
            return 0;
        case 18:
            set(u, 144);
            return 0;
        case 144:
            take_oven_tools(u);
            break;
        case 145:
            target_plays(u, 17);
            break;
        case 146:
            take(u, 98, 'l');
            break;
        case 147:
            u.release_items_of_type(98, 'l', fade_now, 1);
            break;
        case 148:
            put_down_all(u, fade_soft);
            return done(u);
        default:
            return 0;
    }
    set(u, a + 1);
    return 0;
}

int run_super_heat(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            target_plays(u, 20);
            u.temp_item1_id = place_item(u, 84, u.get_loc_x(), u.get_loc_y());
            u.temp_item2_id = place_item(u, 85, u.get_loc_x(), u.get_loc_y());
            if (u.temp_item1_id) u.add_used_item(u.temp_item1_id, 21);
            if (u.temp_item2_id) u.add_used_item(u.temp_item2_id, 22);
            set(u, 149);
            return 0;
        case 149:
            u.delete_item_link(u.temp_item1_id, 1);
            u.delete_item_link(u.temp_item2_id, 1);
            u.clear_used_items();
            return done(u);
        default:
            return 1;
    }
}

// --- Washing up ---

// Loops of 173 to 176 while the extra value counts down.
int run_wash(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            set(u, 172);
            return 0;
        case 172:
            set(u, 173);
            return 0;
        case 173:
            take(u, 124, 'l', fade_now);
            u.attach_item_by_name("washup_emitter", 'p', fade_now, nullptr, 0);
            set(u, 174);
            return 0;
        case 174:
            u.release_items_of_type(124, 'l', fade_now, 1);
            take(u, 123, 'r', fade_now);
            set(u, 175);
            return 0;
        case 175:
            put_down_all(u, fade_now);
            set(u, 176);
            return 0;
        case 176:
            --u.destination.extra;
            set(u, u.destination.extra >= 1 ? 173 : 177);
            return 0;
        case 177:
            return done(u);
        default:
            return 0;
    }
}

// The dish machine: one loop from each turn.
int run_machine_wash(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            if (item_array.get(u.work_item_id)) u.add_used_item(u.work_item_id, 25);
            take(u, 124, 'l');
            set(u, 178);
            return 0;
        case 178:
            set(u, 179);
            return 0;
        case 179:
            put_down(u, 'l', fade_now);
            set(u, 180);
            return 0;
        case 180:
            u.clear_used_items();
            --u.destination.extra;
            if (u.destination.extra > 0) {
                turn(u);
                return 0;
            }
            return done(u);
        default:
            return 0;
    }
}

// --- Poses ---

// The extra value, or a random choice 1..n when it is 0.
int16_t pose_choice(const Unit& u, int n) {
    return u.destination.extra ? u.destination.extra : int16_t(1 + misc.random(n));
}

int run_wave(Unit& u) {
    switch (u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18: {
            const int16_t c = pose_choice(u, 3);
            set(u, c == 2 ? 204 : c == 3 ? 205 : 203);
            return 0;
        }
        case 203:
        case 204:
        case 205:
            return done(u);
        default:
            return 1;
    }
}

// Win and lose end in a pose (207, 209, 211, 213) that only a forced
// interrupt ends.
int run_win_lose(Unit& u, int32_t first_a, int32_t first_b, bool win) {
    switch (const int32_t a = u.action.id) {
        case 10:
            turn(u);
            return 0;
        case 18:
            if (win)
                set(u, misc.random(2) ? first_b : first_a);
            else
                set(u, pose_choice(u, 2) == 1 ? first_a : first_b);
            return 0;
        default:
            if (a == first_a || a == first_b) {
                set(u, a + 1);
                return 0;
            }
            return 1;
    }
}

int run_win(Unit& u) {
    return run_win_lose(u, 206, 208, true);
}

int run_lose(Unit& u) {
    return run_win_lose(u, 210, 212, false);
}

// --- Scripted scenes ---

// One action, then a pose held until the next walk (or the seated idle 30,
// or standing 0). A middle action comes between for the timed rests and
// the duck taken from the oven.
struct Scene {
    int32_t order, action, middle, pose;
};

constexpr Scene scenes[] = {
    {58, 311, 0, 312},   {59, 313, 0, 314}, {60, 315, 0, 316},   {61, 317, 0, 318},   {62, 319, 0, 320},
    {63, 321, 0, 322},   {65, 325, 0, 326}, {67, 338, 0, 339},   {68, 340, 0, 341},   {69, 342, 0, 343},
    {70, 344, 0, 345},   {71, 346, 0, 347}, {72, 348, 349, 350}, {73, 351, 352, 353}, {74, 354, 0, 355},
    {75, 356, 0, 357},   {76, 358, 0, 359}, {77, 360, 0, 361},   {78, 362, 0, 363},   {79, 364, 0, 365},
    {80, 366, 367, 368}, {81, 369, 0, 370}, {82, 371, 0, 372},   {83, 373, 0, 374},   {84, 375, 0, 376},
    {85, 377, 0, 378},   {88, 385, 0, 30},  {89, 386, 0, 30},    {90, 387, 0, 30},    {91, 388, 0, 30},
    {92, 389, 0, 0},     {93, 390, 0, 0},
};

const Scene* scene_of(const Unit& u) {
    for (const Scene& s : scenes)
        if (s.order == u.destination.order) return &s;
    return nullptr;
}

void start_scene(Unit& u, ItemPlacement&) {
    const Scene* s = scene_of(u);
    if (!s) return;
    if (s->order == 72 || s->order == 73) stamp(u);
    if (s->order == 80) take_oven_tools(u, fade_now);
    if (s->order == 84) u.attach_item_by_name("End_wine", 'r', fade_now, nullptr, 0);
    set(u, s->action);
}

int run_scene(Unit& u) {
    const Scene* s = scene_of(u);
    if (!s) return 0;
    const int32_t a = u.action.id;
    if (s->middle && a == s->action) {
        if (s->order == 80) u.attach_item_by_name("End_duck", 'l', fade_now, nullptr, 0);
        set(u, s->middle);
        return 0;
    }
    if (a != (s->middle ? s->middle : s->action)) return 0;
    set(u, s->pose);
    return 1;
}

void start_nothing(Unit&, ItemPlacement&) {}

// The walk of the intro: its pose as soon as the unit is there.
int run_intro_walk(Unit& u) {
    set(u, 324);
    return 1;
}

// Turns to the compass direction of the extra value, then puts the duck
// down and takes the cloth.
int run_put_down_duck(Unit& u) {
    switch (u.action.id) {
        case 10:
        case 18:
            if (u.compass() == u.destination.extra)
                set(u, 380);
            else
                u.set_action(UnitAction(18, uint8_t(u.destination.extra * Unit::turn_step)));
            return 0;
        case 380:
            put_down(u, 'l', fade_now);
            take(u, 76, 'l', fade_now);
            set(u, 381);
            return 0;
        case 381:
            set(u, 382);
            return 1;
        default:
            return 0;
    }
}

void start_mic_walk(Unit& u, ItemPlacement&) {
    set(u, 384);
}

// 384 is a pose held until the next walk.
int run_mic_walk(Unit& u) {
    switch (u.action.id) {
        case 10:
        case 18:
            set(u, 384);
            return 0;
        case 384:
            return done(u);
        default:
            return 0;
    }
}

}  // namespace

void set_kitchen_order_handlers(OrderRow* rows) {
    const auto put = [rows](int32_t order, void (*start)(Unit&, ItemPlacement&), int (*run)(Unit&)) {
        rows[order].start = start;
        rows[order].run = run;
    };
    put(ORDER_COOK_CHOP, start_cook<chop>, run_cook<chop>);
    put(ORDER_COOK_FRY, start_cook<fry>, run_cook<fry>);
    put(ORDER_COOK_BOIL, start_cook<boil>, run_cook<boil>);
    put(23, start_stir, run_stir);
    put(24, start_turn, run_appliance<pour>);
    put(25, start_turn, run_appliance<sprinkle>);
    put(26, start_grill, run_grill);
    put(27, start_turn, run_store<freeze_in>);
    put(28, start_turn, run_store<freeze_out>);
    put(29, start_turn, run_store<heat_in>);
    put(30, start_turn, run_store<heat_out>);
    put(31, start_turn, run_mix_start);
    put(32, start_turn, run_mix_stop);
    put(33, start_bake_in, run_bake_in);
    put(34, start_bake_out, run_bake_out);
    put(35, start_turn, run_super_heat);
    put(ORDER_WASH_DISH, start_turn, run_wash);
    put(44, start_turn, run_machine_wash);
    put(53, start_turn, run_wave);
    put(54, start_turn, run_win);
    put(55, start_turn, run_lose);
    for (const Scene& s : scenes) put(s.order, start_scene, run_scene);
    put(ORDER_INTRO_WALK, start_nothing, run_intro_walk);
    put(ORDER_ENDING_ARMAND_PUT_DOWN_DUCK, start_turn, run_put_down_duck);
    put(ORDER_ENDING_MIC_WALK, start_mic_walk, run_mic_walk);
}
