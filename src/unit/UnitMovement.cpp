// A unit's walk across one storey: speed, the steps along a found path,
// turning, the 2 x 2 cell claims, pauses, side steps, use points and the
// doors on the way.
#include <strings.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/data/GamePlayRes.h"
#include "core/values/ByteAngle.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "game/characters/ModelRes.h"
#include "game/tables/UnitConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitStaff.h"

namespace {

constexpr int16_t door_type_archway = 53, door_type_room = 54, door_type_swing = 55;
constexpr int16_t room_kind_kitchen = 1;

int chebyshev(int ax, int ay, int bx, int by) {
    return std::max(std::abs(ax - bx), std::abs(ay - by));
}

// The cell to claim on one axis when stepping to p, heading for node n.
int cell_towards(int p, int node, int origin) {
    if (p < node * 16) return origin <= p ? (p >> 4) + 1 : origin >> 4;
    if (p > node * 16) return p < origin ? p >> 4 : origin >> 4;
    return node;
}

// Read once, the first time a walk needs it.
float walk_imul() {
    static const float value = game_play_res.get_float("UNIT", "WALKIMUL");
    return value;
}

bool overlaps(int ax1, int ay1, int ax2, int ay2, int bx1, int by1, int bx2, int by2) {
    return ax1 <= bx2 && bx1 <= ax2 && ay1 <= by2 && by1 <= ay2;
}

}  // namespace

bool are_cells_walkable(int16_t floor_id, int x1, int y1, int x2, int y2) {
    const Floor* f = floor_array.get(floor_id);
    if (!f || x2 < x1 || y2 < y1 || !f->contains(x1, y1) || !f->contains(x2, y2)) return false;
    bool doorway = false;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const uint8_t k = f->get_kind(x, y);
            if (k != cell::OPEN && k != cell::DOOR_FRAME) return false;
            doorway = doorway || k == cell::DOOR_FRAME;
        }
    if (!doorway) return true;
    for (int n = 1; n <= f->get_room_count(); ++n) {
        const Room* room = f->get_room(n);
        if (!room || room->kind != room_kind_kitchen) continue;
        for (int i = 1; i <= room->items.size(); ++i) {
            const Item* door = item_array.get(room->get_item(i));
            if (door && door->item_type == door_type_archway && (door->flags & Item::flag_closed) &&
                overlaps(door->x1, door->y1, door->x2, door->y2, x1, y1, x2, y2))
                return false;
        }
    }
    return true;
}

// --- Speed ---

float Unit::get_walk_speed() const {
    Unit& self = const_cast<Unit&>(*this);  // the class casts are not const
    float base = walk_run_mult;
    if (get_firm())
        if (const UnitStaff* staff = self.as_staff(); staff && !self.as_chef()) {
            const float s = staff->get_skill() / 100;
            base = (1 - s) * walk_run_mult + s * walk_mult;
        }
    if (has_own_model() && look.unique_model <= model_res.unique_count())
        if (const UniqueModel* m = model_res.get_unique_model(look.unique_model);
            m && strncasecmp(m->model_name, "armandH", 7) == 0)
            base = walk_imul();
    float factor = 1;
    const Firm* firm = get_firm();
    if (firm && firm->get_process_mode() == 2) switch (walk_style) {
            case 1:
            case 2:
            case 5:
                factor = 0.813f;
                break;
            case 3:
                factor = 0.699f;
                break;
            case 4:
                factor = 0.769f;
                break;
            default:
                break;
        }
    return float(sys.frame_ms) * base / 1000 * float(sys.speed) * factor;
}

float Unit::get_step_length() const {
    return std::min(get_walk_speed(), max_step_length);
}

// --- Paths and waypoints ---

bool Unit::find_path_to(int gx, int gy, bool free_goal_box) {
    Floor* f = get_floor();
    if (!f) return false;
    const int sx = (control_flags & flag_holds_cell) ? reserved_x >> 4 : get_loc_x();
    const int sy = (control_flags & flag_holds_cell) ? reserved_y >> 4 : get_loc_y();
    // The player's character plans through people.
    path_finder.set_options(2, 2, 0, 1, const_cast<Unit*>(this)->as_player() ? 0 : 1);
    path_finder.find_path(f, sx, sy, gx, gy, gx, gy, gx + 1, gy + 1, true, free_goal_box, 0, 0);
    int32_t index = 0, length = 0;
    if (!path_finder.get_path(index, length, path_nodes, path_capacity)) return false;
    path_index = index;
    path_length = length;
    return true;
}

bool Unit::push_waypoint(int16_t x, int16_t y) {
    if (waypoint_count >= waypoint_max) return false;
    waypoints[2 * waypoint_count] = x;
    waypoints[2 * waypoint_count + 1] = y;
    ++waypoint_count;
    return true;
}

const int16_t* Unit::get_waypoint(int n) const {
    return n >= 1 && n <= waypoint_count ? &waypoints[2 * (n - 1)] : nullptr;
}

void Unit::remove_waypoint(int n) {
    if (n < 1 || n > waypoint_count) return;
    for (int i = n; i < waypoint_count; ++i) {
        waypoints[2 * (i - 1)] = waypoints[2 * i];
        waypoints[2 * (i - 1) + 1] = waypoints[2 * i + 1];
    }
    --waypoint_count;
    waypoints[2 * waypoint_count] = waypoints[2 * waypoint_count + 1] = 0;
}

void Unit::clear_waypoints() {
    waypoint_count = 0;
    std::fill(std::begin(waypoints), std::end(waypoints), int16_t(0));
}

// --- Cells ---

bool Unit::can_enter_cell(int x, int y, int storey) const {
    int16_t floor = floor_id;
    if (storey != -128) {
        const Floor* own = get_floor();
        const Firm* firm = get_firm();
        if (!own || own->storey != storey) floor = firm ? firm->get_floor_id(storey) : 0;
    }
    const int cx = reserved_x >> 4, cy = reserved_y >> 4;
    if ((control_flags & flag_holds_cell) && floor == floor_id && std::abs(x - cx) < 2 &&
        std::abs(y - cy) < 2) {
        if (x == cx && y == cy) return true;
        if (x < cx && !are_cells_walkable(floor, x, y, cx - 1, y + 1)) return false;
        if (x > cx && !are_cells_walkable(floor, cx + 2, y, x + 1, y + 1)) return false;
        if (y < cy && !are_cells_walkable(floor, x, y, x + 1, cy - 1)) return false;
        if (y > cy && !are_cells_walkable(floor, x, cy + 2, x + 1, y + 1)) return false;
        return true;
    }
    return are_cells_walkable(floor, x, y, x + 1, y + 1);
}

void Unit::nudge_units_at(int x, int y) {
    const Floor* f = get_floor();
    if (!f) return;
    int nudged = 0;
    for (int n = f->get_unit_count(); n >= 1 && nudged < 4; --n) {
        Unit* other = f->get_unit(n);
        if (!other || other == this) continue;
        const bool held = other->control_flags & flag_holds_cell;
        const int ox = held ? other->reserved_x >> 4 : other->get_loc_x();
        const int oy = held ? other->reserved_y >> 4 : other->get_loc_y();
        if (std::abs(ox - x) < 2 && std::abs(oy - y) < 2) {
            other->control_flags |= flag_in_way;
            ++nudged;
        }
    }
}

// --- The walking step ---

int Unit::process_move(float d) {
    const auto stand = [this] {
        clear_path();
        clear_waypoints();
        path_retry_count = 0;
        set_action(UnitAction{});
        return 2;
    };
    const int16_t* top = top_waypoint();
    if (!top) return stand();
    const int gx = top[0], gy = top[1];
    Firm* firm = get_firm();
    const bool background = firm && firm->get_process_mode() == 2;
    if (path_length <= 0 || path_index < 0 || path_index >= path_capacity) {
        clear_path();
        if (!find_path_to(gx, gy, true)) return stand();
    }
    // Arrival at the path's end.
    if (path_index == 0) {
        const PathNode end = path_nodes[0];
        if (std::fabs(float(end.x * cell_size) - pos_x) < d &&
            std::fabs(float(end.y * cell_size) - pos_y) < d) {
            pos_x = float(end.x * cell_size);
            pos_y = float(end.y * cell_size);
            clear_path();
            if (end.x == gx && end.y == gy) {
                pop_waypoint();
                return waypoint_count == 0 ? 1 : 0;
            }
            if (++path_retry_count > retry_limit) return stand();
            wait(uint32_t(misc.random_range(500, 2500)));
            return 2;
        }
    }
    // In the background a walk may skip ahead along its path.
    const int per_pass = firm ? firm->get_units_per_pass() : 0;
    if (background && per_pass != 0 && per_pass != firm->get_staff_count()) {
        const float ratio = float(firm->get_staff_count()) / float(per_pass);
        walk_distance += int32_t(ratio * d);
        int target = 0, sum = 0, previous = 0;
        bool skip = true;
        for (int i = path_index; i >= 0; --i) {
            const PathNode& n = path_nodes[i];
            const int leg = i == path_index
                                ? chebyshev(reserved_x, reserved_y, n.x * cell_size, n.y * cell_size)
                                : chebyshev(path_nodes[i + 1].x * cell_size, path_nodes[i + 1].y * cell_size,
                                            n.x * cell_size, n.y * cell_size);
            sum += leg;
            if (sum > walk_distance) {
                if (i == path_index)
                    skip = false;
                else
                    target = sum - walk_distance < walk_distance - previous ? i : i + 1;
                break;
            }
            previous = sum;
        }
        const PathNode t = path_nodes[target];
        if (skip && can_enter_cell(t.x, t.y, -128)) {
            walk_distance = 0;
            path_index = target == 0 ? 0 : target - 1;
            release_cell();
            set_position(floor_id, t.x, t.y);
            return 0;
        }
        walk_distance = int32_t(float(walk_distance) - d);
    }
    const PathNode node = path_nodes[path_index];
    const float nx = float(node.x * cell_size), ny = float(node.y * cell_size);
    if (std::fabs(nx - pos_x) < d && std::fabs(ny - pos_y) < d) {
        pos_x = nx;
        pos_y = ny;
        if (path_index != 0) --path_index;
        return 0;
    }
    // Facing 0 heads for smaller y.
    ByteAngle heading;
    heading.set_from_vector(pos_y - ny, nx - pos_x);
    ByteAngle facing(direction);
    if (background) {
        direction = heading.get();
    } else if (facing != heading) {
        facing.turn_towards(heading, turn_step);
        direction = facing.get();
        action_start_time += sys.frame_ms;
        return 0;
    }
    const float px = pos_x + heading.sin() * d, py = pos_y - heading.cos() * d;
    const int cx = cell_towards(int(px), node.x, reserved_x);
    const int cy = cell_towards(int(py), node.y, reserved_y);
    if (can_enter_cell(cx, cy, -128)) {
        pos_x = px;
        pos_y = py;
        occupy_cell(cx * cell_size, cy * cell_size);
        return 0;
    }
    if (++path_retry_count > retry_limit) return stand();
    nudge_units_at(cx, cy);
    wait(uint32_t(misc.random_range(500, 2500)));
    return 2;
}

// --- Pausing ---

int Unit::process_wait() {
    if (path_length > 0 && path_index >= 0 && path_index < path_capacity) {
        const PathNode node = path_nodes[path_index];
        const ByteAngle facing(direction);
        const float d = get_step_length();
        const float px = pos_x + facing.sin() * d, py = pos_y - facing.cos() * d;
        const int cx = cell_towards(int(px), node.x, reserved_x);
        const int cy = cell_towards(int(py), node.y, reserved_y);
        if (can_enter_cell(cx, cy, -128)) {
            occupy_cell(cx * cell_size, cy * cell_size);
            set_action(UnitAction(10, 0, action.b, action.c));
            return 2;
        }
    }
    const uint32_t limit = sys.speed > 0 ? wait_duration / uint32_t(sys.speed) : 0;
    if (sys.now - action_start_time < limit) return 0;
    const Floor* f = get_floor();
    if (const int16_t* goal = get_waypoint(1)) {
        const int wx = goal[0], wy = goal[1];
        int remaining = 1;
        if (f && f->is_area_free(wx, wy, wx + 1, wy + 1, 0) && find_path_to(wx, wy, true))
            path_finder.get_result(remaining);
        if (remaining == 0) {
            clear_waypoints();
            set_action(UnitAction(10, 0, int16_t(wx), int16_t(wy)), 1);
            return 2;
        }
    }
    if (waypoint_count > 1) {
        pop_waypoint();
        clear_path();
        set_action(UnitAction(10, 0, action.b, action.c));
        return 2;
    }
    int bx = 0, by = 0;
    // A side step walks a path of its own.
    clear_path();
    if (can_move_back(bx, by)) {
        set_action(UnitAction(10, 0, int16_t(bx), int16_t(by)), 1);
        return 2;
    }
    clear_waypoints();
    path_retry_count = 0;
    set_action(UnitAction{});
    return 2;
}

bool Unit::can_move_back(int& x, int& y) {
    const Floor* f = get_floor();
    if (!f) return false;
    const int tries = sys.frame_rate >= 40 ? 20 : sys.frame_rate >= 20 ? 10 : 4;
    const bool held = control_flags & flag_holds_cell;
    const int cx = held ? reserved_x >> 4 : get_loc_x(), cy = held ? reserved_y >> 4 : get_loc_y();
    // Behind the unit, by its compass direction.
    static constexpr int8_t behind[8][2] = {{0, 1},  {-1, 1}, {-1, 0}, {-1, -1},
                                            {0, -1}, {1, -1}, {1, 0},  {1, 1}};
    const int k = ByteAngle(direction).get_dir8();
    for (int i = 0; i < tries; ++i) {
        const int dx = 3 + misc.random(8), dy = 3 + misc.random(8);
        const int tx = cx + behind[k][0] * dx, ty = cy + behind[k][1] * dy;
        if (tx >= 0 && tx < f->get_width() - 1 && ty >= 0 && ty < f->get_height() - 1 &&
            f->is_area_free(tx, ty, tx + 1, ty + 1, 0)) {
            x = tx;
            y = ty;
            return true;
        }
    }
    return false;
}

// --- Use points and doors ---

bool Unit::choose_use_point(int x, int y, ItemPlacement& placement, int& gx, int& gy, int32_t order) {
    const Floor* f = get_floor();
    if (!f || !f->get_item_placement_at(x, y, 0, &placement)) return false;
    const ItemInfo* info = item_res.get_item(placement.item_number);
    if (!info || info->use_point_count == 0) return false;
    int16_t ux = 0, uy = 0;
    uint8_t dir = 0;
    if (!placement.get_use_point(1, 2, 2, &ux, &uy, &dir, order, unit_number) || !f->contains(ux, uy))
        return false;
    int best_remaining = 10000, best_length = 10000;
    bool stored = false;
    clear_path();
    if (find_path_to(ux, uy, false)) {
        int remaining = 0;
        const int length = path_finder.get_result(remaining);
        stored = remaining < best_remaining || (remaining == best_remaining && length < best_length);
        if (!stored) clear_path();
    }
    gx = ux;
    gy = uy;
    ByteAngle facing;
    facing.set_dir8(dir);
    wanted_facing = facing.get();
    return stored;
}

int Unit::find_room_door(int x, int y, int16_t& other_room, int32_t& door) const {
    other_room = 0;
    door = 0;
    const Floor* f = get_floor();
    const int16_t room_id_at = f ? f->find_room_at(x, y) : 0;
    const Room* room = room_id_at ? room_array.get(room_id_at) : nullptr;
    if (!room) return 0;
    ItemPlacement p;
    const Item* item = item_array.get(room->get_door_item());
    if (!item || !item_array.get_placement(item->id, &p)) return 2;
    bool has_id = false;
    if (item->item_type == door_type_room || item->item_type == door_type_swing) {
        door = item->id;
        has_id = true;
        bool found = false;
        for (int n = 1; n <= ItemPlacement::max_use_points && !found; ++n) {
            int16_t ux = 0, uy = 0;
            uint8_t dir = 0;
            if (!p.get_use_point(n, 2, 2, &ux, &uy, &dir, ORDER_PASS_DOOR, unit_number)) continue;
            if (ux == 0 && uy == 0) break;
            if (const int16_t r = f->find_room_at(ux, uy); r != room_id_at) {
                other_room = r;
                found = true;
            }
        }
        if (!found) return 2;
    } else {
        static constexpr int8_t sides[8][2][2] = {{{0, 2}, {0, -2}}, {}, {{-2, 0}, {2, 0}}, {},
                                                  {{0, -2}, {0, 2}}, {}, {{2, 0}, {-2, 0}}, {}};
        const int facing = item->facing & 7;
        bool found = false;
        for (const auto& s : sides[facing]) {
            const int16_t r = f->find_room_at(item->x1 + s[0], item->y1 + s[1]);
            if (r != room_id_at) {
                other_room = r;
                found = true;
                break;
            }
        }
        if (!found) return 2;
    }
    return has_id ? 1 : 0;
}

int Unit::find_door_on_way(int gx, int gy, int32_t& door) {
    door = 0;
    const Floor* f = get_floor();
    if (!f || f->find_room_at(gx, gy) == f->find_room_at(get_loc_x(), get_loc_y())) return 0;
    int16_t other = 0;
    int32_t found = 0;
    for (const auto& [x, y] : {std::pair<int, int>{get_loc_x(), get_loc_y()}, {gx, gy}}) {
        const int r = find_room_door(x, y, other, found);
        if (r == 2) return 2;
        if (r == 1) {
            door = found;
            return 1;
        }
    }
    return 0;
}
