// The editor's generic commands: number and byte settings asked through the
// host, flag toggles and the tool-mode selections; and the place view's
// editor members with their defaults.
#pragma once
#include <cstdint>

class Actor;
class EditMenuItem;
struct DecorInfo;

// The place view's editor members; the place view keeps one and puts it to
// its defaults when it initialises.
struct PlaceEditMembers {
    int16_t edit_unique_model = 0, edit_body_model = 0, edit_head_model = 0;
    int16_t edit_unit = 0;
    int16_t edit_item = 1;
    Actor* edit_item_cursor = nullptr;
    int16_t edit_set = 1;
    Actor* edit_set_cursors[8] = {};
    int32_t edit_value = 0;
    int32_t edit_light = -1;
    uint8_t edit_curve_show = 0;
    // The curve tools' points clicked, kind, drag plane and snap.
    int16_t edit_curve_count = 0;
    uint8_t edit_curve_kind = 0, edit_curve_axis = 1, edit_curve_snap = 0;
    float edit_decor_step = 0, edit_decor_z = 0, edit_decor_angle = 0;
    Actor* edit_decor_selected = nullptr;
    float camera_pair[6] = {};  // target x, y, z, then eye x, y, z
    // ---- The decoration commands' model (one reference held) and its preview actor ----
    DecorInfo* edit_decor_info = nullptr;
    int32_t edit_decor_cursor = 0;
};

// The members the settings commands reach in the place view; the place
// view installs its own (a null pointer restores the editor's spare one).
void set_place_edit_members(PlaceEditMembers* members);
PlaceEditMembers& place_edit_members();

// Selector 1 brush radius A, 2 B, 3 water step, 4 water height, 5 the place
// view's decoration step, 6 the city view's, 7 face width, 8 face height,
// 11 street light angle; others do nothing. The answer is read as a
// decimal number (no digits: 0); a cancelled question changes nothing.
void set_float_setting(EditMenuItem* item);
// Selector 1 the land paint value (the answer's low 8 bits).
void set_byte_setting(EditMenuItem* item);
// Selector 1 the round brush A, 2 B, 4 the city view's curve display, 5
// the place view's.
void toggle_setting(EditMenuItem* item);
// The city view's mode from the selector's low byte.
void set_city_view_mode(EditMenuItem* item);
// The place view's mode from the selector's low byte.
void set_place_view_mode(EditMenuItem* item);
// The selector into the place view's edit_value.
void set_place_value(EditMenuItem* item);
