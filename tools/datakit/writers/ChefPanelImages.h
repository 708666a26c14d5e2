// The pictures of the chef assignment panel ("CHEFASS" on the 512 x 512
// texture "ChefAss"), of the dialogue's chef picker ("CUST4SEL" on the
// 512 x 512 texture "Cust4Sel") and the chefs' portraits by their own
// models' names ("CHEFPORT" on "ChefPort"): each picture a flat colour of its
// own, so that a pixel read back from the screen tells which picture lies
// there.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int chef_panel_sheet_width = 512, chef_panel_sheet_height = 512;
enum ChefPanelSet { chef_assignment_set = 0, chef_picker_set = 1, chef_portrait_set = 2 };

std::vector<ImageRow> chef_panel_rows(int set);
// The colour (0xFFRRGGBB) of a picture of a set, 0 for none.
uint32_t chef_panel_colour(int set, const std::string& name);
// The texels of a set's sheet, 0xAARRGGBB.
std::vector<uint32_t> chef_panel_sheet(int set);

}  // namespace writers
