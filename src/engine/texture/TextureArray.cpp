#include "engine/texture/TextureArray.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/FileReader.h"
#include "core/memory/Mem.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/CubeTexture.h"
#include "engine/texture/Texture2D.h"
#include "platform/gfx/Device.h"
#include "platform/image/Image.h"
#include "platform/system/Path.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"

TextureArray texture_array;

namespace {

constexpr int32_t growth = 64;

int compare_names(const char* a, const char* b) {
    for (;; ++a, ++b) {
        int ca = uint8_t(*a), cb = uint8_t(*b);
        if (ca >= 'a' && ca <= 'z') ca -= 32;
        if (cb >= 'a' && cb <= 'z') cb -= 32;
        if (ca != cb || !ca) return ca - cb;
    }
}

bool host_is(const char* game_path, bool dir) {
    struct stat st;
    if (::stat(plat::resolve_path(game_path).c_str(), &st) != 0) return false;
    return dir ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode);
}

const char* const screen_folders[] = {"USERDATA\\WALL_T\\",
                                      "USERDATA\\FLOOR_T\\",
                                      "USERDATA\\HEADBODY\\",
                                      "CITY\\",
                                      "SAVE\\",
                                      "PREVIEW\\",
                                      "INT6X4\\",
                                      "INT8X6\\",
                                      "INT10X7\\"};
const char* const quality_folders[] = {"TEXTUREL\\", "TEXTURE\\", "TEXTUREH\\"};
const char* const format_folders[] = {"", "XCOM\\", "DXT1\\", "DXT3\\"};
const char* const extensions[] = {"DDS", "TGA", "BMP"};

// The first folder + name + "." + extension that exists, for an existing folder.
bool try_folder(const std::string& folder, const char* name, char* out, int out_size) {
    if (!folder.empty() && !host_is(folder.c_str(), true)) return false;
    for (const char* ext : extensions) {
        int n = std::snprintf(out, size_t(out_size), "%s%s.%s", folder.c_str(), name, ext);
        if (n > 0 && n < out_size && host_is(out, false)) return true;
    }
    return false;
}

}  // namespace

// ---- List --------------------------------------------------------------------

void TextureArray::List::insert(int32_t at, Texture* t) {
    if (count == capacity) {
        capacity += growth;
        items = static_cast<Texture**>(items ? mem_resize(items, uint32_t(capacity) * sizeof(Texture*))
                                             : mem_add(uint32_t(capacity) * sizeof(Texture*)));
    }
    std::memmove(items + at + 1, items + at, size_t(count - at) * sizeof(Texture*));
    items[at] = t;
    ++count;
}

void TextureArray::List::remove_at(int32_t at) {
    std::memmove(items + at, items + at + 1, size_t(count - at - 1) * sizeof(Texture*));
    --count;
}

void TextureArray::List::free() {
    if (items) mem_del(items);
    items = nullptr;
    count = capacity = 0;
}

// ---- life --------------------------------------------------------------------

TextureArray::~TextureArray() {
    deinit();
}

void TextureArray::init() {
    deinit();
    keep_unused = 1;
}

void TextureArray::deinit() {
    purge_unused(0);
    keep_unused = 0;
    for (List* list : {&pending, &unnamed, &named})
        for (int32_t i = list->count - 1; i >= 0; --i)
            if (i < list->count) release_texture(list->items[i]);
    for (List* list : {&named, &unnamed, &kept, &pending}) list->free();
}

// ---- lists -------------------------------------------------------------------

bool TextureArray::contains_address(const List& list, Texture* t) {
    int32_t lo = 0, hi = list.count;
    while (lo < hi) {
        int32_t mid = (lo + hi) / 2;
        if (list.items[mid] < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < list.count && list.items[lo] == t;
}

void TextureArray::insert_by_address(List& list, Texture* t) {
    int32_t lo = 0, hi = list.count;
    while (lo < hi) {
        int32_t mid = (lo + hi) / 2;
        if (list.items[mid] < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    list.insert(lo, t);
}

void TextureArray::remove_by_address(List& list, Texture* t) {
    int32_t lo = 0, hi = list.count;
    while (lo < hi) {
        int32_t mid = (lo + hi) / 2;
        if (list.items[mid] < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < list.count && list.items[lo] == t) list.remove_at(lo);
}

int32_t TextureArray::find_named_index(const char* name) const {
    int32_t at = named_insert_place(name);
    return at < named.count && compare_names(named.items[at]->name, name) == 0 ? at : -1;
}

// The first entry not below the name.
int32_t TextureArray::named_insert_place(const char* name) const {
    int32_t lo = 0, hi = named.count;
    while (lo < hi) {
        int32_t mid = (lo + hi) / 2;
        if (compare_names(named.items[mid]->name, name) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// Among the neighbours of the same name, exactly this object.
void TextureArray::remove_named(Texture* t) {
    for (int32_t i = named_insert_place(t->name); i < named.count; ++i) {
        if (compare_names(named.items[i]->name, t->name) != 0) break;
        if (named.items[i] == t) {
            named.remove_at(i);
            return;
        }
    }
}

void TextureArray::add_unnamed(Texture* t) {
    t->owner = this;
    insert_by_address(unnamed, t);
}

Texture2D* TextureArray::new_texture_2d() {
    auto* t = new Texture2D;
    add_unnamed(t);
    return t;
}

CubeTexture* TextureArray::new_cube_texture() {
    auto* t = new CubeTexture;
    add_unnamed(t);
    return t;
}

Texture* TextureArray::find_texture(const char* name) const {
    if (!name || !*name) return nullptr;
    int32_t at = find_named_index(name);
    return at < 0 ? nullptr : named.items[at];
}

int TextureArray::add_ref(Texture* t) {
    if (!t) return 0;
    t->age = 1;
    return ++t->ref_count;
}

void TextureArray::release_texture(Texture* t) {
    if (!t) return;
    if (t->ref_count == 1 && keep_unused) {
        add_ref(t);  // the cache's own reference
        t->age = 1;
        if (!contains_address(kept, t)) insert_by_address(kept, t);
    }
    if (--t->ref_count > 0) return;
    if (t->name[0])
        remove_named(t);
    else
        remove_by_address(unnamed, t);
    remove_by_address(pending, t);
    remove_by_address(kept, t);
    delete t;
}

void TextureArray::rename_texture(Texture* t, const char* new_name) {
    if (!t) return;
    if (!new_name) new_name = "";
    if (t->name[0])
        remove_named(t);
    else if (new_name[0])
        remove_by_address(unnamed, t);
    else
        return;
    if (new_name[0]) {
        // Placed by the name as it will be stored (at most 32 characters).
        char stored[Texture::name_size + 1];
        std::snprintf(stored, sizeof stored, "%s", new_name);
        named.insert(named_insert_place(stored), t);
    } else {
        insert_by_address(unnamed, t);
    }
}

void TextureArray::purge_unused(int age) {
    uint8_t keep = keep_unused;
    keep_unused = 0;
    for (int32_t i = 0; i < kept.count;) {
        Texture* t = kept.items[i];
        if (age < t->age) {
            kept.remove_at(i);
            release_texture(t);
        } else {
            ++t->age;
            ++i;
        }
    }
    keep_unused = keep;
}

// ---- background loads --------------------------------------------------------

void TextureArray::process_loads() {
    for (int32_t i = 0; i < pending.count;) {
        Texture* t = pending.items[i];
        FileRequest* r = t->load_request;
        if (!r || r->done) {
            delete r;
            t->load_request = nullptr;
            pending.remove_at(i);
        } else {
            if (t->load_priority > 0) --t->load_priority;
            ++i;
        }
    }
}

void TextureArray::wait_for_loads() {
    auto loading = [this] {
        int n = 0;
        for (const List* list : {&named, &unnamed})
            for (int32_t i = 0; i < list->count; ++i) n += list->items[i]->is_loading() ? 1 : 0;
        return n;
    };
    for (int n = loading(); n > 0; n = loading()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10 * n));
        process_loads();
    }
}

// ---- files -------------------------------------------------------------------

int TextureArray::read_file_alpha_kind(const char* path) {
    size_t n = std::strlen(path);
    auto ext_is = [&](const char* e) {
        if (n < 3) return false;
        for (int i = 0; i < 3; ++i)
            if ((path[n - 3 + i] & ~0x20) != e[i]) return false;
        return true;
    };
    if (ext_is("TGA")) return 1;
    if (!ext_is("DDS")) return 0;
    File f;
    uint8_t head[4 + plat::dds_header_size];
    if (!f.open(path, 0) || f.size() < int32_t(sizeof head) || !f.read(head, sizeof head)) return 255;
    plat::DdsPixelFormat pf = plat::read_dds_pixel_format(head + 4);
    if (pf.flags & 4) {
        if (pf.four_cc == 0x31545844) return 0;                              // DXT1
        if (pf.four_cc >= 0x32545844 && pf.four_cc <= 0x35545844) return 1;  // DXT2..DXT5
    }
    struct Row {
        uint32_t flags, bits, r, g, b, a;
        int kind;
    };
    static const Row rows[] = {
        {0x41, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, 1},
        {0x41, 16, 0x7C00, 0x03E0, 0x001F, 0x8000, 0},
        {0x41, 16, 0x0F00, 0x00F0, 0x000F, 0xF000, 1},
        {0x40, 24, 0x00FF0000, 0x0000FF00, 0x000000FF, 0, 0},
        {0x40, 16, 0xF800, 0x07E0, 0x001F, 0, 0},
    };
    for (const Row& r : rows)
        if (pf.size == 32 && pf.flags == r.flags && pf.four_cc == 0 && pf.bit_count == r.bits &&
            pf.r_mask == r.r && pf.g_mask == r.g && pf.b_mask == r.b && pf.a_mask == r.a)
            return r.kind;
    return 255;
}

bool TextureArray::find_file(const char* name, char* out, int out_size) {
    for (int mode = display_mode.screen_mode; mode >= -6; --mode) {
        int at = mode + 6;
        if (at < 0 || at > 8) continue;
        if (try_folder(screen_folders[at], name, out, out_size)) return true;
    }
    for (int quality = settings.texture_level; quality >= 0; --quality) {
        if (quality > 2 || !host_is(quality_folders[quality], true)) continue;
        for (int format = settings.texture_format_level; format >= -1; --format) {
            if (format > 2) continue;
            std::string folder = std::string(quality_folders[quality]) + format_folders[format + 1];
            if (try_folder(folder, name, out, out_size)) return true;
        }
    }
    out[0] = 0;
    return false;
}

Texture* TextureArray::get_texture(const char* name, int kind) {
    if (!name || !*name) return nullptr;
    if (Texture* t = find_texture(name)) {
        add_ref(t);
        return t;
    }
    // Names come from data files: keep them inside the data folders.
    if (!plat::is_confined_path(name) || std::strlen(name) > 200) return nullptr;
    char path[300];
    if (!find_file(name, path, sizeof path)) return nullptr;
    return load(name, path, kind);
}

namespace {

plat::DecodedImage read_image(const char* path) {
    File f;
    f.open(path);
    int32_t size = f.size();
    std::vector<uint8_t> bytes(size_t(size > 0 ? size : 0));
    plat::DecodedImage image;
    if (size <= 0 || !f.read(bytes.data(), uint32_t(size)) ||
        !plat::decode_image(path, bytes.data(), bytes.size(), &image))
        err.run("Cannot read texture %s", path);
    return image;
}

}  // namespace

void TextureArray::release_texture_at_once(Texture* t) {
    const uint8_t keep = keep_unused;
    keep_unused = 0;
    release_texture(t);
    keep_unused = keep;
}

Texture* TextureArray::get_texture_in_folder(const char* folder, const char* name) {
    if (!folder || !name || !*name || std::strlen(folder) + std::strlen(name) > size_t(Texture::name_size))
        return nullptr;
    const std::string held = std::string(folder) + name;
    if (Texture* t = find_texture(held.c_str())) {
        add_ref(t);
        return t;
    }
    if (!plat::is_confined_path(held.c_str())) return nullptr;
    char path[300];
    if (!try_folder(folder, name, path, sizeof path)) return nullptr;
    // The file is outside input: a damaged one leaves no texture.
    File f;
    if (!f.open(path, 0)) return nullptr;
    const int32_t size = f.size();
    std::vector<uint8_t> bytes(size_t(size > 0 ? size : 0));
    plat::DecodedImage image;
    if (size <= 0 || !f.read(bytes.data(), uint32_t(size)) ||
        !plat::decode_image(path, bytes.data(), bytes.size(), &image))
        return nullptr;
    gfx::Texture* dt = nullptr;
    if (gfx::failed(plat::create_texture_from_image(device_manager.get_device(), image, &dt))) return nullptr;
    ++files_read;
    Texture2D* t = new_texture_2d();
    t->set_name(held.c_str());
    t->read_desc(dt, Texture::kind_2d);
    dt->release();
    t->alpha_kind = Texture::alpha_unknown;
    return t;
}

Texture* TextureArray::load(const char* name, const char* path, int kind) {
    int file_alpha = read_file_alpha_kind(path);
    gfx::Device* device = device_manager.get_device();
    if (kind == Texture::kind_2d) {
        plat::DecodedImage image = read_image(path);
        ++files_read;
        Texture2D* t = new_texture_2d();
        t->set_name(name);
        gfx::Texture* dt = nullptr;
        if (gfx::failed(plat::create_texture_from_image(device, image, &dt)))
            err.run("Cannot read texture %s", path);
        t->read_desc(dt, Texture::kind_2d);
        dt->release();
        t->alpha_kind = file_alpha == 255 ? Texture::alpha_unknown : file_alpha;
        return t;
    }
    if (kind == Texture::kind_cube) {
        plat::DecodedImage image = read_image(path);
        ++files_read;
        CubeTexture* t = new_cube_texture();
        t->set_name(name);
        gfx::CubeTexture* dt = nullptr;
        if (gfx::failed(plat::create_cube_texture_from_image(device, image, &dt)))
            err.run("Cannot read texture %s", path);
        t->read_desc(dt, Texture::kind_cube);
        dt->release();
        return t;
    }
    return nullptr;
}
