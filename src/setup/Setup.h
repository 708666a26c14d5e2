// The display settings program and its autorun menu, as models over a host
// that does what lies outside the program.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Device.h"
#include "setup/SetupFiles.h"
#include "shell/window/Settings.h"

namespace setup {

// The install record's two values, each read into 256 bytes.
struct InstallRecord {
    char version[256] = {};
    char path[256] = {};
    bool installed() const;
};

// Everything the program does outside itself.
class SetupHost {
  public:
    virtual ~SetupHost() = default;
    // The graphics library loads (the device's context can be made).
    virtual bool graphics_available() = 0;
    // The adapter object, made on first use and kept to the end; null when
    // it cannot be made.
    virtual gfx::Direct3D* direct3d() = 0;
    virtual InstallRecord read_install_record() = 0;
    // Where the install record lives, named in the not-installed message.
    virtual std::string key_file_name() = 0;
    virtual void show_message(const std::string& text) = 0;
    // The program's own folder: the launcher, installers and documents.
    virtual std::string program_folder() = 0;
    virtual bool change_folder(const std::string& folder) = 0;
    virtual bool file_exists(const std::string& path) = 0;
    // Starts `path` with no arguments, not waiting; false when it cannot.
    virtual bool start_program(const std::string& path) = 0;
    // Opens a document or internet address with the desktop's opener.
    virtual bool open_with_desktop(const std::string& target) = 0;
};

// The program's own texts: English built in, each replaced by its line in
// the "[Texts]" section of the text table "ZMSetup.txt" beside the program.
enum class Text { caption, graphics_missing, not_installed, start, cancel, defaults, count };
// Takes the texts from `file` (a missing file or value: the built-in one).
void load_texts(const std::string& file);
const std::string& text(Text which);
std::string graphics_missing_text();
// "%1s" in the text stands for the key file's name.
std::string not_installed_text(const std::string& key_file);

int get_format_bits(gfx::Format f);
int get_format_bytes(gfx::Format f);

// A record all zero, as the program holds one before reading the file.
DisplayOptions zero_record();
// "OPTION.DAT" (or `name`) in `folder`: read only when it exists and is
// exactly 18 bytes long; 1 when read.
int read_option_file(DisplayOptions& record, const std::string& folder, const char* name = nullptr);
// Writes the 18 bytes; failures are silent.
void write_option_file(const DisplayOptions& record, const std::string& folder, const char* name = nullptr);

// Starts no installer on this platform (the version query names neither of
// the two it has installers for); 0.
int install_directx(SetupHost& host);

// A drop-down list: items with data, the selection -1 for none.
struct DropList {
    std::vector<std::string> texts;
    std::vector<int> data;
    int selection = -1;
    void reset();
    int add(const std::string& text, int item_data);
    int count() const { return int(texts.size()); }
};

enum class Message { init_dialog, command };
inline constexpr int id_start = 1, id_cancel = 2, id_default = 3, id_mode_list = 1008, id_depth_list = 1009;
inline constexpr int notify_clicked = 0, notify_sel_change = 1;

class SettingsDialog {
  public:
    explicit SettingsDialog(SetupHost& host) : host(host) {}

    int process_message(Message message, int id = 0, int notify = notify_clicked);
    int on_init_dialog();
    void on_mode_changed();
    void on_depth_changed() {}
    void on_default();
    void on_start_game();
    void on_cancel();

    bool is_mode_usable(uint32_t adapter, gfx::Format display_format, bool windowed);
    gfx::Format find_back_buffer_format(uint32_t adapter, gfx::Format display_format, bool windowed);
    gfx::Format find_depth_format(uint32_t adapter, gfx::Format display_format, gfx::Format back_format);

    DropList modes, depths;
    // 0 while open; 1 when the game was started, 2 when cancelled.
    int result = 0;
    DisplayOptions record = zero_record();

  private:
    bool enum_mode(uint32_t index, gfx::DisplayMode& mode);

    SetupHost& host;
    gfx::Direct3D* d3d = nullptr;
};

// Runs the settings dialog modally: 1 or 2 as it closed, 0 when it could
// not be shown.
class DialogRunner {
  public:
    virtual ~DialogRunner() = default;
    virtual int run(SettingsDialog& dialog) = 0;
};

// The checks, then the dialog; 0.
int settings_main(SetupHost& host, DialogRunner& runner);

inline constexpr int id_play = 1001, id_settings = 1002, id_exit = 1003, id_maker = 1004, id_product = 1011,
                     id_readme = 1014, id_driver = 1015;

class AutorunMenu {
  public:
    AutorunMenu(SetupHost& host, DialogRunner& runner) : host(host), runner(runner) {}

    int on_init_dialog();
    // Drops the button's bitmaps and gives it the three named ones (0: none).
    void set_button_bitmaps(int button, int first, int second, int third);
    void on_play(int command = id_play);
    void on_settings(int command = id_settings);
    int on_readme();
    int open_product_page();
    int open_maker_page();
    int open_publisher_page();
    int on_exit();
    // Runs the operation of a button; false for an unknown id.
    bool on_command(int id);

    // The three bitmaps of each button that has them.
    std::map<int, std::array<int, 3>> bitmaps;
    bool open = true;
    int result = 0;

  private:
    bool check_graphics();
    int open_shortcut(const char* file);

    SetupHost& host;
    DialogRunner& runner;
};

// The address in a ".url" file's "[InternetShortcut]" "URL=" line when it
// is http or https; empty otherwise.
std::string shortcut_address(const std::string& file);

}  // namespace setup
