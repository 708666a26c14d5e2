// The commands on a city as a whole: terrain heights from a greyscale
// bitmap, a new city, water removed or toggled, land textures picked or
// filled by height through a palette, city maps loaded and saved, and the
// two camera shortcuts.
#include <sys/stat.h>

#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/TerrainBitmap.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileArray.h"
#include "city/scenery/WaterArray.h"
#include "city/scenery/WaterSys.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "game/world/LandTexRes.h"
#include "platform/system/Path.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace {

constexpr int refresh_ground = 16, refresh_all = 0xFF;

// The host's answer to the question with the default; null when cancelled.
const char* ask(const char* question, const char* default_answer, char (&buffer)[EditorHost::text_size]) {
    std::snprintf(buffer, sizeof buffer, "%s", default_answer);
    return city_edit_menu.ask_text(buffer, EditorHost::text_size, question);
}

// A chosen path as a game path (backslashes).
std::string game_path(const std::string& chosen) {
    std::string path = chosen;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

bool equal_no_case(char a, char b) {
    const auto fold = [](char c) { return c == '/' ? '\\' : Misc::upper_char(c); };
    return fold(a) == fold(b);
}

// The palette chooser of both land-texture commands; true when one is shown.
bool show_land_palette(PaletteHandler handler) {
    std::string patterns;
    for (int n = land_tex_res.count(); n >= 1; --n) {
        patterns += land_tex_res.get(n)->texture_name;
        patterns += n > 1 ? ".*;" : ".*";
    }
    EditorFileDialog dialog;
    dialog.title = "(O:o) Load Land Texture (o:O)";
    dialog.folder = "TEXTURE\\";
    dialog.filter_label = "texture";
    dialog.filter_pattern = patterns.c_str();
    std::string chosen;
    if (!run_file_dialog(dialog, chosen)) return false;
    city_edit_menu.set_palette(file_base_name(chosen).c_str(), handler, 1.0f);
    return true;
}

bool single_click_on_palette() {
    const int x1 = CityEditMenu::palette_x, y1 = CityEditMenu::palette_y;
    return mouse.single_click(x1, y1, x1 + city_edit_menu.get_palette_width() - 1,
                              y1 + city_edit_menu.get_palette_height() - 1, 0) != 0;
}

// The first land-texture record of the palette holding the press point; 0 when none.
int land_texture_at_press() {
    const int px = mouse.tracks[0].press_x - CityEditMenu::palette_x;
    const int py = mouse.tracks[0].press_y - CityEditMenu::palette_y;
    const char* palette = city_edit_menu.get_palette_name();
    for (int n = 1; n <= land_tex_res.count(); ++n) {
        const LandTexRecord* r = land_tex_res.get(n);
        if (strcasecmp(r->texture_name, palette) == 0 && px >= r->left && px <= r->right && py >= r->top &&
            py <= r->bottom)
            return n;
    }
    return 0;
}

int on_land_palette_click() {
    // Elsewhere the input is taken while a button is held.
    if (!single_click_on_palette()) return mouse.is_down(0) || mouse.is_down(1) ? 1 : 0;
    if (const int n = land_texture_at_press()) {
        city_view.edit_land_texture = uint8_t(n);
        city_view.set_mode(22);
    }
    city_edit_menu.remove_palette();
    return 1;
}

int on_fill_palette_click() {
    if (!single_click_on_palette()) return 0;
    if (const int n = land_texture_at_press())
        if (City* city = city_view.get_city()) {
            for (int y = 0; y <= city->height; ++y)
                for (int x = 0; x <= city->width; ++x)
                    if (CityVertex* v = city->get_vertex(int16_t(x), int16_t(y));
                        v->height >= city_view.edit_land_fill_z)
                        v->land_texture = uint8_t(n);
            city_view.refresh_view_data(refresh_ground);
        }
    city_edit_menu.remove_palette();
    return 1;
}

}  // namespace

void load_terrain_from_bitmap(EditMenuItem* item) {
    EditorFileDialog dialog;
    dialog.title = "(^_^) Load Terrain From Bmp (^_^)";
    dialog.filter_label = "Bitmap (*.bmp)";
    dialog.filter_pattern = "*.bmp";
    std::string chosen;
    if (!run_file_dialog(dialog, chosen)) return;
    const std::string path = game_path(chosen);
    const std::vector<uint8_t> bytes = File::read_whole(path.c_str());
    TerrainBitmap bitmap;
    const TerrainBitmap::Status status = bitmap.parse(bytes.data(), bytes.size());
    char text[EditorHost::text_size + 64];
    if (status != TerrainBitmap::ok) {
        std::snprintf(text, sizeof text, "%s %s.", path.c_str(),
                      bytes.empty() ? "cannot be read" : TerrainBitmap::describe(status));
        city_edit_menu.message(text);
        return;
    }
    int16_t target = city_view.city_id;
    if (item && item->get_selector() != 0) {
        const int w = bitmap.get_width() - 1, h = bitmap.get_height() - 1;
        if (w < 1 || h < 1 || w > CityFile::max_side || h > CityFile::max_side) {
            std::snprintf(text, sizeof text, "%s: a city of %d x %d cells cannot be made.", path.c_str(), w,
                          h);
            city_edit_menu.message(text);
            return;
        }
        target = city_array.add_city_default(int16_t(w), int16_t(h), 0);
    }
    City* city = target ? city_array.get(target) : nullptr;
    if (!city) return;
    city_view.set_city(target);
    char buffer[EditorHost::text_size];
    const char* answer = ask("Enter z for color 0", "0", buffer);
    if (!answer) return;
    const float z0 = float(std::atof(answer));
    answer = ask("Enter z for color 255", "255", buffer);
    if (!answer) return;
    bitmap.apply(*city, z0, float(std::atof(answer)));
    city_view.refresh_view_data(refresh_ground);
}

void new_city(EditMenuItem*) {
    char buffer[EditorHost::text_size];
    const char* answer = ask("Enter city width", "50", buffer);
    if (!answer) return;
    const int w = std::atoi(answer);
    answer = ask("Enter city height", "50", buffer);
    if (!answer) return;
    const int h = std::atoi(answer);
    if (w < 1 || h < 1 || w > CityFile::max_side || h > CityFile::max_side) return;
    if (const int16_t id = city_array.add_city_default(int16_t(w), int16_t(h), 0)) city_view.set_city(id);
}

void remove_all_water(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    for (int n = city->get_water_count(); n >= 1; --n) {
        const int32_t id = city->get_water_id(n);
        // A surface without a mesh (the water hidden) goes as a record.
        if (!water_sys.remove_water(id)) {
            city->remove_water(n);
            water_array.remove(id);
        }
    }
}

void toggle_water(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    char text[32];
    std::snprintf(text, sizeof text, "Water %s", water_sys.toggle(city->id) ? "shown" : "hidden");
    city_edit_menu.message(text);
}

void open_land_texture_palette(EditMenuItem*) {
    show_land_palette(on_land_palette_click);
}

void fill_land_texture_by_height(EditMenuItem*) {
    if (!city_view.get_city()) return;
    char buffer[EditorHost::text_size];
    char present[64];
    std::snprintf(present, sizeof present, "%f", double(city_view.edit_land_fill_z));
    const char* answer = ask("Enter z", present, buffer);
    if (!answer) return;
    city_view.edit_land_fill_z = float(std::atof(answer));
    show_land_palette(on_fill_palette_click);
}

CityFile* find_listed_city_file(const char* chosen) {
    const size_t length = std::strlen(chosen);
    for (int n = city_file_array.size(); n >= 1; --n) {
        CityFile* entry = city_file_array.get(n);
        const size_t k = std::strlen(entry->file_name);
        if (k == 0 || k > length) continue;
        const char* tail = chosen + length - k;
        if (tail != chosen && tail[-1] != '/' && tail[-1] != '\\' && entry->file_name[0] != '\\') continue;
        bool same = true;
        for (size_t i = 0; same && i < k; ++i) same = equal_no_case(tail[i], entry->file_name[i]);
        if (same) return entry;
    }
    return nullptr;
}

void load_city_file(EditMenuItem* item) {
    EditorFileDialog dialog;
    dialog.title = item && item->get_prompt() ? item->get_prompt() : "";
    dialog.folder = "CITY\\";
    dialog.filter_label = "CityFile (*.MAP)";
    dialog.filter_pattern = "*.MAP";
    std::string chosen;
    if (!run_file_dialog(dialog, chosen)) return;
    CityFile* entry = find_listed_city_file(chosen.c_str());
    if (!entry) return;
    const int32_t selector = item ? item->get_selector() : -1;
    if (selector == -1) {
        const int16_t id = city_array.add_city_default(entry->width, entry->height, 0);
        City* city = id ? city_array.get(id) : nullptr;
        if (!city) return;
        entry->load(city, -1);
        city_view.set_city(id);
        return;
    }
    City* city = city_view.get_city();
    if (!city) return;
    entry->load(city, selector);
    city_view.refresh_view_data(refresh_all);
}

void save_city_file(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    if (!Misc::dir_exists("CITY\\")) {
        ::mkdir(plat::resolve_path("CITY").c_str(), 0755);
        plat::forget_path_cache();
    }
    EditorFileDialog dialog;
    dialog.title = "(^_^) Save CityFile (^_^)";
    dialog.folder = "CITY\\";
    dialog.filter_label = "CityFile (*.MAP)";
    dialog.filter_pattern = "*.MAP";
    dialog.default_extension = "MAP";
    dialog.flags = EditorFileDialog::save_flags;
    std::string chosen;
    if (!run_file_dialog(dialog, chosen)) return;
    CityFile* entry = city_file_array.get(city_file_array.add_file(nullptr));
    std::snprintf(entry->file_name, sizeof entry->file_name, "%s", game_path(chosen).c_str());
    const int saved = entry->save(city);
    city_file_array.scan();
    if (!saved) city_edit_menu.message("The city map could not be saved.");
}

void view_whole_city(EditMenuItem*) {
    city_view.view_whole_city(false);
}

void reapply_camera(EditMenuItem*) {
    city_view.apply_camera_setting(false);
}
