// What a unit gives its body actor: the attach bones, held actors hung from
// them, the head turn, the clip clock, the items in use with the poses of
// their actors (a chair sliding back under its user) and the label above
// the head.
#include <cmath>

#include "core/values/Color.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/AnimDef.h"
#include "engine/model/BoneTree.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "game/characters/ModelRes.h"
#include "game/tables/UnitConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "unit/Unit.h"
#include "unit/UnitPose.h"
#include "view/city/CityView.h"

namespace {

constexpr float degree = 3.14159265358979f / 180;

// The bone of a key when the body model names none for it.
int16_t default_bone(int16_t key) {
    switch (key) {
        case Unit::bone_key_head:
            return cust_head_body;
        case Unit::bone_key_left_hand:
            return cust_left_head_body;
        case Unit::bone_key_right_hand:
            return cust_right_head_body;
        default:
            return 0;
    }
}

TransformNode* bone_frame(const Actor& body, int bone) {
    const Plane* mesh = body.get_mesh();
    return mesh && bone >= 0 && bone < mesh->get_frame_count() ? mesh->get_frame(bone) : nullptr;
}

// The 3D view that shows the unit: the city view's for a restaurant, else
// the place view's (the engine's main view).
View3D* view_of(const Unit& u) {
    return u.get_firm() ? city_view.get_view() : &main_view;
}

}  // namespace

const SeatSlide seat_slide_a{-7.243f, 11.78f, 9.5f};
const SeatSlide seat_slide_b{seat_slide_a.x, seat_slide_a.y, 3.325f};

bool seat_slide_at(int16_t action, float fraction, SeatSlide& out) {
    const SeatSlide& a = seat_slide_a;
    const SeatSlide& b = seat_slide_b;
    switch (action) {
        case 22:
            out = {a.x * fraction, a.y * fraction, a.angle * fraction};
            return true;
        case 23:
            out = a;
            return true;
        case 24:
            out = {a.x - a.x * fraction, a.y - a.y * fraction, a.angle - a.angle * fraction};
            return true;
        case 34:
            out = {b.x * fraction, b.y * fraction, b.angle * fraction};
            return true;
        case 36:
            out = {b.x - b.x * fraction, b.y - b.y * fraction, b.angle - b.angle * fraction};
            return true;
        default:
            return false;
    }
}

void seat_slide_point(uint8_t facing, float ox, float oy, float& x, float& y) {
    switch (facing) {
        case 2:
            x -= oy, y += ox;
            break;
        case 4:
            x -= ox, y -= oy;
            break;
        case 6:
            x += oy, y -= ox;
            break;
        default:
            x += ox, y += oy;
            break;
    }
}

Actor* Unit::get_body_actor() const {
    if (!actor_id) return nullptr;
    Actor* body = BaseView::actor_list.get(actor_id);
    return body && body->get_owner() == this && body->get_owner_kind() == BaseView::kind_unit_body ? body
                                                                                                   : nullptr;
}

void Unit::fill_bone_table() {
    if (bone_table_ready) return;
    const Actor* body = get_body_actor();
    const ModelData* model = body && body->get_def() ? body->get_def()->get_model() : nullptr;
    const BoneTree* bones = model ? model->get_bones() : nullptr;
    for (int16_t key = bone_key_head; key <= bone_key_fourth; ++key) {
        // The standard bone names 1 to 4 are the attach points.
        int bone = bones ? bones->find_bone(key) : -1;
        if (bone < 0 || bone >= (bones ? bones->get_count() : 0)) bone = default_bone(key);
        bone_table[2 * (key - 1)] = key;
        bone_table[2 * (key - 1) + 1] = int16_t(bone);
    }
    // Without the body the defaults serve until the model is there.
    if (body) bone_table_ready = 1;
}

int16_t Unit::get_bone_index(int16_t key) {
    fill_bone_table();
    for (int i = 0; i < bone_entries; ++i)
        if (bone_table[2 * i] == key) return bone_table[2 * i + 1];
    return 0;
}

int Unit::attach_to_bone(Actor& item_actor, int16_t key, const float* offset) {
    const Actor* body = get_body_actor();
    TransformNode* node = item_actor.get_node();
    TransformNode* frame = body ? bone_frame(*body, get_bone_index(key)) : nullptr;
    if (!frame || !node) return 0;
    node->set_parent(frame);
    if (offset) {
        node->local._41 = offset[0];
        node->local._42 = offset[1];
        node->local._43 = offset[2];
    }
    node->set_changed();
    return 1;
}

void Unit::apply_head_turn(Actor& body) {
    if (head_rot[0] == 0 && head_rot[1] == 0 && head_rot[2] == 0) return;
    TransformNode* frame = bone_frame(body, get_bone_index(bone_key_head));
    if (!frame) return;
    Matrix m;
    matrix_identity(&m);
    const auto turn = [&m](void (*rotation)(Matrix*, float), float angle) {
        if (angle == 0) return;
        Matrix r;
        rotation(&r, angle);
        Matrix product;
        matrix_multiply(product, m, r);
        m = product;
    };
    turn(matrix_rotation_x, head_rot[0]);
    turn(matrix_rotation_y, head_rot[1]);
    turn(matrix_rotation_z, head_rot[2]);
    Matrix posed;
    matrix_multiply(posed, m, frame->local);
    frame->local = posed;
    frame->set_changed();
}

ActorDef* Unit::get_body_model() const {
    if (has_own_model())
        return look.unique_model <= model_res.unique_count()
                   ? model_res.get_unique_model(look.unique_model)->get_model()
                   : nullptr;
    return look.body >= 1 && look.body <= model_res.body_count() ? model_res.get_body(look.body)->get_model()
                                                                 : nullptr;
}

ActorDef* Unit::get_head_model() const {
    return look.head >= 1 && look.head <= model_res.head_count() ? model_res.get_head(look.head)->get_model()
                                                                 : nullptr;
}

int16_t Unit::slot_attach_key(bool left, int32_t hand_code) {
    if (!left) return bone_key_right_hand;
    switch (hand_code) {
        case 1:
            return bone_key_left_hand;
        case 2:
            return bone_key_fourth;
        case 3:
            return bone_key_head;
        default:
            return 0;
    }
}

void Unit::release_actors() {
    for (const int32_t id : {actor2_id, actor_id}) {
        const Actor* a = BaseView::actor_list.get(id);
        if (a && a->get_owner() == this) city_view.clear_actor_link(id);
    }
}

int Unit::create_actors_now() {
    if (get_firm())
        city_view.create_unit_actors(this);
    else if (floor_id && floor_id == place_view.shown_floor_id)
        place_view.create_unit_actors(this);
    return 1;
}

float Unit::get_animation_length() const {
    const Actor* body = get_body_actor();
    AnimDef* anim = body ? body->get_anim() : nullptr;
    if (!anim) return 0;
    const AnimClip* clip = sys.is_fast_forward() ? anim->get_animation(anim_first, anim_count)
                                                 : anim->get_animation(body->get_clip(), body->get_linked());
    return clip ? clip->get_length() : 0;
}

bool Unit::is_animation_done() const {
    return float(int64_t(sys.now) - int64_t(action_start_time)) >= get_animation_length();
}

// --- Items in use ---

void Unit::add_used_item(int32_t item_id, int16_t item_action) {
    if (count_used_items() >= used_item_count) return;
    for (UsedItem& u : used_items) {
        if (u.item_id && item_array.get(u.item_id)) continue;
        u = UsedItem{item_id, item_action, sys.now};
        return;
    }
}

int16_t Unit::count_used_items() const {
    int16_t n = 0;
    for (const UsedItem& u : used_items) n += u.item_id && item_array.get(u.item_id) ? 1 : 0;
    return n;
}

UsedItem* Unit::get_used_item(int16_t n) {
    return n >= 1 && n <= used_item_count ? &used_items[n - 1] : nullptr;
}

int Unit::pose_used_item_actor(Actor* item_actor) {
    if (!item_actor) return 0;
    Item* item = nullptr;
    const int kind = item_actor->get_owner_kind();
    if (kind == BaseView::kind_item) {
        item = static_cast<Item*>(item_actor->get_owner());
    } else if (kind == BaseView::kind_held_item1 || kind == BaseView::kind_held_item2) {
        const CarriedSlot* group = get_group(kind == BaseView::kind_held_item1);
        for (int i = carried_slots - 1; i >= 0 && !item; --i) {
            Item* held = item_array.get(group[i].item_id);
            if (held && held->actor_id == item_actor->get_list_number()) item = held;
        }
    }
    if (!item) return 0;
    const UsedItem* use = nullptr;
    for (const UsedItem& u : used_items)
        if (u.item_id == item->id) use = &u;
    if (!use) return 0;
    if (item->item_class != 2) {
        item_actor->set_action(use->item_action, use->start_time);
        return 1;
    }
    const int length = int(get_animation_length());
    const float elapsed = float(int64_t(sys.now) - int64_t(action_start_time));
    SeatSlide slide;
    if (!seat_slide_at(anim_action_id, length > 0 ? elapsed / float(length) : 1.0f, slide)) return 1;
    const Floor* floor = floor_array.get(item->floor_id);
    const ItemInfo* info = item_res.get_item(item->item_number);
    if (!floor || !info) return 1;
    float x = float(item->x1) * 16 + float(info->get_size_x(item->facing)) * 16 / 2;
    float y = float(item->y1) * 16 + float(info->get_size_y(item->facing)) * 16 / 2;
    seat_base_point(item->facing, x, y);
    seat_slide_point(item->facing, slide.x, slide.y, x, y);
    Matrix fm;
    for (int i = 0; i < 16; ++i) (&fm._11)[i] = floor->matrix[i];
    const float z = item_actor->get_position().z;
    Vector3 p{x, y, 0};
    point_transform(p, fm);
    p.z = z;
    Matrix turn = *matrix_rotation_z_angle(uint8_t(item->facing * 32));
    Matrix slide_turn;
    matrix_rotation_z(&slide_turn, slide.angle * degree);
    Matrix m1, m2;
    matrix_multiply(m1, turn, slide_turn);
    matrix_multiply(m2, m1, fm);
    item_actor->set_matrix(m2);
    item_actor->set_position(p);
    return 1;
}

void seat_base_point(uint8_t facing, float& x, float& y) {
    switch (facing) {
        case 0:
            y -= 8;
            break;
        case 2:
            x += 8;
            break;
        case 4:
            y += 8;
            break;
        case 6:
            x -= 8;
            break;
        default:
            break;
    }
}

// --- Labels ---

bool Unit::is_floor_shown() const {
    if (get_firm())
        return sys.view_mode == 3 && city_view.get_firm() == get_firm() &&
               city_view.get_floor() == get_floor();
    return sys.view_mode == 4 || sys.view_mode == 5;
}

bool Unit::draw_label(Font* font, const char* text, const Color& colour, const float* head_offset,
                      const float* screen_offset, int style, bool centred) {
    if (!font || !text || !is_floor_shown()) return false;
    const Actor* body = get_body_actor();
    TransformNode* head = body ? bone_frame(*body, get_bone_index(bone_key_head)) : nullptr;
    if (!head) return false;
    const Matrix* world = head->get_world_matrix();
    Vector3 p;
    matrix_get_translation(&p, world);
    if (head_offset) {
        Vector3 axes[3];
        matrix_get_z_axis(&axes[0], world);
        matrix_get_y_axis(&axes[1], world);
        matrix_get_x_axis(&axes[2], world);
        const float along[3] = {-head_offset[0], head_offset[1], head_offset[2]};
        for (int i = 0; i < 3; ++i) {
            if (along[i] == 0) continue;
            Vector3 unit;
            vec3_normalize_copy(&unit, &axes[i]);
            Vector3 step;
            vec3_scale(&step, &unit, along[i]);
            vec3_add_to(&p, &step);
        }
    }
    int sx = 0, sy = 0;
    if (!view_of(*this)->world_to_screen(p, &sx, &sy)) return false;
    if (screen_offset) {
        sx += int(screen_offset[0]);
        sy += int(screen_offset[1]);
    }
    if (centred) sx -= font->get_text_width(text) / 2;
    font->draw_text(sx, sy, text, colour, -1, 0, style, style);
    return true;
}
