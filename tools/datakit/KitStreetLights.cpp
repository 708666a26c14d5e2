// Street lights and water: the table "SLIGHT" of the standard data set (a
// steady type and a flickering one), each type's model
// MODEL\EXTERIOR\SLIGHT\<type>.SMO and glow texture "<type>Le", the water
// texture "RiverWater", and seeds of the street-light table's fuzz target.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"
#include "writers/ModelWriters.h"

namespace {

struct LampType {
    const char* name;
    const char* flicker;
    uint32_t post_colour;  // 0xAARRGGBB
};
const LampType lamp_types[] = {{"LAMP01", "N", 0xFF4080C0u}, {"LAMP02", "Y", 0xFFC08040u}};

writers::DbfWriter street_light_columns() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 32).field("FLICKER", 'C', 1);
    w.field("GLOWX", 'N', 8, 2).field("GLOWY", 'N', 8, 2).field("GLOWZ", 'N', 8, 2);
    w.field("GLOWW", 'N', 8, 2).field("GLOWH", 'N', 8, 2).field("GLOWMODE", 'C', 5);
    return w;
}

writers::Bytes make_street_light_table() {
    return street_light_columns()
        .row({"LAMP01", "N", "20.00", "0.00", "300.00", "120.00", "120.00", "xyz"})
        .row({"LAMP02", "Y", "0.00", "-15.50", "305.00", "90.00", "60.00", "yzOnZ"})
        .bytes();
}

// A soft warm disc on transparent black.
std::vector<uint32_t> glow_texels(uint32_t rgb) {
    const int n = 32;
    std::vector<uint32_t> px(size_t(n) * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (x + 0.5f - n / 2.0f) / (n / 2.0f), dy = (y + 0.5f - n / 2.0f) / (n / 2.0f);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < 1.0f) px[size_t(y) * n + size_t(x)] = uint32_t(255.0f * (1.0f - d)) << 24 | rgb;
        }
    return px;
}

// 64 x 64 texels of smooth waves: red across, green down, blue steady.
std::vector<uint32_t> river_texels() {
    const int n = 64;
    const float pi = 3.14159265f;
    std::vector<uint32_t> px(size_t(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const auto r = uint32_t(128.0f + 100.0f * std::sin(2 * pi * float(x) / n));
            const auto g = uint32_t(128.0f + 100.0f * std::sin(2 * pi * float(y) / n));
            px[size_t(y) * n + size_t(x)] = 0xFF000000u | r << 16 | g << 8 | 200u;
        }
    return px;
}

kit::SetTable street_light_table("STD", "SLIGHT", make_street_light_table);

void write_data(const std::string& out) {
    kit::make_dirs(out + "/MODEL/EXTERIOR/SLIGHT");
    kit::make_dirs(out + "/TEXTUREL");
    for (const LampType& t : lamp_types) {
        writers::save(out + "/MODEL/EXTERIOR/SLIGHT/" + t.name + ".SMO",
                      writers::street_light_smo(t.name, t.post_colour));
        writers::save(out + "/TEXTUREL/" + t.name + "Le.TGA",
                      plat::make_tga(32, 32, glow_texels(0xFFE0A0u), true));
    }
    writers::save(out + "/TEXTUREL/RIVERWATER.TGA", plat::make_tga(64, 64, river_texels(), false));
}

writers::Bytes one_table_set(const writers::Bytes& table) {
    return writers::make_data_set("STD", "Standard data", {{"SLIGHT", table}});
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    writers::save(dir + "/kit.set", one_table_set(make_street_light_table()));
    writers::save(dir + "/empty.set", one_table_set(street_light_columns().bytes()));
    writers::DbfWriter narrow;
    narrow.field("NAME", 'C', 32).field("FLICKER", 'C', 1).row({"LAMP01", "Y"});
    writers::save(dir + "/short-rows.set", one_table_set(narrow.bytes()));
    writers::save(dir + "/unknown-model.set",
                  one_table_set(street_light_columns()
                                    .row({"LAMP01", "y", "1", "2", "3", "4", "5", "XYONZ"})
                                    .row({"..\\LAMP01", "N", "1", "2", "3", "4", "5", "xyz"})
                                    .bytes()));
}

kit::Registration reg("StreetLightResFuzz", 411, write_data, write_seeds);

}  // namespace
