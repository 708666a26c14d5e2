#include "game/world/TextureRes.h"

#include "core/memory/Dir.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "game/tables/PlacementCode.h"
#include "interior/rooms/RoomRes.h"
#include "platform/image/Image.h"
#include "platform/system/Path.h"

#include <strings.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

TextureRes floor_texture_res("FLOOR_T", "USERDATA\\FLOOR_T\\");
TextureRes wall_texture_res("WALL_T", "USERDATA\\WALL_T\\");

namespace {

// Columns: NAME C(32), DISPNAME C(32), (64 unused), KIND C(16), WIDTH N(2),
// HEIGHT N(2), PLACE1..5 C(8).
constexpr int row_length = 188;

// A bitmap's texture name: the file name without its extension, when it
// fits the record and names a file of the folder itself.
bool texture_name_of(const char* file, char (&name)[33]) {
    if (file[0] == '.' || file[0] == '_') return false;
    const char* dot = std::strrchr(file, '.');
    const size_t n = dot ? size_t(dot - file) : std::strlen(file);
    if (n == 0 || n >= sizeof name) return false;
    std::memcpy(name, file, n);
    name[n] = 0;
    return std::strpbrk(name, "\\/:") == nullptr;
}

// Whether the file the texture cache finds for the name decodes: the cache
// stops the program on a damaged picture, and the player's folder may hold one.
bool is_readable_picture(const char* name) {
    char path[300];
    if (!TextureArray::find_file(name, path, sizeof path)) return false;
    std::ifstream in(plat::resolve_path(path), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    plat::DecodedImage image;
    return !bytes.empty() && plat::decode_image(path, bytes.data(), bytes.size(), &image);
}

}  // namespace

void TextureRes::init(const char* table, const char* folder) {
    table_name = table;
    player_folder = folder;
    ResTable::init();
}

void TextureRes::load() {
    records.load_from_set(table_name, row_length, [](const TableRow& row, TextureRecord& rec, int32_t) {
        std::memset(&rec, 0, sizeof rec);
        row.text(rec.name, 0, 32);
        row.text(rec.display_name, 32, 32);
        rec.restaurant_kind = int8_t(row.reference(128, 16, Firm::get_kind_from_name));
        rec.width = int16_t(row.integer(144, 2));
        rec.height = int16_t(row.integer(146, 2));
        for (int j = 0; j < 5; ++j)
            rec.placement_codes[j] = int16_t(row.reference(148 + 8 * j, 8, RoomRes::placement_code));
    });
    if (player_folder) add_player_textures();
}

void TextureRes::add_player_textures() {
    Dir dir;
    const std::string pattern = std::string(player_folder) + "*.bmp";
    const int files = dir.read(pattern.c_str(), true);
    for (int i = files; i >= 1; --i) {
        char name[33];
        if (!texture_name_of(dir.get(i)->name, name) || !is_readable_picture(name)) continue;
        Texture* texture = texture_array.get_texture(name, Texture::kind_2d);
        if (!texture) continue;
        texture_array.release_texture(texture);
        TextureRecord* rec = records.add();
        std::memcpy(rec->name, name, sizeof name);
        std::memcpy(rec->display_name, name, sizeof name);
        rec->restaurant_kind = -1;
        rec->width = player_texture_size;
        rec->height = player_texture_size;
        for (int16_t& code : rec->placement_codes) code = placement::any;
    }
}

int TextureRes::find_name(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (strcasecmp(get(n)->name, name) == 0) return n;
    return 0;
}

int TextureRes::find_texture(const char* name, int width, int height, bool exact_only) const {
    bool named = false;
    for (int32_t n = 1; n <= count(); ++n) {
        const TextureRecord& t = *get(n);
        if (strcasecmp(t.name, name) != 0) continue;
        if (t.width == width && t.height == height) return n;
        named = true;
    }
    if (!named || exact_only) return 0;
    int best = 0;
    float best_gap = std::numeric_limits<float>::infinity();
    for (int32_t n = 1; n <= count(); ++n) {
        const TextureRecord& t = *get(n);
        if (strcasecmp(t.name, name) != 0) continue;
        // A size of 0 compares as no ratio at all.
        float gap = std::numeric_limits<float>::infinity();
        if (t.height != 0 && width != 0)
            gap = std::fabs(float(t.width * height) / float(t.height) / float(width) - 1);
        if (!best || gap < best_gap) {
            best = n;
            best_gap = gap;
        }
    }
    return best;
}

bool TextureRes::accepts_placement(const TextureRecord& t, int placement, int kind) const {
    bool placed = placement == 0;
    for (int16_t code : t.placement_codes)
        if (code == placement::any || code == placement) placed = true;
    return placed && (t.restaurant_kind == -1 || t.restaurant_kind == kind || kind == -1);
}

int TextureRes::find_next_texture(int placement, int kind, int start) const {
    const int32_t n = count();
    if (n == 0) return 0;
    int32_t at = start >= 1 && start <= n ? start : 1;
    for (int32_t i = 0; i < n; ++i) {
        if (accepts_placement(*get(at), placement, kind)) return at;
        at = at == n ? 1 : at + 1;
    }
    return 0;
}

const char* TextureRes::get_small_name(const char* name) {
    static char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s-s", name);
    return buffer;
}
