// The cinematics overlay of story scenes: black bars that leave a 16:9
// picture, a whole-screen fade to or from black, a faded picture in the
// middle of the screen and a dialogue line in the bottom bar. Scripts switch
// it on and set its fades; both views draw it with their other screens.
#pragma once
#include <cstdint>

#include "core/values/Rect.h"
#include "core/values/String.h"
#include "ui/Panel.h"

class Texture;

class LetterboxOverlay : public Panel {
  public:
    static constexpr int max_picture_name = 32;
    // Fade modes: the background fades to black (1) or from it (-1); the
    // picture fades in (1) or out (-1); 0 no fade (the picture fully shown).
    static constexpr int8_t fade_none = 0, fade_in = 1, fade_out = -1;

    // The bars from the screen size; the fades and the picture reference
    // cleared (without releasing it). Dialogue, picture name and the bars'
    // flag stay.
    int init() override;
    int deinit() override;
    int on_detect(uint8_t) override { return 0; }
    int on_draw(uint8_t layer) override;

    // Hides the mouse cursor and shows the panel.
    void start();
    // Releases the picture, shows the cursor, hides the panel; the fades
    // and the texts stay for the next start.
    void stop();

    void set_dialog(const char* text) { dialog = text ? text : ""; }
    void clear_dialog() { dialog.clear(); }
    const char* get_dialog() const { return dialog; }

    // A fade is armed here (start 0) and scheduled by the next draw, which
    // sets its start to that draw's time plus the delay.
    void set_background_fade(int8_t mode, int32_t duration, int32_t delay);
    void set_picture_fade(int8_t mode, int32_t duration, int32_t delay);
    bool is_background_fade_done() const;
    bool is_picture_fade_done() const;

    // Null and names over 32 characters change nothing; otherwise the held
    // picture is released and a non-empty name taken at once.
    void set_picture(const char* name);
    const char* get_picture_name() const { return picture_name; }
    const Texture* get_picture() const { return picture; }

    void set_bars_shown(bool shown) { bars_shown = shown ? 1 : 0; }
    bool are_bars_shown() const { return bars_shown != 0; }

    // Inclusive screen pixels.
    const Rect& get_top_bar() const { return top_bar; }
    const Rect& get_bottom_bar() const { return bottom_bar; }

  private:
    // A fade's schedule: armed while the start is 0.
    struct Fade {
        uint32_t start = 0;
        int8_t mode = fade_none;
        int32_t delay = 0;
        int32_t duration = 0;

        void set(int8_t fade_mode, int32_t ms, int32_t delay_ms);
        void schedule(uint32_t now);
        bool is_done(uint32_t now) const;
        // The fade's darkness or opacity 0..255 at `now`, for mode 1 or -1.
        int alpha(uint32_t now) const;
    };

    void draw_background_fade(uint32_t now);
    void draw_picture(uint32_t now);
    void release_picture();
    void take_picture();

    String dialog;
    Rect top_bar, bottom_bar;
    Fade background_fade, picture_fade;
    char picture_name[max_picture_name + 1] = {};
    Texture* picture = nullptr;
    int8_t bars_shown = 0;
};

inline LetterboxOverlay cinematics_panel;
