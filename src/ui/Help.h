// Context help: a small box next to the cursor when it rests over an item
// with help. Screens register the item under the cursor every frame while
// they draw (a help key of "HELP.RES", or a direct title and text); the views
// call draw last, which shows the box and forgets the item. Areas listed in
// the file show their help without any screen registering them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// One entry of the help file: a key, or three screen areas (one per screen
// layout; x3 = -1 for a rectangle, else a triangle), a title and a text.
struct HelpEntry {
    char key[9] = {};
    int16_t areas[3][6] = {};
    char title[61] = {};
    const char* text = nullptr;  // in the help's text buffer
    int16_t text_length = 0;
};

class Help {
  public:
    static constexpr int max_entries = 600;
    static constexpr uint32_t title_after_ms = 200;
    static constexpr uint32_t text_after_ms = 800;
    // Layout of the boxes.
    static constexpr int wrap_width = 390;
    static constexpr int line_gap = 4;

    Help() = default;
    ~Help() { free(); }
    Help(const Help&) = delete;
    Help& operator=(const Help&) = delete;

    // Reads "RESOURCE\" + name once; a missing file leaves the table empty.
    void load(const char* name);
    void free();
    bool is_loaded() const { return loaded != 0; }
    // The entries of a help text (exposed for the fuzz target and tests);
    // messages about a damaged text name it `name`.
    void parse(const char* text, int32_t size, const char* name = "HELP.RES");

    void set_item(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* key, int16_t x3 = -1,
                  int16_t y3 = -1);
    void set_item_text(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* title, const char* text,
                       int16_t x3 = -1, int16_t y3 = -1);
    const HelpEntry* find(const char* key) const;
    // Runs the rest timer; true while a box is shown.
    bool update();
    void draw(int layer);
    void draw_box(int x, int y, const char* title, const char* text, int layer);

    int get_entry_count() const { return entry_count; }
    const HelpEntry* get_entry(int i) const {
        return i >= 0 && i < entry_count ? &entries[size_t(i)] : nullptr;
    }
    int get_state() const { return state; }
    const char* get_key() const { return key; }
    const char* get_title() const { return title; }

  private:
    const HelpEntry* find_area_entry() const;
    void clear_item();

    uint8_t loaded = 0;
    char title[81] = {};
    char text[401] = {};
    char key[9] = {};
    int16_t centre_x = 0, centre_y = 0;
    int16_t area[6] = {};
    int16_t previous_area[6] = {};
    int16_t last_mouse_x = 0, last_mouse_y = 0;
    uint32_t rest_start = 0;
    int16_t entry_count = 0;
    int16_t first_key_entry = -1, key_entries_end = -1;
    int16_t first_area_entry = -1, area_entries_end = -1;
    std::vector<HelpEntry> entries;
    std::vector<char> text_buffer;
    uint8_t state = 0;
};

extern Help help;
