// The adventure panel at the top left of the city view: the places open in
// every city, six rows at a time, with the player's main chef's face. Fly
// (or a double click on a row) sends the camera to the place's building;
// the city view's flight then opens the place view, or the contest
// registration for a place with an active contest.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "screens/Screen.h"
#include "ui/Button.h"
#include "ui/ScrollBar.h"

class ImageSet;
class PlaceBui;
class Texture;

class AdventurePanel : public Screen {
  public:
    static constexpr int max_locations = 200;
    static constexpr int max_chefs = 300;
    static constexpr int16_t rows_x = 88, rows_top = 84, row_height = 16, last_row_top = 164;
    static constexpr int shown_rows = 6;
    static constexpr int32_t key_esc = 27;
    // The cursor while the flight is prepared.
    static constexpr int wait_cursor = 8;
    // The floor cells of a place the flight creates.
    static constexpr int16_t new_place_cells = 150;

    struct LocationRow {
        Button button;
        int16_t place = 0;  // place building within its city, from 1
        int16_t city = 0;
    };
    struct ChefEntry {
        Button face;
        int16_t unit = 0;
        int16_t firm = 0;  // the restaurant's number within the player's company
    };

    using Screen::Screen;

    int init() override;
    int deinit() override;
    int on_detect(uint8_t flag) override;
    int on_draw(uint8_t layer) override;
    void show() override;
    void hide() override;
    void process() override;

    // Takes the textures and builds both lists again; the main chef is
    // selected.
    void refresh();
    void clear_selection() { selection = 0; }
    uint8_t get_flag() const { return state; }

    void build_location_list();
    void build_chef_list();
    // The flight to the selected place; nothing without chefs or a selected
    // place.
    void fly_to_selected();
    // The chef entry whose face is drawn, null when it is not to be shown.
    const ChefEntry* shown_chef() const;

    int location_count() const { return locations; }
    const LocationRow& location(int i) const { return rows[std::size_t(i)]; }
    int chef_count() const { return chefs; }
    const ChefEntry& chef(int i) const { return chef_entries[std::size_t(i)]; }

    Button close_button;
    Button fly_button;
    VScrollBar location_scroll;
    // The open flag; while set the space key does not select restaurants.
    uint8_t state = 0;
    uint8_t location_list_built = 0;
    uint8_t chef_list_built = 0;
    const ImageSet* image_set = nullptr;
    const ImageSet* face_set = nullptr;
    std::array<Texture*, 2> textures{};
    uint32_t hide_stamp = 0;
    int16_t selected_city = 0;
    int16_t selected_place = 0;
    int selection = 0;  // the selected chef, 0-based in the chef entries

  private:
    bool detect_location_list();
    void draw_location_rows(uint8_t layer);
    void draw_texts();
    void release_textures();
    PlaceBui* selected_building() const;

    std::array<LocationRow, max_locations> rows;
    int16_t locations = 0;
    std::array<ChefEntry, max_chefs> chef_entries;
    int16_t chefs = 0;
};

extern AdventurePanel adventure_panel;
