// The tips window: the tips the game has offered so far, by category, with
// a light that shows whether the shown tip was read. A tip on show for more
// than a second counts as read; opening the window jumps to the newest
// unread tip.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "screens/Screen.h"
#include "ui/Button.h"

class ImageSet;
class Texture;

class TipsIn : public Screen {
  public:
    static constexpr int16_t window_width = 312, window_height = 200;
    static constexpr int category_count = 9;
    static constexpr int16_t entry_pitch = 16;
    static constexpr uint32_t read_after_ms = 1000;

    enum ButtonId : int {
        bt_ok,
        bt_next_tip,
        bt_previous_tip,
        bt_next_category,
        bt_previous_category,
        bt_count
    };

    // One tip type's list: the offered tips' ids in list order, the shown
    // position (from 1, 0 none) and its drop-down entry.
    struct Category {
        int16_t current = 0;
        Button entry;
        std::vector<int16_t> tips;
    };

    using Screen::Screen;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;
    // The open drop-down list over the other screens.
    void draw_top(uint8_t layer);

    void build_lists();
    void clear_lists();
    // The steps of the arrows; nothing while no category is current.
    void step_category(bool forward);
    void step_tip(bool forward);

    int16_t origin_x() const;
    int16_t origin_y() const;
    // The category's block, null outside 1..9.
    Category* category(int n);
    const Category* category(int n) const;
    // The offered tip's id shown now, 0 when none.
    int16_t shown_tip() const;
    // The categories the drop-down lists, in order.
    std::vector<int> listed_categories() const;

    Texture* texture = nullptr;
    const ImageSet* image_set = nullptr;
    std::array<Button, bt_count> buttons;
    int16_t current_category = -1;
    uint8_t list_open = 0;
    uint8_t lists_built = 0;
    int16_t other_categories = 0;
    uint32_t shown_stamp = 0;
    uint32_t hide_stamp = 0;
    std::array<Category, category_count> categories;

  private:
    int count_filled() const;
    // The type of an offered tip's record, 0 when it has none of 1..9.
    static int category_of(int tip_id);
    bool detect_category_list();
    void draw_category_list(uint8_t layer);
    void draw_category_names();
    void draw_frame();
    void draw_texts();
    void release_texture();
};

extern TipsIn tips_panel;
