// A texture name table (floor or wall textures) with its folder of
// player-made textures.
#pragma once
#include "game/ResTable.h"

class TextureRes : public ResTable {
  public:
    constexpr TextureRes(const char* table_name, const char* user_folder)
        : table_name(table_name), user_folder(user_folder) {}

    const char* get_table_name() const { return table_name; }
    const char* get_user_folder() const { return user_folder; }

  protected:
    void load() override {}
    void free_records() override {}

  private:
    const char* table_name;
    const char* user_folder;
};

inline TextureRes floor_texture_res("FLOOR_T", "USERDATA\\FLOOR_T\\");
inline TextureRes wall_texture_res("WALL_T", "USERDATA\\WALL_T\\");
