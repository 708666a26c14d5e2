// The kit files that hired staff and customers need beside the kit's data
// set: the restaurant names and the people's models, animations and
// textures, copied from the sample data into the current folder with any
// further folders asked for.
#pragma once
#include <filesystem>
#include <initializer_list>

#include "support/SampleData.h"

namespace builtins_test {

inline void copy_kit_people(std::initializer_list<const char*> more_folders = {}) {
    namespace fs = std::filesystem;
    const fs::path sample = test_support::sample_data_folder();
    fs::copy(sample / "RESOURCE" / "RESTNAME.DBF", "RESOURCE/RESTNAME.DBF");
    for (const char* folder : {"MODEL", "ANIM", "TEXTURE"})
        fs::copy(sample / folder, folder, fs::copy_options::recursive);
    for (const char* folder : more_folders) fs::copy(sample / folder, folder, fs::copy_options::recursive);
}

}  // namespace builtins_test
