// The flare of a bright light source: a row of pictures of the "LFLARE"
// image set along the line from the source's screen position through a
// centre point, fading as the source leaves the screen. It draws through
// the 2D layer, so it lives with it above the engine.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "core/values/String.h"

class ImageSet;
class Texture;

struct LensFlareElement {
    Color colour;  // alpha: the element's full opacity
    int16_t size;  // edge of the square picture in pixels
    // 1 on the source, 0 on the centre point, negative beyond it.
    float position_factor;
    String image;
};

class LensFlare {
  public:
    LensFlare() = default;
    ~LensFlare() = default;
    LensFlare(const LensFlare&) = delete;
    LensFlare& operator=(const LensFlare&) = delete;

    void init(int16_t fade_range, float base_fade, float full_fade, int16_t centre_x, int16_t centre_y);
    void deinit();
    void add_element(Color colour, int16_t size, float position_factor, const char* image);
    void draw(int16_t x, int16_t y, float intensity);

    int16_t get_count() const { return count; }
    const LensFlareElement* get_element(int i) const { return i >= 0 && i < count ? elements + i : nullptr; }
    // The fade for a source that far off the screen.
    float fade_for(int16_t outside) const;

    static void acquire_texture();
    static void release_texture();

  private:
    LensFlareElement* elements = nullptr;
    int16_t count = 0;
    int16_t fade_range = 0;
    float base_fade = 0;
    float full_fade = 0;
    int16_t centre_x = 0, centre_y = 0;

    static inline int16_t use_count = 0;
    static inline Texture* texture = nullptr;
};

// The pictures of every lens flare; the game loads it from "LFLARE".
extern ImageSet lens_flare_images;
