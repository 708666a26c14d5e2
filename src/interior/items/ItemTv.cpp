#include "interior/items/ItemTv.h"

#include <cstdio>
#include <cstring>

#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"

namespace {

bool shows_screen(const Material& m) {
    const Texture* t = m.textures[0];
    if (!t) return false;
    const size_t n = std::strlen(ItemTv::screen_texture_name);
    for (size_t i = 0; i < n; ++i)
        if (Misc::upper_char(t->name[i]) != ItemTv::screen_texture_name[i]) return false;
    return true;
}

}  // namespace

void ItemTv::load_textures() {
    free_textures();
    for (int n = 1; n <= max_textures; ++n) {
        char name[20];
        std::snprintf(name, sizeof name, "%s%02d", screen_texture_name, n);
        Texture* t = texture_array.get_texture(name, Texture::kind_2d);
        if (!t) break;
        textures[texture_count++] = t;
    }
}

void ItemTv::free_textures() {
    for (int i = 0; i < texture_count; ++i) textures[i]->release();
    texture_count = 0;
}

int ItemTv::get_picture(const Firm* firm, float minute) const {
    if ((firm && firm->is_closed()) || texture_count == 0) return 0;
    const int period = int((minute + float(id) * 3.19f) / screen_period);
    return period % texture_count + 1;
}

void ItemTv::update_screen(Plane* mesh) {
    const Floor* floor = floor_array.get(floor_id);
    update_screen(mesh, floor ? floor->get_firm() : nullptr, game_clock.minute);
}

void ItemTv::update_screen(Plane* mesh, const Firm* firm, float minute) {
    const int p = get_picture(firm, minute);
    if (p == picture) return;
    picture = uint8_t(p);
    if (!mesh) return;
    Texture* plain = p == 0 ? texture_array.get_texture(screen_texture_name, Texture::kind_2d) : nullptr;
    Texture* shown = p == 0 ? plain : get_texture(p);
    if (shown) {
        bool changed = false;
        for (int i = 0; i < mesh->get_material_count(); ++i) {
            Material& m = *mesh->get_material(i);
            if (!shows_screen(m)) continue;
            m.set_texture(0, shown);
            changed = true;
        }
        if (changed) mesh->set_changed(Plane::all_changed);
    }
    if (plain) plain->release();
}
