// The file API as a program of its own, so that the LZW benchmark times it
// as a whole process beside the `compress` command:
//   bench_lzw_file_tool pack FILE      writes FILE.lzw
//   bench_lzw_file_tool expand FILE.lzw  writes FILE
// Links the core library only. Status 0 when done, 1 when not.
#include <cstdio>
#include <cstring>

#include "core/data/Lzw.h"

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "pack") != 0 && std::strcmp(argv[1], "expand") != 0)) {
        std::fprintf(stderr, "usage: %s pack FILE | expand FILE.lzw\n", argv[0]);
        return 2;
    }
    LzwFile lzw;
    int ok = std::strcmp(argv[1], "pack") == 0 ? lzw.compress_file(argv[2]) : lzw.expand_file(argv[2]);
    return ok == 1 ? 0 : 1;
}
