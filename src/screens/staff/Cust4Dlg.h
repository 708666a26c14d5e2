// The customer dialogue screen of story scenes: two framed boxes at the lower
// left, the customer's above the chef's, each with the speaker's face in a
// small 3D view, the name on a tab, a text that types itself out and the
// answers the player clicks. Its chef button opens the chef picker.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "screens/Screen.h"
#include "screens/staff/FaceView.h"
#include "script/DialogSystem.h"
#include "ui/Button.h"

class Font;
class Texture;

class Cust4Dlg : public Screen {
  public:
    enum Side { customer_side = 0, chef_side = 1 };
    // Turn state: the customer's text typing, complete, the chef's turn,
    // the chef side clicked.
    enum Mode { mode_typing = 0, mode_customer_done = 1, mode_chef_turn = 2, mode_chef_clicked = 3 };
    struct Box {
        int16_t x = 0, y = 0, width = 0, height = 0;
        int16_t right() const { return int16_t(x + width - 1); }
        int16_t bottom() const { return int16_t(y + height - 1); }
    };

    static constexpr int16_t left = 20, bottom_margin = 275;
    static constexpr int16_t min_width = 400, customer_min_height = 105, chef_min_height = 120;
    static constexpr float typing_speed = 40.0f;
    // A text or choice keeps at most this many characters.
    static constexpr size_t max_text = 400;
    static constexpr int16_t grow_step = 20;
    // The text area: its offset in the box, the width less than the box's,
    // the room less than each box's height, and a choice's indent.
    static constexpr int16_t text_dx = 90, text_dy = 28, text_margin = 112, choice_indent = 15;
    static constexpr int16_t customer_room_margin = 48, chef_room_margin = 83;
    static constexpr int16_t widest_text_margin = 210, widest_box_margin = 70;
    static constexpr uint32_t dot_step_ms = 500, space_window_ms = 250;
    static constexpr float customer_camera_distance = 25.0f;
    static constexpr const char* texture_name = "Cust4Dlg";

    using Screen::Screen;
    ~Cust4Dlg() override;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;
    void render_view() override;

    int16_t get_chosen_chef() const { return chosen_chef; }
    void set_chosen_chef(int16_t unit) { chosen_chef = unit; }
    Button& get_chef_select_button() { return chef_select_button; }

    void clear_dialog(int side);
    // The object whose script gave the present texts; hide forgets it.
    void set_owner(const void* o) { owner = o; }
    // The script of `o` has ended: when the texts are its, the screen and
    // its chef picker close, as nobody would take them on. True when so.
    bool release_owner(const void* o);
    // Gives the side its text (a customer side also its speaker and face); 1.
    int add_text(int side, int32_t unit, const char* text);
    // The new choice's number on its side, hidden choices counted.
    int add_choice(const char* text, bool enabled, int side);
    // The choice the player clicked on the side, 0 while none or without a text.
    int get_choice(int side) const;
    // The wait of a choice: true once this frame's click chose one (or the
    // side has none to choose).
    bool detect_choice(int side);
    // The wait of a line: true when this frame's click came after every
    // present text had fully appeared.
    bool is_done() const;
    // Input without the mouse: choosing answer n of a side (from 1), and the
    // press that completes every text and goes on.
    void click_choice(int side, int n);
    void press_on();

    void set_layout(int16_t x, int16_t y, int16_t cw, int16_t ch, int16_t fw, int16_t fh);
    void fit_text();
    void load_customer_figure(int32_t unit);
    void load_chef_figure();

    const DialogLine* get_record(int side) const { return records[side & 1].get(); }
    const Box& get_box(int side) const { return boxes[side & 1]; }
    int get_mode() const { return mode; }
    int get_dot_frame() const { return dot_frame; }
    const FaceView& get_face(int side) const { return faces[side & 1]; }
    bool holds_texture() const { return texture != nullptr; }

    // The box's font; the game's "font_verdana_10" unless a test sets another.
    Font* font = nullptr;

  private:
    DialogLine& record_of(int side);
    int16_t name_width(int side) const;
    const char* chef_name() const;
    // Lays the side's text and enabled choices out; the height they need.
    int measure_side(int side);
    void grow_upwards(int side);
    // A choice row lies inside its box (the box stops growing at the top
    // edge of the screen and cuts the rest).
    bool choice_fits(int side, const DialogLine& choice) const;
    bool choice_hit(const DialogLine& choice) const;
    void complete_side(int side);
    void type_text(DialogLine& line, uint8_t layer);
    void draw_frame(int side);
    void draw_marker(int side, uint8_t layer);
    // False when a choice not done yet ends this pass.
    bool draw_side(int side, uint8_t layer);

    int16_t chosen_chef = 0;
    const void* owner = nullptr;
    Button chef_select_button;
    std::unique_ptr<DialogLine> records[2];
    Box boxes[2];
    FaceView faces[2];
    Texture* texture = nullptr;
    int8_t mode = mode_typing;
    uint8_t clicked = 0;
    float speed = typing_speed;
    int8_t dot_frame = 1;
    uint32_t dot_stamp = 0;
};
