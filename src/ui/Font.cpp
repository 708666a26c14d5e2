#include "ui/Font.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/data/ResourceIdx.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/Resource.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"

Font font_verdana, font_zapf, font_square, font_bodoni, font_impact, font_glass, font_blacklight, font_baker;
Font* default_font = &font_verdana;
Font* label_font = &font_verdana;
Font* label_highlight_font = &font_verdana;

namespace {

void put_i16(std::vector<uint8_t>& out, int v) {
    le::append_u16(out, uint32_t(v) & 0xFFFF);
}
void put_i32(std::vector<uint8_t>& out, int32_t v) {
    le::append_u32(out, uint32_t(v));
}

bool texel_has_ink(const uint8_t* texel, int bytes) {
    for (int i = 0; i < bytes; ++i)
        if (texel[i]) return true;
    return false;
}

// Shrinks the box of one cell to its ink; an empty cell keeps one texel.
void scan_glyph_box(const uint8_t* bits, int32_t pitch, int bytes, int cell_x, int cell_y, int& left,
                    int& top, int& right, int& bottom) {
    auto ink = [&](int x, int y) {
        return texel_has_ink(bits + int64_t(cell_y + y) * pitch + int64_t(cell_x + x) * bytes, bytes);
    };
    auto row_has_ink = [&](int y) {
        for (int x = left; x <= right; ++x)
            if (ink(x, y)) return true;
        return false;
    };
    auto column_has_ink = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (ink(x, y)) return true;
        return false;
    };
    int y = top;
    while (y <= bottom && !row_has_ink(y)) ++y;
    top = y > bottom ? bottom : y;
    y = bottom;
    while (y >= top && !row_has_ink(y)) --y;
    bottom = y < top ? top : y;
    int x = left;
    while (x <= right && !column_has_ink(x)) ++x;
    left = x > right ? right : x;
    x = right;
    while (x >= left && !column_has_ink(x)) --x;
    right = x < left ? left : x;
}

gfx::Texture* device_texture_of(Texture* t) {
    return t && t->kind == Texture::kind_2d ? static_cast<Texture2D*>(t)->texture : nullptr;
}

}  // namespace

int Font::texture_width() const {
    return texture ? texture->width : 0;
}

int Font::texture_height() const {
    return texture ? texture->height : 0;
}

int Font::init(const char* texture_name, int cell_width, int cell_height, int cells_per_row, int first,
               int last, int gap, int spacing, int reduction) {
    if (loaded) deinit();
    const char* shown = texture_name ? texture_name : "";
    texture = texture_name ? texture_array.get_texture(texture_name, Texture::kind_2d) : nullptr;
    texture_array.wait_for_loads();
    std::snprintf(name, sizeof name, "%s", shown);
    gfx::Texture* device = device_texture_of(texture);
    if (!texture || !texture->is_ready() || !device || cell_width <= 0 || cell_height <= 0 || first > last ||
        first < 0 || last > 0xFFFF)
        err.run("Warning! Cannot initialize font \"%s\"!", shown);

    first_char = uint16_t(first);
    last_char = uint16_t(last);
    glyph_count = int16_t(std::min(last - first + 1, 32767));
    glyphs.assign(size_t(glyph_count), FontGlyph{});

    gfx::SurfaceDesc desc;
    gfx::Result r = device->get_level_desc(0, &desc);
    if (gfx::failed(r)) err.run_at(DeviceManager::error_text(r), __FILE__, __LINE__);
    gfx::LockedRect lr;
    r = device->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY | gfx::LOCK_NO_DIRTY_UPDATE);
    if (gfx::failed(r)) err.run_at(DeviceManager::error_text(r), __FILE__, __LINE__);
    int bytes = gfx::format_bytes(desc.format);
    if (bytes > 0)
        scan_grid(static_cast<const uint8_t*>(lr.bits), lr.pitch, bytes, cell_width, cell_height,
                  cells_per_row, gap);
    letter_spacing = int16_t(spacing);
    advance_reduction = int16_t(reduction);
    if (reduction)
        for (FontGlyph& g : glyphs) g.width = int16_t(g.width - reduction);
    r = device->unlock_rect(0);
    if (gfx::failed(r)) err.run_at(DeviceManager::error_text(r), __FILE__, __LINE__);

    if (Misc::file_exists("RESOURCE\\FEX_SWIS.RES")) load_glyph_resource("RESOURCE\\FEX_SWIS.RES");
    read_glyph_table_file();
    loaded = 1;
    return 1;
}

void Font::scan_grid(const uint8_t* bits, int32_t pitch, int bytes, int cw, int ch, int per_row, int gap) {
    const int tw = texture_width(), th = texture_height();
    int cell_x = gap, cell_y = gap, column = 0;
    int widest = 0, tallest = 0, top_most = 32767, bottom_most = -32768;
    for (int i = 0; i < glyph_count; ++i) {
        int left = 0, top = 0, right = cw - 1, bottom = ch - 1;
        // A cell that leaves the texture holds no ink.
        if (cell_x >= 0 && cell_y >= 0 && cell_x + cw <= tw && cell_y + ch <= th)
            scan_glyph_box(bits, pitch, bytes, cell_x, cell_y, left, top, right, bottom);
        else
            right = left, bottom = top;
        FontGlyph& g = glyphs[size_t(i)];
        g.top = int16_t(top);
        g.x1 = int16_t(cell_x + left);
        g.y1 = int16_t(cell_y + top);
        g.x2 = int16_t(cell_x + right);
        g.y2 = int16_t(cell_y + bottom);
        g.width = int16_t(right - left + 1);
        g.height = int16_t(bottom - top + 1);
        g.code = int32_t(first_char) + i;
        widest = std::max(widest, int(g.width));
        tallest = std::max(tallest, int(g.height));
        top_most = std::min(top_most, top);
        bottom_most = std::max(bottom_most, bottom);
        if (i == glyph_count - 1) break;
        cell_x += cw + gap;
        ++column;
        if (cell_x + cw > tw || column >= per_row) {
            cell_x = gap;
            cell_y += ch + gap;
            column = 0;
        }
    }
    max_width = int16_t(widest);
    max_height = int16_t(tallest);
    cache_x = 0;
    cache_y = int16_t(cell_y + max_height);
    capacity = 0;
    newest = oldest = 0;
    ink_height = int16_t(bottom_most - top_most + 1);
    for (FontGlyph& g : glyphs) g.top = int16_t(g.top - top_most);
    line_height = max_height;
    const FontGlyph* one = '1' >= first_char && '1' <= last_char ? &glyphs['1' - first_char] : nullptr;
    space_width = one ? one->width : max_width;
}

int Font::deinit() {
    glyphs.clear();
    glyphs.shrink_to_fit();
    bitmaps.clear();
    bitmaps.shrink_to_fit();
    records.clear();
    records.shrink_to_fit();
    glyph_count = 0;
    capacity = 0;
    block_first = 0xFFFF;
    block_last = 0;
    newest = oldest = 0;
    if (texture) texture_array.release_texture(texture);
    texture = nullptr;
    loaded = 0;
    return 1;
}

// ---- Glyph look-up and the recently-used list ---------------------------------

FontGlyph* Font::find_loaded_glyph(uint32_t code) {
    if (is_grid_code(code)) {
        size_t i = code - first_char;
        if (i < size_t(glyph_count) && glyphs[i].width > 0 && uint32_t(glyphs[i].code) == code)
            return &glyphs[i];
    }
    for (int i = 0; i < glyph_count; ++i)
        if (uint32_t(glyphs[size_t(i)].code) == code) return &glyphs[size_t(i)];
    return nullptr;
}

FontGlyph* Font::find_glyph(uint32_t code) {
    if (FontGlyph* g = find_loaded_glyph(code)) return g;
    if (const GlyphBitmapRecord* record = get_glyph_bitmap(code)) return cache_glyph(*record, code);
    return nullptr;
}

void Font::unlink(FontGlyph* g) {
    FontGlyph* newer_glyph = at(g->newer);
    FontGlyph* older_glyph = at(g->older);
    if (newer_glyph) newer_glyph->older = g->older;
    if (older_glyph) older_glyph->newer = g->newer;
    const int32_t self = link_of(g);
    if (newest == self) newest = g->older;
    if (oldest == self) oldest = g->newer;
    g->newer = g->older = 0;
}

void Font::insert_newest(FontGlyph* g) {
    const int32_t self = link_of(g);
    g->newer = 0;
    g->older = newest == self ? 0 : newest;
    if (FontGlyph* previous = at(g->older)) previous->newer = self;
    newest = self;
    if (!oldest) oldest = self;
}

void Font::touch_glyph(FontGlyph* glyph) {
    if (!glyph || is_grid_code(uint32_t(glyph->code))) return;
    if (glyph < glyphs.data() || glyph >= glyphs.data() + glyph_count) return;
    if (newest == link_of(glyph)) return;
    unlink(glyph);
    insert_newest(glyph);
}

int Font::get_height_scaled(float scale) const {
    return Misc::round(double(line_height) * scale);
}

int Font::get_space_width_scaled(float scale) const {
    return Misc::round(double(space_width) * scale);
}

// ---- Glyph blocks ---------------------------------------------------------------

int Font::load_glyph_resource(const char* archive_path) {
    ResourceIdx archive;
    archive.open(archive_path, 1);
    int added = 0;
    for (int n = 1; n <= archive.get_count(); ++n) {
        const int32_t size = archive.get_size(n);
        const uint8_t* data = archive.read_by_number(n);
        if (!data || size <= 0) continue;
        const ResourceIdx::Entry* e = archive.get_entry(n);
        std::string source = std::string(archive_path) + " (" + (e ? e->name : "") + ")";
        added += add_glyph_block(data, size, source.c_str());
    }
    archive.close();
    return added > 0;
}

int Font::load_glyph_file(const char* path) {
    File f;
    if (!f.open(path, 0)) return 0;
    const int32_t size = f.size();
    std::vector<uint8_t> data(size_t(std::max(size, 0)));
    const bool ok = size > 0 && f.read(data.data(), uint32_t(size));
    f.close();
    return ok ? add_glyph_block(data.data(), size, path) : 0;
}

int Font::load_glyph_file_list(const char* list_file, const char* folder) {
    File f;
    if (!f.open(list_file, 0)) return 0;
    const int32_t size = f.size();
    std::string text(size_t(std::max(size, 0)), '\0');
    const bool ok = size > 0 && f.read(text.data(), uint32_t(size));
    f.close();
    if (!ok) return 0;
    int added = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() < 2) continue;
        // A name from the list stays below the folder.
        if (!plat::is_confined_path(line)) {
            err.msg("Glyph list %s: %s is not a file of the data folders.", list_file, line.c_str());
            continue;
        }
        added += load_glyph_file((std::string(folder ? folder : "") + line).c_str());
    }
    return added > 0;
}

int Font::add_glyph_block(const uint8_t* data, int32_t size, const char* source) {
    // The header, the records and every glyph's bits must lie inside the block.
    auto refuse = [&](const char* why) {
        err.msg("Damaged glyph block in %s: %s.", source, why);
        return 0;
    };
    if (!data || size < glyph_block_header_size) return refuse("no header");
    const int cw = le::get_i16(data), ch = le::get_i16(data + 2);
    const uint16_t first = le::get_u16(data + 6), last = le::get_u16(data + 8);
    if (cw <= 0 || ch <= 0) return refuse("bad cell size");
    if (first > last) return refuse("bad code range");
    const int32_t n = int32_t(last) - first + 1;
    const int64_t bitmap_at = glyph_block_header_size + int64_t(n) * glyph_bitmap_record_size;
    if (bitmap_at > size) return refuse("records past the end");
    const int64_t bitmap_size = size - bitmap_at;
    if (int64_t(bitmaps.size()) + bitmap_size > INT32_MAX) return refuse("too many glyph bitmaps");
    std::vector<GlyphBitmapRecord> block(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t* p = data + glyph_block_header_size + int64_t(i) * glyph_bitmap_record_size;
        GlyphBitmapRecord& r = block[size_t(i)];
        r.top = p[0];
        r.width = p[1];
        r.height = p[2];
        r.offset = le::get_i32(p + 3);
        if (!r.width) continue;
        const int64_t bits = (int64_t(r.width) * r.height + 7) / 8;
        if (r.offset < 0 || int64_t(r.offset) + 4 + bits > bitmap_size) return refuse("glyph bits outside");
        if (r.width > cw || r.height > ch) return refuse("glyph larger than its cell");
    }

    cache_cell_width = int16_t(cw);
    cache_cell_height = int16_t(ch);
    line_height = int16_t(ch);
    // Cells of the block's size still free below and right of the cache position.
    const int tw = texture_width(), th = texture_height();
    int32_t free_cells = 0;
    for (int row = cache_y; row + ch < th && free_cells < n - 1; row += ch)
        for (int x = row == cache_y ? cache_x : 0; x + cw < tw && free_cells < n - 1; x += cw) ++free_cells;
    if (free_cells > 0) {
        capacity = int16_t(std::min<int32_t>(glyph_count + free_cells, 32767));
        glyphs.resize(size_t(capacity));
    }

    const uint16_t new_first = std::min(block_first, first), new_last = std::max(block_last, last);
    if (records.empty()) {
        records.assign(size_t(new_last - new_first + 1), GlyphBitmapRecord{});
    } else if (new_first != block_first || new_last != block_last) {
        std::vector<GlyphBitmapRecord> wider(size_t(new_last - new_first + 1));
        std::copy(records.begin(), records.end(), wider.begin() + (block_first - new_first));
        records.swap(wider);
    }
    block_first = new_first;
    block_last = new_last;
    const int32_t base = int32_t(bitmaps.size());
    for (int32_t i = 0; i < n; ++i) {
        GlyphBitmapRecord r = block[size_t(i)];
        if (advance_reduction && r.width) r.width = uint8_t(std::max(0, r.width - advance_reduction));
        r.offset = r.width ? r.offset + base : 0;
        records[size_t(first - block_first + i)] = r;
    }
    bitmaps.insert(bitmaps.end(), data + bitmap_at, data + size);
    return 1;
}

const GlyphBitmapRecord* Font::get_glyph_bitmap(uint32_t code) const {
    if (records.empty() || code < block_first || code > block_last) return nullptr;
    const GlyphBitmapRecord& r = records[code - block_first];
    return r.width ? &r : nullptr;
}

// ---- The glyph cache --------------------------------------------------------------

FontGlyph* Font::cache_glyph(const GlyphBitmapRecord& record, uint32_t code) {
    gfx::Texture* device = device_texture_of(texture);
    // The cache writes 16-bit texels only.
    if (!device || gfx::format_bytes(device->get_format()) != 2) return nullptr;
    if (record.width > cache_cell_width || record.height > cache_cell_height) return nullptr;
    const int tw = texture_width(), th = texture_height();
    if (cache_x + cache_cell_width >= tw) {
        cache_x = 0;
        cache_y = int16_t(cache_y + cache_cell_height);
    }
    FontGlyph* slot = nullptr;
    if (cache_y + record.height < th && glyph_count < capacity) {
        ++glyph_count;
        slot = &glyphs[size_t(glyph_count - 1)];
        *slot = FontGlyph{};
    } else if (FontGlyph* old = at(oldest)) {
        cache_x = old->x1;
        cache_y = old->y1;
        unlink(old);
        slot = old;
    } else {
        return nullptr;
    }
    slot->code = int32_t(code);
    slot->x1 = cache_x;
    slot->y1 = cache_y;
    slot->width = record.width;
    slot->height = record.height;
    slot->x2 = int16_t(slot->x1 + slot->width - 1);
    slot->y2 = int16_t(slot->y1 + slot->height - 1);
    slot->top = record.top;
    insert_newest(slot);
    if (!paint_cached_glyph(*slot, record)) {
        // Leaves the cell unused rather than showing a wrong glyph.
        slot->code = -1;
        return nullptr;
    }
    slot->width = cache_cell_width;
    slot->x2 = int16_t(slot->x1 + cache_cell_width - 1);
    cache_x = int16_t(cache_x + cache_cell_width);
    if (cache_x >= tw) {
        cache_x = 0;
        cache_y = int16_t(cache_y + cache_cell_height);
    }
    return slot;
}

bool Font::paint_cached_glyph(const FontGlyph& slot, const GlyphBitmapRecord& record) {
    gfx::Texture* device = device_texture_of(texture);
    const int w = cache_cell_width, h = record.height;
    if (slot.x1 < 0 || slot.y1 < 0 || slot.x1 + w > texture_width() || slot.y1 + h > texture_height())
        return false;
    gfx::Rect rect{slot.x1, slot.y1, slot.x1 + w, slot.y2 + 1};
    gfx::LockedRect lr;
    if (gfx::failed(device->lock_rect(0, &lr, &rect, 0))) return false;
    const uint8_t* bits = bitmaps.data() + record.offset + 4;
    const int blank = (w - record.width + 1) / 2;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(lr.bits) + int64_t(y) * lr.pitch;
        for (int x = 0; x < w; ++x) {
            uint16_t texel = 0;
            const int gx = x - blank;
            if (gx >= 0 && gx < record.width) {
                const int bit = y * record.width + gx;
                if (bits[bit >> 3] >> (bit & 7) & 1) texel = 0xFFFF;
            }
            row[x * 2] = uint8_t(texel);
            row[x * 2 + 1] = uint8_t(texel >> 8);
        }
    }
    device->unlock_rect(0);
    return true;
}

// ---- Glyph-table file ---------------------------------------------------------------

const char* parse_glyph_table(const uint8_t* data, int32_t size, int table_size, GlyphTableFile* out) {
    if (!data || size < glyph_table_header_size) return "too short";
    const int count = le::get_i16(data);
    if (count < 0 || count > max_glyph_table_glyphs || count > table_size)
        return "more glyphs than the table holds";
    if (glyph_table_header_size + int64_t(count) * glyph_table_record_size > size) return "truncated";
    out->newest_code = le::get_i32(data + 2);
    out->oldest_code = le::get_i32(data + 6);
    out->glyphs.assign(size_t(count), FontGlyph{});
    out->newer_codes.assign(size_t(count), 0);
    out->older_codes.assign(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        const uint8_t* p = data + glyph_table_header_size + i * glyph_table_record_size;
        FontGlyph& g = out->glyphs[size_t(i)];
        g.code = le::get_i32(p);
        g.top = le::get_i16(p + 4);
        g.x1 = le::get_i16(p + 6);
        g.y1 = le::get_i16(p + 8);
        g.x2 = le::get_i16(p + 10);
        g.y2 = le::get_i16(p + 12);
        g.width = le::get_i16(p + 14);
        g.height = le::get_i16(p + 16);
        out->newer_codes[size_t(i)] = le::get_i32(p + 18);
        out->older_codes[size_t(i)] = le::get_i32(p + 22);
    }
    return nullptr;
}

namespace {

// A cell of the glyph cache: in a column of cells, below the top of the
// grid's last cell row, inside the texture. The cache's first row starts at
// that row + the largest ink height, which a texture holding cached glyphs
// may scan taller than the one the table was written for.
bool in_cache_cell(const FontGlyph& g, const GlyphCacheLayout& l) {
    if (l.cell_width <= 0 || l.cell_height <= 0) return false;
    if (g.x1 < 0 || g.x1 % l.cell_width || g.x1 + l.cell_width > l.texture_width) return false;
    return g.y1 > l.last_row_y && g.y1 < l.texture_height;
}

// Cells in one column at least a cell height apart.
bool cells_apart(std::vector<std::pair<int, int>> cells, int cell_height) {
    std::sort(cells.begin(), cells.end());
    for (size_t i = 1; i < cells.size(); ++i)
        if (cells[i].first == cells[i - 1].first && cells[i].second - cells[i - 1].second < cell_height)
            return false;
    return true;
}

}  // namespace

const char* link_glyph_table(const GlyphCacheLayout& layout, GlyphTableFile* table) {
    std::vector<FontGlyph>& glyphs = table->glyphs;
    const int32_t n = int32_t(glyphs.size());
    // A code names the glyph that find_glyph gives among the file's glyphs:
    // its grid place when it holds it, else the first of that code.
    std::unordered_map<int32_t, int32_t> first_of;
    for (int32_t i = 0; i < n; ++i) first_of.emplace(glyphs[size_t(i)].code, i + 1);
    auto link = [&](int32_t code) -> int32_t {
        if (!code) return 0;
        const int64_t grid = int64_t(code) - layout.first_char;
        if (code <= layout.last_char && grid >= 0 && grid < n && glyphs[size_t(grid)].width > 0 &&
            glyphs[size_t(grid)].code == code)
            return int32_t(grid) + 1;
        const auto it = first_of.find(code);
        return it == first_of.end() ? -1 : it->second;
    };
    for (int32_t i = 0; i < n; ++i) {
        FontGlyph& g = glyphs[size_t(i)];
        g.newer = link(table->newer_codes[size_t(i)]);
        g.older = link(table->older_codes[size_t(i)]);
        if (g.newer < 0 || g.older < 0) return "a neighbour that names no glyph";
    }
    table->newest = link(table->newest_code);
    table->oldest = link(table->oldest_code);
    if (table->newest < 0 || table->oldest < 0) return "a list end that names no glyph";

    // From the newest along the older neighbours to the oldest, each glyph
    // once, each in a cache cell of its own; no other glyph is linked.
    std::vector<uint8_t> listed(size_t(n), 0);
    std::vector<std::pair<int, int>> cells;
    int32_t at = table->newest, newer = 0;
    while (at) {
        const FontGlyph& g = glyphs[size_t(at - 1)];
        if (listed[size_t(at - 1)]) return "a loop in the recently-used list";
        listed[size_t(at - 1)] = 1;
        if (g.newer != newer) return "neighbours that do not match";
        if (g.code >= layout.first_char && g.code <= layout.last_char)
            return "a grid glyph in the recently-used list";
        if (!in_cache_cell(g, layout)) return "a cached glyph outside the cache";
        cells.emplace_back(g.x1, g.y1);
        newer = at;
        at = g.older;
    }
    if (table->oldest != newer) return "list ends that do not match";
    if (!cells_apart(std::move(cells), layout.cell_height)) return "cached glyphs in one cell";
    for (int32_t i = 0; i < n; ++i)
        if (!listed[size_t(i)] && (glyphs[size_t(i)].newer || glyphs[size_t(i)].older))
            return "a linked glyph outside the recently-used list";
    return nullptr;
}

void Font::read_glyph_table_file() {
    const std::string path = std::string("RESOURCE\\") + name + ".fnt";
    if (!Misc::file_exists(path.c_str())) return;
    File f;
    if (!f.open(path.c_str(), 0)) return;
    const int32_t size = f.size();
    std::vector<uint8_t> data(size_t(std::max(size, 0)));
    const bool read = size > 0 && f.read(data.data(), uint32_t(size));
    f.close();
    // The file is read and checked whole before the font takes it; nothing
    // is cached yet, so the cache position is below the grid's last row.
    const GlyphCacheLayout layout{first_char,       last_char,         texture_width(),     texture_height(),
                                  cache_cell_width, cache_cell_height, cache_y - max_height};
    GlyphTableFile table;
    const char* refused =
        read ? parse_glyph_table(data.data(), size, std::max<int>(glyph_count, capacity), &table)
             : "cannot be read";
    if (!refused) refused = link_glyph_table(layout, &table);
    if (refused) {
        err.msg("Glyph table %s refused: %s.", path.c_str(), refused);
        return;
    }
    const int count = int(table.glyphs.size());
    if (glyphs.size() < size_t(count)) glyphs.resize(size_t(count));
    std::copy(table.glyphs.begin(), table.glyphs.end(), glyphs.begin());
    glyph_count = int16_t(count);
    newest = table.newest;
    oldest = table.oldest;
    // New glyphs go to the cells after the last one the file lists, never
    // over a glyph it holds.
    for (const FontGlyph* g = at(newest); g; g = at(g->older))
        if (g->y1 > cache_y || (g->y1 == cache_y && g->x1 + cache_cell_width > cache_x)) {
            cache_x = int16_t(g->x1 + cache_cell_width);
            cache_y = g->y1;
        }
}

int Font::save_cache_files(int skip_table) {
    const std::string source = std::string("INT6X4\\") + name + ".dds";
    gfx::Texture* device = device_texture_of(texture);
    if (!device || !Misc::file_exists(source.c_str())) return 0;
    uint8_t header[128];
    File in;
    if (!in.open(source.c_str(), 0)) return 0;
    const bool got_header = in.read(header, sizeof header);
    in.close();
    if (!got_header) return 0;

    gfx::SurfaceDesc desc;
    gfx::LockedRect lr;
    if (gfx::failed(device->get_level_desc(0, &desc)) || gfx::format_bytes(desc.format) != 2 ||
        gfx::failed(device->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY | gfx::LOCK_NO_DIRTY_UPDATE)))
        return 0;
    std::vector<uint8_t> out(header, header + sizeof header);
    for (uint32_t y = 0; y < desc.height; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(lr.bits) + int64_t(y) * lr.pitch;
        out.insert(out.end(), row, row + desc.width * 2);
    }
    device->unlock_rect(0);
    const std::string dds = std::string(name) + ".dds";
    File::remove(dds.c_str());
    File f;
    if (!f.create(dds.c_str(), 0) || !f.write(out.data(), uint32_t(out.size()))) return 0;
    f.close();
    if (skip_table) return 1;

    std::vector<uint8_t> table;
    auto code_of = [&](int32_t link) { return at(link) ? at(link)->code : 0; };
    put_i16(table, glyph_count);
    put_i32(table, code_of(newest));
    put_i32(table, code_of(oldest));
    for (int i = 0; i < glyph_count; ++i) {
        const FontGlyph& g = glyphs[size_t(i)];
        put_i32(table, g.code);
        for (int16_t v : {g.top, g.x1, g.y1, g.x2, g.y2, g.width, g.height}) put_i16(table, v);
        put_i32(table, code_of(g.newer));
        put_i32(table, code_of(g.older));
    }
    const std::string fnt = std::string(name) + ".fnt";
    File::remove(fnt.c_str());
    File t;
    if (!t.create(fnt.c_str(), 0) || !t.write(table.data(), uint32_t(table.size()))) return 0;
    t.close();
    return 1;
}
