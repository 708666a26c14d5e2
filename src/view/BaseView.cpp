#include "view/BaseView.h"

#include <cstring>
#include <string>
#include <vector>

#include "city/Occupier.h"
#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "city/roads/TrafficLight.h"
#include "city/scenery/ShadowRes.h"
#include "city/scenery/StreetLight.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/device/Light.h"
#include "engine/math/Intersect.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemTv.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "shell/sound/SoundMan.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitPose.h"
#include "unit/streets/Car.h"
#include "unit/streets/Walker.h"
#include "vecmath/VecMath.h"

ActorList BaseView::actor_list;

namespace {

Matrix to_matrix(const float m[16]) {
    Matrix out;
    std::memcpy(&out, m, sizeof out);
    return out;
}

Item* item_of(const Actor* a) {
    return static_cast<Item*>(a->get_owner());
}

bool is_live(int number, const void* owner) {
    const Actor* a = BaseView::actor_list.get(number);
    return a && a->get_owner() == owner;
}

}  // namespace

void BaseView::flush_2d() {
    if (view_2d.can_render())
        view_2d.render();
    else
        view_2d.reset_quads();
}

void BaseView::pose_decor_actor(Actor* actor, const Decor& decor) {
    actor->set_rotation_z(decor.angle);
    Matrix m = actor->get_rotation_matrix();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m.m[r][c] *= decor.scale;
    actor->set_matrix(m);
    actor->set_radius_scale(decor.scale);
    actor->set_position_xyz(decor.position[0], decor.position[1], decor.position[2]);
}

View3D* BaseView::get_view() const {
    return view ? view : &main_view;
}

void BaseView::init_actor_tags() {
    actor_list.deinit();
}

void BaseView::free_actor_tags() {
    actor_list.deinit();
}

void BaseView::remap_materials(Plane* mesh) {
    if (!mesh) return;
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        Material* m = mesh->get_material(i);
        switch (m->render_mode) {
            case 0:
                m->render_mode = 5;
                break;
            case 1:
                m->render_mode = 6;
                break;
            case 2:
                m->render_mode = 8;
                break;
            default:
                break;
        }
    }
    mesh->sort_triangles_by_material(true);
    mesh->set_changed(Plane::all_changed);
}

void BaseView::add_to_sector(Actor* actor, SceneSector* sector) {
    if (sector) {
        sector->add_actor(actor);
    } else if (Scene* scene = get_scene()) {
        scene->add_actor(actor);
        actor->set_scene(scene);
    }
}

Actor* BaseView::add_tagged_actor(ActorDef* model, int kind, void* object) {
    Actor* a = actor_list.get(actor_list.add(model, false));
    a->set_owner(kind, object);
    if (Scene* scene = get_scene()) {
        scene->add_actor(a);
        a->set_scene(scene);
    }
    remap_materials(a->get_mesh());
    return a;
}

Actor* BaseView::create_item_actor(ActorDef* model, Item* item) {
    if (Actor* a = actor_list.get(item->actor_id); a && a->get_owner() == item) return a;
    const int number = actor_list.add(model, false);
    Actor* a = actor_list.get(number);
    a->set_owner(kind_item, item);
    item->actor_id = number;
    SceneSector* sector = get_room_sector(item->room_id);
    add_to_sector(a, sector);
    remap_materials(a->get_mesh());
    attach_particle_emitter(item);

    if (ItemFoodLift* lift = item->as_food_lift()) {
        const Room* room = item->room_id ? room_array.get(item->room_id) : nullptr;
        const Floor* floor = floor_array.get(item->floor_id);
        int16_t texture = room ? room->wall_texture : 0;
        if (!texture && floor) texture = floor->wall_texture;
        if (texture) lift->update_wall(a->get_mesh(), texture);
    }
    const ItemInfo* info = item_res.get_item(item->item_number);
    ItemLight* lamp = item->as_light();
    if (lamp && info->light_range > 0 && sector && !lamp->light) {
        Light* light = sector->add_light();
        light->create(item_light_kind);
        light->settings.enabled = 1;
        light->settings.position =
            Vector3{info->light_offset[0], info->light_offset[1], info->light_offset[2]};
        light->settings.range = info->light_range;
        light->settings.colour.set(128, 128, 100, 255);
        light->set_changed();
        lamp->light = light;
    }
    return a;
}

Actor* BaseView::attach_particle_emitter(Item* item) {
    Actor* main = actor_list.get(item->actor_id);
    const ItemInfo* info = item_res.get_item(item->item_number);
    if (!info->particle_script[0] || is_live(item->effect_actor_id, item)) return main;
    item->effect_actor_id = 0;
    // The script name comes from the table: only a plain name of the folder.
    const std::string path = std::string("SCRIPT\\PSCRIPT\\") + info->particle_script + ".TXT";
    std::vector<uint8_t> text;
    if (ModelHeadBodyRes::is_plain_name(info->particle_script) && Misc::file_exists(path.c_str()))
        text = File::read_whole(path.c_str());
    if (text.empty()) {
        err.msg("The particle script %s cannot be read; item %s has no effect.", path.c_str(), info->code);
        return main;
    }
    text.push_back(0);
    auto* emitter = new ParticleEmitter;
    emitter->init();
    emitter->compile(reinterpret_cast<const char*>(text.data()));
    emitter->set_active();
    const Vector3& p = emitter->get_position();
    item->effect_position[0] = p.x;
    item->effect_position[1] = p.y;
    item->effect_position[2] = p.z;
    auto* def = new ActorDef;
    def->create_from_plane(emitter->get_plane(), nullptr);
    if (Plane* plane = emitter->get_plane())
        for (int i = 0; i < plane->get_material_count(); ++i)
            plane->get_material(i)->diffuse =
                (plane->get_material(i)->diffuse & 0x00FFFFFFu) | uint32_t(info->particle_alpha) << 24;
    const int number = actor_list.add(def, true);
    Actor* effect = actor_list.get(number);
    effect->set_owner(kind_item_effect, item);
    effect->set_attachment(emitter);
    item->effect_actor_id = number;
    add_to_sector(effect, main ? main->get_sector() : nullptr);
    return main;
}

namespace {

// A customer whose visitor number is odd or whose look names a body texture
// wears that texture on every textured material of its body.
void dress_customer_body(Unit& unit, Plane* mesh) {
    if (!mesh || unit.type != Unit::type_customer) return;
    const int n = unit.look.body_texture;
    if (!(unit.get_int_value() & 1) && !n) return;
    if (n < 1 || n > model_res.texture_count()) return;
    Texture* texture = texture_array.get_texture(model_res.get_texture(n)->texture_name, Texture::kind_2d);
    if (!texture) return;
    for (int i = 0; i < mesh->get_material_count(); ++i)
        if (Material* m = mesh->get_material(i); m->textures[0]) m->set_texture(0, texture);
    texture->release();
}

// The live actor of a unit's part (body or head), null without one.
Actor* unit_part(const Unit& unit, int32_t number) {
    Actor* a = BaseView::actor_list.get(number);
    return a && a->get_owner() == &unit ? a : nullptr;
}

// The actors that hang from a body: its head and held items.
template <class Each>
void for_each_hung_actor(const Unit& unit, Each&& each) {
    if (Actor* head = unit_part(unit, unit.actor2_id)) each(head);
    for (const bool left : {true, false})
        for (int i = 0; i < Unit::carried_slots; ++i)
            if (Actor* held = unit.get_carried_actor(left, i)) each(held);
}

// Hangs a held slot's actor from the bone of its attach key at the slot's
// offset.
void hang_slot_actor(Unit& unit, bool left, int n) {
    Actor* a = unit.get_carried_actor(left, n);
    if (!a) return;
    const CarriedSlot& slot = unit.get_group(left)[n];
    unit.attach_to_bone(*a, Unit::slot_attach_key(left, slot.hand_code), slot.offset);
}

}  // namespace

Actor* BaseView::add_unit_actor(ActorDef* model, Unit* unit, int part, int slot) {
    int32_t* link = nullptr;
    Item* held = nullptr;
    int kind = 0;
    switch (part) {
        case part_body:
            link = &unit->actor_id;
            kind = kind_unit_body;
            break;
        case part_head:
            link = &unit->actor2_id;
            kind = kind_unit_head;
            if (is_live(*link, unit)) clear_actor_link(*link);
            break;
        case part_held1:
        case part_held2: {
            const bool left = part == part_held1;
            if (slot < 0 || slot >= Unit::carried_slots) return nullptr;
            held = item_array.get(unit->get_group(left)[slot].item_id);
            if (!held) return nullptr;
            link = &held->actor_id;
            kind = left ? kind_held_item1 : kind_held_item2;
            break;
        }
        default:
            return nullptr;
    }
    if (!model) return nullptr;
    const int number = actor_list.add(model, false);
    Actor* a = actor_list.get(number);
    a->set_owner(kind, unit);
    *link = number;
    if (part == part_body) dress_customer_body(*unit, a->get_mesh());
    unit->update_floor_location();
    add_to_sector(a, get_room_sector(unit->room_id));
    if (held) {
        // Drawn as the item is drawn on a floor.
        remap_materials(a->get_mesh());
        attach_particle_emitter(held);
    }
    return a;
}

void BaseView::create_unit_actors(Unit* unit) {
    const Floor* floor = floor_array.get(unit->floor_id);
    if (!floor) return;
    const int counts[2] = {unit->count_items_group1(), unit->count_items_group2()};
    Actor* body = unit_part(*unit, unit->actor_id);
    if (!body) body = add_unit_actor(unit->get_body_model(), unit, part_body, 0);
    if (!body) return;

    if (body->get_anim()) body->set_action(unit->anim_action_id, unit->action_start_time);
    Matrix m = to_matrix(floor->matrix);
    Vector3 p{unit->pos_x + 16, unit->pos_y + 16, unit->pos_z};
    point_transform(p, m);
    Matrix world;
    Matrix turn = *matrix_rotation_z_angle(unit->direction);
    matrix_multiply(world, turn, m);
    body->set_matrix(world);
    body->set_position(p);

    if (!unit_part(*unit, unit->actor2_id)) {
        if (ActorDef* head_model = unit->get_head_model()) {
            Actor* head = add_unit_actor(head_model, unit, part_head, 0);
            const float ahead[3] = {1.0f, 0, 0}, behind[3] = {-0.3f, 0, 0};
            const bool turned = model_res.get_head(unit->look.head)->unit_kind == 2;
            const float* offset = turned ? ahead : unit->type == Unit::type_customer ? behind : nullptr;
            unit->attach_to_bone(*head, Unit::bone_key_head, offset);
        }
    }
    for (const bool left : {true, false})
        for (int i = 0; i < counts[left ? 0 : 1]; ++i) {
            if (unit->get_carried_actor(left, i)) continue;
            Item* item = item_array.get(unit->get_group(left)[i].item_id);
            ItemInfo* info = item ? item_res.get_item(item->item_number) : nullptr;
            if (info) add_unit_actor(info->get_model(), unit, left ? part_held1 : part_held2, i);
        }
    // Every frame the held items go to their holding points.
    for (const bool left : {true, false})
        for (int i = 0; i < counts[left ? 0 : 1]; ++i) hang_slot_actor(*unit, left, i);
    for_each_hung_actor(*unit, [](Actor* a) {
        if (TransformNode* node = a->get_node()) node->set_changed();
    });

    unit->update_floor_location();
    SceneSector* sector = get_room_sector(unit->room_id);
    if (sector && body->get_sector() != sector) {
        const auto move = [sector](Actor* a) {
            if (a->get_sector() == sector) return;
            if (SceneSector* old = a->get_sector())
                old->remove_actor(a);
            else if (Scene* scene = a->get_scene())
                scene->remove_actor(a);
            sector->add_actor(a);
        };
        move(body);
        for_each_hung_actor(*unit, move);
    }

    if ((unit->control_flags & Unit::flag_free_standing) && body->is_visible()) {
        if (Scene* scene = get_scene()) {
            Vector3 c1{unit->pos_x, unit->pos_y, unit->pos_z + 1};
            Vector3 c2{unit->pos_x + 32, unit->pos_y + 32, unit->pos_z + 1};
            point_transform(c1, m);
            point_transform(c2, m);
            shadow_res.draw_shadow(scene, get_view()->distance_to(c1), shadow_res.find_shadow(unit_shadow),
                                   c1, c2, Color().set(255, 255, 255, 255), ShadowRes::shadow_stage_mode);
        }
    }

    // In a place's ending scene the seated people are quiet while they sit
    // down and stand up.
    const int action = body->get_action();
    const bool seating = (action >= 21 && action <= 25) || (action >= 33 && action <= 37);
    if (!(seating && !unit->get_firm() && place_view.is_ending_scene())) sound_man.play_unit_sound(body);
}

void BaseView::create_item_actors(Item* item) {
    const ItemInfo* info = item_res.get_item(item->item_number);
    const ItemTypeInfo* type = item_res.get_type_of_item(item->item_number);
    Floor* floor = floor_array.get(item->floor_id);
    if (!floor) return;
    Actor* a = actor_list.get(item->actor_id);
    if (!a || a->get_owner() != item) {
        ActorDef* model = const_cast<ItemInfo*>(info)->get_model();
        if (!model) return;
        a = create_item_actor(model, item);
        // The mark is the last actor's (or a saved game's): this one stands nowhere yet.
        item->placed = 0;
    }
    if (a->get_anim() && !item->as_door()) a->set_action(0, 0);

    if (!item->placed) {
        item->placed = 1;
        float z = 0;
        const char code = type ? type->placement : 0;
        if (code == 'C' || code == 'G' || code == 'W') {
            z = info->mount_height;
        } else if (code == 'O') {
            const Item* support = item_array.get(floor->find_support_item_at(item->x1, item->y1));
            z = support ? item_res.get_item(support->item_number)->top_height : 0;
        }
        float x = float(item->x1) * 16 + float(info->get_size_x(item->facing)) * 8;
        float y = float(item->y1) * 16 + float(info->get_size_y(item->facing)) * 8;
        if (item->item_class == 2) seat_base_point(item->facing, x, y);
        Matrix fm = to_matrix(floor->matrix);
        Vector3 p{x, y, z};
        point_transform(p, fm);
        Matrix facing = to_matrix(BuildingBase::rotation_matrices[item->facing & 7]);
        Matrix world;
        matrix_multiply(world, facing, fm);
        a->set_matrix(world);
        a->set_position(p);
        if (ItemLight* lamp = item->as_light(); lamp && lamp->light) {
            Matrix w = a->get_world_matrix();
            Vector3 at{info->light_offset[0], info->light_offset[1], info->light_offset[2]};
            point_transform(at, w);
            lamp->light->settings.position = at;
            lamp->light->set_changed();
        }
    }

    item->step_fade();
    item->update_materials(a->get_mesh(), info->cache.model ? info->cache.model->get_main_mesh() : nullptr);
    if (ItemTv* tv = item->as_tv()) tv->update_screen(a->get_mesh());
    if (item->removal && item->fade == 0) {
        floor->remove_item_by_id(item->id, 0);
        return;
    }
    if (info->shadow && a->is_visible()) {
        const float ox = info->shadow_offset[0], oy = info->shadow_offset[1];
        Matrix fm = to_matrix(floor->matrix);
        const float height = float(info->mount_height) + 2;
        Vector3 c1{(float(item->x1) - ox) * 16, (float(item->y1) - oy) * 16, height};
        Vector3 c2{c1.x + (float(info->get_size_x(item->facing)) + 2 * ox) * 16,
                   c1.y + (float(info->get_size_y(item->facing)) + 2 * oy) * 16, height};
        point_transform(c1, fm);
        point_transform(c2, fm);
        if (Scene* scene = get_scene())
            shadow_res.draw_shadow(scene, get_view()->distance_to(c1), info->shadow, c1, c2,
                                   Color().set(255, 255, 255, item->fade), 0x20002);
    }
}

void BaseView::update_item_sounds() {
    const Floor* floor = get_floor();
    if (!floor) return;
    for (int n = 1; n <= floor->get_item_count(); ++n) {
        const Item* item = item_array.get(floor->get_item(n));
        if (!item) continue;
        if (is_live(item->actor_id, item)) sound_man.play_unit_sound(actor_list.get(item->actor_id));
        if (is_live(item->effect_actor_id, item))
            sound_man.play_unit_sound(actor_list.get(item->effect_actor_id));
    }
}

void BaseView::clear_actor_link(int actor_number) {
    Actor* a = actor_list.get(actor_number);
    if (!a) return;
    void* owner = a->get_owner();
    const int kind = a->get_owner_kind();
    if (owner) {
        switch (kind) {
            case kind_item: {
                Item* item = item_of(a);
                if (ItemLight* lamp = item->as_light(); lamp && lamp->light) {
                    if (SceneSector* s = a->get_sector()) s->remove_light(lamp->light);
                    lamp->light = nullptr;
                }
                item->actor_id = 0;
                break;
            }
            case kind_item_effect:
                item_of(a)->effect_actor_id = 0;
                break;
            case kind_item_mirror:
                item_of(a)->actor2_id = 0;
                break;
            case kind_unit_body: {
                // What hangs from the body's bones lets go of them first.
                auto* unit = static_cast<Unit*>(owner);
                unit->actor_id = 0;
                for_each_hung_actor(*unit, [](Actor* hung) {
                    if (TransformNode* node = hung->get_node()) node->detach();
                });
                break;
            }
            case kind_unit_head:
                static_cast<Unit*>(owner)->actor2_id = 0;
                if (TransformNode* node = a->get_node()) node->detach();
                break;
            case kind_held_item1:
            case kind_held_item2: {
                auto* unit = static_cast<Unit*>(owner);
                const bool left = kind == kind_held_item1;
                const int n = unit->find_carried_slot_of_actor(left, actor_number);
                if (Item* item = n >= 0 ? item_array.get(unit->get_group(left)[n].item_id) : nullptr)
                    item->actor_id = 0;
                if (TransformNode* node = a->get_node()) node->detach();
                break;
            }
            case kind_building_upgrade: {
                auto* b = static_cast<Building*>(owner);
                for (int i = 0; b->upgrade_actors && i < b->get_upgrade_count(); ++i)
                    if ((b->upgrade_actors[i] & 0xFFFF) == actor_number) b->upgrade_actors[i] = 0;
                break;
            }
            case kind_place_building:
                static_cast<PlaceBui*>(owner)->actor_id = 0;
                break;
            case Decor::actor_kind:
                static_cast<Decor*>(owner)->actor_id = 0;
                break;
            case StreetLight::model_actor_kind:
                static_cast<StreetLight*>(owner)->set_model_actor(0);
                break;
            case StreetLight::glow_actor_kind:
                static_cast<StreetLight*>(owner)->set_glow_actor(0);
                break;
            case TrafficLight::actor_kind:
                static_cast<TrafficLight*>(owner)->actor_number = 0;
                break;
            case Car::body_actor_kind:
                static_cast<Car*>(owner)->actor_id = 0;
                break;
            case kind_walker_body: {
                // The head lets go of the body's bone first.
                auto* w = static_cast<Walker*>(owner);
                w->body_actor = 0;
                if (Actor* head = actor_list.get(w->head_actor); head && head->get_owner() == w)
                    if (TransformNode* node = head->get_node()) node->detach();
                break;
            }
            case kind_walker_head:
                static_cast<Walker*>(owner)->head_actor = 0;
                if (TransformNode* node = a->get_node()) node->detach();
                break;
            default:
                if (kind >= Car::first_signal_actor_kind && kind <= Car::last_signal_actor_kind)
                    static_cast<Car*>(owner)
                        ->get_signal_light(kind - Car::first_signal_actor_kind + 1)
                        ->actor = 0;
                break;
        }
    }
    sound_man.stop_unit_sound(a);
    if (SceneSector* sector = a->get_sector())
        sector->remove_actor(a);
    else if (Scene* s = a->get_scene())
        s->remove_actor(a);
    actor_list.del(actor_number);
}

void BaseView::clear_owned_actor_link(int actor_number, const void* owner) {
    if (const Actor* a = actor_list.get(actor_number); a && a->get_owner() == owner) clear_actor_link(actor_number);
}

// ---- screen to world -----------------------------------------------------------

bool BaseView::screen_ray(int sx, int sy, Segment* out) {
    View3D* v = get_view();
    int vx = 0, vy = 0;
    if (!v->viewport_from_screen(sx, sy, &vx, &vy)) return false;
    Vector3 ends[2];
    v->screen_to_ray(vx, vy, ends);
    out->start = ends[0];
    out->end = ends[1];
    return true;
}

namespace {

// The segment's hit of a mesh in its own space; a shared mesh is not hung
// from the actor, so the segment goes into the actor's model space.
bool hit_actor_mesh(Actor* a, const Segment& s, float* t) {
    Plane* mesh = a->get_mesh();
    if (!mesh) return false;
    if (!a->is_shared()) return mesh->intersect_segment(s, t);
    Matrix inverse = a->get_world_matrix();
    matrix_inverse(inverse);
    Segment local = s;
    point_transform(local.start, inverse);
    point_transform(local.end, inverse);
    return mesh->intersect_segment(local, t);
}

bool in_mask(uint64_t mask, int bit) {
    return bit >= 0 && bit < 64 && (mask >> bit & 1) != 0;
}

struct PickState {
    PickState(const Segment& s, uint32_t planes, uint64_t kinds)
        : segment(s), plane_mask(planes), kind_mask(kinds) {
        d = Vector3{s.end.x - s.start.x, s.end.y - s.start.y, s.end.z - s.start.z};
        length_sq = d.x * d.x + d.y * d.y + d.z * d.z;
    }
    const Segment& segment;
    uint32_t plane_mask;
    uint64_t kind_mask;
    Vector3 d{};
    float length_sq = 0;
    float best = 2;
    Plane* result = nullptr;

    // The segment passes within the sphere (the point of the segment nearest
    // the centre lies inside it).
    bool touches(const Sphere& sphere) const {
        const Vector3 w{sphere.centre.x - segment.start.x, sphere.centre.y - segment.start.y,
                        sphere.centre.z - segment.start.z};
        float t = length_sq > 0 ? (w.x * d.x + w.y * d.y + w.z * d.z) / length_sq : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const float x = w.x - d.x * t, y = w.y - d.y * t, z = w.z - d.z * t;
        return x * x + y * y + z * z <= sphere.radius * sphere.radius;
    }

    // `seen`: drawn in the last frame.
    void try_actor(Actor* a, bool seen) {
        const int kind = a->get_owner_kind();
        if (kind == BaseView::kind_item_effect || kind == BaseView::kind_item_mirror) return;
        if (!seen || !in_mask(kind_mask, kind)) return;
        Plane* mesh = a->get_mesh();
        if (!mesh || !in_mask(plane_mask, mesh->render_category)) return;
        Sphere sphere;
        a->get_bounding_sphere(&sphere, true);
        if (!touches(sphere)) return;
        float t = 0;
        if (hit_actor_mesh(a, segment, &t) && t < best) {
            best = t;
            result = mesh;
        }
    }
};

}  // namespace

Plane* BaseView::pick_actor(int sx, int sy, Vector3* out_point, uint32_t plane_mask, uint64_t kind_mask) {
    Scene* scene = get_scene();
    Segment s;
    if (!scene || !screen_ray(sx, sy, &s)) return nullptr;
    PickState pick(s, plane_mask, kind_mask);
    for (int n = scene->get_sector_count(); n >= 1; --n) {
        SceneSector* sector = scene->get_sector(n);
        if (!sector->get_box().intersects_segment(&s)) continue;
        Plane* mesh = sector->get_plane();
        float t = 0;
        if (mesh && in_mask(plane_mask, mesh->render_category) && mesh->textures_ready() &&
            mesh->intersect_segment(s, &t) && t < pick.best) {
            pick.best = t;
            pick.result = mesh;
        }
        // The pick pass keeps the visibility pass 1 found.
        for (Actor* a = sector->get_first_actor(); a; a = a->get_next_in_sector())
            pick.try_actor(a, a->is_visible());
    }
    // A scene without sectors (a place's) keeps its world among its free
    // actors, drawn whenever shown and ready; where sectors hold the world,
    // the free actors are the tools' previews under the cursor, which
    // picking must not find.
    if (scene->get_sector_count() == 0)
        for (int n = 1; n <= scene->get_actor_count(); ++n) {
            Actor* a = scene->get_actor(n);
            pick.try_actor(a, a->is_shown() && a->is_ready());
        }
    if (!pick.result) return nullptr;
    if (out_point) line_point_at(out_point, &s, pick.best);
    return pick.result;
}

namespace {

// The segment crosses the plane within its ends; t is read once the
// crossing has written it.
bool crosses(int crossed, const float& t) {
    return crossed == 1 && t >= 0 && t <= 1;
}

}  // namespace

bool BaseView::screen_to_ground(int sx, int sy, float* out_x, float* out_y, float z) {
    Segment s;
    float t = 0;
    if (!screen_ray(sx, sy, &s) || !crosses(segment_fraction_z(&t, &s, z), t)) return false;
    Vector3 p;
    line_point_at(&p, &s, t);
    *out_x = p.x;
    *out_y = p.y;
    return true;
}

bool BaseView::screen_to_x_plane(int sx, int sy, float x, float* out_y, float* out_z) {
    Segment s;
    float t = 0;
    if (!screen_ray(sx, sy, &s) || !crosses(segment_fraction_x(&t, &s, x), t)) return false;
    Vector3 p;
    line_point_at(&p, &s, t);
    *out_y = p.y;
    *out_z = p.z;
    return true;
}

bool BaseView::screen_to_y_plane(int sx, int sy, float* out_x, float y, float* out_z) {
    Segment s;
    float t = 0;
    if (!screen_ray(sx, sy, &s) || !crosses(segment_fraction_y(&t, &s, y), t)) return false;
    Vector3 p;
    line_point_at(&p, &s, t);
    *out_x = p.x;
    *out_z = p.z;
    return true;
}

bool BaseView::screen_to_any_plane(int sx, int sy, Vector3* out_point, const PlaneEq& plane) {
    Segment s;
    float t = 0;
    if (!screen_ray(sx, sy, &s) || !crosses(segment_plane_intersect(&t, &s, &plane), t)) return false;
    line_point_at(out_point, &s, t);
    return true;
}
