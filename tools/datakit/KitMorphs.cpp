// The character's face morph in ANIM\, the unit morph scripts of
// SCRIPT\UNIT\ with the morphs they drive (the looping "Intro" of the
// "armandH" models and a wink), and the seeds of the morph reader's and
// the morph script's fuzz targets.
#include "Kit.h"
#include "writers/MorphWriter.h"

namespace {

using writers::MdaEntry;
using writers::MdaGroup;
using writers::MdaVec;

// Keys of the face's two targets, "smile" and "frown".
constexpr const char* intro_script =
    "/ The intro face: smiles, frowns a little, and starts again.\r\n"
    "0s,smile[20]\r\n"
    "1.5s,smile\r\n"
    "3s,smile[40]|frown[30]\r\n"
    "4.5s,frown[10]\r\n";
constexpr const char* wink_script =
    "0s,frown[5]\r\n"
    "0.4s,smile[60]|frown[5]\r\n"
    "1s,smile[10]\r\n";

void write_data(const std::string& out) {
    kit::make_dirs(out + "/ANIM");
    auto mda = writers::character_mda();
    kit::write_bytes(out + "/ANIM/COOK.MDA", mda.data(), mda.size());
    // A unit's script drives the body's morph of the script's name.
    kit::write_bytes(out + "/ANIM/INTRO.MDA", mda.data(), mda.size());
    kit::write_bytes(out + "/ANIM/WINK.MDA", mda.data(), mda.size());
    kit::make_dirs(out + "/SCRIPT/UNIT");
    kit::write_bytes(out + "/SCRIPT/UNIT/Intro.txt", intro_script);
    kit::write_bytes(out + "/SCRIPT/UNIT/Wink.txt", wink_script);
}

void write_script_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    kit::write_bytes(dir + "/intro.txt", intro_script);
    kit::write_bytes(dir + "/wink.txt", wink_script);
    // The merge's example; the fuzz target splits its input at the first
    // "#" into the two scripts.
    kit::write_bytes(dir + "/merge.txt", "2s,EXSMILE\r\n#1s,A\r\n3s,C\r\n");
    kit::write_bytes(dir + "/rules.txt",
                     "0.5s,SMILE|EXBLINK[40]\r\n1s,A[150]\r\n1s,A[0]\r\n1s,A|A[30]\r\n/c\r\n"
                     "2,A\r\n1s,A||B\r\nnans,A\r\n-3s,X\r\n1e30s,Y\r\n#1s,EXA\r\n1s,B\r\n");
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
kit::Registration script_seeds("MorphScriptFuzz", 511, nullptr, write_script_seeds);

}  // namespace
