// The occupiers of every city by id (its record number, from 1); it owns
// them. A removed occupier's id goes back to the array: the next occupier
// takes the most recently freed one. Each add registers the new occupier
// with its city: its id in the footprint's cells and in the city's lists of
// its kind.
#pragma once
#include <algorithm>
#include <cstdint>

#include "city/Occupier.h"
#include "core/memory/DynArrayB.h"

class City;

class OccupierArray {
  public:
    OccupierArray() = default;
    ~OccupierArray() { deinit(); }
    OccupierArray(const OccupierArray&) = delete;
    OccupierArray& operator=(const OccupierArray&) = delete;

    // Null when the id is out of range or deleted.
    Occupier* get(int id) const { return static_cast<Occupier*>(store.get_ptr(id)); }
    // The restaurant of that occupier id; null for none or another kind.
    Firm* get_firm(int id) const {
        Occupier* o = get(id);
        return o ? o->as_firm() : nullptr;
    }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }

    // Ids are int16: this many occupiers at most, in all cities together.
    static constexpr int max_occupiers = 32767;
    // The id the next add would give is past the last one.
    bool is_full() const {
        const int next = store.get_free_count() ? store.get_free(store.get_free_count()) : store.size() + 1;
        return next > max_occupiers;
    }
    // How many more occupiers the array takes.
    int get_free_id_count() const {
        return store.get_free_count() + std::max(0, max_occupiers - store.size());
    }
    // Said by the callers that refuse an occupier for want of an id.
    static constexpr const char* full_text = "The cities hold 32767 occupiers, as many as there can be";

    // Each add returns the new id; 0 when the array is full, and then
    // nothing is made, listed or marked.
    int16_t add_place_building(int16_t city, int16_t x, int16_t y, uint8_t rotation, int16_t place_type);
    int16_t add_building(int16_t city, int16_t x, int16_t y, uint8_t rotation, int16_t building_type,
                         int16_t storeys, int16_t view_value);
    // The company must be live. Also listed in the firm array and the company.
    int16_t add_firm(int16_t city, int16_t x, int16_t y, uint8_t rotation, int16_t building_type,
                     int16_t storeys, int16_t firm_storeys, int16_t group_id, int8_t cuisine,
                     int8_t price_range, uint8_t restaurant_kind, const char* name, int16_t franchise_id,
                     int16_t firm_template, int16_t view_value);
    int16_t add_road(int16_t city, int16_t x, int16_t y, int32_t code);
    int16_t add_bridge(int16_t city, int16_t x, int16_t y, int32_t code);
    int16_t add_empty_space(int16_t city, int16_t x, int16_t y, uint8_t size_x, uint8_t size_y,
                            uint8_t rotation, int16_t view_value);
    int16_t add_dummy_building(int16_t city, int16_t x, int16_t y, uint8_t rotation, int16_t building_type,
                               int16_t storeys, float building_cost, int16_t sale_type,
                               int16_t building_name_id, int16_t view_value);
    int16_t add_dummy_firm(int16_t city, int16_t x, int16_t y, uint8_t rotation, int16_t building_type,
                           int16_t storeys, int16_t group_id, uint8_t restaurant_kind, uint8_t cuisine,
                           uint8_t price_range, int16_t view_value, int16_t restaurant_name_id,
                           uint8_t build_type);

    // Unlinks the occupier from its city and every list and deletes it.
    void remove(int id);
    // Puts an empty plot on a restaurant's site; its id, 0 when the id is no
    // restaurant.
    int16_t close_firm(int id);
    // Rebuilds the restaurant on another building type, its front kept in
    // place; the id, 0 when nothing was done.
    int16_t change_firm_building(int id, int16_t building_type, int16_t storeys, int16_t firm_storeys,
                                 int8_t cuisine, int8_t price_range, uint8_t restaurant_kind,
                                 const char* name, int16_t franchise_id, int16_t firm_template);
    // A restaurant without a table name and without a special chef.
    bool check_firm_closable(int id) const;

    void init() {}
    // Deletes every occupier; unlinks nothing.
    void deinit();

    // For the saved game: the records by id (an empty id holds null), a
    // new unlisted occupier of a kind (1 to 8; null for another), and such
    // an occupier entered under the next id without registering it.
    const DynArrayB& records() const { return store; }
    DynArrayB& records() { return store; }
    static Occupier* create_kind(uint8_t kind);
    // Deletes an occupier create_kind made and no array holds.
    static void discard(Occupier* o);
    // 0, and the occupier not entered, when the array is full.
    int16_t add_loaded(Occupier* o);

  private:
    // Enters a constructed occupier; its id.
    int16_t enter(Occupier* o, uint8_t kind);
    void mark_cells(int16_t id) const;
    template <class T>
    int16_t add_road_piece(int16_t city, int16_t x, int16_t y, int32_t code, uint8_t kind);
    void release_actors(Occupier* o) const;
    void unlink_firm(Firm* firm, City* city) const;
    void destroy(int id);

    DynArrayB store{int(sizeof(Occupier*)), 100, 0};
};

extern OccupierArray occupier_array;
