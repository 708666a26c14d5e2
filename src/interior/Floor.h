// A floor of a building's interior; a place is one kind of floor.
#pragma once

class Place;

class Floor {
  public:
    virtual ~Floor() = default;
    // The place, when this floor is one; else null.
    virtual Place* as_place() { return nullptr; }
};
