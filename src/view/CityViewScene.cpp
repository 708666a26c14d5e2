// The selected restaurant's floor meshes.
#include "view/CityView.h"

void CityView::build_floor_meshes(Firm&) {}
