// The kit's people: a skeleton with a head, a body, two arms and two legs,
// skinned bodies and plain heads made of a few boxes each, and the
// animations that move the limbs (standing, walking, sitting, eating,
// cooking, serving and the rest), written as ".AM3", ".AM1", ".SMO" and
// ".AM2" files. Model space is z up with the person facing +x, its left
// side towards +y, its feet on z = 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ModelWriters.h"

namespace writers {

// Bones 0 to 4 keep the numbers and names of `character_bones` ("bip01" the
// pelvis, the spine, the head and the hands); then the thighs and calves
// (the feet ride on the calves) and the upper arms and forearms.
enum PersonBone {
    bone_pelvis,
    bone_spine,
    bone_head,
    bone_left_hand,
    bone_right_hand,
    bone_left_thigh,
    bone_left_calf,
    bone_right_thigh,
    bone_right_calf,
    bone_left_upper_arm,
    bone_left_forearm,
    bone_right_upper_arm,
    bone_right_forearm,
    person_bone_count
};
std::vector<Am3Bone> person_bones();
// Where a bone stands in the rest pose (model space).
void person_bone_rest(int bone, float out[3]);

enum class HeadStyle { short_hair, long_hair, chef_hat, bald };

// Colours are 0xRRGGBB. A person shows them through one texture, a small
// picture of colour patches (`person_texture`), so that a body is one
// material and a texture of the same layout dresses it anew.
struct PersonLook {
    uint32_t skin = 0xE0B090;
    uint32_t top = 0x3050C0;     // shirt, jacket or dress; the sleeves too
    uint32_t bottom = 0x404858;  // trousers or skirt
    uint32_t shoes = 0x2A2018;
    uint32_t hair = 0x4A3020;
    uint32_t accent = 0;  // an apron or a tie; 0 for none
    bool apron = false;   // the accent is a long apron, else a tie
    bool skirt = false;
    HeadStyle head = HeadStyle::short_hair;
    // The texture's name (up to 15 characters and ".TGA"): embedded in the
    // model, or with `named` set loaded by that name from TEXTURE\.
    std::string texture;
    bool named = false;
};

// The look's picture of colour patches (opaque, 32 x 32).
ModelBytes person_texture(const PersonLook& look);
// A body (skinned version 500, one frame per bone) with its own head in the
// look's style, so that a body without a head model still shows one.
ModelBytes person_am1(const PersonLook& look);
// A head (plain version 50) to hang from the head bone: the look's head a
// little larger than the body's own, so that it covers it.
ModelBytes person_head_smo(const PersonLook& look);

// The pose families of the clips.
enum class PoseKind {
    idle,
    walk,
    carry_walk,
    carry_stand,
    sit_down,
    seated,
    seated_talk,
    eat,
    stand_up,
    cook,
    serve,
    talk,
    wave,
    win,
    lose,
    impatient,
};
// The family of a clip by its name (case ignored).
PoseKind pose_kind_of(const std::string& clip_name);
// The people's animation: the clips of `people_am2(more)` with the same
// lengths in the same order, each family and length on its own stretch of
// the timeline with its own poses.
ModelBytes person_am2(const std::vector<std::string>& more = {});
// The plain sets' animation (walkers, the intro, the credits): the clips
// of `character_am2` ("idle", "walk1", "stop") with their lengths.
ModelBytes person_walker_am2();

}  // namespace writers
