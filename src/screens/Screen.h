// The common part of the game's screens and panels: a panel that is shown or
// hidden, and a per-frame step that releases the screen's images 10000 ms
// after it was hidden. Until a screen's own subsystem builds it, its init
// and deinit only succeed and it neither draws nor takes input.
#pragma once
#include <cstdint>

#include "game/TickStep.h"
#include "ui/Panel.h"

class Texture;

class Screen : public Panel, public TickStep {
  public:
    static constexpr uint32_t release_delay_ms = 10000;

    explicit Screen(const char* screen_name) : name(screen_name) {}

    int init() override { return 1; }
    int deinit() override { return 1; }
    int on_detect(uint8_t) override { return 0; }
    int on_draw(uint8_t) override { return 0; }

    virtual void show();
    virtual void hide();
    bool is_shown() const { return is_visible() != 0; }
    virtual void process();
    // The screen's own 3D view, drawn by the view after the first 2D pass.
    virtual void render_view() {}

    // How a screen counts its release delay: hidden for longer than it, or
    // for at least that long.
    enum class ReleaseAt : uint8_t { past_delay, at_delay };
    // True when a screen hidden since `since` (0: no hide to count) has been
    // hidden for the release delay.
    static bool release_delay_over(bool shown, uint32_t since, ReleaseAt at = ReleaseAt::past_delay);
    // The same, and clears the stamp then, so that the images go once a hide.
    static bool release_due(bool shown, uint32_t& since, ReleaseAt at = ReleaseAt::past_delay);
    // Gives a texture of the screen back to the texture cache and clears the slot.
    template <class T>
    static void release(T*& texture) {
        give_back(texture);
        texture = nullptr;
    }

    const char* name;
    uint8_t images_loaded = 0;
    uint32_t hide_time = 0;

  private:
    static void give_back(Texture* texture);
};
