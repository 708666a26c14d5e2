// The animated character: its skeleton beside the model under
// MODEL\INTERIOR\UNIT\ and its animation with its skeleton in ANIM\, and the
// seeds of the skeleton and animation readers' fuzz targets.
#include "Kit.h"
#include "writers/ModelWriters.h"

namespace {

using writers::Am3Bone;
using writers::make_am3;

void write_data(const std::string& out) {
    const std::string dir = out + "/MODEL/INTERIOR/UNIT";
    kit::make_dirs(dir);
    auto am3 = make_am3(writers::character_bones());
    kit::write_bytes(dir + "/COOK.AM3", am3.data(), am3.size());
    kit::make_dirs(out + "/ANIM");
    auto am2 = writers::character_am2();
    kit::write_bytes(out + "/ANIM/COOK.AM2", am2.data(), am2.size());
    kit::write_bytes(out + "/ANIM/COOK.AM3", am3.data(), am3.size());
}

void write_am3_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    auto put = [&](const char* name, const std::vector<uint8_t>& b) { kit::write_bytes(dir + "/" + name, b.data(), b.size()); };
    put("character.am3", make_am3(writers::character_bones()));
    put("flat.am3", make_am3({{0, "a", {}}, {1, "b", {}}, {4, "c", {}}}, 2));
    put("cycle.am3", make_am3({{0, "a", {1}}, {1, "b", {0}}}));
    put("unnamed.am3", make_am3({{0, "", {1, 2}}, {2, "", {3}}}));
}

void write_am2_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    auto put = [&](const char* name, const std::vector<uint8_t>& b) { kit::write_bytes(dir + "/" + name, b.data(), b.size()); };
    put("character.am2", writers::character_am2());
    put("repeated-times.am2", writers::make_am2({{"idle", 0, 0, 10}},
                                                {{writers::am2_key(0, 0, 0, 0, 0), writers::am2_key(5, 1, 0, 0, 0),
                                                  writers::am2_key(5, 2, 0, 0, 0)}}));
    put("no-keys.am2", writers::make_am2({{"a", 1, 0, 0}, {"B", 0, 5, 1}}, {{}, {}}));
}

kit::Registration reg("models", 500, write_data, nullptr);
kit::Registration am3_seeds("Am3Fuzz", 500, nullptr, write_am3_seeds);
kit::Registration am2_seeds("Am2Fuzz", 500, nullptr, write_am2_seeds);

}  // namespace
