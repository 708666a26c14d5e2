// Arbitrary bytes as a city map: listed, made into a city (every section
// selected: its dummies, emitters and place buildings made, its decorations
// given actors) and loaded once more into a second city of its size under the
// section mask its last two bytes name; the model chooser cancels. Then the
// city is written back and that file read again.
#include "ScratchFuzz.h"

#include "city/CityArray.h"
#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileArray.h"
#include "city/roads/RoadRes.h"
#include "city/scenery/ShadowRes.h"
#include "game/world/LandTexRes.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "writers/BdmWriter.h"
#include "writers/GameTables.h"

namespace {

bool cancel(const char*, const char*, const char*, std::string& chosen) {
    chosen.clear();
    return false;
}

void set_up() {
    static bool done = [] {
        CityFile::set_file_chooser(cancel);
        // A model without faces: each decoration of it gets its actor.
        const std::vector<uint8_t> tree = writers::make_bdm(3, {});
        fuzz::put_file("MODEL/EXTERIOR/DECOR/TREE.BDM", tree.data(), tree.size());
        const std::vector<uint8_t> land = writers::land_texture_table()
                                              .row(writers::land_texture_row("GRASS", 0, 0, 63, 63))
                                              .row(writers::land_texture_row("SAND", 0, 0, 31, 31))
                                              .bytes();
        fuzz::put_file("RESOURCE/LAND_T.DBF", land.data(), land.size());
        land_tex_res.init();
        road_res.init();
        return true;
    }();
    (void)done;
}

void clear_all() {
    decor_array.deinit();
    decor_info_array.deinit();
    occupier_array.deinit();
    walker_emitter_array.clear();
    city_box_array.deinit();
    city_array.deinit();
    city_file_array.deinit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("CityMap");
    set_up();
    fuzz::put_file("CITY/FUZZ.MAP", data, size);
    try {
        city_file_array.scan();
        const int16_t id = city_array.add_city_by_map("FUZZ.MAP", 0);
        CityFile* entry = city_file_array.get(1);
        if (id && entry) {
            const int32_t mask = size >= 2 ? int32_t(data[size - 1]) << 8 | data[size - 2] : 0;
            const int16_t other = city_array.add_city(entry->width, entry->height, 1);
            entry->load(city_array.get(other), mask);
            std::snprintf(entry->file_name, sizeof entry->file_name, "CITY\\BACK.MAP");
            if (entry->save(city_array.get(id)) && entry->check_city_size())
                entry->load(city_array.get(other), -1);
        }
    } catch (const FatalReport&) {
    }
    clear_all();
    return 0;
}
