// The plate under a dish or an ingredient in the food screens' 3D views:
// the item "plate01" of the item type "Food Plate", white and glossy.
#pragma once

class Actor;
class ActorDef;
struct ItemInfo;

namespace food_plate {

constexpr int owner_kind = 1;
constexpr int render_mode = 15;
constexpr float specular_power = 25.0f;

// Null when the item table has no such plate.
ItemInfo* find_item();
// Null when the item table has no such plate or its model is missing.
ActorDef* find_model();
// White ambient and specular, power 25, render mode 15 on every material.
void dress(Actor& plate);

}  // namespace food_plate
