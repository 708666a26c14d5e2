// The chef picker of the customer dialogue: the selected restaurant's chefs
// as a row of portrait buttons, with the selected chef's name, restaurant,
// fame, skill, skill grid and recipe experience by course. A double click
// makes that chef the one who speaks in the dialogue and closes the picker.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class Texture;
class UnitChef;

class Cust4Sel : public Screen {
  public:
    static constexpr int16_t panel_width = 464, panel_height = 256;
    static constexpr int visible_chefs = 6, visible_lines = 5;
    static constexpr int16_t button_step = 72, line_step = 16;
    static constexpr int gauge_span = 57, grid_span = 19, experience_bar = 10;
    static constexpr uint32_t select_step_ms = 110;
    static constexpr int course_count = 5;

    // A row of the experience list: a course heading or a recipe entry.
    struct SkillLine {
        enum Kind : uint8_t { heading = 0, recipe = 1 };
        uint8_t kind = heading;
        int16_t value = 0;  // the course 1..5, or the entry of the chef's experience list (from 1)
    };

    using Screen::Screen;
    ~Cust4Sel() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;

    void build_chef_list();
    void build_skill_lines(int32_t chef_unit);
    // The chef of button n (from 1), null outside or when gone.
    UnitChef* get_button_chef(int n) const;
    const SkillLine* get_line(int n) const;

    int get_button_count() const { return int(buttons.size()); }
    const Button* get_button(int n) const;
    int get_line_count() const { return int(lines.size()); }
    int16_t get_selected() const { return selected; }
    int get_select_frame() const { return select_frame; }
    HScrollBar& get_chef_bar() { return chef_bar; }
    VScrollBar& get_lines_bar() { return lines_bar; }
    // The buttons of the visible window, in order from the bar's position.
    int first_visible_button() const;
    int last_visible_button() const;
    bool holds_textures() const { return texture || face_texture; }

    // The portrait's picture name in the face set for a chef; false when it
    // has none (a head record without a '0').
    static bool portrait_name(const UnitChef& chef, char* out, int size);
    // The same for a person of a unique model (non-zero) or of a head model.
    static bool portrait_name_of(int16_t unique_model, int16_t head, char* out, int size);

  private:
    int16_t left() const { return x1; }
    int16_t top() const { return y1; }
    void release_textures();
    void place_visible_buttons();
    void select_button(int n);
    void draw_background(uint8_t layer);
    void draw_chef_details(const UnitChef& chef, uint8_t layer);
    void draw_lines(uint8_t layer);
    static int draw_chef_button(Button* button, uint8_t layer);
    static int draw_chef_row_bar(ScrollBar* bar, uint8_t layer);
    static int draw_lines_bar(ScrollBar* bar, uint8_t layer);

    Texture* texture = nullptr;
    Texture* face_texture = nullptr;
    Button close_button;
    HScrollBar chef_bar;
    VScrollBar lines_bar;
    int16_t selected = 0;
    int16_t select_frame = 1;
    uint32_t select_stamp = 0;
    std::vector<std::unique_ptr<Button>> buttons;
    std::vector<SkillLine> lines;
};
