// Arbitrary bytes as LZW files on disk: the first byte picks a packed file
// expanded beside itself, one expanded in place, or a packed tree unpacked
// below the current folder. All of it runs in a folder "work" of the
// scratch folder; a file or folder that appears anywhere else there is a
// failure, and "work" is emptied after each run.
#include "ScratchFuzz.h"

#include <system_error>

#include "core/data/Lzw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    const std::filesystem::path& root = fuzz::enter_scratch("lzwfile", "work");
    const std::filesystem::path work = root / "work";
    int mode = size ? data[0] % 3 : 0;
    const uint8_t* body = size ? data + 1 : data;
    size_t body_size = size ? size - 1 : 0;
    const char* names[] = {"SAVE/GAME.DAT.lzw", "SAVE/GAME.SAV", "TREE.LZW"};
    const char* game_names[] = {"SAVE\\GAME.DAT.lzw", "SAVE\\GAME.SAV", "TREE.LZW"};
    fuzz::put_file(names[mode], body, body_size);
    try {
        LzwFile lzw;
        if (mode < 2)
            lzw.expand_file(game_names[mode]);
        else
            lzw.unpack_tree(game_names[mode]);
    } catch (const FatalReport&) {
    }
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec))
        if (entry.path() != work) __builtin_trap();  // written outside the current folder
    for (const auto& entry : std::filesystem::directory_iterator(work, ec))
        std::filesystem::remove_all(entry.path(), ec);
    plat::forget_path_cache();
    return 0;
}
