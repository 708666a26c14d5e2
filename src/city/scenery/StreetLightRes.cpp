#include "city/scenery/StreetLightRes.h"

#include <cstring>
#include <string>

#include "city/scenery/LightModel.h"
#include "core/memory/Err.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/model/NameCompare.h"
#include "engine/particle/Billboard.h"
#include "platform/system/Path.h"

StreetLightRes street_light_res;

namespace {

bool same_name(const char* a, const char* b) {
    return compare_names_no_case(a, b) == 0;
}

// A model name names one file in the model folder: no folders, no wildcards.
bool is_plain_file_name(const char* name) {
    return plat::is_confined_path(name) && !std::strpbrk(name, "\\/*?");
}

}  // namespace

int32_t street_light_glow_mode(const char* text) {
    if (same_name(text, "xyOnZ")) return Billboard::mode_xy_on_z;
    if (same_name(text, "yzOnZ")) return Billboard::mode_yz_on_z;
    return Billboard::mode_xyz;
}

void StreetLightInfo::load_model() {
    if (!is_plain_file_name(name))
        err.run("Error loading 3D Model : %1s", (std::string(StreetLightRes::model_folder) + name).c_str());
    model = new ActorDef();
    model->load(StreetLightRes::model_folder, name, nullptr);
    // A damaged model leaves the type without one: its lamps are not drawn.
    if (!is_light_model_usable(*model, StreetLightRes::model_folder, name)) free_model();
}

void StreetLightInfo::free_model() {
    if (!model) return;
    model->deinit();
    delete model;
    model = nullptr;
}

void StreetLightRes::load() {
    records.load_from_set(table_name, row_chars, [](const TableRow& row, StreetLightInfo& s, int32_t n) {
        s.id = int16_t(n);
        row.text(s.name, 0, 32);
        s.flicker = row.flag(32);
        s.glow_offset_x = row.real(33, 8);
        s.glow_offset_y = row.real(41, 8);
        s.glow_offset_z = row.real(49, 8);
        s.glow_width = row.real(57, 8);
        s.glow_height = row.real(65, 8);
        char mode[6];
        row.text(mode, 73, 5);
        s.glow_mode = street_light_glow_mode(mode);
        s.model = nullptr;
    });
    // Lamps of an unknown type take type 1, so a table without it is no table.
    if (records.count() < 1 || records.count() > INT16_MAX) {
        const int32_t n = records.count();
        records.free();
        err.run("Error Loading %s: %d records (1 to %d are needed).", table_name, n, INT16_MAX);
    }
    // A model that fails to load ends the load: the models loaded so far go
    // with the records.
    struct Guard {
        ResRecords<StreetLightInfo>& records;
        bool done = false;
        ~Guard() {
            if (done) return;
            for (int32_t n = 1; n <= records.count(); ++n) records.get(n)->free_model();
            records.free();
        }
    } guard{records};
    for (int32_t n = 1; n <= records.count(); ++n) records.get(n)->load_model();
    guard.done = true;
}

int StreetLightRes::find(const char* name) const {
    for (int32_t n = 1; n <= count(); ++n)
        if (same_name(get(n)->name, name)) return n;
    return 0;
}
