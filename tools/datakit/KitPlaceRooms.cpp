// The places' ground and walls: one decoration model per floor map of the
// places (MODEL\EXTERIOR\DECOR\INTROROOM.SMO over PLACE\INTRO.FLM, the intro
// hall's, and CONTESTROOM.SMO over PLACE\HALL.FLM, the contest and ending
// halls'), made from the maps the kit has just written, so that the two
// always agree. The places' scripts put them down at (0, 0, 0).
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/PlaceRoomWriter.h"

namespace {

struct Room {
    const char* map;
    const char* model;
    float wall_height;
};
const Room rooms[] = {
    {"INTRO.FLM", "INTROROOM", 64},
    {"HALL.FLM", "CONTESTROOM", 96},
};

void write_data(const std::string& out) {
    const std::string dir = out + "/MODEL/EXTERIOR/DECOR";
    kit::make_dirs(dir);
    for (const Room& r : rooms) {
        const std::string path = out + "/SCRIPT/RPG/PLACE/" + r.map;
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        writers::FloorLetters map;
        if (!writers::read_floor_letters(bytes, &map)) throw std::runtime_error("no floor map in " + path);
        const auto model = writers::place_room_smo(map, r.wall_height);
        kit::write_bytes(dir + "/" + r.model + ".SMO", model.data(), model.size());
    }
}

kit::Registration reg("place rooms", 536, write_data, nullptr);

}  // namespace
