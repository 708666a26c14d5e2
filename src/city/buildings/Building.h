// A city building of the building table: its storeys, view rating, the
// exterior upgrades it owns (ids in `firm_upgrade_array`) with the scene
// actors of their models, and the fade-in of those models. A restaurant
// (`Firm`) is a building too.
#pragma once
#include <cstdint>

#include "city/Occupier.h"
#include "city/buildings/BuildingTextureName.h"
#include "core/memory/DynArray.h"

class FirmUpgrade;

// An axis-aligned box by two corners.
struct BuildingBox {
    float x0, y0, z0;
    float x1, y1, z1;
};

class Building : public BuildingBase {
  public:
    static constexpr uint8_t fade_done = 255;
    // The fade level while a front-end screen is shown.
    static constexpr uint8_t fade_front_end = 254;

    Building();
    ~Building() override;
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

    // The occupier array gives the building its id before this.
    void init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
              int16_t view);
    // Frees the window lights, releases the upgrade actors and deletes the
    // upgrades; a second run finds nothing to do.
    void deinit() override;
    int8_t get_size_x() const override { return building_size_x(building_type, rotation); }
    int8_t get_size_y() const override { return building_size_y(building_type, rotation); }
    Building* as_building() override { return this; }
    // The saved record: base, the 30-byte block, the upgrade list and the
    // window lights. A load makes empty actor links, one per upgrade.
    static constexpr int block_size = 30;
    static constexpr int actors_slot_at = 10, lights_slot_at = 14, light_count_at = 18;
    int save_to(File& file) override;
    int load_from(File& file) override;

    int get_upgrade_count() const { return upgrades.size(); }
    // The id of upgrade n (1-based), 0 outside.
    int16_t get_upgrade_id(int n) const;
    // The upgrade object of entry n; null outside or when it is gone.
    FirmUpgrade* get_upgrade(int n) const;
    // Whether an upgrade of that firm-upgrade record is among the building's.
    bool has_upgrade_record(int16_t record) const;
    // Entry bookkeeping for `FirmUpgradeArray`: each releases the upgrade
    // actors and keeps one zeroed actor entry per upgrade.
    void add_upgrade(int16_t upgrade_id);
    void remove_upgrade(int n);
    // Restaurants only: removes the upgrade that the record replaces (its
    // last match), through the firm-upgrade array.
    void remove_replaced_upgrade(int16_t record);
    // Adds every upgrade of the table that comes with a building of this
    // type and kind.
    void add_default_upgrades();

    // One frame of the upgrade models' fade-in (frame time and game speed
    // of the system object).
    void update_fade();
    // Whether the main menu, the sandbox set-up, the credits or the demo
    // screen is shown (installed by the program; none while unset).
    static inline bool (*front_end_shown)() = nullptr;
    // The same with the inputs given: milliseconds of the frame, the game
    // speed and whether a front-end screen is shown.
    void step_fade(float frame_ms, int speed, bool front_end_shown);
    // Applies `fade_level` to the mesh of the city view's actor with that
    // number (one of the upgrades' actors).
    void apply_fade_to_actor(int actor_number);

    // `matrix` lifted by `lift` world units.
    void get_lifted_matrix(float out[16], float lift) const;
    // A box in the building's own axes (x0 <= x1, y0 <= y1) placed in the
    // world, lifted by `lift` over the terrain at the footprint's corner.
    void transform_by_rotation(BuildingBox& out, const BuildingBox& in, float lift) const;

    // Prices (BuildingCost.cpp).
    float get_land_price() const;
    float get_build_cost(int16_t storeys, int8_t width, int8_t depth, int8_t kind) const;
    float get_maintenance_cost(int16_t storeys, int8_t width, int8_t depth, int8_t kind) const;
    // The building's own land value, at most 100.
    int8_t get_land_value_index() const;
    // The average land value of the buildings' cells around it, at most 100.
    int8_t get_area_land_value() const;
    float get_neighbour_cost() const;

    int16_t building_type = 0;  // record of building_res
    int16_t storeys = 0;
    int16_t building_name_id = 0;  // 0 for none
    int16_t sale_type = 0;         // 1 not for sale nor lease, 2 for lease, 3 for sale
    int16_t view_value = 0;
    int32_t* upgrade_actors = nullptr;  // actor number per upgrade, 0 for none
    int16_t* window_lights = nullptr;   // window-light hours
    int16_t window_light_count = 0;
    uint8_t fade_level = 0;  // alpha of the upgrade models; 255 when faded in
    int8_t fade_counter = 0;
    float building_cost = 0;
    float level_factor = 0;
    DynArray upgrades{2, 30};  // int16 upgrade ids, in the order bought

  private:
    // Clears every live upgrade actor; its entry becomes 0.
    void release_upgrade_actors();
    void resize_upgrade_actors();
};
