// The cinematic overlay: the black bars and caption over the view. For now
// its two fades, as far as scripts wait for them; drawing comes with the
// screens' built-ins.
#pragma once
#include <cstdint>

class LetterboxOverlay {
  public:
    struct Fade {
        uint8_t mode = 0;  // 255 or 1: a fade that takes its duration
        uint8_t started = 0;
        uint32_t start = 0;
        uint32_t duration = 0;
        void begin(uint8_t fade_mode, uint32_t now, uint32_t ms);
        bool is_over(uint32_t now) const;
    };

    // The background fade is over.
    bool is_opening_done() const;
    // The caption fade is over.
    bool is_closing_done() const;

    Fade background_fade;
    Fade text_fade;
};

extern LetterboxOverlay letterbox_overlay;
