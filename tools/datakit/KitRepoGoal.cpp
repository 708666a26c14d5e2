// The image set of the goals page ("REPOGOAL"), with its texture.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/RepoGoalImages.h"

namespace {

std::vector<uint8_t> make_repo_goal_table() {
    return writers::make_image_table(writers::repo_goal_rows());
}

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/REPOGOAL.TGA",
                  plat::make_tga(writers::repo_goal_sheet_width, writers::repo_goal_sheet_height,
                                 writers::repo_goal_sheet(), true));
}

kit::SetTable repo_goal("INTERFAC", "REPOGOAL", make_repo_goal_table);
kit::Registration reg("goals page", 200, write_data, nullptr);

}  // namespace
