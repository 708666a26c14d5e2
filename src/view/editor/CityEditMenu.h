// The city editor's hosts: the pop-up menu item (`EditMenuItem`), the host
// object of each view (`city_edit_menu`, `place_edit_menu`) with the hooks
// the loader and the views call, and the services the editor's commands
// ask (`EditorHost`). The game carries the editor inert: no menu is built,
// the hooks do nothing and every service answers nothing; a test (or a
// development build) installs a host of its own.
#pragma once
#include <cstdint>
#include <string>

#include "ui/Button.h"

class EditMenuItem;
namespace plat {
class SaveFormInput;
struct FileFilter;
}  // namespace plat

// A command started from a menu item.
using EditCommand = void (*)(EditMenuItem* item);
// A tool palette's click handler: 1 when it took the frame's input.
using PaletteHandler = int (*)();

// The services the commands use; every answer of this base is "nothing".
class EditorHost {
  public:
    static constexpr int text_size = 261;
    virtual ~EditorHost() = default;
    // A one-line result or error text.
    virtual void message(const char* text) { (void)text; }
    // The answer written into buffer (which holds the default answer), or
    // null when cancelled.
    virtual char* ask_text(char* buffer, int size, const char* prompt) {
        (void)buffer, (void)size, (void)prompt;
        return nullptr;
    }
    // The 1-based index of the chosen text of a null-ended list, 0 for none.
    virtual int choose_name(const char* title, const char* const* list) {
        (void)title, (void)list;
        return 0;
    }
    // The 0-based index of the chosen text; negative for none (0 here, as
    // the game answers).
    virtual int choose_entry(const char* title, const char* const* list) {
        (void)title, (void)list;
        return 0;
    }
    // 1 for Yes to the question.
    virtual int ask_yes_no(const char* question) {
        (void)question;
        return 0;
    }
    // Nonzero when a colour was chosen into *colour (which holds the present one).
    virtual int pick_colour(uint32_t* colour) {
        (void)colour;
        return 0;
    }
    // Shows the named texture as the tool palette at (40, 40); null removes it.
    virtual void set_palette(const char* texture_name, PaletteHandler handler, float scale) {
        (void)texture_name, (void)handler, (void)scale;
    }
};

class EditMenuItem {
  public:
    static constexpr int width = 85, height = 27;
    static constexpr int grow_by = 5;

    // The children are a null-ended list; each becomes this item's child.
    EditMenuItem(const char* label, const char* tip_title, const char* tip_text, int32_t selector,
                 const char* prompt, EditCommand command, ...);
    ~EditMenuItem();
    EditMenuItem(const EditMenuItem&) = delete;
    EditMenuItem& operator=(const EditMenuItem&) = delete;

    // The item at (x, y); an open item's children in a column at x + 85.
    void draw(uint8_t layers, int x, int y);
    // 1 when the frame's input was taken.
    int detect();
    // Opened, its children closed and up.
    void open();
    void close() { is_open = 0; }
    void add_child(EditMenuItem* child);

    int32_t get_selector() const { return button.get_user_value(); }
    const char* get_prompt() const { return prompt; }
    bool is_opened() const { return is_open != 0; }
    EditMenuItem* get_parent() const { return parent; }
    int get_child_count() const { return child_count; }
    EditMenuItem* get_child(int i) const { return i >= 0 && i < child_count ? children[i] : nullptr; }

    Button button;

  private:
    static int draw_button(Button* button, uint8_t layers);
    const char* prompt = nullptr;
    EditMenuItem* parent = nullptr;
    EditMenuItem** children = nullptr;
    int32_t child_count = 0;
    int32_t child_capacity = 0;
    uint8_t is_open = 0;
    EditCommand command = nullptr;
};

class CityEditMenu {
  public:
    // Where the hidden root stands and where the palette shows.
    static constexpr int root_x = -65, root_y = 30;
    static constexpr int16_t palette_x = 40, palette_y = 40;

    CityEditMenu() = default;
    ~CityEditMenu();
    CityEditMenu(const CityEditMenu&) = delete;
    CityEditMenu& operator=(const CityEditMenu&) = delete;

    // The menu tree (owned); a new root is hidden and opened.
    void set_root(EditMenuItem* item);
    EditMenuItem* get_root() const { return root; }
    void draw_menu(uint8_t layers);
    int detect_menu();

    // The hooks of the loader and the views: nothing in the game.
    void init() {}
    void deinit() {}
    void draw(uint8_t layers) { (void)layers; }
    int detect() { return 0; }

    // The services, through the installed host (the inert one by default).
    void message(const char* text) { host->message(text); }
    char* ask_text(char* buffer, int size, const char* prompt) {
        return host->ask_text(buffer, size, prompt);
    }
    int choose_name(const char* title, const char* const* list) { return host->choose_name(title, list); }
    int choose_entry(const char* title, const char* const* list) { return host->choose_entry(title, list); }
    int ask_yes_no(const char* question) { return host->ask_yes_no(question); }
    int pick_colour(uint32_t* colour) { return host->pick_colour(colour); }
    // An occupier the full occupier array refused (id 0) is named in a
    // message ("No road was added: ..."); true then.
    bool is_refused(int16_t occupier_id, const char* what);
    // The palette shown is remembered with its texture's size (0 x 0 when
    // the texture cannot be loaded) for the click handlers.
    void set_palette(const char* texture_name, PaletteHandler handler, float scale);
    void remove_palette() { set_palette(nullptr, nullptr, 1.0f); }
    const char* get_palette_name() const { return palette_name.c_str(); }
    int get_palette_width() const { return palette_width; }
    int get_palette_height() const { return palette_height; }
    // A host that shows the palette by other means tells its size.
    void set_palette_size(int width, int height) {
        palette_width = width;
        palette_height = height;
    }
    // Null puts the inert host back.
    void set_host(EditorHost* h) { host = h ? h : &inert_host; }

    Button buttons[3];

  private:
    static EditorHost inert_host;
    EditMenuItem* root = nullptr;
    EditorHost* host = &inert_host;
    std::string palette_name;
    int palette_width = 0, palette_height = 0;
};

extern CityEditMenu city_edit_menu;
extern CityEditMenu place_edit_menu;

// The editor's file dialogs: the display suspended, the system cursor
// shown and the current folder kept around the chooser. Open dialogs ask
// for an existing file; save dialogs (create_prompt set) run the chooser's
// save form with the prompts the flags ask for.
struct EditorFileDialog {
    enum Flags : uint32_t {
        must_exist = 0x1000,
        hide_read_only = 0x4,
        create_prompt = 0x2000,
        path_must_exist = 0x800,
        overwrite_prompt = 0x2,
    };
    static constexpr uint32_t open_flags = must_exist | hide_read_only;
    static constexpr uint32_t save_flags =
        create_prompt | path_must_exist | hide_read_only | overwrite_prompt;

    const char* title = "";
    const char* folder = "";  // relative to the program's folder
    const char* filter_label = "";
    const char* filter_pattern = "*.*";
    const char* default_extension = "";
    uint32_t flags = open_flags;

    // ---- Several filters and the one left selected (decoration and mesh commands) ----
    // When set, these pairs instead of filter_label / filter_pattern.
    const plat::FileFilter* filters = nullptr;
    int filter_count = 0;
    // When set, receives the 1-based number of the filter the chooser was
    // left on (1 when it cannot tell).
    int* chosen_filter = nullptr;

    // The chooser, replaceable by tests: 1 with the host path in `chosen`.
    using Chooser = int (*)(const EditorFileDialog& dialog, std::string& chosen);
    static void set_chooser(Chooser chooser);
    // The platform chooser's save form asks this input instead of its
    // window (tests); null puts the window back.
    static void set_save_input(plat::SaveFormInput* input);
    static void set_display_hooks(void (*suspend)(), void (*resume)());
};

// 1 with the chosen path, less the current folder and its slash, in
// `chosen` (at most 260 characters); 0 when cancelled or when the path
// does not lie below the current folder.
int run_file_dialog(const EditorFileDialog& dialog, std::string& chosen);
// A chosen file's name without its folders and extension.
std::string file_base_name(const std::string& path);
// 1 with the chosen file's name relative to the game's folder (the current
// one), in the game's backslash form; 0 when cancelled or when the file
// lies outside that folder.
int choose_game_file(const EditorFileDialog& dialog, std::string& name);
