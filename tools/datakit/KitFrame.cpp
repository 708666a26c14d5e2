// The data folder's skeleton: the folders every later writer fills.
#include "Kit.h"

namespace {

void write_folders(const std::string& out) {
    for (const char* dir : {"RESOURCE", "CITY", "SCRIPT", "SAVE"}) kit::make_dirs(out + "/" + dir);
}

kit::Registration reg("frame", 0, write_folders, nullptr);

}  // namespace
