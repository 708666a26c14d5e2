// Whether a texture name is one of a building's facade or window textures
// (those that fade in with a restaurant and light up at night).
#pragma once

bool is_building_texture_name(const char* text);
