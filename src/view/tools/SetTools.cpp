// The item set placement tool (mode 5, and the carry of a placed set by the
// move tool).
#include <algorithm>
#include <vector>

#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/tools/ToolMarks.h"

using namespace tool_marks;

namespace {

// Members stand at their height offsets in sets of type letter 'M' or 'W'.
float member_height(const ItemSet& set, const ItemSetEntry& member) {
    const ItemSetType* type = set.type >= 1 && set.type <= item_set_res.get_type_count()
                                  ? item_set_res.get_type(set.type)
                                  : nullptr;
    return type && (type->letter == 'M' || type->letter == 'W') ? float(member.height) : 0.0f;
}

bool valid_member(const ItemSetEntry& member) {
    return member.item >= 1 && member.item <= item_res.get_count();
}

}  // namespace

bool CityView::has_set_previews() const {
    return std::any_of(std::begin(set_preview), std::end(set_preview),
                       [this](int32_t n) { return get_preview(n) != nullptr; });
}

void CityView::turn_set_companion(int rot, int x1, int y1, int sw, int sh, int ox, int oy, int* out_x,
                                  int* out_y) {
    rot = ((rot % 8) + 8) % 8;
    if (rot == 4) ox = sw - 1 - ox, oy = sh - 1 - oy;
    if (rot == 2) oy = sh - 1 - oy;
    if (rot == 6) ox = sw - 1 - ox;
    if (rot == 2 || rot == 6) std::swap(ox, oy);
    *out_x = x1 + ox;
    *out_y = y1 + oy;
}

int16_t CityView::detect_place_item_set() {
    Floor* floor = get_tool_floor();
    if (!floor) return 0;
    if (set_id < 1 || set_id > item_set_res.get_set_count()) return 0;
    const ItemSet& set = *item_set_res.get_set(set_id);
    const int members = std::clamp<int>(set.item_count, 0, ItemSet::max_items);
    if (!has_set_previews()) {
        for (int i = 0; i < members; ++i) set_preview[i] = add_preview(set.items[i].item);
        update_placement_cursor();
    }
    if (Actor* first = get_preview(set_preview[0]); first && !first->is_ready()) return 0;

    Firm* firm = get_firm();
    const int storey = floor->storey;
    if (held_past_turn_delay()) {
        if (int dx = 0, dy = 0; get_drag_cells(&dx, &dy)) {
            const int turned = set_drag_facing(dx, dy, set_facing);
            if (turned != set_facing) play("I_ADJITM");
            set_facing = int16_t(turned);
        }
        if (load_arrow()) {
            float z = 0;
            for (int i = 0; i < members; ++i)
                if (valid_member(set.items[i]))
                    z = std::max(z, model_top(set.items[i].item) + member_height(set, set.items[i]));
            if (moving_set)
                for (const Companion& c : companions) z = std::max(z, model_top(c.item) + float(c.z));
            arrow_z = z + floor->get_base_height() + 18.0f;
        }
        if (Actor* arrow = actor_list.get(arrow_actor)) {
            BoundBox all;
            bool any = false;
            for (int i = 0; i < members; ++i) {
                Actor* a = get_preview(set_preview[i]);
                if (!a) continue;
                Sphere s;
                a->get_bounding_sphere(&s, true);
                BoundBox cube;
                cube.min = Vector3{s.centre.x - s.radius, s.centre.y - s.radius, s.centre.z - s.radius};
                cube.max = Vector3{s.centre.x + s.radius, s.centre.y + s.radius, s.centre.z + s.radius};
                if (any)
                    all.merge(&cube);
                else
                    all = cube;
                any = true;
            }
            Vector3 centre{0, 0, 0};
            if (any) all.get_centre(&centre);
            arrow->set_action(0, 0);
            const int building_facing = firm ? firm->rotation : 0;
            Matrix turn = facing_matrix(((set_facing + building_facing) % 8 + 2) % 8);
            arrow->set_matrix(turn);
            arrow->set_position(Vector3{centre.x, centre.y, arrow_z});
        }
    } else {
        free_arrow();
        int x = 0, y = 0;
        if (screen_to_floor_cell(mouse.x, mouse.y, &x, &y, storey, firm))
            set_x = int16_t(x), set_y = int16_t(y);
    }

    // Where a carried set's companions go with it.
    int x1 = set_x, y1 = set_y, x2 = set_x, y2 = set_y;
    Floor::get_set_rectangle(set_id, set_facing, set_x, set_y, x1, y1, x2, y2);
    const int rot = (set_facing - origin_facing + 8) % 8;
    const int old_w = set.get_size_x(origin_facing), old_h = set.get_size_y(origin_facing);
    struct Moved {
        int x, y, facing;
    };
    std::vector<Moved> moved;
    for (const Companion& c : companions) {
        Moved m{0, 0, (c.facing + rot) % 8};
        turn_set_companion(rot, x1, y1, old_w, old_h, c.x - origin_x, c.y - origin_y, &m.x, &m.y);
        moved.push_back(m);
    }

    if (mouse.any_click(0)) {
        int x = 0, y = 0;
        if (!screen_to_floor_cell(mouse.x, mouse.y, &x, &y, storey, firm)) return 0;
        set_x = int16_t(x), set_y = int16_t(y);
        if (!floor->check_item_set_placement(set_id, set_facing, set_x, set_y)) return 0;
        if (!floor->add_item_set(int16_t(set_id), set_facing, set_x, set_y, 1, 0)) return 0;
        play("I_ADDITM");
        play_insert_music();
        // The companions' cells follow the anchor as it now stands.
        Floor::get_set_rectangle(set_id, set_facing, set_x, set_y, x1, y1, x2, y2);
        for (const Companion& c : companions) {
            int cx = 0, cy = 0;
            turn_set_companion(rot, x1, y1, old_w, old_h, c.x - origin_x, c.y - origin_y, &cx, &cy);
            floor->add_item(c.item, (c.facing + rot) % 8, cx, cy, 1, 0);
        }
        drop_companions();
        return 1;
    }

    for (int i = 0; i < members; ++i) {
        const ItemSetEntry& member = set.items[i];
        if (!valid_member(member)) continue;
        const ItemInfo& info = *item_res.get_item(member.item);
        const int mf = (set_facing + member.direction) % 8;
        int cx = 0, cy = 0;
        Floor::get_member_cell(info, member, set_facing, set_x, set_y, cx, cy);
        float px = 0, py = 0;
        centre_of(info, mf, cx, cy, &px, &py);
        stand(get_preview(set_preview[i]), *floor, px, py, member_height(set, member), mf);
    }
    for (size_t i = 0; i < companions.size(); ++i) {
        const ItemInfo& ci = *item_res.get_item(companions[i].item);
        const int cf = moved[i].facing;
        stand(get_preview(companions[i].preview), *floor, float(16 * moved[i].x + 8 * ci.get_size_x(cf)),
              float(16 * moved[i].y + 8 * ci.get_size_y(cf)), float(companions[i].z), cf);
    }

    const Room* room = room_array.get(floor->find_room_at(set_x, set_y));
    const int allowed = room ? room->check_item_set_placement(set_id, set_facing, set_x, set_y)
                             : floor->check_item_set_placement(set_id, set_facing, set_x, set_y);
    draw_cell_mark(int16_t(std::min(x1, x2)), int16_t(std::min(y1, y2)), int16_t(std::max(x1, x2)),
                   int16_t(std::max(y1, y2)), allowed ? colour(0, 240, 0, 128) : colour(240, 0, 0, 128),
                   floor, 0);
    for (int i = 0; i < members; ++i) {
        const ItemSetEntry& member = set.items[i];
        if (!valid_member(member)) continue;
        int cx = 0, cy = 0;
        Floor::get_member_cell(*item_res.get_item(member.item), member, set_facing, set_x, set_y, cx, cy);
        mark_use_spots(*this, *floor, member.item, (set_facing + member.direction) % 8, cx, cy);
    }
    return 0;
}
