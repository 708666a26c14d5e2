// A television item (class 6, type 56); the screen pictures
// "BIG_SCREEN_A01", "BIG_SCREEN_A02", ... from the texture cache are shared
// by all of them.
#pragma once
#include <cstdint>

#include "interior/items/ItemKinds.h"

class Firm;
class Texture;

class ItemTv : public Item {
  public:
    ZM_ITEM_OWN_BYTES(1);
    static constexpr int max_textures = 99;
    static constexpr float screen_period = 10.0f;  // game minutes a picture shows
    static constexpr const char* screen_texture_name = "BIG_SCREEN_A";

    ItemTv* as_tv() override { return this; }

    // Takes the pictures up to the first that does not exist.
    static void load_textures();
    static void free_textures();
    static int get_texture_count() { return texture_count; }
    // 1-based; null outside 1 to the count.
    static Texture* get_texture(int n) { return n >= 1 && n <= texture_count ? textures[n - 1] : nullptr; }

    // The picture to show at that minute of the day: 0 while the restaurant
    // is closed (no restaurant counts as open) or there are no pictures.
    int get_picture(const Firm* firm, float minute) const;
    // The screen of the mesh for the floor's restaurant and the game clock;
    // materials showing a screen texture change only with the picture.
    void update_screen(Plane* mesh);
    void update_screen(Plane* mesh, const Firm* firm, float minute);

    uint8_t picture = 0;  // 0 the plain screen

  private:
    static inline Texture* textures[max_textures] = {};
    static inline int texture_count = 0;
};
