#include "city/buildings/Building.h"

#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/buildings/BuildingCost.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "engine/device/VertexKind.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/texture/Texture.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"
#include "game/world/BuildingRes.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

constexpr const char* source_name = "Building";

const BuildingRecord* building_record(int16_t type) {
    return type >= 1 && type <= building_res.count() ? building_res.get(type) : nullptr;
}

// Alpha-blended in the translucent pass while fading, else opaque; alpha
// from the texture and the vertex colour either way.
void set_fading(Material& m, bool fading) {
    m.render_mode = fading ? 2 : 1;
    m.pass = fading ? 2 : 1;
    m.texture_mode = 0x20000;
}

// The alpha byte of every vertex colour, unless the first one has it already.
void set_vertex_alpha(Plane& mesh, uint8_t alpha) {
    const int colour_at = vertex_colour_offset(mesh.get_vertex_kind());
    if (colour_at < 0 || mesh.get_vertex_count() == 0) return;
    int stride = 0;
    auto* v = static_cast<uint8_t*>(mesh.get_vertices(&stride));
    // Colours are stored blue, green, red, alpha.
    const int alpha_at = colour_at + 3;
    if (!v || stride <= alpha_at || v[alpha_at] == alpha) return;
    for (int i = 0; i < mesh.get_vertex_count(); ++i)
        v[size_t(i) * size_t(stride) + size_t(alpha_at)] = alpha;
    mesh.set_changed(Plane::all_changed);
}

}  // namespace

int8_t building_size_x(int16_t building_type, uint8_t rotation) {
    const BuildingRecord* b = building_record(building_type);
    return b ? facing_size_x(rotation, int8_t(b->footprint_width), int8_t(b->footprint_depth)) : 0;
}

int8_t building_size_y(int16_t building_type, uint8_t rotation) {
    const BuildingRecord* b = building_record(building_type);
    return b ? facing_size_y(rotation, int8_t(b->footprint_width), int8_t(b->footprint_depth)) : 0;
}

Building::Building() = default;

Building::~Building() {
    Building::deinit();
}

void Building::init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
                    int16_t view) {
    building_type = type;
    storeys = storey_count;
    building_name_id = 0;
    sale_type = 1;
    view_value = view ? view : 50;
    BuildingBase::init(city, x, y, facing);
    // A map may bring a negative storey count: no window lights then.
    window_light_count = storeys >= 0 ? int16_t(storeys + 1) : 0;
    if (window_light_count > 0) {
        window_lights = static_cast<int16_t*>(
            mem.add(uint32_t(window_light_count * sizeof(int16_t)), source_name, __LINE__));
        const int16_t hour = int16_t(misc.random(15));
        for (int i = 0; i < window_light_count; ++i) window_lights[i] = hour;
    }
    level_factor = get_level_factor();
    building_cost::read_land_value_params();
    add_default_upgrades();
}

void Building::add_default_upgrades() {
    const BuildingRecord* b = building_record(building_type);
    if (!b) return;
    const Firm* firm = as_firm();
    for (int32_t n = 1; n <= firm_upgrade_item_res.count(); ++n) {
        const FirmUpgradeRecord* rec = firm_upgrade_item_res.get(n);
        if (rec->stars != 0) continue;
        if (rec->size_x != b->footprint_width || rec->size_y != b->footprint_depth) continue;
        const bool first_floor = rec->placement == FirmUpgradeRecord::placement_first_floor;
        if (firm) {
            if (rec->kind != firm->get_play_kind() || (first_floor && firm->get_firm_storeys() == 1))
                continue;
        } else if (rec->kind != 5 || (first_floor && storeys == 1)) {
            continue;
        }
        firm_upgrade_array.add_upgrade(int16_t(n), id);
    }
}

void Building::deinit() {
    BuildingBase::deinit();
    if (window_lights) mem.del(window_lights, source_name, __LINE__);
    window_lights = nullptr;
    if (upgrade_actors) {
        for (int i = get_upgrade_count(); i >= 1; --i) {
            const int actor = upgrade_actors[i - 1] & 0xFFFF;
            if (actor && city_view.actor_list.get(actor)) city_view.clear_actor_link(actor);
        }
        mem.del(upgrade_actors, source_name, __LINE__);
        upgrade_actors = nullptr;
    }
    for (int i = get_upgrade_count(); i >= 1; --i) firm_upgrade_array.delete_record(get_upgrade_id(i));
    upgrades.clear(true);
}

int16_t Building::get_upgrade_id(int n) const {
    const void* entry = upgrades.get(n);
    int16_t upgrade_id = 0;
    if (entry) std::memcpy(&upgrade_id, entry, sizeof upgrade_id);
    return upgrade_id;
}

FirmUpgrade* Building::get_upgrade(int n) const {
    return firm_upgrade_array.get(get_upgrade_id(n));
}

bool Building::has_upgrade_record(int16_t record) const {
    for (int n = get_upgrade_count(); n >= 1; --n) {
        const FirmUpgrade* u = get_upgrade(n);
        if (u && u->record == record) return true;
    }
    return false;
}

void Building::release_upgrade_actors() {
    if (!upgrade_actors) return;
    for (int i = get_upgrade_count(); i >= 1; --i) {
        const int actor = upgrade_actors[i - 1];
        if (actor && city_view.actor_list.get(actor & 0xFFFF)) {
            upgrade_actors[i - 1] = 0;
            city_view.clear_actor_link(actor & 0xFFFF);
        }
    }
}

void Building::resize_upgrade_actors() {
    const int n = get_upgrade_count();
    if (n == 0) {
        if (upgrade_actors) mem.del(upgrade_actors, source_name, __LINE__);
        upgrade_actors = nullptr;
        return;
    }
    const uint32_t bytes = uint32_t(n * sizeof(int32_t));
    upgrade_actors = static_cast<int32_t*>(mem.resize(upgrade_actors, bytes, source_name, __LINE__));
    std::memset(upgrade_actors, 0, bytes);
}

void Building::add_upgrade(int16_t upgrade_id) {
    release_upgrade_actors();
    upgrades.add(&upgrade_id);
    resize_upgrade_actors();
}

void Building::remove_upgrade(int n) {
    if (n < 1 || n > get_upgrade_count()) return;
    release_upgrade_actors();
    upgrades.remove(n);
    resize_upgrade_actors();
}

void Building::remove_replaced_upgrade(int16_t record) {
    if (!as_firm() || record < 1 || record > firm_upgrade_item_res.count()) return;
    const int16_t replaced = firm_upgrade_item_res.get(record)->replaces;
    if (!replaced) return;
    for (int n = get_upgrade_count(); n >= 1; --n) {
        const FirmUpgrade* u = get_upgrade(n);
        if (u && u->record == replaced) {
            firm_upgrade_array.remove_upgrade(u->id);
            return;
        }
    }
}

void Building::update_fade() {
    step_fade(float(sys.frame_ms), sys.speed, front_end_shown && front_end_shown());
}

void Building::step_fade(float frame_ms, int speed, bool front_end_shown) {
    if (front_end_shown) fade_level = fade_front_end;
    if (fade_level == fade_done) return;
    const BuildingRecord* b = building_record(building_type);
    const int period = b ? b->storeys : 0;
    // A period of 0 (or a type outside the table) has no fade: done at once.
    if (period <= 0) {
        fade_level = fade_done;
        return;
    }
    const float f = speed < 1 ? 1.0f : float(speed);
    const int16_t step = int16_t(frame_ms * 0.255f * f * 0.5f);
    int level = 0;
    // A period of 1 steps every frame: its counter never leaves 0 modulo 1,
    // which would hold the building unseen and let the counter run on.
    if (period == 1 || fade_counter % period != 0) {
        level = fade_level + step;
        fade_counter = 0;
    }
    ++fade_counter;
    fade_level = uint8_t(level < 0 ? 0 : level > 255 ? 255 : level);
}

void Building::apply_fade_to_actor(int actor_number) {
    const Actor* actor = city_view.actor_list.get(actor_number);
    Plane* mesh = actor ? actor->get_mesh() : nullptr;
    if (!mesh) return;
    if (fade_level < fade_done) {
        for (int i = 0; i < mesh->get_material_count(); ++i) set_fading(*mesh->get_material(i), true);
        mesh->set_changed(Plane::all_changed);
    } else {
        bool changed = false;
        for (int i = 0; i < mesh->get_material_count(); ++i) {
            Material& m = *mesh->get_material(i);
            const Texture* t = m.textures[0];
            if (m.render_mode != 1 && t && is_building_texture_name(t->name)) {
                set_fading(m, false);
                changed = true;
            }
        }
        if (changed) mesh->set_changed(Plane::all_changed);
    }
    set_vertex_alpha(*mesh, fade_level);
}

void Building::get_lifted_matrix(float out[16], float lift) const {
    std::memcpy(out, matrix, sizeof matrix);
    out[14] += lift;
}

void Building::transform_by_rotation(BuildingBox& out, const BuildingBox& in, float lift) const {
    float ax, ay, bx, by;
    switch (rotation) {
        case 2:
            ax = -in.y1, ay = in.x0, bx = -in.y0, by = in.x1;
            break;
        case 4:
            ax = -in.x1, ay = -in.y1, bx = -in.x0, by = -in.y0;
            break;
        case 6:
            ax = in.y0, ay = -in.x1, bx = in.y1, by = -in.x0;
            break;
        default:
            ax = in.x0, ay = in.y0, bx = in.x1, by = in.y1;
            break;
    }
    const City* c = city_array.get(city_id);
    const float ground = c && c->vertices ? c->get_vertex(cell_x, cell_y)->height : 0.0f;
    float origin[3];
    get_corner_origin(origin, lift + ground);
    out.x0 = ax + origin[0], out.y0 = ay + origin[1], out.z0 = in.z0 + origin[2];
    out.x1 = bx + origin[0], out.y1 = by + origin[1], out.z1 = in.z1 + origin[2];
}
