// The scene actors of a city's decorations.
#include <strings.h>

#include <cstring>

#include "city/CityArray.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "engine/device/VertexKind.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "view/city/CityView.h"

namespace {

// Every material whose stage-0 texture has the entry's model texture name
// takes the replacement; a replacement without a file leaves the material.
void apply_replacement(Plane* mesh, const DecorTextureEntry& entry) {
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        Material* m = mesh->get_material(i);
        const Texture* t = m->textures[0];
        if (!t || strcasecmp(t->name, entry.model_texture) != 0) continue;
        if (Texture* replacement = texture_array.get_texture(entry.replacement, Texture::kind_2d)) {
            m->set_texture(0, replacement);
            texture_array.release_texture(replacement);
        }
    }
}

}  // namespace

void CityView::highlight_mesh(Plane* mesh) {
    constexpr uint32_t marked = 0x88FF0000u;  // device colour: alpha 136, red
    const VertexKindInfo* info = vertex_kind_info(mesh->get_vertex_kind());
    int stride = 0;
    auto* bytes = static_cast<uint8_t*>(mesh->get_vertices(&stride));
    if (info && !info->pretransformed && info->kind != 6 && bytes) {
        const int at = info->no_normal ? 12 : info->normal_offset + 12;
        for (int v = 0; v < mesh->get_vertex_count(); ++v)
            std::memcpy(bytes + size_t(v) * size_t(stride) + size_t(at), &marked, sizeof marked);
    }
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        mesh->get_material(i)->diffuse = marked;
        mesh->get_material(i)->ambient = marked;
    }
    mesh->set_changed(Plane::all_changed);
    mesh->sort_triangles_by_material(true);
}

void CityView::setup_decor_actor(Decor* decor) {
    if (!decor || !decor->info) return;
    if (const Actor* a = actor_list.get(decor->actor_id); a && a->get_owner() == decor) return;
    decor->actor_id = 0;
    City* city = city_array.get(decor->city_id);
    if (!city || !city->scene) return;
    ActorDef* model = decor->info->get_model();
    if (!model || !model->is_loaded()) return;

    // A shared mesh is the model's own: replacements and the mark need a
    // copy, and so does every decoration in the editor modes.
    const bool shared =
        decor->info->share_mesh && decor->get_texture_count() == 0 && !decor->selected && !is_editor_mode();
    const int number = actor_list.add(model, shared);
    Actor* actor = actor_list.get(number);
    actor->set_owner(Decor::actor_kind, decor);
    pose_decor_actor(actor, *decor);
    if (Plane* mesh = actor->get_mesh(); mesh && !actor->is_shared()) {
        if (decor->selected) highlight_mesh(mesh);
        for (int16_t n = 1; n <= decor->get_texture_count(); ++n)
            apply_replacement(mesh, *decor->get_texture_entry(n));
    }
    if (SceneSector* sector = find_city_sector(*city, actor, false)) sector->add_actor(actor);
    decor->actor_id = number;
}

void CityView::setup_decor_actors(const City& city) {
    for (int n = 1; n <= city.get_decor_count(); ++n)
        if (Decor* decor = city.get_decor(n)) setup_decor_actor(decor);
}
