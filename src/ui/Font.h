// A bitmap font drawn from a texture of glyph cells. The glyph table comes
// from scanning each cell for ink, or from a glyph-table file; characters
// beyond the grid (double-byte codes) come from 1-bit glyph blocks and are
// painted on demand into free cells of the texture, reused least recently
// drawn first. The text operations (measure, draw, wrap) are in FontText.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/values/Color.h"

class Texture;

// One glyph: its ink rectangle in the texture and its drawn size. The
// recently-used links of cached glyphs are table positions + 1 (0 none).
struct FontGlyph {
    int16_t top = 0;
    int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int16_t width = 0, height = 0;
    int32_t code = 0;
    int32_t newer = 0, older = 0;
};

// A glyph of a glyph block: its 1-bit bitmap starts 4 bytes after `offset`
// in the font's bitmap buffer; width 0 means the code has no glyph.
struct GlyphBitmapRecord {
    uint8_t top = 0, width = 0, height = 0;
    int32_t offset = 0;
};

// On-disk sizes.
constexpr int glyph_block_header_size = 10;
constexpr int glyph_bitmap_record_size = 7;
constexpr int glyph_table_header_size = 10;
constexpr int glyph_table_record_size = 26;
// A glyph-table file lists at most this many glyphs.
constexpr int max_glyph_table_glyphs = 10000;

// A glyph-table file as read: the glyphs with their neighbours' codes, and
// once linked, the neighbours and list ends as table positions + 1.
struct GlyphTableFile {
    std::vector<FontGlyph> glyphs;
    std::vector<int32_t> newer_codes, older_codes;
    int32_t newest_code = 0, oldest_code = 0;
    int32_t newest = 0, oldest = 0;
};
// Reads a glyph-table file for a table of `table_size` records; null when
// read, else why it was refused.
const char* parse_glyph_table(const uint8_t* data, int32_t size, int table_size, GlyphTableFile* out);

// Where a font keeps its glyphs: the grid's code range, the texture, and the
// cells of the glyph cache (cell size 0 without a glyph block), whose rows
// lie below the top of the grid's last cell row, `last_row_y`.
struct GlyphCacheLayout {
    uint16_t first_char = 0, last_char = 0;
    int texture_width = 0, texture_height = 0;
    int cell_width = 0, cell_height = 0;
    int last_row_y = 0;
};
// Resolves the neighbours' codes of a read table and checks that its cached
// glyphs form one recently-used list, each in a cache cell of its own; null
// when sound, else why the table was refused.
const char* link_glyph_table(const GlyphCacheLayout& layout, GlyphTableFile* table);

class Font {
  public:
    Font() = default;
    // Leaves the texture to deinit: the global fonts outlive the texture cache.
    ~Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Scans the texture's grid; a missing or unready texture is fatal.
    int init(const char* texture_name, int cell_width, int cell_height, int cells_per_row, int first_char,
             int last_char, int cell_gap, int letter_spacing, int advance_reduction);
    int deinit();
    bool is_loaded() const { return loaded != 0; }

    FontGlyph* find_glyph(uint32_t code);
    void touch_glyph(FontGlyph* glyph);
    int get_height_scaled(float scale) const;
    int get_space_width_scaled(float scale) const;

    // Glyph blocks: every entry of an indexed archive, one whole file, or the
    // files a list names (one a line, folder + line). 1 when added.
    int load_glyph_resource(const char* archive_path);
    int load_glyph_file(const char* path);
    int load_glyph_file_list(const char* list_file, const char* folder);
    // A damaged block is refused (0) with a warning naming `source`.
    int add_glyph_block(const uint8_t* data, int32_t size, const char* source = "glyph block");
    const GlyphBitmapRecord* get_glyph_bitmap(uint32_t code) const;

    // Writes name + ".dds" (the texture as 16-bit texels, with the header of
    // "INT6X4\" + name + ".dds") and, unless skip_table, name + ".fnt".
    int save_cache_files(int skip_table);

    // ---- Text operations ----
    int16_t get_text_width(const char* text, int max_chars = -1, int wrap_width = 0, int upper = 0,
                           float sx = 1.0f);
    int get_lines_height(int line_gap, float sy = 1.0f) const;
    int draw_text(int x, int y, const char* text, Color colour, int clip_x2 = -1, int upper = 0,
                  int colour_mode = 1, int alpha_mode = 2, int filter_mode = 0, float sx = 1.0f,
                  float sy = 1.0f);
    int draw_text_right(int right_x, int y, const char* text, Color colour, int upper = 0,
                        int colour_mode = 1, int alpha_mode = 2, int filter_mode = 0, float sx = 1.0f,
                        float sy = 1.0f);
    int draw_text_centered(int x1, int y1, int x2, int y2, const char* text, Color colour, int upper = 0,
                           int colour_mode = 1, int alpha_mode = 2, int filter_mode = 0, float sx = 1.0f,
                           float sy = 1.0f);
    int draw_text_vcentered(int x, int y1, int y2, const char* text, Color colour, int clip_x2 = -1,
                            int upper = 0, int colour_mode = 1, int alpha_mode = 2, int filter_mode = 0,
                            float sx = 1.0f, float sy = 1.0f);
    int draw_glyph(int x, int y, uint32_t code, Color colour, int colour_mode = 1, int alpha_mode = 2,
                   int filter_mode = 0, int rotation = 0, int x2 = -1, int y2 = -1);
    int draw_text_wrapped(int x1, int y1, int x2, int y2, const char* text, Color colour, int line_gap = 0,
                          int first_line = 1, int draw = 1, int colour_mode = 1, int alpha_mode = 2,
                          int filter_mode = 0, float sx = 1.0f, float sy = 1.0f, int highlight = 0,
                          int max_glyphs = -1);
    int measure_text_wrapped(int x1, int y1, int x2, int y2, const char* text, int line_gap, int* total_lines,
                             int* lines_per_page, float sx = 1.0f, float sy = 1.0f);
    int draw_text_box(int x1, int y1, int x2, int y2, const char* text, Color colour, int line_gap = 0,
                      int upper = 0, int colour_mode = 1, int alpha_mode = 2, int filter_mode = 0,
                      float sx = 1.0f, float sy = 1.0f, int alignment = 1);

    // Results of the last layout, shared by all fonts: the line count of the
    // last get_text_width, and the line count, the position where drawing
    // stopped and the y below the last line of the last draw_text_wrapped.
    static inline int text_lines = 0;
    static inline int wrapped_lines = 0;
    static inline const char* wrapped_stop = nullptr;
    static inline int wrapped_end_y = 0;

    static constexpr int max_name = 36;
    // The colour of highlighted wrapped text.
    static constexpr Color highlight_colour{255, 204, 0, 255};

    uint8_t loaded = 0;
    char name[max_name + 1] = {};
    Texture* texture = nullptr;
    uint16_t first_char = 0, last_char = 0;
    int16_t max_width = 0, max_height = 0;
    int16_t ink_height = 0;
    int16_t line_height = 0;
    int16_t space_width = 0;
    int16_t letter_spacing = 0;
    int16_t advance_reduction = 0;
    int16_t glyph_count = 0;
    uint16_t block_first = 0xFFFF, block_last = 0;
    int16_t capacity = 0;
    int16_t cache_x = 0, cache_y = 0;
    int16_t cache_cell_width = 0, cache_cell_height = 0;
    int32_t newest = 0, oldest = 0;  // table positions + 1, 0 none

    const std::vector<FontGlyph>& get_glyphs() const { return glyphs; }
    const std::vector<uint8_t>& get_bitmap_buffer() const { return bitmaps; }

  private:
    void scan_grid(const uint8_t* bits, int32_t pitch, int texel_bytes, int cell_width, int cell_height,
                   int cells_per_row, int gap);
    void read_glyph_table_file();
    FontGlyph* find_loaded_glyph(uint32_t code);
    FontGlyph* cache_glyph(const GlyphBitmapRecord& record, uint32_t code);
    bool paint_cached_glyph(const FontGlyph& slot, const GlyphBitmapRecord& record);
    bool is_grid_code(uint32_t code) const { return code >= first_char && code <= last_char; }
    FontGlyph* at(int32_t link) {
        return link > 0 && link <= glyph_count ? &glyphs[size_t(link - 1)] : nullptr;
    }
    int32_t link_of(const FontGlyph* g) const { return int32_t(g - glyphs.data()) + 1; }
    void unlink(FontGlyph* g);
    void insert_newest(FontGlyph* g);
    int texture_width() const;
    int texture_height() const;

    // Text helpers.
    int advance_of(uint32_t ch, float sx, FontGlyph** glyph);
    int draw_glyph_quad(FontGlyph* g, int x, int y, int advance, Color colour, int colour_mode,
                        int alpha_mode, int filter_mode, float sy);

    std::vector<FontGlyph> glyphs;
    std::vector<uint8_t> bitmaps;
    std::vector<GlyphBitmapRecord> records;  // block_first..block_last
};

extern Font font_verdana, font_zapf, font_square, font_bodoni, font_impact, font_glass, font_blacklight,
    font_baker;
// The font of titles and captions unless a screen picks another.
extern Font* default_font;
// The fonts of the screens' button labels, plain and under the mouse.
extern Font* label_font;
extern Font* label_highlight_font;
