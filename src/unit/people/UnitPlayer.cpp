// The avatar: its script, its stored block and its four tasks.
#include "unit/people/UnitPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/values/ByteAngle.h"
#include "firm/CookCont.h"
#include "firm/FirmTables.h"
#include "game/calendar/GameClock.h"
#include "game/tables/GamePlayValue.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "interior/placeview/PlaceView.h"
#include "platform/system/ByteOrder.h"
#include "script/DlgRes.h"
#include "script/ScriptFile.h"
#include "script/ScriptStatementCompile.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitChef.h"

namespace {

constexpr int at(int offset) {
    return offset - UnitPlayer::block_at;
}

// Text fields of the block: copied with their bound, always terminated.
void put_text(uint8_t* out, const char* text, int size) {
    std::memset(out, 0, size_t(size));
    std::memcpy(out, text, std::min(std::strlen(text), size_t(size - 1)));
}

void get_text(char* out, const uint8_t* in, int size) {
    std::memcpy(out, in, size_t(size - 1));
    out[size - 1] = 0;
}

// The contest orders.
constexpr int32_t order_station = 53, order_win = 54, order_present = 55, order_seat_wait = 2;
constexpr int16_t seat_type = 2;
constexpr int story_walker = 2;

}  // namespace

UnitPlayer::~UnitPlayer() {
    free_script();
}

// --- Script ---

bool UnitPlayer::load_script(const char* name) {
    free_script();
    script_name[0] = 0;
    char path[script_name_size + 16];
    if (!name || !name[0] || !rpg_script_path(path, int(sizeof path), name) || !path[0]) {
        if (name && name[0])
            err.msg("The avatar's script \"%.60s\" is no file of SCRIPT\\RPG\\; it is not used.", name);
        return false;
    }
    std::string text;
    if (!read_script_file(path, text)) return false;
    script = new ScriptStatementCompile;
    script->set_name(path);
    // A script that does not compile reports itself and is left empty.
    const bool compiled = script->compile(text.c_str());
    std::snprintf(script_name, sizeof script_name, "%s", name);
    extracted_texts = load_extracted_texts(path);
    return compiled;
}

void UnitPlayer::free_script() {
    if (script) {
        delete script;
        script = nullptr;
        script_name[0] = 0;
    }
    delete extracted_texts;
    extracted_texts = nullptr;
}

void UnitPlayer::select_default_task() {
    if (script) script->run(script_owner_kind, this);
}

void UnitPlayer::process() {
    Unit::process();
    const bool walk_variant = saved_anim_action_id == 10 || saved_anim_action_id == 18;
    if (!walk_variant || get_story_character_id() != story_walker || !place_view.is_ending_scene()) return;
    anim_action_id = saved_anim_action_id;
    anim_first = saved_anim_first;
    anim_count = saved_anim_count;
    saved_anim_action_id = saved_anim_first = -1;
    saved_anim_count = 255;
}

// --- Name, partner and place ---

void UnitPlayer::set_name(const char* text) {
    if (!text || std::strlen(text) > size_t(max_name)) return;
    std::memcpy(player_name, text, std::strlen(text) + 1);
    name = player_name;
}

UnitChef* UnitPlayer::get_partner_chef() const {
    Unit* u = partner_chef_id ? unit_array.get(partner_chef_id) : nullptr;
    return u ? u->as_chef() : nullptr;
}

Place* UnitPlayer::get_place() const {
    Floor* f = get_floor();
    return f ? f->as_place() : nullptr;
}

CookCont* UnitPlayer::get_contest() const {
    Place* p = get_place();
    return p ? &p->cook_cont : nullptr;
}

// --- Cooking steps ---

const RecipeRecord* UnitPlayer::get_contest_recipe() const {
    CookCont* cc = get_contest();
    if (!cc) return nullptr;
    const int n = contest_entry == entry_contest_dish
                      ? cc->get_contest_recipe()
                      : cc->get_entry_recipe(int8_t(contest_entry), member_index);
    return n >= 1 && n <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(n) : nullptr;
}

namespace {

// Cooking step c (from 0) of the recipe's filled slots; null past the last.
const RecipeStep* cooking_step(const RecipeRecord& r, int c) {
    for (const RecipeStep& s : r.steps)
        if (s.code && c-- == 0) return &s;
    return nullptr;
}

}  // namespace

int UnitPlayer::get_step_count(const RecipeRecord& recipe) {
    int n = 0;
    for (const RecipeStep& s : recipe.steps) n += s.code != 0;
    return n;
}

int32_t UnitPlayer::get_max_anim() {
    if (max_anim < 0) max_anim = game_play_value::integer("COOKMETH", "MAXANIM");
    return max_anim;
}

float UnitPlayer::get_step_minutes(const RecipeRecord& recipe, int c) {
    const RecipeStep* step = cooking_step(recipe, c);
    int total = 0;
    for (const RecipeStep& s : recipe.steps)
        if (s.code) total += s.time;
    if (!step || total <= 0) return 0;
    return float(get_max_anim()) * GameClock::speed / 1000.0f * (float(step->time) / float(total));
}

// --- Stored block ---

void UnitPlayer::pack_player(uint8_t out[block_size]) const {
    put_text(out + at(script_name_at), script_name, script_name_size);
    le::put_u32(out + at(script_at), script ? 1 : 0);
    le::put_u32(out + at(texts_at), extracted_texts ? 1 : 0);
    put_text(out + at(player_name_at), player_name, max_name + 1);
    le::put_u16(out + at(partner_chef_at), uint16_t(partner_chef_id));
    le::put_u16(out + at(contest_entry_at), uint16_t(contest_entry));
    le::put_u16(out + at(member_index_at), uint16_t(member_index));
    le::put_u32(out + at(next_contest_step_at), uint32_t(next_contest_step));
}

void UnitPlayer::unpack_player(const uint8_t in[block_size]) {
    free_script();
    get_text(script_name, in + at(script_name_at), script_name_size);
    get_text(player_name, in + at(player_name_at), max_name + 1);
    name = player_name;
    partner_chef_id = le::get_i16(in + at(partner_chef_at));
    contest_entry = le::get_i16(in + at(contest_entry_at));
    member_index = le::get_i16(in + at(member_index_at));
    next_contest_step = le::get_i32(in + at(next_contest_step_at));
}

// --- Tasks ---

struct AvatarSteps {
    static UnitPlayer& self(Unit& u) { return *u.as_player(); }

    // The step of the unit's contest task, current or suspended; 0 none.
    static int32_t contest_step(const Unit& u) {
        if (u.task.task_id == unit_task::player_cook_cont) return u.task.task_step;
        for (int i = 0; i < u.task_stack_depth; ++i)
            if (u.task_stack[i].task_id == unit_task::player_cook_cont) return u.task_stack[i].task_step;
        return 0;
    }

    // A contest direction of -1 faces the centre of the floor.
    static int facing_or_centre(const Unit& u, int direction) {
        if (direction != -1) return direction;
        const Floor* f = u.get_floor();
        return f ? dir8_from_points(u.get_loc_x(), u.get_loc_y(), f->get_width() / 2, f->get_height() / 2)
                 : 0;
    }

    // Walking around (20).
    static void walk_enter(Unit& u) { u.task.task_step = 83; }
    static void walk_process(Unit& u) {
        if (u.task.task_step == 84) {
            if (!u.walk_to_free_spot(-1)) u.notify_task(0);
        } else {
            u.notify_task(1);
        }
    }
    static void walk_notify(Unit& u, int16_t r) {
        int32_t& step = u.task.task_step;
        if (r) {
            if (step == 83 || step == 84)
                ++step;
            else if (step == 85)
                u.finish_subtask(1);
        } else if (step == 83 || step == 84) {
            step = 85;
        }
    }
    static void walk_leave(Unit& u) {
        if (u.move_to(UnitDestination()) == 2) u.finish_subtask(1);
    }

    // Taking a seat for a while (21); the parameter is the seated time.
    static void leave_seat(Unit& u) {
        u.set_item_user(u.seat_item_id, false, 0);
        u.seat_item_id = 0;
    }
    static void sit_enter(Unit& u) { u.task.task_step = 86; }
    static void find_seat(Unit& u) {
        if (u.seat_item_id) {
            u.notify_task(1);
            return;
        }
        ItemPlacement p;
        const int32_t seat = u.find_free_item_on_floor(0, seat_type, u.floor_id, p, true);
        if (!seat) {
            u.notify_task(0);
            return;
        }
        u.set_item_user(seat, true, -1);
        if (!u.go_sit_on_item(p, 0)) u.notify_task(0);
    }
    static void sit_process(Unit& u) {
        switch (u.task.task_step) {
            case 87:
                find_seat(u);
                break;
            case 88:
                if (!u.move_to(
                        UnitDestination(order_seat_wait, 0, u.get_loc_x(), u.get_loc_y(), u.task.task_param)))
                    u.notify_task(0);
                break;
            case 89:
                if (!u.go_stand_up()) u.notify_task(0);
                break;
            case 90:
                leave_seat(u);
                u.notify_task(1);
                break;
            default:
                u.notify_task(1);
                break;
        }
    }
    static void sit_notify(Unit& u, int16_t r) {
        int32_t& step = u.task.task_step;
        if (step == 90) {
            if (r) u.finish_subtask(1);
        } else if (step >= 86 && step <= 89) {
            step = r ? step + 1 : 90;
        }
    }
    static void sit_leave(Unit& u) {
        if (u.control_flags & Unit::flag_seated) {
            if (u.move_to(UnitDestination(ORDER_SEATED, 0, 0, 0, 0)) == 2) u.finish_subtask(1);
        } else if (u.move_to(UnitDestination()) == 2) {
            u.finish_subtask(1);
            leave_seat(u);
        }
    }

    // Taking part in a cooking contest (22): the contest writes the steps.
    static void contest_enter(Unit& u) {
        u.task.task_step = 91;
        self(u).next_contest_step = 0;
    }
    static void contest_process(Unit& u) {
        UnitPlayer& p = self(u);
        CookCont* cc = p.get_contest();
        const int16_t id = int16_t(u.unit_number);
        int16_t x = 0, y = 0;
        int direction = 0;
        switch (u.task.task_step) {
            case 91:
                if (p.next_contest_step) u.notify_task(1);
                break;
            case 92:
                if (!cc) break;
                cc->get_station_point(id, x, y, direction);
                u.wanted_facing = uint8_t(facing_or_centre(u, direction) * Unit::turn_step);
                u.move_to(UnitDestination(order_station, 0, x, y, 0));
                break;
            case 93:
                u.start_subtask(unit_task::player_prepare_food, 0);
                break;
            case 94:
                if (!cc) break;
                cc->get_second_point(id, x, y);
                u.move_to(UnitDestination(ORDER_MOVE, 0, x, y, 1));
                break;
            case 95:
                if (!cc) break;
                cc->get_third_point(id, x, y);
                u.move_to(UnitDestination(order_win, 0, x, y, 0));
                break;
            case 96:
                if (!cc) break;
                cc->get_presentation_point(id, x, y, direction);
                u.wanted_facing = uint8_t(facing_or_centre(u, direction) * Unit::turn_step);
                u.move_to(UnitDestination(order_present, 0, x, y, cc->get_last_entry_team() == -1 ? 1 : 2));
                break;
            case 97:
                u.notify_task(1);
                break;
            default:
                break;
        }
    }
    // The partner chef's dish is done: the rivals still cooking stop.
    static void end_rivals_cooking(UnitPlayer& p, CookCont& cc) {
        cc.set_done();
        const Floor* f = p.get_floor();
        for (int n = 1; f && n <= f->get_unit_count(); ++n) {
            Unit* other = f->get_unit(n);
            UnitPlayer* rival = other ? other->as_player() : nullptr;
            if (rival && rival->contest_entry != UnitPlayer::entry_contest_dish && contest_step(*rival) == 93)
                rival->destination.extra = 0;
        }
    }
    static void contest_notify(Unit& u, int16_t r) {
        UnitPlayer& p = self(u);
        CookCont* cc = p.get_contest();
        int32_t& step = u.task.task_step;
        if (!r) {
            step = cc && cc->is_waiting() ? 91 : 97;
            return;
        }
        switch (step) {
            case 91:
                if (!p.next_contest_step) err.msg("Cooking Contest Unknown NextTaskState??");
                step = p.next_contest_step ? p.next_contest_step : 91;
                p.next_contest_step = 0;
                break;
            case 93:
                if (cc && cc->get_current_contestant() == p.partner_chef_id) end_rivals_cooking(p, *cc);
                step = 91;
                break;
            case 97:
                u.finish_subtask(1);
                break;
            default:
                step = 91;
                break;
        }
    }
    static void contest_leave(Unit& u) { u.release_work_item(); }

    // Preparing the dish (23); the parameter counts the cooking steps.
    static void cook_enter(Unit& u) {
        u.task.task_step = 98;
        u.task.task_param = 0;
    }
    static void go_to_work_item(UnitPlayer& p, const RecipeRecord& recipe) {
        CookCont* cc = p.get_contest();
        const RecipeStep& step = *cooking_step(recipe, p.task.task_param);
        const Item* work = item_array.get(p.work_item_id);
        if (!work || work->item_type != step.value) {
            p.release_work_item();
            p.work_item_id = cc ? cc->get_work_item(int16_t(p.unit_number), step.value) : 0;
            p.set_item_user(p.work_item_id, true, -1);
            work = item_array.get(p.work_item_id);
        }
        ItemPlacement place;
        int16_t x = 0, y = 0;
        uint8_t d = 255;
        if (work) {
            item_array.get_placement(work->id, &place);
            if (!place.get_use_point(1, 2, 2, &x, &y, &d)) x = work->x1, y = work->y1;
        }
        const int16_t minutes = int16_t(UnitPlayer::get_step_minutes(recipe, p.task.task_param));
        // Without a station, or refused, the dish cannot be made: giving up
        // keeps the products from being placed again every frame.
        if (!work || !p.move_to(UnitDestination(step.code, work->id, x, y, minutes))) {
            p.notify_task(0);
            return;
        }
        p.place_product_item(step.code, x, y, d);
    }
    static bool timed_method(int16_t code) { return code == 27 || code == 29 || code == 31 || code == 33; }
    static void cook_process(Unit& u) {
        if (UnitPlayer::cooking_time_hook) UnitPlayer::cooking_time_hook(sys.frame_ms);
        UnitPlayer& p = self(u);
        CookCont* cc = p.get_contest();
        const RecipeRecord* recipe = p.get_contest_recipe();
        const RecipeStep* step = recipe ? cooking_step(*recipe, u.task.task_param) : nullptr;
        switch (u.task.task_step) {
            case 98:
                if (cc && cc->is_done() && cc->get_current_contestant() != p.partner_chef_id)
                    u.notify_task(0);
                else if (!step)
                    u.notify_task(0);
                else
                    go_to_work_item(p, *recipe);
                break;
            case 99:
                // The timed methods wait out their working time; the others
                // are over with their order.
                if (!step || !timed_method(step->code) ||
                    float(int64_t(game_clock.get_minute_stamp()) - int64_t(u.action_clock)) >
                        UnitPlayer::get_step_minutes(*recipe, u.task.task_param))
                    u.notify_task(1);
                break;
            case 100:
                // A timed method ends with its closing order; the others have
                // nothing more to do.
                if (step && timed_method(step->code)) {
                    const Item* work = item_array.get(u.work_item_id);
                    ItemPlacement place;
                    int16_t x = work ? work->x1 : 0, y = work ? work->y1 : 0;
                    uint8_t d = 0;
                    if (work && item_array.get_placement(work->id, &place))
                        place.get_use_point(1, 2, 2, &x, &y, &d);
                    if (!u.move_to(UnitDestination(step->code + 1, u.work_item_id, x, y, 0)))
                        u.notify_task(0);
                } else {
                    u.notify_task(1);
                }
                break;
            case 101:
                cook_leave(u);
                u.notify_task(u.task.task_param);
                break;
            default:
                break;
        }
    }
    static void cook_notify(Unit& u, int16_t r) {
        UnitPlayer& p = self(u);
        int32_t& step = u.task.task_step;
        if (step == 101) {
            u.finish_subtask(r ? 1 : 0);
            return;
        }
        if (step < 98 || step > 100) return;
        if (!r) {
            u.task.task_param = 0;
            step = 101;
        } else if (step == 98) {
            u.delete_item_link(u.product_item_id, 0);
            u.action_clock = game_clock.get_minute_stamp();
            step = 99;
        } else if (step == 99) {
            step = 100;
        } else {
            const RecipeRecord* recipe = p.get_contest_recipe();
            if (recipe && ++u.task.task_param < UnitPlayer::get_step_count(*recipe)) {
                step = 98;
            } else {
                u.task.task_param = 1;
                step = 101;
            }
        }
    }
    static void cook_leave(Unit& u) {
        u.release_work_item();
        u.delete_item_link(u.product_item_id, 0);
        u.delete_item_link(u.temp_item1_id, 0);
        u.delete_item_link(u.temp_item2_id, 0);
        u.clear_used_items();
        u.drop_carried_items(-10, 0);
    }
};

int32_t UnitPlayer::get_contest_step() const {
    return AvatarSteps::contest_step(*this);
}

namespace {

constexpr TaskHandlers rows[] = {
    {unit_task::player_walk_around, AvatarSteps::walk_enter, AvatarSteps::walk_process,
     AvatarSteps::walk_notify, AvatarSteps::walk_leave},
    {unit_task::player_sit_awhile, AvatarSteps::sit_enter, AvatarSteps::sit_process, AvatarSteps::sit_notify,
     AvatarSteps::sit_leave},
    {unit_task::player_cook_cont, AvatarSteps::contest_enter, AvatarSteps::contest_process,
     AvatarSteps::contest_notify, AvatarSteps::contest_leave},
    {unit_task::player_prepare_food, AvatarSteps::cook_enter, AvatarSteps::cook_process,
     AvatarSteps::cook_notify, AvatarSteps::cook_leave},
};
constexpr TaskTable table{unit_task::player_walk_around, 4, rows};

}  // namespace

const TaskTable* UnitPlayer::task_table() const {
    return &table;
}
