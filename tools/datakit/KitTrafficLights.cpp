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

// Seeds of the traffic-light fuzz target: a first byte, even for a model
// file, odd for a data set, then the file.
void save_seed(const std::string& path, uint8_t kind, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> seed{kind};
    seed.insert(seed.end(), bytes.begin(), bytes.end());
    kit::write_bytes(path, seed.data(), seed.size());
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    const auto model = writers::traffic_light_smo();
    save_seed(dir + "/model", 0, model);
    save_seed(dir + "/model-cut", 0,
              std::vector<uint8_t>(model.begin(), model.begin() + long(model.size() / 2)));
    save_seed(dir + "/model-zeroed", 0, std::vector<uint8_t>(model.size(), 0));
    auto set_of = [](const std::vector<uint8_t>& table) {
        return writers::make_data_set("STD", "Standard data", {{"TLIGHT", table}});
    };
    save_seed(dir + "/kit.set", 1, set_of(make_traffic_light_table()));
    writers::DbfWriter names;
    names.field("NAME", 'C', 32);
    for (const char* name : {"tlight01", "..\\TLIGHT\\TLIGHT01", "TLIGHT?1", "", "C:TLIGHT01", "TLIGHT01"})
        names.row({name});
    save_seed(dir + "/names.set", 1, set_of(names.bytes()));
    writers::DbfWriter empty;
    empty.field("NAME", 'C', 32);
    save_seed(dir + "/empty.set", 1, set_of(empty.bytes()));
}

kit::SetTable traffic_light_table("STD", "TLIGHT", make_traffic_light_table);
kit::Registration reg("traffic lights", 530, write_data, nullptr);
kit::Registration seeds("TrafficLightResFuzz", 530, nullptr, write_seeds);

}  // namespace
