// The common part of the game's screens and panels: shown or hidden, and a
// per-frame step that releases the screen's images 10000 ms after it was
// hidden.
#pragma once
#include <cstdint>

#include "game/TickStep.h"

class Screen : public TickStep {
  public:
    static constexpr uint32_t release_delay_ms = 10000;

    explicit Screen(const char* screen_name) : name(screen_name) {}
    virtual ~Screen() = default;

    virtual void show();
    virtual void hide();
    bool is_shown() const { return visible != 0; }
    virtual void process();

    const char* name;
    uint8_t visible = 0;
    uint8_t images_loaded = 0;
    uint32_t hide_time = 0;
};
