#include "engine/texture/Texture.h"

#include "core/memory/FileReader.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/Resource.h"

Texture::~Texture() {
    delete load_request;
    load_request = nullptr;
    gfx::safe_release(base);
}

void Texture::set_base(gfx::BaseTexture* texture, int w, int h, int level_count, int texture_kind) {
    gfx::safe_release(base);
    base = texture;
    if (base) base->add_ref();
    width = w;
    height = h;
    levels = level_count;
    kind = texture_kind;
    alpha_kind = alpha_unknown;
}

void Texture::set_name(const char* new_name) {
    if (!new_name) new_name = "";
    if (owner) owner->rename_texture(this, new_name);
    int i = 0;
    for (; i < name_size && new_name[i]; ++i) name[i] = new_name[i];
    name[i] = 0;
}

bool Texture::is_ready() const {
    if (!base) return false;
    return !load_request || (load_request->done && load_request->result == FileRequest::result_read);
}

bool Texture::is_loading() const {
    return load_request && !load_request->done;
}

void Texture::request_load(int priority) {
    if (!load_request) return;
    load_priority = 2;
    load_request->set_priority(priority);
}

void Texture::release() {
    if (owner) owner->release_texture(this);
}
