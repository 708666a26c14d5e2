// A place of the floor array that the place view shows, optionally named by
// a place-name key: a one-record "RESOURCE\PLACENAM.DBF" written into the
// current folder and loaded. Both go again when it goes. For the test
// programs that link the place view and the writers.
#pragma once
#include <filesystem>

#include "interior/FloorArray.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "platform/system/Path.h"
#include "writers/DataWriters.h"
#include "writers/NameTables.h"

class ShownPlace {
  public:
    explicit ShownPlace(const char* key = nullptr, int16_t width = 20, int16_t height = 20)
        : named(key != nullptr) {
        place = floor_array.get(floor_array.create_place(0, width, height))->as_place();
        if (named) {
            std::filesystem::create_directories("RESOURCE");
            writers::save("RESOURCE/PLACENAM.DBF",
                          writers::place_name_table().row({key, key, "0", "0", "0"}).bytes());
            plat::forget_path_cache();
            place_name_res.init();
            place->name_record = 1;
        }
        place_view.open_place(place->id);
    }
    ~ShownPlace() {
        place_view.open_place(0);
        floor_array.delete_floor(place->id);
        if (named) place_name_res.deinit();
    }
    ShownPlace(const ShownPlace&) = delete;
    ShownPlace& operator=(const ShownPlace&) = delete;

    Place* place = nullptr;

  private:
    bool named;
};
