// The interior edit bar under a restaurant storey: four tool buttons that
// switch the city view's item and room tools, a close button, the category
// and sub-category rows and the grid of entries (item sets, items, room
// types, wall and floor textures) that fit the part of the storey being
// furnished. Its edit mode is -2 for the open floor, else the ROOM kind of
// the room selected in the city view.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "screens/ModelPreview.h"
#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class ImageSet;
class Texture;
class Texture2D;
struct ItemSet;

// The interior panel: its category buttons, the buttons of the selected
// category's groups (sub-categories) and those of the selected group's
// entries, shown a page at a time from the first shown entry, each carrying
// its value (an entry button its table record); the selected category and
// group are 1-based places in their lists, 0 for none.
class InterIn : public Screen {
  public:
    static constexpr int16_t open_floor = -2;
    static constexpr int16_t entry_size = 56, wall_entry_height = 120, entry_gap = 8;
    // Groups with a meaning of their own: room types, wall and floor textures.
    static constexpr int group_rooms = 18, group_walls = 19, group_floors = 20;

    struct Choice {
        int value;
        const char* prefix;  // of its pictures
    };

    // What the information box shows of the selected entry: up to two
    // rating bars (rating 1 to 3 and its percent), the restaurant kind (0 to
    // 4 draw an icon) and whether a swatch stands for it.
    struct EntryInfo {
        bool shown = false;
        std::string name, description;
        int price = 0;
        int bar_count = 0;
        int bar_rating[2] = {}, bar_value[2] = {};
        int kind = -1;
        bool swatch = false;
    };

    using Screen::Screen;
    ~InterIn() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;

    // Rebuilds the three lists for the mode, keeping a wall or floor page.
    void set_edit_mode(int16_t mode);
    int16_t get_edit_mode() const { return edit_mode; }

    // The categories of an edit mode and the groups of a category, in
    // button order; empty for any other.
    static std::vector<Choice> categories_of(int mode);
    static std::vector<Choice> groups_of(int category);

    // A food lift (item class 8) goes only into a restaurant of more than
    // one storey: type 60 not above storey 1, type 61 not on it.
    static bool lift_offered(int item_class, int item_type, int storey, int storey_count);

    void build_category_list(bool keep);
    void build_group_list(bool keep);
    void build_entry_list();
    // The restrictions of the first scenarios and the tutorials.
    void update_button_states();

    const Button* selected_category_button() const { return pick(category_buttons, selected_category); }
    const Button* selected_group_button() const { return pick(group_buttons, selected_group); }
    const Button* selected_item_button() const { return pick(item_buttons, selected_item); }
    int category_value() const;
    int group_value() const;

    // The grid from the display mode; the wall page has one row less.
    int grid_rows() const;
    int grid_columns() const;
    int page_size() const { return grid_rows() * grid_columns(); }
    bool wall_page() const { return group_value() == group_walls; }
    // The visible page's buttons: [first_item, page_end()).
    int page_end() const;
    void scroll_to_row(int row);

    EntryInfo entry_info() const;
    // An entry of the category and group by its table record.
    static EntryInfo describe(int category, int group, int value);
    // A set's ratings: each the running average of the members that have it.
    static void average_set_ratings(const ItemSet& set, int values[3], bool present[3]);
    // A rating of 100 fills the 93 pixels of a bar.
    static int bar_width(int value) { return value > 0 ? value * 93 / 100 : 0; }
    // The box's title for the edit mode; null for none.
    static const char* title_of(int mode);
    // The mask's alpha over the source's colour, tiled; false when either
    // cannot be read as 32-bit pixels.
    static bool composite_swatch(Texture* source, Texture* mask, Texture2D* out);
    const Texture* get_swatch() const { return swatch_texture; }

    // ---- The turning 3D preview of the selected item or set ----
    static constexpr float preview_pitch = 0.5235988f, preview_distance = 100.0f;
    static constexpr float set_fit_start = 200.0f, item_fit_start = 300.0f;
    static constexpr float fit_ratio = 0.7f, fit_pixels = 95.0f;
    static constexpr float turn_per_ms = 0.0003f;
    static constexpr uint32_t preview_ambient = 0xAAAAAAAA;
    static constexpr int max_set_actors = 8;  // a set's members

    // The scene emptied within its bounds and lit again.
    void init_preview_scene();
    // The actors out and the scene emptied, lights and all.
    void clear_preview();
    // The selected entry's models in the scene, the camera fitted to them.
    void build_preview();
    bool has_preview() const;
    // The frame's turn, yaw less 0.0003 a millisecond.
    void turn_preview(uint32_t frame_ms);
    // A held left button pressed inside the view turns it by the drag; true
    // when the press lies inside.
    bool drag_preview();
    void render_view() override;
    ModelPreview& get_preview() { return preview; }
    int32_t get_preview_actor() const { return preview_actor; }
    int get_set_actor_count() const { return set_actor_count; }
    int32_t get_set_actor(int i) const { return i >= 0 && i < max_set_actors ? set_actors[i] : 0; }

    std::deque<Button> category_buttons, group_buttons, item_buttons;
    int selected_category = 0, selected_group = 0, selected_item = 0;
    int first_item = 0;  // 0-based
    // Mode 4 move an item, 3 delete an item, 9 move or resize a room
    // (add_room_button), 8 delete a room.
    Button adjust_item_button, delete_item_button, add_room_button, delete_room_button, close_button;
    VScrollBar item_scroll_bar, description_scroll_bar;
    uint8_t lists_built = 0;
    uint8_t description_ready = 0;

  private:
    static const Button* pick(const std::deque<Button>& list, int n) {
        return n >= 1 && n <= int(list.size()) ? &list[size_t(n - 1)] : nullptr;
    }
    static void free_list(std::deque<Button>& list);
    void add_choice(std::deque<Button>& list, const Choice& c, int16_t x, int16_t y, bool category);
    void add_entry(int value, const char* label, bool icon_font, const char* title, const char* help_text);
    void layout_page();
    int detect_list_click(std::deque<Button>& list, int& selected, bool category);
    int detect_entry_click();
    void hand_over(int value);
    void apply_texture(int value, bool wall);
    void draw_list(std::deque<Button>& list, uint8_t layer);
    void draw_background();
    void release_texture();
    void release_swatch();
    void draw_entry_info(uint8_t layer);
    void draw_swatch(int a, int b, int c, int d, const char* name);
    void set_help_texts();
    static int draw_entry(Button* b, uint8_t layer);
    static int draw_scroll_bar(ScrollBar* bar, uint8_t layer);

    int16_t edit_mode = 0;
    const ImageSet* image_set = nullptr;
    Texture* texture = nullptr;
    Texture* swatch_texture = nullptr;
    void open_preview();
    void remove_preview_actors();
    ModelPreview preview;
    int32_t preview_actor = 0;
    int32_t set_actors[max_set_actors] = {};
    int16_t set_actor_count = 0;
    int16_t shown_firm = 0;
    int last_tool_mode = 0;
};

extern InterIn interior_panel;
