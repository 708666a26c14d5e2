// The character's face morph in ANIM\, and the seeds of the morph reader's
// fuzz target.
#include "Kit.h"
#include "writers/MorphWriter.h"

namespace {

using writers::MdaEntry;
using writers::MdaGroup;
using writers::MdaVec;

void write_data(const std::string& out) {
    kit::make_dirs(out + "/ANIM");
    auto mda = writers::character_mda();
    kit::write_bytes(out + "/ANIM/COOK.MDA", mda.data(), mda.size());
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    auto put = [&](const char* name, const std::vector<uint8_t>& b) {
        kit::write_bytes(dir + "/" + name, b.data(), b.size());
    };
    put("character.mda", writers::character_mda());
    const MdaVec z{0, 0, 1};
    // Two groups; the target names an unlisted vertex and one out of order.
    std::vector<MdaGroup> groups{{3, {{0, {0, 0, 0}, z}, {2, {2, 0, 0}, z}}}, {2, {{1, {4, 0, 0}, z}}}};
    std::vector<MdaEntry> first{
        {2, {2, 0, 1}, z, {0, 0, 1}, {}}, {1, {}, z, {}, {}}, {0, {0, 0, 1}, z, {0, 0, 1}, {}}};
    std::vector<MdaEntry> second{{1, {4, 0, 2}, z, {0, 0, 2}, {}}};
    put("two-groups.mda", writers::make_mda(groups, {{"a", {first, second}}, {"b", {{}, second}}}));
    put("no-targets.mda", writers::make_mda(groups, {}));
    put("huge-count.mda", writers::make_mda(groups, {}, 0x7FFFFFFF));
    put("many-targets.mda", writers::many_target_mda(120, 200, 6));
}

kit::Registration reg("morphs", 510, write_data, nullptr);
kit::Registration seeds("MdaFuzz", 510, nullptr, write_seeds);

}  // namespace
