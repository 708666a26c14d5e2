// The set-up screen's 3D preview: its own scene, lights and actors drawn
// through a viewport of the main back buffer with only the depth cleared.
#include <strings.h>

#include <algorithm>
#include <cmath>

#include "core/values/Misc.h"
#include "engine/device/Light.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/model/AnimDef.h"
#include "engine/view/View3D.h"
#include "firm/FirmTables.h"
#include "game/characters/ModelRes.h"
#include "interior/InteriorTables.h"
#include "screens/ModelPreview.h"
#include "screens/frontend/SandBoxP.h"
#include "shell/input/Mouse.h"

namespace {

constexpr float pi = 3.14159265f;
constexpr float half_pi = 1.5707963f;
constexpr float max_turn = 2.9670597f;
constexpr int door_class = 10;
constexpr uint16_t shift_ctrl_alt = 0x3F;

const char* door_of_kind(uint8_t kind) {
    switch (kind) {
        case SandBoxP::steak:
            return "sh_autodoor";
        case SandBoxP::music:
            return "MU_door";
        case SandBoxP::seafood:
            return "sf_autodoor";
        case SandBoxP::italian:
            return "IT_door";
        default:
            return "L_door";
    }
}

float storey_height(int16_t placement) {
    const int p = placement >= 1 && placement <= 3 ? placement : 1;
    return float(p - 1) * 160.0f;
}

}  // namespace

void SandBoxP::setup_preview_lights() {
    ModelPreview::clear_scene(preview_scene, true);
    ModelPreview::add_lights(preview_scene, 0xFFFFFFFF);
}

void SandBoxP::delete_character_actor() {
    if (!character_actor) return;
    preview_scene.remove_actor(character_actor);
    if (preview_actors && preview_actors->get(character_actor->get_list_number()) == character_actor)
        preview_actors->del(character_actor->get_list_number());
    character_actor = nullptr;
}

void SandBoxP::remove_preview_actors() {
    delete_character_actor();
    if (!preview_actors) return;
    for (int n = preview_actors->size(); n >= 1; --n)
        if (Actor* a = preview_actors->get(n)) {
            preview_scene.remove_actor(a);
            preview_actors->del(n);
        }
}

void SandBoxP::clear_preview() {
    remove_preview_actors();
    preview_scene.remove_all_actors();
    preview_scene.clear();
}

int SandBoxP::get_preview_actor_count() const {
    int count = 0;
    for (int n = 1; preview_actors && n <= preview_actors->size(); ++n)
        if (Actor* a = preview_actors->get(n); a && a != character_actor) ++count;
    return count;
}

Actor* SandBoxP::get_preview_actor(int i) const {
    int count = 0;
    for (int n = 1; preview_actors && n <= preview_actors->size(); ++n)
        if (Actor* a = preview_actors->get(n); a && a != character_actor && ++count == i) return a;
    return nullptr;
}

void SandBoxP::build_preview() {
    remove_preview_actors();
    if (!preview_actors) return;
    auto place = [this](ActorDef* def, int owner_kind, void* owner) -> Actor* {
        Actor* a = preview_actors->get(preview_actors->add(def, false));
        if (!a) return nullptr;
        a->set_owner(owner_kind, owner);
        return a;
    };
    auto show_actor = [this](Actor* a) {
        preview_scene.add_actor(a);
        a->set_scene(&preview_scene);
        a->set_enabled(true);
    };
    if (page == 1) {
        const int16_t record = get_character(character_index);
        UniqueModel* unique = record ? model_res.get_unique_model(record) : nullptr;
        ActorDef* def = unique ? unique->get_model() : nullptr;
        if (!def) return;
        character_actor = place(def, actor_character, unique);
        if (!character_actor) return;
        if (Plane* mesh = character_actor->get_mesh())
            for (int i = 0; i < mesh->get_material_count(); ++i) {
                Material* m = mesh->get_material(i);
                m->set_diffuse(Color{255, 255, 255, 255}.get_value());
                m->set_specular(0, 0.0f);
            }
        if (AnimDef* anim = character_actor->get_anim()) {
            int clip = 0, linked = 0;
            if (anim->find_action(&clip, &linked, unique->idle_action, actor_character, character_actor) >=
                0) {
                const AnimClip* c = anim->get_animation(clip, linked);
                const int length = c ? int(c->get_length()) : 0;
                character_actor->set_action(unique->idle_action,
                                            uint32_t(length > 0 ? misc.random(length) : 0));
            }
        }
        show_actor(character_actor);
        return;
    }
    if (city_list.empty()) return;
    for (int32_t n = 1; n <= firm_upgrade_item_res.count(); ++n) {
        FirmUpgradeRecord* u = firm_upgrade_item_res.get(n);
        if (u->size_x != 4 || u->size_y != 4 || u->kind != kind) continue;
        if (u->replaces)
            for (int i = preview_actors->size(); i >= 1; --i)
                if (Actor* a = preview_actors->get(i);
                    a && a->get_owner_kind() == actor_upgrade &&
                    static_cast<FirmUpgradeRecord*>(a->get_owner())->number == u->replaces) {
                    preview_scene.remove_actor(a);
                    preview_actors->del(i);
                    break;
                }
        ActorDef* def = firm_upgrade_item_res.get_model(n);
        if (!def) continue;
        if (Actor* a = place(def, actor_upgrade, u)) {
            a->set_position_xyz(0, 0, storey_height(u->placement));
            show_actor(a);
        }
    }
    const char* door = door_of_kind(kind);
    for (int32_t n = item_res.get_count(); n >= 1; --n) {
        ItemInfo* item = item_res.get_item(n);
        if (item->item_class != door_class || strcasecmp(item->code, door) != 0) continue;
        ActorDef* def = item->get_model();
        if (!def) break;
        if (Actor* a = place(def, actor_door, item)) {
            if (a->get_anim()) a->set_action(0, 0);
            a->set_position_xyz(0, -376.0f, 0);
            show_actor(a);
        }
        break;
    }
}

void SandBoxP::set_preview_camera() {
    if (!preview_view) return;
    CameraSetting s;
    preview_view->get_camera(&s);
    if (page == 1) {
        s.target.z = 42.0f;
        s.heading = 1.68f;
        s.pitch = 0;
        s.distance = 127.4f;
    } else {
        s.target.z = 250.0f;
        s.heading = 2.12682f;
        s.pitch = 0.3275f;
        s.distance = 1926.4f;
    }
    preview_view->set_camera(s);
}

void SandBoxP::render_3d_view() {
    if (is_visible() && preview_view && preview_view->can_render()) preview_view->render();
}

void SandBoxP::rotate_preview() {
    if (!preview_view || (mouse.modifiers & shift_ctrl_alt)) return;
    float dx = 0, dy = 0;
    if (mouse.dz != 0) {
        dy = -(float(mouse.dz) * mouse.speed) / 120.0f / 1000.0f;
    } else if (mouse.right_held && !mouse.left_held) {
        dx = float(mouse.x - mouse.tracks[1].press_x) / 2000.0f;
        dy = float(mouse.y - mouse.tracks[1].press_y) / 2000.0f;
    }
    if (dx == 0 && dy == 0) return;
    CameraSetting s;
    preview_view->get_camera(&s);
    dx = std::clamp(dx, -max_turn, max_turn);
    s.heading += dx;
    s.pitch -= dy;
    if (s.heading > pi) s.heading -= 2 * pi;
    if (s.heading < -pi) s.heading += 2 * pi;
    s.pitch = std::clamp(s.pitch, 0.0f, half_pi);
    preview_view->set_camera(s);
}
