// The occupiers of every city by id (its record number, from 1); it owns
// them. A removed occupier's id goes back to the array: the next occupier
// takes the most recently freed one.
#pragma once
#include <cstdint>

#include "city/Occupier.h"
#include "core/memory/DynArrayB.h"

class OccupierArray {
  public:
    OccupierArray() = default;
    ~OccupierArray() { deinit(); }
    OccupierArray(const OccupierArray&) = delete;
    OccupierArray& operator=(const OccupierArray&) = delete;

    // Null when the id is out of range or deleted.
    Occupier* get(int id) const { return static_cast<Occupier*>(store.get_ptr(id)); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }

    // Each add creates the kind, registers it with its city (cells and
    // lists) and returns its id.
    int16_t add_road(int16_t city, int16_t x, int16_t y, int32_t code);
    int16_t add_bridge(int16_t city, int16_t x, int16_t y, int32_t code);
    int16_t add_empty_space(int16_t city, int16_t x, int16_t y, uint8_t size_x, uint8_t size_y,
                            uint8_t rotation, int16_t view_value);
    // A restaurant of the company in the city, registered in the firm
    // array, the city and the company.
    int16_t add_firm(int16_t city, int16_t company);
    // Unlinks the occupier from its city and every list and deletes it.
    void remove(int id);
    void init() {}
    // Deletes every occupier; unlinks nothing.
    void deinit();

  private:
    // Enters a constructed occupier; its id.
    int16_t enter(Occupier* o, uint8_t kind);
    template <class T>
    int16_t add_road_piece(int16_t city, int16_t x, int16_t y, int32_t code, uint8_t kind);
    void destroy(int id);

    DynArrayB store{int(sizeof(Occupier*)), 100, 0};
};

extern OccupierArray occupier_array;
