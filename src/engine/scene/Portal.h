// A quad that joins two sectors; the portal flood of a view passes through it.
#pragma once
#include <cstdint>

#include "engine/math/BoundBox.h"

class SceneSector;
class View3D;

class Portal {
  public:
    Portal() = default;
    ~Portal() { clear(); }
    Portal(const Portal&) = delete;
    Portal& operator=(const Portal&) = delete;

    void clear() { front = back = nullptr; }
    // Stores the corners so that they wind one way, then the plane and box.
    void set_quad(const Vector3& c0, const Vector3& c1, const Vector3& c2, const Vector3& c3);
    // Adds the portal to both sectors; the sector on the plane's positive
    // side becomes the front one. False when a sector is null.
    bool link(SceneSector* a, int enterable_a, SceneSector* b, int enterable_b);
    SceneSector* other_side(const SceneSector* s) const;
    // From the front sector only while the camera is strictly in front of the
    // plane, from the back only while strictly behind; then the view's test.
    bool can_see_through(const SceneSector* from, View3D* view) const;
    // False when the box lies wholly behind one of the planes.
    bool within_planes(const PlaneEq* planes, int count) const;
    // The clip planes of the sector behind the portal: edge planes through
    // the camera (perspective only) and the kept planes of the sector it is
    // seen from. At most `out_room` are written; the rest are dropped.
    bool clip(const SceneSector* from, View3D* view, const PlaneEq* from_planes, int from_count, PlaneEq* out,
              int* out_count, int out_room) const;

    // Makes the portal view see only through the portal: the view's camera,
    // viewport and settings, and four clip planes through the camera and
    // the portal's edges. False when the portal cannot be seen through.
    bool setup_view(const SceneSector* from, View3D* view, View3D* portal_view) const;

    Vector3 corners[4] = {};
    PlaneEq plane{};
    BoundBox box;
    SceneSector* front = nullptr;
    SceneSector* back = nullptr;
    uint8_t front_enterable = 0;
    uint8_t back_enterable = 0;
    uint8_t done = 0;
    uint8_t open = 0;
    int32_t direction = 0;

  private:
    // True when the edge planes through the eye must be negated to keep the
    // portal's centre on their positive side.
    bool edges_face_away(const Vector3& eye) const;
    PlaneEq edge_plane(const Vector3& eye, int k, bool negate) const;
};
