#include "screens/staff/BodyTexture.h"

#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/characters/ModelRes.h"

bool put_body_texture(Actor& body, int32_t texture_record) {
    if (texture_record < 1 || texture_record > model_res.texture_count()) return false;
    const ModelTexture* record = model_res.get_texture(texture_record);
    Plane* mesh = body.get_mesh();
    if (!record || !record->texture_name[0] || !mesh) return false;
    Texture* texture = texture_array.get_texture(record->texture_name, Texture::kind_2d);
    if (!texture) return false;
    for (int i = 0; i < mesh->get_material_count(); ++i)
        if (Material* m = mesh->get_material(i); m && m->textures[0]) m->set_texture(0, texture);
    texture_array.release_texture(texture);
    return true;
}
