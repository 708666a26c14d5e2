// A television item; the animated screen textures are shared by all of them.
#pragma once

class ItemTv {
  public:
    static void load_textures() {}
    static void free_textures() {}
};
