// The decorations section: each record's model is looked up, then taken from
// the player's earlier answers in this section, then asked for in the
// open-file chooser.
#include <strings.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "city/City.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileBuild.h"
#include "city/scenery/ShadowRes.h"
#include "core/memory/Err.h"
#include "platform/system/CursorCount.h"
#include "platform/system/Path.h"
#include "platform/window/FileChooser.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

bool choose_with_platform(const char* title, const char* folder, const char* name, std::string& chosen) {
    static const plat::FileFilter filters[] = {{"SMO (*.SMO)", "*.SMO"}, {"Building Mesh (*.BDM)", "*.BDM"}};
    plat::OpenFileRequest request;
    request.title = title;
    request.folder = folder;
    request.name = name;
    request.filters = filters;
    request.filter_count = 2;
    return plat::choose_open_file(sys.window, request, chosen) == 1;
}

CityFile::ChooseFile file_chooser = choose_with_platform;
void (*suspend_hook)() = nullptr;
void (*resume_hook)() = nullptr;

// Where the chooser of each layout's reader opens; kept for the whole run.
std::string remembered_folders[7];

std::string current_folder() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

}  // namespace

void CityFile::set_file_chooser(ChooseFile chooser) {
    file_chooser = chooser ? chooser : choose_with_platform;
}

void CityFile::set_dialog_display_hooks(void (*suspend)(), void (*resume)()) {
    suspend_hook = suspend;
    resume_hook = resume;
}

namespace citymap {

DecorInfo* MapBuilder::find_decor_model(int layout, const DecorRecord& r) {
    DecorInfo* info = nullptr;
    if (layout == 2) {
        // No folder stored: a model of the default folder counts.
        info = decor_info_array.find_info(r.name, DecorRes::default_folder);
        if (!info) info = decor_info_array.get_info(r.name, "", 1);
    } else {
        info = decor_info_array.look_up(r.name, r.folder);
    }
    if (info) return info;
    for (size_t n = replacements.size(); n-- > 0;) {
        const Replacement& e = replacements[n];
        if (strcasecmp(e.name.c_str(), r.name) != 0) continue;
        if (layout != 2 && strcasecmp(e.folder.c_str(), r.folder) != 0) continue;
        return decor_info_array.find_info(e.chosen_name.c_str(), e.chosen_folder.c_str());
    }
    return ask_decor_model(layout, r);
}

DecorInfo* MapBuilder::ask_decor_model(int layout, const DecorRecord& r) {
    std::string& remembered = remembered_folders[layout];
    if (remembered.empty()) remembered = plat::resolve_path(DecorRes::default_folder);
    if (suspend_hook) suspend_hook();
    plat::show_cursor(true);
    const std::string saved = current_folder();
    std::string chosen;
    const bool picked = file_chooser(CityFile::chooser_title, remembered.c_str(), r.name, chosen);
    if (!saved.empty()) {
        [[maybe_unused]] const int back = chdir(saved.c_str());
    }
    plat::show_cursor(false);
    if (resume_hook) resume_hook();
    if (!picked || chosen.empty()) return nullptr;

    const size_t slash = chosen.find_last_of('/');
    remembered = slash == std::string::npos ? std::string() : chosen.substr(0, slash + 1);
    // Only a file below the program's folder can be named in the map.
    if (saved.empty() || chosen.compare(0, saved.size() + 1, saved + "/") != 0) return nullptr;
    std::string relative = chosen.substr(saved.size() + 1);
    const size_t cut = relative.find_last_of('/');
    std::string chosen_folder = cut == std::string::npos ? std::string() : relative.substr(0, cut + 1);
    std::string chosen_name = relative.substr(cut == std::string::npos ? 0 : cut + 1);
    const size_t dot = chosen_name.find_last_of('.');
    if (dot != std::string::npos) chosen_name.resize(dot);
    for (char& c : chosen_folder)
        if (c == '/') c = '\\';
    if (chosen_folder.size() >= size_t(DecorInfo::folder_size) ||
        chosen_name.size() >= size_t(DecorInfo::name_size))
        return nullptr;
    DecorInfo* info = decor_info_array.get_info(chosen_name.c_str(), chosen_folder.c_str(), 1);
    // A file that gives no model is taken as a cancel: nothing is remembered.
    if (!info) return nullptr;
    replacements.push_back(
        {layout == 2 ? std::string() : std::string(r.folder), r.name, chosen_folder, chosen_name});
    return info;
}

void MapBuilder::apply_decors(CityMap& m, bool whole) {
    const int layout = m.layouts[decors];
    if (layout == 1) {
        err.msg("Your CityFile is outdated. Decors are not loaded.");
        return;
    }
    replacements.clear();
    Stepper steps(layout == 6 ? "Load Decor" : nullptr, int64_t(m.decors.size()));
    for (const DecorRecord& r : m.decors) {
        DecorInfo* info = find_decor_model(layout, r);
        if (info && selected(decors)) {
            if (layout == 6) {
                info->shadow = int16_t(shadow_res.find_shadow(r.shadow_name));
                info->shadow_width = r.shadow_width;
                info->shadow_length = r.shadow_length;
            }
            Decor* d = decor_array.get(decor_array.add_decor(city->id, 0, info));
            std::memcpy(d->position, r.position, sizeof d->position);
            d->angle = r.angle;
            d->scale = r.scale;
            for (const DecorTextureEntry& e : r.replacements) d->set_texture(e.model_texture, e.replacement);
            // After the replacements, which the new actor takes on.
            city_view.setup_decor_actor(d);
        }
        steps.tick();
    }
    replacements.clear();
    if (whole) steps.finish();
}

}  // namespace citymap
