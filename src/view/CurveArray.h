// The curves of every city and place by id (record number, from 1; emptied
// numbers are taken again); it owns them and keeps the city's and the
// place's lists of ids.
#pragma once
#include <cstdint>

#include "core/memory/DynArrayB.h"
#include "view/Curve.h"

class CurveArray {
  public:
    CurveArray() = default;
    ~CurveArray() { clear(); }
    CurveArray(const CurveArray&) = delete;
    CurveArray& operator=(const CurveArray&) = delete;

    void init() {}
    // A new curve, listed with the live city and the live place named
    // (0: none); its id.
    int16_t add_line(const Vector3& start, const Vector3& end, int16_t city_id, int16_t floor_id);
    int16_t add_bezier(const Vector3& start, const Vector3& control1, const Vector3& control2,
                       const Vector3& end, int16_t city_id, int16_t floor_id);
    // Takes the curve out of its city's and place's lists (those still
    // there) and deletes it; nothing for an empty record.
    void delete_curve(int16_t id);
    // Null when the record is empty or out of range.
    Curve* get(int id) const { return static_cast<Curve*>(store.get_ptr(id)); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // Deletes every curve, the last first, then empties the array.
    void clear();
    // Every curve, from the last to the first.
    void deselect_all();
    void select_all();
    void toggle_all();

  private:
    int16_t enter(Curve* curve, int16_t city_id, int16_t floor_id);

    DynArrayB store{int(sizeof(Curve*)), 10, 0};
};

extern CurveArray curve_array;
