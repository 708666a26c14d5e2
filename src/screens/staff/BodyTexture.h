// The small figure views' texture override: a customer whose look names a
// character texture wears it on every textured material of its body.
#pragma once
#include <cstdint>

class Actor;

// Record n of the character textures ("M_TEX") on stage 0 of every body
// material that has a texture; the materials keep their own references.
// False (nothing changed) for 0, a record outside the table or a texture
// that cannot be had.
bool put_body_texture(Actor& body, int32_t texture_record);
