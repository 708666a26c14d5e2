// The built game program (the sanitizer build under test) on copies of the
// sample data: a missing essential file ends it with its message and status
// 254 at start-up, a CONFIG.DAT that cannot be written is a warning at
// shutdown, and a normal exit reports no leak. No sanitizer may report
// anything.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/SampleData.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;  // exit status; -1 still running, 1000 killed by a signal
    std::string err;  // what it wrote to stderr
};

class ProgramExit : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* sample = test_support::sample_data_folder();
        if (!sample || !fs::exists(sample)) return;
        root = fs::path(::testing::TempDir()) / ("zm_exit_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        for (const auto& e : fs::directory_iterator(ZM_PROGRAM_DIR)) {
            const std::string name = e.path().filename().string();
            if (name == "ZM" || name.rfind("MVX_", 0) == 0) fs::copy(e.path(), root / "bin" / name);
        }
        fs::copy(sample, root / "sample", fs::copy_options::recursive);
        // The first start in a new folder selects the math library and ends.
        fs::copy(root / "sample", root / "first", fs::copy_options::recursive);
        fs::remove(root / "first" / "RESOURCE" / "T_BASIC.TXR");
        start_and_wait(root / "first", 20000);
    }
    static void TearDownTestSuite() {
        if (!root.empty()) fs::remove_all(root);
    }
    void SetUp() override {
        if (root.empty()) GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
    }

    // A fresh copy of the sample data, with a CONFIG.DAT of its own.
    static fs::path data_copy(const std::string& name) {
        const fs::path d = root / name;
        fs::remove_all(d);
        fs::copy(root / "sample", d, fs::copy_options::recursive);
        std::ofstream(d / "CONFIG.DAT", std::ios::binary) << std::string(128, '\0');
        return d;
    }

    // The game in that folder, its stderr to the file; `display` puts it in
    // an X window on that display.
    static pid_t start(const fs::path& folder, const fs::path& err_file, const std::string& display = "") {
        const pid_t pid = fork();
        if (pid == 0) {
            if (chdir(folder.c_str()) != 0) _exit(111);
            const int fd = ::open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0) _exit(113);
            dup2(fd, 2);
            setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
            setenv("ZM_MSGBOX", "stderr", 1);
            if (!display.empty()) {
                setenv("DISPLAY", display.c_str(), 1);
                setenv("SDL_VIDEODRIVER", "x11", 1);
            }
            execl((root / "bin" / "ZM").c_str(), "ZM", static_cast<char*>(nullptr));
            _exit(112);
        }
        return pid;
    }

    static int wait_for(pid_t pid, int ms) {
        for (int waited = 0; waited <= ms; waited += 20) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

    static std::string read_file(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static Outcome start_and_wait(const fs::path& folder, int ms) {
        const fs::path err_file = folder / "stderr.txt";
        const pid_t pid = start(folder, err_file);
        Outcome r;
        r.status = wait_for(pid, ms);
        if (r.status == -1) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        r.err = read_file(err_file);
        return r;
    }

    // Runs until the start-up is surely over, then is asked to end.
    static Outcome run_and_terminate(const fs::path& folder) {
        const fs::path err_file = folder / "stderr.txt";
        const pid_t pid = start(folder, err_file);
        Outcome r;
        if (wait_for(pid, 3000) != -1) {
            r.err = read_file(err_file);
            return r;  // status -1: it did not stay up
        }
        kill(pid, SIGTERM);
        r.status = wait_for(pid, 20000);
        if (r.status == -1) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        r.err = read_file(err_file);
        return r;
    }

    static void expect_no_sanitizer_report(const Outcome& r) {
        for (const char* word : {"runtime error", "Sanitizer", "LeakSanitizer"})
            EXPECT_EQ(r.err.find(word), std::string::npos) << word << " in:\n" << r.err;
    }

    static inline fs::path root;
};

// Each file is read at another point of the start-up: the palette and the
// cursors while the device comes up, the game parameters, the text tables
// and the data set afterwards.
TEST_F(ProgramExit, MissingEssentialFileEndsWith254AndItsMessage) {
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"RESOURCE/PAL_STD.RES", "Error opening file RESOURCE\\PAL_STD.RES."},
        {"RESOURCE/CURSOR.RES", "Error opening file RESOURCE\\CURSOR.RES."},
        {"RESOURCE/I_CURSOR.RES", "Error opening file RESOURCE\\I_CURSOR.RES."},
        {"RESOURCE/GAMEPLAY.RES", "Error opening file RESOURCE\\GAMEPLAY.RES."},
        {"RESOURCE/T_BASIC.TXR", "Error opening file RESOURCE\\T_BASIC.TXR."},
        {"RESOURCE/T_NEW2.TXR", "Error opening file RESOURCE\\T_NEW2.TXR."},
        {"RESOURCE/STD.SET", "Error Loading data set 0"},
        {"ANIM/PEOPLE.AM2", "Error loading Animation : ANIM\\PEOPLE.AM2"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path d = data_copy("missing" + std::to_string(n++));
        ASSERT_TRUE(fs::remove(d / c.file));
        const Outcome r = start_and_wait(d, 30000);
        EXPECT_EQ(r.status, 254) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        expect_no_sanitizer_report(r);
        fs::remove_all(d);
    }
}

// A damaged essential file ends the program as a missing one does. The
// animation sets are made one by one while their table loads, and the pop-up
// window's picture is read when most tables are loaded: the fatal path must
// free what was made before, while the engine is still up.
TEST_F(ProgramExit, DamagedEssentialFileEndsWith254AndItsMessage) {
    const struct {
        const char* file;
        uintmax_t keep;  // bytes left of the file
        const char* message;
    } cases[] = {
        {"ANIM/PEOPLE.AM2", 100, "Error loading Animation : ANIM\\PEOPLE.AM2"},
        {"ANIM/WALKER.AM2", 60, "Error loading Animation : ANIM\\WALKER.AM2"},
        {"TEXTUREL/POPUPWIN.TGA", 32768, "Cannot read texture TEXTUREL\\POPUPWIN.TGA"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path d = data_copy("damaged" + std::to_string(n++));
        ASSERT_GT(fs::file_size(d / c.file), c.keep);
        fs::resize_file(d / c.file, c.keep);
        const Outcome r = start_and_wait(d, 30000);
        EXPECT_EQ(r.status, 254) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        expect_no_sanitizer_report(r);
        fs::remove_all(d);
    }
}

TEST_F(ProgramExit, UnwritableSettingsWarnAtShutdown) {
    const fs::path d = data_copy("shutdown");
    fs::remove(d / "CONFIG.DAT");
    fs::create_directory(d / "CONFIG.DAT");  // read as absent, cannot be created
    const Outcome r = run_and_terminate(d);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Error creating file CONFIG.DAT"), std::string::npos) << r.err;
    expect_no_sanitizer_report(r);
}

// When the X display goes away, the X library ends the program with exit()
// from inside a frame: the globals' destructors then run with the window
// still open, and none may call into an object already destroyed.
TEST_F(ProgramExit, LosingTheDisplayEndsWithoutCallsIntoDestroyedObjects) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
    const fs::path d = data_copy("display");
    const std::string display = ":" + std::to_string(180 + getpid() % 600);
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(112);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const fs::path err_file = d / "stderr.txt";
    const pid_t game = start(d, err_file, display);
    // The title over the turning city, then the display is gone.
    const int early = wait_for(game, 15000);
    kill(xvfb, SIGKILL);
    waitpid(xvfb, nullptr, 0);
    Outcome r;
    r.status = early != -1 ? early : wait_for(game, 20000);
    if (r.status == -1) {
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
    }
    r.err = read_file(err_file);
    ASSERT_EQ(early, -1) << "the game ended before the display went away:\n" << r.err;
    EXPECT_NE(r.status, -1) << "the game ends without its display";
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    fs::remove_all(d);
}

TEST_F(ProgramExit, NormalExitReportsNoLeak) {
    const fs::path d = data_copy("normal");
    const Outcome r = run_and_terminate(d);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err.find("restaurant sites"), std::string::npos)
        << "the new game's two companies take the map's restaurants:\n"
        << r.err;
    expect_no_sanitizer_report(r);
}

}  // namespace
