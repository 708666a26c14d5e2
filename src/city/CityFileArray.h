// The list of the city map files of the CITY folder.
#pragma once

class CityFileArray {
  public:
    void init() {}
    void deinit() {}
};

inline CityFileArray city_file_array;
