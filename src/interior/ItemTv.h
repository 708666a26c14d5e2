// A television item; the screen pictures "BIG_SCREEN_A01", "BIG_SCREEN_A02",
// ... from the texture cache are shared by all of them.
#pragma once

class Texture;

class ItemTv {
  public:
    static constexpr int max_textures = 99;

    // Takes the pictures up to the first that does not exist.
    static void load_textures();
    static void free_textures();
    static int get_texture_count() { return texture_count; }
    // 1-based; null outside 1 to the count.
    static Texture* get_texture(int n) { return n >= 1 && n <= texture_count ? textures[n - 1] : nullptr; }

  private:
    static inline Texture* textures[max_textures] = {};
    static inline int texture_count = 0;
};
