// The floor or wall textures of restaurant interiors: the rows of a data-set
// table ("FLOOR_T", "WALL_T") and the bitmaps the player put in a folder of
// USERDATA.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct TextureRecord {
    char name[33];  // in the texture cache
    char display_name[33];
    int8_t restaurant_kind;  // -1 for any
    int16_t width;           // in tiles
    int16_t height;
    int16_t placement_codes[5];  // -1 any, -2 floor, -3 ground, else a room type
};

class TextureRes : public ResTableOf<TextureRecord> {
  public:
    static constexpr int player_texture_size = 2;

    constexpr TextureRes(const char* table_name, const char* player_folder)
        : ResTableOf("texture_res"), table_name(table_name), player_folder(player_folder) {}

    // Loads the table, then the player folder's bitmaps (none for a null
    // folder), and keeps both names; without arguments the names it has.
    using ResTable::init;
    void init(const char* table_name, const char* player_folder);
    const char* get_table_name() const { return table_name; }
    const char* get_user_folder() const { return player_folder; }
    TextureRecord* get_texture(int32_t n) const { return get(n); }

    // The first record of the name, case ignored; 0 when none.
    int find_name(const char* name) const;
    // The record of the name and size; unless exact only, the record of the
    // name whose width-to-height ratio is nearest the size's (the earlier on
    // a tie); 0 when none.
    int find_texture(const char* name, int width, int height, bool exact_only) const;
    // The record goes with the placement (0 is accepted everywhere) and the
    // restaurant kind (-1 on either side suits all).
    bool accepts_placement(const TextureRecord& texture, int placement, int restaurant_kind) const;
    // From record start on, wrapping to record 1 after the last, the first
    // record that accepts placement and kind; 0 when none.
    int find_next_texture(int placement, int restaurant_kind, int start) const;
    // The name of the texture's small preview: name + "-s", in a buffer the
    // next call overwrites.
    static const char* get_small_name(const char* name);

  protected:
    void load() override;

  private:
    void add_player_textures();

    const char* table_name;
    const char* player_folder;
};

extern TextureRes floor_texture_res;
extern TextureRes wall_texture_res;
