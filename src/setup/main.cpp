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
#include "platform/window/GlCheck.h"
#include "platform/window/MessageBoxSdl.h"
#include "setup/Setup.h"
#include "setup/SetupWindows.h"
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

}  // namespace

int main(int argc, char** argv) {
    plat::use_window_boxes();
    SystemHost host;
    setup::load_texts(host.program_folder() + "/" + setup::text_table_name);
    setup::WindowRunner runner(host);
    int code = 0;
    if (argc > 1 && std::strcmp(argv[1], "--autorun") == 0)
        code = setup::run_menu_window(host, runner);
    else
        code = setup::settings_main(host, runner);
    return code;
}
