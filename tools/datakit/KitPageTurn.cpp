// The food menu book's turning sheet: MODEL\PAGELR.AM1 and MODEL\PAGERL.AM1
// with their skeletons, and the animation sets' files in ANIM\ (their rows
// of "ANIMATE" are the characters' kit's, which runs before).
#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/PageModels.h"

namespace {

void write_data(const std::string& out) {
    kit::make_dirs(out + "/MODEL");
    kit::make_dirs(out + "/ANIM");
    for (const char* name : {"PAGELR", "PAGERL"}) {
        writers::save(out + "/MODEL/" + name + ".AM1", writers::page_am1());
        writers::save(out + "/MODEL/" + name + ".AM3", writers::page_am3());
        writers::save(out + "/ANIM/" + name + ".AM2", writers::page_am2());
        writers::save(out + "/ANIM/" + name + ".AM3", writers::page_am3());
    }
}

kit::Registration reg("page turn", 530, write_data, nullptr);

}  // namespace
