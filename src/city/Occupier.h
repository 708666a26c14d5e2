// Everything that stands on city land: an occupier covers a rectangle of
// cells of one city and has a record number (its id) in `occupier_array`.
// The kinds answer what they are through the virtual casts.
#pragma once
#include <cstdint>

class BuildingBase;
class PlaceBui;
class Building;
class Firm;
class Road;
class BridgePiece;
class EmptySpace;
class DummyBuilding;
class DummyFirm;
class File;

enum : uint8_t {
    OCCUPIER_PLACE_BUILDING = 1,
    OCCUPIER_BUILDING = 2,
    OCCUPIER_FIRM = 3,
    OCCUPIER_ROAD = 4,
    OCCUPIER_BRIDGE = 5,
    OCCUPIER_DUMMY_BUILDING = 6,
    OCCUPIER_DUMMY_FIRM = 7,
    OCCUPIER_EMPTY_SPACE = 8,
};

class Occupier {
  public:
    // Bytes of the fields id to cell_y in a saved game.
    static constexpr int saved_head_bytes = 9;

    Occupier() = default;
    virtual ~Occupier() = default;
    // Clean-up before deletion; safe to run twice.
    virtual void deinit() {}
    // Footprint in cells along x and y, the facing taken into account.
    virtual int8_t get_size_x() const = 0;
    virtual int8_t get_size_y() const = 0;
    virtual BuildingBase* as_building_base() { return nullptr; }
    virtual PlaceBui* as_place_building() { return nullptr; }
    virtual Building* as_building() { return nullptr; }
    virtual Firm* as_firm() { return nullptr; }
    virtual Road* as_road() { return nullptr; }
    virtual BridgePiece* as_bridge() { return nullptr; }
    virtual EmptySpace* as_empty_space() { return nullptr; }
    virtual DummyBuilding* as_dummy_building() { return nullptr; }
    virtual DummyFirm* as_dummy_firm() { return nullptr; }
    // The saved-game writer and reader of the kind (written with the saved
    // game); 1 when done.
    virtual int save_to(File&) { return 0; }
    virtual int load_from(File&) { return 0; }

    void set_position(int16_t city, int16_t x, int16_t y) {
        city_id = city;
        cell_x = x;
        cell_y = y;
    }
    int16_t get_x2() const { return int16_t(cell_x + get_size_x() - 1); }
    int16_t get_y2() const { return int16_t(cell_y + get_size_y() - 1); }
    // The average land level of the footprint's cells on the city's
    // land-level bitmap ("CITY\\<city name>_LV.BMP"); 1.0 without one.
    float get_level_factor() const;
    // The name of the first named road along one side of the footprint
    // (facing 0, 2, 4 or 6), or null.
    const char* get_street_name(int side) const;

    int16_t id = 0;  // record number in occupier_array
    uint8_t kind = 0;
    int16_t city_id = 0;  // record number of the city in city_array
    int16_t cell_x = 0;   // lowest cell column of the footprint
    int16_t cell_y = 0;   // lowest cell row

    // The saved head (id to cell_y) as a chunk of its own.
    int save_base(File& file) const;
    int load_base(File& file);

  protected:
    // The saved head (id to cell_y, 9 bytes) and a kind's fields after it.
    void put_head(uint8_t* out) const;
    void get_head(const uint8_t* in);
};

// Footprint sizes for a facing: (width, depth) facing north or south, else
// exchanged.
inline int8_t facing_size_x(uint8_t rotation, int8_t width, int8_t depth) {
    return rotation == 0 || rotation == 4 ? width : depth;
}
inline int8_t facing_size_y(uint8_t rotation, int8_t width, int8_t depth) {
    return rotation == 0 || rotation == 4 ? depth : width;
}

// The common base of buildings and place buildings: a facing and the matrix
// that places the model (row vectors, translation in the fourth row).
class BuildingBase : public Occupier {
  public:
    // Places the occupier and builds its matrix; a facing above 7 takes the
    // rotation of its lowest three bits.
    void init(int16_t city, int16_t x, int16_t y, uint8_t rotation);
    void deinit() override { Occupier::deinit(); }
    BuildingBase* as_building_base() override { return this; }
    // World position of the own-axes origin for the facing, z = height.
    void get_corner_origin(float out[3], float height) const;

    // Rotation by r x 45 degrees about z, row-vector form.
    static const float rotation_matrices[8][16];

    // The occupier head, then the facing and matrix (65 bytes).
    static constexpr int saved_base_bytes = 65;
    int save_base(File& file) const;
    int load_base(File& file);

    uint8_t rotation = 0;
    float matrix[16] = {};
};

// A free building plot.
class EmptySpace : public Occupier {
  public:
    static constexpr int saved_bytes = 11;

    void init(int16_t city, int16_t x, int16_t y, uint8_t size_x, uint8_t size_y, uint8_t facing,
              int16_t view);
    int8_t get_size_x() const override {
        return facing_size_x(rotation, int8_t(plot_size_x), int8_t(plot_size_y));
    }
    int8_t get_size_y() const override {
        return facing_size_y(rotation, int8_t(plot_size_x), int8_t(plot_size_y));
    }
    EmptySpace* as_empty_space() override { return this; }
    int save_to(File& file) override;
    int load_from(File& file) override;

    // Prices (BuildingCost.cpp).
    float get_land_price() const;
    float get_build_cost(int16_t storeys, int8_t width, int8_t depth, int8_t kind) const;
    float get_maintenance_cost(int16_t storeys, int8_t width, int8_t depth, int8_t kind) const;

    uint8_t plot_size_x = 0;  // in its own axes
    uint8_t plot_size_y = 0;
    uint8_t sale_type = 0;  // 1 not for sale nor lease, 2 for lease, 3 for sale
    int16_t view_value = 0;
    float level_factor = 0;
    uint8_t editor_selected = 0;
    uint8_t rotation = 0;
};

// The building table's footprint of a building type for a facing; 0 x 0 for
// a type outside the table.
int8_t building_size_x(int16_t building_type, uint8_t rotation);
int8_t building_size_y(int16_t building_type, uint8_t rotation);

// A placeholder building declared by a city map, turned into a real one
// when the city is set up.
class DummyBuilding : public Occupier {
  public:
    static constexpr int saved_bytes = 16;

    void init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
              float cost, int16_t sale, int16_t name_id, int16_t view);
    int8_t get_size_x() const override { return building_size_x(building_type, rotation); }
    int8_t get_size_y() const override { return building_size_y(building_type, rotation); }
    DummyBuilding* as_dummy_building() override { return this; }
    int save_to(File& file) override;
    int load_from(File& file) override;

    int16_t building_type = 0;  // record of building_res
    uint8_t rotation = 0;
    int16_t storeys = 0;
    float building_cost = 0;
    int16_t sale_type = 0;  // 1 not for sale nor lease, 2 for lease, 3 for sale
    int16_t building_name_id = 0;
    int16_t view_value = 0;
    uint8_t editor_selected = 0;
};

// A placeholder restaurant declared by a city map.
class DummyFirm : public Occupier {
  public:
    static constexpr int saved_bytes = 294;
    static constexpr int layout_file_size = 261, ai_script_size = 17;

    void init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
              int16_t group, uint8_t kind, uint8_t cuisine_code, uint8_t price, int16_t view, int16_t name_id,
              uint8_t build);
    // The AI script's name: at most 16 characters are kept.
    void set_name(const char* text);
    int8_t get_size_x() const override { return building_size_x(building_type, rotation); }
    int8_t get_size_y() const override { return building_size_y(building_type, rotation); }
    DummyFirm* as_dummy_firm() override { return this; }
    int save_to(File& file) override;
    int load_from(File& file) override;

    int16_t building_type = 0;
    int16_t group_id = 0;  // 1 the player's company, 2 an AI company
    uint8_t rotation = 0;
    int16_t storeys = 0;
    int16_t restaurant_name_id = 0;
    char layout_file[layout_file_size] = {};  // restaurant template file
    uint8_t restaurant_kind = 0;
    uint8_t cuisine = 0;      // 1 American, 2 French, 3 Italian
    uint8_t price_range = 0;  // 0 high, 1 medium, 2 low
    int16_t view_value = 0;
    uint8_t build_type = 0;  // 0 scenario only, 1 sandbox game only, 2 both
    char ai_script[ai_script_size] = {};
    uint8_t editor_selected = 0;
};
