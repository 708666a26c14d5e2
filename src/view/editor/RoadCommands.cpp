// The road commands: the three road palettes with their cells, the network
// check that moves on one position each use, the repair, deleting every
// road and naming the selected ones.
#include <cstdio>
#include <vector>

#include "city/City.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadNameRes.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace {

constexpr int refresh_ground = 16;

struct PaletteCell {
    int16_t x1, x2, y1, y2;
    int32_t code;
};

constexpr PaletteCell cells_1x1[] = {
    {1, 46, 1, 46, 0x00280010},      {49, 94, 1, 46, 0x00810010},   {97, 142, 1, 46, 0x00580010},
    {145, 190, 1, 46, 0x005A0010},   {1, 46, 49, 94, 0x00140010},   {49, 94, 49, 94, 0x00840010},
    {97, 142, 49, 94, 0x00A40010},   {1, 46, 97, 142, 0x00820010},  {49, 94, 97, 142, 0x00240010},
    {97, 142, 97, 142, 0x00520010},  {1, 46, 145, 190, 0x00410010}, {49, 94, 145, 190, 0x00210010},
    {97, 142, 145, 190, 0x00A10010},
};

constexpr PaletteCell cells_2x2[] = {
    {1, 94, 1, 94, 0x00800125},       {97, 190, 1, 94, 0x00080125},     {193, 286, 1, 94, 0x00000025},
    {289, 382, 1, 94, 0x00000029},    {193, 286, 97, 190, 0x0000002D},  {289, 382, 97, 190, 0x0000002F},
    {1, 94, 241, 334, 0x0000002F},    {97, 190, 241, 334, 0x00000027},  {1, 94, 337, 430, 0x00000026},
    {97, 190, 337, 430, 0x00000025},  {193, 286, 337, 430, 0x00020125}, {289, 382, 337, 430, 0x00200125},
    {433, 526, 1, 94, 0x00000023},    {433, 526, 97, 190, 0x0000002A},  {433, 526, 193, 286, 0x0001012A},
    {433, 526, 289, 382, 0x0010012A}, {529, 622, 1, 94, 0x0000002F},    {529, 622, 97, 190, 0x0000002B},
    {673, 766, 193, 286, 0x0000002E}, {673, 766, 289, 382, 0x0000002F}, {769, 862, 1, 94, 0x0040012A},
    {769, 862, 97, 190, 0x0004012A},  {769, 862, 193, 286, 0x0000002A}, {769, 862, 289, 382, 0x0000002C},
};

constexpr PaletteCell cells_4x4[] = {
    {1, 142, 1, 142, 0x00008145},     {1, 142, 145, 286, 0x0000114A},   {1, 142, 289, 430, 0x00002145},
    {1, 142, 433, 574, 0x0000414A},   {145, 286, 1, 142, 0x00000047},   {145, 286, 145, 286, 0x0000004E},
    {145, 286, 289, 430, 0x0000004D}, {145, 286, 433, 574, 0x0000004B}, {289, 430, 1, 142, 0x00000043},
    {289, 430, 145, 286, 0x00000046}, {289, 430, 289, 430, 0x0000004C}, {289, 430, 433, 574, 0x00000049},
    {433, 574, 1, 142, 0x00000045},   {433, 574, 145, 286, 0x0000004A}, {577, 718, 1, 142, 0x0000004F},
};

template <size_t N>
int32_t find_cell(const PaletteCell (&cells)[N], int px, int py) {
    for (const PaletteCell& c : cells)
        if (px >= c.x1 && px <= c.x2 && py >= c.y1 && py <= c.y2) return c.code;
    return 0;
}

// A click anywhere picks the cell under its press (if any) and closes the palette.
template <int Size>
int on_road_palette_click() {
    if (!mouse.any_click(0)) return 0;
    const int px = mouse.tracks[0].press_x - CityEditMenu::palette_x;
    const int py = mouse.tracks[0].press_y - CityEditMenu::palette_y;
    if (const int32_t code = road_palette_code(Size, px, py)) {
        city_view.set_mode(16);
        city_view.edit_road_piece = code;
    }
    city_edit_menu.remove_palette();
    return 1;
}

const char* const road_errors[] = {
    "Error #1: Road not on flat surface.",
    "Error #2: Road not on flat or tilted surface.",
    "Error #3: Road not properly connected.",
    "Error #4: Road direction incorrect.",
    "Error #5: Road intersection not connected to straight road.",
    "Error #6: Bridge z not match with z of neighbouring piece.",
};

}  // namespace

int32_t road_palette_code(int size, int px, int py) {
    switch (size) {
        case 1:
            return find_cell(cells_1x1, px, py);
        case 2:
            return find_cell(cells_2x2, px, py);
        case 4:
            return find_cell(cells_4x4, px, py);
        default:
            return 0;
    }
}

int16_t& road_check_start() {
    static int16_t start = 0;
    return start;
}

void open_road_palette(EditMenuItem* item) {
    switch (item ? item->get_selector() : 0) {
        case 1:
            city_edit_menu.set_palette("_ROAD1X1", on_road_palette_click<1>, 1.0f);
            break;
        case 2:
            city_edit_menu.set_palette("_ROAD2X2", on_road_palette_click<2>, 1.0f);
            break;
        case 4:
            city_edit_menu.set_palette("_ROAD4X4", on_road_palette_click<4>, 1.0f);
            break;
        default:
            break;
    }
}

void check_roads(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    int16_t& start = road_check_start();
    int16_t road_id = 0;
    int32_t error = 0;
    bool sound = city->check_road_system(road_id, error, start);
    if (sound && start != 0) {
        start = 0;
        sound = city->check_road_system(road_id, error, start);
    }
    ++start;
    if (sound) {
        city_edit_menu.message("Road system is ok.");
        return;
    }
    if (error >= 1 && error <= 6) city_edit_menu.message(road_errors[error - 1]);
    Occupier* o = occupier_array.get(road_id);
    if (o && o->as_road()) city_view.camera_go_to_occupier(road_id, false, false);
}

void fix_roads(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    int count = 0;
    while (city->fix_road_system()) ++count;
    if (count) city_view.refresh_view_data(refresh_ground);
    char text[64];
    if (count == 0)
        std::snprintf(text, sizeof text, "Nothing is modified.");
    else if (count == 1)
        std::snprintf(text, sizeof text, "1 piece of road is modified.");
    else
        std::snprintf(text, sizeof text, "%d pieces of roads are modified.", count);
    city_edit_menu.message(text);
}

void delete_all_roads(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city || city->get_road_count() == 0) return;
    if (!city_edit_menu.ask_yes_no("Do you want to delete all the roads in the city?")) return;
    for (int n = city->get_road_count(); n >= 1; --n)
        if (Road* road = city->get_road(n)) occupier_array.remove(road->id);
    city_view.refresh_view_data(refresh_ground);
}

void name_selected_roads(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    const int count = road_name_res.count();
    std::vector<const char*> names;
    for (int n = 1; n <= count; ++n) names.push_back(road_name_res.get(n)->name);
    names.push_back(nullptr);
    const int n = city_edit_menu.choose_name("(O:o) Choose Road Name (o:O)", names.data());
    if (n < 1 || n > count) return;
    for (int k = city->get_road_count(); k >= 1; --k)
        if (Road* road = city->get_road(k); road && road->editor_mark) road->road_name_id = int16_t(n);
}
