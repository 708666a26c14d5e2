// ZMSetup: the display settings program; "--autorun" opens the autorun menu.
#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

#include "launcher/Launcher.h"
#include "platform/gfx/GlDevice.h"
#include "platform/system/KeyFile.h"
#include "platform/system/MessageBox.h"
#include "platform/window/Chooser.h"
#include "platform/window/GlCheck.h"
#include "platform/window/MessageBoxSdl.h"
#include "setup/Setup.h"
#include "shell/window/MathLibrary.h"

extern char** environ;

namespace {

constexpr const char* key_section = "Software\\Brovant Software\\Zelmora";

class SystemHost : public setup::SetupHost {
  public:
    ~SystemHost() override {
        if (d3d) d3d->release();
    }

    bool graphics_available() override {
        if (checked) return available;
        checked = true;
        available = plat::can_make_gl_context();
        return available;
    }

    gfx::Direct3D* direct3d() override {
        if (!d3d && graphics_available()) d3d = gfx::create_gl_direct3d();
        return d3d;
    }

    setup::InstallRecord read_install_record() override {
        setup::InstallRecord r;
        std::string file = key_file_name();
        if (!plat::read_key_value(file, key_section, "Version", r.version)) r.version[0] = 0;
        if (!plat::read_key_value(file, key_section, "Path", r.path)) r.path[0] = 0;
        // A folder that does not exist counts as no install.
        struct stat st;
        if (r.path[0] == 0 || ::stat(r.path, &st) != 0 || !S_ISDIR(st.st_mode)) r.version[0] = 0;
        return r;
    }

    std::string key_file_name() override { return plat::key_file_path(program_folder()); }

    void show_message(const std::string& text) override {
        plat::message_box(plat::BoxKind::tell, "", text.c_str());
    }

    std::string program_folder() override { return math_library::program_folder(); }

    bool change_folder(const std::string& folder) override {
        return !folder.empty() && ::chdir(folder.c_str()) == 0;
    }

    bool file_exists(const std::string& path) override {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }

    bool start_program(const std::string& path) override {
        return file_exists(path) && ::start_program({path}, program_folder());
    }

    bool open_with_desktop(const std::string& target) override {
        // One argument, no shell.
        std::string opener = "xdg-open";
        char* argv[] = {opener.data(), const_cast<char*>(target.c_str()), nullptr};
        pid_t pid;
        return ::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0;
    }

  private:
    bool checked = false, available = false;
    gfx::Direct3D* d3d = nullptr;
};

// The settings dialog in the platform's chooser: the mode list, the depth
// list, OK to start the game.
class ChooserRunner : public setup::DialogRunner, plat::ChooserClient {
  public:
    int run(setup::SettingsDialog& d) override {
        dialog = &d;
        d.process_message(setup::Message::init_dialog);
        static const char* const labels[2] = {"Screen mode", "Colour depth"};
        int answer = plat::run_chooser(nullptr, setup::caption, "Choose the screen mode and colour depth.",
                                       labels, *this);
        if (answer == 1)
            d.process_message(setup::Message::command, setup::id_start);
        else if (answer == 0)
            d.process_message(setup::Message::command, setup::id_cancel);
        dialog = nullptr;
        return d.result;
    }

  private:
    std::vector<std::string> get_items(int list) override {
        return list == 0 ? dialog->modes.texts : dialog->depths.texts;
    }
    int get_selection(int list) override {
        return list == 0 ? dialog->modes.selection : dialog->depths.selection;
    }
    void on_select(int list, int index) override {
        setup::DropList& l = list == 0 ? dialog->modes : dialog->depths;
        if (index < 0 || index >= l.count()) return;
        l.selection = index;
        dialog->process_message(setup::Message::command,
                                list == 0 ? setup::id_mode_list : setup::id_depth_list,
                                setup::notify_sel_change);
    }

    setup::SettingsDialog* dialog = nullptr;
};

// The autorun menu's buttons as one list of the chooser.
class MenuChooser : public plat::ChooserClient {
  public:
    std::vector<std::string> get_items(int list) override {
        if (list != 0) return {};
        std::vector<std::string> texts;
        for (const auto& e : entries) texts.push_back(e.label);
        return texts;
    }
    int get_selection(int list) override { return list == 0 ? selection : -1; }
    void on_select(int list, int index) override {
        if (list == 0) selection = index;
    }

    struct Entry {
        const char* label;
        int id;
    };
    std::vector<Entry> entries = {{"PLAY", setup::id_play},     {"Graphical Setting", setup::id_settings},
                                  {"README", setup::id_readme}, {"DIRECTX", setup::id_driver},
                                  {"URL", setup::id_product},   {"BROVANT", setup::id_maker},
                                  {"EXIT", setup::id_exit}};
    int selection = 0;
};

int run_autorun(SystemHost& host, ChooserRunner& runner) {
    setup::AutorunMenu menu(host, runner);
    menu.on_init_dialog();
    MenuChooser chooser;
    static const char* const labels[2] = {"", ""};
    while (menu.open) {
        int answer = plat::run_chooser(nullptr, setup::caption, "", labels, chooser);
        if (answer != 1 || chooser.selection < 0 || chooser.selection >= int(chooser.entries.size())) {
            menu.on_exit();
            break;
        }
        menu.on_command(chooser.entries[size_t(chooser.selection)].id);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    plat::use_window_boxes();
    SystemHost host;
    ChooserRunner runner;
    int code = 0;
    if (argc > 1 && std::strcmp(argv[1], "--autorun") == 0)
        code = run_autorun(host, runner);
    else
        code = setup::settings_main(host, runner);
    return code;
}
