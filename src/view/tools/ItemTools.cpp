// The item placement tool (mode 2, and the carry of the move tool) and the
// state the item tools share: previews, the facing arrow, companions.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/world/ItemSetRes.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemPlacement.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/sound/SoundMan.h"
#include "system/Sys.h"
#include "vecmath/VecMath.h"
#include "view/city/CityView.h"
#include "view/tools/ToolMarks.h"

namespace {

constexpr const char* arrow_folder = "MODEL\\INTERIOR\\ITEM\\";
constexpr const char* arrow_name = "arrow2";
constexpr int turn_delay_ms = 200;
constexpr int music_insert_object = 16;

}  // namespace

namespace tool_marks {

char placement_of(int record) {
    const ItemTypeInfo* type =
        record >= 1 && record <= item_res.get_count() ? item_res.get_type_of_item(record) : nullptr;
    return type ? type->placement : 0;
}

bool has_use_spots(int record) {
    const ItemTypeInfo* type = item_res.get_type_of_item(record);
    return type && (type->flags & ItemTypeInfo::has_use_spots);
}

float model_top(int record) {
    float low = 0, high = 0;
    item_res.get_item(record)->get_z_range(&low, &high);
    return high;
}

float top_height_of(int32_t item_id) {
    const Item* item = item_array.get(item_id);
    return item ? float(item_res.get_item(item->item_number)->top_height) : 0.0f;
}

void centre_of(const ItemInfo& info, int facing, int x, int y, float* out_x, float* out_y) {
    *out_x = float(16 * x + 8 * info.get_size_x(facing));
    *out_y = float(16 * y + 8 * info.get_size_y(facing));
    if (info.item_class == 2) shift_table(facing, out_x, out_y);
}

void shift_table(int facing, float* x, float* y) {
    // Tables stand half a cell towards their facing.
    static const float shift[4][2] = {{0, -8}, {8, 0}, {0, 8}, {-8, 0}};
    if (facing % 2 != 0) return;
    *x += shift[(facing / 2) % 4][0];
    *y += shift[(facing / 2) % 4][1];
}

void stand(Actor* actor, const Floor& floor, float x, float y, float z, int facing) {
    if (!actor) return;
    Matrix to_world;
    std::memcpy(&to_world, floor.matrix, sizeof to_world);
    Vector3 p{x, y, z};
    point_transform(p, to_world);
    Matrix turn = CityView::facing_matrix(facing);
    Matrix world;
    matrix_multiply(world, turn, to_world);
    actor->set_matrix(world);
    actor->set_position(p);
}

void mark_use_spots(CityView& view, const Floor& floor, int record, int facing, int x, int y) {
    if (!has_use_spots(record)) return;
    const ItemInfo& info = *item_res.get_item(record);
    ItemPlacement placement;
    placement.item_class = info.item_class;
    placement.item_type = info.item_type;
    placement.item_number = int16_t(record);
    placement.facing = uint8_t(facing);
    placement.x1 = int16_t(x);
    placement.y1 = int16_t(y);
    placement.x2 = int16_t(x + info.get_size_x(facing) - 1);
    placement.y2 = int16_t(y + info.get_size_y(facing) - 1);
    for (int side = 0; side < ItemPlacement::max_use_points; ++side) {
        if (info.use_spots[side][0] == 0 && info.use_spots[side][1] == 0) continue;
        int16_t sx = 0, sy = 0;
        uint8_t direction = 0;
        if (placement.get_use_point(side + 1, 2, 2, &sx, &sy, &direction))
            view.draw_cell_mark(sx, sy, int16_t(sx + 1), int16_t(sy + 1), colour(0, 0, 255, 128), &floor, 0);
    }
}

Color colour(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Color c;
    return c.set(r, g, b, a);
}

void play(const char* sound) {
    sound_man.play_sound(sound);
}

void play_insert_music() {
    if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(music_insert_object);
}

bool double_click_in_view(const CityView& view) {
    const View3D* v = view.get_view();
    return v && mouse.double_click(v->x1, v->y1, v->x2, v->y2, 0);
}

bool single_click_in_view(const CityView& view) {
    const View3D* v = view.get_view();
    return v && mouse.single_click(v->x1, v->y1, v->x2, v->y2, 0);
}

bool held_past_turn_delay() {
    return mouse.is_down(0) && Misc::get_time() - uint32_t(mouse.tracks[0].press_time) > turn_delay_ms;
}

}  // namespace tool_marks

using namespace tool_marks;

Matrix CityView::facing_matrix(int k) {
    Matrix m;
    std::memcpy(&m, BuildingBase::rotation_matrices[((k % 8) + 8) % 8], sizeof m);
    return m;
}

int CityView::drag_facing(int dx, int dy, int facing) {
    const int sum = dx + dy, diff = dy - dx;
    if (sum == 0 || diff == 0) return facing;
    if (sum > 0) return diff < 0 ? 2 : 4;
    return diff > 0 ? 6 : 0;
}

int CityView::set_drag_facing(int dx, int dy, int facing) {
    const int f = drag_facing(dx, dy, -1);
    return f < 0 ? facing : (f + 4) % 8;
}

void CityView::turn_companion(int rot, int x, int y, int w_big, int h_big, int ox, int oy, int w, int h,
                              int* out_x, int* out_y) {
    switch (((rot % 8) + 8) % 8) {
        case 2:
            *out_x = x + w_big - w - oy, *out_y = y + ox;
            break;
        case 4:
            *out_x = x + w_big - w - ox, *out_y = y + h_big - h - oy;
            break;
        case 6:
            *out_x = x + oy, *out_y = y + h_big - h - ox;
            break;
        default:
            *out_x = x + ox, *out_y = y + oy;
            break;
    }
}

Actor* CityView::get_preview(int32_t number) const {
    Actor* a = number ? actor_list.get(number) : nullptr;
    return a && a->get_owner_kind() == ItemInfo::actor_kind ? a : nullptr;
}

int32_t CityView::add_preview(int16_t item_number) {
    if (item_number < 1 || item_number > item_res.get_count()) return 0;
    ItemInfo* info = item_res.get_item(item_number);
    ActorDef* model = info->get_model();
    if (!model) return 0;
    Actor* a = add_tagged_actor(model, ItemInfo::actor_kind, info);
    if (a->get_anim()) a->set_action(0, 0);
    return a->get_list_number();
}

void CityView::drop_preview(int32_t& number) {
    if (get_preview(number)) clear_actor_link(number);
    number = 0;
}

void CityView::drop_set_previews() {
    for (int32_t& p : set_preview) drop_preview(p);
}

void CityView::drop_companions() {
    for (Companion& c : companions) drop_preview(c.preview);
    companions.clear();
}

int CityView::load_arrow() {
    if (arrow_state != 0) return 0;
    char path[64];
    std::snprintf(path, sizeof path, "%s%s.AM1", arrow_folder, arrow_name);
    if (Misc::file_exists(path)) {
        arrow_def = new ActorDef();
        arrow_def->load(arrow_folder, arrow_name, arrow_name);
        if (arrow_def->is_loaded()) {
            arrow_state = 1;
            arrow_actor = add_tagged_actor(arrow_def, 1, nullptr)->get_list_number();
            return 1;
        }
        delete arrow_def;
        arrow_def = nullptr;
    }
    std::fprintf(stderr, "The facing arrow %s cannot be loaded; items turn without it\n", path);
    arrow_state = -1;
    return 0;
}

void CityView::free_arrow() {
    if (arrow_actor) {
        if (Actor* a = actor_list.get(arrow_actor); a && a->get_def() == arrow_def)
            clear_actor_link(arrow_actor);
        arrow_actor = 0;
    }
    if (arrow_def) {
        arrow_def->deinit();
        delete arrow_def;
        arrow_def = nullptr;
    }
    // A missing model is not looked for again.
    if (arrow_state == 1) arrow_state = 0;
}

void CityView::enter_item_tool(int mode) {
    switch (mode) {
        case 2:
            if (!get_preview(item_preview) && item_id >= 1 && item_id <= item_res.get_count()) {
                item_preview = add_preview(int16_t(item_id));
                update_placement_cursor();
            }
            break;
        case 4:
            moved_value = 0;
            Floor::set_write_off_override(0);
            break;
        case 5:
            if (!has_set_previews() && set_id >= 1 && set_id <= item_set_res.get_set_count()) {
                mouse_cursor.set_shape(4);
                const ItemSet* set = item_set_res.get_set(set_id);
                for (int i = 0; i < set->item_count && i < ItemSet::max_items; ++i)
                    set_preview[i] = add_preview(set->items[i].item);
            }
            break;
        default:
            break;
    }
}

void CityView::leave_item_tool(int mode) {
    switch (mode) {
        case 2:
            drop_preview(item_preview);
            free_arrow();
            break;
        case 4: {
            if (moving_item) {
                drop_preview(item_preview);
                moving_item = 0;
            } else if (moving_set) {
                drop_set_previews();
                moving_set = 0;
            }
            drop_companions();
            free_arrow();
            Floor::clear_write_off_override();
            // What was taken up and not put down is written off.
            Firm* firm = occupier_array.get_firm(move_firm);
            const float write_off = moved_value * Floor::get_write_off_rate();
            moved_value = 0;
            if (!firm || write_off == 0) break;
            MoneyBook* books[] = {&firm->money(), group_array.get(firm->get_group_id()),
                                  firm->get_franchise()};
            for (MoneyBook* book : books)
                if (book) book->add_expense(8, write_off, 0);
            break;
        }
        case 5:
            drop_set_previews();
            free_arrow();
            break;
        case 7:
            room_dragging = 0;
            break;
        case 9:
            room_selected = 0;
            edit_xa = edit_xb = edit_ya = edit_yb = 0;
            corner_drag = 0;
            room_moving = 0;
            room_move_state = room_move_facing = 0;
            break;
        default:
            break;
    }
}

namespace {

// The height an item of the placement code stands at over the cell: the
// mount height, or the top of the item under it.
float stand_height(const Floor& floor, const ItemInfo& info, char code, int x, int y) {
    if (code == 'C' || code == 'W') return info.mount_height;
    if (code != 'O') return 0;
    const int16_t room_id = floor.find_room_at(x, y);
    const Room* room = room_id ? room_array.get(room_id) : nullptr;
    return top_height_of(room ? room->find_item_at(x, y) : floor.find_item_at(x, y));
}

}  // namespace

Floor* CityView::get_tool_floor() {
    Floor* floor = get_floor();
    if (!floor || !mouse.any_click(1)) return floor;
    set_mode(1);
    return nullptr;
}

bool CityView::get_drag_cells(int* dx, int* dy) {
    const Floor* floor = get_floor();
    int x = 0, y = 0, px = 0, py = 0;
    if (!floor || !screen_to_floor_cell(mouse.x, mouse.y, &x, &y, floor->storey, get_firm()) ||
        !screen_to_floor_cell(mouse.tracks[0].press_x, mouse.tracks[0].press_y, &px, &py, floor->storey,
                              get_firm()))
        return false;
    *dx = x - px, *dy = y - py;
    return true;
}

int32_t CityView::detect_place_item() {
    Floor* floor = get_tool_floor();
    if (!floor) return 0;
    if (item_res.get_count() < 1) return 0;
    item_id = Misc::clamp(item_id, 1, item_res.get_count());
    ItemInfo& info = *item_res.get_item(item_id);
    const ItemTypeInfo* type = item_res.get_type_of_item(item_id);
    const char code = type ? type->placement : 0;
    if (!get_preview(item_preview)) {
        item_preview = add_preview(int16_t(item_id));
        update_placement_cursor();
    }
    Actor* preview = get_preview(item_preview);
    if (preview && !preview->is_ready()) return 0;

    Firm* firm = get_firm();
    const int storey = floor->storey;
    if (held_past_turn_delay()) {
        if (int dx = 0, dy = 0; get_drag_cells(&dx, &dy)) {
            const int turned = drag_facing(dx, dy, facing);
            if (turned != facing) play("I_ADJITM");
            facing = int16_t(turned);
        }
        if (load_arrow()) {
            float z = model_top(item_id);
            if (code == 'C' || code == 'G' || code == 'W')
                z += float(info.mount_height);
            else if (code == 'O')
                z += top_height_of(floor->find_support_item_at(cell_x, cell_y));
            for (const Companion& c : companions) z = std::max(z, model_top(c.item) + float(c.z));
            arrow_z = z + floor->get_base_height() + 18.0f;
        }
        if (Actor* arrow = actor_list.get(arrow_actor); arrow && preview) {
            Sphere sphere;
            preview->get_bounding_sphere(&sphere, true);
            arrow->set_action(0, 0);
            const int building_facing = firm ? firm->rotation : 0;
            Matrix turn = facing_matrix(((facing + building_facing) % 8 + 6) % 8);
            arrow->set_matrix(turn);
            arrow->set_position(Vector3{sphere.centre.x, sphere.centre.y, arrow_z});
        }
    } else {
        free_arrow();
        bool on_wall = false;
        if (code == 'W' || (type && type->wall_snap) || info.item_class == 5) {
            int x = 0, y = 0, f = 0;
            if (screen_to_wall_cell(mouse.x, mouse.y, &x, &y, &f, info.item_class, storey, firm)) {
                on_wall = true;
                cell_x = int16_t(x), cell_y = int16_t(y), facing = int16_t(f);
                if (type && type->wall_snap) switch (facing) {
                        case 0:
                            cell_y = int16_t(cell_y - info.get_size_y(facing));
                            break;
                        case 2:
                            ++cell_x;
                            break;
                        case 4:
                            ++cell_y;
                            break;
                        case 6:
                            cell_x = int16_t(cell_x - info.get_size_x(facing));
                            break;
                        default:
                            return 0;
                    }
            }
        }
        int x = 0, y = 0;
        if (!on_wall && screen_to_floor_cell(mouse.x, mouse.y, &x, &y, storey, firm))
            cell_x = int16_t(x), cell_y = int16_t(y);
    }

    // The preview over its cells, the companions around it.
    const int w = info.get_size_x(facing), h = info.get_size_y(facing);
    float px = 0, py = 0;
    centre_of(info, facing, cell_x, cell_y, &px, &py);
    const float support_z = stand_height(*floor, info, code, cell_x, cell_y);
    stand(preview, *floor, px, py, support_z, facing);
    struct Moved {
        int x, y, facing;
    };
    std::vector<Moved> moved;
    for (const Companion& c : companions) {
        const ItemInfo& ci = *item_res.get_item(c.item);
        const int cf = (facing + c.facing - origin_facing + 16) % 8;
        int x = 0, y = 0;
        turn_companion(facing - origin_facing + 8, cell_x, cell_y, w, h, c.x - origin_x, c.y - origin_y,
                       ci.get_size_x(cf), ci.get_size_y(cf), &x, &y);
        moved.push_back({x, y, cf});
        stand(get_preview(c.preview), *floor, float(16 * x + 8 * ci.get_size_x(cf)),
              float(16 * y + 8 * ci.get_size_y(cf)), float(c.z), cf);
    }

    int allowed = 0;
    switch (code) {
        case 'W':
            allowed = floor->check_wall_item_placement(item_id, facing, cell_x, cell_y);
            break;
        case 'C':
            allowed = floor->check_ceiling_item_placement(item_id, facing, cell_x, cell_y);
            break;
        case 'O':
            allowed = support_z != 0 ? floor->check_item_placement(item_id, facing, cell_x, cell_y)
                                     : floor->refuse("ITEM", 25);
            break;
        case 'G':
            allowed = info.item_class == 5 ? floor->check_door_placement(item_id, facing, cell_x, cell_y)
                                           : floor->check_item_placement(item_id, facing, cell_x, cell_y);
            break;
        default:
            break;
    }
    draw_cell_mark(cell_x, cell_y, int16_t(cell_x + w - 1), int16_t(cell_y + h - 1),
                   allowed ? colour(0, 240, 0, 128) : colour(240, 0, 0, 128), floor, 0);
    mark_use_spots(*this, *floor, item_id, facing, cell_x, cell_y);
    for (size_t i = 0; i < companions.size(); ++i)
        mark_use_spots(*this, *floor, companions[i].item, moved[i].facing, moved[i].x, moved[i].y);

    if (!allowed || !mouse.any_click(0)) return 0;
    const int32_t placed = floor->add_item(int16_t(item_id), facing, cell_x, cell_y, 1, 0);
    if (!placed) return 0;
    play("I_ADDITM");
    play_insert_music();
    // Companions go down without a check of their own; one the floor
    // refuses is lost.
    for (size_t i = 0; i < companions.size(); ++i)
        floor->add_item(companions[i].item, moved[i].facing, moved[i].x, moved[i].y, 1, 0);
    drop_companions();
    moving_item = 0;
    return placed;
}
