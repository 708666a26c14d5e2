// The item detail panel's preview: the item alone, centred on its bounding
// sphere, or every item of its table set in place; the camera fitted once
// a show, turning slowly, and turned further by a drag.
#include <algorithm>
#include <cmath>

#include "engine/math/BoundBox.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "game/Tutorial.h"
#include "game/world/ItemSetRes.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "screens/design/IDetaiIn.h"
#include "screens/frontend/OpMenu.h"

namespace {

constexpr uint32_t white_argb = 0xFFFFFFFFu;

// Eighths of a turn about the vertical axis, as row vectors.
Matrix facing_matrix(int facing) {
    const float a = float(facing % 8) * 0.7853982f;
    const float c = std::cos(a), s = std::sin(a);
    Matrix m{};
    m.m[0][0] = c, m.m[0][1] = s;
    m.m[1][0] = -s, m.m[1][1] = c;
    m.m[2][2] = 1, m.m[3][3] = 1;
    return m;
}

// The model's sphere, in model space.
Sphere model_sphere(Actor& a) {
    Sphere s{};
    a.get_bounding_sphere(&s, false);
    return s;
}

}  // namespace

void IDetaiIn::clear_preview() {
    if (!preview_ready) return;
    for (int32_t& n : actor_numbers) {
        if (n && preview.get_actor(n)) preview.remove_actor(n);
        n = 0;
    }
    actor_numbers.clear();
    preview.clear_scene(false);
}

void IDetaiIn::build_preview() {
    if (!preview_ready) return;
    preview.clear_scene(true);
    preview.add_lights(white_argb);
    const Item* item = get_item();
    if (!item) return;
    const PlacedRoom* room = nullptr;
    const ItemSet* set = nullptr;
    int count = 1;
    float half_w = 0, half_h = 0;
    if (item->placed_room_id) {
        room = placed_room_array.get(item->placed_room_id);
        if (!room) return;
        if (room->set_record < 1 || room->set_record > item_set_res.get_set_count()) return;
        set = item_set_res.get_set(room->set_record);
        count = std::clamp<int>(room->item_count, 0, std::min<int>(set->item_count, ItemSet::max_items));
        half_w = float(set->size_1) / 2.0f;
        half_h = float(set->size_2) / 2.0f;
    }
    actor_numbers.assign(size_t(count), 0);
    float h = 0;
    for (int s = 0; s < count; ++s) {
        int record = item->item_number;
        const ItemSetEntry* entry = set ? &set->items[s] : nullptr;
        if (entry) record = entry->item;
        if (record < 1 || record > item_res.get_count()) return;
        ItemInfo* info = item_res.get_item(record);
        ActorDef* model = info->get_model();
        if (!model) return;
        Actor* a = preview.add_actor(model, ItemInfo::actor_kind, info, &actor_numbers[size_t(s)]);
        if (!a) return;
        const Sphere sphere = model_sphere(*a);
        h += sphere.radius;
        if (entry) {
            const int f = entry->direction % 8;
            const float px = float(info->get_size_x(f)) / 2.0f + float(entry->x);
            const float py = float(info->get_size_y(f)) / 2.0f + float(entry->y);
            a->set_matrix(facing_matrix(f));
            a->set_position_xyz((px - half_w) * 16.0f, (py - half_h) * 16.0f, 0);
        } else {
            a->set_position_xyz(-sphere.centre.x, -sphere.centre.y, -sphere.centre.z);
        }
    }
    place_camera_fit(h, set != nullptr);
}

void IDetaiIn::place_camera_fit(float h, bool table_set) {
    CameraSetting c = preview.get_camera();
    c.distance = fit_start;
    c.target = Vector3{0, 0, 0};
    preview.set_camera(c);
    const float ratio = table_set && actor_numbers.size() > 3 ? 0.85f : 0.9f;
    const float target = table_set ? 150.0f : 115.0f;
    c.distance = preview.fit_camera(fit_start, h, ratio, target);
    preview.set_camera(c);
    c.target.z = mode == page_table && !get_item()->placed_room_id ? -20.0f : 0.0f;
    preview.set_camera(c);
}

void IDetaiIn::turn_preview(uint32_t frame_ms) {
    if (actor_numbers.empty() || !preview_ready) return;
    CameraSetting c = preview.get_camera();
    c.heading -= turn_per_ms * float(std::min<uint32_t>(frame_ms, 1000));
    c.pitch = preview_pitch;
    preview.set_camera(c);
}

void IDetaiIn::render_view() {
    if ((tutorial.get_lesson() != 0 && option_menu.is_visible()) || !is_visible() || !preview_ready) return;
    if (preview.can_render()) preview.render();
}
