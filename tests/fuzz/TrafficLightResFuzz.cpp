// The traffic-light types on arbitrary bytes. The first byte chooses what
// the rest is: even, the model MODEL\EXTERIOR\TLIGHT\TLIGHT01.SMO under a
// table naming it; odd, RESOURCE\STD.SET, whose table "TLIGHT" names the
// models, the kit's model standing as TLIGHT01. Every type keeps its number,
// and a model, when it has one, is loaded and mirrored to x <= 0 where the
// file's vertices stood at x >= 0.
#include "ScratchFuzz.h"

#include <cstring>

#include "city/roads/TrafficLightRes.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "writers/DataWriters.h"
#include "writers/TrafficLightWriter.h"

namespace {

const writers::Bytes& kit_model() {
    static const writers::Bytes model = writers::traffic_light_smo();
    return model;
}

void put_table_naming_the_model() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 32).row({"TLIGHT01"}).row({"tlight01"});
    const writers::Bytes set = writers::make_data_set("STD", "Standard data", {{"TLIGHT", w.bytes()}});
    fuzz::put_file("RESOURCE/STD.SET", set.data(), set.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("tlightres");
    if (size == 0) return 0;
    const bool table = data[0] & 1;
    if (table) {
        fuzz::put_file("MODEL/EXTERIOR/TLIGHT/TLIGHT01.SMO", kit_model().data(), kit_model().size());
        fuzz::put_file("RESOURCE/STD.SET", data + 1, size - 1);
    } else {
        put_table_naming_the_model();
        fuzz::put_file("MODEL/EXTERIOR/TLIGHT/TLIGHT01.SMO", data + 1, size - 1);
    }
    static TrafficLightRes lights;
    try {
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        lights.init();
        for (int32_t n = 1; n <= lights.count(); ++n) {
            const TrafficLightType* t = lights.get(n);
            if (t->number != n || std::strlen(t->name) > 32) __builtin_trap();
            if (!t->model) continue;
            const Plane* mesh = t->model->get_main_mesh();
            if (!t->model->is_loaded() || !mesh || mesh->get_primitive_count() < 1) __builtin_trap();
            if (!table) continue;
            int stride = 0;
            const auto* v = static_cast<const uint8_t*>(mesh->get_vertices(&stride));
            for (int i = 0; i < mesh->get_vertex_count(); ++i) {
                float x;
                std::memcpy(&x, v + size_t(i) * size_t(stride), sizeof x);
                if (x > 0) __builtin_trap();
            }
        }
    } catch (const FatalReport&) {
    }
    lights.deinit();
    game_set.deinit();
    return 0;
}
