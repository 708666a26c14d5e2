#include "view/LetterboxOverlay.h"

#include "core/values/Misc.h"

void LetterboxOverlay::Fade::begin(uint8_t fade_mode, uint32_t now, uint32_t ms) {
    mode = fade_mode;
    started = 1;
    start = now;
    duration = ms;
}

bool LetterboxOverlay::Fade::is_over(uint32_t now) const {
    if (mode != 255 && mode != 1) return true;
    return started && now - start >= duration;
}

bool LetterboxOverlay::is_opening_done() const {
    return background_fade.is_over(Misc::get_time());
}

bool LetterboxOverlay::is_closing_done() const {
    return text_fade.is_over(Misc::get_time());
}
