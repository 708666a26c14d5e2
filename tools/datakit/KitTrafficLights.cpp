// The traffic-light types: the table "TLIGHT" of the standard data set with
// one type, its model MODEL\EXTERIOR\TLIGHT\TLIGHT01.SMO and the light
// texture "Ttrafficlight01".
#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"
#include "writers/TrafficLightWriter.h"

namespace {

std::vector<uint8_t> make_traffic_light_table() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 32);
    w.row({"TLIGHT01"});
    return w.bytes();
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/MODEL/EXTERIOR/TLIGHT");
    const auto model = writers::traffic_light_smo();
    kit::write_bytes(out + "/MODEL/EXTERIOR/TLIGHT/TLIGHT01.SMO", model.data(), model.size());
    kit::make_dirs(out + "/TEXTUREL");
    const auto texture = plat::make_tga(8, 8, writers::traffic_light_texels(), false);
    kit::write_bytes(out + "/TEXTUREL/TTRAFFICLIGHT01.TGA", texture.data(), texture.size());
}

kit::SetTable traffic_light_table("STD", "TLIGHT", make_traffic_light_table);
kit::Registration reg("traffic lights", 530, write_data, nullptr);

}  // namespace
