#include "launcher/Launcher.h"
#include "platform/window/MessageBoxSdl.h"
#include "shell/window/MathLibrary.h"

namespace {
constexpr const char* game_program = "ZM";
}

int launcher_main(int argc, char** argv) {
    plat::use_window_boxes();
    std::string folder = math_library::program_folder();
    install_best_math_library(folder);
    std::vector<std::string> command(argv + (argc > 1 ? 1 : argc), argv + argc);
    if (command.empty()) command.push_back(game_program);
    start_program(command, folder);
    return 0;
}
