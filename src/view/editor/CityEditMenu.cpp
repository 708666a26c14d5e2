#include "view/editor/CityEditMenu.h"

#include <unistd.h>

#include <climits>
#include <cstdarg>
#include <cstdlib>
#include <string>

#include "city/OccupierArray.h"
#include "core/memory/Err.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "platform/system/CursorCount.h"
#include "platform/system/Path.h"
#include "platform/window/FileChooser.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"

CityEditMenu city_edit_menu;
CityEditMenu place_edit_menu;
EditorHost CityEditMenu::inert_host;

namespace {

constexpr uint8_t layer_pictures = 1, layer_lines = 2, layer_texts = 4, layer_all = 7;

Color rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    Color c;
    return c.set(r, g, b, a);
}

bool inside(int px, int py, const Button& b) {
    return px >= b.x1 && px <= b.x2 && py >= b.y1 && py <= b.y2;
}

}  // namespace

EditMenuItem::EditMenuItem(const char* label, const char* tip_title, const char* tip_text, int32_t selector,
                           const char* prompt_text, EditCommand cmd, ...)
    : prompt(prompt_text), command(cmd) {
    button.create_rect(1, 1, 1, 1, draw_button, 0, 0, 0, 1, 1);
    button.set_label(label, default_font, rgba(0, 51, 102, 255), 0, 0, 0, 0, 0);
    button.set_tooltip(tip_title, tip_text);
    button.set_user_value(selector);
    va_list args;
    va_start(args, cmd);
    while (EditMenuItem* child = va_arg(args, EditMenuItem*)) add_child(child);
    va_end(args);
}

EditMenuItem::~EditMenuItem() {
    for (int i = 0; i < child_count; ++i) delete children[i];
    std::free(children);
    button.deinit();
}

void EditMenuItem::add_child(EditMenuItem* child) {
    if (child_count == child_capacity) {
        const int capacity = child_capacity + grow_by;
        auto* grown =
            static_cast<EditMenuItem**>(std::realloc(children, sizeof(EditMenuItem*) * size_t(capacity)));
        if (!grown) err.mem();
        children = grown;
        child_capacity = capacity;
    }
    children[child_count++] = child;
    child->parent = this;
}

void EditMenuItem::open() {
    is_open = 1;
    for (int i = 0; i < child_count; ++i) {
        children[i]->button.set_up();
        children[i]->is_open = 0;
    }
}

void EditMenuItem::draw(uint8_t layers, int x, int y) {
    button.move(int16_t(x), int16_t(y), int16_t(x + width - 1), int16_t(y + height - 1), 0);
    button.draw(layers);  // offers the tooltip to the help box too
    if (!is_open) return;
    for (int i = 0; i < child_count; ++i) children[i]->draw(layers, x + width, y + height * i);
}

int EditMenuItem::detect() {
    const ButtonTrack& left = mouse.tracks[0];
    const bool released_here = mouse.release_in_area(button.x1, button.y1, button.x2, button.y2, 0) != 0;
    if (released_here && inside(left.press_x, left.press_y, button)) {
        if (parent) parent->open();  // closes the siblings
        open();
        button.set_down();
        if (command) command(this);
        return 1;
    }
    const bool over = inside(mouse.x, mouse.y, button);
    if ((over && (mouse.left_held || mouse.right_held)) ||
        mouse.single_click(button.x1, button.y1, button.x2, button.y2, 2) ||
        mouse.release_in_area(button.x1, button.y1, button.x2, button.y2, 2))
        return 1;
    if (is_open)
        for (int i = 0; i < child_count; ++i)
            if (children[i]->detect()) return 1;
    return 0;
}

int EditMenuItem::draw_button(Button* b, uint8_t layers) {
    if ((layers & layer_pictures) && layers != layer_all) return 0;
    int16_t x1 = b->x1, y1 = b->y1, x2 = b->x2, y2 = b->y2;
    const bool over = mouse.x >= x1 && mouse.x <= x2 && mouse.y >= y1 && mouse.y <= y2;
    const Color fill = b->is_down() ? rgba(255, 221, 187, 255)
                       : over       ? rgba(136, 136, 204, 255)
                                    : rgba(119, 255, 0, 136);
    if (layers & layer_lines) {
        view_2d.draw_quad(x1, y1, x2, y2, fill, nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
        view_2d.draw_frame(x1, y1, x2, y2, rgba(0, 0, 0, 255), 1, nullptr, 0, 0, 0);
    }
    const char* label = b->get_caption();
    if ((layers & layer_texts) && label && label[0] && default_font) {
        const int shift = b->is_down() ? 1 : 0;
        default_font->draw_text_centered(x1, y1 + shift, x2, y2 + shift, label, rgba(0, 51, 102, 255));
    }
    return 1;
}

CityEditMenu::~CityEditMenu() {
    delete root;
}

void CityEditMenu::set_root(EditMenuItem* item) {
    delete root;
    root = item;
    if (!root) return;
    root->button.hide();
    root->open();
}

void CityEditMenu::draw_menu(uint8_t layers) {
    if (root) root->draw(layers, root_x, root_y);
}

int CityEditMenu::detect_menu() {
    return root ? root->detect() : 0;
}

void CityEditMenu::set_palette(const char* texture_name, PaletteHandler handler, float scale) {
    palette_name = texture_name ? texture_name : "";
    palette_width = palette_height = 0;
    if (texture_name)
        if (Texture* t = texture_array.get_texture(texture_name, Texture::kind_2d)) {
            palette_width = t->width;
            palette_height = t->height;
            texture_array.release_texture(t);
        }
    host->set_palette(texture_name, handler, scale);
}

bool CityEditMenu::is_refused(int16_t occupier_id, const char* what) {
    if (occupier_id) return false;
    const std::string text = std::string("No ") + what + " was added: " + OccupierArray::full_text + ".";
    message(text.c_str());
    return true;
}

// ---- File dialogs ----

namespace {

plat::SaveFormInput* save_input = nullptr;

int choose_with_platform(const EditorFileDialog& dialog, std::string& chosen) {
    const plat::FileFilter filter = {dialog.filter_label, dialog.filter_pattern};
    const bool listed = dialog.filters && dialog.filter_count > 0;
    int shown_filter = 0;
    auto fill = [&](plat::OpenFileRequest& request) {
        request.title = dialog.title;
        request.folder = plat::resolve_path(dialog.folder);
        request.filters = listed ? dialog.filters : &filter;
        request.filter_count = listed ? dialog.filter_count : 1;
        request.chosen_filter = &shown_filter;
    };
    int picked = 0;
    if (dialog.flags & EditorFileDialog::create_prompt) {
        plat::SaveFileRequest request;
        fill(request);
        request.default_extension = dialog.default_extension;
        request.overwrite_prompt = (dialog.flags & EditorFileDialog::overwrite_prompt) != 0;
        picked = (save_input ? plat::run_save_form(request, *save_input, chosen)
                             : plat::choose_save_file(sys.window, request, chosen)) == 1;
    } else {
        plat::OpenFileRequest request;
        fill(request);
        picked = plat::choose_open_file(sys.window, request, chosen) == 1;
    }
    if (dialog.chosen_filter) *dialog.chosen_filter = shown_filter + 1;
    return picked ? 1 : 0;
}

EditorFileDialog::Chooser chooser = choose_with_platform;
void (*suspend_hook)() = nullptr;
void (*resume_hook)() = nullptr;

std::string current_folder() {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

}  // namespace

void EditorFileDialog::set_chooser(Chooser c) {
    chooser = c ? c : choose_with_platform;
}

void EditorFileDialog::set_save_input(plat::SaveFormInput* input) {
    save_input = input;
}

void EditorFileDialog::set_display_hooks(void (*suspend)(), void (*resume)()) {
    suspend_hook = suspend;
    resume_hook = resume;
}

int run_file_dialog(const EditorFileDialog& dialog, std::string& chosen) {
    if (suspend_hook) suspend_hook();
    plat::show_cursor(true);
    const std::string saved = current_folder();
    std::string path;
    const int picked = chooser(dialog, path);
    if (!saved.empty()) {
        [[maybe_unused]] const int back = chdir(saved.c_str());
    }
    plat::show_cursor(false);
    if (resume_hook) resume_hook();
    if (!picked || path.empty()) return 0;
    // Only a path below the current folder is taken, without its prefix
    // and the slash after it (unless the folder, a root, ends with one).
    const bool ends_in_slash = !saved.empty() && saved.back() == '/';
    if (!saved.empty() && path.size() > saved.size() && path.compare(0, saved.size(), saved) == 0 &&
        (ends_in_slash || path[saved.size()] == '/'))
        path.erase(0, saved.size() + (ends_in_slash ? 0 : 1));
    if (path[0] == '/' || path == ".." || path.compare(0, 3, "../") == 0 ||
        path.find("/../") != std::string::npos)
        return 0;
    if (path.size() >= size_t(EditorHost::text_size)) return 0;
    chosen = path;
    return 1;
}

int choose_game_file(const EditorFileDialog& dialog, std::string& name) {
    std::string path;
    if (!run_file_dialog(dialog, path)) return 0;
    // Still absolute: outside the game's folder. No step may climb out.
    if (path.empty() || path[0] == '/' || ("/" + path + "/").find("/../") != std::string::npos) return 0;
    for (char& c : path)
        if (c == '/') c = '\\';
    name = path;
    return 1;
}

std::string file_base_name(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    return name;
}
