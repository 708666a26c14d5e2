#include "screens/food/FoodPlate.h"

#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "interior/InteriorTables.h"
#include "screens/ModelPreview.h"

namespace food_plate {

ItemInfo* find_item() {
    const int type = item_res.find_item_type("Food Plate");
    const int n = type ? item_res.find_item_by_type_and_name(type, "plate01") : 0;
    return n ? item_res.get_item(n) : nullptr;
}

ActorDef* find_model() {
    ItemInfo* plate = find_item();
    return plate ? plate->get_model() : nullptr;
}

void dress(Actor& plate) {
    ModelPreview::flatten_materials(plate, 0xFFFFFFFF, specular_power);
    Plane* mesh = plate.get_mesh();
    if (!mesh) return;
    for (int i = 0; i < mesh->get_material_count(); ++i) mesh->get_material(i)->render_mode = render_mode;
}

}  // namespace food_plate
