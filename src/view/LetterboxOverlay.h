// The cinematics overlay: black bars, a caption and a picture over the view.
// For now its two fades, as far as scripts wait for them; the drawing comes
// with the screens' built-ins.
#pragma once
#include <cstdint>

#include "ui/Panel.h"

class LetterboxOverlay : public Panel {
  public:
    struct Fade {
        uint8_t mode = 0;  // 255 or 1: a fade that takes its duration
        uint8_t started = 0;
        uint32_t start = 0;
        uint32_t duration = 0;
        void begin(uint8_t fade_mode, uint32_t now, uint32_t ms);
        bool is_over(uint32_t now) const;
    };

    int init() override { return 1; }
    int deinit() override { return 1; }
    int on_detect(uint8_t) override { return 0; }
    int on_draw(uint8_t) override { return 0; }

    // The background fade is over.
    bool is_opening_done() const;
    // The caption fade is over.
    bool is_closing_done() const;

    Fade background_fade;
    Fade text_fade;
};

inline LetterboxOverlay cinematics_panel;
