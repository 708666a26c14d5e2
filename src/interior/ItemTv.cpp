#include "interior/ItemTv.h"

#include <cstdio>

#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"

void ItemTv::load_textures() {
    free_textures();
    for (int n = 1; n <= max_textures; ++n) {
        char name[20];
        std::snprintf(name, sizeof name, "BIG_SCREEN_A%02d", n);
        Texture* t = texture_array.get_texture(name, Texture::kind_2d);
        if (!t) break;
        textures[texture_count++] = t;
    }
}

void ItemTv::free_textures() {
    for (int i = 0; i < texture_count; ++i) textures[i]->release();
    texture_count = 0;
}
