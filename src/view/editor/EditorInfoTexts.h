// The hover texts of the editor's occupier tools: a dummy restaurant, a
// dummy building, an empty plot and a walker emitter. Values outside the
// known ones leave their label alone.
#pragma once
#include <string>

class DummyBuilding;
class DummyFirm;

namespace editor_info {

std::string dummy_firm_text(const DummyFirm& firm);
std::string dummy_building_text(const DummyBuilding& building, int name_index, int facing, int sale_type);
std::string empty_space_text(int view_rating, int facing, int sale_type);
std::string walker_emitter_text(int weight, int emitter_type);

}  // namespace editor_info
