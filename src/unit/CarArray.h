// The cars of the city's streets.
#pragma once

class CarArray {
  public:
    void load_params() {}
    void clear() {}
};

inline CarArray car_array;
