// The order handlers of the work at kitchen items (cooking, washing up),
// of the wave, win and lose poses and of the scripted scene orders of the
// intro, the hideout scene and the ending. The run handler switches on the
// action that just finished, as in UnitBodyOrders.cpp.
#include <span>

#include "core/values/Misc.h"
#include "firm/food/FoodOrder.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "unit/UnitOrderSteps.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitChef.h"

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

// --- Kitchen work and washing up ---

// One link of an order's chain: when `action` ends, `effect` runs (when
// given) and `next` follows; `next` 0 completes the order standing, -1
// leaves the next action to the effect (standing: complete).
struct Link {
    int32_t action;
    void (*effect)(Unit&);
    int32_t next;
};

// The turn at the start (always, or only when the facing differs: then the
// first working action at once), the links (the first is the turn's end,
// 18) and the answer to an action the chain does not list.
struct Chain {
    bool turn_always;
    int unlisted;
    std::span<const Link> links;
};

const Link* link_of(const Chain& c, int32_t action) {
    for (const Link& l : c.links)
        if (l.action == action) return &l;
    return nullptr;
}

void begin(Unit& u, const Chain& c) {
    if (c.turn_always)
        turn(u);
    else
        turn_or(u, c.links.front().next);
}

template <const Chain& C>
void start_chain(Unit& u, ItemPlacement&) {
    begin(u, C);
}

template <const Chain& C>
int run_chain(Unit& u) {
    if (u.action.id == 10) {
        begin(u, C);
        return 0;
    }
    const Link* l = link_of(C, u.action.id);
    if (!l) return C.unlisted;
    if (l->effect) l->effect(u);
    if (l->next == 0) return done(u);
    if (l->next > 0) set(u, l->next);
    // An effect that chose the next action completes by standing.
    return l->next < 0 && u.action.id == 0;
}

// Effects.
template <int16_t T>
void right_tool(Unit& u) {
    take(u, T, 'r');
}
template <int16_t T>
void left_tool(Unit& u) {
    take(u, T, 'l');
}
template <int16_t R, int16_t L>
void both_tools(Unit& u) {
    take(u, R, 'r');
    take(u, L, 'l');
}
template <int8_t F>
void right_down(Unit& u) {
    put_down(u, 'r', F);
}
template <int8_t F>
void all_down(Unit& u) {
    put_down_all(u, F);
}
template <int16_t A>
void target_action(Unit& u) {
    target_plays(u, A);
}
template <int16_t T>
void left_off(Unit& u) {
    u.release_items_of_type(T, 'l', fade_now, 1);
}
void stamp_now(Unit& u) {
    stamp(u);
}
void unuse(Unit& u) {
    u.clear_used_items();
}

// What a chef pours or sprinkles with for the order it cooks (while that
// is still valid): the dish's appliance of variant 2 or the drink's model;
// 0 for anyone else or without one.
int16_t order_appliance(Unit& u) {
    const UnitChef* chef = u.as_chef();
    const FoodOrder* order = chef ? chef->get_cooking_order(true) : nullptr;
    if (!order) return 0;
    return order->has_dish() ? UnitChef::dish_appliance_item(order->get_number(), 2)
                             : UnitChef::drink_appliance_item(order->get_number());
}

// The appliance placed beside the unit for pouring and sprinkling: the
// cooking order's, else a random item of type 2 (pouring) or 59
// (sprinkling); at the cell its compass facing gives, (0, 0) for an odd one.
template <int16_t T>
void place_appliance(Unit& u) {
    const int lx = u.get_loc_x(), ly = u.get_loc_y();
    int x = 0, y = 0;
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
            break;
    }
    if (const int16_t record = order_appliance(u)) {
        Floor* floor = u.get_floor();
        u.temp_item1_id = floor ? floor->add_item(record, u.compass(), x, y, 0) : 0;
    } else {
        u.temp_item1_id = place_item(u, T, x, y);
    }
}
void remove_appliance(Unit& u) {
    u.delete_item_link(u.temp_item1_id, 1);
}

// The superheater's two effect items on the unit's cell.
void place_heat(Unit& u) {
    target_plays(u, 20);
    u.temp_item1_id = place_item(u, 84, u.get_loc_x(), u.get_loc_y());
    u.temp_item2_id = place_item(u, 85, u.get_loc_x(), u.get_loc_y());
    if (u.temp_item1_id) u.add_used_item(u.temp_item1_id, 21);
    if (u.temp_item2_id) u.add_used_item(u.temp_item2_id, 22);
}
void remove_heat(Unit& u) {
    u.delete_item_link(u.temp_item1_id, 1);
    u.delete_item_link(u.temp_item2_id, 1);
    u.clear_used_items();
}

// The sink: plates and the water's emitter, loops counted down in the
// destination's extra value.
void sink_take(Unit& u) {
    take(u, 124, 'l', fade_now);
    u.attach_item_by_name("washup_emitter", 'p', fade_now, nullptr, 0);
}
void sink_scrub(Unit& u) {
    left_off<124>(u);
    take(u, 123, 'r', fade_now);
}
void sink_loop(Unit& u) {
    --u.destination.extra;
    set(u, u.destination.extra >= 1 ? 173 : 177);
}

// The dish machine: a loop from each turn.
void machine_load(Unit& u) {
    if (item_array.get(u.work_item_id)) u.add_used_item(u.work_item_id, 25);
    take(u, 124, 'l');
}
void machine_loop(Unit& u) {
    u.clear_used_items();
    --u.destination.extra;
    if (u.destination.extra > 0)
        turn(u);
    else
        set(u, 0);
}

constexpr Link chop_links[] = {
    {18, right_tool<71>, 99}, {99, stamp_now, 100}, {100, right_down<fade_soft>, 101}, {101, nullptr, 0}};
constexpr Link fry_links[] = {{18, nullptr, 102},
                              {102, both_tools<67, 87>, 103},
                              {103, stamp_now, 104},
                              {104, all_down<fade_soft>, 105},
                              {105, nullptr, 0}};
constexpr Link boil_links[] = {{18, nullptr, 106},
                               {106, right_tool<67>, 107},
                               {107, stamp_now, 108},
                               {108, all_down<fade_soft>, 109},
                               {109, nullptr, 0}};
// Stirring keeps the stamp of the work before it.
constexpr Link stir_links[] = {
    {18, nullptr, 110}, {110, nullptr, 111}, {111, nullptr, 112}, {112, nullptr, 0}};
constexpr Link pour_links[] = {{18, place_appliance<2>, 113},
                               {113, right_tool<90>, 114},
                               {114, all_down<fade_soft>, 115},
                               {115, remove_appliance, 0}};
constexpr Link sprinkle_links[] = {{18, place_appliance<59>, 116},
                                   {116, right_tool<101>, 117},
                                   {117, all_down<fade_soft>, 118},
                                   {118, remove_appliance, 0}};
constexpr Link grill_links[] = {
    {18, nullptr, 119}, {119, right_tool<99>, 120}, {120, right_down<fade_soft>, 121}, {121, nullptr, 0}};
// The freezer and the microwave open with their item action; the chef
// takes out what it cooks, of the dish's type or the drink's, and the
// dish's type (with the second fade) when nothing was taken so.
template <int16_t Dish, int16_t Drink, char Hand, int8_t Fade, int8_t Otherwise>
void take_cooked(Unit& u) {
    const UnitChef* chef = u.as_chef();
    const FoodOrder* order = chef ? chef->get_cooking_order(true) : nullptr;
    if (order && take(u, order->has_dish() ? Dish : Drink, Hand, Fade)) return;
    take(u, Dish, Hand, Otherwise);
}
constexpr Link freeze_in_links[] = {{18, target_action<23>, 122},
                                    {122, take_cooked<93, 91, 'l', 8, fade_soft>, 123},
                                    {123, all_down<fade_now>, 124},
                                    {124, unuse, 0}};
constexpr Link freeze_out_links[] = {{18, target_action<24>, 125},
                                     {125, take_cooked<93, 91, 'l', fade_now, fade_now>, 126},
                                     {126, all_down<fade_soft>, 127},
                                     {127, unuse, 0}};
constexpr Link heat_in_links[] = {{18, target_action<19>, 128},
                                  {128, take_cooked<94, 92, 'r', fade_soft, fade_soft>, 129},
                                  {129, right_down<fade_now>, 130},
                                  {130, unuse, 0}};
constexpr Link heat_out_links[] = {{18, target_action<20>, 131},
                                   {131, take_cooked<94, 92, 'r', fade_soft, fade_soft>, 132},
                                   {132, right_down<fade_soft>, 133},
                                   {133, unuse, 0}};
// The mixer runs on after 31 until 32 ends its use.
constexpr Link mix_start_links[] = {{18, nullptr, 134}, {134, target_action<18>, 135}, {135, nullptr, 0}};
constexpr Link mix_stop_links[] = {{18, nullptr, 136}, {136, unuse, 137}, {137, nullptr, 0}};
constexpr Link bake_in_links[] = {{18, nullptr, 138},           {138, both_tools<77, 76>, 139},
                                  {139, left_tool<97>, 140},    {140, target_action<16>, 141},
                                  {141, left_off<97>, 142},     {142, unuse, 143},
                                  {143, all_down<fade_soft>, 0}};
constexpr Link bake_out_links[] = {
    {18, nullptr, 144},        {144, both_tools<77, 76>, 145}, {145, target_action<17>, 146},
    {146, left_tool<98>, 147}, {147, left_off<98>, 148},       {148, all_down<fade_soft>, 0}};
constexpr Link heat_links[] = {{18, place_heat, 149}, {149, remove_heat, 0}};
constexpr Link wash_links[] = {{18, nullptr, 172},
                               {172, nullptr, 173},
                               {173, sink_take, 174},
                               {174, sink_scrub, 175},
                               {175, all_down<fade_now>, 176},
                               {176, sink_loop, -1},
                               {177, nullptr, 0}};
constexpr Link machine_links[] = {{18, machine_load, 178},
                                  {178, nullptr, 179},
                                  {179, [](Unit& u) { put_down(u, 'l', fade_now); }, 180},
                                  {180, machine_loop, -1}};

constexpr Chain chop{true, 0, chop_links}, fry{false, 0, fry_links}, boil{false, 0, boil_links},
    stir{false, 0, stir_links}, pour{true, 1, pour_links}, sprinkle{true, 1, sprinkle_links},
    grill{false, 0, grill_links}, freeze_in{true, 1, freeze_in_links}, freeze_out{true, 1, freeze_out_links},
    heat_in{true, 1, heat_in_links}, heat_out{true, 1, heat_out_links}, mix_start{true, 1, mix_start_links},
    mix_stop{true, 1, mix_stop_links}, bake_in{false, 0, bake_in_links}, bake_out{false, 0, bake_out_links},
    super_heat{true, 1, heat_links}, wash{true, 0, wash_links}, machine_wash{true, 0, machine_links};

void take_oven_tools(Unit& u, int8_t fade) {
    take(u, 77, 'r', fade);
    take(u, 76, 'l', fade);
}

void start_turn(Unit& u, ItemPlacement&) {
    turn(u);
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
    put(ORDER_COOK_CHOP, start_chain<chop>, run_chain<chop>);
    put(ORDER_COOK_FRY, start_chain<fry>, run_chain<fry>);
    put(ORDER_COOK_BOIL, start_chain<boil>, run_chain<boil>);
    put(23, start_chain<stir>, run_chain<stir>);
    put(24, start_chain<pour>, run_chain<pour>);
    put(25, start_chain<sprinkle>, run_chain<sprinkle>);
    put(26, start_chain<grill>, run_chain<grill>);
    put(27, start_chain<freeze_in>, run_chain<freeze_in>);
    put(28, start_chain<freeze_out>, run_chain<freeze_out>);
    put(29, start_chain<heat_in>, run_chain<heat_in>);
    put(30, start_chain<heat_out>, run_chain<heat_out>);
    put(31, start_chain<mix_start>, run_chain<mix_start>);
    put(32, start_chain<mix_stop>, run_chain<mix_stop>);
    put(33, start_chain<bake_in>, run_chain<bake_in>);
    put(34, start_chain<bake_out>, run_chain<bake_out>);
    put(35, start_chain<super_heat>, run_chain<super_heat>);
    put(ORDER_WASH_DISH, start_chain<wash>, run_chain<wash>);
    put(44, start_chain<machine_wash>, run_chain<machine_wash>);
    put(53, start_turn, run_wave);
    put(54, start_turn, run_win);
    put(55, start_turn, run_lose);
    for (const Scene& s : scenes) put(s.order, start_scene, run_scene);
    put(ORDER_INTRO_WALK, start_nothing, run_intro_walk);
    put(ORDER_ENDING_ARMAND_PUT_DOWN_DUCK, start_turn, run_put_down_duck);
    put(ORDER_ENDING_MIC_WALK, start_mic_walk, run_mic_walk);
}

void Unit::place_product_item(int16_t method, int16_t x, int16_t y, uint8_t d) {
    constexpr int16_t chopping_item = 116, boiling_item = 114;
    if (method != ORDER_COOK_CHOP && method != ORDER_COOK_BOIL) return;
    const bool chop = method == ORDER_COOK_CHOP;
    // Offsets from the use cell by its direction 0, 2, 4, 6: the board, the pot.
    struct Offsets {
        int16_t chop_x, chop_y, boil_x, boil_y;
    };
    static constexpr Offsets by_direction[4] = {{6, 0, 2, 0}, {2, 6, 2, 2}, {2, 2, 6, 2}, {0, 2, 0, 6}};
    int px = 0, py = 0;
    if (d <= 6 && d % 2 == 0) {
        const Offsets& o = by_direction[d / 2];
        px = x + (chop ? o.chop_x : o.boil_x);
        py = y + (chop ? o.chop_y : o.boil_y);
    }
    Floor* f = get_floor();
    const int record = item_res.pick_item_of_type(chop ? chopping_item : boiling_item);
    if (!f || !record) return;
    product_item_id = f->add_item(int16_t(record), d, px, py, 0, 0);
    set_item_user(product_item_id, true, -1);
}
