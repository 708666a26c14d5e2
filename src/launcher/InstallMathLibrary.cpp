#include <sys/stat.h>

#include <cstdlib>

#include "launcher/Launcher.h"
#include "platform/system/MessageBox.h"
#include "shell/window/MathLibrary.h"

namespace {

int ask(const char* text) {
    return ask_message_box(text);
}

// A library file that cannot be opened ends the launcher, as the file class
// does: an error box, exit code -2, and the game is not started.
void fatal(const char* text) {
    plat::message_box(plat::BoxKind::error, "KQ", text);
    std::exit(-2);
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

int install_best_math_library() {
    return install_best_math_library(math_library::program_folder());
}

int install_best_math_library(const std::string& folder) {
    using namespace math_library;
    std::string installed = find_beside(folder, linked_name);
    remove_old_library(installed);

    Choice chosen = choose_build(folder);
    if (chosen.path.empty()) return 1;
    if (!exists(installed)) copy_file(chosen.path, installed);
    if (same_contents(installed, chosen.path, Host{ask, fatal})) return 0;
    return replace_linked(installed, chosen.path) ? 0 : 1;
}
