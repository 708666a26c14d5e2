// The dialogue box in the lower left of the screen: the speaker's name in
// its top edge, the text typed out character by character and, under a
// question, the answers the player can click.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Button.h"
#include "ui/ImageSet.h"

class Font;
class Texture;

// One dialogue, or one answer line of a dialogue.
class DialogLine {
  public:
    std::string speaker;  // empty for an answer
    std::string text;
    int16_t x = 0, y = 0;  // inside the box, from its corner
    int16_t width = 0, height = 0;
    float shown = 0;  // characters shown so far
    uint8_t done = 0;
    uint8_t visible = 1;  // 0: an answer shown only in the debug mode
    std::vector<std::unique_ptr<DialogLine>> answers;
    int32_t chosen = 0;  // the answer clicked, 0 while none

    int16_t get_right() const { return int16_t(x + width - 1); }
    int16_t get_bottom() const { return int16_t(y + height - 1); }
    // The text's length in characters of the code page.
    int32_t get_length() const;
    // Draws in the passes of `pass_flags`; typing advances in the text pass
    // by frame_ms at `speed` characters a second.
    void draw(int16_t box_x, int16_t box_y, float speed, int pass_flags, Font& font, uint32_t frame_ms);
};

class DialogSystem {
  public:
    static constexpr int default_width = 400, default_height = 150;
    static constexpr float default_speed = 40;
    static constexpr uint32_t texture_keep_ms = 10000;
    static constexpr uint32_t dot_frame_ms = 500;
    static constexpr const char* texture_name = "DLGSYS";

    DialogSystem() = default;
    ~DialogSystem();
    DialogSystem(const DialogSystem&) = delete;
    DialogSystem& operator=(const DialogSystem&) = delete;

    void init();
    void deinit();
    bool is_initialised() const { return initialised != 0; }

    // The dialogue's number. x1 = -1 places the text in the standard area.
    int add_dialog(int32_t unit_id, const char* text, int16_t x1 = -1, int16_t y1 = -1, int16_t x2 = -1,
                   int16_t y2 = -1);
    // The answer's number in its dialogue, 0 when the dialogue is gone.
    int add_choice(int dialog, const char* text, uint8_t visible = 1, int16_t x1 = -1, int16_t y1 = -1,
                   int16_t x2 = -1, int16_t y2 = -1);
    // Destroys dialogue n; its number stays in use, empty.
    void remove_dialog(int n);
    void clear();
    // The object a script runs for (a customer, the game) whose lines the
    // box now shows; clear forgets it.
    void set_owner(const void* o) { owner = o; }
    const void* get_owner() const { return owner; }
    // The script of `o` has ended: nobody takes its lines on, so the box
    // drops them when they are its. True when it did.
    bool release_owner(const void* o);

    DialogLine* get_dialog(int n) const;
    // The dialogue numbers in use, emptied numbers included.
    int get_dialog_count() const { return int(dialogues.size()); }
    int get_choice(int n) const;
    // Both also take a press that reached the box in an earlier frame whose
    // script did not look (the script's unit was not processed then): the
    // press is held until a script takes it or the box's texts change.
    bool is_done() const;
    bool detect_choice(int n);
    // The frame's input; `taken`: another screen already used it. True when
    // the box used it.
    bool detect(bool taken);
    // Pass flags: 1 pictures, 2 lines, 4 text.
    void draw(int pass_flags);
    void layout();

    bool is_debug_mode() const { return debug_mode != 0; }
    void set_debug_mode(bool on);
    bool holds_texture() const { return texture != nullptr; }
    int16_t get_x() const { return x; }
    int16_t get_y() const { return y; }
    int16_t get_width() const { return width; }
    int16_t get_height() const { return height; }
    float get_speed() const { return speed; }

    // The font of the box's texts; the game's "font_verdana_10" unless a
    // test sets another.
    Font* font = nullptr;

  private:
    bool shows(const DialogLine& answer) const { return answer.visible || debug_mode; }
    bool has_live_dialog() const;
    // Every text and every shown answer typed out: a press now goes on.
    bool all_typed() const;
    int16_t standard_y() const;
    int lines_height(const std::string& text, int wrap_width);
    void draw_frame(const DialogLine& d);
    void draw_indicator();
    void draw_answers(DialogLine& d, int pass_flags, uint32_t frame_ms);

    uint8_t initialised = 0;
    uint8_t advance = 0;
    // A go-on press not yet taken by a script, at its place.
    mutable uint8_t held_press = 0;
    int32_t held_x = 0, held_y = 0;
    float speed = default_speed;
    uint8_t debug_mode = 0;
    std::vector<std::unique_ptr<DialogLine>> dialogues;
    const void* owner = nullptr;
    uint32_t last_drawn = 0;
    uint32_t last_text_time = 0;
    Texture* texture = nullptr;
    ImageSet* image_set = nullptr;
    Button arrow_button;
    int16_t x = 15, y = 0;
    int16_t width = default_width, height = default_height;
    uint8_t dot_frame = 1;
    uint32_t dot_time = 0;
};

extern DialogSystem dialog_system;
// The image set "DLGSYS": the box's frame, answer marks, indicator and arrow.
extern ImageSet dialog_system_res;
