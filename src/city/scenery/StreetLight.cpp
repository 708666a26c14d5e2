#include "city/scenery/StreetLight.h"

#include <cmath>
#include <cstring>

#include "city/scenery/StreetLightRes.h"
#include "core/values/Misc.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/particle/Billboard.h"
#include "engine/scene/SceneSector.h"
#include "game/calendar/GameClock.h"
#include "platform/system/ByteOrder.h"
#include "view/city/CityView.h"

namespace {

const StreetLightInfo* info_of(int16_t type) {
    return type >= 1 && type <= street_light_res.count() ? street_light_res.get(type) : nullptr;
}

void set_model_stage(Actor* model, int32_t stage_mode) {
    Plane* mesh = model ? model->get_mesh() : nullptr;
    if (!mesh) return;
    if (Material* m = mesh->get_material(0)) m->texture_mode = stage_mode;
    mesh->set_changed(1);
}

}  // namespace

bool is_flicker_on(float m) {
    if (m >= 0.44f) return true;
    if (m >= 0.15f) return false;
    return (Misc::round(m / 0.027f) & 1) != 0;
}

StreetLight::StreetLight() {
    glow_colour.set(255, 255, 255, 255);
}

void StreetLight::init(const Vector3& at, float turn, int16_t light_type) {
    position = at;
    heading = turn;
    type = info_of(light_type) ? light_type : 1;
    if (const StreetLightInfo* info = info_of(type)) {
        glow_texture = info->name;
        glow_texture.append("Le");
        glow_width = info->glow_width;
        glow_height = info->glow_height;
    }
}

void StreetLight::process() {
    bool want = false;
    if (game_clock.is_dark()) {
        want = true;
        const StreetLightInfo* info = info_of(type);
        if (info && info->flicker)
            want = is_flicker_on(game_clock.minutes_since(GameClock::get_dark_start()));
    }
    if (want != (lit != 0)) {
        lit = want ? 1 : 0;
        changed = 1;
    }
}

Actor* StreetLight::get_own_actor(int32_t n) const {
    Actor* a = city_view.actor_list.get(n);
    return a && a->get_owner() == this ? a : nullptr;
}

void StreetLight::update(View3D* view) {
    Actor* glow = get_own_actor(glow_actor);
    if (lit) {
        if (Billboard* b = glow ? glow->get_billboard() : nullptr) b->orient_to_camera(view);
        if (!changed) return;
        if (glow) glow->set_enabled(true);
        set_model_stage(get_own_actor(model_actor), lit_stage_mode);
        changed = 0;
    } else if (changed) {
        if (glow) glow->set_enabled(false);
        set_model_stage(get_own_actor(model_actor), dark_stage_mode);
        changed = 0;
    }
}

void StreetLight::create_actors(SceneSector* sector) {
    const StreetLightInfo* info = info_of(type);
    if (!info || !info->model) return;
    ActorList& list = city_view.actor_list;
    if (!get_own_actor(model_actor)) {
        model_actor = list.add(info->model, false);
        Actor* a = list.get(model_actor);
        a->set_owner(model_actor_kind, this);
        a->set_position(position);
        a->set_rotation_z(heading);
        if (sector) sector->add_actor(a);
        changed = 1;  // the new model takes the lamp's stage word
    }
    if (!get_own_actor(glow_actor)) {
        auto* glow = new Billboard;
        glow->create(get_glow_position(), glow_width, glow_height, glow_texture, info->glow_mode, glow_colour,
                     glow_camera_offset, 0, 0, 0, glow_blend_mode, glow_stage_mode, glow_transparency);
        auto* def = new ActorDef;
        def->create_from_plane(glow->get_plane(), nullptr);
        glow_actor = list.add(def, true);
        Actor* a = list.get(glow_actor);
        a->set_attachment(glow);
        a->set_owner(glow_actor_kind, this);
        a->set_enabled(lit != 0);
        if (sector) sector->add_actor(a);
    }
}

Vector3 StreetLight::get_glow_position() const {
    const StreetLightInfo* info = info_of(type);
    if (!info) return position;
    const float c = std::cos(heading), s = std::sin(heading);
    return Vector3{position.x + c * info->glow_offset_x - s * info->glow_offset_y,
                   position.y + s * info->glow_offset_x + c * info->glow_offset_y,
                   position.z + info->glow_offset_z};
}

void StreetLight::pack(uint8_t* out) const {
    std::memset(out, 0, block_size);
    le::put_u32(out + 0, uint32_t(id));
    le::put_u16(out + 4, uint16_t(city_id));
    le::put_f32(out + 6, position.x);
    le::put_f32(out + 10, position.y);
    le::put_f32(out + 14, position.z);
    le::put_u16(out + 18, uint16_t(type));
    le::put_u32(out + 20, model_actor ? 1 : 0);
    out[24] = changed;
    out[25] = lit;
    le::put_u32(out + 26, glow_actor ? 1 : 0);
    std::strncpy(reinterpret_cast<char*>(out + texture_at), glow_texture, String::max_length);
    le::put_u32(out + 431, glow_colour.get_value());
    le::put_f32(out + 435, glow_width);
    le::put_f32(out + 439, glow_height);
    le::put_f32(out + 443, glow_camera_offset);
    le::put_f32(out + 447, heading);
}

void StreetLight::unpack(const uint8_t* in) {
    id = le::get_i32(in + 0);
    city_id = le::get_i16(in + 4);
    position = Vector3{le::get_f32(in + 6), le::get_f32(in + 10), le::get_f32(in + 14)};
    type = le::get_i16(in + 18);
    model_actor = 0;
    changed = in[24];
    lit = in[25];
    glow_actor = 0;
    char name[String::max_length + 1];
    std::memcpy(name, in + texture_at, String::max_length);
    name[String::max_length] = 0;
    glow_texture = name;
    glow_colour.set(in[431], in[432], in[433], in[434]);
    glow_width = le::get_f32(in + 435);
    glow_height = le::get_f32(in + 439);
    glow_camera_offset = le::get_f32(in + 443);
    heading = le::get_f32(in + 447);
}
