// A place building on city land (occupier kind 1): a building of the place
// table whose interior is a place.
#pragma once
#include <cstdint>

#include "city/Occupier.h"

class Place;

class PlaceBui : public BuildingBase {
  public:
    // The saved block.
    static constexpr int block_size = 15;
    static constexpr int type_at = 0, place_at = 2, actor_at = 4, access_at = 8, delays_slot_at = 9,
                         delay_count_at = 13;
    static_assert(delay_count_at + 2 == block_size);

    PlaceBui() = default;
    ~PlaceBui() override;
    PlaceBui(const PlaceBui&) = delete;
    PlaceBui& operator=(const PlaceBui&) = delete;

    // Stores the place-table type and places the building.
    void init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type);
    PlaceBui* as_place_building() override { return this; }
    // The place table's footprint by facing; 0 x 0 for a type outside it.
    int8_t get_size_x() const override;
    int8_t get_size_y() const override;
    // The building's place; null without one.
    Place* get_place() const;
    // Gives the building a place of its own, width x height floor cells,
    // listed in the floor array and knowing this building; a place it holds
    // already is kept. The building deletes the place it made when it goes.
    Place* create_place(int16_t width, int16_t height);
    // Frees the place's script, clears it, deletes its sub-places and then
    // the place itself; the building has no place afterwards.
    void delete_place();
    // Gives the building a place made elsewhere, which it never deletes.
    void set_place(int16_t floor_id);
    void deinit() override {
        if (owns_place) delete_place();
        BuildingBase::deinit();
    }

    // The lit windows of the place model, counted once: that many delays,
    // all one random value 0..14; -1 when the model has none (or is not
    // there).
    int16_t count_windows();
    int16_t get_window_delay(int n) const;

    // The 15 bytes; the actor is written 0.
    void pack(uint8_t* out) const;
    // The saved record: base, block and, when counted, the window delays.
    // A load clears the actor.
    int save_to(File& file) override;
    int load_from(File& file) override;

    int16_t place_type = 0;   // record of place_res
    uint8_t access_type = 0;  // 0 scenario only, 1 sandbox game only, 2 both
    int32_t actor_id = 0;     // the city view's actor of the building

  private:
    void free_delays();

    int16_t place_id = 0;    // floor id of its place, 0 none
    uint8_t owns_place = 0;  // 1 when the building's own
    int16_t* window_delays = nullptr;
    int16_t delay_count = 0;  // -1 no lit windows, 0 not counted yet
};
