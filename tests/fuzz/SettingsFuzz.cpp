// The input as OPTION.DAT (its first 18 bytes) and CONFIG.DAT (the rest):
// what is read is written again and reads back the same.
#include "DataFuzz.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "core/data/GamePlayRes.h"
#include "platform/system/Path.h"
#include "shell/window/Settings.h"

namespace {

void enter_scratch_folder() {
    static bool done = [] {
        std::string dir = std::string(fuzz::scratch_file("settings_dir", nullptr, 0)) + ".d";
        mkdir(dir.c_str(), 0755);
        if (chdir(dir.c_str()) != 0) std::abort();
        const char parameters[] = "{SOUND}\n[musVol10]90\n";
        game_play_res.parse_text(parameters, uint32_t(std::strlen(parameters)));
        return true;
    }();
    (void)done;
}

void write(const char* name, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(name, "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    enter_scratch_folder();
    const size_t option_size = size < DisplayOptions::file_size ? size : DisplayOptions::file_size;
    write("OPTION.DAT", data, option_size);
    write("CONFIG.DAT", data + option_size, size - option_size);
    plat::forget_path_cache();
    try {
        display_options.set_defaults();
        display_options.read();
        Settings first;
        first.set_defaults();
        if (!first.read()) return 0;
        if (!first.write("COPY.DAT")) std::abort();
        Settings second;
        if (second.read("COPY.DAT") != 1) std::abort();
        uint8_t a[Settings::file_size], b[Settings::file_size];
        first.encode(a);
        second.encode(b);
        if (std::memcmp(a, b, sizeof a) != 0) std::abort();
    } catch (const FatalReport&) {
    }
    return 0;
}
