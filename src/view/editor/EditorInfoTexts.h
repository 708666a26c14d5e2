// The hover texts of the editor's occupier tools: a dummy restaurant, a
// dummy building, an empty plot and a walker emitter. Values outside the
// known ones leave their label alone.
#pragma once
#include <string>

class DummyBuilding;
class DummyFirm;
class PlaceBui;

namespace editor_info {

std::string dummy_firm_text(const DummyFirm& firm);
std::string dummy_building_text(const DummyBuilding& building, int name_index, int facing, int sale_type);
std::string empty_space_text(int view_rating, int facing, int sale_type);
std::string walker_emitter_text(int weight, int emitter_type);
// The place-building tools' texts: the building with its place's name and
// scripts; its place's name alone; its access type (nothing for others).
std::string place_building_text(const PlaceBui& building);
std::string place_name_text(const PlaceBui& building);
std::string place_access_text(int access_type);
// A hover text at the mouse, as the tools draw them.
void draw_hover_text(const std::string& text);

}  // namespace editor_info
