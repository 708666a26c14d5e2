#include <spawn.h>
#include <sys/stat.h>

#include "launcher/Launcher.h"
#include "shell/window/MathLibrary.h"

extern char** environ;

bool start_program(const std::vector<std::string>& args, const std::string& folder) {
    if (args.empty() || args[0].empty()) return false;
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid;
    const std::string& program = args[0];
    if (program.find('/') != std::string::npos)
        return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
    // A bare name: the launcher's folder first, as the game lies there.
    std::string beside = math_library::find_beside(folder, program);
    struct stat st;
    if (::stat(beside.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return ::posix_spawn(&pid, beside.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
    return ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
}
