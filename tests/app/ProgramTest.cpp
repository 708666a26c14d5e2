// The built game program on the kit's sample data, headless: it runs until
// SIGTERM and ends with status 1 and a 128-byte CONFIG.DAT; a second copy
// started meanwhile ends at once with status 0. Without one of its tuning
// constants it stops naming the key, status 254.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/SampleData.h"

namespace {

namespace fs = std::filesystem;

// `no_leak_check` turns the sanitizer's exit-time leak scan off for a child
// that stops on a fatal error with the driver's threads running: started
// from this test the scan itself sometimes crashes there (its tracer reads a
// thread's stale TLS block), which turns status 254 into 1. The sanitizer
// reports of fatal exits are ProgramExitTest's.
pid_t start(const fs::path& program, const fs::path& folder, const fs::path& runtime,
            const char* log = nullptr, bool no_leak_check = false) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(111);
        if (log && !std::freopen(log, "w", stderr)) _exit(113);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        if (no_leak_check) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            std::string options = asan && *asan ? std::string(asan) + ":" : std::string();
            options += "detect_leaks=0";
            setenv("ASAN_OPTIONS", options.c_str(), 1);
        }
        execl(program.c_str(), "ZM", static_cast<char*>(nullptr));
        _exit(112);
    }
    return pid;
}

// The exit status, or -1 while it still runs after `ms`.
int wait_for(pid_t pid, int ms) {
    for (int waited = 0; waited <= ms; waited += 20) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

// The program and a copy of the sample data under a folder of this test's,
// removed again when the test ends.
struct ProgramCopy {
    ProgramCopy(const char* sample, const std::string& tag)
        : root(fs::path(::testing::TempDir()) / ("zm_" + tag + "_" + std::to_string(getpid()))) {
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        for (const auto& e : fs::directory_iterator(ZM_PROGRAM_DIR)) {
            const std::string name = e.path().filename().string();
            if (name == "ZM" || name.rfind("MVX_", 0) == 0) fs::copy(e.path(), root / "bin" / name);
        }
        fs::copy(sample, root / "data", fs::copy_options::recursive);
        fs::remove(root / "data" / "CONFIG.DAT");
    }
    ~ProgramCopy() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;
    const fs::path root;
};

TEST(Program, RunsUntilTerminatedAndKeepsOneCopy) {
    const char* sample = test_support::sample_data_folder();
    if (!sample || !fs::exists(sample)) GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
    const ProgramCopy copy(sample, "program");
    const fs::path& root = copy.root;
    { std::ofstream(root / "data" / "check_heap_memory.sys") << ""; }
    const fs::path program = root / "bin" / "ZM";

    pid_t first = start(program, root / "data", root);
    int early = wait_for(first, 3000);
    if (early == 0) {
        // The math library build was switched; the next start is the real one.
        first = start(program, root / "data", root);
        early = wait_for(first, 3000);
    }
    ASSERT_EQ(early, -1) << "the program should still run";

    const pid_t second = start(program, root / "data", root);
    EXPECT_EQ(wait_for(second, 5000), 0) << "a second copy ends at once";
    EXPECT_EQ(wait_for(first, 500), -1) << "and leaves the first one running";

    kill(first, SIGTERM);
    EXPECT_EQ(wait_for(first, 15000), 1);
    EXPECT_EQ(fs::file_size(root / "data" / "CONFIG.DAT"), 128u);
    ASSERT_TRUE(fs::exists(root / "data" / "heap_memory.log"));
    EXPECT_EQ(fs::file_size(root / "data" / "heap_memory.log"), 0u);
}

TEST(Program, StopsWithoutATuningConstantNamingIt) {
    const char* sample = test_support::sample_data_folder();
    if (!sample || !fs::exists(sample)) GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
    const ProgramCopy copy(sample, "no_constant");
    const fs::path& root = copy.root;
    // The key renamed in place: the archive keeps its sizes.
    const fs::path params = root / "data" / "RESOURCE" / "GAMEPLAY.RES";
    std::string bytes;
    {
        std::ifstream in(params, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = bytes.find("[CATSASC]");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 9, "[CATSASX]");
    std::ofstream(params, std::ios::binary) << bytes;

    const fs::path log = root / "stderr.txt";
    int status = wait_for(start(root / "bin" / "ZM", root / "data", root, log.c_str(), true), 15000);
    if (status == 0)
        status = wait_for(start(root / "bin" / "ZM", root / "data", root, log.c_str(), true), 15000);
    EXPECT_EQ(status, 254);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("[CATSASC] of category {CHEFSKIL}"), std::string::npos) << text;
}

}  // namespace
