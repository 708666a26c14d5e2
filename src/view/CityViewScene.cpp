// The city's scene sectors, land and road meshes and actor passes.
#include "view/CityView.h"

void CityView::build_scene_sectors(City&) {}

void CityView::build_floor_sectors(Firm&, Floor&) {}

void CityView::build_city_meshes(City&) {}

void CityView::update_actors() {}
